// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/chart/chartwindow.h"

#include "core/runhistory.h"
#include "core/chartmath.h"
#include "core/runrecord.h"
#include "ui/chart/chartpage.h"
#include "ui/chart/classroombar.h"
#include "ui/chart/comparisonview.h"
#include "ui/chart/convergenceview.h"
#include "ui/chart/fairnessreading.h"
#include "ui/chart/frequencyview.h"
#include "ui/chart/readingarea.h"
#include "ui/chart/sumview.h"
#include "ui/common/accessiblewindow.h"
#include "ui/common/appearance.h"
#include "ui/common/dropdown.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPromise>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QThreadPool>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace {

// How often a run going on is drawn again, at most: its pictures, and its
// reading (a text that no one reads ten times a second); a timer may fire
// up to TimerSlack early.
constexpr std::chrono::milliseconds ViewsEvery{Module1::Speeds[0].tickMilliseconds};   // standard speed's tick
constexpr std::chrono::milliseconds ReadingEvery{1000};
constexpr std::chrono::milliseconds TimerSlack{10};
static_assert(Module1::Speeds[0].speed == Module1::Speed::Standard);

} // namespace

using ChartPage::PageOf;

ChartWindow::ChartWindow(QWidget *parent) : QWidget(Appearance::SetUpFirst(parent), Qt::Window)
{
    setObjectName(QStringLiteral("ChartWindow"));
    AnnounceAsWindow(this);
    setWindowTitle(tr("统计图"));
    setWindowIcon(Appearance::WindowIcon());
    // Its readings mix Latin letters with the Chinese ("p = 0.541。"): shaped.
    setFont(Appearance::WithShaping(font()));
    setAttribute(Qt::WA_QuitOnClose, false);   // the main window's closing ends the program

    tabs_ = new QTabWidget;
    tabs_->setObjectName(QStringLiteral("Views"));
    tabs_->setAccessibleName(tr("统计图"));
    tabs_->installEventFilter(this);
    // The pages, in the order of their tabs.
    const struct {
        Page page;
        const char *title;
        QWidget *(ChartWindow::*build)();
    } pages[] = {
        {Page::Frequencies, QT_TR_NOOP("各点数频率"), &ChartWindow::BuildFrequencyPage},
        {Page::Sums, QT_TR_NOOP("点数之和"), &ChartWindow::BuildSumsPage},
        {Page::Convergence, QT_TR_NOOP("频率的变化"), &ChartWindow::BuildConvergencePage},
        {Page::Comparison, QT_TR_NOOP("各轮比较"), &ChartWindow::BuildComparisonPage},
    };
    for (const auto &entry : pages) {
        tabs_->addTab((this->*entry.build)(), tr(entry.title));
        pages_.push_back(entry.page);
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs_, 1);   // the room the screen has beyond the rows
    speedRow_ = BuildSpeedRow();
    layout->addWidget(speedRow_);
    AddActions();
    SetLongestReadings();

    viewsLater_ = new QTimer(this);
    viewsLater_->setSingleShot(true);
    connect(viewsLater_, &QTimer::timeout, this, [this] {
        viewsAge_.start();
        UpdateViews();
    });
    readingLater_ = new QTimer(this);
    readingLater_->setSingleShot(true);
    connect(readingLater_, &QTimer::timeout, this, &ChartWindow::UpdateReading);

    resize(sizeHint());
    Refresh(die_);
}

QWidget *ChartWindow::BuildFrequencyPage()
{
    frequencies_ = new FrequencyView;
    pooled_ = new QCheckBox(tr("合并本轮所有骰子"));
    pooled_->setObjectName(QStringLiteral("PoolDice"));
    connect(pooled_, &QCheckBox::toggled, this, [this](bool pooled) {
        frequencies_->SetPooled(pooled);
        Refresh(die_, running_);
    });
    fairness_ = new FairnessReading;
    readingPixels_ = std::max(12, QFontInfo(fairness_->font()).pixelSize());
    readingAreas_.push_back(new ReadingArea(fairness_));
    return PageOf(frequencies_, {pooled_, readingAreas_.back()});
}

