#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Vorlat developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program in a real X11 session with a window manager (openbox), driven
# with xdotool as a user would: drag the main window by its surface with each
# mouse button and click it without moving, start a short run, drag the
# throwing window with each button, check that the main window takes no
# input while the run is open, open the chart from it and close the chart,
# let the run finish, and Close. The program must
# end with exit code 0.
# The window's WM_CLASS must be the menu entry's StartupWMClass, so that
# docks tie the window to its entry.
#   tests/desktop/realwindow.sh PATH/vorlat PATH/MENU_ENTRY.desktop
set -euo pipefail
program=$1
entry=$2

source "$(dirname "$0")/../support/xvfb.sh"
need_tools realwindow Xvfb openbox xdotool xprop xwininfo
in_xvfb "$@"

fail() {
  echo "realwindow: $*" >&2
  exit 1
}

# Position of a window: X and Y of its client area.
position() {
  xdotool getwindowgeometry --shell "$1" | awk -F= '/^X=/ { x = $2 } /^Y=/ { y = $2 } END { print x, y }'
}

# Press at (x, y) with button, move by (dx, dy) in steps, release.
drag() {
  local button=$1 x=$2 y=$3 dx=$4 dy=$5
  xdotool mousemove "$x" "$y" mousedown "$button"
  for i in 1 2 3 4 5; do
    xdotool mousemove "$((x + dx * i / 5))" "$((y + dy * i / 5))"
    sleep 0.05
  done
  xdotool mouseup "$button"
}

# After the release the window stays where it is while the pointer moves on:
# moves it by (30, 20) from (x, y) and checks for half a second that the
# window does not follow.
expect_stays() {
  local window=$1 x=$2 y=$3 what=$4 before now
  before=$(position "$window")
  xdotool mousemove "$((x + 15))" "$((y + 10))"
  sleep 0.05
  xdotool mousemove "$((x + 30))" "$((y + 20))"
  for _ in $(seq 5); do
    sleep 0.1
    now=$(position "$window")
    [ "$now" = "$before" ] || fail "$what follows the pointer after the release: $before, then $now"
  done
  echo "realwindow: $what stays put after the release" >&2
}

# Drags window by its surface point (sx, sy) with buttons 1, 2 and 3, each
# by (dx, dy), checking that it moves by just that and stays put afterwards;
# then clicks the surface without moving (press and release at once) and
# checks that nothing moves. Prints where the window is in the end.
drag_with_every_button() {
  local window=$1 sx=$2 sy=$3 dx=$4 dy=$5 what=$6 wx wy before moved
  for button in 1 2 3; do
    read -r wx wy <<<"$(position "$window")"
    before="$wx $wy"
    drag "$button" $((wx + sx)) $((wy + sy)) "$dx" "$dy"
    moved=$(expect_moved "$window" "$before" "$dx" "$dy" "$what (button $button)") || exit 1
    read -r wx wy <<<"$moved"
    expect_stays "$window" $((wx + sx)) $((wy + sy)) "$what (button $button)"
  done
  read -r wx wy <<<"$(position "$window")"
  xdotool mousemove $((wx + sx)) $((wy + sy)) click 1
  expect_stays "$window" $((wx + sx)) $((wy + sy)) "$what (a click)"
  position "$window"
}

# Waits (up to 5 s, for a slow machine) until window has moved from where it
# was by the drag distance, give or take 2 pixels; prints where it is then.
# Run in a command substitution, so a failure is its exit status.
expect_moved() {
  local window=$1 before=$2 dx=$3 dy=$4 what=$5 mx my
  read -r bx by <<<"$before"
  for _ in $(seq 50); do
    read -r ax ay <<<"$(position "$window")"
    mx=$((ax - bx))
    my=$((ay - by))
    if [ "$mx" -ge $((dx - 2)) ] && [ "$mx" -le $((dx + 2)) ] &&
       [ "$my" -ge $((dy - 2)) ] && [ "$my" -le $((dy + 2)) ]; then
      echo "realwindow: $what moved by $mx,$my (dragged by $dx,$dy)" >&2
      echo "$ax $ay"
      return
    fi
    sleep 0.1
  done
  fail "$what moved by $mx,$my, not by $dx,$dy"
}

