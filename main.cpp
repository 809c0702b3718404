// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/form1.h"

#include <QApplication>

#include <cstdio>

namespace {

// Whether there is a display to show the windows on. Without one Qt would
// abort with its generic advice to reinstall the program; on Linux and the
// other X11 and Wayland systems that is checked here first.
bool HasDisplay()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS) && !defined(Q_OS_ANDROID)
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
#else
    return true;
#endif
}

} // namespace

int main(int argc, char *argv[])
{
    if (!HasDisplay()) {
        std::fputs("vorlat：找不到图形显示，无法打开窗口。请在桌面会话中启动本程序。\n"
                    "vorlat: no graphical display was found (neither DISPLAY nor WAYLAND_DISPLAY "
                    "is set), so no window can open. Start the program from a desktop session.\n",
                    stderr);
        return 1;
    }
    QApplication app(argc, argv);
    Form1 form;
    form.show();
    return app.exec();
}
