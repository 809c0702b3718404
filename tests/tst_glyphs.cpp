// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text the program or Qt shows is drawn in a face that has its glyphs,
// also in a locale that is not Chinese (CTest runs this under C.UTF-8, whose
// default face has no Chinese at all): both windows, the missing-count
// message box, the results table's menu and the throw field's own menu. A
// character that no face of the font draws comes out as glyph 0, the box.

#include "core/chartmath.h"
#include "core/module1.h"
#include "ui/chart/chartview.h"
#include "ui/chart/chartwindow.h"
#include "ui/chart/fairnessreading.h"
#include "ui/main/form1.h"
#include "ui/throw/form2.h"
#include "tests/support/run.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>
#include <memory>

using namespace Module1;

namespace {

// Whether font draws some character of text as glyph 0.
bool HasMissingGlyph(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(100000);
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return std::any_of(runs.begin(), runs.end(), [](const QGlyphRun &run) {
        return run.glyphIndexes().contains(0u);
    });
}

// The characters of text that font draws as glyph 0, or empty when it has
// them all. A menu entry's "&" and the tab before its shortcut are markup,
// not text.
QString MissingGlyphs(QString text, const QFont &font)
{
    text.remove(QLatin1Char('&'));
    QString missing;
    for (const QString &part : text.split(QLatin1Char('\t'), Qt::SkipEmptyParts)) {
        if (!HasMissingGlyph(part, font))
            continue;
        for (QChar c : part)
            if (!c.isSpace() && HasMissingGlyph(QString(c), font))
                missing += c;
        if (missing.isEmpty())
            missing = part;   // only drawn wrongly together
    }
    return missing;
}

struct Shown {
    QString where;
    QString text;
    QFont font;
};

// Every non-empty text that the widgets under root show, with the font each
// draws it in.
QList<Shown> TextsOf(QWidget *root)
{
    QList<Shown> shown;
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *w : widgets) {
        if (w != root && !w->isVisibleTo(root))
            continue;
        const QString where = QStringLiteral("%1 %2").arg(
            QString::fromLatin1(w->metaObject()->className()), w->objectName());
        if (auto *label = qobject_cast<QLabel *>(w))
            shown.append({where, label->text(), label->font()});
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            shown.append({where, button->text(), button->font()});
        else if (auto *tabs = qobject_cast<QTabBar *>(w))
            for (int i = 0; i < tabs->count(); ++i)
                shown.append({where, tabs->tabText(i), tabs->font()});
        else if (auto *edit = qobject_cast<QLineEdit *>(w))
            shown.append({where, edit->text(), edit->font()});
        else if (auto *box = qobject_cast<QGroupBox *>(w))
            shown.append({where, box->title(), box->font()});
        else if (auto *combo = qobject_cast<QComboBox *>(w))
            for (int i = 0; i < combo->count(); ++i)
                shown.append({where, combo->itemText(i), combo->font()});
    }
    QList<Shown> withText;
    for (const Shown &s : shown)
        if (!s.text.isEmpty())
            withText.append(s);
    return withText;
}

QList<Shown> TextsOf(QMenu *menu)
{
    QList<Shown> shown;
    for (QAction *action : menu->actions())
        if (!action->isSeparator())
            shown.append({QStringLiteral("menu entry"), action->text(), menu->font()});
    return shown;
}

// Fails the test for every text with a character its font cannot draw.
void ExpectAllDrawn(const QList<Shown> &shown, int expectedAtLeast)
{
    QVERIFY2(shown.size() >= expectedAtLeast,
             qPrintable(QStringLiteral("only %1 texts found").arg(shown.size())));
    QStringList faults;
    for (const Shown &s : shown) {
        const QString missing = MissingGlyphs(s.text, s.font);
        if (!missing.isEmpty())
            faults << QStringLiteral("%1 \"%2\" in %3: no glyph for \"%4\"")
                          .arg(s.where, s.text, s.font.family(), missing);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

} // namespace

class TestGlyphs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void mainWindowAfterRun();
    void throwingWindow();
    void messageBox();
    void tableMenu();
    void throwFieldMenu();
    void chartWindow();

private:
    std::unique_ptr<Form1> main;
};

void TestGlyphs::initTestCase()
{
    // What this test is for: a locale whose default face has no Chinese.
    QVERIFY2(!QLocale::system().name().startsWith(QLatin1String("zh")),
             qPrintable(QLocale::system().name()));
    // The check can fail: the system's default face has no Chinese here.
    QFont plain(QStringLiteral("DejaVu Sans"));
    plain.setStyleStrategy(QFont::NoFontMerging);
    if (QFontInfo(plain).family() == QLatin1String("DejaVu Sans"))
        QVERIFY(!MissingGlyphs(QStringLiteral("确定"), plain).isEmpty());
}

void TestGlyphs::cleanup()
{
    main.reset();
    Reset();
}

void TestGlyphs::mainWindowAfterRun()
{
    main = std::make_unique<Form1>();
    RunFixture::LoadRun(2, 40, {{10, 5, 7, 6, 9, 3}, {6, 8, 5, 7, 4, 10}});
    main->PublishRun();
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main.get()));
    ExpectAllDrawn(TextsOf(main.get()), 20);
}