# Waits (up to 5 s) until window (the root window when "") carries property,
# as the window manager sets it once it runs or manages the window; prints
# its value.
wait_for_property() {
  local window=$1 property=$2 value="" which=(-root)
  [ -n "$window" ] && which=(-id "$window")
  for _ in $(seq 50); do
    value=$(xprop "${which[@]}" "$property" 2>/dev/null | sed -n 's/.*[=#] //p' | tr -d ' ')
    [ -n "$value" ] && break
    sleep 0.1
  done
  echo "$value"
}

openbox >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null || true' EXIT
[ -n "$(wait_for_property "" _NET_SUPPORTING_WM_CHECK)" ] || fail "openbox did not start"

"$program" &
app=$!
main=$(timeout 20 xdotool search --sync --onlyvisible --name 'Vorlat') || fail "the main window did not show"
[ -n "$(wait_for_property "$main" _NET_FRAME_EXTENTS)" ] || fail "openbox did not take the main window"
read -r mx my <<<"$(position "$main")"

wm_class=$(xprop -id "$main" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "\([^"]*\)", "\([^"]*\)"$/\2/p')
startup_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$startup_class" ] && [ "$wm_class" = "$startup_class" ] ||
  fail "the window's WM_CLASS class is '$wm_class', the menu entry's StartupWMClass '$startup_class'"
echo "realwindow: WM_CLASS $wm_class, as the menu entry says"

# The white panel above the table is bare surface.
moved=$(drag_with_every_button "$main" 300 90 60 40 "the main window") || exit 1
read -r mx my <<<"$moved"

# A short run: 5 throws of 1 die.
xdotool mousemove $((mx + 130)) $((my + 237)) click 1
xdotool key ctrl+a type 5
xdotool mousemove $((mx + 179)) $((my + 398)) click 1
run=""
for _ in $(seq 50); do
  for w in $(xdotool search --onlyvisible --class vorlat 2>/dev/null); do
    if [ "$(xdotool getwindowgeometry --shell "$w" | sed -n 's/^WIDTH=//p')" = 512 ]; then
      run=$w
    fi
  done
  [ -n "$run" ] && break
  sleep 0.1
done
[ -n "$run" ] || fail "the throwing window did not open"
echo "realwindow: the throwing window is open"

# A border from the window manager, the same all round: no title bar.
extents=$(wait_for_property "$run" _NET_FRAME_EXTENTS)
IFS=, read -r left right top bottom <<<"$extents"
if [ -z "$extents" ] || [ "$left" -lt 1 ] || [ "$top" != "$left" ] || [ "$right" != "$left" ] ||
   [ "$bottom" != "$left" ]; then
  fail "the throwing window's frame is '$extents' (left, right, top, bottom), not a border without a title"
fi
size=$(xdotool getwindowgeometry --shell "$run" | awk -F= '/^WIDTH=/ { w = $2 } /^HEIGHT=/ { h = $2 } END { print w "x" h }')
[ "$size" = 512x168 ] || fail "the throwing window's client area is $size, not 512x168"
echo "realwindow: the throwing window has a border of $left pixel(s) and no title, its client area 512x168"

# While it is open the main window takes no input: its Close does nothing.
# The drags that follow are handled after that click, so once they are done
# the click has been too.
xdotool mousemove $((mx + 444)) $((my + 399)) click 1

moved=$(drag_with_every_button "$run" 60 60 40 30 "the throwing window") || exit 1
read -r rx ry <<<"$moved"
kill -0 "$app" 2>/dev/null || fail "the program ended while the throwing window was open"
xdotool search --onlyvisible --name 'Vorlat' | grep -qx "$main" ||
  fail "the main window closed while the throwing window was open"
echo "realwindow: Close on the main window did nothing while the run was open"

# The chart takes input while the run is open: Ctrl+J from the throwing
# window opens it, and its own Ctrl+W closes it.
xdotool windowactivate --sync "$run" key ctrl+j
chart=$(timeout 5 xdotool search --sync --onlyvisible --name '^统计图$' | head -n 1) ||
  fail "Ctrl+J in the throwing window did not open the chart"
extents=$(wait_for_property "$chart" _NET_FRAME_EXTENTS)
[ -n "$extents" ] || fail "openbox did not take the chart window"
# On this 1280x1024 screen there is no room beside the centred main window:
# it moves to the left edge, and the chart's frame takes the rest without
# covering it, wholly on the screen.
sleep 0.5
geometry() {
  xwininfo -id "$1" | awk -F: '/Absolute upper-left X/ { x = $2 } /Absolute upper-left Y/ { y = $2 }
                               /^ *Width/ { w = $2 } /^ *Height/ { h = $2 } END { print x + 0, y + 0, w + 0, h + 0 }'
}
read -r cx cy cw ch <<<"$(geometry "$chart")"
read -r mx2 my2 mw mh <<<"$(geometry "$main")"
IFS=, read -r el er et eb <<<"$extents"
fx=$((cx - el)) fy=$((cy - et)) fr=$((cx + cw + er)) fb=$((cy + ch + eb))
[ "$fx" -ge "$((mx2 + mw))" ] || fail "the chart's frame (left $fx) covers the main window (right $((mx2 + mw)))"
[ "$fx" -ge 0 ] && [ "$fy" -ge 0 ] && [ "$fr" -le 1280 ] && [ "$fb" -le 1024 ] ||
  fail "the chart's frame $fx,$fy to $fr,$fb is not wholly on the 1280x1024 screen"
[ "$mx2" -eq 0 ] || fail "the main window did not move to the left edge (it is at $mx2)"
echo "realwindow: the chart's frame ($fx,$fy to $fr,$fb) beside the main window (0 to $mw), wholly on the screen"
mx=$mx2 my=$my2   # where the main window is now
# The throwing window keeps the dice in sight: above the chart, and moved
# into the screen's part that the chart leaves free.
state=$(xprop -id "$run" _NET_WM_STATE 2>/dev/null)
case $state in *_NET_WM_STATE_ABOVE*) ;; *) fail "the throwing window is not kept above the chart ($state)" ;; esac
for _ in $(seq 30); do
  read -r rx ry rw rh <<<"$(geometry "$run")"
  [ $((rx + rw)) -le "$fx" ] && break
  sleep 0.1
