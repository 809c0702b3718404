// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One start of the floor the program is measured against, up to its first
// painted frame. A program of its own that links Qt Widgets and nothing else:
//   bench_floor text   a window of the main window's size with one label of
//                      Chinese text in the program's CJK serif face, named as
//                      fontconfig knows it: what any window that shows Chinese
//                      costs, since it takes the font system up;
//   bench_floor bare   the same window, empty.
// Prints what bench_firstframe prints, and quits.

#include "bench/firstframe.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char *argv[])
{
    const bool text = argc > 1 && std::strcmp(argv[1], "text") == 0;
    QApplication app(argc, argv);
    QWidget window;
    window.resize(624, 471);
    if (text) {
        auto *label = new QLabel(QStringLiteral("骰子数目"), &window);
        label->setFont(QFont(QStringLiteral("Noto Serif CJK SC"), 9));
        label->move(20, 20);
    }
    FirstFrame::Watcher watcher;
    window.installEventFilter(&watcher);
    window.show();
    return app.exec();
}
