#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Zintabel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints apt source entries (deb822) for the source packages of the archives this machine already
installs binary packages from: every entry whose suites belong to this release, with its type set to
deb-src. Nothing is hard-coded, so a mirror or snapshot configured here is the one used for sources.

   enable-deb-src.py CODENAME FILE...   (FILE: *.sources or one-line *.list files)
"""
import re
import sys


def deb822_entries(text):
    for stanza in re.split(r"\n\s*\n", text):
        fields, key = {}, None
        for line in stanza.splitlines():
            if line.startswith("#") or not line.strip():
                continue
            if line[0].isspace() and key:
                fields[key] += " " + line.strip()
                continue
            key, _, value = line.partition(":")
            key = key.strip()
            fields[key] = value.strip()
        if fields:
            yield fields


def one_line_entries(text):
    for line in text.splitlines():
        words = line.split("#", 1)[0].split()
        if len(words) >= 3 and words[0] == "deb" and not words[1].startswith("["):
            yield {"Types": "deb", "URIs": words[1], "Suites": words[2], "Components": " ".join(words[3:])}


def main():
    codename, files = sys.argv[1], sys.argv[2:]
    for path in files:
        with open(path, encoding="utf-8") as handle:
            text = handle.read()
        entries = deb822_entries(text) if path.endswith(".sources") else one_line_entries(text)
        for fields in entries:
            ours = any(suite.split("-")[0] == codename for suite in fields.get("Suites", "").split())
            if "deb" not in fields.get("Types", "").split() or fields.get("Enabled", "yes") == "no" or not ours:
                continue
            print("Types: deb-src")
            for key in ("URIs", "Suites", "Components", "Signed-By"):
                if key in fields:
                    print(f"{key}: {fields[key]}")
            print()


if __name__ == "__main__":
    main()
