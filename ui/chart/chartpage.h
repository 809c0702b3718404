// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How the chart window's pages are put together: a view taking the room,
// its controls in rows beneath, its buttons named for tests and tools and
// described for screen readers.

#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <initializer_list>

namespace ChartPage {

// A page: its view taking the room, the controls in rows beneath.
inline QWidget *PageOf(QWidget *view, std::initializer_list<QWidget *> below)
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(view, 1);
    for (QWidget *widget : below)
        layout->addWidget(widget);
    return page;
}

inline QPushButton *Button(const QString &text, const char *name, const QString &description)
{
    auto *button = new QPushButton(text);
    button->setObjectName(QLatin1String(name));
    button->setAccessibleDescription(description);
    return button;
}

} // namespace ChartPage
