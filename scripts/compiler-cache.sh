# SPDX-FileCopyrightText: 2026 Zintabel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced by scripts/test, scripts/build-windows and scripts/run before they configure: every compile goes
# through ccache, kept in the user's cache folder beside the Windows libraries. A fresh clone (CI makes one
# for every run) then compiles only what changed since an earlier run, in whatever folder it lies.
# ZINTABEL_NO_CCACHE=1 compiles everything afresh.
if [[ -z ${ZINTABEL_NO_CCACHE:-} ]] && command -v ccache >/dev/null; then
  export CCACHE_DIR=${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/zintabel/ccache}
  export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-4G}
  # Paths inside the clone are hashed relative to it, and its folder not at all, so that a clone elsewhere
  # finds what another compiled; the debug information then names the folder of the first clone.
  export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
  # CMake takes these as the compiler launchers of a build folder it configures for the first time.
  export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
fi
