#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zintabel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the build tree and checks its contents, dependencies and what
# lintian says of it.
# Usage: check-deb.sh BUILD_DIR
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
deb=$(ls "$out"/zintabel_*.deb)

fail=0
expect() { # what, actual, wanted
  if [[ "$2" != "$3" ]]; then echo "FAIL $1: '$2', expected '$3'"; fail=1; fi
}
expect_line() { # what, text, line
  if ! grep -qxF -- "$3" <<<"$2"; then echo "FAIL $1: no '$3' in"; sed 's/^/  /' <<<"$2"; fail=1; fi
}

expect "file name" "$(basename "$deb")" "zintabel_1.0.0.6_$(dpkg --print-architecture).deb"
expect "package" "$(dpkg-deb -f "$deb" Package)" "zintabel"
expect "version" "$(dpkg-deb -f "$deb" Version)" "1.0.0.6"

depends=$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/^ *//; s/ *(.*//')
for package in libqt6widgets6 libqt6gui6 libqt6core6 libopencv-core406 libopencv-imgproc406 libstdc++6 libc6 \
    qt6-qpa-plugins fonts-liberation2; do
  expect_line "depends" "$depends" "$package"
done

expect_line "description" "$(dpkg-deb -f "$deb" Description | sed -n 2p)" \
  " Zintabel shows a through-hole resistor with 4, 5 or 6 colour rings and"

files=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '/$')
for file in ./usr/bin/zintabel \
    ./usr/bin/zintabel-photo \
    "./usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/zintabel/zintabel-reader.so" \
    ./usr/share/doc/zintabel/copyright \
    ./usr/share/doc/zintabel/changelog.gz \
    ./usr/share/lintian/overrides/zintabel \
    ./usr/share/man/man1/zintabel.1.gz \
    ./usr/share/man/man1/zintabel-photo.1.gz \
    ./usr/share/applications/org.zintabel.Zintabel.desktop \
    ./usr/share/metainfo/org.zintabel.Zintabel.metainfo.xml \
    ./usr/share/icons/hicolor/32x32/apps/org.zintabel.Zintabel.png \
    ./usr/share/icons/hicolor/64x64/apps/org.zintabel.Zintabel.png \
    ./usr/share/icons/hicolor/128x128/apps/org.zintabel.Zintabel.png \
    ./usr/share/icons/hicolor/256x256/apps/org.zintabel.Zintabel.png \
    ./usr/share/icons/hicolor/scalable/apps/org.zintabel.Zintabel.svg; do
  expect_line "contents" "$files" "$file"
done
expect "number of files" "$(wc -l <<<"$files")" "15"

unpacked=$out/unpacked
dpkg-deb -x "$deb" "$unpacked"
for binary in usr/bin/zintabel usr/bin/zintabel-photo usr/lib/*/zintabel/zintabel-reader.so; do
  expect "$binary" "$(file -b "$unpacked"/$binary | grep -o 'not stripped\|stripped')" "stripped"
done

# The program finds the photo reader module where it looks, beside itself.
reader=$(strings -e l "$unpacked/usr/bin/zintabel" | grep -m1 '^\.\./.*/zintabel/zintabel-reader\.so$' || true)
expect "reader module where the program looks ($reader)" "$(test -f "$unpacked/usr/bin/$reader" && echo found)" "found"

# lintian: no error or warning; an informational tag only when it is listed here, with the reason it
# stays.
declare -A allowed=(
  # CPack strips with the toolchain's plain strip, which keeps the compiler's version notes in .comment;
  # only Debian's dh_strip removes that section as well.
  [binary-has-unneeded-section]=1
)
report=$(lintian --fail-on none --display-info "$deb" 2>/dev/null)
while read -r severity _ tag _; do
  case $severity in
    E: | W:) echo "FAIL lintian: $severity $tag"; fail=1 ;;
    I: | P: | X:) [[ -n ${allowed[$tag]:-} ]] || { echo "FAIL lintian: unlisted $severity $tag"; fail=1; } ;;
    N: | O: | "") ;;
    *) echo "FAIL lintian said: $severity $tag"; fail=1 ;;
  esac
done <<<"$report"

[[ $fail -eq 0 ]] && echo "package contents, dependencies and lintian as expected"
exit $fail
