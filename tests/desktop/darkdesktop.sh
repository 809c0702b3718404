#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Vorlat developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Under a dark desktop theme the windows look exactly as under the default
# one: every window is painted (tests/paint-windows.cpp) on a real X server
# once as Qt sets it up by default and once with Qt's GTK platform theme and
# a dark GTK theme, the palette a GNOME desktop hands every Qt program, and
# the two sets of pictures must be equal byte for byte.
#   tests/desktop/darkdesktop.sh PATH/paint-windows WORK_DIR
set -euo pipefail
paint=$1
work=$2

plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || true)
if ! ls "$plugins"/platformthemes/libqgtk3.so >/dev/null 2>&1; then
  echo "darkdesktop: skipped: Qt's GTK platform theme is not installed (scripts/install-deps installs it)"
  exit 77
fi
source "$(dirname "$0")/../support/xvfb.sh"
need_tools darkdesktop Xvfb
in_xvfb "$@"

rm -rf "$work"
mkdir -p "$work"
env -u QT_QPA_PLATFORMTHEME -u GTK_THEME -u XDG_CURRENT_DESKTOP QT_QPA_PLATFORM=xcb \
  "$paint" "$work/default"
env QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark XDG_CURRENT_DESKTOP=GNOME \
  "$paint" "$work/dark"

status=0
count=0
for picture in "$work"/default/*.png; do
  name=$(basename "$picture")
  count=$((count + 1))
  if cmp -s "$picture" "$work/dark/$name"; then
    echo "darkdesktop: $name is the same under the dark theme"
  else
    echo "darkdesktop: $name differs under the dark theme (see $work)" >&2
    status=1
  fi
done
[ "$count" -ge 6 ] || { echo "darkdesktop: only $count pictures were painted" >&2; exit 1; }
exit $status
