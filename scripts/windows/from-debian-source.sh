# SPDX-FileCopyrightText: 2026 Zintabel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Shared by the scripts that build a Windows library from Debian's own source into the user's cache,
# once: sourced, not run. Each folder is keyed by the package version and a hash of what shapes the
# build, built in a temporary folder beside it and moved into place only when complete.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
toolchain=$root/cmake/mingw-w64-x86_64.cmake
cache=${XDG_CACHE_HOME:-$HOME/.cache}/zintabel
as_root=()
[[ $(id -u) -eq 0 ]] || as_root=(sudo)

# cache_folder NAME VERSION KEY-TEXT...: the folder for a build shaped by KEY-TEXT and the toolchain
cache_folder() {
  local name=$1 version=$2
  shift 2
  local key
  key=$( (printf '%s\n' "$version" "$@"; cat "$toolchain") | sha256sum | cut -c1-12)
  version=${version#*:}
  echo "$cache/$name-${version%%[+-]*}-windows-$key"
}

# A fresh machine lists only binary packages: add the source entries of the same archives.
ensure_deb_src() {
  local package=$1 version=$2
  apt-cache showsrc "$package" 2>/dev/null | grep -qx "Version: $version" && return
  echo "$(basename "$0"): enabling Debian source packages" >&2
  . /etc/os-release
  python3 "$root/scripts/windows/enable-deb-src.py" "$VERSION_CODENAME" \
    $(find /etc/apt/sources.list /etc/apt/sources.list.d -maxdepth 1 -type f \( -name '*.list' -o -name '*.sources' \) 2>/dev/null) |
    "${as_root[@]}" tee /etc/apt/sources.list.d/zintabel-deb-src.sources >/dev/null
  "${as_root[@]}" apt-get update -q >&2
}

# fetch_source PACKAGE VERSION: makes a work folder beside the cache (removed on exit), unpacks the
# source there with Debian's patches applied and enters it; $work names the folder.
fetch_source() {
  local package=$1 version=$2
  ensure_deb_src "$package" "$version"
  mkdir -p "$cache"
  work=$(mktemp -d "$cache/.$package-build.XXXXXX")
  chmod 755 "$work" # apt's download user writes the source package here
  trap 'rm -rf "$work"' EXIT
  cd "$work"
  echo "$(basename "$0"): fetching $package $version" >&2
  apt-get source -q "$package=$version" >"$work/source.log" 2>&1 || { cat "$work/source.log" >&2; exit 1; }
  cd "$(find . -mindepth 1 -maxdepth 1 -type d | head -n 1)"
}

# run_logged STEP COMMAND...: runs COMMAND with its output in $work/STEP.log, shown only when it fails
run_logged() {
  local step=$1
  shift
  "$@" >"$work/$step.log" 2>&1 || { grep -B5 -A20 -m3 'FAILED\|rror' "$work/$step.log" >&2 || tail -n 60 "$work/$step.log" >&2; exit 1; }
}

# install_into PREFIX: installs the build in . and moves it into place
install_into() {
  local prefix=$1
  DESTDIR="$work/install" run_logged install cmake --install .
  mv "$work/install$prefix" "$prefix"
  echo "$(basename "$0"): installed in $prefix" >&2
}
