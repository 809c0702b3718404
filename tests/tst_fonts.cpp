// SPDX-FileCopyrightText: 2027 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The faces the windows' texts are drawn in on a machine with Windows' own
// Chinese faces. Its own process: the faces it adds would stay in the font
// cache of the tests after it. (Without them, a stand-in that draws Chinese:
// tst_form1's chineseFontsResolve, tst_glyphs.)

#include "ui/common/fontnames.h"
#include "ui/main/form1.h"
#include "ui/throw/form2.h"
#include "tests/support/controls.h"
#include "tests/support/qtest.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>

class TestFonts : public QObject {
    Q_OBJECT

private slots:
    void windowsFacesFirst();
};

// 宋体 and 黑体 are Windows' SimSun and SimHei where the machine has them, not
// a stand-in of other metrics: here copies of Noto CJK, SimSun named 宋体 too
// as Windows' is (the windows ask for it by that name), SimHei in English
// alone (found as the first of 黑体's stand-ins).
void TestFonts::windowsFacesFirst()
{
#ifdef VORLAT_WINDOWS_FACES
    QVERIFY(QFontDatabase::addApplicationFont(QStringLiteral(VORLAT_WINDOWS_FACES "/SimSun.otf")) >= 0);
    QVERIFY(QFontDatabase::addApplicationFont(QStringLiteral(VORLAT_WINDOWS_FACES "/SimHei.otf")) >= 0);
    Form1 main;
    for (const char *name : {"Label7", "Label3", "Label4(2)"})
        QCOMPARE(QFontInfo(Controls::Find<QLabel>(&main, QLatin1String(name))->font()).family(), QStringLiteral("SimSun"));
    QCOMPARE(QFontInfo(QFont(FontNames::SongTi, 9)).family(), QStringLiteral("SimSun"));
    QCOMPARE(QFontInfo(QFont(FontNames::HeiTi, 20)).family(), QStringLiteral("SimHei"));
#else
    QSKIP("no Noto CJK to make Windows' faces from");
#endif
}

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
