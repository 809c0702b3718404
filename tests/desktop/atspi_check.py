#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Vorlat developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program through a real accessibility client (AT-SPI, as screen readers
# use it): finds the controls of both windows by their accessible names, sets
# a short run, presses Start, presses the throw button, and reads the summary
# once the run has ended; opens the chart, chooses 立即完成 in it, makes a run
# of 1000 throws and reads its published table; then Close. Run by
# tests/desktop/atspi.sh on a session bus.
#   atspi_check.py PATH/vorlat

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from atspisupport import after_key, keys_to_item, named, on_failure, wait_for

program = sys.argv[1]
env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
# The accessibility bus and its registry come up first, as on a desktop where
# a screen reader runs before the program starts.
pyatspi.Registry.getDesktop(0)
proc = subprocess.Popen([program], env=env)


def fail(message):
    print("atspi: " + message, file=sys.stderr)
    proc.kill()
    sys.exit(1)


on_failure(fail)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "vorlat":
            return app
    return None


app = wait_for("the program on the accessibility bus", application)
main = wait_for("the main window", lambda: named(app, "Vorlat程序", pyatspi.ROLE_FRAME))

for name, role in [("投掷次数", pyatspi.ROLE_TEXT), ("开始", pyatspi.ROLE_PUSH_BUTTON),
                   ("关闭", pyatspi.ROLE_PUSH_BUTTON), ("上一枚骰子", pyatspi.ROLE_PUSH_BUTTON),
                   ("下一枚骰子", pyatspi.ROLE_PUSH_BUTTON), ("骰子数目", pyatspi.ROLE_LABEL)]:
    if named(main, name, role) is None:
        fail("no %s named %s in the main window" % (pyatspi.Role(role), name))
print("atspi: found the main window's controls by their names")

field = named(main, "投掷次数", pyatspi.ROLE_TEXT)
field.queryEditableText().setTextContents("3")
text = field.queryText().getText(0, -1)
if text != "3":
    fail("the throw count field reads %r after setting it to 3" % text)

# Start opens the run window modally and returns only when it closes, so it
# is pressed with the keyboard, as a screen reader user does, and not with an
# action call that would wait for it.
# Enter presses the focused button, or Start when the focus is in a field.
start = named(main, "开始", pyatspi.ROLE_PUSH_BUTTON)
start.queryComponent().grabFocus()
# A key sent before the focus has reached Start is lost; then it is sent again.
throw = after_key(lambda: pyatspi.Registry.generateKeyboardEvent(0xFF0D, None, pyatspi.KEY_SYM),  # Return
                  lambda: named(app, "抛掷", pyatspi.ROLE_PUSH_BUTTON))
if throw is None:
    fail("Enter on Start did not open the run window")
for name, role in [("取消", pyatspi.ROLE_PUSH_BUTTON), ("抛掷进度", pyatspi.ROLE_PROGRESS_BAR),
                   ("骰子1：未抛掷", pyatspi.ROLE_LABEL)]:
    if named(app, name, role) is None:
        fail("no %s named %s in the run window" % (pyatspi.Role(role), name))
print("atspi: found the run window's controls by their names")
# What the run window holds for a screen reader: its controls and each die's
# number, no unnamed filler (the shapes drawn for the eye) or unnamed label.
run_window = named(app, "抛掷窗口", pyatspi.ROLE_DIALOG)
if run_window is None:
    fail("no dialog named 抛掷窗口")
held = pyatspi.findAllDescendants(run_window, lambda a: a is not None)
fillers = [a for a in held if a.getRole() in (pyatspi.ROLE_FILLER, pyatspi.ROLE_UNKNOWN)]
unnamed = [a for a in held if not a.name and a.getRole() != pyatspi.ROLE_PANEL]
if fillers or unnamed:
    fail("the run window holds %d fillers and %d unnamed objects (%s)"
         % (len(fillers), len(unnamed), ", ".join(sorted({a.getRoleName() for a in unnamed}))))
print("atspi: the run window holds %d objects, every one named: %s"
      % (len(held), ", ".join(sorted({a.getRoleName() for a in held}))))
# The progress bar is read-only to a screen reader: the run moves it, nothing else.
bar = named(app, "抛掷进度", pyatspi.ROLE_PROGRESS_BAR)
if pyatspi.STATE_READ_ONLY not in bar.getState().getStates():
    fail("the progress bar does not say it is read-only")
value = bar.queryValue()
value.currentValue = 2
if bar.queryValue().currentValue != 0:
    fail("the progress bar took a value from the accessibility client")
print("atspi: the progress bar is read-only")
throw.queryAction().doAction(0)

