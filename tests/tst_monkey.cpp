// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A seeded stream of random user actions against the real windows: clicks
// with every button on every control and on the bare surfaces, keys with the
// texts real keyboards send, pastes, input-method commits, drags, close
// requests, picks from the dice list, ticks of the running throw timer, and
// actions delivered while a tick lets events through. After every action the
// program's invariants are checked; a broken one names the seed and the
// action so the stream can be replayed:
//
//   VORLAT_MONKEY_REPLAY=SEED:ACTIONS QT_QPA_PLATFORM=offscreen build/tests/tst_monkey
//
// VORLAT_MONKEY_ACTIONS=N sets the actions per seed of the fixed seed list.

#include "core/loading.h"
#include "core/module1.h"
#include "core/runhistory.h"
#include "core/runrecord.h"
#include "ui/chart/chartwindow.h"
#include "ui/chart/comparisonview.h"
#include "ui/chart/frequencyview.h"
#include "ui/main/form1.h"
#include "ui/throw/form2.h"
#include "tests/support/keys.h"
#include "tests/support/run.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QEventLoop>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <array>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

using namespace Module1;

namespace {

// SplitMix64: small, fast and the same on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    int Below(int n) { return n <= 0 ? 0 : int(Next() % std::uint64_t(n)); }
    bool Chance(int percent) { return Below(100) < percent; }
    template <typename T>
    const T &Pick(const std::vector<T> &items) { return items[std::size_t(Below(int(items.size())))]; }

private:
    std::uint64_t state_;
};

const std::vector<Stroke> &KeyboardStrokes()
{
    static const std::vector<Stroke> strokes = [] {
        std::vector<Stroke> all;
        for (char c = '0'; c <= '9'; ++c)
            all.push_back({Qt::Key(Qt::Key_0 + (c - '0')), QString(QChar::fromLatin1(c))});
        for (char c : {'a', 'e', 'x', 'z'})
            all.push_back({Qt::Key(Qt::Key_A + (c - 'a')), QString(QChar::fromLatin1(c))});
        all.push_back({Qt::Key_A, QStringLiteral("A"), Qt::ShiftModifier});
        all.push_back({Qt::Key_1, QStringLiteral("１")});
        all.push_back({Qt::Key_unknown, QStringLiteral("中")});
        all.push_back({Qt::Key_Space, QStringLiteral(" ")});
        all.push_back({Qt::Key_Period, QStringLiteral(".")});
        all.push_back({Qt::Key_Minus, QStringLiteral("-")});
        all.push_back({Qt::Key_Backspace, QStringLiteral("\b")});
        all.push_back({Qt::Key_Delete, QStringLiteral("\x7f")});
        all.push_back({Qt::Key_Return, QStringLiteral("\r")});
        all.push_back({Qt::Key_Enter, QStringLiteral("\r"), Qt::KeypadModifier});
        all.push_back({Qt::Key_Escape, QStringLiteral("\x1b")});
        all.push_back({Qt::Key_Tab, QStringLiteral("\t")});
        all.push_back({Qt::Key_Backtab, QString(), Qt::ShiftModifier});
        all.push_back({Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier});
        all.push_back({Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier});
        all.push_back({Qt::Key_Z, QStringLiteral("\x1a"), Qt::ControlModifier});
        all.push_back({Qt::Key_Insert, QString(), Qt::ShiftModifier});
        for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Home,
                            Qt::Key_End, Qt::Key_PageDown, Qt::Key_F4})
            all.push_back({key, QString()});
        all.push_back({Qt::Key_Down, QString(), Qt::AltModifier});
        return all;
    }();
    return strokes;
}

const std::vector<QString> &Texts()
{
    static const std::vector<QString> texts{
        QString(), QStringLiteral("0"), QStringLiteral("7"), QStringLiteral("12"),
        QStringLiteral("00000"), QStringLiteral("99999"), QStringLiteral("100000"),
        QStringLiteral("-5"), QStringLiteral("+12"), QStringLiteral(" 12"), QStringLiteral("1.5"),
        QStringLiteral("1e3"), QStringLiteral("０１２"), QStringLiteral("一二"), QStringLiteral("٣"),
        QStringLiteral("12a"), QStringLiteral("\t"), QString(10000, QLatin1Char('9')),
        QStringLiteral("🎲"), QString::fromUtf16(u"1\u00002", 3), QStringLiteral("3"),
        QStringLiteral("6"),
    };
    return texts;
}

const std::vector<Qt::MouseButton> Buttons{Qt::LeftButton, Qt::LeftButton, Qt::LeftButton,
                                           Qt::RightButton, Qt::MiddleButton, Qt::BackButton,
                                           Qt::ForwardButton};

struct Counts {
    long actions = 0;
    long inYield = 0;
    long ticks = 0;
    long runsOpened = 0;
    long runsCompleted = 0;
    long runsCancelled = 0;
    long closedDuringYield = 0;
    long messageBoxes = 0;
    long restarts = 0;
    long chartsOpened = 0;
    long runsPooled = 0;   // choices of runs in 各轮比较 that pooled some
    long runsPasted = 0;

    Counts &operator+=(const Counts &o)
    {
        actions += o.actions;
        inYield += o.inYield;
        ticks += o.ticks;
        runsOpened += o.runsOpened;
        runsCompleted += o.runsCompleted;
        runsCancelled += o.runsCancelled;
        closedDuringYield += o.closedDuringYield;
        messageBoxes += o.messageBoxes;
        restarts += o.restarts;
        chartsOpened += o.chartsOpened;
        runsPooled += o.runsPooled;
        runsPasted += o.runsPasted;
        return *this;
    }
};

