#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2027 The Vorlat developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows program as a school gets it, under Wine on a 1024x768 X server
# with a window manager (openbox), driven with xdotool: unpacked from the zip
# and started with nothing else on Wine's path (a library or plugin the zip
# lacks fails it), its main window at its designed size, a run of 5 throws
# typed and started with real keys and clicks, the throwing window opening
# and closing; a copy of runs made here pasted back through the real
# clipboard; then the installer run silently for the current user, its
# Start menu entry and uninstaller checked, and the uninstaller run silently.
# Screenshots go to build-windows/screens (100% and, with Wine's DPI at 144,
# 150%). Runs in the build root of scripts/windows/build (check).
#   tests/windows/realwindow.sh DIST.zip SETUP.exe
set -euo pipefail
zip=$1
setup=$2
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${VORLAT_IN_XVFB:-}" ]; then
  exec "$here/../../scripts/with-xvfb" -s 1024x768x24 env VORLAT_IN_XVFB=1 bash "$0" "$@"
fi

fail() {
  echo "windows realwindow: $*" >&2
  [ -n "${shots:-}" ] && import -window root "$shots/failed.png" 2>/dev/null || true
  exit 1
}
say() { echo "windows realwindow: $*" >&2; }

export WINEPREFIX=${WINEPREFIX:-/var/lib/vorlat-wine}
export WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
unset WINEPATH QT_PLUGIN_PATH VORLAT_QT
shots=$(pwd)/build-windows/screens
mkdir -p "$shots"
scratch=$(mktemp -d)
openbox >/dev/null 2>&1 &
wm=$!
cleanup() {
  wineserver -k 2>/dev/null || true
  kill "$wm" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
sleep 1

unzip -q "$zip" -d "$scratch"
folder=$(ls -d "$scratch"/vorlat-*-windows-x64)
for file in vorlat.exe qt.conf Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6Svg.dll Qt6Network.dll Qt6WebSockets.dll \
  platforms/qwindows.dll \
  imageformats/qsvg.dll iconengines/qsvgicon.dll styles/qmodernwindowsstyle.dll translations/qtbase_zh_CN.qm \
  libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll licences/vorlat-GPL-3.0-or-later.txt; do
  [ -f "$folder/$file" ] || fail "no $file in the zip"
done

# Wine's DPI, as Windows' display scaling: 96 is 100%, 144 is 150%.
set_dpi() {
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
  wineserver -w
}

client_size() {
  xdotool getwindowgeometry --shell "$1" | awk -F= '/^WIDTH=/ { w = $2 } /^HEIGHT=/ { h = $2 } END { print w "x" h }'
}

start_program() {
  (cd "$folder" && exec wine ./vorlat.exe) >"$scratch/program.log" 2>&1 &
  program=$!
  main=$(timeout 60 xdotool search --sync --onlyvisible --name 'Vorlat' | head -n 1) ||
    fail "the main window did not show: $(cat "$scratch/program.log")"
  sleep 2
}

stop_program() {
  xdotool windowactivate --sync "$main" key alt+F4 || true
  for _ in $(seq 50); do
    kill -0 "$program" 2>/dev/null || break
    sleep 0.2
  done
  kill -0 "$program" 2>/dev/null && fail "the program did not end on Alt+F4"
  wait "$program" || fail "the program ended with status $?"
}

# At 100%: the designed size, a run, the clipboard.
set_dpi 96
start_program
size=$(client_size "$main")
[ "$size" = 624x471 ] || fail "the main window is $size, not 624x471"
say "the main window is 624x471"
import -window "$main" "$shots/windows-main-window.png"
read -r mx my <<<"$(xdotool getwindowgeometry --shell "$main" | awk -F= '/^X=/ { x = $2 } /^Y=/ { y = $2 } END { print x, y }')"
# The throw count (抛掷次数), then 开始.
xdotool mousemove $((mx + 130)) $((my + 237)) click 1
xdotool key ctrl+a type 5
xdotool mousemove $((mx + 179)) $((my + 398)) click 1
run=
for _ in $(seq 100); do
  for w in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
    [ "$w" = "$main" ] && continue
    if [ "$(xdotool getwindowgeometry --shell "$w" | sed -n 's/^WIDTH=//p')" = 512 ]; then run=$w; fi
  done
  [ -n "$run" ] && break
  sleep 0.1
done
[ -n "$run" ] || fail "the throwing window did not open"
say "the throwing window opened ($(client_size "$run"))"
# 抛掷 (which has the focus) starts the run on Enter.
xdotool windowactivate --sync "$run" 2>/dev/null || xdotool windowfocus --sync "$run"
sleep 0.5
xdotool key Return
sleep 0.3
import -window root "$shots/windows-throwing.png"
# 5 throws at 10 a second: it closes itself within a few seconds.
for _ in $(seq 100); do
  xdotool search --onlyvisible --name '.' 2>/dev/null | grep -qx "$run" || break
  sleep 0.1
done
xdotool search --onlyvisible --name '.' 2>/dev/null | grep -qx "$run" && fail "the throwing window stayed open"
say "the run ended and its window closed"
import -window "$main" "$shots/windows-main-window-results.png"

# The clipboard both ways, through the table's menu (its items in order:
# 复制结果, 显示统计图, 投掷速度, 骰子设置, 复制各轮, 粘贴各轮, ...): a copy of runs
# as the program on Debian makes it (LF line ends), and one with Windows' CR
# LF, each pasted; then 复制各轮 here, read back on the X side, must hold this
# run and both pasted ones.
visible() { xdotool search --onlyvisible --name '' 2>/dev/null | wc -l; }
menu_item() {
  local before
  before=$(visible)
  xdotool mousemove $((mx + 394)) $((my + 255)) click 3
  # The menu is a window of its own: the keys go to it once it shows.
  for _ in $(seq 100); do
    [ "$(visible)" -gt "$before" ] && break
    sleep 0.1
  done
  [ "$(visible)" -gt "$before" ] || fail "the table's menu did not open"
  for _ in $(seq "$1"); do xdotool key Down; done
  xdotool key Return
  for _ in $(seq 100); do
    [ "$(visible)" -le "$before" ] && break
    sleep 0.1
  done
}
header='轮次\t骰子数目\t骰子\t抛掷次数\t点数1\t点数2\t点数3\t点数4\t点数5\t点数6\t骰子设置'
paste_copy() {
  printf '%b' "$1" | xclip -selection clipboard -i
  sleep 0.5
  menu_item 6
  box=$(timeout 15 xdotool search --sync --onlyvisible --name '^粘贴各轮$' | head -n 1) ||
    fail "粘贴各轮 answered nothing"
  xdotool windowactivate --sync "$box" key Return
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name '^粘贴各轮$' >/dev/null 2>&1 || break
    sleep 0.1
  done
}
paste_copy "$header\n1\t1\t1\t12\t2\t2\t2\t2\t2\t2\t公平\n"
paste_copy "$header\r\n1\t1\t1\t18\t3\t3\t3\t3\t3\t3\t公平\r\n"
xdotool windowactivate --sync "$main"
menu_item 5
copied=$(timeout 10 xclip -selection clipboard -o | tr -d '\r') || fail "nothing came back from the clipboard"
for row in '	12	2	2	2	2	2	2	' '	18	3	3	3	3	3	3	'; do
  grep -qF "$row" <<<"$copied" || fail "复制各轮 after the pastes lacks \"$row\": $copied"
done
[ "$(grep -c '公平' <<<"$copied")" -ge 3 ] || fail "复制各轮 lacks this machine's run: $copied"
say "a copy with LF and one with CR LF pasted through the clipboard, and all three runs copied back"
stop_program

# At 150%: the same window, scaled.
set_dpi 144
start_program
size=$(client_size "$main")
say "at 150% the main window is $size"
import -window "$main" "$shots/windows-main-window@150.png"
stop_program
set_dpi 96

# The installer, silently, for the current user.
wine "$setup" /S
wineserver -w
installed=$(winepath -u 'C:\users' 2>/dev/null)
exe=$(find "$installed" -ipath '*/AppData/Local/Programs/Vorlat/vorlat.exe' | head -n 1)
[ -n "$exe" ] || fail "the installer put no vorlat.exe in the user's programs folder"
find "$installed" -ipath '*Start Menu*' -name '掷骰子 Vorlat.lnk' | grep -q . || fail "no Start menu entry"
wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vorlat' /v DisplayName 2>/dev/null |
  grep -q 'Vorlat' || fail "no uninstaller in the list of programs"
say "the installer installed for the current user: $(dirname "$exe")"
wine "$(dirname "$exe")/uninstall.exe" /S
wineserver -w
sleep 2
[ -e "$(dirname "$exe")" ] && fail "the uninstaller left the folder: $(ls -A "$(dirname "$exe")" | tr '\n' ' ')"
wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vorlat' >/dev/null 2>&1 &&
  fail "the uninstaller left its entry in the list of programs"
say "the uninstaller removed it"
say "passed"
