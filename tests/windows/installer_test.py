#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Zintabel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows installer under Wine, each case in a fresh Wine prefix (a copy of one that wineboot made): a
silent install puts the files, the shortcut and the entry in place, the installed program starts, installing
again (also another version into another folder) leaves one copy, and the uninstaller removes what the
installer made and nothing else. While Zintabel runs, neither the setup nor the uninstaller changes
anything, silently or when asked; the language chosen is kept for the uninstaller and the next setup.

Usage: installer_test.py SETUP_EXE INSTALLER_NSI LICENSE README ICON EXE PHOTO_EXE   (on an X server: xvfb-run)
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

SETUP, NSI, LICENSE, README, ICON, EXE, PHOTO_EXE = sys.argv[1:8]
VERSION = re.search(r"zintabel-([\d.]+)-windows-x64-setup\.exe$", SETUP)[1]
PATIENCE = 120  # seconds; Wine makes a prefix and starts programs slowly on a loaded machine
KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall"


LOCALES = None  # a folder of locales of our own, made once: Wine takes the Windows language from them
BLANK = None  # a Wine prefix as wineboot leaves it, made once and copied for each case: making one takes half a minute


def setUpModule():
    global LOCALES, BLANK
    LOCALES = tempfile.mkdtemp(prefix="zintabel-locales-")
    for name in ("de_DE", "fr_FR", "en_US"):
        subprocess.run(["localedef", "-i", name, "-c", "-f", "UTF-8", os.path.join(LOCALES, name + ".UTF-8")],
                       check=True, timeout=PATIENCE)
    BLANK = Wine.made_by_wineboot()


def tearDownModule():
    BLANK.close()
    shutil.rmtree(LOCALES, ignore_errors=True)


