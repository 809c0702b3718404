// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The results table of the main window: publishing a finished run, stepping
// through the dice with "<" and ">", and what Start does to a shown run.

#include "core/module1.h"
#include "ui/main/form1.h"
#include "tests/support/controls.h"
#include "tests/support/qtest.h"
#include "tests/support/run.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <array>
#include <memory>

using namespace Module1;

namespace {

using RunFixture::DieCounts;
using RunFixture::LoadRun;

// Two dice, 40 throws; die 2 has 7 fours.
const std::vector<DieCounts> TwoDice{{10, 5, 7, 6, 9, 3}, {6, 8, 5, 7, 4, 10}};
// Their percentages of 40 throws, as the cells must show them.
const std::vector<QStringList> TwoDicePercents{{"25%", "12.5%", "17.5%", "15%", "22.5%", "7.5%"},
                                               {"15%", "20%", "12.5%", "17.5%", "10%", "25%"}};
// Three dice of 12 throws, each die easy to tell apart.
const std::vector<DieCounts> ThreeDice{{12, 0, 0, 0, 0, 0}, {0, 6, 6, 0, 0, 0}, {1, 2, 3, 3, 2, 1}};
// Of 12 throws, truncated: 1 of 12 is 8.3%, 2 of 12 16.6%.
const std::vector<QStringList> ThreeDicePercents{{"100%", "0%", "0%", "0%", "0%", "0%"},
                                                 {"0%", "50%", "50%", "0%", "0%", "0%"},
                                                 {"8.3%", "16.6%", "25%", "25%", "16.6%", "8.3%"}};

} // namespace

// Drives the real Form1 through its widgets and reads the labels back as text. LoadRun puts a
// finished run into the program's shared state, PublishRun or a press on a button puts it on the
// form, and the tests compare cells, button states and CurrentDie with fixed tables. CurrentDie,
// DiceCount and ThrowCount live outside the form, so every test is bracketed by init() and
// cleanup(), which reset them and give it a form of its own.
class TestResults : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void publishShowsDieOne();
    void navigationShowsEachDie();
    void navigationWalk_data();
    void navigationWalk();
    void runWithoutThrowsPublishesNothing();
    void navigationWithoutThrows();
    void newStartClearsShownRun();
    void countsStayCentredOnTheirColumn();

private:
    QLabel *label(const QString &name) const
    {
        return Controls::Find<QLabel>(form.get(), name);
    }
    // Cells are numbered from 0, so k = 0 to 5 are faces 1 to 6 and k = 6 is the face-7 column.
    QString count(int k) const { return label(QStringLiteral("Label4(%1)").arg(k))->text(); }
    QString percent(int k) const { return label(QStringLiteral("Label5(%1)").arg(k))->text(); }
    QString caption() const { return label(QStringLiteral("Label6"))->text(); }
    QString summary() const { return label(QStringLiteral("Label3"))->text(); }
    QPushButton *next() const { return form->findChild<QPushButton *>(QStringLiteral("Command1")); }
    QPushButton *previous() const { return form->findChild<QPushButton *>(QStringLiteral("Command4")); }
    // The whole table as one list that can be compared in one step: count and percentage alternate
    // for seven columns (entries 0 to 13), then the caption at 14 and the summary at 15. Tests
    // that slice the list depend on this order.
    QStringList cells() const
    {
        QStringList texts;
        for (int k = 0; k < 7; ++k)
            texts << count(k) << percent(k);
        return texts << caption() << summary();
    }
    void verifyDie(const DieCounts &counts, const QStringList &percents) const;
    void pressStartAnsweringAnyMessage();

    // Owned here and replaced for each test; label and button pointers found through it die with
    // it.
    std::unique_ptr<Form1> form;
};

// The state is reset before the form is built, so that the constructor meets no run left by an
// earlier test.
void TestResults::init()
{
    Reset();
    form = std::make_unique<Form1>();
}

// The form goes first, so that no live window is left over state being reset.
void TestResults::cleanup()
{
    form.reset();
    Reset();
}

// Compares faces 1 to 6; the face-7 column is left to the caller. A failed QCOMPARE returns from
// this helper, not from the test that called it, so the caller runs on with the test already
// marked as failed.
void TestResults::verifyDie(const DieCounts &counts, const QStringList &percents) const
{
    for (int k = 0; k < 6; ++k) {
        QCOMPARE(count(k), QString::number(counts[k]));
        QCOMPARE(percent(k), percents[k]);
    }
}

// Start may open a modal message, which would hold click() until somebody closed it. The click is
// therefore handed to AnswerModal as a callable instead of being made directly.
void TestResults::pressStartAnsweringAnyMessage()
{
    RunFixture::AnswerModal(
        [this] { form->findChild<QPushButton *>(QStringLiteral("Command3"))->click(); });
}

