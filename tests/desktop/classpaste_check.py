#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Vorlat developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A class's runs pooled as a class pools them, with real programs and the
# real clipboard: five pupils, each an instance of the program of their own,
# make their runs, write their names in 各轮比较 and press 复制各轮; what each
# copies is taken from the X clipboard (xclip) into one document, as a chat
# program shows it: a line of its own before each copy, and for some pupils
# spaces for the tabs. The teacher's instance, running all the while, pastes
# the document once; it must take every pupil's runs under their names and
# pool the whole class. Each instance is driven through the accessibility
# bus, as a screen reader drives it. Run by tests/desktop/classpaste.sh.
#   classpaste_check.py PATH/vorlat

import os
import subprocess
import sys
import time

import pyatspi

from atspisupport import after_key, keys_to_item, named, on_failure, wait_for

program = sys.argv[1]
env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
pyatspi.Registry.getDesktop(0)
running = []

# Each pupil: a name, the throw counts of their runs, and whether their chat
# turns tabs into spaces.
PUPILS = [("小明", [30, 300], False), ("小红", [60], True), ("阿杰", [100, 1000, 20], False),
          ("丽丽", [500], True), ("王伟", [40, 400], False)]


def fail(message):
    print("classpaste: " + message, file=sys.stderr)
    for proc in running:
        proc.kill()
    sys.exit(1)


on_failure(fail)


def key(keysym):
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)


RETURN, SPACE = 0xFF0D, 0x20


def focus_window(proc, title):
    """Gives the focus to proc's window of title (two instances show windows
    of the same title)."""
    ids = subprocess.run(["xdotool", "search", "--all", "--pid", str(proc.pid), "--name", "^%s$" % title],
                         capture_output=True, text=True).stdout.split()
    if not ids:
        fail("no window %s of process %d" % (title, proc.pid))
    subprocess.run(["xdotool", "windowfocus", "--sync", ids[-1]], check=True)


class Instance:
    """One running program, found on the accessibility bus by its process."""

    def __init__(self, who):
        self.who = who
        self.proc = subprocess.Popen([program], env=env)
        running.append(self.proc)

        def application():
            for app in pyatspi.Registry.getDesktop(0):
                if app is not None and app.name == "vorlat" and app.get_process_id() == self.proc.pid:
                    return app
            return None

        self.app = wait_for(who + "'s program on the accessibility bus", application)
        self.main = wait_for(who + "'s main window", lambda: named(self.app, "Vorlat程序", pyatspi.ROLE_FRAME))
        self.field = named(self.main, "投掷次数", pyatspi.ROLE_TEXT)
        self.start = named(self.main, "开始", pyatspi.ROLE_PUSH_BUTTON)
        self.runs = 0

    def open_chart(self):
        """Ctrl+J, then 立即完成 in the chart's speed list and its 各轮比较
        page."""
        def ctrl_j():
            focus_window(self.proc, "Vorlat程序")
            subprocess.run(["xdotool", "key", "ctrl+j"], check=True)
        self.chart = after_key(ctrl_j, lambda: named(self.app, "统计图", pyatspi.ROLE_FRAME))
        if self.chart is None:
            fail(self.who + ": Ctrl+J did not open the chart")
        speed = pyatspi.findDescendant(self.chart, lambda a: a is not None and a.getRole() == pyatspi.ROLE_COMBO_BOX
                                       and a.name == "标准（每秒 10 次）")
        if speed is None:
            fail(self.who + ": no speed list in the chart")

        def instant_speed():
            focus_window(self.proc, "统计图")
            speed.queryAction().doAction(0)
            time.sleep(0.3)
            keys = keys_to_item(speed, "立即完成")
            if keys is None:
                fail(self.who + ": the speed list has no item 立即完成")
            subprocess.run(["xdotool", "key"] + keys, check=True)
        if after_key(instant_speed, lambda: speed if speed.name == "立即完成" else None) is None:
            fail(self.who + ": could not choose 立即完成 (the list reads %r)" % speed.name)
        tab = named(self.chart, "各轮比较", pyatspi.ROLE_PAGE_TAB)
        if tab is None:
            fail(self.who + ": no page 各轮比较 in the chart")
        tab.queryAction().doAction(0)
        self.compare = wait_for(self.who + "'s 各轮比较", lambda: pyatspi.findDescendant(
            self.chart, lambda a: a is not None and a.name == "各轮比较" and a.getRole() != pyatspi.ROLE_PAGE_TAB
            and a.getState().contains(pyatspi.STATE_SHOWING)))

    def run(self, throws):
        """A run of one die: the count set, Enter on Start, the throw button."""
        self.field.queryEditableText().setTextContents(str(throws))

        def enter_on_start():
            focus_window(self.proc, "Vorlat程序")
            self.start.queryComponent().grabFocus()
            time.sleep(0.2)
            key(RETURN)
        throw = after_key(enter_on_start, lambda: named(self.app, "抛掷", pyatspi.ROLE_PUSH_BUTTON))
        if throw is None:
            fail(self.who + ": Enter on Start did not open the run window")
        throw.queryAction().doAction(0)
        self.runs += 1
        wait_for(self.who + "'s run %d of %d throws" % (self.runs, throws), lambda: pyatspi.findDescendant(
            self.main, lambda a: a is not None and a.name.startswith("抛掷结束。")
            and a.name.endswith("各抛掷次数为：%d次" % throws)))
        # Closed: its point is in 各轮比较.
        wait_for(self.who + "'s point of run %d" % self.runs,
                 lambda: self.compare if self.compare.childCount == self.runs else None)

    def button(self, name):
        found = named(self.chart, name, pyatspi.ROLE_PUSH_BUTTON)
        if found is None:
            fail("%s: no button %s in the chart" % (self.who, name))
        return found

    def close(self):
        named(self.main, "关闭", pyatspi.ROLE_PUSH_BUTTON).queryAction().doAction(0)
        try:
            code = self.proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            fail(self.who + ": Close did not end the program")
        running.remove(self.proc)
        if code != 0:
            fail("%s: the program ended with exit code %d" % (self.who, code))


