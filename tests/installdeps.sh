#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2027 The Vorlat developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# scripts/install-deps against stand-ins for the package manager, on a
# machine where one package is missing: apt waits for another program's lock
# (a desktop's automatic updates) instead of stopping at once, and where sudo
# will not let this account install (sudo there, no right to it), or apt
# fails, the script says which packages to install as root.
#   tests/installdeps.sh SOURCE_DIR
set -euo pipefail
script=$1/scripts/install-deps
stubs=$(mktemp -d)
trap 'rm -rf "$stubs"' EXIT
# Every package is installed but xvfb; Boost and the SVG plugin are found.
cat >"$stubs/dpkg-query" <<'STUB'
#!/bin/sh
for last; do :; done
[ "$last" = xvfb ] && exit 1
echo "install ok installed"
STUB
cat >"$stubs/apt-get" <<'STUB'
#!/bin/sh
echo "apt-get $*" >>"$STUBS/calls"
[ -z "$APT_FAILS" ]
STUB
cat >"$stubs/id" <<'STUB'
#!/bin/sh
echo 1000
STUB
cat >"$stubs/sudo" <<'STUB'
#!/bin/sh
if [ -n "$SUDO_REFUSES" ]; then echo "sudo: a password is required" >&2; exit 1; fi
exec "$@"
STUB
chmod +x "$stubs"/*
export STUBS=$stubs
# The real sed and grep, the stand-ins first; Boost's and the plugin's checks
# look at the machine's own files, which the test's machine has.
run() { env PATH="$stubs:$PATH" "$@" bash "$script" >"$stubs/out" 2>&1; }

failed=0
check() {
  if ! grep -q -- "$2" "$3"; then
    echo "installdeps: $1: '$2' not in:" >&2
    cat "$3" >&2
    failed=1
  fi
}

: >"$stubs/calls"
run || { echo "installdeps: failed with a working sudo and apt:" >&2; cat "$stubs/out" >&2; exit 1; }
check "update waits for the lock" "apt-get -q -o DPkg::Lock::Timeout=600 update" "$stubs/calls"
check "install waits for the lock" "apt-get -q -o DPkg::Lock::Timeout=600 install -y --no-install-recommends xvfb" "$stubs/calls"

for case in SUDO_REFUSES APT_FAILS; do
  : >"$stubs/calls"
  if run "$case=1"; then
    echo "installdeps: $case: the script succeeded" >&2
    failed=1
  fi
  check "$case: the packages for root" "apt-get install --no-install-recommends xvfb" "$stubs/out"
  check "$case: who may install" "ask someone who may to run as root" "$stubs/out"
done
[ "$failed" -eq 0 ] && echo "installdeps: passed"
exit "$failed"
