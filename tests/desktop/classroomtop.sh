#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Vorlat developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The classroom view on a 1024x768 projector under a real window manager
# (openbox, or xfwm4 with its compositor on), read off the screen as the back
# row sees it: runs started every
# way a teacher starts them (开始 clicked, Enter in the throw count, Space on
# 开始, 课堂展示 turned on while a run goes on), the throwing window clicked,
# dragged and the chart clicked during the runs. Every moment of every run,
# the left of the chart (where the main window would sit) shows the chart,
# and the throwing window shows in its place above it.
#   tests/desktop/classroomtop.sh PATH/vorlat [openbox|xfwm4]
set -euo pipefail
program=$1
manager=${2:-openbox}

source "$(dirname "$0")/../support/xvfb.sh"
need_tools classroomtop Xvfb "$manager" xdotool xprop xwininfo import convert
# xfwm4 keeps its settings through a session bus: one of the test's own.
session=()
if [ "$manager" = xfwm4 ]; then
  need_tools classroomtop dbus-run-session
  session=(dbus-run-session --)
fi
if [ -z "${VORLAT_IN_XVFB:-}" ]; then
  exec "$(dirname "$0")/../../scripts/with-xvfb" -s 1024x768x24 env VORLAT_IN_XVFB=1 "${session[@]}" bash "$0" "$@"
fi

scratch=$(mktemp -d)
case $manager in
  openbox) openbox >/dev/null 2>&1 & ;;
  # Its settings its defaults, in a folder of the test's own.
  xfwm4) XDG_CONFIG_HOME=$scratch/config xfwm4 --compositor=on >"$scratch/wm.log" 2>&1 & ;;
  *) echo "classroomtop: no such window manager here: $manager" >&2; exit 2 ;;
esac
wm=$!
app=
trap 'kill $wm $app 2>/dev/null || true; rm -rf "$scratch"' EXIT

fail() {
  echo "classroomtop: $*" >&2
  [ -f "$scratch/screen.png" ] && cp "$scratch/screen.png" "${VORLAT_FAILED_SCREEN:-classroomtop-failed.png}" &&
    echo "classroomtop: the screen then: ${VORLAT_FAILED_SCREEN:-classroomtop-failed.png}" >&2
  [ -f "$scratch/earlier.png" ] && cp "$scratch/earlier.png" "${VORLAT_FAILED_SCREEN:-classroomtop-failed.png}.earlier.png" &&
    echo "classroomtop: the screen when the throwing window was first missed: ${VORLAT_FAILED_SCREEN:-classroomtop-failed.png}.earlier.png" >&2
  exit 1
}

for _ in $(seq 50); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q '#' && break
  sleep 0.1
done

# The colour (r,g,b) of each point given as x,y, from one picture of the screen.
colours() {
  import -window root "$scratch/screen.png"
  local format="" point c
  for point in "$@"; do
    for c in r g b; do
      format+="%[fx:int(255*p{$point}.$c+0.5)]"
      [ $c = b ] || format+=,
    done
    format+=" "
  done
  convert "$scratch/screen.png" -format "$format" info: | sed 's/ $//'
}

"$program" 2>"$scratch/stderr" &
app=$!
main=$(timeout 20 xdotool search --sync --onlyvisible --name 'Vorlat') || fail "the main window did not show"
sleep 0.5
xdotool windowactivate --sync "$main" key ctrl+j
chart=$(timeout 10 xdotool search --sync --onlyvisible --name '^统计图$' | head -n 1) || fail "the chart did not open"
sleep 0.5
main_at=$(xdotool getwindowgeometry "$main" | sed -n 's/ *Position: //p')
chart_at=$(xdotool getwindowgeometry "$chart" | sed -n 's/ *Position: //p')
xdotool windowactivate --sync "$chart" key F11
sleep 1
# The classroom view has no frame: the window manager draws nothing of its
# own around it, and it starts at the screen's corner (within 5 s: a loaded
# machine's window manager takes a while).
for _ in $(seq 50); do
  frame=$(xprop -id "$chart" _NET_FRAME_EXTENTS | sed 's/.*= *//;s/.*not found.*/0, 0, 0, 0/')
  corner=$(xwininfo -id "$chart" | sed -n 's/.*Absolute upper-left [XY]: *//p' | tr '\n' ' ')
  [ "$frame" = "0, 0, 0, 0" ] && [ "$corner" = "0 0 " ] && break
  sleep 0.1
