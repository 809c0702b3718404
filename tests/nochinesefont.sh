#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Vorlat developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Where no installed font has Chinese the program says so once on stderr, in
# Chinese and English, naming the package to install; where one has, it says
# nothing of fonts. The windows are painted (tests/paint-windows.cpp) with a
# font configuration that holds only the DejaVu faces, then with the system's.
# The build's picture tool, which would outline the missing glyphs' boxes
# into the pictures, fails instead, naming the face and the text.
#   tests/nochinesefont.sh PATH/paint-windows PATH/vorlat-svg-outline WORK_DIR
set -uo pipefail
paint=$1
outline=$2
work=$3
dejavu=/usr/share/fonts/truetype/dejavu
if [ ! -d "$dejavu" ]; then
  echo "nochinesefont: skipped: the DejaVu fonts are not installed"
  exit 77
fi
rm -rf "$work"
mkdir -p "$work"
cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$dejavu</dir>
  <cachedir>$work/cache</cachedir>
</fontconfig>
CONF

fail() {
  echo "nochinesefont: $*" >&2
  exit 1
}

FONTCONFIG_FILE="$work/fonts.conf" QT_QPA_PLATFORM=offscreen "$paint" "$work/without" 2>"$work/without.err" ||
  { cat "$work/without.err"; fail "painting without a Chinese face failed"; }
[ "$(grep -c '找不到含有中文字形的字体' "$work/without.err")" = 1 ] ||
  { cat "$work/without.err"; fail "without a Chinese face the Chinese word is not there once"; }
[ "$(grep -c 'no installed font has Chinese characters' "$work/without.err")" = 1 ] ||
  { cat "$work/without.err"; fail "without a Chinese face the English word is not there once"; }
grep -q 'fonts-noto-cjk' "$work/without.err" || fail "the word names no package"
echo "nochinesefont: without a Chinese face: said once, in Chinese and English, naming fonts-noto-cjk"

QT_QPA_PLATFORM=offscreen "$paint" "$work/with" 2>"$work/with.err" ||
  { cat "$work/with.err"; fail "painting with the system's fonts failed"; }
if grep -q 'fonts-noto-cjk' "$work/with.err"; then
  cat "$work/with.err"
  fail "with a Chinese face installed the program still speaks of fonts"
fi
echo "nochinesefont: with the system's fonts: nothing said of fonts"

cat >"$work/picture.svg" <<'SVG'
<svg xmlns="http://www.w3.org/2000/svg" width="93" height="23">
  <text x="46" y="16" font-family="黑体" font-size="12" text-anchor="middle">开始</text>
</svg>
SVG
if FONTCONFIG_FILE="$work/fonts.conf" QT_QPA_PLATFORM=offscreen \
   "$outline" "$work/picture.svg" "$work/outlined.svg" 2>"$work/outline.err"; then
  fail "the picture tool outlined a Chinese text without a Chinese face"
fi
grep -q '开始' "$work/outline.err" && grep -q 'has no glyph' "$work/outline.err" ||
  { cat "$work/outline.err"; fail "the picture tool's failure names no text"; }
QT_QPA_PLATFORM=offscreen "$outline" "$work/picture.svg" "$work/outlined.svg" 2>"$work/outline.err" ||
  { cat "$work/outline.err"; fail "the picture tool failed with the system's fonts"; }
grep -q '<path' "$work/outlined.svg" || fail "the picture tool wrote no outline"
echo "nochinesefont: the picture tool fails without a Chinese face, naming it and the text"
