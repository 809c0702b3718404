// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/common/appearance.h"

#include "ui/common/fontnames.h"
#include "ui/common/svgpicture.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QScreen>
#include <QTranslator>

#include <algorithm>

namespace Appearance {

void SetUpOnce()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    // The windows ask for 宋体 and 黑体 by their Chinese names; Windows has them
    // under those names, elsewhere the substitutes stand in.
    QFont::insertSubstitutions(FontNames::SongTi, FontNames::SongTiSubstitutes);
    QFont::insertSubstitutions(FontNames::HeiTi, FontNames::HeiTiSubstitutes);

    // Every text of the program is in the Chinese face, Qt's own included (the
    // message box, the menus, a text field's standard menu): windows do not
    // pass their font on to the dialogs and menus they open, which take the
    // application's. Where both stand-ins are installed, that face also has
    // every Latin letter, digit and full-width mark the program shows, so Qt
    // need not line up other fonts for characters a face lacks, a search
    // through every font of the system when the first window starts. Where
    // they are not, merging stays on so that some installed face draws them.
    const auto installed = [families = QFontDatabase::families()](const QStringList &names) {
        return std::any_of(names.begin(), names.end(),
                           [&](const QString &name) { return families.contains(name); });
    };

    // The windows' texts are Chinese and digits, which draw the same glyph by
    // glyph, so they are laid out without OpenType shaping; a text that needs
    // it (a Latin word whose kerning shows, the chart's readings) asks for it
    // again with WithShaping().
    QFont font(FontNames::SongTi, 9);
    int strategy = QFont::PreferNoShaping;
    if (installed(FontNames::SongTiSubstitutes) && installed(FontNames::HeiTiSubstitutes))
        strategy |= QFont::NoFontMerging;
    font.setStyleStrategy(QFont::StyleStrategy(strategy));
    QGuiApplication::setFont(font);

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

QFont WithShaping(QFont font)
{
    font.setStyleStrategy(QFont::StyleStrategy(QGuiApplication::font().styleStrategy()
                                               & ~QFont::PreferNoShaping));
    return font;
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
