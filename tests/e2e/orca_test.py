#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Zintabel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a blind user hears: the real program with the real Orca screen reader, driven by real key presses.

Orca runs on a private D-Bus session and an X server of its own, with speech-dispatcher and espeak-ng
playing into libao's null sink. What Orca says is read from its debug log ("SPEECH OUTPUT"), and what the
voice then speaks from speech-dispatcher's log, after it has turned signs into words: that is where
"+-" would become "plus Strich". A round in German and one in English: Tab round the window, a colour
chosen with Down, a tolerance, a typed value with its rings, Up, Ctrl+1 with nothing to take, Ctrl+R and
Orca's command to read the status bar again. And the voice a user gives Zintabel in Orca's preferences
for it, which speaks the window's English on a German desktop.

Orca refuses to start while another process named orca runs for the same user, and a test must never touch
a user's own screen reader: the test's Orca runs in a PID namespace of its own, where it sees only its own
processes (as root, or in a user namespace); where neither can be had, the test is skipped and says why.

Usage: xvfb-run -a dbus-run-session -- /usr/bin/python3 orca_test.py ZINTABEL_BINARY
Set ZINTABEL_ORCA_TRANSCRIPT to a file name to keep what was said there.
"""
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import tty
import unittest

BINARY, RENDER_PHOTO = sys.argv[1:3]
PATIENCE = 30  # seconds a state may take to appear, on a loaded machine under the sanitizers


def isolation():
    """The command that runs a program where it sees only its own processes, or None."""
    # --kill-child: should the unshare process be ended first, its namespace ends with it.
    for command in (["unshare", "--pid", "--fork", "--mount-proc", "--kill-child"],
                    ["unshare", "--user", "--map-root-user", "--pid", "--fork", "--mount-proc", "--kill-child"]):
        try:
            if subprocess.run(command + ["true"], capture_output=True, timeout=PATIENCE).returncode == 0:
                return command
        except (OSError, subprocess.TimeoutExpired):
            pass
    return None


ISOLATION = isolation()


def xdotool(*arguments):
    subprocess.run(["xdotool", *map(str, arguments)], check=True, timeout=PATIENCE)


def make_locales(folder):
    """German and English locales of our own, so that Orca and the voice speak the language and a
    machine needs none generated."""
    for name in ("de_DE", "en_US"):
        subprocess.run(["localedef", "-i", name, "-c", "-f", "UTF-8", os.path.join(folder, name + ".UTF-8")],
                       check=True, timeout=PATIENCE)


class Log:
    """A log that grows, read whole each time: the texts that a pattern finds in it, in order."""

    def __init__(self, read, pattern):
        self.read = read
        self.pattern = re.compile(pattern, re.DOTALL)

    def texts(self):
        return self.pattern.findall(self.read())


def file_reader(path):
    def read():
        try:
            with open(path, encoding="utf-8", errors="replace") as log:
                return log.read()
        except FileNotFoundError:
            return ""
    return read


class Terminal:
    """A terminal to write a log to, read as it is written: Orca writes its debug output to a file in
    blocks of some kilobytes, but to a terminal line by line."""

    def __init__(self):
        self.master, self.slave = os.openpty()
        tty.setraw(self.slave)  # no carriage returns added
        self.path = os.ttyname(self.slave)
        self.chunks = []
        self.lock = threading.Lock()
        threading.Thread(target=self.drain, daemon=True).start()

    def drain(self):
        while True:
            try:
                chunk = os.read(self.master, 65536)
            except OSError:
                return
            if not chunk:
                return
            with self.lock:
                self.chunks.append(chunk)

    def read(self):
        with self.lock:
            return b"".join(self.chunks).decode("utf-8", errors="replace")

    def close(self):
        os.close(self.slave)
        os.close(self.master)


class Session:
    """Orca, the voice and the program, in one language. Everything lives in a folder of its own."""

    def __init__(self, locales, locale, language, program_voice=None):
        self.folder = tempfile.mkdtemp(prefix="zintabel-orca-")
        home = os.path.join(self.folder, "home")
        runtime = os.path.join(self.folder, "run")
        config = os.path.join(home, ".config")
        os.makedirs(os.path.join(config, "speech-dispatcher"))
        os.makedirs(runtime, mode=0o700)
        voice_log = os.path.join(self.folder, "voice")
        os.makedirs(voice_log)
        with open(os.path.join(config, "speech-dispatcher", "speechd.conf"), "w") as conf:
            conf.write(f"""LogLevel 5
