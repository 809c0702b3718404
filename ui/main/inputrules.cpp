// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/inputrules.h"

#include "core/module1.h"

#include <QKeyEvent>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include <algorithm>

namespace InputRules {

namespace {

// Turns key presses and field text into decisions for the two run settings. A key press first
// becomes a character through TypedCharacter, and the refusal tests judge that character. Text
// that arrives whole is checked by IsThrowCountText or the validator, which accept the same
// strings, and the two count functions then read numbers from it.
bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

std::optional<char16_t> TypedCharacter(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Delete:   // edits, but types no character
    case Qt::Key_Tab:      // moves the focus
    case Qt::Key_Backtab:
        return std::nullopt;
    case Qt::Key_Backspace:
        return u'\b';
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return u'\r';
    case Qt::Key_Escape:
        return u'\x1b';
    default:
        break;
    }
    // Comes before the text is read, so Ctrl+V gives 22 whatever text the event carries. Being
    // below 32, it passes NotThrowCountCharacter.
    if ((event->modifiers() & Qt::ControlModifier) && event->key() >= Qt::Key_A
        && event->key() <= Qt::Key_Z)
        return static_cast<char16_t>(event->key() - Qt::Key_A + 1);
    const QString text = event->text();
    if (text.isEmpty())
        return std::nullopt;
    return text.at(0).unicode();
}

bool IsEnterKey(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

bool ThrowFieldRefuses(const QString &fieldText, char16_t c)
{
    return fieldText.size() >= MaxThrowDigits || NotThrowCountCharacter(c);
}

bool NotThrowCountCharacter(char16_t c)
{
    return c >= 32 && !IsAsciiDigit(QChar(c));
}

bool DiceFieldRefuses(const QKeyEvent *event)
{
    // Enter types '\r', so it needs its own exception here.
    return TypedCharacter(event).has_value() && !IsEnterKey(event);
}

bool IsThrowCountText(const QString &text)
{
    // Empty text passes, because all_of is true for an empty range.
    return text.size() <= MaxThrowDigits && std::all_of(text.begin(), text.end(), IsAsciiDigit);
}

QValidator *NewThrowCountValidator(QObject *parent)
{
    // The validator anchors the pattern at both ends of the whole text.
    return new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(MaxThrowDigits)), parent);
}

std::int32_t ThrowCountOf(const QString &text)
{
    return IsThrowCountText(text) ? text.toInt() : 0;   // "" reads as 0
}

std::int32_t DiceCountOf(const QString &text)
{
    bool ok = false;
    const int dice = text.toInt(&ok);
    // "0", "abc" or a number above MaxDice gives 1, so callers always get a usable count.
    return ok && dice >= 1 && dice <= Module1::MaxDice ? dice : 1;
}

} // namespace InputRules
