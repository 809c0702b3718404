#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Vorlat developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Finding a class through a subnet's broadcast address, in a network of the
# test's own: a network namespace (and user namespace, where not root) with
# a veth pair, one end 10.9.0.1/24, and nothing else; no other network is
# touched. Skipped where the kernel gives no namespace or veth.
#   tests/classnet-subnet.sh PATH/tst_classnet
set -euo pipefail
test_program=$1
for tool in unshare ip; do
  command -v "$tool" >/dev/null || { echo "classnet-subnet: skipped: $tool is not installed"; exit 77; }
done
as=(-n)
[ "$(id -u)" = 0 ] || as=(-r -n)
unshare "${as[@]}" true 2>/dev/null || { echo "classnet-subnet: skipped: no network namespace may be made here"; exit 77; }
exec unshare "${as[@]}" bash -c '
  set -e
  if ! ip link add v0 type veth peer name v1 2>/dev/null; then
    echo "classnet-subnet: skipped: this kernel gives no veth pair"
    exit 77
  fi
  ip addr add 10.9.0.1/24 broadcast 10.9.0.255 dev v0
  ip link set lo up
  ip link set v0 up
  ip link set v1 up
  VORLAT_CLASSNET_SUBNET=1 exec "$1" findingOnTheSubnet
' bash "$test_program"