QString Describe(const Counts &c)
{
    return QStringLiteral("%1 actions (%2 inside a tick's yield), %3 ticks, %4 runs opened, "
                          "%5 completed, %6 cancelled (%7 of them during a yield), %8 message "
                          "boxes, %9 program restarts, %10 charts opened, %11 choices of runs pooled, "
                          "%12 pastes of runs taken")
        .arg(c.actions).arg(c.inYield).arg(c.ticks).arg(c.runsOpened).arg(c.runsCompleted)
        .arg(c.runsCancelled).arg(c.closedDuringYield).arg(c.messageBoxes).arg(c.restarts)
        .arg(c.chartsOpened).arg(c.runsPooled).arg(c.runsPasted);
}

// One stream of actions. Every action is one step, posted to the event loop
// before it acts: an action that opens a modal window (Start, the message
// box) only returns when that window closes, and the steps go on inside the
// window's own event loop, as a user's clicks would.
class Monkey {
public:
    Monkey(std::uint64_t seed, long actions) : seed_(seed), limit_(actions), random_(seed)
    {
        previousHandler_ = qInstallMessageHandler(QuietHandler);
        QGuiApplication::setQuitOnLastWindowClosed(false);
        Reset();
        Seams::SetClock([this] {
            // Just before a die's yield: sometimes let the next action in.
            // Only a draw of the stream's own tick opens (a tick of the
            // run's timer, had it fired, would not yield to the stream).
            if (!acting_.empty() && acting_.back().ticking && random_.Chance(30))
                yieldOpen_ = true;
            return std::uint64_t{0};
        });
        Seams::SetUniform([this](std::uint64_t) { return float(random_.Below(1 << 24)) / float(1 << 24); });
        StartProgram();
    }

    ~Monkey()
    {
        Seams::SetClock({});
        Seams::SetUniform({});
        main_.reset();
        Reset();
        QGuiApplication::setQuitOnLastWindowClosed(true);
        qInstallMessageHandler(previousHandler_);
    }

    // Runs the stream to its end or to the first broken invariant.
    bool Run()
    {
        QEventLoop loop;
        loop_ = &loop;
        Post();
        loop.exec();
        loop_ = nullptr;
        return failure_.isEmpty();
    }

    const QString &Failure() const { return failure_; }
    const Counts &Seen() const { return counts_; }

private:
    using Action = void (Monkey::*)();
    struct Weighted {
        int weight;
        Action action;
        const char *name;
    };

    void StartProgram()
    {
        // A fresh process: the shared state as at start, a new main window.
        Reset();
        main_ = std::make_unique<Form1>();
        main_->show();
        if (!QTest::qWaitForWindowExposed(main_.get()))
            Fail(QStringLiteral("the main window was not shown"));
    }

    void Post()
    {
        QMetaObject::invokeMethod(qApp, [this] { Step(); }, Qt::QueuedConnection);
    }

    // Whether a step that arrives now may act. At the bottom of the stack it
    // may; deeper, only when the action beneath it is waiting for a modal
    // window or a menu that it opened, or when a tick has just started to yield. Any
    // other nested arrival waits for its turn: it comes from Qt Test's own
    // event processing after a synthetic event, or from the last events a
    // modal window's loop handles after the window has closed.
    bool MayAct()
    {
        if (acting_.empty())
            return true;
        if (yieldOpen_ && acting_.back().ticking) {
            yieldOpen_ = false;
            inYield_ = true;
            return true;
        }
        // A context menu runs a loop of its own as well.
        QWidget *modal = QApplication::activeModalWidget();
        QWidget *popup = QApplication::activePopupWidget();
        return (modal && modal != acting_.back().modal) || (popup && popup != acting_.back().popup);
    }

    void Step()
    {
        if (!MayAct()) {
            Post();
            return;
        }
        if (!failure_.isEmpty() || counts_.actions >= limit_) {
            WindDown();
            return;
        }
        if (acting_.empty() && main_->isHidden()) {
            // Close ended the program; start it again. Steps that arrive
            // while the new window is being shown wait.
            ++counts_.restarts;
            acting_.push_back({});
            StartProgram();
            acting_.pop_back();
        }
        Post();
        Observe();

        const bool yielding = inYield_;
        inYield_ = false;
        if (yielding)
            ++counts_.inYield;
        acting_.push_back({QApplication::activeModalWidget(), QApplication::activePopupWidget()});
        const long index = counts_.actions++;
        const Weighted &chosen = Choose();
        current_ = chosen.name;
        acting_.back().index = index;
        acting_.back().name = chosen.name;
        recent_.push_back(QStringLiteral("%1%2 %3%4")
                              .arg(QString(2 * int(acting_.size() - 1), QLatin1Char(' ')))
                              .arg(index)
                              .arg(QLatin1String(chosen.name), yielding ? QStringLiteral(" (in a tick's yield)") : QString()));
        if (recent_.size() > 24)
            recent_.pop_front();
        (this->*chosen.action)();
        acting_.pop_back();
        Observe();
        Check(index);
    }

    const Weighted &Choose()
    {
        static const Weighted tick{0, &Monkey::Tick, "timer tick"};
        // While a run is throwing, its ticks come often, so that runs end.
        if (Form2 *run = OpenRun(); run && run->findChild<QTimer *>(QStringLiteral("Timer1"))->isActive()
            && random_.Chance(40))
            return tick;
        static const std::vector<Weighted> table{
            {20, &Monkey::ClickControl, "click a control"},
            {4, &Monkey::ClickSurface, "click the bare surface"},
            {22, &Monkey::PressKey, "press a key"},
            {4, &Monkey::Paste, "paste"},
            {4, &Monkey::CommitInput, "input-method commit"},
            {3, &Monkey::Drag, "drag"},
            {2, &Monkey::RequestClose, "close request"},
            {3, &Monkey::PickDiceByKeyboard, "pick dice with the keyboard"},
            {3, &Monkey::PickDiceByMouse, "pick dice with the mouse"},
            {6, &Monkey::TypeThrowCount, "type a throw count"},
            {6, &Monkey::PressStart, "press Start"},
            {18, &Monkey::Tick, "timer tick"},
            {5, &Monkey::PressThrow, "press the throw button"},
            {1, &Monkey::PressCancel, "press Cancel"},
            {2, &Monkey::OpenChart, "open the chart (Ctrl+J)"},
            {2, &Monkey::SwitchChartView, "switch the chart's view"},
            {1, &Monkey::TogglePooling, "pool the chart's dice"},
            {1, &Monkey::CloseChart, "close the chart"},
            {2, &Monkey::ChangeSpeed, "change the speed"},
            {1, &Monkey::ChangeLoadings, "change the dice settings"},
            {3, &Monkey::ChooseRuns, "choose runs in 各轮比较"},
            {1, &Monkey::CopyRuns, "copy the runs or the throws"},
            {1, &Monkey::PasteRuns, "paste runs"},
        };
        static const int total = [] {
            int sum = 0;
            for (const Weighted &w : table)
                sum += w.weight;
            return sum;
        }();
        int pick = random_.Below(total);
        for (const Weighted &w : table) {
            if (pick < w.weight)
                return w;
            pick -= w.weight;
        }
        return table.front();
    }