void TestGlyphs::throwingWindow()
{
    DiceCount = 6;
    ThrowCount = 3;
    Form2 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    RunFixture::ScriptedDice dice({1, 2, 3, 4, 5, 6});
    RunFixture::StartDrivenRun(form);
    RunFixture::Tick(form);
    ExpectAllDrawn(TextsOf(&form), 7);
}

// The message box of a Start without a throw count, as the user sees it.
void TestGlyphs::messageBox()
{
    main = std::make_unique<Form1>();
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main.get()));
    main->findChild<QLineEdit *>(QStringLiteral("Text1"))->clear();
    QList<Shown> shown;
    bool seen = false;
    QTimer::singleShot(0, this, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            seen = true;
            shown = TextsOf(box);
            shown.append({QStringLiteral("title"), box->windowTitle(), box->font()});
            box->button(QMessageBox::Ok)->click();
        }
    });
    main->findChild<QPushButton *>(QStringLiteral("Command3"))->click();
    QVERIFY(seen);
    ExpectAllDrawn(shown, 3);
}

void TestGlyphs::tableMenu()
{
    main = std::make_unique<Form1>();
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main.get()));
    QList<Shown> shown;
    QTimer::singleShot(0, this, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            shown = TextsOf(menu);
            menu->close();
        }
    });
    const QPoint onTable(250, 250);
    QContextMenuEvent event(QContextMenuEvent::Mouse, onTable, main->mapToGlobal(onTable));
    QCoreApplication::sendEvent(main.get(), &event);
    ExpectAllDrawn(shown, 1);
}

void TestGlyphs::throwFieldMenu()
{
    main = std::make_unique<Form1>();
    auto *field = main->findChild<QLineEdit *>(QStringLiteral("Text1"));
    std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
    // Qt's own texts, translated: 撤消, 剪切, 复制, 粘贴...
    const QList<Shown> shown = TextsOf(menu.get());
    QVERIFY(std::any_of(shown.begin(), shown.end(),
                        [](const Shown &s) { return s.text.contains(QStringLiteral("复制")); }));
    ExpectAllDrawn(shown, 5);
}

// The chart window after a run of 3 dice: its tabs, the pool switch, the
// fairness reading, and the texts its pictures draw and read out.
void TestGlyphs::chartWindow()
{
    main = std::make_unique<Form1>();
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main.get()));
    main->findChild<QComboBox *>(QStringLiteral("Combo1"))->setCurrentIndex(2);
    main->findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QStringLiteral("40"));
    RunFixture::ScriptedDice dice({1, 2, 3, 4, 5, 6, 6});
    QVERIFY(RunFixture::DuringRun(*main, [](Form2 &run) {
        RunFixture::StartDrivenRun(run);
        for (int k = 0; k < 40; ++k)
            RunFixture::Tick(run);
    }));
    main->findChild<QAction *>(QStringLiteral("ShowChart"))->trigger();
    auto *chart = main->Chart();
    QVERIFY(chart && QTest::qWaitForWindowExposed(chart));
    QList<Shown> shown = TextsOf(chart);
    shown.append({QStringLiteral("title"), chart->windowTitle(), chart->font()});
    auto *reading = chart->findChild<FairnessReading *>();
    shown.append({QStringLiteral("fairness reading"), reading->Text(), reading->font()});
    shown.append({QStringLiteral("throws to catch a loaded die"), ChartMath::RevealText(), reading->font()});
    auto *sums = chart->findChild<FairnessReading *>(QStringLiteral("SumsReading"));
    shown.append({QStringLiteral("sums reading"), sums->Text(), sums->font()});
    ChartMath::Fairness even;
    even.throws = 36;
    even.p = 1;
    even.judged = true;
    shown.append({QStringLiteral("an even reading of the sums"), ChartMath::SumFairnessText(even).Whole(),
                  sums->font()});
    shown.append({QStringLiteral("reading during a run"), ChartMath::RunningText(),
                  reading->font()});
    ChartMath::Fairness rare;
    rare.throws = 300;
    rare.p = 0.02;
    rare.judged = true;
    shown.append({QStringLiteral("a rare reading of one of 6 dice"), ChartMath::FairnessText(rare, 6).Whole(),
                  reading->font()});
    for (ChartView *view : chart->findChildren<ChartView *>()) {
        for (const QString &item : view->AccessibleItems())
            shown.append({view->objectName(), item, view->font()});
        shown.append({view->objectName(), view->accessibleName(), view->font()});
        shown.append({view->objectName(), QStringLiteral("尚无抛掷结果　点数　骰子1，共 40 次　"
                                                         "绿色带：公平骰子六根柱子全在带内的机会至少 95%“各点数频率”"
                                                         "抛掷次数（对数刻度）绿色漏斗：公平骰子的六条线从第 30 次起"
                                                         "一直在漏斗内的机会约 95%　抛满 30 次以后才画出漏斗"),
                      view->font()});
    }
    ExpectAllDrawn(shown, 20);
}

QTEST_MAIN(TestGlyphs)
#include "tst_glyphs.moc"
