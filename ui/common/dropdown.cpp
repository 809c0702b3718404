// SPDX-FileCopyrightText: 2027 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/common/dropdown.h"

#include <QGuiApplication>

// Off Wayland every popup may open; on Wayland only one from a widget in the active window, so
// null is refused there and showPopup does nothing.
bool DropDown::PopupCanOpen(const QWidget *widget)
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return true;
    return widget && widget->isActiveWindow();
}

void DropDown::showPopup()
{
    if (PopupCanOpen(this))
        QComboBox::showPopup();
}

void DropDown::SetLabel(const QString &label)
{
    setAccessibleName(label);
    setAccessibleDescription(label);
}
