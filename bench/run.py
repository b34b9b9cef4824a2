#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Zintabel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs the benchmarks and prints one table, each figure beside a baseline measured in the same run.

Start-up and memory are set against the text floor: a window of the same size and font with a caption,
a drop-down list and a line edit, which pays what any Qt window that shows text pays (fontconfig, the
font faces, shaping), and links Qt alone. A bare widget that loads no font is printed beside it as the
no-text reference. The time to the mapped window is taken on an X server of its own (Xvfb), the time to
the first paint offscreen.

Usage: run.py BUILD_DIR [RUNS]
"""
import json
import os
import statistics
import subprocess
import sys
import time

build = sys.argv[1]
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 11
bench = os.path.join(build, "bench")
environment = dict(os.environ, QT_QPA_PLATFORM=os.environ.get("QT_QPA_PLATFORM", "offscreen"))


def model():
    out = subprocess.run([os.path.join(bench, "bench_model"), "--benchmark_format=json",
                          "--benchmark_min_time=0.3"], check=True, capture_output=True, text=True).stdout
    return {b["name"]: b["cpu_time"] for b in json.loads(out)["benchmarks"] if b.get("run_type") == "iteration"}


COMMANDS = {"window": ["bench_startup"], "text": ["bench_floor", "text"], "empty": ["bench_floor", "empty"]}
KINDS = tuple(COMMANDS)


def on_one_core():
    """Every start-up on the same core: on a machine whose other cores come and go, the spread of start-up
    times shrinks to a few per cent, the same for the program and its floors."""
    os.sched_setaffinity(0, {max(os.sched_getaffinity(0))})


def start_once(kind, platform):
    """Nanoseconds from launch to the mapped window and to the first completed paint, and peak resident
    memory in KiB."""
    command = [os.path.join(bench, COMMANDS[kind][0]), *COMMANDS[kind][1:]]
    launch = time.monotonic_ns()
    process = subprocess.Popen([*command, str(launch)], env=dict(environment, **platform), stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE, preexec_fn=on_one_core)
    output = process.stdout.read()
    _, status, usage = os.wait4(process.pid, 0)
    if status != 0:
        raise SystemExit("%s failed (%d): %s" % (" ".join(command), status, process.stderr.read().decode()))
    mapped, painted = (int(x) for x in output.split())
    return mapped, painted, usage.ru_maxrss


def start_up(platform):
    """Medians per kind: ms to the mapped window, ms to the first paint, MiB of peak memory."""
    figures = {kind: ([], [], []) for kind in KINDS}
    for _ in range(runs):
        for kind in KINDS:  # alternately, so drift hits all alike
            for series, value in zip(figures[kind], start_once(kind, platform)):
                series.append(value)
    return {kind: (statistics.median(m) / 1e6, statistics.median(p) / 1e6, statistics.median(k) / 1024)
            for kind, (m, p, k) in figures.items()}


class Xvfb:
    """A private X server for the runs that need a real window system, or None where there is none."""

    def __enter__(self):
        read, write = os.pipe()
        try:
            # Without resets between clients: each start-up finds the server as the first one did.
            self.server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-noreset", "-screen", "0",
                                            "1024x768x24", "-nolisten", "tcp"], pass_fds=(write,),
                                           stderr=subprocess.DEVNULL)
        except FileNotFoundError:
            return None
        os.close(write)
        self.displayfd = read  # open while the server runs, which may write to it again
        display = os.read(read, 16).decode().strip()
        return {"QT_QPA_PLATFORM": "xcb", "DISPLAY": ":" + display}

    def __exit__(self, *_):
        if hasattr(self, "server"):
            self.server.terminate()
            self.server.wait()
            os.close(self.displayfd)


def keystrokes():
    """The run whose ratio to the bare line edit is the median of three."""
    results = []
    for _ in range(3):
        out = subprocess.run([os.path.join(bench, "bench_keystroke"), "10000"], env=environment, check=True,
                             capture_output=True, text=True).stdout.split()
        results.append([float(x) for x in out])
    results.sort(key=lambda r: r[0] / r[3])
    return results[1]


def photos():
    out = subprocess.run([os.path.join(bench, "bench_photo")], env=environment, check=True, capture_output=True,
                         text=True).stdout.split("\n")
    return [[float(x) for x in line.split()] for line in out if line.strip()]


def first_photo():
    """Milliseconds to load and read the first photo of a run with the reader loaded on the way, and with
    the reader linked in, each the median of 5 runs alternately."""
    photo = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "photo", "real", "4B-220R-T5.jpg")
    times = {"bench_first_photo": [], "bench_first_photo_linked": []}
    for _ in range(5):
        for harness, series in times.items():
            out = subprocess.run([os.path.join(bench, harness), photo], env=environment, check=True,
                                 capture_output=True, text=True).stdout.split()
            series.append(float(out[0]))
    return tuple(statistics.median(series) for series in times.values())


def row(measure, program, baseline="", ratio="", goal="", met=""):
    print("%-44s %12s %12s %8s  %-14s %s" % (measure, program, baseline, ratio, goal, met))


def verdict(ok):
    return "met" if ok else "MISSED"


figures = model()
offscreen = start_up({"QT_QPA_PLATFORM": "offscreen"})
with Xvfb() as x11:
    on_x11 = start_up(x11) if x11 else None
key_mean, key_p999, key_max, bare_mean, bare_p999, bare_max = keystrokes()

row("measure", "program", "baseline", "ratio", "goal", "")
row("-" * 44, "-" * 12, "-" * 12, "-" * 8, "-" * 14, "------")
for name, label in (("SetValueSpread/4", "SetValue, 0.01 ohm to 1e38, 4 rings (ns)"),
                    ("SetValueSpread/6", "SetValue, 0.01 ohm to 1e38, 6 rings (ns)")):
    row(label, "%.1f" % figures[name], "", "", "< 100 ns", verdict(figures[name] < 100))
row("SetValue, everyday values (ns)", "%.1f" % figures["SetValueEverydayRange"])
row("SetBandIndex (ns)", "%.1f" % figures["SetBandIndex"])
row("parse value text (ns)", "%.1f" % figures["ParseValueText"])
row("parse a pasted 32768-digit text (us)", "%.1f" % (figures["ParseLongText/32768"] / 1000))
row("format value text (ns)", "%.1f" % figures["FormatTwoDecimals"])
# Start-up on a real window system to the mapped window, and offscreen to the first paint; each against the
# text floor, with the bare widget beside it as the no-text reference. The first paint's goal is what the
# window took before the photo reader came (1.16 to 1.18, the lettering's own faces).
STARTUP_ROWS = (("to the mapped window, Xvfb", "ms", 0, 1.10), ("peak resident memory, Xvfb", "MiB", 2, 1.10),
                ("to the first paint, offscreen", "ms", 1, 1.18), ("peak resident memory, offscreen", "MiB", 2, 1.10))
for label, unit, index, goal in STARTUP_ROWS:
    medians = on_x11 if "Xvfb" in label else offscreen
    if medians is None:
        row("start-up %s: no Xvfb" % label.split(",")[0])
        continue
    program, text, empty = (medians[kind][index] for kind in KINDS)
    row("start-up %s, median of %d (%s)" % (label, runs, unit), "%.1f" % program, "%.1f" % text,
        "%.2f" % (program / text), "<= %.2f text" % goal, verdict(program / text <= goal))
    row("  no-text reference: bare widget (%s)" % unit, "%.1f" % program, "%.1f" % empty, "%.2f" % (program / empty),
        "reference")
ratio = key_mean / bare_mean
row("keystroke, mean of 10000, median of 3 (us)", "%.1f" % key_mean, "%.1f" % bare_mean, "%.2f" % ratio, "<= 2.5",
    verdict(ratio <= 2.5))
row("keystroke, 99.9th percentile (us)", "%.1f" % key_p999, "%.1f" % bare_p999)
row("keystroke, slowest (us)", "%.1f" % key_max, "%.1f" % bare_max, "", "<= 1000 us", verdict(key_max <= 1000))
loaded_ms, linked_ms = first_photo()
row("first photo, reader loaded vs linked in (ms)", "%.1f" % loaded_ms, "%.1f" % linked_ms,
    "%+.1f" % (loaded_ms - linked_ms), "< +100 ms", verdict(loaded_ms - linked_ms < 100))
for width, height, read_ms, decode_ms in photos():
    goal = 500 if width * height <= 1920 * 1080 else 1000
    row("photo %dx%d, loaded and read vs decoded (ms)" % (width, height), "%.1f" % read_ms, "%.1f" % decode_ms,
        "%.2f" % (read_ms / decode_ms), "< %d ms" % goal, verdict(read_ms < goal))
