#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Vorlat developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Every function of the program (core/, net/, ui/, tools/ and main.cpp) is under
# 80 lines, as Universal Ctags spans it (from its first line to its last,
# lambdas within it included): a function that grows past that is named,
# with where it is and how long it has grown, and the check fails.
#   tests/functionlength.sh SOURCE_DIR
set -euo pipefail
cd "${1:?usage: tests/functionlength.sh SOURCE_DIR}"
limit=80
if ! ctags --version 2>/dev/null | grep -q 'Universal Ctags'; then
  echo "functionlength: skipped: needs Universal Ctags (scripts/install-deps installs universal-ctags)"
  exit 77
fi
files=$(find core net ui tools main.cpp -name '*.cpp' -o -name '*.h' | sort)
[ -n "$files" ] || { echo "functionlength: no sources under $(pwd)" >&2; exit 1; }
# Each function (f) of the C++ files, with its first and last line: "FILE:LINE
# SPAN NAME".
spans=$(ctags -x --_xformat='%{input}:%{line} %{end} %N' --kinds-C++=f --languages=C++ $files |
  awk '{ split($1, at, ":"); print $1, $2 - at[2] + 1, $3 }')
long=$(awk -v limit="$limit" '$2 >= limit { print $1 " " $3 " " $2 " lines" }' <<<"$spans")
count=$(echo "$files" | wc -l)
if [ -n "$long" ]; then
  echo "functionlength: functions of $limit lines or more (split them):" >&2
  echo "$long" >&2
  exit 1
fi
longest=$(sort -k2,2n <<<"$spans" | tail -n 1 | awk '{ print $2 " lines, " $3 " (" $1 ")" }')
echo "functionlength: every function of the $count files under $limit lines; the longest: $longest"
