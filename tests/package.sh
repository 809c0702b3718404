#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vorlat developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package as a school's IT would use it: installs it with apt-get,
# starts the installed vorlat from the PATH under Xvfb to its first frame,
# checks the menu entry, the icons, the man pages and Qt's translations, then
# purges it and checks that nothing of it is left. It changes the machine, so
# CI runs it (.ci/run), not make test.
#   tests/package.sh vorlat_VERSION_ARCH.deb
set -euo pipefail
deb=$(realpath "$1")
fail() {
  echo "package: $*" >&2
  exit 1
}
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
id=io.github.vorlat.Vorlat

# The package names a maintainer with an address, and no placeholder.
maintainer=$(dpkg-deb -f "$deb" Maintainer)
[[ "$maintainer" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "the package's maintainer reads \"$maintainer\""
dpkg-deb -I "$deb" | grep -q 'example\.org' && fail "the package names a placeholder address"

export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get install -y -q "$deb" >/dev/null
echo "package: installed $(dpkg-query -W -f='${Package} ${Version}' vorlat)"
[ "$(command -v vorlat)" = /usr/bin/vorlat ] || fail "vorlat is not on the PATH"

desktop-file-validate /usr/share/applications/$id.desktop || fail "the menu entry does not validate"
for size in 16x16 32x32 48x48 64x64 128x128 256x256 scalable; do
  ls /usr/share/icons/hicolor/$size/apps/$id.* >/dev/null 2>&1 || fail "no $size icon in the hicolor theme"
done
icon=$(sed -n 's/^Icon=//p' /usr/share/applications/$id.desktop)
[ "$icon" = $id ] || fail "the menu entry names the icon $icon"
[ -s /usr/share/man/man1/vorlat.1.gz ] && [ -s /usr/share/man/zh_CN/man1/vorlat.1.gz ] || fail "a man page is missing"
zcat /usr/share/man/zh_CN/man1/vorlat.1.gz | grep -q '模拟抛掷骰子' || fail "the Chinese man page reads wrong"
# The package's version, less any Debian revision, in both man pages' title.
version=$(dpkg-query -W -f='${Version}' vorlat)
version=${version%%-*}
for page in /usr/share/man/man1/vorlat.1.gz /usr/share/man/zh_CN/man1/vorlat.1.gz; do
  zcat "$page" | grep -q "^\.TH VORLAT 1 \"[0-9-]*\" \"vorlat $version\"" ||
    fail "$page does not name version $version"
done
ls /usr/share/qt6/translations/qtbase_zh_CN.qm >/dev/null || fail "Qt's Chinese translations are not installed"
compgen -G '/usr/lib/*/qt6/plugins/imageformats/libqsvg.so' >/dev/null || fail "Qt's SVG image plugin is not installed"
echo "package: menu entry, icons, man pages, Qt's translations and SVG image plugin in place"

# The installed program to its first frame, with its icon; then Close.
check=$(mktemp)
trap 'rm -f "$check"' EXIT
cat >"$check" <<'CHECK'
set -euo pipefail
vorlat &
app=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name 'Vorlat') || { echo "no window"; exit 1; }
xprop -id "$window" _NET_WM_ICON | grep -q 'Icon (32 x 32)' || { echo "the window has no 32-pixel icon"; exit 1; }
read -r x y <<<"$(xdotool getwindowgeometry --shell "$window" | awk -F= '/^X=/ { x = $2 } /^Y=/ { y = $2 } END { print x, y }')"
for _ in $(seq 20); do
  xdotool mousemove $((x + 444)) $((y + 399)) click 1
  sleep 0.2
  kill -0 "$app" 2>/dev/null || break
done
code=0
wait "$app" || code=$?
[ "$code" -eq 0 ] || { echo "vorlat ended with $code"; exit 1; }
echo "first frame shown with its icon, Close ended it with 0"
CHECK
out=$("$(dirname "$0")/../scripts/with-xvfb" -s 1024x768x24 bash "$check" 2>&1) || fail "$out"
echo "package: $(tail -1 <<<"$out")"

files=$(dpkg -L vorlat | while read -r f; do [ -f "$f" ] && echo "$f"; done)
"${sudo_cmd[@]}" apt-get purge -y -q vorlat >/dev/null
dpkg-query -W -f='${Status}' vorlat 2>/dev/null | grep -q 'install ok installed' && fail "vorlat is still installed"
left=0
for f in $files; do
  if [ -e "$f" ]; then
    echo "package: $f is left after the purge" >&2
    left=1
  fi
done
[ -d /usr/share/doc/vorlat ] && { echo "package: /usr/share/doc/vorlat is left" >&2; left=1; }
[ "$left" -eq 0 ] || exit 1
echo "package: purged, nothing of it is left"
