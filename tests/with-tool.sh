#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vorlat developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a check that needs an outside tool, or skips it (exit 77, which CTest
# reports as skipped) with a message where the tool is not installed.
#   tests/with-tool.sh TOOL COMMAND [ARGS...]
tool=$1
shift
if ! command -v "$tool" >/dev/null 2>&1; then
  echo "skipped: $tool is not installed (scripts/install-deps installs it)"
  exit 77
fi
exec "$@"
