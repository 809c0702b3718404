// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Loaded and secret dice as the windows show them: 骰子设置, the secret die
// drawn from every choice and thrown in every run, told only at 揭晓, the
// loaded die's bar on the chart unless it is the mystery, and the throws to
// reveal it worked out off the window.

#include "core/chartmath.h"
#include "core/loading.h"
#include "core/module1.h"
#include "core/runhistory.h"
#include "ui/chart/chartwindow.h"
#include "ui/chart/fairnessreading.h"
#include "ui/chart/frequencyview.h"
#include "ui/main/form1.h"
#include "ui/main/loadingdialog.h"
#include "tests/support/chart.h"
#include "tests/support/controls.h"
#include "tests/support/qtest.h"
#include "tests/support/run.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include <array>
#include <cmath>
#include <map>

using namespace Module1;
using namespace ChartFixture;
using RunFixture::RecordOneDie;

namespace {

// The one die of DiceLoadings that is loaded (its slot), or -1 where none
// or more than one is.
int TheLoadedDie()
{
    int loaded = 0, which = -1;
    for (int s = 0; s < MaxDice; ++s)
        if (!DiceLoadings[std::size_t(s)].Fair()) {
            ++loaded;
            which = s;
        }
    return loaded == 1 ? which : -1;
}

} // namespace

class TestLoading : public QObject {
    Q_OBJECT

private slots:
    void init() { RunFixture::RepeatableDraws(); }
    void cleanup() { RunFixture::StartState(); }

    void diceSettingsDialog();
    void randomSecretCoversEveryChoice();
    void secretDieAlwaysThrown();
    void secretDieToldOnlyAtReveal();
    void loadedDieShownUnlessMystery();
    void throwsToRevealWorkedOutOffTheWindow();
};

// "骰子设置": a face made twice as likely, weights of one's own, the chances
// shown exactly, weights that cannot be drawn from refused with a word, and
// the settings shown again as they were left.
void TestLoading::diceSettingsDialog()
{
    LoadingDialog dialog;
    Controls::Find<QComboBox>(&dialog, "Kind2")->setCurrentIndex(1);
    Controls::Find<QComboBox>(&dialog, "Face2")->setCurrentIndex(5);
    Controls::Find<QComboBox>(&dialog, "Factor2")->setCurrentIndex(3);   // 2 倍
    QCOMPARE(Controls::Find<QLabel>(&dialog, "Chances2")->text(), Loading::ChancesText(Loading::OneFace(6, 2)));
    Controls::Find<QComboBox>(&dialog, "Kind3")->setCurrentIndex(2);
    for (int f = 1; f <= 6; ++f)
        Controls::Find<QDoubleSpinBox>(&dialog, QStringLiteral("Weight3_%1").arg(f).toLatin1().constData())->setValue(0);
    auto *ok = dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
    QVERIFY(!ok->isEnabled());
    QVERIFY(Controls::Find<QLabel>(&dialog, "Problem")->text().contains(QStringLiteral("骰子3")));
    Controls::Find<QDoubleSpinBox>(&dialog, "Weight3_4")->setValue(2.5);
    QVERIFY(ok->isEnabled());
    QCOMPARE(Controls::Find<QDoubleSpinBox>(&dialog, "Weight3_4")->maximum(), Loading::MaxWeight);
    QCOMPARE(Controls::Find<QDoubleSpinBox>(&dialog, "Weight3_4")->minimum(), 0.0);
    const auto dice = dialog.Dice();
    QVERIFY(dice[0].Fair());
    QCOMPARE(dice[1], Loading::OneFace(6, 2));
    QCOMPARE(dice[2].weights, (std::array<double, 6>{0, 0, 0, 2.5, 0, 0}));

    LoadingDialog again;
    again.SetDice(dice, true);
    QCOMPARE(again.Dice(), dice);
    QVERIFY(again.Mystery());
    QCOMPARE(Controls::Find<QComboBox>(&again, "Kind2")->currentIndex(), 1);
    QCOMPARE(Controls::Find<QComboBox>(&again, "Kind3")->currentIndex(), 2);
    // Shown, every line of chances is whole, on its first opening and after
    // a change that makes one longer.
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    const auto whole = [&again] {
        for (int d = 1; d <= MaxDice; ++d) {
            const auto *chances = Controls::Find<QLabel>(&again, QStringLiteral("Chances%1").arg(d).toLatin1().constData());
            if (chances->height() < chances->heightForWidth(chances->width()))
                return false;
        }
        return true;
    };
    QTRY_VERIFY(whole());
    Controls::Find<QComboBox>(&again, "Kind1")->setCurrentIndex(2);
    Controls::Find<QDoubleSpinBox>(&again, "Weight1_1")->setValue(123.45);
    QTRY_VERIFY(whole());
}

