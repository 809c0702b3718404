# SPDX-FileCopyrightText: 2026 The Vorlat developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the checks that need an X server of their own.

# Skips the check (exit 77) unless every tool named is installed.
#   need_tools CHECK TOOL...
need_tools() {
  local check=$1 tool
  shift
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "$check: skipped: $tool is not installed (scripts/install-deps installs it)"
      exit 77
    fi
  done
}

# Runs the sourcing script again under an Xvfb of its own (1280x1024), unless
# it already runs under one. Each check starts looking for a free display
# number at a number of its own, so that checks starting at once do not race
# for the same one.
#   in_xvfb FIRST_DISPLAY "$@"
in_xvfb() {
  local first=$1
  shift
  if [ -z "${VORLAT_IN_XVFB:-}" ]; then
    exec xvfb-run -a -n "$first" -s "-screen 0 1280x1024x24" env VORLAT_IN_XVFB=1 bash "$0" "$@"
  fi
}
