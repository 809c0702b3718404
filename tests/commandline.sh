#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Vorlat developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The command line, read before any display is looked for: --version and
# --help answer and exit 0 with or without a display, a wrong option or
# argument is named in Chinese and English with exit status 2.
#   tests/commandline.sh PATH/vorlat VERSION
set -uo pipefail
program=$1
version=$2

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
source "$(dirname "$0")/support/xvfb.sh"
dead=$(dead_display) || { echo "commandline: no free display number found" >&2; exit 1; }

fail() {
  echo "commandline: $*" >&2
  exit 1
}

# arguments | exit status | what stdout must hold | what stderr must hold (both languages)
cases=(
  "--version|0|^vorlat $version\$|"
  "-v|0|^vorlat $version\$|"
  "--help|0|用法：vorlat|"
  "-h|0|Usage: vorlat|"
  "--bogus|2||bogus"
  "-x|2||'x'"
  "extra|2||extra"
  "--version extra|2||extra"
)
for row in "${cases[@]}"; do
  IFS='|' read -r arguments status out err <<<"$row"
  read -ra words <<<"$arguments"
  for display in none dead; do
    # Without any display, and with one named that is not there: the answer
    # must not depend on it.
    if [ "$display" = none ]; then
      env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "${words[@]}" >"$scratch/out" 2>"$scratch/err"
    else
      env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=":$dead" "$program" "${words[@]}" >"$scratch/out" 2>"$scratch/err"
    fi
    code=$?
    got_out=$(cat "$scratch/out")
    got_err=$(cat "$scratch/err")
    rm -f "$scratch/out" "$scratch/err"
    what="vorlat $arguments ($display)"
    [ "$code" -eq "$status" ] || { echo "$got_out$got_err"; fail "$what: exit status $code, not $status"; }
    if [ -n "$out" ]; then
      grep -q -- "$out" <<<"$got_out" || { echo "$got_out"; fail "$what: stdout lacks $out"; }
    fi
    if [ "$status" = 0 ] && [ -n "$got_err" ]; then
      echo "$got_err"
      fail "$what: said something on stderr"
    fi
    if [ -n "$err" ]; then
      grep -q -- "$err" <<<"$got_err" || { echo "$got_err"; fail "$what: stderr does not name $err"; }
      grep -q '无法理解命令行' <<<"$got_err" || { echo "$got_err"; fail "$what: no Chinese message"; }
      grep -q 'See vorlat --help' <<<"$got_err" || { echo "$got_err"; fail "$what: no English message"; }
    fi
  done
  echo "commandline: vorlat $arguments: exit status $status"
done
# The help is in both languages.
help=$("$program" --help)
grep -q '显示版本后退出' <<<"$help" && grep -q 'show the version and exit' <<<"$help" ||
  fail "the help is not in Chinese and English"
