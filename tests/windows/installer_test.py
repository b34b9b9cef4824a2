#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Zintabel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows installer under Wine, in a fresh Wine prefix: a silent install puts the files, the shortcut
and the entry in place, the installed program starts, installing again (also another version into another
folder) leaves one copy, and the uninstaller removes what the installer made and nothing else.

Usage: installer_test.py SETUP_EXE INSTALLER_NSI LICENSE README ICON EXE   (on an X server: xvfb-run)
"""
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

SETUP, NSI, LICENSE, README, ICON, EXE = sys.argv[1:7]
VERSION = re.search(r"zintabel-([\d.]+)-windows-x64-setup\.exe$", SETUP)[1]
PATIENCE = 120  # seconds; Wine makes a prefix and starts programs slowly on a loaded machine
KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall"


class Wine:
    """A Wine prefix of its own, made fresh. Its Wine server ends once its programs have ended, so that
    waiting for the server waits for every program, the uninstaller's copy of itself included."""

    def __init__(self):
        self.folder = pathlib.Path(tempfile.mkdtemp(prefix="zintabel-setup-"))
        self.env = dict(os.environ, WINEPREFIX=str(self.folder / "prefix"), WINEDEBUG="-all",
                        # No launcher files written on the host, no offer to install Mono or Gecko.
                        WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree,mshtml=")
        self.env.pop("QT_QPA_PLATFORM", None)
        self.run("wineboot", "--init")
        self.wait()

    def close(self):
        subprocess.run(["wineserver", "--kill"], env=self.env)
        shutil.rmtree(self.folder, ignore_errors=True)

    def run(self, *command):
        """Runs a program of the prefix to its end; its output goes through a file, since Wine's
        background processes would keep a pipe open."""
        with tempfile.TemporaryFile(dir=self.folder) as output:
            done = subprocess.run(["wine", *command] if command[0] != "wineboot" else list(command), env=self.env,
                                  stdout=output, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL, timeout=PATIENCE)
            output.seek(0)
            return done.returncode, output.read().decode("utf-8", "replace")

    def wait(self):
        """Until every program of the prefix has ended."""
        subprocess.run(["wineserver", "--wait"], env=self.env, timeout=PATIENCE)

    def unix_path(self, windows_path):
        code, out = self.run("winepath", "-u", windows_path)
        return pathlib.Path(out.strip().splitlines()[-1])

    def entries(self):
        """The uninstall entries named Zintabel, with their values."""
        code, out = self.run("reg", "query", KEY, "/s")
        found, current = {}, None
        for line in out.replace("\r", "").splitlines():
            if line.startswith("HKEY_"):
                current = line.rsplit("\\", 1)[-1]
                if current == "Zintabel":
                    found[current] = {}
            elif current in found and line.strip():
                name, kind, *value = line.strip().split(None, 2)
                found[current][name] = value[0] if value else ""
        return found

    def files(self):
        """Every file and folder of the user's part of the prefix, but the temporary files."""
        users = self.folder / "prefix" / "drive_c" / "users"
        return {str(path.relative_to(users)) for path in users.rglob("*") if "Temp" not in path.parts}


def make_setup(folder, version):
    """The installer of another version, from the same script and files."""
    setup = folder / f"zintabel-{version}-windows-x64-setup.exe"
    subprocess.run(["makensis", "-V2", "-INPUTCHARSET", "UTF8", f"-DVERSION={version}", "-DPRODUCT_VERSION=1.0.0.0",
                    "-DPUBLISHER=Zintabel developers", "-DCOMPANY=", f"-DEXE={EXE}", f"-DLICENSE={LICENSE}",
                    f"-DREADME={README}", f"-DICON={ICON}", f"-DOUTFILE={setup}", NSI], check=True, timeout=PATIENCE)
    return setup


class InstallerTest(unittest.TestCase):
    def setUp(self):
        self.wine = Wine()
        self.addCleanup(self.wine.close)
        users = self.wine.folder / "prefix" / "drive_c" / "users"
        self.user = next(d.name for d in users.iterdir() if d.name != "Public")
        self.home = users / self.user
        self.folder = self.home / "AppData" / "Local" / "Programs" / "Zintabel"
        self.shortcut = self.home / "AppData" / "Roaming" / "Microsoft" / "Windows" / "Start Menu" / "Programs" / "Zintabel.lnk"

    def relative(self, path):
        return str(path.relative_to(self.home.parent))

    def install(self, setup=SETUP, *options):
        code, out = self.wine.run(setup, "/S", *options)
        self.assertEqual(code, 0, out)
        self.wine.wait()

    def uninstall(self, folder):
        # It copies itself to a temporary folder and returns at once; the copy does the work.
        code, out = self.wine.run(str(folder / "Uninstall.exe"), "/S")
        self.assertEqual(code, 0, out)
        self.wine.wait()

    def assert_installed(self, folder, version):
        self.assertEqual(sorted(p.name for p in folder.iterdir()),
                         ["LICENSE.txt", "README.txt", "Uninstall.exe", "zintabel.exe"])
        self.assertEqual((folder / "zintabel.exe").read_bytes(), pathlib.Path(EXE).read_bytes())
        self.assertTrue(self.shortcut.is_file(), self.shortcut)
        link = self.shortcut.read_bytes().lower()
        self.assertTrue(b"zintabel.exe" in link or "zintabel.exe".encode("utf-16-le") in link, "the shortcut's target")
        entries = self.wine.entries()
        self.assertEqual(list(entries), ["Zintabel"], "one entry")
        values = entries["Zintabel"]
        windows_folder = values["InstallLocation"]
        self.assertEqual(self.wine.unix_path(windows_folder).resolve(), folder.resolve())
        expected = {
            "DisplayName": "Zintabel", "DisplayVersion": version, "Publisher": "Zintabel developers",
            "DisplayIcon": windows_folder + r"\zintabel.exe,0",
            "UninstallString": '"%s\\Uninstall.exe"' % windows_folder,
            "QuietUninstallString": '"%s\\Uninstall.exe" /S' % windows_folder,
            "NoModify": "0x1", "NoRepair": "0x1",
        }
        self.assertEqual({name: values.get(name) for name in expected}, expected)
        size_kib = int(values["EstimatedSize"], 16)
        on_disk = sum(p.stat().st_size for p in folder.iterdir()) // 1024
        self.assertLessEqual(abs(size_kib - on_disk), 4, f"{size_kib} KiB for {on_disk}")

    def test_install_start_reinstall_and_uninstall(self):
        before = self.wine.files()
        self.install()
        self.assert_installed(self.folder, VERSION)
        self.assert_starts(self.folder / "zintabel.exe")

        self.install()  # the same again: still one copy
        self.assert_installed(self.folder, VERSION)

        (self.folder / "notes.txt").write_text("mine")
        self.uninstall(self.folder)
        self.assertEqual(self.wine.entries(), {})
        self.assertFalse(self.shortcut.exists())
        # The user's file stays, and with it its folder and the folders above it; nothing else is left.
        kept = {self.relative(p) for p in (self.folder.parent, self.folder, self.folder / "notes.txt")}
        self.assertEqual(self.wine.files() - before, kept - before)
        self.assertEqual(before - self.wine.files(), set())

    def test_another_version_in_another_folder_replaces_the_first(self):
        before = self.wine.files()
        elsewhere = self.home / "Tools" / "Zintabel"
        self.install(SETUP, r"/D=C:\users\%s\Tools\Zintabel" % self.user)
        self.assert_installed(elsewhere, VERSION)

        newer = make_setup(self.wine.folder, "9.8.7.6")
        self.install(str(newer))  # where the last copy went
        self.assert_installed(elsewhere, "9.8.7.6")
        self.install(SETUP, r"/D=C:\users\%s\AppData\Local\Programs\Zintabel" % self.user)  # and elsewhere
        self.assert_installed(self.folder, VERSION)
        self.assertFalse(elsewhere.parent.exists(), "the first copy's folder, which its installer made, is gone")

        self.uninstall(self.folder)
        self.assertEqual(self.wine.entries(), {})
        self.assertEqual(self.wine.files(), before, "everything the installers made is gone, and nothing else")

    def assert_starts(self, exe):
        program = subprocess.Popen(["wine", str(exe)], env=self.wine.env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL, start_new_session=True)
        try:
            deadline = time.monotonic() + PATIENCE
            while True:
                found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Zintabel$"],
                                       capture_output=True, text=True).stdout.split()
                if found:
                    break
                self.assertLess(time.monotonic(), deadline, "no window named Zintabel appeared")
                time.sleep(0.2)
            subprocess.run(["xdotool", "windowfocus", found[0], "key", "--window", found[0], "alt+F4"], check=True)
            self.assertEqual(program.wait(timeout=PATIENCE), 0)
        finally:
            if program.poll() is None:
                os.killpg(program.pid, 9)
                program.wait()


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
