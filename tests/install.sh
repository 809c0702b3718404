#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Vorlat developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into a scratch prefix and checks that every file a
# desktop needs is there: the program, its menu entry, its AppStream
# description, the icon at every size of the theme, and the man pages with
# the program's version.
#   tests/install.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
id=io.github.vorlat.Vorlat
missing=0
for file in bin/vorlat share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
            share/icons/hicolor/scalable/apps/$id.svg \
            share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/$id.png \
            share/man/man1/vorlat.1.gz share/man/zh_CN/man1/vorlat.1.gz; do
  if [ ! -s "$prefix/$file" ]; then
    echo "install: $file is missing" >&2
    missing=1
  fi
done
# Both man pages list the program's keys and name in SEE ALSO only what the
# package installs.
for page in share/man/man1/vorlat.1.gz share/man/zh_CN/man1/vorlat.1.gz; do
  [ -s "$prefix/$page" ] || continue
  text=$(zcat "$prefix/$page")
  # Each key as a word of its own: F1 is not found in F11, nor End in Ending.
  for key in F1 F11 Ctrl+J Ctrl+Q Ctrl+W Ctrl+A Ctrl+C 'Ctrl+=' 'Ctrl+\-' Ctrl+0 Escape Left Right Home End; do
    grep -qE -- "(^|[^[:alnum:]+])$(sed 's/[+=\\.]/\\&/g' <<<"$key")([^[:alnum:]+]|$)" <<<"$text" ||
      { echo "install: $page does not list the key $key" >&2; missing=1; }
  done
  grep -qiE 'README' <<<"$text" && { echo "install: $page names the README, which is not installed" >&2; missing=1; }
done
grep -q '^\.SH KEYS' <(zcat "$prefix/share/man/man1/vorlat.1.gz") || { echo "install: no KEYS section" >&2; missing=1; }
grep -q '^\.SH 按键' <(zcat "$prefix/share/man/zh_CN/man1/vorlat.1.gz") || { echo "install: no 按键 section" >&2; missing=1; }
# Both man pages carry the program's version in their title line.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$build/CMakeCache.txt")
for page in share/man/man1/vorlat.1.gz share/man/zh_CN/man1/vorlat.1.gz; do
  [ -s "$prefix/$page" ] || continue
  if ! zcat "$prefix/$page" | grep -q "^\.TH VORLAT 1 \"[0-9-]*\" \"vorlat $version\""; then
    echo "install: $page does not name version $version: $(zcat "$prefix/$page" | grep '^\.TH')" >&2
    missing=1
  fi
done
for size in 16 32 48 64 128 256; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  [ -s "$png" ] || continue
  # The PNG header holds width and height as big-endian 32-bit numbers.
  read -r w h <<<"$(od -An -tu1 -j16 -N8 "$png" | awk '{ print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }')"
  if [ "$w" != "$size" ] || [ "$h" != "$size" ]; then
    echo "install: the ${size}x${size} icon is ${w}x${h}" >&2
    missing=1
  fi
done
[ "$missing" -eq 0 ] && echo "install: every file is in place"
exit "$missing"
