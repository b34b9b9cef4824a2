#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Zintabel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the version record of the Windows program field by field, and its icon: either the resource
script compiled with mingw-w64's windres, or the resources of the built exe (read with pefile), or those
of the installer, whose record follows the program's.

Usage: check_version_resource.py WINDRES RC_FILE COMPANY
       check_version_resource.py --exe ZINTABEL_EXE COMPANY
       check_version_resource.py --setup SETUP_EXE COMPANY
"""
import struct
import subprocess
import sys
import tempfile
from pathlib import Path

RT_ICON, RT_GROUP_ICON, RT_VERSION = 3, 14, 16


def compile_resources(windres, rc):
    out = Path(tempfile.mkdtemp()) / "zintabel.res"
    subprocess.run([windres, "--preprocessor=cpp", "--preprocessor-arg=-xc", "--preprocessor-arg=-DRC_INVOKED",
                    "-i", rc, "-O", "res", "-o", str(out)], check=True)
    return out.read_bytes()


def read_id(data, at):
    """A resource type or name: an ordinal (0xFFFF, number) or a zero-terminated UTF-16 string."""
    if struct.unpack_from("<H", data, at)[0] == 0xFFFF:
        return struct.unpack_from("<H", data, at + 2)[0], at + 4
    end = at
    while struct.unpack_from("<H", data, end)[0] != 0:
        end += 2
    return data[at:end].decode("utf-16-le"), end + 2


def resources(data):
    at = 0
    while at < len(data):
        size, header_size = struct.unpack_from("<II", data, at)
        kind, pos = read_id(data, at + 8)
        name, pos = read_id(data, pos)
        pos = (pos + 3) & ~3
        _, _, language = struct.unpack_from("<IHH", data, pos)
        body = data[at + header_size:at + header_size + size]
        if size:
            yield kind, name, language, body
        at = (at + header_size + size + 3) & ~3


def resources_of_exe(path):
    """The same (type, name, language, body) tuples, from the resource section of a PE file."""
    import pefile  # Debian's python3-pefile; only this mode needs it

    pe = pefile.PE(path, fast_load=True)
    pe.parse_data_directories(directories=[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_RESOURCE"]])
    for kind in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        for name in kind.directory.entries:
            for language in name.directory.entries:
                entry = language.data.struct
                body = pe.get_data(entry.OffsetToData, entry.Size)
                yield kind.id, name.id if name.name is None else str(name.name), language.id, body


def icon_group(body):
    """(width, height, colours) of each image of an icon group (GRPICONDIR); 0 stands for 256."""
    _, _, count = struct.unpack_from("<HHH", body, 0)
    return [struct.unpack_from("<BBB", body, 6 + 14 * i) for i in range(count)]


def parse_block(data, at):
    """A version block: (key, value bytes, children, end)."""
    length, value_length, kind = struct.unpack_from("<HHH", data, at)
    end = at + length
    key_end = at + 6
    while struct.unpack_from("<H", data, key_end)[0] != 0:
        key_end += 2
    key = data[at + 6:key_end].decode("utf-16-le")
    pos = (key_end + 2 + 3) & ~3
    value_bytes = value_length * 2 if kind == 1 else value_length
    value = data[pos:pos + value_bytes]
    pos = (pos + value_bytes + 3) & ~3
    children = []
    while pos < end:
        child = parse_block(data, pos)
        children.append(child)
        pos = (child[3] + 3) & ~3
    return key, value, children, end


def main():
    setup = sys.argv[1] == "--setup"
    if sys.argv[1] in ("--exe", "--setup"):
        found, company = list(resources_of_exe(sys.argv[2])), sys.argv[3]
    else:
        windres, rc, company = sys.argv[1], sys.argv[2], sys.argv[3]
        found = list(resources(compile_resources(windres, rc)))
    kinds = {kind for kind, _, _, _ in found}
    failures = []

    def expect(what, actual, wanted):
        if actual != wanted:
            failures.append("%s: %r, expected %r" % (what, actual, wanted))

    expect("icon resources", {RT_ICON, RT_GROUP_ICON} <= kinds, True)
    groups = [body for kind, _, _, body in found if kind == RT_GROUP_ICON]
    expect("icon images", [icon_group(body) for body in groups], [[(32, 32, 16)]])
    versions = [(language, body) for kind, _, language, body in found if kind == RT_VERSION]
    expect("version records", len(versions), 1)
    language, body = versions[0]
    expect("resource language", language, 0x0407)

    key, fixed, children, _ = parse_block(body, 0)
    expect("root key", key, "VS_VERSION_INFO")
    signature, _, file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<IIIIII", fixed)
    expect("signature", signature, 0xFEEF04BD)
    expect("file version", (file_ms >> 16, file_ms & 0xFFFF, file_ls >> 16, file_ls & 0xFFFF), (1, 0, 0, 6))
    expect("product version", (product_ms >> 16, product_ms & 0xFFFF, product_ls >> 16, product_ls & 0xFFFF),
           (1, 0, 0, 6))

    blocks = {child[0]: child for child in children}
    tables = blocks["StringFileInfo"][2]
    expect("string tables", [table[0].upper() for table in tables], ["040704E4"])
    strings = {entry[0]: entry[1].decode("utf-16-le").rstrip("\0") for entry in tables[0][2]}
    if setup:
        expect("strings", strings, {
            "CompanyName": company,
            "FileDescription": "Zintabel f\u00fcr Widerst\u00e4nde \u2013 Installation",
            "FileVersion": "1.0.0.6",
            "InternalName": "Zintabel",
            "LegalCopyright": "",
            "ProductVersion": "1.0.0.0",
        })
    else:
        expect("strings", strings, {
            "CompanyName": company,
            "FileDescription": "Zintabel f\u00fcr Widerst\u00e4nde",
            "FileVersion": "1.0.0.6",
            "InternalName": "Zintabel",
            "LegalCopyright": "",
            "LegalTrademarks": "",
            "OriginalFilename": "",
            "ProductName": "",
            "ProductVersion": "1.0.0.0",
            "Comments": "",
        })
        description = [entry[1] for entry in tables[0][2] if entry[0] == "FileDescription"][0]
        expect("the u-umlaut as stored", description[20:22], b"\xfc\x00")
    translation = blocks["VarFileInfo"][2][0]
    expect("translation", (translation[0], struct.unpack("<HH", translation[1])), ("Translation", (0x0407, 1252)))

    for failure in failures:
        print("FAIL", failure)
    if not failures:
        print("version record and icon as expected")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