done
[ "$frame" = "0, 0, 0, 0" ] || fail "the classroom view has a frame of $frame (left, right, top, bottom)"
[ "$corner" = "0 0 " ] || fail "the classroom view starts at ${corner% }, not at the screen's corner"

# What the classroom view shows where the main window would be: the chart's
# page, away from any text (the tab page's ground at the left edge).
probe=(6,300 6,450 300,530)
expected=$(colours "${probe[@]}")
echo "classroomtop: the classroom view's ground at ${probe[*]}: $expected"
# The throwing window's place, as the bar draws it when empty.
place=(700,600 950,700)
empty_place=$(colours "${place[@]}")

# Watches a run of 2 seconds or so, as the back row does: a picture of the
# screen every 0.3 s until the throwing window is gone; each must show the
# chart's ground at the probes, and while the window is up, it in its place.
# action (optional) is done halfway.
watch_run() {
  local how=$1 action=${2:-} seen=0 gone=0 now state=""
  for i in $(seq 40); do
    now=$(colours "${probe[@]}" "${place[@]}")
    read -r -a parts <<<"$now"
    [ "${parts[*]:0:3}" = "$expected" ] ||
      fail "$how: at $((i * 3))/10 s the chart's ground shows ${parts[*]:0:3}, not $expected: something covers the chart"
    if [ "${parts[*]:3:2}" != "$empty_place" ]; then
      [ "$gone" = 0 ] || fail "$how: the throwing window was gone from its place for a while (covered), then back"
      seen=$((seen + 1))
    elif [ "$seen" = 0 ] && [ -z "$state" ] && [ "$i" -ge 3 ]; then
      # Not in its place yet: where it is (for the failure's message).
      state="at $((i * 3))/10 s $(run_state)"
      cp "$scratch/screen.png" "$scratch/earlier.png"
    elif [ "$seen" -gt 0 ]; then
      # The run has ended (or the window is covered: then it shows again
      # within a second).
      gone=$((gone + 1))
      [ "$gone" -lt 4 ] || break
    fi
    if [ "$i" = 2 ] && [ -n "$action" ]; then
      eval "$action"
    fi
    sleep 0.3
  done
  [ "$seen" -ge 3 ] || fail "$how: the throwing window was seen in its place in $seen pictures, not at least 3 (${state:-$(run_state)})"
  echo "classroomtop: $how: the chart uncovered in every picture, the throwing window up in $seen"
}

# Each step waits for the window it needs (a slow machine, a sanitizer's
# build).
wait_for() {
  local what=$1 check=$2
  for _ in $(seq 100); do
    eval "$check" && return 0
    sleep 0.1
  done
  fail "$what"
}
throwing_window() {
  for w in $(xdotool search --onlyvisible --class vorlat 2>/dev/null); do
    [ "$(xdotool getwindowgeometry --shell "$w" | sed -n 's/^WIDTH=//p')" = 512 ] && echo "$w" && return 0
  done
  return 1
}
# Where the throwing window is and what the window manager makes of it, for a
# failure's message.
run_state() {
  local w info
  w=$(throwing_window) || { echo "no throwing window is shown now"; return 0; }
  info=$(xwininfo -id "$w")
  echo "the throwing window now at $(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info"),$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")" \
    "$(sed -n 's/^ *Width: *//p' <<<"$info")x$(sed -n 's/^ *Height: *//p' <<<"$info"), $(sed -n 's/^ *Map State: *//p' <<<"$info");" \
    "$(xprop -id "$w" _NET_WM_STATE _NET_FRAME_EXTENTS | tr '\n' ' ');" \
    "stacking, bottom first: $(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //'); it is $w"
}

