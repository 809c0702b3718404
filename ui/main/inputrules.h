// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the keyboard and pasted text may do to the two settings of a run. The
// throw count takes up to five ASCII digits: a typed character is refused when
// the field already holds five characters, or when it is printable and not a
// digit, so control characters (Backspace, Ctrl+V...) pass while there is
// room. The dice count takes no typed character at all. No window needed.

#include "core/module1.h"

#include <QString>

#include <cstdint>
#include <optional>

class QKeyEvent;
class QValidator;
class QObject;

namespace InputRules {

using Module1::MaxThrowDigits;

// The character a key press types, or nothing for keys that type none. Keys
// that stand for control characters are recognised by the key, because
// keyboards and Qt Test disagree on their text (X11 gives Delete the text
// "\x7f" and Ctrl+V "\x16"; Qt Test gives Delete no text and Ctrl+V "v").
std::optional<char16_t> TypedCharacter(const QKeyEvent *event);

bool IsEnterKey(const QKeyEvent *event);

// Whether the throw field, holding fieldText, refuses typed character c.
bool ThrowFieldRefuses(const QString &fieldText, char16_t c);
// Whether a throw count's field refuses c whatever it holds: a character
// that types something (not a control key) other than a digit.
bool NotThrowCountCharacter(char16_t c);

// Whether the dice field refuses the key press: every typed character, so
// the dice count is only chosen from the list (arrows and the mouse still
// choose, Enter still starts).
bool DiceFieldRefuses(const QKeyEvent *event);

// Up to five ASCII digits and nothing else. Unicode digit classes are not
// used on purpose: full-width "１２３" or "٣" must not get in.
bool IsThrowCountText(const QString &text);

// The validator that keeps the throw field to IsThrowCountText however text
// arrives: pasting, dropping, an input method.
QValidator *NewThrowCountValidator(QObject *parent);

// The throw count in the field, or 0 when it is empty or not a whole number
// of up to five digits.
std::int32_t ThrowCountOf(const QString &text);

// The dice count in the field; the list only offers "1" to "6".
std::int32_t DiceCountOf(const QString &text);

} // namespace InputRules
