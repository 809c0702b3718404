// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/common/plainmessage.h"

namespace PlainMessage {

// Builds the box on the stack and blocks in exec(), which runs its own event loop, so timers and
// other events still arrive before Show returns.
QMessageBox::StandardButton Show(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
                                 QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, title, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    return QMessageBox::StandardButton(box.exec());
}

} // namespace PlainMessage
