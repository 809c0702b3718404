// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/common/accessiblewindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

constexpr char Marked[] = "vorlatAnnouncedAsWindow";

// Qt asks with the name of each class of the object in turn, the most
// derived first: that first ask is the one answered.
QAccessibleInterface *AccessibleFor(const QString &className, QObject *object)
{
    if (!object->isWidgetType() || className != QLatin1String(object->metaObject()->className())
        || !object->property(Marked).toBool())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
}

} // namespace

void AnnounceAsWindow(QWidget *window)
{
    static const bool installed = [] {
        QAccessible::installFactory(AccessibleFor);
        return true;
    }();
    Q_UNUSED(installed);
    window->setProperty(Marked, true);
}
