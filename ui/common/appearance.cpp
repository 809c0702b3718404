// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/common/appearance.h"

#include "rawpictures.h"
#include "ui/common/fontnames.h"
#include "ui/common/svgpicture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QTranslator>

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace {

// The light palette the windows are drawn for, whatever the desktop's: Qt's
// own light colours (those of its Fusion style), written out here because a
// dark desktop theme hands its dark colours to the style as well. Inactive
// windows look as active ones do.
QPalette LightPalette()
{
    struct Colours {
        QPalette::ColorRole role;
        QRgb active;
        QRgb disabled;
    };
    static constexpr Colours Table[] = {
        {QPalette::WindowText, 0xff000000, 0xffbebebe},
        {QPalette::Button, 0xffefefef, 0xffefefef},
        {QPalette::Light, 0xffffffff, 0xffffffff},
        {QPalette::Midlight, 0xffcacaca, 0xffcacaca},
        {QPalette::Dark, 0xff9f9f9f, 0xffbebebe},
        {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
        {QPalette::Text, 0xff000000, 0xffbebebe},
        {QPalette::BrightText, 0xffffffff, 0xffffffff},
        {QPalette::ButtonText, 0xff000000, 0xffbebebe},
        {QPalette::Base, 0xffffffff, 0xffefefef},
        {QPalette::Window, 0xffefefef, 0xffefefef},
        {QPalette::Shadow, 0xff767676, 0xffb1b1b1},
        {QPalette::Highlight, 0xff308cc6, 0xff919191},
        {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
        {QPalette::Link, 0xff0000ff, 0xff0000ff},
        {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
        {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7},
        {QPalette::NoRole, 0xff000000, 0xff000000},
        {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
        {QPalette::ToolTipText, 0xff000000, 0xff000000},
        {QPalette::PlaceholderText, 0x80000000, 0x80000000},
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        {QPalette::Accent, 0xff308cc6, 0xff919191},   // as Highlight, Qt's default for it
#endif
    };
    // Each Qt release may add roles (6.6 added Accent): every role this Qt
    // has must be in the table, or a dark desktop's colour would show in it.
    static_assert(std::size(Table) == QPalette::NColorRoles,
                  "LightPalette lacks a colour role of this Qt release");
    QPalette palette;
    for (const Colours &c : Table) {
        const QColor active = QColor::fromRgba(c.active);
        palette.setColor(QPalette::Active, c.role, active);
        palette.setColor(QPalette::Inactive, c.role, active);
        palette.setColor(QPalette::Disabled, c.role, QColor::fromRgba(c.disabled));
    }
    return palette;
}

} // namespace

namespace Appearance {

void SetUpOnce()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    // The windows are drawn on fixed light pictures: their texts, fields and
    // dice keep their light colours on a dark desktop too.
    QApplication::setPalette(LightPalette());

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

    // Without a face that has Chinese, every text but the digits is boxes: say
    // so, once, with what to install.
    if (QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty())
        std::fputs("vorlat：找不到含有中文字形的字体，文字将显示为方框。请安装 fonts-noto-cjk 软件包。\n"
                   "vorlat: no installed font has Chinese characters, so the texts will show as "
                   "boxes. Install the package fonts-noto-cjk.\n",
                   stderr);

    // The windows' texts are Chinese and digits, which draw the same glyph by
    // glyph, so they are laid out without OpenType shaping; a text that needs
    // it (a Latin word whose kerning shows, the chart's readings) asks for it
    // again with WithShaping().
    QFont font(FontNames::SongTi, 9);
    int strategy = QFont::PreferNoShaping;
    if (installed(FontNames::SongTiSubstitutes) && installed(FontNames::HeiTiSubstitutes))
        strategy |= QFont::NoFontMerging;
    font.setStyleStrategy(QFont::StyleStrategy(strategy));
    // QApplication's, not QGuiApplication's: it also drops the fonts a
    // desktop theme hands each kind of widget (Qt 6.8's GTK theme names one
    // for buttons, labels and check boxes, without Chinese), so that every
    // widget takes this one.
    QApplication::setFont(font);

    if (QCoreApplication *app = QCoreApplication::instance()) {
        QTranslator *own = nullptr;
#ifdef VORLAT_TRANSLATED
        // The windows' own texts in the user's language, where one is built
        // in; the Chinese source texts otherwise.
        own = new QTranslator(app);
        if (own->load(QLocale(), QStringLiteral("vorlat"), QStringLiteral("_"), QStringLiteral(":/i18n"))) {
            QCoreApplication::installTranslator(own);
        } else {
            delete own;
            own = nullptr;
        }
#endif
        // Qt's own texts (the context menu of a text field, message box
        // buttons) in the same language, where the system has Qt's
        // translations of it.
        auto *toolkit = new QTranslator(app);
        if (toolkit->load(ToolkitLocale(own), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(toolkit);
        else
            delete toolkit;
    }
}

QLocale ToolkitLocale(const QTranslator *own)
{
    if (own != nullptr && !own->isEmpty() && !own->language().isEmpty())
        return QLocale(own->language());
    return QLocale(QLocale::Chinese, QLocale::China);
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
    return QCursor(SvgPicture::Render(QStringLiteral(":/assets/hand.svg"), RawPictures::Hand, ratio),
                   12, 1);
}

} // namespace Appearance
