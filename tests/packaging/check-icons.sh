#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zintabel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The committed icons are exactly what the generator draws.
# Usage: check-icons.sh SOURCE_DIR
set -euo pipefail
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
python3 "$1/packaging/make-icons.py" "$out"
diff -r "$out" "$1/packaging/icons"
echo "icons up to date"
