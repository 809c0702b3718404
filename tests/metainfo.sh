#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Vorlat developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The AppStream description as software centres read it: it validates with
# no error or warning (pedantic hints aside; a missing homepage below), its Chinese texts carry the
# zh_CN tag that AppStream 0.16 reads (not zh-CN, which it ignores), it has
# keywords in Chinese and English, release notes, and no placeholder address.
#   tests/metainfo.sh PATH/io.github.vorlat.Vorlat.metainfo.xml
set -uo pipefail
file=$1
fail() {
  echo "metainfo: $*" >&2
  exit 1
}
if ! command -v appstreamcli >/dev/null; then
  echo "metainfo: skipped: appstreamcli is not installed (scripts/install-deps installs it)"
  exit 77
fi
# E: errors and W: warnings fail; I: and P: (the id's capital letter, which
# the menu entry, the icon and the Wayland app_id share) do not. The one
# warning let pass: AppStream 1.0 (Debian 13) asks for a homepage, which the
# program has only where a distributor sets one (-DVORLAT_HOMEPAGE): without
# it none is made up, and with it the description must validate clean.
validate() {
  local out code
  out=$(appstreamcli validate --pedantic --no-net "$1" 2>&1)
  code=$?
  echo "$out"
  local warnings
  warnings=$(grep -E '^[EW]: ' <<<"$out")
  if ! grep -q '<url type="homepage">' "$1"; then
    warnings=$(grep -vE '^W: [^ ]+ url-homepage-missing$' <<<"$warnings")
  elif [ "$code" -ne 0 ]; then
    fail "appstreamcli validate failed on $1"
  fi
  [ -z "$warnings" ] || fail "appstreamcli reports errors or warnings on $1"
}
validate "$file"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
sed 's#^\(  *\)<launchable #\1<url type="homepage">https://vorlat.test/home</url>\n&#' "$file" >"$scratch/with-homepage.xml"
grep -q '<url type="homepage">' "$scratch/with-homepage.xml" || fail "no homepage could be set in the scratch copy"
validate "$scratch/with-homepage.xml"
grep -q 'xml:lang="zh-CN"' "$file" && fail "a text is tagged zh-CN, which AppStream ignores"
for wanted in '<name xml:lang="zh_CN">' '<summary xml:lang="zh_CN">' '<p xml:lang="zh_CN">' \
              '<keyword xml:lang="zh_CN">骰子</keyword>' '<keyword xml:lang="zh_CN">概率</keyword>' \
              '<keyword xml:lang="zh_CN">频率</keyword>' '<keyword>dice</keyword>' \
              '<release version='; do
  grep -qF "$wanted" "$file" || fail "no $wanted"
done
# Who made it, in the form this release's AppStream reads: <developer> from
# 1.0 on, <developer_name> before; nothing said of it at any level (Debian
# 13's calls <developer_name> deprecated, Debian 12's <developer> unknown).
version=$(appstreamcli --version | sed -n 's/.*version: *\([0-9]*\)\..*/\1/p')
if [ "${version:-0}" -ge 1 ]; then
  grep -q '<developer id="io.github.vorlat">' "$file" || fail "no <developer id=...> for AppStream $version"
  grep -q '<developer_name>' "$file" && fail "a <developer_name>, which AppStream $version calls deprecated"
else
  grep -q '<developer_name>' "$file" || fail "no <developer_name> for AppStream $version"
fi
appstreamcli validate --pedantic --no-net "$file" 2>&1 | grep -E '^[EWIP]: .*developer' && fail "AppStream says the above of the developer"
# The release has notes in both languages.
sed -n '/<release /,/<\/release>/p' "$file" | grep -q 'xml:lang="zh_CN"' || fail "the release notes have no Chinese"
grep -q 'example\.org' "$file" && fail "a placeholder address is in the description"
echo "metainfo: validates, zh_CN texts and keywords, release notes, no placeholder address"
