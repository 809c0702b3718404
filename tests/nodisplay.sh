#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Vorlat developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Without a display, or with one that is named but cannot be reached, the
# program says so in Chinese and English and exits with status 1. A scale
# factor that is not a positive number is ignored with a word, and the
# window opens as usual (checked on a real X server).
#   tests/nodisplay.sh PATH/vorlat
set -uo pipefail
program=$1

fail() {
  echo "nodisplay: $*" >&2
  exit 1
}

source "$(dirname "$0")/support/xvfb.sh"
dead=$(dead_display) || fail "no free display number found"
# environment (besides no DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM) | Chinese | English
cases=(
  "|找不到图形显示|no graphical display"
  "DISPLAY=:$dead|无法连接图形显示|cannot be reached"
  "WAYLAND_DISPLAY=no-such-socket|无法连接图形显示|cannot be reached"
  "QT_QPA_PLATFORM=xcb|无法连接图形显示|cannot be reached"
  "QT_QPA_PLATFORM=no-such-platform|无法连接图形显示|cannot be reached"
)
for row in "${cases[@]}"; do
  [ -n "${VORLAT_IN_XVFB:-}" ] && break   # done before coming to the X server
  IFS='|' read -r setting chinese english <<<"$row"
  # A scratch runtime directory: Wayland looks for its socket there.
  runtime=$(mktemp -d)
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" \
        ${setting:+"$setting"} "$program" 2>&1)
  code=$?
  rmdir "$runtime"
  what=${setting:-no display}
  [ "$setting" = "DISPLAY=:$dead" ] && what="a display no server answers on"
  [ "$code" -eq 1 ] || { echo "$out"; fail "$what: exit status $code, not 1"; }
  grep -q "$chinese" <<<"$out" || { echo "$out"; fail "$what: no Chinese message"; }
  grep -q "$english" <<<"$out" || { echo "$out"; fail "$what: no English message"; }
  grep -qi 'reinstall' <<<"$out" && { echo "$out"; fail "$what: Qt's advice to reinstall is shown"; }
  echo "nodisplay: $what: says so in Chinese and English, exit status 1"
done

need_tools nodisplay Xvfb xdotool   # the scale factors; the table above has run
in_xvfb "$@"
# settings | the word expected on stderr (empty: none). Factors the windows'
# pictures cannot be drawn at (directly, or through QT_FONT_DPI, which Qt
# scales the windows by over 96, or the two together where neither alone is
# too large) are held to the largest that works: the window opens with every
# picture drawn.
for row in "QT_SCALE_FACTOR=0|QT_SCALE_FACTOR=0 不是正数.*is ignored" \
           "QT_SCALE_FACTOR=-1|QT_SCALE_FACTOR=-1 不是正数.*is ignored" \
           "QT_SCALE_FACTOR=two|QT_SCALE_FACTOR=two 不是正数.*is ignored" \
           "QT_SCALE_FACTOR=1.5|" \
           "QT_SCALE_FACTOR=50|QT_SCALE_FACTOR=50 太大.*is too large.*is used" \
           "QT_FONT_DPI=9600|QT_FONT_DPI=9600 太大.*is too large.*is used" \
           "QT_SCALE_FACTOR=5 QT_FONT_DPI=480|QT_SCALE_FACTOR=5 太大.*is too large.*is used"; do
  IFS='|' read -r setting word <<<"$row"
  err=$(mktemp)
  # shellcheck disable=SC2086 # one setting or two, each a word
  env $setting "$program" 2>"$err" &
  app=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Vorlat程序$' 2>/dev/null | head -n 1)
  sleep 0.3
  alive=yes
  kill -0 "$app" 2>/dev/null || alive=no
  kill "$app" 2>/dev/null
  wait "$app" 2>/dev/null
  said=$(tr '\n' ' ' <"$err")
  [ -n "$window" ] || { cat "$err"; fail "$setting: no window opened"; }
  [ "$alive" = yes ] || { cat "$err"; fail "$setting: the program ended by itself"; }
  if [ -n "$word" ]; then
    grep -qE "$word" <<<"$said" || { cat "$err"; fail "$setting: no word on stderr like: $word"; }
  else
    grep -qE '不是正数|太大' <<<"$said" && { cat "$err"; fail "$setting: a word on stderr where none was expected"; }
  fi
  grep -q 'cannot be drawn' "$err" && { cat "$err"; fail "$setting: a picture was not drawn"; }
  rm -f "$err"
  echo "nodisplay: $setting: the window opens with its pictures${word:+ (and a word: $word)}"
done
