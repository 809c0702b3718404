#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Vorlat developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The fairness checker (make fairness), briefly: the program's own dice pass,
# each planted fault fails on the check made for it, a bad count or a
# dieharder that gives nothing is refused rather than passed, and the
# simulated clock is fresh each run but repeats with its seed.
#   tests/fairness.sh PATH/vorlat-fairness
set -uo pipefail
checker=$1
fail() {
  echo "fairness: $*" >&2
  exit 1
}
brief=(--draws 2000000 --runs 20 --run-draws 10000 --throws 50000 --dieharder none)
out=$(mktemp)
trap 'rm -f "$out"' EXIT

# The checks made here come from one seed, so that a run repeats the last
# (at this brief size some seeds of the simulated clock make the program's
# generator under a frozen clock fail: 1798966282731524004, 9 throws of six
# equal dice in 12500; make fairness draws a fresh one and is where that is
# looked into).
seeded=(--seed 12345)

# The program's own generator: every check passes, the recurrence check ran.
"$checker" "${brief[@]}" "${seeded[@]}" >"$out" 2>&1 || { cat "$out"; fail "the program's dice failed"; }
grep -q '^5 recurrence .* 0 *exact$' "$out" || { cat "$out"; fail "no recurrence check"; }
grep -q 'independence of all 15 pairs' "$out" || fail "no independence check of the pairs of dice"
grep -q "chi-square of the throw's sum" "$out" || fail "no check of the throw's sum"
grep -q '^a face loaded by 1\.[0-9]*x is found half the time' "$out" || fail "no power line"

# Each planted fault is caught by its own check (the period needs more than
# 2^24 draws to come round, cancelling's bias of 3 in 100 of one face of two
# dice more throws than the others).
planted="period-24|18000000|^5 recurrence
pairs-two-apart|2000000|independence of all 15 pairs
triple|2000000|independence of each three dice of a throw: the worst
sticky|2000000|each die's face independent of its face the throw before
cancelling|2000000|each die's own faces|200000
clock-only|2000000|^5 recurrence
seven-bits|2000000|chi-square of the six faces"
while IFS='|' read -r generator draws caught throws; do
  "$checker" "${brief[@]}" "${seeded[@]}" --draws "$draws" --throws "${throws:-50000}" --generator "$generator" \
    >"$out" 2>&1
  code=$?
  [ "$code" -eq 1 ] || { cat "$out"; fail "$generator: exit status $code, not 1"; }
  grep -E "$caught" "$out" | grep -qE 'OFF$|p = (0|[0-9.]+e-(0[7-9]|[1-9][0-9]+))$' ||
    { cat "$out"; fail "$generator was not caught by: $caught"; }
done <<<"$planted"
# The table holds every planted generator the checker has.
listed=$("$checker" --generator no-such-generator 2>&1 | sed -n 's/^  \([a-z0-9-]*\): .*/\1/p' | sort)
tested=$(cut -d'|' -f1 <<<"$planted" | sort)
[ -n "$listed" ] && [ "$listed" = "$tested" ] ||
  fail "the planted generators tested ($(echo $tested)) are not the checker's ($(echo $listed))"

# Bad counts are refused with exit status 2 and a word on what is wanted.
while IFS='|' read -r option value; do
  "$checker" "${brief[@]}" "$option" "$value" >"$out" 2>&1
  code=$?
  [ "$code" -eq 2 ] || { cat "$out"; fail "$option $value: exit status $code, not 2"; }
  grep -q "vorlat-fairness: $option" "$out" || { cat "$out"; fail "$option $value: no clear message"; }
done <<TABLE
--draws|0
--draws|-5
--draws|many
--runs|1
--throws|10
--dieharder|x
--seed|-1
TABLE

# A dieharder test that gives no result, or no dieharder at all, fails.
scratch=$(mktemp -d)
trap 'rm -f "$out"; rm -rf "$scratch"' EXIT
printf '#!/bin/sh\necho "no such test" >&2\nexit 11\n' >"$scratch/dieharder"
chmod +x "$scratch/dieharder"
PATH="$scratch:$PATH" "$checker" "${brief[@]}" --dieharder 999 >"$out" 2>&1
[ $? -eq 1 ] && grep -q 'dieharder -d 999 gave no result' "$out" || { cat "$out"; fail "a dieharder test without a result passed"; }
rm "$scratch/dieharder"
PATH="$scratch" "$checker" "${brief[@]}" --dieharder 0 >"$out" 2>&1
[ $? -eq 1 ] && grep -q 'dieharder did not start' "$out" || { cat "$out"; fail "a missing dieharder passed"; }

# The worst clocks' rows: the same with the same seed, fresh without one.
rows() { grep '^3 ' "$out"; }
"$checker" "${brief[@]}" --seed 12345 >"$out" 2>&1; first=$(rows)
"$checker" "${brief[@]}" --seed 12345 >"$out" 2>&1; again=$(rows)
[ -n "$first" ] && [ "$first" = "$again" ] || fail "the same seed gave other rows"
grep -q '^seed 12345 ' "$out" || fail "the seed is not printed"
"$checker" "${brief[@]}" >"$out" 2>&1; fresh=$(rows)
[ "$first" != "$fresh" ] || fail "a run without a seed repeated the seeded one"
echo "fairness: the program's dice pass, every planted fault caught, bad counts and dieharder refused, seeds repeat"