QWidget *ChartWindow::BuildSumsPage()
{
    sums_ = new SumView;
    sumsReading_ = new FairnessReading;
    sumsReading_->setObjectName(QStringLiteral("SumsReading"));
    readingAreas_.push_back(new ReadingArea(sumsReading_));
    return PageOf(sums_, {readingAreas_.back()});
}

QWidget *ChartWindow::BuildConvergencePage()
{
    convergence_ = new ConvergenceView;
    logScale_ = new QCheckBox(tr("对数刻度"));
    logScale_->setObjectName(QStringLiteral("LogScale"));
    connect(logScale_, &QCheckBox::toggled, convergence_, &ConvergenceView::SetLogarithmic);
    auto *mean = new QCheckBox(tr("平均点数（代替各点数的频率）"));
    mean->setObjectName(QStringLiteral("ShowMean"));
    connect(mean, &QCheckBox::toggled, convergence_, &ConvergenceView::SetMean);
    auto *row = new QWidget;
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->addWidget(logScale_);
    rowLayout->addWidget(mean);
    rowLayout->addStretch(1);
    return PageOf(convergence_, {row});
}

QWidget *ChartWindow::BuildSpeedRow()
{
    // How fast runs throw, also from here while a run goes on (the run shuts
    // out only the main window).
    speed_ = new DropDown;
    speed_->setObjectName(QStringLiteral("Speed"));
    for (const Module1::SpeedEntry &entry : Module1::Speeds)
        speed_->addItem(Module1::SpeedText(entry.speed), int(entry.speed));
    speed_->setAccessibleName(tr("投掷速度"));
    connect(speed_, &QComboBox::activated, this,
            [this](int index) { emit SpeedChosen(Module1::Speed(speed_->itemData(index).toInt())); });
    auto *speedLabel = new QLabel(tr("投掷速度"));
    speedLabel->setBuddy(speed_);
    auto *loadingButton = new QPushButton(tr("骰子设置…"));
    loadingButton->setObjectName(QStringLiteral("DiceSettingsButton"));
    connect(loadingButton, &QPushButton::clicked, this, &ChartWindow::LoadingAsked);
    reveal_ = new QPushButton(tr("揭晓"));
    reveal_->setObjectName(QStringLiteral("Reveal"));
    reveal_->setAccessibleDescription(tr("说出这一轮哪枚骰子做了手脚、怎样做的"));
    connect(reveal_, &QPushButton::clicked, this, &ChartWindow::RevealAsked);
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("SpeedRow"));
    auto *speedRow = new QHBoxLayout(row);
    speedRow->setContentsMargins(0, 0, 0, 0);
    speedRow->addWidget(speedLabel);
    speedRow->addWidget(speed_);
    speedRow->addWidget(loadingButton);
    speedRow->addWidget(reveal_);
    speedRow->addStretch(1);
    return row;
}

QAction *ChartWindow::AddAction(const QString &text, const char *name, const QList<QKeySequence> &keys)
{
    auto *action = new QAction(text, this);
    if (name)
        action->setObjectName(QLatin1String(name));
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    return action;
}

