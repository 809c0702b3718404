// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Finding a control of a window by its name in the design (its objectName),
// for tests and benchmarks: a control that is not there ends the run at once,
// with its name, instead of a null pointer crashing somewhere later.

#include <QObject>
#include <QString>

#include <cstdlib>

namespace Controls {

[[noreturn]] void Missing(const QObject *root, const QString &name);

template <typename T = QObject>
T *Find(const QObject *root, const QString &name)
{
    auto *found = root ? root->findChild<T *>(name) : nullptr;
    if (!found)
        Missing(root, name);
    return found;
}

template <typename T = QObject>
T *Find(const QObject *root, const char *name)
{
    return Find<T>(root, QString::fromUtf8(name));
}

} // namespace Controls