void TestResults::publishShowsDieOne()
{
    LoadRun(2, 40, TwoDice);
    form->PublishRun();

    // Of 40 throws, 10 are 25% and 5 are 12.5%. Publishing fills the face-7 column too, with "0"
    // and "0%".
    const QStringList counts{"10", "5", "7", "6", "9", "3", "0"};
    const QStringList percents{"25%", "12.5%", "17.5%", "15%", "22.5%", "7.5%", "0%"};
    for (int k = 0; k < 7; ++k) {
        QCOMPARE(count(k), counts[k]);
        QCOMPARE(percent(k), percents[k]);
    }
    QCOMPARE(summary(), QStringLiteral("骰子数目为：2 枚   各抛掷次数为：40次"));
    QCOMPARE(caption(), QStringLiteral("骰子1"));
    QCOMPARE(CurrentDie, 1);
}

void TestResults::navigationShowsEachDie()
{
    LoadRun(2, 40, TwoDice);
    form->PublishRun();
    const QString shownSummary = summary();

    next()->click();
    QCOMPARE(caption(), QStringLiteral("骰子2"));
    // Die 2 threw 7 fours in 40, which is 17.5%; k = 3 is face 4.
    QCOMPARE(count(3), QStringLiteral("7"));
    QCOMPARE(percent(3), QStringLiteral("17.5%"));
    verifyDie(TwoDice[1], TwoDicePercents[1]);
    // The face-7 column and the summary are not rewritten by navigation.
    QCOMPARE(count(6), QStringLiteral("0"));
    QCOMPARE(percent(6), QStringLiteral("0%"));
    QCOMPARE(summary(), shownSummary);

    previous()->click();
    QCOMPARE(caption(), QStringLiteral("骰子1"));
    verifyDie(TwoDice[0], TwoDicePercents[0]);
    QCOMPARE(count(6), QStringLiteral("0"));
    QCOMPARE(percent(6), QStringLiteral("0%"));
}

// Each row has one entry per press in dieAfter and one letter per press in the two enabled
// strings, so all must be as long as presses. Reaching the last die disables nothing: the press
// that finds no further die disables its own button, and a move the other way enables it again.
void TestResults::navigationWalk_data()
{
    QTest::addColumn<int>("dice");
    // Presses, and after each: the die shown, whether ">" and "<" are enabled.
    QTest::addColumn<QString>("presses");
    QTest::addColumn<QList<int>>("dieAfter");
    QTest::addColumn<QString>("nextEnabled");
    QTest::addColumn<QString>("previousEnabled");

    QTest::newRow("1 die: > disables itself") << 1 << ">" << QList<int>{1} << "n" << "y";
    QTest::newRow("1 die: < disables itself") << 1 << "<" << QList<int>{1} << "y" << "n";
    // With one die neither press moves, so nothing enables ">" again: it stays off after "<" has
    // gone off as well.
    QTest::newRow("1 die: both ends") << 1 << "><" << QList<int>{1, 1} << "nn" << "yn";
    QTest::newRow("3 dice: up, past the end, back")
        << 3 << ">>><" << QList<int>{2, 3, 3, 2} << "yyny" << "yyyy";
    // "<" finds nothing below die 1 and turns itself off; ">" then moves to die 2 and turns "<" on
    // again.
    QTest::newRow("3 dice: down from die 1, then up")
        << 3 << "<>" << QList<int>{1, 2} << "yy" << "ny";
    QTest::newRow("3 dice: to both ends and back")
        << 3 << ">>><<<>" << QList<int>{2, 3, 3, 2, 1, 1, 2} << "yynyyyy" << "yyyyyny";
}

void TestResults::navigationWalk()
{
    QFETCH(int, dice);
    QFETCH(QString, presses);
    QFETCH(QList<int>, dieAfter);
    QFETCH(QString, nextEnabled);
    QFETCH(QString, previousEnabled);

    // Takes the first dice entries of ThreeDice, so a row may ask for at most 3.
    LoadRun(dice, 12, std::vector<DieCounts>(ThreeDice.begin(), ThreeDice.begin() + dice));
    form->PublishRun();
    // Start leaves both buttons enabled.
    QVERIFY(next()->isEnabled());
    QVERIFY(previous()->isEnabled());

    for (int i = 0; i < presses.size(); ++i) {
        const QStringList before = cells();
        const int dieBefore = CurrentDie;
        QPushButton *pressed = presses[i] == u'>' ? next() : previous();
        // click() on a disabled button does nothing, which would look just like a press that finds
        // no further die. This stops a row that asks for such a press.
        QVERIFY2(pressed->isEnabled(), "a disabled button cannot be pressed");
        pressed->click();

        const QByteArray step = QByteArray::number(i + 1);
        QVERIFY2(CurrentDie == dieAfter[i], step);
        QVERIFY2(next()->isEnabled() == (nextEnabled[i] == u'y'), step);
        QVERIFY2(previous()->isEnabled() == (previousEnabled[i] == u'y'), step);
        QCOMPARE(caption(), QStringLiteral("骰子%1").arg(CurrentDie));
        if (CurrentDie == dieBefore) {
            // The press that finds no further die changes no cell.
            QCOMPARE(cells(), before);
        }
        // CurrentDie counts from 1, the tables from 0.
        verifyDie(ThreeDice[CurrentDie - 1], ThreeDicePercents[CurrentDie - 1]);
        QCOMPARE(count(6), QStringLiteral("0"));
        QCOMPARE(percent(6), QStringLiteral("0%"));
    }
}