    // --- what the program shows -------------------------------------------

    Form2 *OpenRun() const { return main_ ? main_->findChild<Form2 *>() : nullptr; }
    ChartWindow *Chart() const { return main_ ? main_->Chart() : nullptr; }

    template <typename T>
    T *Main(const QString &name) const
    {
        return main_->findChild<T *>(name);
    }

    // Windows the user can see, the topmost first.
    std::vector<QWidget *> Windows() const
    {
        std::vector<QWidget *> windows;
        if (QWidget *popup = QApplication::activePopupWidget())
            windows.push_back(popup);
        if (QWidget *modal = QApplication::activeModalWidget())
            windows.push_back(modal);
        if (Form2 *run = OpenRun(); run && run->isVisible() && run != QApplication::activeModalWidget())
            windows.push_back(run);
        if (main_ && main_->isVisible())
            windows.push_back(main_.get());
        if (ChartWindow *chart = Chart(); chart && chart->isVisible())
            windows.push_back(chart);
        return windows;
    }

    QWidget *AnyWindow()
    {
        const std::vector<QWidget *> windows = Windows();
        if (windows.empty())
            return nullptr;
        // Mostly the topmost window, as a user mostly uses what is in front.
        return random_.Chance(70) ? windows.front() : random_.Pick(windows);
    }

