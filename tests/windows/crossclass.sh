#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2027 The Vorlat developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A class across the two systems, on the loopback address: the program
# built for Windows (under Wine in the build root) as a pupil joining a
# teacher's program on this Debian machine, then as the teacher with a Debian
# pupil. Each driven through its windows (tests/classdriver.cpp); each
# teacher must end with exactly the runs its pupil's program holds, under the
# pupil's name.
#   tests/windows/crossclass.sh NATIVE_DRIVER WINDOWS_DRIVER_COMMAND...
# (scripts/windows/build test runs it with build/tests/vorlat-classdriver and
# scripts/windows/build run build-windows/program/tests/vorlat-classdriver.exe.)
set -euo pipefail
native=$1
shift
windows=("$@")
export QT_QPA_PLATFORM=offscreen
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "crossclass: $*" >&2
  exit 1
}

# One class: teacher (a command) opens it, pupil (a command) joins under
# name and throws two runs; the pupil's record and the teacher's block of it
# must be the same lines.
class() {
  local what=$1 name=$2
  shift 2
  local split
  for ((split = 1; split <= $#; split++)); do [ "${!split}" = -- ] && break; done
  local teacher=("${@:1:split-1}") pupil=("${@:split+1}")
  coproc TEACHER { timeout 300 "${teacher[@]}" teacher 2>"$scratch/teacher.err"; }
  local word number port
  read -r -t 120 -u "${TEACHER[0]}" word number port || fail "$what: the teacher's program opened no class: $(cat "$scratch/teacher.err")"
  [ "$word" = open ] || fail "$what: the teacher's program said \"$word $number $port\""
  timeout 300 "${pupil[@]}" pupil "127.0.0.1:$port" "$number" "$name" 2 7 --then-quit >"$scratch/pupil.out" 2>"$scratch/pupil.err" ||
    fail "$what: the pupil's program failed: $(cat "$scratch/pupil.out" "$scratch/pupil.err")"
  tr -d '\r' <"$scratch/pupil.out" >"$scratch/pupil.txt"
  grep -qx 'delivered 2' "$scratch/pupil.txt" || fail "$what: the pupil's second run did not reach the teacher: $(cat "$scratch/pupil.txt")"
  sed -n "/^名字	$name\$/,/^end-record\$/p" "$scratch/pupil.txt" >"$scratch/pupil.record"
  echo record >&"${TEACHER[1]}"
  : >"$scratch/teacher.txt"
  local line
  while read -r -t 60 -u "${TEACHER[0]}" line; do
    line=${line%$'\r'}
    echo "$line" >>"$scratch/teacher.txt"
    [ "$line" = end-record ] && break
  done
  echo quit >&"${TEACHER[1]}"
  wait "$TEACHER_PID" 2>/dev/null || true
  sed -n "/^名字	$name\$/,/^end-record\$/p" "$scratch/teacher.txt" >"$scratch/teacher.record"
  [ "$(grep -c '	' "$scratch/pupil.record")" -ge 3 ] || fail "$what: the pupil's record is short: $(cat "$scratch/pupil.txt")"
  diff "$scratch/pupil.record" "$scratch/teacher.record" >&2 ||
    fail "$what: the teacher did not keep exactly the pupil's runs"
  [ "$(grep -c '^kept ' "$scratch/teacher.txt")" = 2 ] || fail "$what: the teacher kept $(grep -c '^kept ' "$scratch/teacher.txt") runs, not 2"
  echo "crossclass: $what: the teacher kept the pupil's 2 runs, as the pupil's program holds them"
}

class "a Windows pupil, a Debian teacher" 温蒂 "$native" -- "${windows[@]}"
class "a Debian pupil, a Windows teacher" 德比 "${windows[@]}" -- "$native"