void ChartWindow::AddActions()
{
    connect(AddAction(tr("复制图片"), nullptr, {QKeySequence::Copy}), &QAction::triggered, this,
            &ChartWindow::CopyPicture);
    // Larger and smaller for the back of a classroom, and the lesson's own
    // arrangement: the chart takes the screen beside the main window.
    connect(AddAction(tr("放大"), "ZoomIn", {QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence::ZoomIn}),
            &QAction::triggered, this, [this] { SetZoom(zoom_ * 1.25); });
    connect(AddAction(tr("缩小"), "ZoomOut", {QKeySequence(Qt::CTRL | Qt::Key_Minus)}), &QAction::triggered, this,
            [this] { SetZoom(zoom_ * 0.8); });
    connect(AddAction(tr("原始大小"), "ZoomReset", {QKeySequence(Qt::CTRL | Qt::Key_0)}), &QAction::triggered, this,
            [this] { SetZoom(1); });
    connect(AddAction(tr("骰子设置…"), "DiceSettings", {}), &QAction::triggered, this, &ChartWindow::LoadingAsked);
    classroom_ = AddAction(tr("课堂展示"), "Classroom", {QKeySequence(Qt::Key_F11)});
    classroom_->setCheckable(true);
    connect(classroom_, &QAction::toggled, this, [this](bool on) {
        SetClassroom(on);
        emit ClassroomToggled(on);
    });
    // Esc lets go of the runs chosen in 各轮比较 first, wherever the focus
    // is on its page (全选 just clicked), and then gives the screen back.
    leaveClassroom_ = new QAction(tr("退出课堂展示"), this);
    leaveClassroom_->setObjectName(QStringLiteral("LeaveClassroom"));
    leaveClassroom_->setShortcut(QKeySequence(Qt::Key_Escape));
    leaveClassroom_->setEnabled(false);
    addAction(leaveClassroom_);
    connect(leaveClassroom_, &QAction::triggered, this, [this] {
        if (CurrentPage() == Page::Comparison && !comparison_->Selected().empty())
            comparison_->SetSelected({});
        else
            classroom_->setChecked(false);
    });
    // The help, from this window as from the others.
    connect(AddAction(tr("帮助"), "Help", {QKeySequence(Qt::Key_F1)}), &QAction::triggered, this,
            &ChartWindow::HelpAsked);
    // The runs, as under 各轮比较, from the menu too.
    connect(AddAction(tr("复制各轮"), "CopyRunsAction", {}), &QAction::triggered, this, &ChartWindow::CopyRuns);
    connect(AddAction(tr("粘贴各轮"), "PasteRunsAction", {}), &QAction::triggered, pasteRuns_, &QPushButton::click);
    QAction *close = AddAction(tr("关闭"), nullptr, {QKeySequence::Close});
    connect(close, &QAction::triggered, this, &QWidget::close);
    // Every action in the window's context menu too.
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

void ChartWindow::SetLongestReadings()
{
    // The longest readings there are, which the readings' heights are made for.
    ChartMath::Fairness rare;
    rare.throws = Module1::MaxThrows;
    rare.statistic = 99.99;
    rare.p = 0.0123;
    rare.judged = true;
    const ChartMath::Reading longest = ChartMath::FairnessText(rare, Module1::MaxDice);
    // The loaded die's line with the most digits a figure can have (its
    // throws given, not searched for: only its length counts here).
    const ChartMath::Reveal most{ChartMath::MostThrowsToReveal - 1, ChartMath::Power};
    fairness_->SetLongest(longest.plain, ChartMath::LoadedDieText(Loading::OneFace(6, 1.1), rare, most) + QLatin1Char('\n')
                                             + longest.details + QLatin1Char('\n') + ChartMath::RevealText());
    rare.degreesOfFreedom = 25;
    const ChartMath::Reading sums = ChartMath::SumFairnessText(rare);
    sumsReading_->SetLongest(sums.plain, sums.details);
}

ChartWindow::Page ChartWindow::CurrentPage() const
{
    return pages_[std::size_t(std::clamp(tabs_->currentIndex(), 0, int(pages_.size()) - 1))];
}

ChartView *ChartWindow::ViewOf(Page page) const
{
    switch (page) {
    case Page::Frequencies:
        return frequencies_;
    case Page::Sums:
        return sums_;
    case Page::Convergence:
        return convergence_;
    case Page::Comparison:
        break;
    }
    return comparison_;
}

void ChartWindow::SetZoom(double zoom)
{
    zoom_ = std::clamp(zoom, 0.8, 3.0);
    for (const Page page : pages_)
        ViewOf(page)->SetZoom(zoom_);
    ScaleReadings();
}

void ChartWindow::ScaleReadings()
{
    // The readings follow the zoom (their height is what their text takes,
    // so growing with the window would keep the window from shrinking
    // again), no larger than leaves some 18 characters a line.
    const int base = std::max(readingPixels_, readingLeast_);
    const int pixels = std::max(base, std::min(int(std::lround(base * zoom_)), width() / 18));
    for (FairnessReading *reading : {fairness_, sumsReading_}) {
        if (QFontInfo(reading->font()).pixelSize() == pixels)
            continue;
        QFont larger = reading->font();
        larger.setPixelSize(pixels);
        reading->setFont(larger);
        reading->updateGeometry();
    }
}

void ChartWindow::FitReadings()
{
    // The views keep at least half of their page: a reading takes at most
    // two fifths of it (the page's other controls the rest), and scrolls;
    // in the classroom view, with its larger text, a quarter.
    const int page = tabs_->height() - tabs_->tabBar()->height();
    for (ReadingArea *area : readingAreas_)
        area->SetMostHeight(inClassroom_ ? page / 4 : page * 2 / 5);
}

void ChartWindow::resizeEvent(QResizeEvent *event)
{
    ScaleReadings();
    QWidget::resizeEvent(event);
}

void ChartWindow::closeEvent(QCloseEvent *event)
{
    SetClassroom(false);
    QWidget::closeEvent(event);
}

bool ChartWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The readings' room follows the pages' height as the layout gives it
    // (the window's own resize can come before its layout has moved them).
    if (watched == tabs_ && event->type() == QEvent::Resize)
        FitReadings();
    return QWidget::eventFilter(watched, event);
}

