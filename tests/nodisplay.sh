#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Vorlat developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Without a display (no DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM) the
# program says so in Chinese and English and exits with status 1.
#   tests/nodisplay.sh PATH/vorlat
set -uo pipefail
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1" 2>&1)
code=$?
echo "$out"
[ "$code" -eq 1 ] || { echo "nodisplay: exit status $code, not 1" >&2; exit 1; }
grep -q '找不到图形显示' <<<"$out" || { echo "nodisplay: no Chinese message" >&2; exit 1; }
grep -q 'no graphical display' <<<"$out" || { echo "nodisplay: no English message" >&2; exit 1; }
