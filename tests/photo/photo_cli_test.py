#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Zintabel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""zintabel-photo as scripts use it: the reading in English and as JSON, and the exit codes, 0 with a
reading, 3 when no resistor or no part the tool can show is in the photo, 2 for a usage error or a file
that cannot be read as an image, with the reason on stderr. Then the six real photos, scored.

Usage: photo_cli_test.py ZINTABEL_PHOTO RENDER_PHOTO REAL_PHOTOS_FOLDER
"""
import json
import math
import os
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib

TOOL, RENDER, REAL = sys.argv[1:4]
# The Windows build's programs run under Wine, through the runner CMake names.
RUNNER = [os.environ["ZINTABEL_RUNNER"]] if os.environ.get("ZINTABEL_RUNNER") else []
COLOURS = ["black", "brown", "red", "orange", "yellow", "green", "blue", "violet", "grey", "white", "gold", "silver"]
# The real photos, by file, and their rings from ring 1.
REAL_RINGS = {
    "4B-1M-T5.jpg": ("brown black green gold", 1e6),
    "4B-220R-T5.jpg": ("red red brown gold", 220),
    "4B-22K-T5.jpg": ("red red orange gold", 22e3),
    "4B-47K-T5.jpg": ("yellow violet orange gold", 47e3),
    "4B-4K7-T5.jpg": ("yellow violet red gold", 4.7e3),
    "5B-470R-T1.jpg": ("yellow violet black black brown", 470),
}


def run(*arguments):
    return subprocess.run([*RUNNER, TOOL, *arguments], capture_output=True, text=True, timeout=120)


class PhotoTool(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp(prefix="zintabel-photo-")

    def path(self, name):
        return os.path.join(self.folder, name)

    def render(self, name, seed, *rings, options=()):
        out = self.path(name)
        subprocess.run([*RUNNER, RENDER, out, str(seed), *options, *map(str, rings)], check=True, timeout=120)
        return out

    def write(self, name, data):
        with open(self.path(name), "wb") as file:
            file.write(data)
        return self.path(name)

    def assertExit(self, result, code, reason):
        self.assertEqual(result.returncode, code, result.stderr)
        self.assertIn(reason, result.stderr)
        self.assertEqual(result.stdout, "")

    def test_a_reading_as_json(self):
        photo = self.render("4k7.jpg", 7, 4, 7, 2, 10)  # yellow violet red gold
        result = run(photo, "--json")
        self.assertEqual(result.returncode, 0, result.stderr)
        reading = json.loads(result.stdout)
        self.assertEqual(reading["rings"], ["yellow", "violet", "red", "gold"])
        self.assertEqual((reading["value_ohm"], reading["tolerance_percent"], reading["coefficient_ppm"]),
                         (4700, 5, None))
        self.assertIsInstance(reading["sure"], bool)
        self.assertTrue(0 < reading["confidence"] <= 1)
        for alternative in reading["alternatives"]:
            self.assertTrue(set(alternative["rings"]) <= set(COLOURS))
            self.assertLessEqual(alternative["confidence"], reading["confidence"])
        self.assertLessEqual(len(reading["alternatives"]), 3)
        self.assertEqual(len(reading["bands"]), 4)
        positions = [band["position"] for band in reading["bands"]]
        self.assertEqual(positions, sorted(positions))
        body = reading["body"]
        self.assertGreater(body["width"], 0)
        # Along the line the reader found, the reading is the same; the text gives it in English.
        along = "%d,%d,%d,%d" % (body["from"]["x"], body["from"]["y"], body["to"]["x"], body["to"]["y"])
        self.assertEqual(json.loads(run(photo, "--along", along, "--json").stdout)["rings"], reading["rings"])
        text = run(photo)
        self.assertEqual(text.returncode, 0)
        self.assertTrue(text.stdout.startswith("4.7 kOhm +- 5%: yellow violet red gold"), text.stdout)

    def test_six_rings_give_a_coefficient(self):
        photo = self.render("six.png", 11, 1, 0, 0, 2, 1, 1, options=["--crop"])  # 10 kOhm 1 % 100 ppm
        result = run(photo, "--json")
        self.assertEqual(result.returncode, 0, result.stderr)
        reading = json.loads(result.stdout)
        self.assertEqual(reading["rings"], ["brown", "black", "black", "red", "brown", "brown"])
        self.assertEqual((reading["value_ohm"], reading["coefficient_ppm"]), (10000, 100))

    def test_usage_errors(self):
        self.assertExit(run(), 2, "usage: zintabel-photo FILE")
        self.assertExit(run("a.jpg", "b.jpg"), 2, "one photo at a time")
        self.assertExit(run("a.jpg", "--colour"), 2, "unknown option --colour")
        for line in ["1,2,3", "1,2,3,x", "5,5,5,5", "-1,0,3,4"]:
            self.assertExit(run("a.jpg", "--along", line), 2, "--along takes the two ends")

    def test_files_that_are_no_photo(self):
        with open(os.path.join(REAL, "4B-47K-T5.jpg"), "rb") as real:
            jpeg = real.read()
        cases = {
            "missing": (self.path("missing.jpg"), "no such file"),
            "empty": (self.write("empty.jpg", b""), "not an image"),
            "text": (self.write("text.jpg", b"Widerstand 4,7 kOhm\n" * 100), "not an image"),
            "truncated": (self.write("truncated.jpg", jpeg[:len(jpeg) // 3]), "cut short"),
            "folder": (self.folder, "not a file"),
        }
        for what, (path, reason) in cases.items():
            with self.subTest(what):
                self.assertExit(run(path), 2, reason)

    def test_too_large_is_refused_before_decoding(self):
        # A header that promises the size, and a few bytes of data: decoding would take gigabytes.
        for width, height in [(40000, 100), (15000, 15000)]:
            with self.subTest(f"{width} x {height}"):
                huge = self.png(width, height, zlib.compress(b"\x00" * 64))
                self.assertExit(run(self.write("huge.png", huge)), 2, "at most 200 megapixels")

    def test_photos_without_a_part_to_show(self):
        cases = {
            "one pixel": (self.write("pixel.png", self.tiny_png()), "too small"),
            "no resistor": (self.render("blank.png", 3, options=["--empty"]), "no resistor"),
            "two resistors": (self.render("two.png", 5, 1, 0, 2, 10, options=["--two"]), "more than one resistor"),
            "three rings": (self.render("three.png", 9, 2, 2, 1), "3 rings"),
            "one black ring": (self.render("zero.png", 13, 0), "1 rings"),
        }
        for what, (path, reason) in cases.items():
            with self.subTest(what):
                self.assertExit(run(path), 3, reason)

    def test_a_greyscale_photo_is_read_or_refused_in_words(self):
        result = run(self.render("grey.png", 7, 4, 7, 2, 10, options=["--grey"]))
        self.assertIn(result.returncode, (0, 3), result.stderr)
        self.assertTrue(result.stdout or result.stderr.startswith("zintabel-photo: "))

    @staticmethod
    def png(width, height, data):
        chunks = [(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)), (b"IDAT", data), (b"IEND", b"")]
        return b"\x89PNG\r\n\x1a\n" + b"".join(struct.pack(">I", len(body)) + kind + body
                                               + struct.pack(">I", zlib.crc32(kind + body)) for kind, body in chunks)

    def tiny_png(self):
        return self.png(1, 1, zlib.compress(b"\x00\xff\xff\xff"))


class RealPhotos(unittest.TestCase):
    """The six real photos, on hard backgrounds (paper under dim light, a perfboard, a cutting mat, copper,
    cloth): the value with ring 1 at the right end must read on as many as demanded, and none may be wrong
    and called sure."""

    VALUE_MUST_READ = 3  # 4 read their value and ring 1 right when this was set, 3 all their rings
    SURE_MISREADS = 0

    def test_scored(self):
        right = value_right = sure_wrong = 0
        for name, (rings, value) in REAL_RINGS.items():
            result = run(os.path.join(REAL, name), "--json")
            self.assertIn(result.returncode, (0, 3), result.stderr)
            if result.returncode != 0:
                print(f"{name}: {result.stderr.strip()}")
                continue
            reading = json.loads(result.stdout)
            correct = " ".join(reading["rings"]) == rings
            value_correct = (math.isclose(reading["value_ohm"], value, rel_tol=1e-9)
                             and reading["rings"][0] == rings.split()[0])
            right += correct
            value_right += value_correct
            sure_wrong += reading["sure"] and not correct
            print(f"{name}: {' '.join(reading['rings'])} ({'right' if correct else 'wrong'}, "
                  f"{'sure' if reading['sure'] else 'please check'})")
        print(f"real photos: {value_right} of {len(REAL_RINGS)} with value and ring 1 right, {right} with every ring,"
              f" {sure_wrong} wrong and sure")
        self.assertGreaterEqual(value_right, self.VALUE_MUST_READ)
        self.assertLessEqual(sure_wrong, self.SURE_MISREADS)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
