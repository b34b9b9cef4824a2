#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Zintabel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs the benchmarks and prints one table, each figure beside a baseline measured in the same run.

Start-up and memory are set against the text floor: a window of the same size and font with a caption,
a drop-down list and a line edit, which pays what any Qt window that shows text pays (fontconfig, the
font faces, shaping). A bare widget that loads no font is printed beside it as the no-text reference.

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


def start_once(kind):
    """Nanoseconds from launch to the first completed paint, and peak resident memory in KiB."""
    launch = time.monotonic_ns()
    process = subprocess.Popen([os.path.join(bench, "bench_startup"), kind, str(launch)], env=environment,
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    output = process.stdout.read()
    _, status, usage = os.wait4(process.pid, 0)
    if status != 0:
        raise SystemExit("bench_startup %s failed" % kind)
    return int(output), usage.ru_maxrss


KINDS = ("window", "text", "empty")


def start_up():
    times = {kind: [] for kind in KINDS}
    memory = {kind: [] for kind in KINDS}
    for _ in range(runs):
        for kind in KINDS:  # alternately, so drift hits all alike
            ns, kib = start_once(kind)
            times[kind].append(ns / 1e6)
            memory[kind].append(kib / 1024)
    return ({k: statistics.median(v) for k, v in times.items()}, {k: statistics.median(v) for k, v in memory.items()})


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


def row(measure, program, baseline="", ratio="", goal="", met=""):
    print("%-44s %12s %12s %8s  %-14s %s" % (measure, program, baseline, ratio, goal, met))


def verdict(ok):
    return "met" if ok else "MISSED"


figures = model()
startup_ms, startup_mib = start_up()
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
for label, figures_of, unit in (("start-up to first paint, median of %d (ms)" % runs, startup_ms, "ms"),
                                ("peak resident memory, median (MiB)", startup_mib, "MiB")):
    ratio = figures_of["window"] / figures_of["text"]
    row(label, "%.1f" % figures_of["window"], "%.1f" % figures_of["text"], "%.2f" % ratio, "<= 1.10 text",
        verdict(ratio <= 1.10))
    row("  no-text reference: bare widget (%s)" % unit, "%.1f" % figures_of["window"], "%.1f" % figures_of["empty"],
        "%.2f" % (figures_of["window"] / figures_of["empty"]), "reference")
ratio = key_mean / bare_mean
row("keystroke, mean of 10000, median of 3 (us)", "%.1f" % key_mean, "%.1f" % bare_mean, "%.2f" % ratio, "<= 2.5",
    verdict(ratio <= 2.5))
row("keystroke, 99.9th percentile (us)", "%.1f" % key_p999, "%.1f" % bare_p999)
row("keystroke, slowest (us)", "%.1f" % key_max, "%.1f" % bare_max, "", "<= 1000 us", verdict(key_max <= 1000))
for width, height, read_ms, decode_ms in photos():
    goal = 500 if width * height <= 1920 * 1080 else 1000
    row("photo %dx%d, loaded and read vs decoded (ms)" % (width, height), "%.1f" % read_ms, "%.1f" % decode_ms,
        "%.2f" % (read_ms / decode_ms), "< %d ms" % goal, verdict(read_ms < goal))
