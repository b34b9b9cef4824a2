#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Zintabel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""zintabel.exe under Wine on the X server of the test run: input from xdotool as from a person, and
what the program shows read from the screen's pixels (through libX11, so nothing beyond what xdotool
itself needs).

Usage: wine_e2e.py WINE_RUN ZINTABEL_EXE
"""
import ctypes
import os
import re
import signal
import subprocess
import sys
import time
import unittest

WINE_RUN, EXE = sys.argv[1], sys.argv[2]

BLACK, BROWN, RED, ORANGE, YELLOW = (0, 0, 0), (181, 145, 70), (255, 0, 0), (249, 188, 4), (255, 255, 0)
GREEN, BLUE, VIOLET, GREY, WHITE = (0, 255, 0), (0, 0, 255), (215, 0, 215), (128, 128, 128), (255, 255, 255)
GOLD, SILVER = (209, 200, 84), (221, 221, 204)
PALETTE = [BLACK, BROWN, RED, ORANGE, YELLOW, GREEN, BLUE, VIOLET, GREY, WHITE, GOLD, SILVER]

RESISTOR_AT = (16, 60)
SIX_RING_LEFTS = [50, 63, 76, 89, 102, 115]
RING_COUNT_LIST = (136, 18)


def swatch_centre(index):
    return 22 + 24 * index + 8, 48


def stripe_point(left):
    return RESISTOR_AT[0] + left + 2, RESISTOR_AT[1] + 30


class Screen:
    """Pixels of the root window, read with XGetImage."""

    def __init__(self):
        self.x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x11.XGetImage.restype = ctypes.c_void_p
        self.x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                       ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x11.XGetPixel.restype = ctypes.c_ulong
        self.x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
        self.display = self.x11.XOpenDisplay(None)
        if not self.display:
            raise SystemExit("no X server: run under xvfb-run")
        self.root = self.x11.XDefaultRootWindow(self.display)

    def pixel(self, x, y):
        all_planes, z_pixmap = 0xFFFFFFFF, 2
        image = self.x11.XGetImage(self.display, self.root, x, y, 1, 1, all_planes, z_pixmap)
        value = self.x11.XGetPixel(image, 0, 0)
        return (value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF


SCREEN = Screen()


def xdotool(*arguments):
    return subprocess.run(["xdotool", *map(str, arguments)], check=True, capture_output=True, text=True,
                          timeout=60).stdout.strip()


def windows_named_zintabel():
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Zintabel$"], capture_output=True,
                           text=True)
    return found.stdout.split()


PATIENCE = 30  # seconds a state may take to appear, on a loaded machine


def eventually(read, wanted, seconds=PATIENCE):
    """What `read` gives once it gives `wanted`, or its last answer after `seconds`: the test then fails
    showing what it saw."""
    deadline = time.monotonic() + seconds
    while True:
        value = read()
        if value == wanted or time.monotonic() > deadline:
            return value
        time.sleep(0.1)


class Program:
    """One running copy of zintabel.exe and its window."""

    def __init__(self, locale):
        environment = dict(os.environ, LC_ALL=locale)
        environment.pop("QT_QPA_PLATFORM", None)
        # A session of its own, so that closing it ends Wine's process of the program too, not only the
        # script that started it.
        self.process = subprocess.Popen([WINE_RUN, EXE], env=environment, start_new_session=True)
        deadline = time.monotonic() + PATIENCE
        while not (windows := windows_named_zintabel()):
            if time.monotonic() > deadline:
                raise AssertionError(f"no window named Zintabel appeared in {PATIENCE} s")
            time.sleep(0.1)
        self.window = windows[0]
        xdotool("windowfocus", self.window)
        focus = eventually(lambda: xdotool("getwindowfocus"), self.window)
        if focus != self.window:
            raise AssertionError(f"the window {self.window} did not get the focus, {focus} has it")
        # The whole window is painted in one pass: its last swatch shows that pass has reached the screen.
        painted = eventually(lambda: self.pixel(*swatch_centre(11)), SILVER)
        if painted != SILVER:
            raise AssertionError(f"the window was never painted: its silver swatch shows {painted}")

    def close(self):
        if self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGKILL)
            self.process.wait()
        # Gone from the screen before the next copy starts, so that no test finds another's window.
        eventually(lambda: windows_named_zintabel(), [], seconds=30)

    def geometry(self):
        shell = xdotool("getwindowgeometry", "--shell", self.window)
        value = {key: int(number) for key, number in re.findall(r"(\w+)=(\d+)", shell)}
        return value["X"], value["Y"], value["WIDTH"], value["HEIGHT"]

    def on_screen(self, x, y):
        left, top, _, _ = self.geometry()
        return left + x, top + y

    def click(self, x, y, button=1):
        xdotool("mousemove", *self.on_screen(x, y), "click", button)

    def type(self, text):
        xdotool("type", "--delay", 50, text)

    def drag(self, start, end):
        """Presses on `start`, moves in small steps to `end` and releases there. The program takes the
        steps in order, whenever it gets to them."""
        (x0, y0), (x1, y1) = self.on_screen(*start), self.on_screen(*end)
        xdotool("mousemove", x0, y0, "mousedown", 1)
        for step in range(1, 11):
            xdotool("mousemove", x0 + (x1 - x0) * step // 10, y0 + (y1 - y0) * step // 10)
        xdotool("mouseup", 1)

    def keys(self, *keys):
        xdotool("key", *keys)

    def area(self, x, y):
        """A few pixels to the lower right of a point, where a menu or a list opens."""
        return [self.pixel(x + dx, y + dy) for dx in (10, 30, 50) for dy in (10, 30, 50)]

    def wait_for_popup(self, x, y, before):
        """Until something has opened over the area to the lower right of (x, y)."""
        deadline = time.monotonic() + PATIENCE
        while self.area(x, y) == before:
            if time.monotonic() > deadline:
                raise AssertionError(f"nothing opened at {x}, {y} in {PATIENCE} s")
            time.sleep(0.1)

    def pixel(self, x, y):
        return SCREEN.pixel(*self.on_screen(x, y))

    def stripe(self, left):
        return self.pixel(RESISTOR_AT[0] + left + 2, RESISTOR_AT[1] + 11 + 18)

    def stripes(self, lefts):
        return [self.stripe(left) for left in lefts]


class WineEndToEnd(unittest.TestCase):
    def start(self, locale="de_DE.UTF-8"):
        program = Program(locale)
        self.addCleanup(program.close)
        return program

    def test_window_title_size_icon_and_start_state(self):
        program = self.start()
        self.assertEqual(xdotool("getwindowname", program.window), "Zintabel")
        self.assertEqual(program.geometry()[2:], (322, 246))
        icon = subprocess.run(["xprop", "-id", program.window, "_NET_WM_ICON"], capture_output=True,
                              text=True).stdout
        self.assertIn("Icon (32 x 32)", icon)
        self.assertEqual([program.pixel(*swatch_centre(i)) for i in range(12)], PALETTE)
        self.assertEqual(program.stripes(SIX_RING_LEFTS), [BLACK, BLACK, BLACK, SILVER, VIOLET, ORANGE])

    def test_typing_changes_the_rings(self):
        for locale, typed in (("de_DE.UTF-8", "4,7k"), ("en_US.UTF-8", "4.7k")):
            with self.subTest(locale=locale):
                program = self.start(locale)
                try:
                    program.type(typed)
                    wanted = [YELLOW, VIOLET, BLACK, BROWN]
                    self.assertEqual(eventually(lambda: program.stripes(SIX_RING_LEFTS[:4]), wanted), wanted)
                    program.keys("Down")  # the next lower E192 value, 4,64 k
                    wanted = [YELLOW, BLUE, YELLOW, BROWN]
                    self.assertEqual(eventually(lambda: program.stripes(SIX_RING_LEFTS[:4]), wanted), wanted)
                finally:
                    program.close()

    def test_left_click_steps_a_ring(self):
        program = self.start()
        program.click(*stripe_point(SIX_RING_LEFTS[0]))
        self.assertEqual(eventually(lambda: program.stripe(SIX_RING_LEFTS[0]), BROWN), BROWN)

    def test_ring_menu_chooses_an_entry(self):
        program = self.start()
        ring = stripe_point(SIX_RING_LEFTS[0])
        before = program.area(*ring)
        program.click(*ring, button=3)
        program.wait_for_popup(*ring, before)
        self.assertEqual(program.stripe(SIX_RING_LEFTS[0]), BLACK)  # the press came before the menu: no step
        program.keys("Down", "Down", "Down", "Down", "Return")  # the fourth item: orange
        self.assertEqual(eventually(lambda: program.stripe(SIX_RING_LEFTS[0]), ORANGE), ORANGE)

    def test_swatch_drag_is_accepted_or_refused_by_colour(self):
        program = self.start()
        program.drag(swatch_centre(10), stripe_point(SIX_RING_LEFTS[3]))  # gold onto the multiplier
        self.assertEqual(eventually(lambda: program.stripe(SIX_RING_LEFTS[3]), GOLD), GOLD)
        program.drag(swatch_centre(10), stripe_point(SIX_RING_LEFTS[0]))  # gold onto a digit: refused
        program.click(*stripe_point(SIX_RING_LEFTS[1]))  # handled after the drop, so once it shows, so would that
        self.assertEqual(eventually(lambda: program.stripe(SIX_RING_LEFTS[1]), BROWN), BROWN)
        self.assertEqual(program.stripe(SIX_RING_LEFTS[0]), BLACK)
        program.drag(swatch_centre(6), stripe_point(SIX_RING_LEFTS[0]))  # blue onto a digit
        self.assertEqual(eventually(lambda: program.stripe(SIX_RING_LEFTS[0]), BLUE), BLUE)

    def test_list_entry_sets_four_rings(self):
        program = self.start()
        before = program.area(*RING_COUNT_LIST)
        program.click(*RING_COUNT_LIST)
        program.wait_for_popup(*RING_COUNT_LIST, before)
        program.keys("Up", "Up", "Return")
        self.assertEqual(eventually(lambda: program.stripe(76), WHITE), WHITE)  # no third digit
        self.assertEqual(program.stripes([50, 70, 90, 110]), [BLACK, BLACK, SILVER, VIOLET])

    def test_ctrl_r_turns_the_resistor_round(self):
        program = self.start()
        program.type("120")  # brown red black black violet orange
        self.assertEqual(eventually(lambda: program.stripe(SIX_RING_LEFTS[1]), RED), RED)
        program.keys("ctrl+r")
        wanted = [ORANGE, VIOLET, BLACK, BLACK, RED, BROWN]
        self.assertEqual(eventually(lambda: program.stripes(SIX_RING_LEFTS), wanted), wanted)

    def test_alt_f4_closes_with_exit_code_zero(self):
        program = self.start()
        program.type("47")
        program.keys("alt+F4")
        self.assertEqual(program.process.wait(timeout=PATIENCE), 0)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
