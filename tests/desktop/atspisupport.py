# SPDX-FileCopyrightText: 2026 The Vorlat developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What the checks through AT-SPI share: waiting for an accessible to appear,
# finding one by its name, and input sent again where it was lost. A check
# first tells on_failure how it fails (it prints, stops its programs and
# exits).

import time

import pyatspi

_fail = None


def on_failure(fail):
    global _fail
    _fail = fail


def wait_for(what, find, timeout=15.0):
    """What find() finds within timeout seconds; a failure if nothing."""
    end = time.time() + timeout
    while time.time() < end:
        found = find()
        if found is not None:
            return found
        time.sleep(0.2)
    _fail(what + " did not appear")


def named(root, name, role=None):
    return pyatspi.findDescendant(
        root, lambda a: a is not None and a.name == name and (role is None or a.getRole() == role))


def after_key(send, find, attempts=3):
    """Sends a key and waits up to 5 s for find() to find something; a key
    sent before the window had the focus is lost, so it is sent again, up to
    attempts times. What was found, or None."""
    for attempt in range(attempts):
        send()
        end = time.time() + 5
        while time.time() < end:
            found = find()
            if found is not None:
                return found
            time.sleep(0.2)
    return None


def keys_to_item(combo, name):
    """The keys that choose the item called name in a drop-down list open
    from its first item: Home, then Down to it (its place in the list as the
    list itself gives it, so that a list that grows needs no change here)."""
    items = []
    for child in combo:
        if child is None:
            continue
        items += [item.name for item in child if item is not None] if child.childCount else [child.name]
    if name not in items:
        return None
    return ["Home"] + ["Down"] * items.index(name) + ["Return"]
