#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Vorlat developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program under a real window manager (openbox) that is asked, in a
# seeded random order, what a desktop's users and panels ask of windows:
# minimise, shade, move far off the screen, move off and minimise, close,
# activate, around runs started with Enter on the keypad (and Space, Ctrl+J,
# Escape). After every request the program must either have a window in the
# window manager's list (_NET_CLIENT_LIST, by its _NET_WM_PID) or have ended
# with exit status 0 (a close of the main window ends it; it is started
# again). A program alive with no window the window manager lists can only
# be killed.
#   tests/desktop/wmrequests.sh PATH/vorlat [SEEDS] [REQUESTS]
set -uo pipefail
program=$1
seeds=${2:-2}
requests=${3:-100}

source "$(dirname "$0")/../support/xvfb.sh"
need_tools wmrequests Xvfb openbox xdotool wmctrl xprop
in_xvfb "$@"

fail() {
  echo "wmrequests: $*" >&2
  exit 1
}

openbox >/dev/null 2>&1 &
wm=$!
app=
errors=$(mktemp)
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null
  kill "$wm" 2>/dev/null || true
  rm -f "$errors"
}
trap cleanup EXIT
for _ in $(seq 50); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done

start() {
  "$program" 2>"$errors" &
  app=$!
  # Generous: a machine busy with other tests starts it slowly.
  find_window 30 --onlyvisible --pid "$app" >/dev/null && return 0
  kill -0 "$app" 2>/dev/null || fail "the program ended before it showed a window: $(tail -n 3 "$errors")"
  fail "the program showed no window in 30 s"
}

# The program's windows in the window manager's list, a window id a line.
listed() {
  wmctrl -lp 2>/dev/null | awk -v pid="$app" '$3 == pid { print $1 }'
}

for seed in $(seq "$seeds"); do
  RANDOM=$seed
  start
  log=()
  for i in $(seq "$requests"); do
    if ! kill -0 "$app" 2>/dev/null; then
      code=0
      wait "$app" || code=$?
      [ "$code" -eq 0 ] || fail "seed $seed: the program ended with exit status $code after: ${log[*]: -5}"
      start
    fi
    # Listed now, or within 2 s (a window the manager is still taking).
    windows=
    for _ in $(seq 20); do
      windows=$(listed)
      [ -n "$windows" ] || ! kill -0 "$app" 2>/dev/null && break
      sleep 0.1
    done
    if [ -z "$windows" ] && kill -0 "$app" 2>/dev/null; then
      fail "seed $seed, request $i: the program runs with no window the window manager lists; the last requests: ${log[*]: -8}"
    fi
    [ -n "$windows" ] || continue
    mapfile -t each <<<"$windows"
    target=${each[RANDOM % ${#each[@]}]}
    case $((RANDOM % 12)) in
      0) what="minimise"; xdotool windowminimize "$target" ;;
      1) what="shade"; wmctrl -i -r "$target" -b toggle,shaded ;;
      2) what="move off"; xdotool windowmove "$target" $((RANDOM % 2 ? 5000 : -3000)) $((RANDOM % 2 ? 4000 : -2000)) ;;
      3) what="move off and minimise"; xdotool windowmove "$target" 4000 3000; xdotool windowminimize "$target" ;;
      4) # A close of the main window ends the program; of the others, as it comes.
         if [ "$(xprop -id "$target" _NET_WM_NAME 2>/dev/null)" != '_NET_WM_NAME(UTF8_STRING) = "Vorlat程序"' ] ||
            [ $((RANDOM % 6)) = 0 ]; then
           what="close"; wmctrl -i -c "$target"
         else
           what="activate"; wmctrl -i -a "$target"
         fi ;;
      5|6) what="a throw count and Enter on the keypad"
           xdotool key --clearmodifiers BackSpace BackSpace BackSpace $((RANDOM % 9 + 1)) $((RANDOM % 10)) KP_Enter ;;
      7) what="Enter on the keypad"; xdotool key KP_Enter ;;
      8) what="activate"; wmctrl -i -a "$target" ;;
      9) what="Space"; xdotool key space ;;
      10) what="Ctrl+J"; xdotool key ctrl+j ;;
      11) what="Escape"; xdotool key Escape ;;
    esac 2>/dev/null
    log+=("$what($target)")
    sleep "0.$((RANDOM % 2))"
  done
  kill "$app" 2>/dev/null
  wait "$app" 2>/dev/null
  app=
  echo "wmrequests: seed $seed: $requests requests, the program always listed or ended with 0"
done