// The die loaded at random: every die of the run, every face and every
// factor from 1.25 on can be chosen, each about as often (24000 seeds, 4
// standard errors), and the loading is a face that many times as likely as
// each other face.
void TestLoading::randomSecretCoversEveryChoice()
{
    constexpr int seeds = 24000;
    for (const int dice : {1, 3, 6}) {
        std::map<int, int> dieSeen, faceSeen;
        std::map<double, int> factorSeen;
        for (int seed = 0; seed < seeds; ++seed) {
            const Loading::Secret secret = Loading::RandomSecret(std::uint64_t(seed) * 0x9E3779B97F4A7C15ULL, dice);
            QVERIFY(secret.die >= 0 && secret.die < dice);
            const int face = Loading::OddFace(secret.loading);
            QVERIFY(face >= 1 && face <= 6);
            const double factor = secret.loading.weights[std::size_t(face - 1)]
                / secret.loading.weights[std::size_t(face == 1 ? 1 : 0)];
            bool known = false;
            for (const double f : Loading::SecretFactors)
                known = known || (std::abs(factor - f) < 1e-9 && secret.loading == Loading::OneFace(face, f));
            QVERIFY2(known, qPrintable(QString::number(factor)));
            ++dieSeen[secret.die];
            ++faceSeen[face];
            ++factorSeen[factor];
        }
        const auto even = [](const auto &seen, int kinds) {
            const double expected = double(seeds) / kinds;
            if (int(seen.size()) != kinds)
                return false;
            for (const auto &[what, count] : seen)
                if (std::abs(count - expected) > 4 * std::sqrt(expected))
                    return false;
            return true;
        };
        QVERIFY(even(dieSeen, dice));
        QVERIFY(even(faceSeen, 6));
        QVERIFY(even(factorSeen, int(Loading::SecretFactors.size())));
    }
}

// The secret die hidden among one number of dice and thrown with another:
// it is always among the dice thrown, each of them alike likely (within 4
// standard errors over 12,000 seeds), for every change of count; and a
// class that goes on with the same count keeps the same die. Through
// FitSecretDie as a run's start calls it, its loading unchanged.
void TestLoading::secretDieAlwaysThrown()
{
    constexpr int seeds = 12000;
    for (int from = 1; from <= MaxDice; ++from) {
        for (int to = 1; to <= MaxDice; ++to) {
            std::map<int, int> seen;
            for (int seed = 0; seed < seeds; ++seed) {
                const Loading::Secret secret = Loading::RandomSecret(std::uint64_t(seed) * 0x9E3779B97F4A7C15ULL, from);
                Reset();
                DiceLoadings[std::size_t(secret.die)] = secret.loading;
                SecretDie = true;
                SecretDice = from;
                DiceCount = to;
                FitSecretDie(std::uint64_t(seed) * 0xD1B54A32D192ED03ULL + 1);
                const int which = TheLoadedDie();
                QVERIFY2(which >= 0 && which < to, qPrintable(QStringLiteral("%1 -> %2: die %3").arg(from).arg(to).arg(which + 1)));
                QCOMPARE(DiceLoadings[std::size_t(which)], secret.loading);
                QCOMPARE(SecretDice, to);
                if (from == to || (to < from && secret.die < to))
                    QCOMPARE(which, secret.die);
                ++seen[which];
            }
            const double expected = double(seeds) / to;
            QCOMPARE(int(seen.size()), to);
            for (const auto &[die, count] : seen)
                QVERIFY2(std::abs(count - expected) <= 4 * std::sqrt(expected * (1 - 1.0 / to)) + 0.5,
                         qPrintable(QStringLiteral("%1 -> %2 dice: die %3 %4 times of %5").arg(from).arg(to).arg(die + 1).arg(count).arg(seeds)));
        }
    }
    // Without a secret die nothing moves.
    Reset();
    DiceLoadings[4] = Loading::OneFace(6, 2);
    DiceCount = 2;
    FitSecretDie(7);
    QCOMPARE(DiceLoadings[4], Loading::OneFace(6, 2));
}