    // New windows get their watchers; a run's timer is slowed so that only
    // the stream delivers its ticks and a replay is exact, again after a
    // change of speed has set it to the speed's own (the change is made
    // within one action, and the ticks that come of it are the stream's).
    void Observe()
    {
        Form2 *run = OpenRun();
        if (run && RunFixture::RunTimer(*run)->interval() != RunFixture::DrivenInterval)
            RunFixture::SlowDown(*run);
        if (run && run != watched_) {
            watched_ = run;
            ++counts_.runsOpened;
            announcements_ = 0;
            QObject::connect(run, &Form2::RunFinished, run, [this, run] { Announced(run); });
            QObject::connect(run, &QDialog::finished, run, [this, run] { Closed(run); });
        }
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box && box != watchedBox_) {
            watchedBox_ = box;
            ++counts_.messageBoxes;
            if (box->windowTitle() == QStringLiteral("粘贴各轮") && pasteExpected_ >= 0) {
                const int now = int(Runs.Runs().size());
                const bool added = !Runs.Runs().empty() && Runs.Runs().back().number > pasteLast_;
                if (now != pasteExpected_ || added != pasteAdds_ || pasteTold_ != (box->icon() == QMessageBox::Information))
                    Fail(QStringLiteral("a paste left %1 runs, not %2").arg(now).arg(pasteExpected_));
                counts_.runsPasted += added;
                pasteExpected_ = -1;
            }
        }
    }

    void Announced(Form2 *run)
    {
        ++announcements_;
        if (announcements_ > 1)
            Fail(QStringLiteral("a run was published twice"));
        if (ThrowCount <= 0)
            Fail(QStringLiteral("a run without throws was published"));
        if (ThrowCount > run->Target())
            Fail(QStringLiteral("more throws than asked for"));
        // Form1 has published by now: its connection was made first.
        if (!CellsMatch(true))
            Fail(QStringLiteral("published cells differ from the tallies"));
        // And kept, with the tallies' counts, as the run the table shows.
        const KeptRun *kept = Runs.Find(Runs.Shown());
        if (!kept || kept->pasted || kept->throws != ThrowCount || kept->dice != DiceCount)
            return Fail(QStringLiteral("the published run is not the run kept"));
        for (int s = 0; s < DiceCount; ++s)
            for (int f = 1; f <= 6; ++f)
                if (kept->counts[std::size_t(s)][std::size_t(f - 1)] != Tally(f, s))
                    return Fail(QStringLiteral("the kept run's counts differ from the tallies"));
    }

    void Closed(Form2 *run)
    {
        if (ThrowCount == run->Target())
            ++counts_.runsCompleted;
        else
            ++counts_.runsCancelled;
        if (ticking_ > 0 && ThrowCount < run->Target())
            ++counts_.closedDuringYield;
    }

    // The count and percentage cells of the die shown either are empty or
    // say what the tallies say; the face-7 column and the summary are empty
    // or those of the run. With mustBeFilled, empty is wrong too.
    bool CellsMatch(bool mustBeFilled) const
    {
        const int slot = CurrentDie - 1;
        bool empty = true;
        bool match = true;
        for (int k = 0; k < 6; ++k) {
            const QString count = Main<QLabel>(QStringLiteral("Label4(%1)").arg(k))->text();
            const QString percent = Main<QLabel>(QStringLiteral("Label5(%1)").arg(k))->text();
            empty = empty && count.isEmpty() && percent.isEmpty();
            const std::int32_t tally = Tally(k + 1, slot);
            match = match && count == CountText(tally) && percent == PercentText(tally, ThrowCount);
        }
        if (!empty && !match)
            return false;
        const QString seventhCount = Main<QLabel>(QStringLiteral("Label4(6)"))->text();
        const QString seventhPercent = Main<QLabel>(QStringLiteral("Label5(6)"))->text();
        const QString summary = Main<QLabel>(QStringLiteral("Label3"))->text();
        const bool restEmpty = seventhCount.isEmpty() && seventhPercent.isEmpty() && summary.isEmpty();
        const bool restOfRun = seventhCount == QLatin1String("0")
            && seventhPercent == QLatin1String("0%") && summary == SummaryText(DiceCount, ThrowCount);
        if (mustBeFilled)
            return !empty && match && restOfRun;
        return restEmpty || restOfRun;
    }

    void Check(long index)
    {
        if (!failure_.isEmpty() || !main_)
            return;
        const auto fail = [&](const QString &what) {
            Fail(QStringLiteral("action %1 (%2): %3").arg(index).arg(QLatin1String(current_), what));
        };
        const QString text = Main<QLineEdit>(QStringLiteral("Text1"))->text();
        if (text.size() > 5)
            return fail(QStringLiteral("throw field holds %1 characters").arg(text.size()));
        for (QChar c : text)
            if (c < u'0' || c > u'9')
                return fail(QStringLiteral("throw field holds \"%1\"").arg(text.left(20)));
        const QString dice = Main<QComboBox>(QStringLiteral("Combo1"))->currentText();
        if (dice.size() != 1 || dice < QLatin1String("1") || dice > QLatin1String("6"))
            return fail(QStringLiteral("dice field holds \"%1\"").arg(dice));

        const QList<Form2 *> runs = main_->findChildren<Form2 *>();
        if (runs.size() > 1)
            return fail(QStringLiteral("%1 run windows at once").arg(runs.size()));
        if (!runs.isEmpty()) {
            const Form2 *run = runs.front();
            if (DiceCount < 1 || DiceCount > 6)
                return fail(QStringLiteral("a run of %1 dice").arg(DiceCount));
            if (run->Target() < 1 || run->Target() > 99999)
                return fail(QStringLiteral("a run of %1 throws").arg(run->Target()));
            if (ThrowCount < 0 || ThrowCount > run->Target())
                return fail(QStringLiteral("%1 throws of %2").arg(ThrowCount).arg(run->Target()));
            for (int s = 0; s < 7; ++s) {
                int sum = 0;
                for (int face = 1; face <= 6; ++face)
                    sum += Tally(face, s);
                const int expected = s < DiceCount ? ThrowCount : 0;
                if (sum != expected || Tally(0, s) != 0)
                    return fail(QStringLiteral("slot %1 counts %2 throws of %3").arg(s).arg(sum).arg(expected));
            }
            // Until the run is published, Start has left the table empty.
            if (announcements_ == 0 && !CellsEmpty())
                return fail(QStringLiteral("the table shows something while the run is open"));
        }
        if (CurrentDie < 1 || CurrentDie > std::max(DiceCount, 1))
            return fail(QStringLiteral("die %1 of %2 shown").arg(CurrentDie).arg(DiceCount));
        const QString caption = Main<QLabel>(QStringLiteral("Label6"))->text();
        if (caption != QStringLiteral("骰子") + QString::number(CurrentDie))
            return fail(QStringLiteral("caption \"%1\" for die %2").arg(caption).arg(CurrentDie));
        if (!CellsMatch(false))
            return fail(QStringLiteral("the table differs from the tallies"));

        // The runs kept: at most 1000, numbered upwards, each die's counts
        // adding up to its throws, the sums too.
        const auto &kept = Runs.Runs();
        if (kept.size() > std::size_t(RunRecord::MaxRuns))
            return fail(QStringLiteral("%1 runs kept").arg(kept.size()));
        for (std::size_t k = 0; k < kept.size(); ++k) {
            const KeptRun &run = kept[k];
            if (k > 0 && run.number <= kept[k - 1].number)
                return fail(QStringLiteral("run %1 after run %2").arg(run.number).arg(kept[k - 1].number));
            if (run.throws < 1 || run.dice < 1 || run.dice > MaxDice)
                return fail(QStringLiteral("run %1 of %2 dice and %3 throws").arg(run.number).arg(run.dice).arg(run.throws));
            for (int d = 0; d < MaxDice; ++d) {
                std::int64_t sum = 0;
                for (const std::int32_t c : run.counts[std::size_t(d)])
                    sum += c;
                if (sum != (d < run.dice ? run.throws : 0))
                    return fail(QStringLiteral("run %1's die %2 counts %3 throws").arg(run.number).arg(d + 1).arg(sum));
            }
            std::int64_t sums = 0;
            for (const std::int32_t c : run.sums)
                sums += c;
            if (sums != (run.pasted ? 0 : run.throws))
                return fail(QStringLiteral("run %1's sums count %2 throws").arg(run.number).arg(sums));
        }
        // The chart never shows a throw that the tallies have not counted.
        if (ChartWindow *chart = Chart()) {
            auto *view = chart->findChild<FrequencyView *>();
            int slotSum = 0;
            for (int face = 1; face <= 6; ++face)
                slotSum += Tally(face, 0);
            if (History.Throws() != slotSum)
                return fail(QStringLiteral("the chart's run has %1 throws, the tallies %2")
                                .arg(History.Throws()).arg(slotSum));
            // Runs chosen in 各轮比较: their counts added up, die by die.
            if (const RunPool *pool = view->Pool()) {
                if (!runs.isEmpty() && runs.front()->isVisible() && History.Throws() > 0)
                    return fail(QStringLiteral("runs pooled while a run is going on"));
                std::array<std::int64_t, 6> expected{};
                for (const std::uint64_t number : chart->ChosenRuns())
                    if (const KeptRun *run = Runs.Find(number))
                        for (int d = 0; d < run->dice; ++d)
                            if (view->Pooled() || d == view->ShownDie() - 1)
                                for (int f = 0; f < 6; ++f)
                                    expected[std::size_t(f)] += run->counts[std::size_t(d)][std::size_t(f)];
                if (view->Counts() != expected)
                    return fail(QStringLiteral("the pool of %1 differs from its runs' counts")
                                    .arg(PoolName(pool->numbers)));
                return;
            }
            // It shows what the table shows, or the run going on: nothing
            // while the table is blank, else the table's die and its counts.
            if (runs.isEmpty() && CellsEmpty() && view->Throws() != 0)
                return fail(QStringLiteral("the chart shows %1 throws while the table is blank")
                                .arg(view->Throws()));
            if (!view->Pooled() && view->Throws() > 0) {
                if (view->ShownDie() != CurrentDie)
                    return fail(QStringLiteral("the chart shows die %1, the table die %2")
                                    .arg(view->ShownDie()).arg(CurrentDie));
                const auto counts = view->Counts();
                for (int f = 0; f < 6; ++f)
                    if (counts[std::size_t(f)] != Tally(f + 1, view->ShownDie() - 1))
                        return fail(QStringLiteral("the chart shows %1 of face %2 of die %3, the tallies %4")
                                        .arg(counts[std::size_t(f)]).arg(f + 1).arg(view->ShownDie())
                                        .arg(Tally(f + 1, view->ShownDie() - 1)));
            }
        }
    }

    bool CellsEmpty() const
    {
        for (int k = 0; k < 7; ++k) {
            if (!Main<QLabel>(QStringLiteral("Label4(%1)").arg(k))->text().isEmpty()
                || !Main<QLabel>(QStringLiteral("Label5(%1)").arg(k))->text().isEmpty())
                return false;
        }
        return Main<QLabel>(QStringLiteral("Label3"))->text().isEmpty();
    }

    void Fail(const QString &what)
    {
        if (!failure_.isEmpty())
            return;
        // With the last actions before it, each indented by how deep in
        // the others it began, for a failure that a replay does not repeat.
        failure_ = what + QStringLiteral("\nthe actions it came in:");
        for (const Front &front : acting_)
            failure_ += QStringLiteral(" %1 (%2) >").arg(front.index).arg(QLatin1String(front.name));
        failure_ += QStringLiteral("\nthe last actions:");
        for (const QString &line : recent_)
            failure_ += QStringLiteral("\n  ") + line;
    }

    // Closes whatever is open, from the top, then ends the stream.
    void WindDown()
    {
        if (QWidget *popup = QApplication::activePopupWidget()) {
            popup->close();
            Post();
            return;
        }
        if (QWidget *modal = QApplication::activeModalWidget()) {
            if (auto *box = qobject_cast<QMessageBox *>(modal))
                box->done(QMessageBox::Ok);
            else
                modal->close();
            Post();
            return;
        }
        if (!acting_.empty()) {   // an action is still on its way out
            Post();
            return;
        }
        if (loop_)
            loop_->quit();
    }

    // --- the actions -------------------------------------------------------

    static QPoint Inside(Random &random, const QRect &rect)
    {
        return {rect.left() + random.Below(std::max(rect.width(), 1)),
                rect.top() + random.Below(std::max(rect.height(), 1))};
    }

    // Every synthetic event ends in processEvents(), where Qt 6.8 deletes a
    // window closed with Qt::WA_DeleteOnClose (a line edit's context menu),
    // and an event may open a modal window whose loop runs the stream on,
    // where any window may go. So each event of a click or a key stroke
    // after the first goes only to a window that is still there.
    static void Click(QWindow *target, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos)
    {
        const QPointer<QWindow> window = target;
        if (!window)
            return;
        QTest::mousePress(window, button, modifiers, pos);
        if (window)
            QTest::mouseRelease(window, button, modifiers, pos);
    }

    static void KeyClick(QWindow *target, const Stroke &stroke)
    {
        const QPointer<QWindow> window = target;
        // The modifier keys go down before the key and up after it, each
        // with the modifiers already down, as Qt Test's own click sends them.
        static constexpr std::array<std::pair<Qt::KeyboardModifier, Qt::Key>, 3> modifierKeys{
            {{Qt::ShiftModifier, Qt::Key_Shift}, {Qt::ControlModifier, Qt::Key_Control}, {Qt::AltModifier, Qt::Key_Alt}}};
        const auto send = [&window](bool press, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString &text) {
            if (window)
                QTest::simulateEvent(window, press, key, modifiers, text, false);
        };
        Qt::KeyboardModifiers down;
        for (const auto &[modifier, key] : modifierKeys)
            if (stroke.modifiers & modifier) {
                send(true, key, down, QString());
                down |= modifier;
            }
        send(true, stroke.key, stroke.modifiers, stroke.text);
        send(false, stroke.key, stroke.modifiers, stroke.text);
        for (auto it = modifierKeys.rbegin(); it != modifierKeys.rend(); ++it)
            if (stroke.modifiers & it->first) {
                send(false, it->second, down, QString());
                down &= ~it->first;
            }
    }

    void ClickAt(QWidget *window, QPoint pos, Qt::MouseButton button)
    {
        Click(window->windowHandle(), button, {}, pos);
    }

    void ClickOn(QWidget *widget, Qt::MouseButton button = Qt::LeftButton)
    {
        if (!widget || !widget->isVisible())
            return;
        QWidget *window = widget->window();
        const QPoint pos = widget->mapTo(window, Inside(random_, widget->rect()));
        ClickAt(window, pos, button);
    }

    void ClickControl()
    {
        QWidget *window = AnyWindow();
        if (!window)
            return;
        QList<QWidget *> controls;
        for (QWidget *child : window->findChildren<QWidget *>())
            if (child->isVisible() && child->isWindow() == false)
                controls.append(child);
        if (controls.isEmpty())
            return;
        ClickOn(controls.at(random_.Below(int(controls.size()))), random_.Pick(Buttons));
    }

    void ClickSurface()
    {
        if (QWidget *window = AnyWindow())
            ClickAt(window, Inside(random_, window->rect()), random_.Pick(Buttons));
    }

    void SendStroke(const Stroke &stroke)
    {
        const std::vector<QWidget *> windows = Windows();
        if (windows.empty())
            return;
        // Keys go to the window in front, or now and then to one behind it.
        QWidget *window = random_.Chance(90) ? windows.front() : random_.Pick(windows);
        KeyClick(window->windowHandle(), stroke);
    }

    void PressKey() { SendStroke(random_.Pick(KeyboardStrokes())); }

    void Paste()
    {
        QGuiApplication::clipboard()->setText(random_.Pick(Texts()));
        SendStroke(random_.Chance(70)
                       ? Stroke{Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier}
                       : Stroke{Qt::Key_Insert, QString(), Qt::ShiftModifier});
    }

    void CommitInput()
    {
        QObject *focus = QGuiApplication::focusObject();
        if (!focus)
            return;
        QInputMethodEvent event;
        event.setCommitString(random_.Pick(Texts()));
        QCoreApplication::sendEvent(focus, &event);
    }

    void Drag()
    {
        // The press, a move or the release may close the window (see Click).
        const QPointer<QWidget> window = AnyWindow();
        if (!window || !window->windowHandle())
            return;
        QPointer<QWindow> handle = window->windowHandle();
        const Qt::MouseButton button = random_.Pick(Buttons);
        QPoint pos = Inside(random_, window->rect());
        QTest::mousePress(handle, button, {}, pos);
        for (int moves = 1 + random_.Below(3); moves > 0 && window && handle; --moves) {
            pos = Inside(random_, window->rect());
            QTest::mouseMove(handle, pos);
        }
        // The press may have opened a popup that now has the mouse.
        if (QWidget *popup = QApplication::activePopupWidget(); popup && popup->windowHandle())
            handle = popup->windowHandle();
        if (handle)
            QTest::mouseRelease(handle, button, {}, Inside(random_, QRect(QPoint(0, 0), handle->size())));
    }

    void RequestClose()
    {
        if (QWidget *window = AnyWindow(); window && window->windowHandle())
            window->windowHandle()->close();
    }

    void PickDiceByKeyboard()
    {
        auto *combo = Main<QComboBox>(QStringLiteral("Combo1"));
        if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
            return PressKey();   // the main window is shut out; keys go elsewhere
        combo->setFocus(Qt::TabFocusReason);
        SendStroke({random_.Chance(50) ? Qt::Key_Down : Qt::Key_Up, QString()});
    }

    void PickDiceByMouse()
    {
        auto *combo = Main<QComboBox>(QStringLiteral("Combo1"));
        ClickOn(combo);
        QAbstractItemView *view = combo->view();
        if (!QApplication::activePopupWidget() || !view->isVisible())
            return;
        const QRect item = view->visualRect(combo->model()->index(random_.Below(6), 0))
                               .intersected(view->viewport()->rect());
        if (item.isEmpty())
            return;
        QWidget *window = view->viewport()->window();
        ClickAt(window, view->viewport()->mapTo(window, item.center()), Qt::LeftButton);
    }

    void TypeThrowCount()
    {
        auto *field = Main<QLineEdit>(QStringLiteral("Text1"));
        ClickOn(field);
        SendStroke({Qt::Key_End, QString()});
        for (int i = 0; i < 5; ++i)
            SendStroke({Qt::Key_Backspace, QStringLiteral("\b")});
        // Mostly short runs, so that many of them finish; now and then no
        // count at all, or a zero, for the message box.
        QString digits;
        const int kind = random_.Below(100);
        if (kind < 70)
            digits = QString::number(1 + random_.Below(12));
        else if (kind < 80)
            digits = QString::number(random_.Below(100000));
        else if (kind < 90)
            digits = QString(1 + random_.Below(5), QLatin1Char('0'));
        for (QChar c : digits)
            SendStroke({Qt::Key(Qt::Key_0 + (c.unicode() - u'0')), QString(c)});
    }

    void PressStart() { ClickOn(Main<QPushButton>(QStringLiteral("Command3"))); }

    void OpenChart()
    {
        if (QApplication::activeModalWidget() || QApplication::activePopupWidget() || !main_->isVisible())
            return PressKey();   // the shortcut is shut out then
        QTest::keyClick(main_->windowHandle(), Qt::Key_J, Qt::ControlModifier);
        if (ChartWindow *chart = Chart(); chart && chart->isVisible())
            ++counts_.chartsOpened;
    }

    void SwitchChartView()
    {
        ChartWindow *chart = Chart();
        if (!chart || !chart->isVisible())
            return OpenChart();
        auto *tabs = chart->findChild<QTabWidget *>();
        tabs->setCurrentIndex(random_.Below(tabs->count()));
    }

    void TogglePooling()
    {
        ChartWindow *chart = Chart();
        if (!chart || !chart->isVisible())
            return OpenChart();
        ClickOn(chart->findChild<QCheckBox *>());
    }

    // The speed, from the chart window's list (with the keys, as a user
    // would, during a run too) or from the results table's menu.
    void ChangeSpeed()
    {
        ChartWindow *chart = Chart();
        if (chart && chart->isVisible() && random_.Chance(60)) {
            if (auto *speed = chart->findChild<QComboBox *>(QStringLiteral("Speed"))) {
                speed->setFocus();
                QTest::keyClick(speed, random_.Chance(50) ? Qt::Key_Down : Qt::Key_Up);
            }
            return;
        }
        const QList<QAction *> speeds{main_->findChild<QAction *>(QStringLiteral("SpeedStandard")),
                                      main_->findChild<QAction *>(QStringLiteral("SpeedFast")),
                                      main_->findChild<QAction *>(QStringLiteral("SpeedInstant"))};
        if (QAction *action = speeds.at(random_.Below(3)))
            action->trigger();
    }

    // What 骰子设置 would leave (a run going on keeps the dice it started with).
    void ChangeLoadings()
    {
        Loading::Die &die = DiceLoadings[std::size_t(random_.Below(MaxDice))];
        die = random_.Chance(30) ? Loading::Die()
                                 : Loading::OneFace(1 + random_.Below(6),
                                                    Loading::Factors[std::size_t(random_.Below(int(Loading::Factors.size())))]);
        MysteryDice = random_.Chance(30);
    }

    // In 各轮比较: a point clicked (alone, with Ctrl or Shift), the empty
    // plot, or 全选.
    void ChooseRuns()
    {
        ChartWindow *chart = Chart();
        if (!chart || !chart->isVisible())
            return OpenChart();
        auto *tabs = chart->findChild<QTabWidget *>();
        if (random_.Chance(50))
            tabs->setCurrentIndex(3);
        auto *view = chart->findChild<ComparisonView *>();
        if (!view->isVisible())
            return;
        if (random_.Chance(15)) {
            ClickOn(chart->findChild<QPushButton *>(QStringLiteral("SelectAllRuns")));
        } else {
            const std::vector<ComparisonView::Point> points = view->Points();
            QPoint at = Inside(random_, view->rect());
            if (!points.empty() && random_.Chance(80)) {
                const ComparisonView::Layout layout = view->LayoutFor(view->size(), points);
                at = view->PositionOf(layout, points[std::size_t(random_.Below(int(points.size())))]).toPoint();
            }
            static const std::vector<Qt::KeyboardModifiers> keys{Qt::NoModifier, Qt::NoModifier, Qt::ControlModifier,
                                                                  Qt::ShiftModifier};
            Click(chart->windowHandle(), Qt::LeftButton, random_.Pick(keys), view->mapTo(chart, at));
        }
        if (!view->Selected().empty())
            ++counts_.runsPooled;
    }

    // 复制各轮 or 复制每次抛掷, from the results table's menu (not while the
    // run shuts the main window out) or the chart's button; the clipboard
    // then holds what the record says.
    void CopyRuns()
    {
        const bool mainOpen = !QApplication::activeModalWidget() && !QApplication::activePopupWidget();
        ChartWindow *chart = Chart();
        if (mainOpen && random_.Chance(40)) {
            main_->findChild<QAction *>(QStringLiteral("CopyThrows"))->trigger();
            return;
        }
        // What the copy left on the clipboard, and the record then. The
        // click may open a modal window instead, and the steps that go on in
        // it change the clipboard too: only a change made in this action
        // counts. (With a context menu open, Qt gives the click to the menu,
        // wherever on the screen it is, and the item under it acts.)
        QClipboard *clipboard = QGuiApplication::clipboard();
        clipboard->clear();
        const std::size_t depth = acting_.size();
        QString copied;
        QString kept;
        const QMetaObject::Connection watch = QObject::connect(clipboard, &QClipboard::dataChanged, qApp, [&] {
            if (acting_.size() == depth) {
                copied = clipboard->text();
                kept = Runs.Text();
            }
        });
        if (mainOpen && random_.Chance(50))
            main_->findChild<QAction *>(QStringLiteral("CopyRuns"))->trigger();
        else if (chart && chart->isVisible())
            ClickOn(chart->findChild<QPushButton *>(QStringLiteral("CopyRuns")));
        QObject::disconnect(watch);
        if (!copied.isEmpty() && copied != kept) {
            const QStringList a = copied.split(QLatin1Char('\n'));
            const QStringList b = kept.split(QLatin1Char('\n'));
            qsizetype line = 0;
            while (line < a.size() && line < b.size() && a[line] == b[line])
                ++line;
            Fail(QStringLiteral("复制各轮 copied something else than the runs kept: line %1 is \"%2\", not \"%3\"")
                     .arg(line + 1)
                     .arg(line < a.size() ? a[line] : QString(), line < b.size() ? b[line] : QString()));
        }
    }

    // 粘贴各轮 of what was copied, as it was or as another machine's (the
    // same rows under other numbers), or of it spoiled (a count changed, a
    // line cut short): the record's own copy is passed over, another's adds
    // its runs, spoiled text nothing.
    void PasteRuns()
    {
        const bool mainOpen = !QApplication::activeModalWidget() && !QApplication::activePopupWidget();
        ChartWindow *chart = Chart();
        if (!mainOpen && !(chart && chart->isVisible()))
            return;
        QString text = Runs.Text();
        const bool spoiled = random_.Chance(50);
        const bool another = !spoiled && random_.Chance(50);
        if (another) {
            // Numbers no run here has had: 100000 apart for each such paste.
            const std::uint64_t offset = 100000 * std::uint64_t(++renumbered_);
            QStringList lines = text.split(QLatin1Char('\n'));
            for (QString &line : lines)
                if (const qsizetype tab = line.indexOf(QLatin1Char('\t')); tab > 0 && line.at(0).isDigit())
                    line = QString::number(line.left(tab).toULongLong() + offset) + line.mid(tab);
            text = lines.join(QLatin1Char('\n'));
        }
        if (spoiled) {
            const int at = int(text.indexOf(QLatin1Char('\n')));
            text = random_.Chance(50) ? text.left(at) + QStringLiteral("\n1\t1\t1\t3\t1\t1\t1\t1\t1\t1\t公平\n")
                                      : text + QStringLiteral("9\t2\t1\t4\n");
        }
        QGuiApplication::clipboard()->setText(text);
        // What the record holds once the message box is up. The record's own
        // copy is passed over (its runs are all here, under 名字 or none),
        // and told as such; another machine's adds every run again (the
        // oldest going beyond 1000), unless it is signed with this machine's
        // own 名字, which is refused; so are spoiled text and a header alone.
        const int before = int(Runs.Runs().size());
        pasteTold_ = !spoiled && before > 0 && !(another && !Runs.Name().isEmpty());
        pasteAdds_ = pasteTold_ && another;
        pasteExpected_ = pasteAdds_ ? std::min(RunRecord::MaxRuns, 2 * before) : before;
        pasteLast_ = Runs.Runs().empty() ? 0 : Runs.Runs().back().number;
        // The message box that says what came of it is answered by the stream.
        if (mainOpen && random_.Chance(50))
            main_->findChild<QAction *>(QStringLiteral("PasteRuns"))->trigger();
        else if (chart && chart->isVisible())
            ClickOn(chart->findChild<QPushButton *>(QStringLiteral("PasteRuns")));
        // Its box has come and gone (or the button was out of sight); a
        // paste clicked at random checks nothing.
        pasteExpected_ = -1;
    }

    void CloseChart()
    {
        if (ChartWindow *chart = Chart(); chart && chart->windowHandle())
            chart->windowHandle()->close();
    }

    void Tick()
    {
        Form2 *run = OpenRun();
        if (!run)
            return PressKey();
        QTimer *timer = RunFixture::RunTimer(*run);
        if (!timer->isActive())
            return PressThrow();
        ++counts_.ticks;
        ++ticking_;
        // Its draws may open a yield to the next step while this tick is
        // the action on top (the stack may grow meanwhile: by index).
        const std::size_t self = acting_.size() - 1;
        acting_[self].ticking = true;
        QTimerEvent event(timer->timerId());
        QCoreApplication::sendEvent(timer, &event);
        acting_[self].ticking = false;
        --ticking_;
        // A tick at 立即完成 draws without ever yielding: an opening it
        // made and nobody took closes with it, or the next action's own
        // events would let a step into the middle of that action.
        yieldOpen_ = false;
    }

    void PressThrow()
    {
        if (Form2 *run = OpenRun())
            ClickOn(run->findChild<QPushButton *>(QStringLiteral("Command2")));
    }

    void PressCancel()
    {
        if (Form2 *run = OpenRun())
            ClickOn(run->findChild<QPushButton *>(QStringLiteral("Command1")));
    }

    // The offscreen platform says, for every popup, that it cannot raise
    // windows or grab the keyboard; those notes are dropped, the rest kept.
    static void QuietHandler(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (type == QtWarningMsg && text.startsWith(QLatin1String("This plugin does not support")))
            return;
        previousHandler_(type, context, text);
    }
    static inline QtMessageHandler previousHandler_ = nullptr;

    std::uint64_t seed_;
    long limit_;
    Random random_;
    std::unique_ptr<Form1> main_;
    QEventLoop *loop_ = nullptr;
    // The modal window and the popup in front when each action on the stack began.
    struct Front {
        QWidget *modal = nullptr;
        QWidget *popup = nullptr;
        long index = 0;         // and the action
        const char *name = "";
        bool ticking = false;   // a tick of the stream's, in its timer event
    };
    std::vector<Front> acting_;
    std::deque<QString> recent_;   // the last actions, for a failure's message
    int ticking_ = 0;
    bool yieldOpen_ = false;
    bool inYield_ = false;
    const char *current_ = "";
    QPointer<Form2> watched_;
    QPointer<QMessageBox> watchedBox_;
    int announcements_ = 0;
    int pasteExpected_ = -1;      // the runs kept after the paste going on
    bool pasteTold_ = false;      // and whether it is told, not refused,
    bool pasteAdds_ = false;      // and adds runs
    int renumbered_ = 0;          // copies pasted as another machine's
    std::uint64_t pasteLast_ = 0;   // the newest run before it
    Counts counts_;
    QString failure_;
};

