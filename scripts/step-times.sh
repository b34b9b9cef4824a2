# SPDX-FileCopyrightText: 2026 Zintabel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced by the scripts that run several long steps: `step NAME COMMAND...` runs a step and notes how long
# it took; when the script ends, also by a failed step, it prints the time of each step and the whole.
step_times=()
steps_started=$SECONDS

step() {
  local name=$1 started=$SECONDS code=0
  shift
  "$@" || code=$?
  local line
  line=$(printf '%6d s  %s' $((SECONDS - started)) "$name")
  ((code == 0)) || line+=" (failed, exit $code)"
  step_times+=("$line")
  return "$code"
}

print_step_times() {
  printf '\n%s: time per step\n' "$(basename "$0")"
  ((${#step_times[@]} == 0)) || printf '  %s\n' "${step_times[@]}"
  printf '  %6d s  in all\n' $((SECONDS - steps_started))
}
trap print_step_times EXIT
