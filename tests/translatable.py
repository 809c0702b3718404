#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Vorlat developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Every text the windows show can be translated: each Chinese string in the
program's sources is inside a tr() (or its like) that lupdate finds, and the
translator's template, translations/vorlat.ts, holds exactly the texts of the
sources as they are now.

    tests/translatable.py SOURCE_DIR LUPDATE
"""

import pathlib
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

source_dir = pathlib.Path(sys.argv[1])
lupdate = sys.argv[2]

# Chinese that is not a text of the windows, each with its reason.
NOT_TEXTS = {
    # Font family names the program asks fontconfig for.
    "ui/common/fontnames.h": {"宋体", "黑体"},
    # A message to the terminal, in Chinese and English, printed before the
    # windows and their translations are set up.
    "ui/common/appearance.cpp": {"vorlat：找不到含有中文字形的字体，文字将显示为方框。请安装 fonts-noto-cjk 软件包。\n"},
}

CJK = re.compile("[\u3000-\u303f\u4e00-\u9fff\uff00-\uffef]")
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def code_only(text):
    """The source without its comments, string literals kept."""
    out, i = [], 0
    while i < len(text):
        if text.startswith("//", i):
            i = text.find("\n", i)
            i = len(text) if i < 0 else i
        elif text.startswith("/*", i):
            i = text.find("*/", i) + 2
        elif text[i] in "\"'":
            quote, j = text[i], i + 1
            while text[j] != quote:
                j += 2 if text[j] == "\\" else 1
            out.append(text[i:j + 1])
            i = j + 1
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def messages(ts_file):
    root = ET.parse(ts_file).getroot()
    return {(context.findtext("name"), message.findtext("source"))
            for context in root.iter("context") for message in context.iter("message")}


failures = []
# Headers first: lupdate learns the classes there that the sources' tr() belong to.
sources = sorted((p for d in ("core", "net", "ui") for p in (source_dir / d).rglob("*")
                  if p.suffix in (".cpp", ".h")), key=lambda p: (p.suffix != ".h", p))
with tempfile.TemporaryDirectory() as scratch:
    fresh = pathlib.Path(scratch) / "vorlat.ts"
    subprocess.run([lupdate, "-silent", "-I", str(source_dir), "-source-language", "zh_CN", "-no-obsolete",
                    "-locations", "none", *map(str, sources), "-ts", str(fresh)], check=True)
    found = messages(fresh)
    template = source_dir / "translations" / "vorlat.ts"
    if not template.exists():
        failures.append("translations/vorlat.ts is missing")
    elif messages(template) != found:
        failures.append("translations/vorlat.ts is out of date (cmake --build build --target "
                        "update_translations): not in it: %s; no longer in the sources: %s" % (
                            sorted(found - messages(template)), sorted(messages(template) - found)))

texts = {source for _, source in found}
for path in sources:
    relative = path.relative_to(source_dir).as_posix()
    for literal in LITERAL.findall(code_only(path.read_text(encoding="utf-8"))):
        literal = re.sub(r"\\(.)", lambda m: {"n": "\n"}.get(m.group(1), m.group(1)), literal)
        if not CJK.search(literal) or literal in NOT_TEXTS.get(relative, set()):
            continue
        if not any(literal in text for text in texts):
            failures.append("%s: \"%s\" is not marked for translation" % (relative, literal))

for failure in failures:
    print("translatable: " + failure, file=sys.stderr)
if failures:
    sys.exit(1)
print("translatable: %d texts in %d contexts, all marked, the template current"
      % (len(found), len({context for context, _ in found})))
