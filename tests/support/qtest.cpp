// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/qtest.h"

#include <QByteArray>

namespace TestText {

namespace {

// Longer texts are cut: a whole pasted class would fill the screen.
constexpr qsizetype MostShown = 600;

QString Escaped(QStringView text)
{
    QString out;
    qsizetype shown = 0;
    for (const QChar c : text) {
        // Counts characters read, not written, so escapes do not shorten the text: 600 are shown
        // whole, and a 601st becomes the ellipsis.
        if (shown++ >= MostShown) {
            out += QStringLiteral("…");
            break;
        }
        // Each continue goes on with the next character of the loop, past the category test below.
        switch (c.unicode()) {
        case '\n': out += QStringLiteral("\\n"); continue;
        case '\t': out += QStringLiteral("\\t"); continue;
        case '\r': out += QStringLiteral("\\r"); continue;
        case '"': out += QStringLiteral("\\\""); continue;
        case '\\': out += QStringLiteral("\\\\"); continue;
        default: break;
        }
        const QChar::Category kind = c.category();
        if (kind == QChar::Other_Control || kind == QChar::Other_Format || kind == QChar::Separator_Line
            || kind == QChar::Separator_Paragraph)
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return QLatin1Char('"') + out + QLatin1Char('"');
}

const char *Copied(const QString &text)
{
    // The UTF-8 bytes are a temporary, so the caller needs a copy of its own; qstrdup allocates
    // with new[], matching the delete[] in Qt Test.
    return qstrdup(text.toUtf8().constData());
}

} // namespace

const char *Quoted(QStringView text)
{
    return Copied(Escaped(text));
}

const char *Quoted(const QStringList &texts)
{
    // Each text is escaped and cut by itself, so the limit is per entry; an empty list reads ().
    QStringList each;
    for (const QString &text : texts)
        each << Escaped(text);
    return Copied(QLatin1Char('(') + each.join(QStringLiteral(", ")) + QLatin1Char(')'));
}

} // namespace TestText
