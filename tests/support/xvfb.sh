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

# Runs the sourcing script again under an Xvfb of its own (1280x1024, on the
# first free display number: scripts/with-xvfb), unless it already runs
# under one.
#   in_xvfb "$@"
in_xvfb() {
  if [ -z "${VORLAT_IN_XVFB:-}" ]; then
    exec "$(dirname "${BASH_SOURCE[0]}")/../../scripts/with-xvfb" env VORLAT_IN_XVFB=1 bash "$0" "$@"
  fi
}

# Prints a display number on which no X server answers, checked just now: no
# socket or lock file of it in /tmp, and (where xdpyinfo is installed) no
# server behind its abstract socket, which other mount namespaces share.
dead_display() {
  local n
  for n in $(seq $((2000 + $$ % 1000)) 9999); do
    { [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; } && continue
    if command -v xdpyinfo >/dev/null && xdpyinfo -display ":$n" >/dev/null 2>&1; then
      continue
    fi
    echo "$n"
    return 0
  done
  return 1
}

# Prints the first window that `xdotool search ARGS...` finds, waiting up to
# SECONDS for one. It searches again and again rather than with --sync:
# xdotool ends at once on an X error, as when a window it is looking at is
# destroyed meanwhile (the windows of a program that has just ended), and
# --sync does not outlive that.
#   find_window SECONDS ARGS...
find_window() {
  local deadline=$((SECONDS + $1)) found
  shift
  while :; do
    found=$(xdotool search "$@" 2>/dev/null | head -n 1)
    [ -n "$found" ] && echo "$found" && return 0
    [ "$SECONDS" -ge "$deadline" ] && return 1
    sleep 0.1
  done
}