summary = wait_for("the end of the run",
                   lambda: pyatspi.findDescendant(
                       main, lambda a: a is not None and a.name.startswith("抛掷结束。")))
print("atspi: read " + summary.name)
if not summary.name.endswith("骰子数目为：1 枚   各抛掷次数为：3次"):
    fail("the summary reads %r" % summary.name)

# Ctrl+J opens the chart: a window of its own, a frame to the screen reader.
named(main, "开始", pyatspi.ROLE_PUSH_BUTTON).queryComponent().grabFocus()
chart = after_key(lambda: subprocess.run(["xdotool", "search", "--name", "^Vorlat程序$", "windowfocus",
                                          "key", "ctrl+j"], check=True),
                  lambda: named(app, "统计图", pyatspi.ROLE_FRAME))
if chart is None:
    fail("Ctrl+J did not open the chart as a frame")
print("atspi: Ctrl+J opened the chart, a frame named 统计图")


def said_of(box):
    """What a screen reader says a drop-down list is for (its name is its
    value): the label it is labelled by, or its description."""
    for relation in box.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY and relation.getNTargets() > 0:
            return relation.getTarget(0).name
    return box.description


# Every drop-down list says what it is for, on every page of the chart too.
# The pages one after another (Ctrl+Tab), as a keyboard user turns them:
# a list is on the bus only while its page is shown.
tabs = pyatspi.findDescendant(chart, lambda a: a is not None and a.getRole() == pyatspi.ROLE_PAGE_TAB_LIST)
lists = {}
for page in range(tabs.childCount if tabs else 0):
    for window in (main, chart):
        for box in pyatspi.findAllDescendants(window, lambda a: a is not None and a.getRole() == pyatspi.ROLE_COMBO_BOX):
            lists[box.name] = said_of(box)
    subprocess.run(["xdotool", "search", "--name", "^统计图$", "windowfocus", "--sync", "key", "ctrl+Tab"], check=True)
    time.sleep(0.3)
unsaid = [value for value, said in lists.items() if not said]
if len(lists) < 5 or unsaid:
    fail("drop-down lists that say nothing of what they are for: %r (of %r)" % (unsaid, lists))
print("atspi: every drop-down list says what it is for: %s" % "; ".join("%s (%s)" % (s, v) for v, s in lists.items()))

# A run of 1000 throws at 立即完成, chosen in the chart's open speed list with
# the keyboard (Home, Down to its place in the list, Return), read back from
# the published table. A list's name is its value here: the speed list is the one that
# reads the standard speed.
speed = pyatspi.findDescendant(chart, lambda a: a is not None and a.getRole() == pyatspi.ROLE_COMBO_BOX
                               and a.name == "标准（每秒 10 次）")
if speed is None:
    fail("no speed list in the chart")


def instant_in_speed_list():
    subprocess.run(["xdotool", "search", "--name", "^统计图$", "windowfocus", "--sync"], check=True)
    speed.queryAction().doAction(0)   # opens the list
    time.sleep(0.3)
    keys = keys_to_item(speed, "立即完成")
    if keys is None:
        fail("the speed list has no item 立即完成")
    subprocess.run(["xdotool", "key"] + keys, check=True)


chosen = after_key(instant_in_speed_list, lambda: speed if speed.name == "立即完成" else None)
if chosen is None:
    fail("the keys in the speed list did not choose 立即完成 (it reads %r)" % speed.name)
print("atspi: chose 立即完成 in the chart's speed list")

field.queryEditableText().setTextContents("1000")


def enter_on_start():
    subprocess.run(["xdotool", "search", "--name", "^Vorlat程序$", "windowfocus", "--sync"], check=True)
    start.queryComponent().grabFocus()
    time.sleep(0.2)
    pyatspi.Registry.generateKeyboardEvent(0xFF0D, None, pyatspi.KEY_SYM)


throw = after_key(enter_on_start, lambda: named(app, "抛掷", pyatspi.ROLE_PUSH_BUTTON))
if throw is None:
    fail("Enter on Start did not open the run window for 1000 throws")
begun = time.time()
throw.queryAction().doAction(0)
summary = wait_for("the end of the run of 1000 throws",
                   lambda: pyatspi.findDescendant(
                       main, lambda a: a is not None and a.name.startswith("抛掷结束。") and
                       a.name.endswith("各抛掷次数为：1000次")))
print("atspi: read %s, %.1f s after the throw button" % (summary.name, time.time() - begun))
# The results are a table to the screen reader: rows 出现的频数 and 出现的频率,
# columns 点数1 to 点数7, its cells read through the table interface.
table = pyatspi.findDescendant(main, lambda a: a is not None and a.getRole() == pyatspi.ROLE_TABLE)
if table is None:
    fail("the results are not a table to the screen reader")
