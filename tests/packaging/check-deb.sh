#!/usr/bin/env bash
# Builds the Debian package from the build tree and checks its contents and dependencies.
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
for package in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6 qt6-qpa-plugins fonts-liberation2; do
  expect_line "depends" "$depends" "$package"
done

files=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '/$')
for file in ./usr/bin/zintabel \
    ./usr/share/applications/org.zintabel.Zintabel.desktop \
    ./usr/share/metainfo/org.zintabel.Zintabel.metainfo.xml \
    ./usr/share/icons/hicolor/32x32/apps/org.zintabel.Zintabel.png \
    ./usr/share/icons/hicolor/64x64/apps/org.zintabel.Zintabel.png \
    ./usr/share/icons/hicolor/128x128/apps/org.zintabel.Zintabel.png \
    ./usr/share/icons/hicolor/256x256/apps/org.zintabel.Zintabel.png \
    ./usr/share/icons/hicolor/scalable/apps/org.zintabel.Zintabel.svg; do
  expect_line "contents" "$files" "$file"
done
expect "number of files" "$(wc -l <<<"$files")" "8"

[[ $fail -eq 0 ]] && echo "package contents and dependencies as expected"
exit $fail