def clipboard():
    return subprocess.run(["xclip", "-selection", "clipboard", "-o"], capture_output=True, text=True,
                          timeout=10).stdout


teacher = Instance("the teacher")
teacher.open_chart()
document = "三年二班 骰子实验\n\n"
for k, (name, lengths, spaces) in enumerate(PUPILS):
    pupil = Instance(name)
    pupil.open_chart()
    for throws in lengths:
        pupil.run(throws)
    field = named(pupil.chart, "名字", pyatspi.ROLE_TEXT)
    if field is None:
        fail(name + ": no field 名字 in 各轮比较")
    field.queryEditableText().setTextContents(name)
    before = clipboard()
    pupil.button("复制各轮").queryAction().doAction(0)
    copied = wait_for(name + "'s copy on the clipboard",
                      lambda: clipboard() if clipboard() not in (before, "") else None)
    lines = copied.splitlines()
    if lines[0] != "名字\t" + name or len(lines) != 2 + len(lengths):
        fail("%s copied %r" % (name, copied))
    pupil.close()
    document += "%s  10:%02d\n%s\n" % (name, k, copied.replace("\t", "  ") if spaces else copied)
    print("classpaste: %s copied %d runs through the clipboard" % (name, len(lengths)))

# The document on the clipboard (xclip keeps it there), pasted once.
subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=document, text=True, check=True)
if clipboard() != document:
    fail("the document is not on the clipboard")
paste = teacher.button("粘贴各轮")
# It opens a message box and returns when that closes: pressed with the
# keyboard, not with an action call that would wait for it.


def space_on_paste():
    focus_window(teacher.proc, "统计图")
    paste.queryComponent().grabFocus()
    time.sleep(0.2)
    key(SPACE)


runs = sum(len(lengths) for _, lengths, _ in PUPILS)
said = "加入了 %d 位同学的 %d 轮，在统计图的“各轮比较”中每位同学一种记号。有 %d 行不属于任何一份各轮，没有读。" % (
    len(PUPILS), runs, 1 + len(PUPILS))
message = after_key(space_on_paste, lambda: pyatspi.findDescendant(
    teacher.app, lambda a: a is not None and a.name.startswith("加入了")))
if message is None:
    fail("粘贴各轮 said nothing of what it added")
if message.name != said:
    fail("粘贴各轮 said %r" % message.name)
print("classpaste: the teacher's paste said: " + message.name)
ok = wait_for("the message's OK", lambda: named(teacher.app, "OK", pyatspi.ROLE_PUSH_BUTTON)
              or named(teacher.app, "确定", pyatspi.ROLE_PUSH_BUTTON))
ok.queryAction().doAction(0)

# Every pupil's runs, under their names and their own numbers.
points = wait_for("the class's points", lambda: [teacher.compare.getChildAtIndex(k).name
                                                 for k in range(teacher.compare.childCount)]
                  if teacher.compare.childCount == runs else None)
expected = ["%s 第 %d 轮：%d 次" % (name, number, throws)
            for name, lengths, _ in PUPILS for number, throws in enumerate(lengths, 1)]
for point, start in zip(points, expected):
    if not point.startswith(start + "，"):
        fail("各轮比较 names its points %r, not %r" % (points, expected))
print("classpaste: 各轮比较 shows %d points, each under its pupil's name and number" % len(points))

# The class pooled: 全选, and the frequencies' reading names it.
teacher.button("全选").queryAction().doAction(0)
whole = "全班 %d 人，共 %d 轮" % (len(PUPILS), runs)
frequencies = named(teacher.chart, "各点数出现的频率", pyatspi.ROLE_CHART)
if frequencies is None:
    fail("no chart 各点数出现的频率")
wait_for("the class pooled in 各点数频率", lambda: frequencies if frequencies.description.startswith(whole) else None)
throws = sum(sum(lengths) for _, lengths, _ in PUPILS)
if frequencies.description != "%s：骰子1，共 %d 次" % (whole, throws):
    fail("各点数频率 reads %r" % frequencies.description)
counts = [int(frequencies.getChildAtIndex(f).name.split("：")[1].split(" ")[0]) for f in range(6)]
if sum(counts) != throws:
    fail("the pooled counts %s add up to %d, not %d" % (counts, sum(counts), throws))
print("classpaste: 全选 pooled the class: %s, counts %s" % (frequencies.description, counts))
teacher.close()
print("classpaste: the teacher's program ended with exit code 0")