done
[ $((rx + rw)) -le "$fx" ] || fail "the throwing window (right $((rx + rw))) covers the chart's frame (left $fx)"
echo "realwindow: the throwing window is kept above the chart and moved clear of it (right $((rx + rw)), chart from $fx)"
xdotool windowactivate --sync "$chart" key ctrl+w
for _ in $(seq 50); do
  xdotool search --onlyvisible --name '^统计图$' >/dev/null 2>&1 || break
  sleep 0.1
done
xdotool search --onlyvisible --name '^统计图$' >/dev/null 2>&1 &&
  fail "the chart took no Ctrl+W while the run was open"
echo "realwindow: the chart opened from the throwing window and closed by its own Ctrl+W during the run"

# Throw: five ticks, and the window closes itself.
xdotool mousemove $((rx + 45)) $((ry + 149)) click 1
for _ in $(seq 50); do
  xdotool getwindowgeometry "$run" >/dev/null 2>&1 || break
  xdotool search --onlyvisible --class vorlat 2>/dev/null | grep -qx "$run" || break
  sleep 0.1
done
if xdotool search --onlyvisible --class vorlat 2>/dev/null | grep -qx "$run"; then
  fail "the throwing window did not close after its run"
fi
echo "realwindow: the run finished and its window closed"

# Close; the main window takes input again once the run window has gone, so
# a click that came too early is repeated, for up to 5 s.
for _ in $(seq 10); do
  xdotool mousemove $((mx + 444)) $((my + 399)) click 1
  for _ in $(seq 5); do
    kill -0 "$app" 2>/dev/null || break 2
    sleep 0.1
  done
done
kill -0 "$app" 2>/dev/null && fail "Close did not end the program"
code=0
wait "$app" || code=$?
[ "$code" -eq 0 ] || fail "the program ended with exit code $code"
echo "realwindow: Close ended the program with exit code 0"
