// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/keys.h"

#include <QTest>

namespace Keys {

Stroke Char(char c)
{
    const QChar ch = QChar::fromLatin1(c);
    // Qt numbers these keys by their upper-case Latin-1 code, so 'c' and 'C' both give Key_C and
    // '5' gives Key_5. The case survives only in the text; no Shift is added.
    const Qt::Key key = c >= 'a' && c <= 'z' ? Qt::Key(Qt::Key_A + (c - 'a'))
                                             : Qt::Key(ch.toUpper().unicode());
    return {key, QString(ch)};
}

Strokes Chars(const char *text)
{
    Strokes strokes;
    for (const char *c = text; *c; ++c)
        strokes << Char(*c);
    return strokes;
}

void Send(QWidget *widget, const Strokes &strokes)
{
    for (const Stroke &s : strokes) {
        // This call takes the text as given, which lets a stroke carry a platform's own text.
        QTest::sendKeyEvent(QTest::Press, widget, s.key, s.text, s.modifiers);
        QTest::sendKeyEvent(QTest::Release, widget, s.key, s.text, s.modifiers);
    }
}

} // namespace Keys