void ChartWindow::Refresh(int die, bool running)
{
    die_ = die;
    running_ = running;
    if (bar_)
        bar_->ShowDie(die, Module1::History.Dice(), running);
    for (ChartView *view : std::initializer_list<ChartView *>{frequencies_, sums_, convergence_}) {
        view->SetDie(die);
        view->SetRunOpen(running);
    }
    // A run going on is shown as it goes, not a pool of earlier ones; runs
    // chosen that are no longer kept drop out.
    const QSignalBlocker quiet(comparison_);
    comparison_->SetChoosing(!running);
    comparison_->SetSelected(comparison_->Selected());
    selectAll_->setEnabled(!running);
    ListPupils();
    // Once the run has ended, its mystery die can be told.
    reveal_->setVisible(Module1::History.Mystery() && Module1::History.Dice() > 0);
    reveal_->setEnabled(!running);
    PoolChosenRuns();
    comparison_->update();   // a run kept, or the main window showing another
    UpdateReading();
    UpdateViews();
}

const std::set<std::uint64_t> &ChartWindow::ChosenRuns() const
{
    return comparison_->Selected();
}

void ChartWindow::ShowSpeed(Module1::Speed speed)
{
    speed_->setCurrentIndex(speed_->findData(int(speed)));
}

void ChartWindow::FollowThrow()
{
    // The pictures follow at most every ViewsEvery, however fast the run: a
    // standard run's ticks each at once (a tick that comes a little early
    // too); faster ones as often.
    using namespace std::chrono;
    // From the first throw the reading says the run goes on (the same text
    // after that: nothing to draw again).
    if (running_) {
        fairness_->SetText(ChartMath::RunningText());
        sumsReading_->SetText(Module1::History.Dice() > 1 ? ChartMath::RunningSumsText() : QString());
    }
    const auto viewsAge = milliseconds(viewsAge_.isValid() ? viewsAge_.elapsed() : ViewsEvery.count());
    if (Module1::ThrowSpeed == Module1::Speed::Standard || viewsAge >= ViewsEvery - TimerSlack) {
        viewsLater_->stop();
        viewsAge_.start();
        UpdateViews();
    } else if (!viewsLater_->isActive()) {
        viewsLater_->start(ViewsEvery - viewsAge);
    }
    const auto readingAge = milliseconds(readingAge_.isValid() ? readingAge_.elapsed() : ReadingEvery.count());
    if (readingAge >= ReadingEvery)
        UpdateReading();
    else if (!readingLater_->isActive())
        readingLater_->start(ReadingEvery - readingAge);
}

