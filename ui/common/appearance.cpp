#include "ui/common/appearance.h"

#include "ui/common/svgpicture.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QScreen>
#include <QTranslator>

namespace Appearance {

void SetUpOnce()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    // The windows ask for 宋体 and 黑体 by their Chinese names. Windows has them
    // under those names; elsewhere take the system's own Song and Hei faces,
    // then Debian's Noto CJK, then other common free CJK families.
    QFont::insertSubstitutions(SongTi, {
        QStringLiteral("SimSun"), QStringLiteral("NSimSun"),
        QStringLiteral("Songti SC"), QStringLiteral("STSong"),
        QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Source Han Serif SC"),
        QStringLiteral("AR PL UMing CN"), QStringLiteral("Noto Sans CJK SC"),
        QStringLiteral("WenQuanYi Zen Hei"),
    });
    QFont::insertSubstitutions(HeiTi, {
        QStringLiteral("SimHei"), QStringLiteral("Heiti SC"),
        QStringLiteral("STHeiti"), QStringLiteral("PingFang SC"),
        QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Source Han Sans SC"),
        QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("Microsoft YaHei"),
    });

    // Qt's own texts (the context menu of a text field, message box buttons)
    // in Chinese, where the system has Qt's translations.
    if (QCoreApplication *app = QCoreApplication::instance()) {
        auto *translator = new QTranslator(app);
        if (translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                             QStringLiteral("_"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    }
}

QIcon WindowIcon()
{
    QIcon icon;
    // The 16-pixel cone is drawn separately so it stays crisp that small.
    icon.addPixmap(SvgPicture::Render(QStringLiteral(":/assets/icon-16.svg"), QSize(16, 16), 1.0));
    for (int size : {32, 48, 64, 128})
        icon.addPixmap(SvgPicture::Render(QStringLiteral(":/assets/icon.svg"), QSize(size, size), 1.0));
    return icon;
}

QCursor HandCursor()
{
    const qreal ratio = qGuiApp && qGuiApp->primaryScreen()
        ? qGuiApp->primaryScreen()->devicePixelRatio() : 1.0;
    return QCursor(SvgPicture::Render(QStringLiteral(":/assets/hand.svg"), QSize(32, 32), ratio),
                   12, 1);
}

} // namespace Appearance
