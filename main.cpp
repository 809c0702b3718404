// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/form1.h"

#include <QApplication>
#include <QByteArray>
#include <QtGlobal>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Whether a display is named at all. Without one Qt would abort with its
// generic advice to reinstall the program; on Linux and the other X11 and
// Wayland systems that is checked here first.
bool HasDisplay()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS) && !defined(Q_OS_ANDROID)
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
#else
    return true;
#endif
}

void SayNoDisplay()
{
    std::fputs("vorlat：找不到图形显示，无法打开窗口。请在桌面会话中启动本程序。\n"
               "vorlat: no graphical display was found (neither DISPLAY nor WAYLAND_DISPLAY "
               "is set), so no window can open. Start the program from a desktop session.\n",
               stderr);
}

// A display that is named but cannot be reached (no server at DISPLAY, no
// socket at WAYLAND_DISPLAY, a QT_QPA_PLATFORM that does not exist): Qt
// reports it as a fatal message while the application is being set up.
QtMessageHandler previousHandler = nullptr;

void DuringSetUp(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        previousHandler(type, context, message);
        return;
    }
    const auto value = [](const char *name) {
        return qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray("（未设置 / not set）");
    };
    std::fprintf(stderr,
                 "vorlat：无法连接图形显示，无法打开窗口。请检查 DISPLAY、WAYLAND_DISPLAY 和 "
                 "QT_QPA_PLATFORM，或在桌面会话中启动本程序。\n"
                 "vorlat: the graphical display cannot be reached, so no window can open. Check "
                 "DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM, or start the program from a desktop "
                 "session.\n"
                 "  DISPLAY=%s\n  WAYLAND_DISPLAY=%s\n  QT_QPA_PLATFORM=%s\n",
                 value("DISPLAY").constData(), value("WAYLAND_DISPLAY").constData(),
                 value("QT_QPA_PLATFORM").constData());
    std::fflush(stderr);
    std::_Exit(1);
}

// Qt takes QT_SCALE_FACTOR as it stands; at 0 no window shows and below 0
// the windows cannot be drawn. A factor that is not a positive number is
// ignored, with a word.
void DropBadScaleFactor()
{
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        return;
    bool ok = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    if (ok && std::isfinite(factor) && factor > 0)
        return;
    std::fprintf(stderr,
                 "vorlat：QT_SCALE_FACTOR=%s 不是正数，已忽略。\n"
                 "vorlat: QT_SCALE_FACTOR=%s is not a positive number; it is ignored.\n",
                 qgetenv("QT_SCALE_FACTOR").constData(), qgetenv("QT_SCALE_FACTOR").constData());
    qunsetenv("QT_SCALE_FACTOR");
}

} // namespace

int main(int argc, char *argv[])
{
    if (!HasDisplay()) {
        SayNoDisplay();
        return 1;
    }
    DropBadScaleFactor();
    previousHandler = qInstallMessageHandler(DuringSetUp);
    QApplication app(argc, argv);
    qInstallMessageHandler(previousHandler);
    Form1 form;
    form.show();
    return app.exec();
}
