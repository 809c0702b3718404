#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Vorlat developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The package lets fonts-wqy-zenhei or fonts-arphic-uming stand in for
# fonts-noto-cjk: with each alone (and DejaVu), every text of the windows,
# the menus and the chart draws without a missing glyph (tst_glyphs, in a
# locale that is not Chinese).
#   tests/altfonts.sh PATH/tst_glyphs WORK_DIR
set -uo pipefail
glyphs=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
tried=0
status=0
for faces in wqy arphic; do
  dir=/usr/share/fonts/truetype/$faces
  [ -d "$dir" ] || { echo "altfonts: $faces not installed"; continue; }
  tried=$((tried + 1))
  cat >"$work/$faces.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$dir</dir>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>$work/cache-$faces</cachedir>
</fontconfig>
CONF
  if FONTCONFIG_FILE="$work/$faces.conf" QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 LC_ALL=C.UTF-8 \
     "$glyphs" >"$work/$faces.log" 2>&1; then
    echo "altfonts: $faces alone: every text drawn"
  else
    cat "$work/$faces.log"
    echo "altfonts: $faces alone: texts with missing glyphs (above)" >&2
    status=1
  fi
done
if [ "$tried" -eq 0 ]; then
  echo "altfonts: skipped: neither fonts-wqy-zenhei nor fonts-arphic-uming is installed"
  exit 77
fi
exit $status