grid = table.queryTable()
if (grid.nRows, grid.nColumns) != (2, 7):
    fail("the results table has %d rows and %d columns" % (grid.nRows, grid.nColumns))
rows = [grid.getRowDescription(r) for r in range(2)]
columns = [grid.getColumnDescription(c) for c in range(7)]
if rows != ["出现的频数", "出现的频率"] or \
        columns != ["点数%d" % c for c in range(1, 7)] + ["点数7（骰子没有这个点数，总是 0）"]:
    fail("the results table's rows are %r, its columns %r" % (rows, columns))
# Its headers are objects of their own, read with each cell.
heads = ([grid.getRowHeader(r) for r in range(2)], [grid.getColumnHeader(c) for c in range(7)])
if [h.name if h else None for h in heads[0]] != rows or [h.name if h else None for h in heads[1]] != columns:
    fail("the results table's headers read %r" % ([[h.name if h else None for h in part] for part in heads],))
counts = []
for face in range(1, 7):
    cell = grid.getAccessibleAt(0, face - 1)
    share = grid.getAccessibleAt(1, face - 1)
    if cell is None or share is None or not cell.name.startswith("点数%d 频数：" % face) \
            or not share.name.startswith("点数%d 频率：" % face):
        fail("no published count or share for face %d in the table" % face)
    count = int(cell.name.split("：")[1])
    percent = share.name.split("：")[1]
    # Of 1000 throws a count's share in tenths of a percent is exact.
    if percent != "%g%%" % (count / 10):
        fail("face %d: %d of 1000 throws reads %s" % (face, count, percent))
    counts.append(count)
if sum(counts) != 1000:
    fail("the published counts %s add up to %d, not 1000" % (counts, sum(counts)))
print("atspi: the published table (%s by %s) %s adds up to 1000 throws, each share its count's"
      % ("/".join(rows), "/".join(columns), counts))

# With a screen reader on, Tab from Start reaches the table, and the arrows
# go from cell to cell, each said as the focus (what a screen reader reads).
focused = []
pyatspi.Registry.registerEventListener(lambda e: focused.append(e.source.name if e.detail1 else None),
                                       "object:state-changed:focused")


def focus_heard(name):
    """Whether the focus reached an object of that name, events pumped."""
    end = time.time() + 5
    while time.time() < end:
        GLib.MainContext.default().iteration(False)
        if name in focused:
            return True
        time.sleep(0.05)
    return False


def tab_to_table():
    subprocess.run(["xdotool", "search", "--name", "^Vorlat程序$", "windowfocus", "--sync"], check=True)
    start.queryComponent().grabFocus()
    time.sleep(0.2)
    subprocess.run(["xdotool", "key", "Tab"], check=True)


if after_key(tab_to_table, lambda: table if pyatspi.STATE_FOCUSED in table.getState().getStates() else None) is None:
    fail("Tab from Start did not reach the results table")
# From the first cell (Home, Up) each time, so that keys sent again when
# one was lost still end on the same cell.
third = grid.getAccessibleAt(1, 2).name
heard = False
for attempt in range(3):
    subprocess.run(["xdotool", "key", "Home", "Up", "Right", "Right", "Down"], check=True)
    heard = focus_heard(third)
    if heard:
        break
if not heard:
    fail("Right, Right, Down in the table did not say %r (said %r)" % (third, focused))
print("atspi: Tab reached the results table; Right, Right, Down said %s" % third)

# Both runs are kept, and 各轮比较 names each one's point to the screen
# reader: its run, throws and share.
compare = wait_for("the points of 各轮比较", lambda: pyatspi.findDescendant(
    chart, lambda a: a is not None and a.name == "各轮比较" and a.childCount == 2))
points = [compare.getChildAtIndex(k).name for k in range(compare.childCount)]
if not points[0].startswith("第 1 轮：3 次，点数 6 的频率 ") or \
        not points[1].startswith("第 2 轮：1000 次，点数 6 的频率 %g%%" % (counts[5] / 10)):
    fail("各轮比较 names its points %r" % points)
print("atspi: 各轮比较 names its points: %s" % "; ".join(points))

named(main, "关闭", pyatspi.ROLE_PUSH_BUTTON).queryAction().doAction(0)
try:
    code = proc.wait(timeout=10)
except subprocess.TimeoutExpired:
    fail("Close did not end the program")
if code != 0:
    fail("the program ended with exit code %d" % code)
print("atspi: Close ended the program with exit code 0")
