#!/usr/bin/env bash
# The committed icons are exactly what the generator draws.
# Usage: check-icons.sh SOURCE_DIR
set -euo pipefail
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
python3 "$1/packaging/make-icons.py" "$out"
diff -r "$out" "$1/packaging/icons"
echo "icons up to date"