class Wine:
    """A Wine prefix of its own, made fresh. Its Wine server ends once its programs have ended, so that
    waiting for the server waits for every program, the uninstaller's copy of itself included."""

    def __init__(self, copy_of=None):
        """A copy of the prefix `copy_of`, which no program may be running in, or an empty one."""
        self.folder = pathlib.Path(tempfile.mkdtemp(prefix="zintabel-setup-"))
        self.env = dict(os.environ, WINEPREFIX=str(self.folder / "prefix"), WINEDEBUG="-all", LOCPATH=LOCALES,
                        # No launcher files written on the host, no offer to install Mono or Gecko.
                        WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree,mshtml=")
        self.env.pop("QT_QPA_PLATFORM", None)
        self.speak("en_US.UTF-8")
        if copy_of is not None:
            # Its links (the drives, the user's folders) are copied as links, as wineboot made them.
            shutil.copytree(copy_of.folder / "prefix", self.folder / "prefix", symlinks=True)

    @classmethod
    def made_by_wineboot(cls):
        """A new prefix, made and then left: its Wine server has ended, so that it can be copied."""
        wine = cls()
        wine.run("wineboot", "--init")
        wine.wait()
        return wine

    def speak(self, locale):
        """The language of Windows from now on (of the programs started from now on)."""
        self.env.update(LC_ALL=locale, LANG=locale)
        # What Wine's console programs write to a pipe is in the code page of the console.
        self.console = {"de": "cp850", "fr": "cp850"}.get(locale[:2], "cp437")

    def close(self):
        subprocess.run(["wineserver", "--kill"], env=self.env)
        shutil.rmtree(self.folder, ignore_errors=True)

    def run(self, *command, encoding="utf-8"):
        """Runs a program of the prefix to its end; its output goes through a file, since Wine's
        background processes would keep a pipe open."""
        with tempfile.TemporaryFile(dir=self.folder) as output:
            done = subprocess.run(["wine", *command] if command[0] != "wineboot" else list(command), env=self.env,
                                  stdout=output, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL, timeout=PATIENCE)
            output.seek(0)
            return done.returncode, output.read().decode(encoding, "replace")

    def wait(self):
        """Until every program of the prefix has ended."""
        subprocess.run(["wineserver", "--wait"], env=self.env, timeout=PATIENCE)

    def unix_path(self, windows_path):
        code, out = self.run("winepath", "-u", windows_path)
        return pathlib.Path(out.strip().splitlines()[-1])

    def entries(self):
        """The uninstall entries named Zintabel, with their values."""
        code, out = self.run("reg", "query", KEY, "/s", encoding=self.console)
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


def make_setup(folder, version, exe=EXE, *defines):
    """The installer of another version, from the same script and files (or another program). Packed with
    zlib rather than the script's LZMA, which takes six times as long: what these setups are made for is what
    they do, and the build's own setup, which the other cases run, is packed as released."""
    setup = folder / f"zintabel-{version}-windows-x64-setup.exe"
    subprocess.run(["makensis", "-V2", "-INPUTCHARSET", "UTF8", "-XSetCompressor /FINAL zlib", f"-DVERSION={version}", "-DPRODUCT_VERSION=1.0.0.0",
                    "-DPUBLISHER=Zintabel developers", "-DCOMPANY=", f"-DEXE={exe}", f"-DPHOTO_EXE={PHOTO_EXE}",
                    f"-DLICENSE={LICENSE}",
                    f"-DREADME={README}", f"-DICON={ICON}", f"-DOUTFILE={setup}", *defines, NSI], check=True,
                   timeout=PATIENCE)
    return setup


def other_program(folder):
    """A program that differs from the build's in its last bytes, which Windows does not read: a setup that
    installs it is seen to replace the program byte for byte."""
    exe = folder / "other-zintabel.exe"
    exe.write_bytes(pathlib.Path(EXE).read_bytes() + b"another build")
    return exe


def window_names():
    """The names of the windows that show, for a message."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "."], capture_output=True,
                           text=True).stdout.split()
    return [subprocess.run(["xdotool", "getwindowname", window], capture_output=True, text=True).stdout.strip()
            for window in found]


def window_named(pattern, besides=()):
    """An X window whose name matches, but for those besides, once it shows; None after the patience."""
    deadline = time.monotonic() + PATIENCE
    while time.monotonic() < deadline:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", pattern], capture_output=True,
                               text=True).stdout.split()
        found = [window for window in found if window not in besides]
        if found:
            return found[0]
        time.sleep(0.2)
    return None


class InstallerTest(unittest.TestCase):
    def setUp(self):
        self.wine = Wine(copy_of=BLANK)
        self.addCleanup(self.wine.close)
        users = self.wine.folder / "prefix" / "drive_c" / "users"
        self.user = next(d.name for d in users.iterdir() if d.name != "Public")
        self.home = users / self.user
        self.folder = self.home / "AppData" / "Local" / "Programs" / "Zintabel"
        self.shortcut = self.home / "AppData" / "Roaming" / "Microsoft" / "Windows" / "Start Menu" / "Programs" / "Zintabel.lnk"

    def relative(self, path):
        return str(path.relative_to(self.home.parent))

    def install(self, setup=SETUP, folder=None, code=0):
        """A silent setup, into `folder` if given. The command line is as Windows passes it: /D= last and
        unquoted, however many blanks the folder has, which only cmd gives a program under Wine."""
        setup = str(pathlib.Path(setup).resolve())
        self.assertNotIn(" ", setup)
        line = "Z:" + setup.replace("/", "\\") + " /S" + (" /D=" + self.windows_path(folder) if folder else "")
        status, out = self.wine.run("cmd", "/c", line)
        self.assertEqual(status, code, out)
        if code == 0:  # a setup that refuses has started nothing; the program it refused for still runs
            self.wine.wait()

    def uninstall(self, folder):
        # It copies itself to a temporary folder and returns at once; the copy does the work. While the
        # program runs, the Wine server does not end: the copy is awaited by its name.
        code, out = self.wine.run(str(folder / "Uninstall.exe"), "/S")
        self.assertEqual(code, 0, out)
        if getattr(self, "program", None) is not None and self.program.poll() is None:
            self.wait_until_gone(r"\\~nsu[0-9]*\.tmp\\Un\.exe")
        else:
            self.wine.wait()

    def wait_until_gone(self, pattern):
        deadline = time.monotonic() + PATIENCE
        while subprocess.run(["pgrep", "-f", pattern], capture_output=True).returncode == 0:
            self.assertLess(time.monotonic(), deadline, f"{pattern} still runs")
            time.sleep(0.2)

    def uninstall_in_place(self, folder):
        """As a script that needs the outcome runs it: in its folder, waiting for it. Its exit code."""
        code, out = self.wine.run(str(folder / "Uninstall.exe"), "/S", "_?=" + self.windows_path(folder))
        return code

    def windows_path(self, path):
        return "C:\\users\\" + str(path.relative_to(self.home.parent)).replace("/", "\\")

    def state(self, folder):
        """What a user sees of an installed copy: its files byte for byte, the shortcut and the entries."""
        files = {p.name: p.read_bytes() for p in folder.iterdir()} if folder.exists() else {}
        shortcut = self.shortcut.read_bytes() if self.shortcut.exists() else None
        return files, shortcut, self.wine.entries()

    def assert_installed(self, folder, version, exe=EXE):
        self.assertEqual(sorted(p.name for p in folder.iterdir()),
                         ["LICENSE.txt", "README.txt", "Uninstall.exe", "zintabel-photo.exe", "zintabel.exe"])
        self.assertEqual((folder / "zintabel.exe").read_bytes(), pathlib.Path(exe).read_bytes())
        self.assertEqual((folder / "zintabel-photo.exe").read_bytes(), pathlib.Path(PHOTO_EXE).read_bytes())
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
        self.install(SETUP, elsewhere)
        self.assert_installed(elsewhere, VERSION)

        newer = make_setup(self.wine.folder, "9.8.7.6")
        self.install(str(newer))  # where the last copy went
        self.assert_installed(elsewhere, "9.8.7.6")
        self.install(SETUP, self.folder)  # and elsewhere
        self.assert_installed(self.folder, VERSION)
        self.assertFalse(elsewhere.parent.exists(), "the first copy's folder, which its installer made, is gone")

        self.uninstall(self.folder)
        self.assertEqual(self.wine.entries(), {})
        self.assertEqual(self.wine.files(), before, "everything the installers made is gone, and nothing else")

    def assert_starts(self, exe):
        self.start(exe)
        self.close_program()

    def start(self, exe):
        """Starts the installed program and returns once its window shows; the test closes it again."""
        self.program = subprocess.Popen(["wine", str(exe)], env=self.wine.env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL, start_new_session=True)
        self.addCleanup(self.kill_program, self.program)
        self.program_window = window_named("^Zintabel$")
        self.assertIsNotNone(self.program_window, "no window named Zintabel appeared")

    def close_program(self):
        window = self.program_window
        subprocess.run(["xdotool", "windowfocus", window, "key", "--window", window, "alt+F4"], check=True)
        self.assertEqual(self.program.wait(timeout=PATIENCE), 0)

    @staticmethod
    def kill_program(program):
        if program.poll() is None:
            os.killpg(program.pid, 9)
            program.wait()

    # ---- while Zintabel runs ----

    def test_setup_and_uninstaller_change_nothing_while_it_runs(self):
        before = self.wine.files()
        self.install()
        self.start(self.folder / "zintabel.exe")
        installed = self.state(self.folder)
        newer = make_setup(self.wine.folder, "9.8.7.6", other_program(self.wine.folder))

        self.install(newer, code=2)
        self.assertEqual(self.state(self.folder), installed, "the setup changed the copy in use")
        self.uninstall(self.folder)  # its copy in the temporary folder refuses, after the launcher has returned
        self.assertEqual(self.state(self.folder), installed, "the uninstaller removed a part of the copy in use")
        self.assertEqual(self.uninstall_in_place(self.folder), 2)
        self.assertEqual(self.state(self.folder), installed)

        # Once it is closed, both work.
        self.close_program()
        self.install(newer)
        self.assert_installed(self.folder, "9.8.7.6", other_program(self.wine.folder))
        self.uninstall(self.folder)
        self.assertEqual(self.wine.entries(), {})
        self.assertEqual(self.wine.files(), before)

    # Asked in the language chosen, German on a French Windows: the setup ends on Cancel, having changed
    # nothing.
    def test_interactive_setup_asks_to_close_it(self):
        self.install()
        self.start(self.folder / "zintabel.exe")
        installed = self.state(self.folder)
        self.wine.speak("fr_FR.UTF-8")
        setup = subprocess.Popen(["wine", SETUP], env=self.wine.env, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL, start_new_session=True)
        self.addCleanup(self.kill_program, setup)
        # The language dialog is named Zintabel too.
        language = window_named("^Zintabel$", besides={self.program_window})
        self.assertIsNotNone(language, "no language dialog")
        subprocess.run(["xdotool", "windowfocus", language, "key", "D", "Return"], check=True)  # Deutsch
        box = window_named("^Installation von Zintabel ?$")
        self.assertIsNotNone(box, f"no question in German, only {window_names()}")
        subprocess.run(["xdotool", "windowfocus", box, "key", "Escape"], check=True)
        self.assertEqual(setup.wait(timeout=PATIENCE), 2)
        self.assertEqual(self.state(self.folder), installed)

    def test_custom_folder_with_spaces_and_umlauts(self):
        self.wine.speak("de_DE.UTF-8")
        before = self.wine.files()
        folder = self.home / "Meine Programme" / "Widerstände Ü"
        self.install(SETUP, folder)
        self.assert_installed(folder, VERSION)
        self.start(folder / "zintabel.exe")
        installed = self.state(folder)
        self.install(SETUP, code=2)  # where the last copy went, which runs
        self.assertEqual(self.state(folder), installed)
        self.close_program()
        self.uninstall(folder)
        self.assertEqual(self.wine.files(), before)

    # The language chosen first is kept: the next setup takes it over that of Windows, and the uninstaller
    # speaks it without asking.
    def test_the_language_is_remembered(self):
        self.wine.speak("de_DE.UTF-8")
        self.install()
        self.assertEqual(self.wine.entries()["Zintabel"]["Language"], "1031")
        self.wine.speak("fr_FR.UTF-8")
        self.install()
        self.assertEqual(self.wine.entries()["Zintabel"]["Language"], "1031")
        uninstaller = subprocess.Popen(["wine", str(self.folder / "Uninstall.exe")], env=self.wine.env,
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                       stdin=subprocess.DEVNULL, start_new_session=True)
        self.addCleanup(self.kill_program, uninstaller)
        window = window_named("^Deinstallation von Zintabel ?$")
        self.assertIsNotNone(window, f"the uninstaller in German, not {window_names()}")
        subprocess.run(["xdotool", "windowfocus", window, "key", "Escape"], check=True)
        self.wine.wait()
        self.assertIn("Zintabel", self.wine.entries())

    def test_the_apps_entry_links_only_where_a_build_names_the_address(self):
        linked = make_setup(self.wine.folder, VERSION, EXE, "-DABOUT_URL=https://zintabel.example/",
                            "-DHELP_URL=https://zintabel.example/help")
        self.install()
        self.assertNotIn("URLInfoAbout", self.wine.entries()["Zintabel"])
        self.assertNotIn("HelpLink", self.wine.entries()["Zintabel"])
        self.install(linked)
        values = self.wine.entries()["Zintabel"]
        self.assertEqual((values["URLInfoAbout"], values["HelpLink"]),
                         ("https://zintabel.example/", "https://zintabel.example/help"))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + sys.argv[8:], verbosity=2)
