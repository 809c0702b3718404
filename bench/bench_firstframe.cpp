// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One start of the program up to its first painted frame: the main window
// built and shown as main.cpp does it. Prints the time since the launcher
// started the process and the peak resident memory then, and quits.

#include "bench/firstframe.h"
#include "ui/main/form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Form1 window;
    FirstFrame::Watcher watcher;
    window.installEventFilter(&watcher);
    window.show();
    return app.exec();
}
