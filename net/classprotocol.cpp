// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/classprotocol.h"

namespace ClassProtocol {

namespace {

// Writes and reads the class messages: Message joins kind, fields and body, and Parse takes them
// apart behind the same Start text. The space that ends Start keeps a version 12 from passing as
// version 1.
QString Start() { return QStringLiteral("vorlat-class %1 ").arg(Version); }

} // namespace

QString Message(const QString &kind, const QStringList &fields, const QString &body)
{
    QString line = Start() + kind;
    for (const QString &field : fields) {
        QString clean = field;
        // A tab or newline inside a field would shift the fields after it or start the body early.
        clean.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        line += QLatin1Char('\t') + clean;
    }
    return line + QLatin1Char('\n') + body;
}

Parsed Parse(QStringView text)
{
    Parsed parsed;
    const qsizetype end = text.indexOf(QLatin1Char('\n'));
    const QStringView first = end < 0 ? text : text.first(end);
    if (!first.startsWith(Start()))
        return parsed;
    const QStringList parts = first.sliced(Start().size()).toString().split(QLatin1Char('\t'));
    // Start with nothing behind it is no message.
    if (parts.first().isEmpty())
        return parsed;
    parsed.ok = true;
    parsed.kind = parts.first();
    parsed.fields = parts.mid(1);
    parsed.body = end < 0 ? QString() : text.sliced(end + 1).toString();
    return parsed;
}

} // namespace ClassProtocol
