// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A message box whose text is shown as it stands: for texts that carry what
// pupils typed (their names, a pasted copy's cells), which a message box left
// to guess would take for markup where they hold a tag ("<小明>" shown as
// nothing, "<img src=…>" as a picture).

#include <QMessageBox>
#include <QString>

class QWidget;

namespace PlainMessage {

// The button pressed.
QMessageBox::StandardButton Show(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
                                 QMessageBox::StandardButtons buttons = QMessageBox::Ok);

} // namespace PlainMessage
