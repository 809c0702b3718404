#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Vorlat developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program's addresses, each set once when configuring (or, for the Debian
# package, given to make package), are named in every document that names
# it, and what is not set is left out. Two scratch configures and two laid
# out package sources: nothing set, and every address set.
#   tests/addresses.sh SOURCE_DIR
set -uo pipefail
source_dir=$1
id=io.github.vorlat.Vorlat
fail() {
  echo "addresses: $*" >&2
  exit 1
}
documents() {
  echo "$1/data/$id.metainfo.xml" "$1/data/man/vorlat.1" "$1/data/man/vorlat.zh_CN.1"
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
# The Debian source as make package lays it out: SCRATCH/debian/, with the
# maintainer given and the addresses of the environment.
stage() {
  local dir=$1 maintainer=$2
  shift 2
  env "$@" MAINTAINER="$maintainer" "$source_dir/scripts/build-package" --stage "$dir/package" \
    >"$dir.stage.log" 2>&1 || { cat "$dir.stage.log"; fail "laying out the package failed: $*"; }
  ln -s "$(ls -d "$dir"/package/vorlat-*)/debian" "$dir/debian"
}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Nothing set: no address, no placeholder.
configure "$scratch/none"
stage "$scratch/none" "Pat Packager <pat@vorlat.test>"
for file in $(documents "$scratch/none") "$scratch/none/debian/control" "$scratch/none/debian/copyright"; do
  [ -s "$file" ] || fail "$file is missing"
  sed -E '/^Maintainer: /d; s#https://www\.debian\.org/doc/packaging-manuals/[^ ]*##; s#https://www\.gnu\.org/licenses/?##' "$file" |
    grep -qE 'example\.(org|com|net)|https?://|@' && fail "$file names an address though none was configured"
done
grep -q '^Upstream-Contact' "$scratch/none/debian/copyright" && fail "copyright has an Upstream-Contact though none was configured"
grep -q '^Homepage' "$scratch/none/debian/control" && fail "the package has a homepage though none was configured"
check_man "$scratch/none"

# Every address set: each named where it belongs.
configure "$scratch/all" -DVORLAT_HOMEPAGE=https://vorlat.test/home -DVORLAT_BUGTRACKER=https://vorlat.test/bugs \
  -DVORLAT_HELP_URL=https://vorlat.test/help -DVORLAT_SCREENSHOT_URL=https://vorlat.test/shot.png \

stage "$scratch/all" "Pat Packager <pat@vorlat.test>" VORLAT_HOMEPAGE=https://vorlat.test/home \
  VORLAT_CONTACT="Vorlat Authors <authors@vorlat.test>"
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
../debian/copyright|Upstream-Contact: Vorlat Authors <authors@vorlat.test>
../debian/changelog| -- Pat Packager <pat@vorlat.test>  
../debian/control|Maintainer: Pat Packager <pat@vorlat.test>
../debian/control|Homepage: https://vorlat.test/home
TABLE
# The copyright file's header stays one paragraph, and so does the control
# file's source paragraph with its homepage.
sed -n 2,3p "$scratch/all/debian/copyright" | grep -c '^Upstream-' | grep -qx 2 || fail "copyright's header is split"
awk 'BEGIN { RS = "" } NR == 1' "$scratch/all/debian/control" | grep -q '^Homepage: ' ||
  fail "the homepage is not in the control file's source paragraph"
[ "$(awk 'BEGIN { RS = "" } END { print NR }' "$scratch/all/debian/control")" = 2 ] ||
  fail "the control file has not two paragraphs"
# Without a maintainer there is no package.
MAINTAINER= "$source_dir/scripts/build-package" --stage "$scratch/nobody" >/dev/null 2>&1 &&
  fail "a package was laid out without a maintainer"
check_man "$scratch/all"
echo "addresses: none named when none is set; each named where it belongs when set"
