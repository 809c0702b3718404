// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Key presses as real keyboards deliver them, for the tests of the key
// filters and the monkey test: the key, the text the platform attaches to
// it, and the modifiers.

#include <QList>
#include <QMetaType>
#include <QString>

class QWidget;

struct Stroke {
    Qt::Key key;
    QString text;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
using Strokes = QList<Stroke>;

namespace Keys {

// The stroke that types the ASCII character c, and one for each of text.
Stroke Char(char c);
Strokes Chars(const char *text);

// X11's texts for the keys that Qt Test describes differently.
inline const Stroke X11Delete{Qt::Key_Delete, QStringLiteral("\x7f")};
inline const Stroke X11CtrlV{Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier};
inline const Stroke X11Backspace{Qt::Key_Backspace, QStringLiteral("\b")};
// Qt Test's own texts for the same keys.
inline const Stroke TestDelete{Qt::Key_Delete, QString()};
inline const Stroke TestCtrlV{Qt::Key_V, QStringLiteral("v"), Qt::ControlModifier};

// Presses and releases each stroke on widget.
void Send(QWidget *widget, const Strokes &strokes);

} // namespace Keys

Q_DECLARE_METATYPE(Stroke)