LogDir "{voice_log}"
SymbolsPreproc "char"
SymbolsPreprocFile "symbols.dic"
SymbolsPreprocFile "orca.dic"
SymbolsPreprocFile "orca-chars.dic"
AudioOutputMethod "libao"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "{language}"
""")
        with open(os.path.join(home, ".libao"), "w") as libao:
            libao.write("default_driver=null\n")
        if program_voice:
            self.choose_program_voice(os.path.join(home, ".local", "share", "orca"), program_voice)
        self.environment = dict(os.environ, HOME=home, XDG_CONFIG_HOME=config, XDG_RUNTIME_DIR=runtime,
                                XDG_DATA_HOME=os.path.join(home, ".local", "share"), LOCPATH=locales,
                                LC_ALL=locale, LANGUAGE=language)
        # The accessibility bus, started by D-Bus when first asked for, must know the display.
        subprocess.run(["dbus-update-activation-environment", "DISPLAY"], check=True, env=self.environment)

        self.orca_log = Terminal()
        self.said = Log(self.orca_log.read, r"SPEECH OUTPUT: '(.*?)' ?\{")
        self.voiced = Log(file_reader(os.path.join(voice_log, "speech-dispatcher.log")), r"after: \|(.*?)\|\n")
        self.voiced_in = Log(self.voiced.read, r"SET self LANGUAGE (\S+)|after: \|(.*?)\|\n")
        self.processes = []
        self.mark = 0
        # No braille display: looking for one can stall Orca on a machine without brltty.
        self.orca = self.start(ISOLATION + ["orca", "--disable", "braille", "--disable", "braille-monitor",
                                            "--debug-file", self.orca_log.path], "orca.out")
        started = Log(self.orca_log.read, r"ORCA: (Startup complete) notification made")
        self.wait(started.texts, "Orca to start")

        self.program = self.start([BINARY], "program.out", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                                  QT_QPA_PLATFORM="xcb")
        window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(self.program.pid),
                                 "--name", "^Zintabel$"], check=True, capture_output=True, text=True,
                                timeout=PATIENCE).stdout.split()[0]
        xdotool("windowfocus", window)

    @staticmethod
    def choose_program_voice(orca_data, family):
        """What Orca's preferences for one program (Orca+Ctrl+Space) save when its user gives Zintabel a
        voice of its own: Orca finds them by the program's name."""
        folder = os.path.join(orca_data, "app-settings")
        os.makedirs(folder)
        voices = {"default": {"established": True, "family": family}}
        with open(os.path.join(folder, "Zintabel.conf"), "w") as settings:
            json.dump({"profiles": {"default": {"general": {"voices": voices}}}}, settings)

    def voice_languages(self, phrase):
        """The languages the voice was set to when it spoke texts holding the phrase."""
        languages, language = [], None
        for asked, text in self.voiced_in.texts():
            language = asked or language
            if phrase in re.sub(r"<[^>]*>", "", text):  # the marks Orca sets between words
                languages.append(language)
        return languages

    def start(self, command, output, **environment):
        log = open(os.path.join(self.folder, output), "w")
        process = subprocess.Popen(command, env=dict(self.environment, **environment), stdout=log,
                                   stderr=subprocess.STDOUT, start_new_session=True)
        self.processes.append(process)
        return process

    def close(self, transcript=None):
        """Ends what the session started, by the handles it holds. Orca is the first process of its PID
        namespace, and speech-dispatcher, which Orca starts, lives in that namespace: as Orca ends, the
        kernel ends everything in it. (The PID that speech-dispatcher writes to its pid file is the
        namespace's number for it, which in the test's own namespace names some other process.)"""
        for process in reversed(self.processes):
            os.killpg(process.pid, signal.SIGTERM)
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:  # a screen reader that hangs does not end by itself
                os.killpg(process.pid, signal.SIGKILL)
                process.wait(timeout=PATIENCE)
        if transcript:
            with open(transcript, "a", encoding="utf-8") as out:
                out.write("\n".join(self.said.texts()) + "\n\n")
        if os.environ.get("ZINTABEL_ORCA_KEEP"):
            with open(os.path.join(self.folder, "orca.log"), "w", encoding="utf-8") as log:
                log.write(self.orca_log.read())
        else:
            shutil.rmtree(self.folder, ignore_errors=True)
        self.orca_log.close()

    def wait(self, read, what):
        deadline = time.monotonic() + PATIENCE
        while True:
            value = read()
            if value:
                return value
            if time.monotonic() > deadline:
                raise AssertionError(f"waited {PATIENCE} s for {what}; Orca said {self.said.texts()[self.mark:]}"
                                     f"{self.where_orca_is()}")
            time.sleep(0.05)

    def where_orca_is(self):
        """Where Orca's threads are, should it hang: its fault handler writes them to its log on SIGABRT."""
        if not hasattr(self, "orca") or self.orca.poll() is not None:
            return ""
        # Orca itself, the child of the command that gave it a namespace of its own.
        children = subprocess.run(["pgrep", "-P", str(self.orca.pid)], capture_output=True, text=True).stdout.split()
        for child in children or [str(self.orca.pid)]:
            os.kill(int(child), signal.SIGABRT)
        traceback = self.wait(Log(self.orca_log.read, r"(Current thread.*)").texts, "Orca's threads")
        return "\nOrca: " + traceback[-1][-3000:]

    def hear(self, *phrases):
        """Waits until Orca has said these phrases, in this order, since the last mark, and returns what
        it said from there."""
        def heard():
            said = self.said.texts()[self.mark:]
            at = 0
            for phrase in phrases:
                at = next((i for i in range(at, len(said)) if phrase in said[i]), None)
                if at is None:
                    return None
            return said
        return self.wait(heard, f"Orca to say {phrases}")

    def press(self, *keys):
        """Presses keys from here on, setting the mark: what was said before is done with."""
        self.mark = len(self.said.texts())
        xdotool("key", "--delay", "150", *keys)

    def type(self, text):
        self.mark = len(self.said.texts())
        xdotool("type", "--delay", "150", text)

    def since(self, mark):
        return self.said.texts()[mark:]


class OrcaTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if ISOLATION is None:
            raise unittest.SkipTest("neither root nor user namespaces: Orca cannot be kept apart from the user's "
                                    "own screen reader, which would stop it starting")
        cls.locales = tempfile.mkdtemp(prefix="zintabel-locales-")
        make_locales(cls.locales)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.locales, ignore_errors=True)

    def session(self, locale, language, program_voice=None):
        session = Session(self.locales, locale, language, program_voice)
        self.addCleanup(session.close, os.environ.get("ZINTABEL_ORCA_TRANSCRIPT"))
        return session

    def round(self, s, words):
        """The steps of the round, in the words of the window's language (`words`)."""
        # Tab round the window: every list by its name, then its entry.
        for name, entry in words["lists"]:
            s.press("Tab")
            s.hear(name, entry)
        s.press("Tab")
        s.hear(words["value box"])

        # Down in the colour list speaks the new colour.
        s.press("Tab", "Tab", "Tab", "Tab")
        s.hear(words["colour list"])
        s.press("Down")
        said = s.hear(words["brown"])
        colour_step = s.mark

        # The tolerance: its entry, then the reading without it; once.
        s.press("shift+Tab", "shift+Tab", "shift+Tab")
        s.hear(words["tolerance list"])
        self.assertEqual(sum(words["brown reading"] in text for text in s.since(colour_step)), 1, said)
        s.press("Down")
        said = s.hear(words["tolerance reading"])
        tolerance_step = s.mark

        # A typed value, once typing pauses, then its rings.
        s.press("shift+Tab")
        s.hear(words["value box"])
        self.assertEqual(sum(words["tolerance reading"] in text for text in s.since(tolerance_step)), 1, said)
        s.type(words["typed"])
        said = s.hear(words["typed reading"] + ". " + words["typed rings"])
        typed_step = s.mark

        # Ctrl+1 with nothing to take says so.
        s.press("ctrl+1")
        said = s.hear(words["no suggestion"])
        self.assertEqual(sum(words["typed reading"] in text for text in s.since(typed_step)), 1, said)

        # Up is heard once: the new value with its rings, not the box's new text before it.
        s.press("Up")
        said = s.hear(words["stepped reading"])
        up_step = s.mark
        s.press("Down")
        s.hear(words["typed reading"])
        self.assertEqual(sum(words["stepped value"] in text for text in s.since(up_step)), 1, said)

        # Ctrl+R turns the resistor round: that it turned, the new reading and the verdict.
        s.press("ctrl+r")
        said = s.hear(words["turned"] + ". " + words["turned reading"] + ". " + words["turned verdict"])
        turned_step = s.mark
        s.press("ctrl+r")  # and back
        s.hear(words["typed reading"])
        self.assertEqual(sum(words["turned reading"] in text for text in s.since(turned_step)), 1)

        # Orca's command to read the status bar says the last announcement again.
        s.press("KP_Insert+KP_Enter", "KP_Insert+KP_Enter")
        s.hear(words["typed reading"])

        # Nothing is read out as a sign: what the voice spoke holds no name of one.
        voiced = s.wait(lambda: s.voiced.texts(), "the voice to speak")
        for text in voiced:
            for sign in words["signs"]:
                self.assertNotIn(sign, text, f"the voice spoke {text!r}")

    @staticmethod
    def switch_to_english(s, reading):
        """The window starts in German; the language list makes it English, and the value box is heard
        with the reading in English."""
        s.hear("Wert")
        s.press("shift+Tab")
        s.hear("Sprache", "Deutsch")
        s.press("Down")
        s.hear("english")
        s.press("Tab")
        s.hear("Value", reading)

    def test_german(self):
        s = self.session("de_DE.UTF-8", "de")
        s.hear("Wert", "0 Ohm, plus minus 0,1 Prozent, 15 ppm")
        self.round(s, {
            "lists": [("Toleranz", "plus minus 0,1 Prozent"), ("Temperaturkoeffizient", "15 ppm"),
                      ("Ring", "Ring 1"), ("Farbe des Rings", "Schwarz"), ("Anzahl Ringe", "6"),
                      ("Sprache", "Deutsch")],
            "value box": "Wert",
            "colour list": "Farbe des Rings",
            "brown": "Braun",
            "brown reading": "1 Ohm, plus minus 0,1 Prozent, 15 ppm",
            "tolerance list": "Toleranz",
            "tolerance reading": "plus minus 0,25 Prozent, 1 Ohm, 15 ppm",
            "typed": "4,7k",
            "typed reading": "4,7 Kiloohm, plus minus 0,25 Prozent, 15 ppm",
            "typed rings": "Ringe, Gelb, Violett, Schwarz, Braun, Blau, Orange",
            "no suggestion": "Kein Vorschlag",
            "stepped reading": "4,75 Kiloohm, plus minus 0,25 Prozent, 15 ppm. Ringe, Gelb, Violett, Grün",
            "stepped value": "4,75",
            "turned": "Umgedreht",
            "turned reading": "361 Ohm, plus minus 0,1 Prozent, 25 ppm",
            "turned verdict": "Beide Lesarten sind Normwerte",
            "signs": ["Strich", "Klammer", "Doppelpunkt", "Schrägstrich"],
        })

    def test_english(self):
        s = self.session("en_US.UTF-8", "en")
        self.switch_to_english(s, "0 ohms, plus or minus 0.1 percent, 15 ppm")
        self.round(s, {
            "lists": [("Tolerance", "plus or minus 0.1 percent"), ("Temperature coefficient", "15 ppm"),
                      ("Ring", "ring 1"), ("Ring colour", "black"), ("Number of rings", "6"),
                      ("Language", "english")],
            "value box": "Value",
            "colour list": "Ring colour",
            "brown": "brown",
            "brown reading": "1 ohm, plus or minus 0.1 percent, 15 ppm",
            "tolerance list": "Tolerance",
            "tolerance reading": "plus or minus 0.25 percent, 1 ohm, 15 ppm",
            "typed": "4.7k",
            "typed reading": "4.7 kilohms, plus or minus 0.25 percent, 15 ppm",
            "typed rings": "Rings, yellow, magenta, black, brown, blue, orange",
            "no suggestion": "No suggestion",
            "stepped reading": "4.75 kilohms, plus or minus 0.25 percent, 15 ppm. Rings, yellow, magenta, green",
            "stepped value": "4.75",
            "turned": "Turned round",
            "turned reading": "361 ohms, plus or minus 0.1 percent, 25 ppm",
            "turned verdict": "Both are standard values",
            "signs": ["dash", "paren", "colon", "slash"],
        })

    def test_program_voice(self):
        """Orca 43 speaks every text in the voice of the desktop's language, whatever the window's: the voice
        a user gives Zintabel in Orca's preferences for it speaks its English texts on a German desktop."""
        s = self.session("de_DE.UTF-8", "de", program_voice={
            "name": "English (Great Britain)", "lang": "en", "dialect": "GB", "variant": None})
        self.switch_to_english(s, "0 ohms, plus or minus 0,1 percent")
        languages = s.wait(lambda: s.voice_languages("plus or minus"), "the voice to speak the English reading")
        self.assertTrue(all(language.startswith("en") for language in languages), languages)

    def test_photo(self):
        """A photo picked with Ctrl+O: its reading and sureness are heard from the photo window, and
        Return takes it into the main window, heard once as the value and the rings."""
        folder = tempfile.mkdtemp(prefix="zintabel-photo-")
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        photo = os.path.join(folder, "47k.jpg")
        subprocess.run([RENDER_PHOTO, photo, "77003", "4", "7", "3", "10"], check=True, timeout=PATIENCE)
        s = self.session("de_DE.UTF-8", "de")
        s.hear("Wert", "0 Ohm, plus minus 0,1 Prozent, 15 ppm")
        s.press("ctrl+o")
        s.hear("Foto eines Widerstands öffnen")
        s.type(photo)
        s.press("Return")
        s.hear("47 Kiloohm, plus minus 5 Prozent, sicher", "Ringe, Gelb, Violett, Orange, Gold")
        s.press("Down")
        # Which code comes second is the reader's affair; that it is heard as a reading to check is this one's.
        said = s.hear("Alternative 1, ")
        alternative = next(text for text in said if "Alternative 1, " in text)
        self.assertRegex(alternative, r"Alternative 1, [\d,]+ (Kilo|Mega)?ohm, plus minus [\d,]+ Prozent, bitte prüfen")
        s.press("Up")
        s.hear("Lesart, 47 Kiloohm, plus minus 5 Prozent, sicher")
        s.press("Return")
        # Back in the value box, which Orca reads with the new reading, the announcement adds the rings:
        # the value is heard once.
        said = s.hear("Wert", "47 Kiloohm, plus minus 5 Prozent", "Ringe, Gelb, Violett, Orange, Gold")
        self.assertEqual(sum("47 Kiloohm" in text for text in said), 1, said)

    def test_beside_another_orca(self):
        """Another process named orca of the same user, such as the developer's own screen reader, neither
        stops the test's Orca nor is touched by it."""
        folder = tempfile.mkdtemp(prefix="zintabel-rival-")
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        rival_binary = os.path.join(folder, "orca")
        shutil.copy("/bin/sleep", rival_binary)
        rival = subprocess.Popen([rival_binary, "600"])
        self.addCleanup(rival.wait)
        self.addCleanup(rival.kill)
        s = self.session("de_DE.UTF-8", "de")
        s.hear("Wert", "0 Ohm, plus minus 0,1 Prozent, 15 ppm")
        self.assertIsNone(rival.poll(), "the other orca was ended")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
