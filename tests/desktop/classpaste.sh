#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Vorlat developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs tests/desktop/classpaste_check.py under Xvfb on a D-Bus session bus of its own,
# with the accessibility bus that at-spi2-core starts on demand. Skipped
# (exit 77) where at-spi2-core, python3-pyatspi, xdotool or xclip is missing.
#   tests/desktop/classpaste.sh PATH/vorlat
set -euo pipefail
here=$(dirname "$0")
if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || [ ! -x /usr/libexec/at-spi-bus-launcher ] ||
   ! command -v dbus-run-session >/dev/null || ! command -v xdotool >/dev/null ||
   ! command -v xclip >/dev/null || ! command -v Xvfb >/dev/null; then
  echo "classpaste: skipped: needs at-spi2-core, python3-pyatspi, dbus, xdotool and xclip (scripts/install-deps installs them)"
  exit 77
fi
exec "$here/../../scripts/with-xvfb" dbus-run-session -- /usr/bin/python3 -B "$here/classpaste_check.py" "$1"
