#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Vorlat developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a test executable on a real Wayland compositor: a Weston on a socket of
# its own, under a private XDG_RUNTIME_DIR, drawing into a window on an Xvfb
# of its own, so that it has a keyboard and a pointer: keys typed into that
# window with xdotool reach the program through Weston as a user's do (the
# test is told the X display in VORLAT_WESTON_X11_DISPLAY). Fails when the test
# fails or when Qt prints a warning of the Wayland platform (a protocol error,
# a surface it could not configure). Skipped (exit 77) where Weston or Qt's
# Wayland platform is missing.
# Then the program itself starts there, and its window's app_id (in
# WAYLAND_DEBUG's trace) must be the menu entry's name. Last, the drop-down
# lists' test again on a headless Weston, which has no seat (no keyboard, no
# pointer), as kiosks and some remote desktops run.
#   tests/desktop/wayland.sh PATH/tst_wayland PATH/vorlat PATH/MENU_ENTRY.desktop
set -euo pipefail
test_program=$1
program=$2
entry=$3

plugin_dir=$(dirname "$(find /usr/lib -path '*qt6/plugins/platforms/libqwayland-generic.so' 2>/dev/null | head -n 1)")
if ! command -v weston >/dev/null || [ "$plugin_dir" = . ]; then
  echo "wayland: skipped: needs weston and qt6-wayland (scripts/install-deps installs them)"
  exit 77
fi
source "$(dirname "$0")/../support/xvfb.sh"
need_tools wayland Xvfb xdotool
in_xvfb "$@"

runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
socket=vorlat-test-$$
weston --backend=x11-backend.so --socket="$socket" --idle-time=0 --width=1280 --height=1024 \
  >"$runtime/weston.log" 2>&1 &
weston_pid=$!
cleanup() {
  kill "$weston_pid" 2>/dev/null || true
  wait "$weston_pid" 2>/dev/null || true
  rm -rf "$runtime"
}
trap cleanup EXIT

for _ in $(seq 100); do
  [ -S "$runtime/$socket" ] && break
  kill -0 "$weston_pid" 2>/dev/null || { cat "$runtime/weston.log" >&2; echo "wayland: weston did not start" >&2; exit 1; }
  sleep 0.05
done
[ -S "$runtime/$socket" ] || { echo "wayland: no socket from weston" >&2; exit 1; }
timeout 10 xdotool search --sync --onlyvisible --class weston >/dev/null ||
  { echo "wayland: weston's window did not show" >&2; exit 1; }

code=0
env -u DISPLAY VORLAT_WESTON_X11_DISPLAY="$DISPLAY" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland "$test_program" \
  >"$runtime/out.log" 2>"$runtime/err.log" || code=$?
cat "$runtime/out.log"
cat "$runtime/err.log" >&2
[ "$code" -eq 0 ] || { echo "wayland: the test ended with exit code $code" >&2; exit 1; }
if grep -Ei 'wayland|protocol error|qt\.qpa|xdg_' "$runtime/err.log" >/dev/null; then
  echo "wayland: Qt printed warnings of the Wayland platform (above)" >&2
  exit 1
fi
# The program's own window: its app_id is the menu entry's name. The trace is
# there before the program writes to it (the background job's redirection may
# come after the first look).
expected=$(basename "$entry" .desktop)
: >"$runtime/trace.log"
env -u DISPLAY WAYLAND_DEBUG=1 WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland "$program" \
  >/dev/null 2>"$runtime/trace.log" &
app=$!
app_id=""
for _ in $(seq 100); do
  app_id=$(sed -n 's/.*xdg_toplevel[@#][0-9]*\.set_app_id("\([^"]*\)").*/\1/p' "$runtime/trace.log" | head -n 1)
  [ -n "$app_id" ] && break
  sleep 0.05
done
kill "$app" 2>/dev/null || true
wait "$app" 2>/dev/null || true
[ "$app_id" = "$expected" ] || { echo "wayland: the window's app_id is '$app_id', not '$expected'" >&2; exit 1; }
echo "wayland: the window's app_id is $app_id, the menu entry's name"

# A compositor without a seat.
seatless=vorlat-test-seatless-$$
weston --backend=headless-backend.so --socket="$seatless" --idle-time=0 >"$runtime/seatless.log" 2>&1 &
seatless_pid=$!
trap 'kill "$seatless_pid" 2>/dev/null || true; wait "$seatless_pid" 2>/dev/null || true; cleanup' EXIT
for _ in $(seq 100); do
  [ -S "$runtime/$seatless" ] && break
  sleep 0.05
done
[ -S "$runtime/$seatless" ] || { cat "$runtime/seatless.log" >&2; echo "wayland: no socket from the headless weston" >&2; exit 1; }
code=0
env -u DISPLAY VORLAT_WESTON_SEATLESS=1 WAYLAND_DISPLAY="$seatless" QT_QPA_PLATFORM=wayland "$test_program" dropDownsWithoutSeat \
  >"$runtime/out.log" 2>"$runtime/err.log" || code=$?
cat "$runtime/out.log"
cat "$runtime/err.log" >&2
[ "$code" -eq 0 ] || { echo "wayland: without a seat, the test ended with exit code $code" >&2; exit 1; }

echo "wayland: passed on Weston ($(weston --version 2>/dev/null))"