void TestResults::runWithoutThrowsPublishesNothing()
{
    LoadRun(2, 0, {});
    form->PublishRun();
    // The first 14 entries are the counts and percentages; the caption after them is not checked
    // here.
    for (const QString &text : cells().mid(0, 14))
        QVERIFY(text.isEmpty());
    QVERIFY(summary().isEmpty());
}

// After a Start that failed validation the buttons still work: they show the
// counts as they stand and empty percentages, dividing by nothing.
void TestResults::navigationWithoutThrows()
{
    // The run is loaded but never published, so the cells start without its figures.
    LoadRun(3, 12, ThreeDice);
    form->findChild<QComboBox *>(QStringLiteral("Combo1"))->setCurrentIndex(2);
    form->findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QString());
    pressStartAnsweringAnyMessage();
    // The refused Start sets the throws to 0 and takes the 3 dice from the combo box, yet the
    // loaded counts remain, as the presses below show.
    QCOMPARE(ThrowCount, 0);
    QCOMPARE(DiceCount, 3);

    next()->click();
    QCOMPARE(caption(), QStringLiteral("骰子2"));
    for (int k = 0; k < 6; ++k) {
        QCOMPARE(count(k), QString::number(ThreeDice[1][k]));
        QVERIFY(percent(k).isEmpty());
    }
    // Navigation does not write the face-7 column or the summary, so both stay empty.
    QVERIFY(count(6).isEmpty());
    QVERIFY(summary().isEmpty());

    previous()->click();
    QCOMPARE(caption(), QStringLiteral("骰子1"));
    QCOMPARE(count(0), QStringLiteral("12"));
    QVERIFY(percent(0).isEmpty());
}

void TestResults::newStartClearsShownRun()
{
    LoadRun(3, 12, ThreeDice);
    form->PublishRun();
    // Two presses reach die 3; the third finds no further die and disables ">", giving Start a
    // disabled button to restore.
    next()->click();
    next()->click();
    next()->click();
    QCOMPARE(caption(), QStringLiteral("骰子3"));
    QVERIFY(!next()->isEnabled());

    form->findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QStringLiteral("40"));
    pressStartAnsweringAnyMessage();
    QCOMPARE(caption(), QStringLiteral("骰子1"));
    QCOMPARE(CurrentDie, 1);
    QVERIFY(next()->isEnabled());
    QVERIFY(previous()->isEnabled());
    for (int k = 0; k < 7; ++k) {
        QVERIFY(count(k).isEmpty());
        QVERIFY(percent(k).isEmpty());
    }
    QVERIFY(summary().isEmpty());

    // When that run ends, die 1 is shown under "骰子1".
    LoadRun(1, 3, {{0, 0, 3, 0, 0, 0}});
    form->PublishRun();
    QCOMPARE(caption(), QStringLiteral("骰子1"));
    QCOMPARE(count(2), QStringLiteral("3"));
    QCOMPARE(percent(2), QStringLiteral("100%"));
}

// A count cell is as wide as its text; it stays centred on its column, under
// its percentage cell, from one digit to five.
void TestResults::countsStayCentredOnTheirColumn()
{
    // The counts add up to 99999 and range from one digit to five, with zeros between, so narrow
    // and wide cells are compared in one run.
    LoadRun(1, 99999, {{3, 99, 10374, 0, 89523, 0}});
    form->PublishRun();
    for (int k = 0; k < 7; ++k) {
        const QRect countBox = label(QStringLiteral("Label4(%1)").arg(k))->geometry();
        const QRect percentBox = label(QStringLiteral("Label5(%1)").arg(k))->geometry();
        QVERIFY2(countBox.width() >= label(QStringLiteral("Label4(%1)").arg(k))->sizeHint().width(),
                 "the whole count is shown");
        // Centres are whole pixels, and cells of odd and even width round differently, hence the
        // allowance of 2.
        QVERIFY2(qAbs(countBox.center().x() - percentBox.center().x()) <= 2,
                 qPrintable(QStringLiteral("column %1: count centre %2, percentage centre %3")
                                .arg(k + 1).arg(countBox.center().x()).arg(percentBox.center().x())));
    }
    const QRect one = label(QStringLiteral("Label4(0)"))->geometry();
    const QRect five = label(QStringLiteral("Label4(2)"))->geometry();
    // Cells of one fixed, ample width would pass the loop above; this shows that the width does
    // follow the text, "10374" against "3".
    QVERIFY(five.width() > one.width());
}

// The form is made of widgets, which need the QApplication this macro creates; the guiless variant
// would not do.
QTEST_MAIN(TestResults)
#include "tst_results.moc"