long ActionsPerSeed(long fallback)
{
    bool ok = false;
    const long n = qEnvironmentVariable("VORLAT_MONKEY_ACTIONS").toLong(&ok);
    return ok && n > 0 ? n : fallback;
}

} // namespace

class TestMonkey : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void randomStreams();
};

void TestMonkey::cleanup()
{
    Reset();
}

void TestMonkey::randomStreams()
{
    struct Stream {
        std::uint64_t seed;
        long actions;
    };
    std::vector<Stream> streams;
    const QString replay = qEnvironmentVariable("VORLAT_MONKEY_REPLAY");
    if (!replay.isEmpty()) {
        const QStringList parts = replay.split(QLatin1Char(':'));
        QVERIFY2(parts.size() == 2, "VORLAT_MONKEY_REPLAY=SEED:ACTIONS");
        streams.push_back({parts[0].toULongLong(), parts[1].toLong()});
    } else {
        const long perSeed = ActionsPerSeed(5000);
        for (std::uint64_t seed : {20261231ULL, 1ULL, 42ULL, 7777ULL})
            streams.push_back({seed, perSeed});
    }

    Counts total;
    for (const Stream &stream : streams) {
        Monkey monkey(stream.seed, stream.actions);
        const bool passed = monkey.Run();
        total += monkey.Seen();
        std::printf("seed %llu: %s\n", static_cast<unsigned long long>(stream.seed),
                    qPrintable(Describe(monkey.Seen())));
        if (!passed) {
            const QString message =
                QStringLiteral("seed %1, %2\nreplay: VORLAT_MONKEY_REPLAY=%1:%3 "
                               "QT_QPA_PLATFORM=offscreen build/tests/tst_monkey")
                    .arg(stream.seed).arg(monkey.Failure()).arg(monkey.Seen().actions);
            QFAIL(qPrintable(message));
        }
    }
    std::printf("all: %s\n", qPrintable(Describe(total)));
    std::fflush(stdout);

    if (replay.isEmpty()) {
        // The streams must have done real work of every kind.
        QVERIFY(total.runsOpened > 0);
        QVERIFY(total.runsCompleted > 0);
        QVERIFY(total.runsCancelled > 0);
        QVERIFY(total.closedDuringYield > 0);
        QVERIFY(total.inYield > 0);
        QVERIFY(total.messageBoxes > 0);
        QVERIFY(total.chartsOpened > 0);
        QVERIFY(total.runsPooled > 0);
        QVERIFY(total.runsPasted > 0);
    }
}

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
