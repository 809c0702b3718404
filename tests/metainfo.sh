#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Vorlat developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The AppStream description as software centres read it: it validates with
# no error or warning (pedantic hints aside), its Chinese texts carry the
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
out=$(appstreamcli validate --pedantic --no-net "$file" 2>&1)
code=$?
echo "$out"
[ "$code" -eq 0 ] || fail "appstreamcli validate failed"
# E: errors and W: warnings fail; I: and P: (the id's capital letter, which
# the menu entry, the icon and the Wayland app_id share) do not.
grep -qE '^[EW]: ' <<<"$out" && fail "appstreamcli reports errors or warnings"
grep -q 'xml:lang="zh-CN"' "$file" && fail "a text is tagged zh-CN, which AppStream ignores"
for wanted in '<name xml:lang="zh_CN">' '<summary xml:lang="zh_CN">' '<p xml:lang="zh_CN">' \
              '<keyword xml:lang="zh_CN">骰子</keyword>' '<keyword xml:lang="zh_CN">概率</keyword>' \
              '<keyword xml:lang="zh_CN">频率</keyword>' '<keyword>dice</keyword>' \
              '<developer_name>' '<release version='; do
  grep -qF "$wanted" "$file" || fail "no $wanted"
done
# The release has notes in both languages.
sed -n '/<release /,/<\/release>/p' "$file" | grep -q 'xml:lang="zh_CN"' || fail "the release notes have no Chinese"
grep -q 'example\.org' "$file" && fail "a placeholder address is in the description"
echo "metainfo: validates, zh_CN texts and keywords, release notes, no placeholder address"