// "随机选一枚骰子做手脚": one die of the dice chosen is loaded, and nothing
// shows which (the dice settings hide their rows, the chart names no die
// loaded) until "揭晓" in the chart tells it; then the chart shows it.
void TestLoading::secretDieToldOnlyAtReveal()
{
    Form1 main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    Controls::Find<QComboBox>(&main, "Combo1")->setCurrentIndex(2);   // 3 dice
    const auto inDialog = [&](const std::function<void(LoadingDialog &)> &answer) {
        bool opened = false;
        QTimer::singleShot(0, qApp, [&] {
            if (auto *dialog = qobject_cast<LoadingDialog *>(QApplication::activeModalWidget())) {
                opened = true;
                answer(*dialog);
            }
        });
        Controls::Find<QAction>(&main, "DiceSettings")->trigger();
        return opened;
    };
    bool rowsShown = true, noteShown = false;
    QVERIFY(inDialog([&](LoadingDialog &dialog) {
        Controls::Find<QCheckBox>(&dialog, "Secret")->setChecked(true);
        rowsShown = Controls::Find<QComboBox>(&dialog, "Kind1")->isVisibleTo(&dialog);
        // It says that the die follows the dice count.
        noteShown = Controls::Find<QLabel>(&dialog, "SecretNote")->isVisibleTo(&dialog);
        dialog.accept();
    }));
    QVERIFY(!rowsShown);
    QVERIFY(noteShown);
    QCOMPARE(SecretDice, 3);
    QVERIFY(SecretDie && MysteryDice);
    const int which = TheLoadedDie();
    QVERIFY(which >= 0 && which < 3);
    // Opened again, the dialog shows nothing of it, nor once 随机 is
    // unticked there (its rows are then every die fair, to be set anew).
    QStringList shown;
    QStringList kinds;
    QVERIFY(inDialog([&](LoadingDialog &dialog) {
        for (const QLabel *label : dialog.findChildren<QLabel *>())
            if (label->isVisibleTo(&dialog))
                shown << label->text();
        rowsShown = Controls::Find<QComboBox>(&dialog, "Kind1")->isVisibleTo(&dialog);
        Controls::Find<QCheckBox>(&dialog, "Secret")->setChecked(false);
        for (int d = 1; d <= 3; ++d)
            kinds << Controls::Find<QComboBox>(&dialog, QStringLiteral("Kind%1").arg(d))->currentText();
        dialog.reject();
    }));
    QVERIFY(!rowsShown);
    QVERIFY2(!shown.join(QLatin1Char(' ')).contains(QStringLiteral("点数")), qPrintable(shown.join(QLatin1Char(' '))));
    QCOMPARE(kinds, (QStringList{QStringLiteral("公平"), QStringLiteral("公平"), QStringLiteral("公平")}));
    QVERIFY(SecretDie);

    // A run of those dice: the chart names none loaded until 揭晓.
    RunFixture::RecordRun(3, 60, [](std::int32_t t, int s) { return int((t + s) % 6) + 1; });
    History.SetLoadings(DiceLoadings, MysteryDice);   // as the run's start takes them
    Controls::Find<QAction>(&main, "ShowChart")->trigger();
    auto *chart = ShownChart(main);
    QVERIFY(QTest::qWaitForWindowExposed(chart));
    chart->Refresh(which + 1);
    auto *reading = Controls::Find<FairnessReading>(chart, "FairnessReading");
    auto *reveal = Controls::Find<QPushButton>(chart, "Reveal");
    QVERIFY(!reading->Text().contains(QStringLiteral("做了手脚")));
    QVERIFY(reveal->isVisible());
    const RunFixture::ModalSeen told = RunFixture::AnswerModal([&] { reveal->click(); });
    QVERIFY(told.shown);
    // One sentence for the die, and that it stays loaded for the runs to come.
    const Loading::Die &secret = History.LoadingsOfRun()[std::size_t(which)];
    QCOMPARE(told.text, QStringLiteral("骰子%1 做了手脚：%2。\n以后的各轮，骰子%1 仍然照“骰子设置…”做了手脚，直到在那里改掉。")
                            .arg(which + 1).arg(Loading::LoadingSentence(secret)));
    QVERIFY2(told.text.contains(QRegularExpression(QStringLiteral("点数\\d的机会是其他点数的 [0-9.]+ 倍"))), qPrintable(told.text));
    QVERIFY(!SecretDie && !MysteryDice);
    chart->Refresh(which + 1);
    QVERIFY2(reading->Text().contains(QStringLiteral("这枚骰子做了手脚")), qPrintable(reading->Text()));
    QVERIFY(!reveal->isVisible());
}