void ChartWindow::UpdateViews()
{
    frequencies_->update();
    sums_->update();
    convergence_->update();
}

void ChartWindow::UpdateReading()
{
    readingLater_->stop();
    readingAge_.start();
    const auto counts = frequencies_->Counts();
    const int dice = Module1::History.Dice();
    if (running_ && frequencies_->Throws() > 0) {
        // No count in words while the run goes on: the picture shows them,
        // each from the same throw.
        fairness_->SetText(ChartMath::RunningText());
        sumsReading_->SetText(dice > 1 ? ChartMath::RunningSumsText() : QString());
        return;
    }
    std::vector<std::int64_t> sums;
    for (int total = dice; total <= 6 * dice; ++total)
        sums.push_back(Module1::History.SumCount(total));
    if (const Module1::RunPool *pool = frequencies_->Pool()) {
        sums.clear();
        for (int total = pool->dice; total <= 6 * pool->dice && pool->sumsPooled; ++total)
            sums.push_back(pool->sums[std::size_t(total)]);
    }
    const int sumDice = frequencies_->Pool() ? (pool_.sumsPooled ? pool_.dice : 0) : dice;
    const ChartMath::Fairness sumFairness = ChartMath::SumFairnessOf(sums, sumDice);
    const ChartMath::Reading sumReading = ChartMath::SumFairnessText(sumFairness);
    if (sumDice > 1 && frequencies_->Throws() > 0)
        sumsReading_->SetText(sumReading.plain, sumReading.details);
    else
        sumsReading_->SetText(QString());
    const ChartMath::Fairness fairness = ChartMath::FairnessOf(counts);
    ChartMath::Reading reading = ChartMath::FairnessText(
        fairness, frequencies_->Pooled() ? 1 : frequencies_->Pool() ? pool_.dice : dice, frequencies_->Pool() != nullptr);
    if (frequencies_->Pool() && frequencies_->Throws() > 0)
        reading.plain = Module1::PoolNote(pool_.numbers, frequencies_->Pooled(), frequencies_->ShownDie()) + reading.plain;
    // A loaded die the teacher shows: what it takes to catch it.
    const Loading::Die &loading = Module1::History.LoadingOf(die_ - 1);
    const QString loaded = !frequencies_->Pooled() && !frequencies_->Pool() && !Module1::History.Mystery() && loading.Valid()
            && !loading.Fair() && frequencies_->Throws() > 0
        ? ChartMath::LoadedDieText(loading, fairness, RevealThrows(loading)) + QLatin1Char('\n')
        : QString();
    fairness_->SetText(reading.plain, loaded + (fairness.judged ? reading.details + QLatin1Char('\n')
                                                                     + ChartMath::RevealText()
                                                               : QString()));
}

std::optional<ChartMath::Reveal> ChartWindow::RevealThrows(const Loading::Die &die)
{
    QString key;
    for (const double weight : die.weights)
        key += QString::number(weight, 'g', 17) + QLatin1Char(' ');
    if (const ChartMath::Reveal *known = revealed_.object(key))
        return *known;
    if (!revealing_.contains(key)) {
        revealing_.insert(key);
        auto *watcher = new QFutureWatcher<ChartMath::Reveal>(this);
        connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, key] {
            revealed_.insert(key, new ChartMath::Reveal(watcher->result()));
            revealing_.remove(key);
            watcher->deleteLater();
            UpdateReading();
        });
        // On Qt's pool of threads, through a promise (Qt Concurrent would be a
        // library more to load at every start).
        auto promise = std::make_shared<QPromise<ChartMath::Reveal>>();
        watcher->setFuture(promise->future());
        QThreadPool::globalInstance()->start([die, promise] {
            promise->start();
            promise->addResult(ChartMath::RevealThrows(die));
            promise->finish();
        });
    }
    return std::nullopt;
}
