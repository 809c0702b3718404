// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/common/accessiblewindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialog>
#include <QWidget>

namespace {

constexpr char Marked[] = "vorlatAnnouncedAsWindow";
constexpr char Elsewhere[] = "vorlatAccessibleElsewhere";

// A window whose children a screen reader finds as Qt lists them, less those
// read within another item.
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget *window)
        : QAccessibleWidget(window, !window->isWindow()             ? QAccessible::Grouping
                                    : qobject_cast<QDialog *>(window) ? QAccessible::Dialog
                                                                      : QAccessible::Window)
    {
    }

    int childCount() const override { return int(Children().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> children = Children();
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index])
                                                     : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        return int(Children().indexOf(static_cast<QWidget *>(child->object())));
    }

private:
    QList<QWidget *> Children() const
    {
        QList<QWidget *> children;
        for (QObject *object : widget()->children()) {
            auto *child = qobject_cast<QWidget *>(object);
            if (child && !child->isWindow() && !child->property(Elsewhere).toBool())
                children << child;
        }
        return children;
    }
};

// Qt asks with the name of each class of the object in turn, the most
// derived first: that first ask is the one answered.
QAccessibleInterface *AccessibleFor(const QString &className, QObject *object)
{
    if (!object->isWidgetType() || className != QLatin1String(object->metaObject()->className())
        || !object->property(Marked).toBool())
        return nullptr;
    return new WindowAccessible(static_cast<QWidget *>(object));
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

void AccessibleElsewhere(QWidget *widget)
{
    widget->setProperty(Elsewhere, true);
}

void AnnounceAsGroup(QWidget *panel)
{
    AnnounceAsWindow(panel);
}