// A loaded die's true chances drawn across its bars, unless the teacher
// keeps it a mystery.
void TestLoading::loadedDieShownUnlessMystery()
{
    RecordOneDie({10, 10, 10, 10, 10, 10});
    std::array<Loading::Die, MaxDice> loadings{};
    loadings[0] = Loading::OneFace(6, 3);   // 6 at 3/8
    FrequencyView view;
    view.resize(560, 360);
    // The axis makes room for the true chance of 3/8.
    const auto layout = FrequencyView::LayoutFor(view.size(), view.Counts(), 1, 3.0 / 8);
    QVERIFY(layout.maximum >= 3.0 / 8);
    const QRectF &six = layout.bars[5];
    const QPointF onLine(six.center().x(), ChartView::ShareY(layout.plot, 3.0 / 8, layout.maximum));
    for (const bool mystery : {false, true}) {
        History.SetLoadings(loadings, mystery);
        const QImage image = Rendered(&view, 1);
        QCOMPARE(ColourNear(image, onLine, QColor(0x20, 0x20, 0x20), 1), !mystery);
    }
}

// The throws that catch a die of the teacher's own weights take up to half
// a second to work out: the chart does not wait for them. Right after the run
// its reading says they are being worked out, then shows them once known,
// the same figure as worked out directly; shown again, the die's figure is
// there at once.
void TestLoading::throwsToRevealWorkedOutOffTheWindow()
{
    RecordOneDie({10, 20, 30, 10, 20, 10});
    std::array<Loading::Die, MaxDice> loadings{};
    loadings[0].weights = {1, 2, 3, 4, 5, 6};
    History.SetLoadings(loadings, false);
    ChartWindow chart;
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    chart.Refresh(1);
    auto *reading = Controls::Find<FairnessReading>(&chart, "FairnessReading");
    QVERIFY2(reading->SmallPrint().contains(QStringLiteral("像这样的骰子要抛多少次才看得出来，正在计算……")),
             qPrintable(reading->SmallPrint()));
    QTRY_VERIFY_WITH_TIMEOUT(!reading->SmallPrint().contains(QStringLiteral("正在计算")), 20000);
    const QRegularExpressionMatch stated =
        QRegularExpression(QStringLiteral("约抛 (\\d+) 次就有 80% 的机会")).match(reading->SmallPrint());
    QVERIFY2(stated.hasMatch(), qPrintable(reading->SmallPrint()));
    const double direct = double(ChartMath::RevealThrows(loadings[0]).throws);
    QVERIFY2(std::abs(stated.captured(1).toDouble() - direct) <= 0.05 * direct, qPrintable(reading->SmallPrint()));
    chart.Refresh(1);
    QVERIFY(!reading->SmallPrint().contains(QStringLiteral("正在计算")));
}

QTEST_MAIN(TestLoading)
#include "tst_loading.moc"
