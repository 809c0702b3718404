#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Vorlat developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program's addresses, each set once when configuring, are named in every
# document that names it, and what is not set is left out: the test build
# Two scratch configures: nothing set, and every address set.
#   tests/addresses.sh SOURCE_DIR
set -uo pipefail
source_dir=$1
id=io.github.vorlat.Vorlat
fail() {
  echo "addresses: $*" >&2
  exit 1
}
documents() {
  echo "$1/data/$id.metainfo.xml" "$1/data/man/vorlat.1" "$1/data/man/vorlat.zh_CN.1" \
       "$1/data/copyright" "$1/data/changelog"
}
# Each man page reads without a warning from groff (Chinese lines, which
# groff cannot break between words, aside).
check_man() {
  local page
  for page in "$1/data/man/vorlat.1" "$1/data/man/vorlat.zh_CN.1"; do
    warnings=$(groff -man -Tutf8 -ww -Wbreak -z -K utf8 "$page" 2>&1)
    [ -z "$warnings" ] || fail "$page: $warnings"
  done
}

configure() {
  local dir=$1
  shift
  cmake -S "$source_dir" -B "$dir" -G Ninja -DVORLAT_BUILD_TESTS=OFF -DVORLAT_BUILD_BENCH=OFF "$@" \
    >"$dir.log" 2>&1 || { cat "$dir.log"; fail "configuring failed: $*"; }
}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Nothing set: no address, no placeholder.
configure "$scratch/none"
for file in $(documents "$scratch/none"); do
  [ -s "$file" ] || fail "$file is missing"
  sed -E 's#https://www\.debian\.org/doc/packaging-manuals/[^ ]*##; s#https://www\.gnu\.org/licenses/?##' "$file" |
    grep -qE 'example\.(org|com|net)|https?://|@' && fail "$file names an address though none was configured"
done
grep -q '^Upstream-Contact' "$scratch/none/data/copyright" && fail "copyright has an Upstream-Contact though none was configured"
grep -q '^ -- The Vorlat developers  ' "$scratch/none/data/changelog" || fail "the changelog is not signed by the authors"
grep -q 'CPACK_PACKAGE_CONTACT "."' "$scratch/none/CPackConfig.cmake" && fail "the package has a maintainer though none was configured"
grep -q 'CPACK_DEBIAN_PACKAGE_HOMEPAGE' "$scratch/none/CPackConfig.cmake" && fail "the package has a homepage though none was configured"
check_man "$scratch/none"

# Every address set: each named where it belongs.
configure "$scratch/all" -DVORLAT_HOMEPAGE=https://vorlat.test/home -DVORLAT_BUGTRACKER=https://vorlat.test/bugs \
  -DVORLAT_HELP_URL=https://vorlat.test/help -DVORLAT_SCREENSHOT_URL=https://vorlat.test/shot.png \
  -DVORLAT_CONTACT="Vorlat Authors <authors@vorlat.test>" \
  -DVORLAT_MAINTAINER="Pat Packager <pat@vorlat.test>"
while IFS='|' read -r file wanted; do
  grep -qF -- "$wanted" "$scratch/all/data/$file" || fail "$file does not have: $wanted"
done <<TABLE
$id.metainfo.xml|<url type="homepage">https://vorlat.test/home</url>
$id.metainfo.xml|<url type="bugtracker">https://vorlat.test/bugs</url>
$id.metainfo.xml|<url type="help">https://vorlat.test/help</url>
$id.metainfo.xml|<image>https://vorlat.test/shot.png</image>
man/vorlat.1|https://vorlat.test/home
man/vorlat.1|https://vorlat.test/help
man/vorlat.1|.SH REPORTING BUGS
man/vorlat.1|https://vorlat.test/bugs
man/vorlat.zh_CN.1|.SH 另请参阅
man/vorlat.zh_CN.1|https://vorlat.test/home
man/vorlat.zh_CN.1|https://vorlat.test/bugs
copyright|Upstream-Contact: Vorlat Authors <authors@vorlat.test>
changelog| -- Pat Packager <pat@vorlat.test>  
TABLE
# The copyright file's header stays one paragraph.
sed -n 2,3p "$scratch/all/data/copyright" | grep -c '^Upstream-' | grep -qx 2 || fail "copyright's header is split"
grep -qF 'Pat Packager <pat@vorlat.test>' "$scratch/all/CPackConfig.cmake" || fail "the package's maintainer is not the one configured"
grep -qF 'https://vorlat.test/home' "$scratch/all/CPackConfig.cmake" || fail "the package's homepage is not the one configured"
check_man "$scratch/all"
echo "addresses: none named when none is set; each named where it belongs when set"
