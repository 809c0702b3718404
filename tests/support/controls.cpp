// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/controls.h"

#include <QtGlobal>

namespace Controls {

void Missing(const QObject *root, const QString &name)
{
    qFatal("no control %s in %s", qPrintable(name),
           root ? qPrintable(root->objectName()) : "(no window)");
    std::abort();
}

} // namespace Controls
