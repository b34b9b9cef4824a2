#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Zintabel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs a test in a PID namespace of its own beside sleeping processes that hold the low PIDs, and fails
when the test ended any of them. A test that ends a process by a PID read in another namespace (where the
same number names something else) ends one of these, as it would end some stranger's process on a CI
runner.

Usage: beside_sleepers.py COMMAND [ARGUMENT...]
Where no PID namespace can be had (neither root nor user namespaces), the command runs as it is.
"""
import os
import subprocess
import sys

SLEEPERS = 40  # more than the processes a test's own namespace holds, so its PIDs all name a sleeper here
NAMESPACES = (["unshare", "--pid", "--fork", "--mount-proc", "--kill-child"],
              ["unshare", "--user", "--map-root-user", "--pid", "--fork", "--mount-proc", "--kill-child"])


def run_in_own_namespace(command):
    for isolation in NAMESPACES:
        try:
            if subprocess.run(isolation + ["true"], capture_output=True, timeout=30).returncode == 0:
                os.execvp(isolation[0], isolation + [sys.executable, os.path.abspath(__file__), *command])
        except (OSError, subprocess.TimeoutExpired):
            pass
    print("beside_sleepers: no PID namespace to be had; the test runs without sleepers", file=sys.stderr)
    os.execvp(command[0], command)


def main():
    command = sys.argv[1:]
    if not command:
        sys.exit(__doc__)
    if os.getpid() != 1:
        run_in_own_namespace(command)
    sleepers = [subprocess.Popen(["sleep", "3600"]) for _ in range(SLEEPERS)]
    try:
        code = subprocess.run(command).returncode
    finally:
        ended = [sleeper.pid for sleeper in sleepers if sleeper.poll() is not None]
        for sleeper in sleepers:
            sleeper.kill()
            sleeper.wait()
    if ended:
        print(f"beside_sleepers: the test ended processes it had not started: PIDs {ended}", file=sys.stderr)
        return 1
    return code


if __name__ == "__main__":
    sys.exit(main())
