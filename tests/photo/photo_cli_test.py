#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Zintabel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""zintabel-photo as scripts use it: the reading in English and as JSON, and the exit codes, 0 with a
reading, 3 when no resistor or no part the tool can show is in the photo, 2 for a usage error or a file
that cannot be read as an image, with the reason on stderr. Then the six real photos, scored.

Usage: photo_cli_test.py ZINTABEL_PHOTO RENDER_PHOTO REAL_PHOTOS_FOLDER
"""
import importlib.machinery
import importlib.util
import json
import math
import os
import re
import shutil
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
SCORER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "score-photos")


def load_scorer():
    loader = importlib.machinery.SourceFileLoader("score_photos", SCORER)
    module = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
    loader.exec_module(module)
    return module


score_photos = load_scorer()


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
        self.assertTrue(reading["tolerance_seen"])
        self.assertTrue(0 < reading["confidence"] <= 1)
        for alternative in reading["alternatives"]:
            self.assertTrue(set(alternative["rings"]) <= set(COLOURS))
            self.assertLessEqual(alternative["confidence"], reading["confidence"])
        self.assertLessEqual(len(reading["alternatives"]), 3)
        self.assertEqual(len(reading["bands"]), 4)
        positions = [band["position"] for band in reading["bands"]]
        self.assertEqual(positions, sorted(positions))
        self.assertIn([band["ring"] for band in reading["bands"]], ([1, 2, 3, 4], [4, 3, 2, 1]))
        body = reading["body"]
        self.assertGreater(body["width"], 0)
        # Along the line the reader found, the reading is the same; the text gives it in English.
        along = "%d,%d,%d,%d" % (body["from"]["x"], body["from"]["y"], body["to"]["x"], body["to"]["y"])
        self.assertEqual(json.loads(run(photo, "--along", along, "--json").stdout)["rings"], reading["rings"])
        text = run(photo)
        self.assertEqual(text.returncode, 0)
        self.assertTrue(text.stdout.startswith("4.7 kOhm +- 5%: yellow violet red gold"), text.stdout)
        # Each reading says how likely it is; one that rounds to no percent says so in words.
        likelihoods = re.findall(r"\((.*?) likely\)", text.stdout)
        expected = [f"{min(int(100 * r['confidence'] + 0.5), 99)}%" if 100 * r["confidence"] >= 0.5 else "under 1%"
                    for r in [reading, *reading["alternatives"]]]
        self.assertEqual(likelihoods, expected)

    def test_what_would_mend_the_photo_is_said(self):
        # yellow violet red gold, and the same shrunk until its rings are two pixels wide
        for options, advice in ((("--shrink", "12"), "come closer"), ((), None)):
            with self.subTest(advice=advice):
                photo = self.render("mend-%s.png" % (advice or "none").replace(" ", "-"), 7, 4, 7, 2, 10,
                                    options=options)
                reading = json.loads(run(photo, "--json").stdout)
                self.assertEqual(reading["advice"] and reading["advice"].split(":")[0], advice)
                text = run(photo).stdout.splitlines()
                if advice:
                    self.assertFalse(reading["sure"])
                    self.assertTrue(text[-1].startswith(advice + ": "), text)
                else:
                    self.assertNotRegex(text[-1], "come closer|hold still")

    def test_a_photo_is_read_upright(self):
        # The same pixels, once as stored and once tagged as a phone held upright tags them: turned a quarter
        # clockwise for showing (EXIF orientation 6). Coordinates, found and given, are those of the upright
        # photo, stored (x, y) being upright (height - 1 - y, x).
        stored = self.render("stored.jpg", 7, 4, 7, 2, 10)
        with open(stored, "rb") as file:
            jpeg = file.read()
        tagged = self.write("tagged.jpg", self.with_orientation(jpeg, 6))
        plain, turned = (json.loads(run(photo, "--json").stdout) for photo in (stored, tagged))
        self.assertEqual(turned["rings"], plain["rings"])
        height = 720  # of the stored photo, as render_photo makes it

        def upright(point):
            return height - 1 - point["y"], point["x"]

        expected = sorted(upright(plain["body"][end]) for end in ("from", "to"))
        found = sorted((turned["body"][end]["x"], turned["body"][end]["y"]) for end in ("from", "to"))
        for (x, y), (x0, y0) in zip(found, expected):
            self.assertLess(math.hypot(x - x0, y - y0), 0.05 * plain["body"]["width"] + 3, (found, expected))
        along = "%d,%d,%d,%d" % (*expected[0], *expected[1])
        self.assertEqual(json.loads(run(tagged, "--along", along, "--json").stdout)["rings"], plain["rings"])

    @staticmethod
    def with_orientation(jpeg, orientation):
        """The JPEG with an EXIF block that holds only its orientation, after the JFIF block if it has one."""
        tiff = b"MM\x00\x2a\x00\x00\x00\x08" + struct.pack(">HHHIHHI", 1, 0x0112, 3, 1, orientation, 0, 0)
        exif = b"Exif\x00\x00" + tiff
        at = 2
        if jpeg[2:4] == b"\xff\xe0":
            at += 2 + struct.unpack(">H", jpeg[4:6])[0]
        return jpeg[:at] + b"\xff\xe1" + struct.pack(">H", len(exif) + 2) + exif + jpeg[at:]

    def test_a_large_photo_is_told_in_its_own_pixels(self):
        # Decoded scaled down, read alike; the body found and a line given are in the photo's own pixels.
        plain = json.loads(run(self.render("small.jpg", 7, 4, 7, 2, 10), "--json").stdout)
        large_photo = self.render("large.jpg", 7, 4, 7, 2, 10, options=["--upscale", "3"])  # 3840 x 2160
        large = json.loads(run(large_photo, "--json").stdout)
        self.assertEqual(large["rings"], plain["rings"])
        for end in ("from", "to"):
            for axis in ("x", "y"):
                self.assertAlmostEqual(large["body"][end][axis], 3 * plain["body"][end][axis],
                                       delta=0.05 * 3 * plain["body"]["width"] + 6)
        along = "%d,%d,%d,%d" % tuple(3 * plain["body"][end][axis] for end in ("from", "to") for axis in ("x", "y"))
        self.assertEqual(json.loads(run(large_photo, "--along", along, "--json").stdout)["rings"], plain["rings"])

    def test_a_reflection_across_the_body_is_no_ring(self):
        result = run(self.render("reflection.jpg", 7, 4, 7, 2, 10, options=["--reflection"]), "--json")
        self.assertEqual(result.returncode, 0, result.stderr)
        reading = json.loads(result.stdout)
        self.assertEqual(reading["rings"], ["yellow", "violet", "red", "gold"])
        rings = [band["ring"] for band in reading["bands"]]
        self.assertEqual(len(rings), 5)
        self.assertEqual(rings.count(None), 1)
        self.assertIn([ring for ring in rings if ring], ([1, 2, 3, 4], [4, 3, 2, 1]))

    def test_three_rings_are_read_with_the_tolerance_not_seen(self):
        result = run(self.render("three.png", 9, 2, 2, 1), "--json")  # red red brown, no tolerance ring
        self.assertEqual(result.returncode, 0, result.stderr)
        reading = json.loads(result.stdout)
        self.assertFalse(reading["tolerance_seen"])
        self.assertFalse(reading["sure"])
        self.assertIn(reading["rings"], (["red", "red", "brown", "gold"], ["brown", "red", "red", "gold"]))
        self.assertEqual(len(reading["bands"]), 3)
        self.assertIn("tolerance ring not seen; gold (+- 5%) assumed, please check", run(self.path("three.png")).stdout)

    def test_six_rings_give_a_coefficient(self):
        photo = self.render("six.png", 11, 1, 0, 0, 2, 1, 1, options=["--crop"])  # 10 kOhm 1 % 100 ppm
        result = run(photo, "--json")
        self.assertEqual(result.returncode, 0, result.stderr)
        reading = json.loads(result.stdout)
        self.assertEqual(reading["rings"], ["brown", "black", "black", "red", "brown", "brown"])
        self.assertEqual((reading["value_ohm"], reading["coefficient_ppm"]), (10000, 100))

    def test_help_version_and_the_usual_option_forms(self):
        for option in ("--help", "-h"):
            with self.subTest(option):
                result = run(option)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertTrue(result.stdout.startswith("Usage: zintabel-photo [options] FILE"), result.stdout)
                for said in ("--along <X1,Y1,X2,Y2>", "--json", "Exit codes", "violet grey white"):
                    self.assertIn(said, result.stdout)
        for option in ("--version", "-v"):
            with self.subTest(option):
                result = run(option)
                self.assertEqual((result.returncode, result.stdout), (0, "zintabel-photo 1.0.0.6\n"))
        along = run(os.path.join(REAL, "4B-220R-T5.jpg"), "--along=40,40,300,300", "--json")
        self.assertEqual(json.loads(along.stdout)["body"]["from"], {"x": 40, "y": 40})

    def test_usage_errors(self):
        self.assertExit(run(), 2, "usage: zintabel-photo FILE")
        self.assertExit(run("a.jpg", "b.jpg"), 2, "only one FILE may be given")
        self.assertExit(run("a.jpg", "--colour"), 2, "unknown option '--colour'")
        for line in ["1,2,3", "1,2,3,x", "5,5,5,5", "-1,0,3,4"]:
            self.assertExit(run("a.jpg", "--along", line), 2, "--along takes the two ends")

    def test_files_that_are_no_photo(self):
        with open(os.path.join(REAL, "4B-47K-T5.jpg"), "rb") as real:
            jpeg = real.read()
        cases = {
            "missing": (self.path("missing.jpg"), "no such file"),
            "empty": (self.write("empty.jpg", b""), "not an image"),
            "text": (self.write("text.jpg", b"Widerstand 4,7 kOhm\n" * 100), "not an image"),
            "truncated": (self.write("truncated.jpg", jpeg[:len(jpeg) // 3]), "the JPEG file is incomplete"),
            "folder": (self.folder, "not a file"),
        }
        for what, (path, reason) in cases.items():
            with self.subTest(what):
                self.assertExit(run(path), 2, reason)

    def test_a_phone_photo_with_its_own_data_after_the_image_is_read(self):
        # Phones store notes, a depth map or a whole video after the image's end: the photo is whole.
        with open(os.path.join(REAL, "4B-220R-T5.jpg"), "rb") as real:
            jpeg = real.read()
        plain = run(os.path.join(REAL, "4B-220R-T5.jpg"), "--json")
        for what, after in {"notes": os.urandom(30 * 1024), "a video": os.urandom(3 * 1024 * 1024)}.items():
            with self.subTest(what):
                result = run(self.write("phone.jpg", jpeg + after), "--json")
                self.assertEqual(result.returncode, plain.returncode, result.stderr)
                self.assertEqual(result.stdout, plain.stdout)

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
            "one black ring": (self.render("zero.png", 13, 0), "the body shows 1 ring:"),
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

    VALUE_MUST_READ = 6  # 6 read their value and ring 1 right when this was set, 5 all their rings
    SURE_MISREADS = 0

    def test_scored(self):
        result = score_photos.score(REAL, [*RUNNER, TOOL])
        print("\n".join(result.lines))
        total = result.total()
        self.assertEqual(total.photos, 6)
        self.assertGreaterEqual(total.value_right, self.VALUE_MUST_READ)
        self.assertLessEqual(total.sure_wrong, self.SURE_MISREADS)


class PhotoScorer(unittest.TestCase):
    """scripts/score-photos, which scores the reader on a labelled folder of photos: a photo counts as read
    right only with its value and ring 1 as labelled, a photo not read counts against its kind, and the exit
    code says whether the goals are met."""

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp(prefix="zintabel-score-")
        subprocess.run([*RUNNER, RENDER, os.path.join(cls.folder, "4k7.jpg"), "7", "4", "7", "2", "10"], check=True,
                       timeout=120)
        shutil.copy(os.path.join(cls.folder, "4k7.jpg"), os.path.join(cls.folder, "labelled-wrong.jpg"))
        subprocess.run([*RUNNER, RENDER, os.path.join(cls.folder, "blank.png"), "3", "--empty"], check=True,
                       timeout=120)
        # The tool as one command, for the scorer run as a program.
        cls.tool = os.path.join(cls.folder, "zintabel-photo")
        with open(cls.tool, "w") as wrapper:
            wrapper.write("#!/bin/sh\nexec " + " ".join(f"'{part}'" for part in [*RUNNER, TOOL]) + ' "$@"\n')
        os.chmod(cls.tool, 0o755)

    def labels(self, text):
        with open(os.path.join(self.folder, "labels.csv"), "w") as file:
            file.write(text)

    def score(self):
        return subprocess.run([SCORER, self.folder, "--tool", self.tool], capture_output=True, text=True, timeout=600)

    def test_each_photo_counts_for_its_kind(self):
        self.labels("file,rings,kind\n# the same photo twice, once with a ring 3 it does not have\n"
                    "4k7.jpg,yellow violet red gold,plain\nlabelled-wrong.jpg,yellow violet orange gold,plain\n"
                    "blank.png,brown black red gold,close\n")
        result = score_photos.score(self.folder, [*RUNNER, TOOL])
        plain, close = result.kinds["plain"], result.kinds["close"]
        self.assertEqual((plain.photos, plain.value_right, plain.all_right, plain.not_read), (2, 1, 1, 0))
        self.assertEqual(plain.sure_wrong, plain.sure // 2)  # the photo read twice is sure both times or neither
        self.assertEqual((close.photos, close.value_right, close.not_read), (1, 0, 1))
        lines, met = score_photos.report(result)
        self.assertFalse(met)
        self.assertIn("goal for plain: 95 % with value and ring 1 right: 50 %, missed", lines)
        self.assertEqual(self.score().returncode, 1)

    def test_goals_met(self):
        self.labels("file,rings,kind\n4k7.jpg,yellow violet red gold,plain\n")
        run = self.score()
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        self.assertIn("goal for plain: 95 % with value and ring 1 right: 100 %, met", run.stdout)

    def test_labels_it_cannot_use(self):
        cases = {
            "no header": ("4k7.jpg,yellow violet red gold,plain\n", "must start with the line: file,rings,kind"),
            "a colour word": ("file,rings,kind\n4k7.jpg,yellow purple red gold,plain\n", "entry 1: 4 to 6 rings"),
            "three rings": ("file,rings,kind\n4k7.jpg,yellow violet red,plain\n", "entry 1: 4 to 6 rings"),
            "no such photo": ("file,rings,kind\nmissing.jpg,yellow violet red gold,plain\n", "no photo missing.jpg"),
            "no photo at all": ("file,rings,kind\n", "names no photo"),
        }
        for what, (text, reason) in cases.items():
            with self.subTest(what):
                self.labels(text)
                run = self.score()
                self.assertEqual(run.returncode, 2)
                self.assertIn(reason, run.stderr)
        os.remove(os.path.join(self.folder, "labels.csv"))
        run = self.score()
        self.assertEqual(run.returncode, 2)
        self.assertIn("labels.csv is missing", run.stderr)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
