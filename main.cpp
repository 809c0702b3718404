// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/common/svgpicture.h"
#include "ui/main/form1.h"

#include <QApplication>
#include <QByteArray>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#if defined(Q_OS_UNIX)
#include <langinfo.h>
#endif

namespace {

// Whether a display is named at all. Without one Qt would abort with its
// generic advice to reinstall the program; on Linux and the other X11 and
// Wayland systems that is checked here first.
bool HasDisplay(bool platformGiven)
{
    if (platformGiven)   // -platform on the command line
        return true;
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
// Qt scales the windows by QT_FONT_DPI over 96 too, and at some scale their
// pictures no longer fit in what Qt lets a picture take (a factor of 40 left
// the windows without them, 50 crashed inside Qt's painting): the two
// together are held to the largest ratio the pictures can be drawn at, with
// a word.
void CheckScaleFactors()
{
    bool ok = false;
    double factor = 1;
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
        if (!ok || !std::isfinite(factor) || factor <= 0) {
            std::fprintf(stderr,
                         "vorlat：QT_SCALE_FACTOR=%s 不是正数，已忽略。\n"
                         "vorlat: QT_SCALE_FACTOR=%s is not a positive number; it is ignored.\n",
                         qgetenv("QT_SCALE_FACTOR").constData(), qgetenv("QT_SCALE_FACTOR").constData());
            qunsetenv("QT_SCALE_FACTOR");
            factor = 1;
        }
    }
    double fontScale = 1;
    const double fontDpi = qEnvironmentVariable("QT_FONT_DPI").toDouble(&ok);
    if (ok && std::isfinite(fontDpi) && fontDpi > 0)
        fontScale = fontDpi / 96;
    // One decimal, rounded down, so that the ratio used is one that works.
    const double largest = std::floor(SvgPicture::LargestDevicePixelRatio() * 10) / 10;
    if (fontScale > largest) {
        const int dpi = int(std::floor(96 * largest));
        std::fprintf(stderr,
                     "vorlat：QT_FONT_DPI=%s 太大，窗口的图片画不出来，按 %d 显示。\n"
                     "vorlat: QT_FONT_DPI=%s is too large to draw the windows' pictures at; %d is used.\n",
                     qgetenv("QT_FONT_DPI").constData(), dpi, qgetenv("QT_FONT_DPI").constData(), dpi);
        qputenv("QT_FONT_DPI", QByteArray::number(dpi));
        fontScale = dpi / 96.0;
    }
    if (factor * fontScale > largest) {
        const double held = std::max(0.1, std::floor(largest / fontScale * 10) / 10);
        const QByteArray heldText = QByteArray::number(held, 'g', 4);
        std::fprintf(stderr,
                     "vorlat：QT_SCALE_FACTOR=%s 太大，窗口的图片画不出来，按 %s 显示。\n"
                     "vorlat: QT_SCALE_FACTOR=%s is too large to draw the windows' pictures at; %s is used.\n",
                     qgetenv("QT_SCALE_FACTOR").constData(), heldText.constData(),
                     qgetenv("QT_SCALE_FACTOR").constData(), heldText.constData());
        qputenv("QT_SCALE_FACTOR", heldText);
    }
}

// What the command line asks for: the program's window (with Qt's own
// options, such as -platform or -display, passed on to Qt), or a word only.
enum class Asked { Window, Version, Help, Wrong };

struct CommandLine {
    Asked asked = Asked::Window;
    bool platformGiven = false;
};

CommandLine ReadCommandLine(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    // Qt's options are written with one dash: -platform offscreen.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    parser.addOption(version);
    parser.addOption(help);
    for (const char *name : {"platform", "platformpluginpath", "platformtheme", "plugin", "display",
                             "geometry", "qwindowgeometry", "qwindowicon", "qwindowtitle", "style",
                             "stylesheet", "session", "name", "title", "visual"})
        parser.addOption(QCommandLineOption(QLatin1String(name), QString(), QStringLiteral("value")));
    for (const char *name : {"reverse", "widgetcount", "nograb", "dograb", "sync"})
        parser.addOption(QCommandLineOption(QLatin1String(name), QString()));
    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
        const QString wrong = parser.positionalArguments().isEmpty()
            ? parser.errorText()
            : QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first());
        std::fprintf(stderr,
                     "vorlat：无法理解命令行（%s）。请用 vorlat --help 查看可用的选项。\n"
                     "vorlat: %s See vorlat --help for the options.\n",
                     qPrintable(wrong), qPrintable(wrong));
        return {Asked::Wrong};
    }
    if (parser.isSet(help))
        return {Asked::Help};
    if (parser.isSet(version))
        return {Asked::Version};
    return {Asked::Window, parser.isSet(QStringLiteral("platform"))};
}

void SayHelp()
{
    std::fputs("用法：vorlat [选项]\n"
               "模拟抛掷 1 到 6 枚骰子，统计各点数出现的频数和频率。\n"
               "  -h, --help     显示本帮助后退出\n"
               "  -v, --version  显示版本后退出\n"
               "Qt 的通用选项（如 -platform、-display、-style）照常有效。\n"
               "\n"
               "Usage: vorlat [options]\n"
               "Simulates throwing 1 to 6 dice and counts how often each face comes up.\n"
               "  -h, --help     show this help and exit\n"
               "  -v, --version  show the version and exit\n"
               "Qt's general options (such as -platform, -display, -style) work as usual.\n",
               stdout);
}

// The windows' titles are Chinese, and Xlib writes a title into the
// window's WM_NAME in the character set of the locale. Under the C locale
// (LANG unset, as on a fresh minimal system or in a bare service) that set
// has no Chinese, and window lists that read WM_NAME show the title garbled.
// Qt itself works in UTF-8 whatever the locale, and so, there, does the
// program's character set; a locale the user chose is kept as it is.
void UseUtf8UnderCLocale()
{
#if defined(Q_OS_UNIX)
    // Qt sets the locale from the environment again when it starts: the
    // character set is given there.
    const char *locale = std::setlocale(LC_CTYPE, "");
    const bool plain = locale == nullptr || std::strcmp(locale, "C") == 0
        || std::strcmp(locale, "POSIX") == 0;
    if (plain && std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0
        && std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr)
        qputenv(qEnvironmentVariableIsEmpty("LC_ALL") ? "LC_CTYPE" : "LC_ALL", "C.UTF-8");
#endif
}

} // namespace

int main(int argc, char *argv[])
{
    UseUtf8UnderCLocale();
    const CommandLine commandLine = ReadCommandLine(argc, argv);
    switch (commandLine.asked) {
    case Asked::Help:
        SayHelp();
        return 0;
    case Asked::Version:
        std::printf("vorlat %s\n", VORLAT_VERSION);
        return 0;
    case Asked::Wrong:
        return 2;
    case Asked::Window:
        break;
    }
    if (!HasDisplay(commandLine.platformGiven)) {
        SayNoDisplay();
        return 1;
    }
    CheckScaleFactors();
    previousHandler = qInstallMessageHandler(DuringSetUp);
    QApplication app(argc, argv);
    qInstallMessageHandler(previousHandler);
    // The window's identity on Wayland (its app_id): the menu entry's name,
    // so that docks tie the window to its entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(VORLAT_APP_ID));
    QCoreApplication::setApplicationVersion(QStringLiteral(VORLAT_VERSION));
    Form1 form;
    form.show();
    return app.exec();
}