# A click at x,y in a window's own area (as xwininfo has it: the window
# managers' frames differ), and in the throwing window's.
click_in() {
  local at x y
  at=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left [XY]: *//p' | tr '\n' ' ')
  read -r x y <<<"$at"
  xdotool mousemove $((x + $2)) $((y + $3)) click 1
}
click_run() {
  local run
  wait_for "no throwing window showed" 'run=$(throwing_window)'
  in_place "$run"
  click_in "$run" "$@"
}
# Fails unless the window, its frame included, lies wholly in the place the
# classroom bar keeps for it (481,544 532x212 on this screen).
in_place() {
  local info left right top bottom x y w h
  info=$(xwininfo -id "$1")
  x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  w=$(sed -n 's/^ *Width: *//p' <<<"$info")
  h=$(sed -n 's/^ *Height: *//p' <<<"$info")
  IFS=', ' read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= *//;s/.*not found.*/0, 0, 0, 0/')
  [ $((x - left)) -ge 481 ] && [ $((y - top)) -ge 544 ] && [ $((x + w + right)) -le 1013 ] && [ $((y + h + bottom)) -le 756 ] ||
    fail "the throwing window's frame is at $((x - left)),$((y - top)) $((w + left + right))x$((h + top + bottom)), not wholly in its place"
}

# 30 throws at the standard speed (10 a second).
xdotool mousemove 245 614 click 1 key ctrl+a type 30
# The throwing window's own 抛掷 (its default button: Enter).
throw='xdotool key Return'

for round in 1 2 3; do
  xdotool mousemove 340 614 click 1
  sleep 0.5
  # Clicked, as a teacher clicks 抛掷 with the mouse.
  click_run 45 150
  watch_run "round $round, 开始 clicked"
  xdotool mousemove 245 614 click 1 key End Return
  sleep 0.5
  $throw
  # The chart clicked during the run (its tab page), and the throwing
  # window dragged a little and clicked again.
  watch_run "round $round, Enter in the throw count" \
    'xdotool mousemove 600 450 click 1; xdotool mousemove 800 600 mousedown 1 mousemove 810 605 mouseup 1'
  xdotool mousemove 340 614 click 1
  sleep 0.5
  click_run 408 150   # beside 取消: the window's own surface
  $throw
  watch_run "round $round, the throwing window clicked before 抛掷"
done

# 课堂展示 turned on during a run of 100 throws started in the main window:
# the count typed and Enter pressed there, 抛掷 clicked, then the chart
# clicked and F11. The windows are clicked, not activated by the window
# manager (xdotool's wait for that took longer than the run under the
# sanitizers); xfwm4 gives a window shown again the keys only once clicked.
xdotool windowactivate --sync "$chart" key Escape
wait_for "the main window did not come back after Esc" 'xdotool search --onlyvisible --name Vorlat | grep -qx "$main"'
sleep 0.5
click_in "$main" 144 238
xdotool key ctrl+a type 100
xdotool key Return
wait_for "Enter in the main window opened no throwing window" 'run=$(throwing_window)'
sleep 0.3
click_in "$run" 45 150
sleep 0.5
click_in "$chart" 200 300
xdotool key F11
sleep 1
watch_run "课堂展示 turned on during a run started in the main window"

# Esc gives the screen back: both windows where they were.
sleep 1
xdotool windowactivate --sync "$chart" key Escape
sleep 1
now=$(xdotool getwindowgeometry "$main" 2>/dev/null | sed -n 's/ *Position: //p')
[ "$now" = "$main_at" ] || fail "after 课堂展示 the main window is at '$now', not at $main_at where it was"
xdotool search --onlyvisible --name 'Vorlat' | grep -qx "$main" || fail "after 课堂展示 the main window is not shown"
now=$(xdotool getwindowgeometry "$chart" | sed -n 's/ *Position: //p')
[ "$now" = "$chart_at" ] || fail "after 课堂展示 the chart is at '$now', not at $chart_at where it was"
echo "classroomtop: Esc gave the screen back, both windows where they were"

kill -0 "$app" 2>/dev/null || fail "the program ended"
if grep -q 'QWidget\|QWindow\|QXcb' "$scratch/stderr"; then
  fail "Qt warned: $(grep 'QWidget\|QWindow\|QXcb' "$scratch/stderr" | head -n 3)"
fi
echo "classroomtop: passed"
