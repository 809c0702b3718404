// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What every window of the program needs to look right, set up once per
// process by the first window that is built: a light palette of its own,
// substitutes for the Chinese font
// names the windows ask for, the Chinese texts of Qt's own dialogs and menus,
// and the window icon.

#include <QCursor>
#include <QFont>
#include <QIcon>
#include <QLocale>

class QTranslator;

namespace Appearance {

// Safe to call any number of times; only the first call does the work.
void SetUpOnce();

// SetUpOnce(), then parent: for a window's constructor to hand its QWidget
// base, which takes the application's palette when it is built, before the
// window's first widget exists.
template <typename Parent>
Parent *SetUpFirst(Parent *parent)
{
    SetUpOnce();
    return parent;
}

// The font with OpenType shaping (kerning, ligatures), which the
// application's font leaves out; the font merging of the application's font
// stays as it is.
QFont WithShaping(QFont font);

// The language of Qt's own texts (its dialogs' buttons, a text field's
// menu): that of the windows' translation when one is loaded (own), so that
// no dialog mixes two languages, else Chinese, the windows' own.
QLocale ToolkitLocale(const QTranslator *own);

// The red traffic cone, at 16 and 32 pixels (and larger for high-DPI).
QIcon WindowIcon();

// The pointing hand of the picture buttons, hot spot at the fingertip (12, 1).
QCursor HandCursor();

} // namespace Appearance
