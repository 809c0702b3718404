// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The pictures of the run, in an ordinary window of their own beside the
// main window: each face's share of one die (or of all dice) with the
// fairness reading, the sum of the dice against the exact chances, and the
// shares settling towards 1/6 as the throws add up, and the runs of this use
// of the program compared, any of them pooled. It reads the run's
// history and is told when to look again (after each throw, when the table
// shows another die, when a run starts or ends); it never reaches either
// window. Ctrl+C copies the picture shown, as an image.

#include "core/chartmath.h"
#include "core/module1.h"
#include "core/runrecord.h"

#include <QCache>
#include <QElapsedTimer>
#include <QImage>
#include <QSet>
#include <QWidget>

#include <array>
#include <optional>
#include <vector>

class ChartView;
class ClassroomBar;
class ComparisonView;
class ConvergenceView;
class QAction;
class QKeySequence;
class QLayout;
class QComboBox;
class DropDown;
class FairnessReading;
class FrequencyView;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class ReadingArea;
class QTimer;
class SumView;

class ChartWindow : public QWidget {
    Q_OBJECT

public:
    explicit ChartWindow(QWidget *parent = nullptr);

    // Shows the window with its frame at frame (where the window system lets
    // a program place its windows), or raises it when it is already open.
    void ShowAt(const QRect &frame);
    // Moves and sizes the window so that its frame is frame.
    void PlaceAt(const QRect &frame);

    // Everything drawn larger or smaller (Ctrl+= / Ctrl+- / Ctrl+0), 0.8 to 3
    // times what the window's size gives.
    void SetZoom(double zoom);
    double Zoom() const { return zoom_; }

    // The run's history has changed, or the die shown: everything is drawn
    // again, for die (1-based): the die the results table shows, or the
    // first die of a run going on; 0 while the table is blank and no run is
    // going on, which shows nothing. While running, the run is still going
    // on: the reading says how the counts stand and gives its judgement only
    // once the run has ended.
    void Refresh(int die, bool running = false);

    // The speed the run throws at, as the main window has it.
    void ShowSpeed(Module1::Speed speed);

    // One more throw of a run that is going on: the pictures follow it at
    // once, the fairness reading (a text that no one can read ten times a
    // second) at most once a second, and at once when Refresh() comes.
    void FollowThrow();

    // The view shown, without the window's controls, under a title line
    // (PictureTitle(): the view, how many dice, which die or all, how many
    // throws), at the screen's pixel ratio: what Ctrl+C copies.
    QImage CurrentPicture() const;
    // The most a copied picture has on its longer side, which a printed
    // sheet never needs more of (on a large screen three times its pixels
    // made a picture of 22908 x 5805, whose encoding for another program
    // held the window for seconds).
    static constexpr int PictureLongestSide = 4096;
    QString PictureTitle() const;

    // Where the two windows go, frames included, so that neither covers the
    // other: the chart of size (at least minimum) beside the main window's
    // frame main on a screen whose free area is available, to its right,
    // else to its left; where neither has room, the main window moves to the
    // left edge and the chart takes the rest of the width and the height. A
    // screen narrower than both at their smallest gets the chart at the right
    // edge.
    // The room between the two windows, beside each other.
    static constexpr int BesideGap = 8;
    struct Placement {
        QPoint main;   // the main window's frame's top left
        QRect chart;   // the chart's frame
    };
    static Placement Arrange(const QRect &main, QSize size, QSize minimum, const QRect &available);

    // The frame's size for a window of size, from the window system's frame
    // around this window (once known: before it is first shown, a usual
    // title bar and border).
    QSize FrameSizeFor(QSize size) const;

    // "粘贴各轮": the runs copied on other machines, from the clipboard, added
    // to the runs kept; a calm message box over parent says what came of it.
    // Whether runs were added.
    static bool PasteRuns(QWidget *parent);
    // "复制各轮": the runs kept, as tab-separated text for a spreadsheet.
    static void CopyRuns();

    // The runs chosen in "各轮比较", whose throws the other views then show
    // added up; empty for the run of the history.
    const std::set<std::uint64_t> &ChosenRuns() const;

    QSize sizeHint() const override { return {640, 480}; }

    // "课堂展示" (F11, Esc to leave; F11 in the main window too): the chart over the whole screen with
    // what a lesson needs under it (ClassroomBar), or back where it was.
    void SetClassroom(bool on);
    bool InClassroom() const { return inClassroom_; }
    // The bar, with its place for the throwing window of frame size frame
    // (told once, by the main window, before the bar is shown); nullptr
    // until then.
    void SetThrowingFrame(QSize frame);
    ClassroomBar *Bar() const { return bar_; }

    // The class over the school's network, as 各轮比较 shows it: summary
    // (ClassWindow::Summary()), or empty while this machine has no class
    // open.
    void ShowClass(const QString &summary);
    // A pupil's run kept (its number): every view follows, the class's pool
    // among them.
    void FollowClassRun(std::uint64_t number);

    // The pages, each a view with its controls.
    enum class Page { Frequencies, Sums, Convergence, Comparison };
    Page CurrentPage() const;

signals:
    // "课堂展示" on or off (the chart has taken the screen or given it
    // back): the main window keeps a run's throwing window in sight.
    void ClassroomToggled(bool on);
    // The teacher chose a speed in the chart window.
    void SpeedChosen(Module1::Speed speed);
    // "骰子设置…" asked for in the chart window.
    void LoadingAsked();
    // "揭晓" asked for: the mystery die of the run shown told.
    void RevealAsked();
    // F1: the program's help.
    void HelpAsked();
    // "开始上课" (or, while the class is open, "下课"), and "加入课堂…".
    void ClassAsked();
    void JoinAsked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // Closed in the classroom view (a window system's close, Ctrl+W): the
    // view is left first, so that the main window comes back.
    void closeEvent(QCloseEvent *event) override;

private:
    // The classroom view's window without its frame, or with it again.
    void SetFrameless(bool on);
    QWidget *BuildFrequencyPage();
    QWidget *BuildSumsPage();
    QWidget *BuildConvergencePage();
    // 各轮比较's 名字 field: the name this machine's copies carry.
    QLineEdit *NameField();
    QWidget *BuildComparisonPage();
    // 各轮比较's controls in five rows beside the main window, or in two
    // (wide: the classroom view's width); nullptr in a row is a stretch.
    void ArrangeComparisonRows(bool wide);
    std::array<std::vector<std::vector<QWidget *>>, 2> comparisonRows_;
    QWidget *BuildSpeedRow();
    // An action of the window (its shortcuts, its context menu), named name
    // where tests and tools look for it.
    QAction *AddAction(const QString &text, const char *name, const QList<QKeySequence> &keys);
    void AddActions();
    void SetLongestReadings();
    ChartView *ViewOf(Page page) const;

    QMargins FrameMargins() const;
    void ScaleReadings();
    void FitReadings();
    void CopyPicture();
    void UpdateReading();
    // The throws that catch a loaded die (ChartMath::RevealThrows), which
    // take up to half a second to work out: worked out off this window's
    // thread the first time, the reading written again when they are known,
    // and kept while the program runs. None while they are worked out.
    std::optional<ChartMath::Reveal> RevealThrows(const Loading::Die &die);
    void UpdateViews();
    void PoolChosenRuns();
    void ListPupils();

    QTabWidget *tabs_ = nullptr;
    std::vector<Page> pages_;   // in the order of the tabs
    FrequencyView *frequencies_ = nullptr;
    SumView *sums_ = nullptr;
    ConvergenceView *convergence_ = nullptr;
    ComparisonView *comparison_ = nullptr;
    Module1::RunPool pool_;   // of the runs chosen, while any are
    QCheckBox *pooled_ = nullptr;
    QCheckBox *logScale_ = nullptr;
    QAction *classroom_ = nullptr;
    QAction *leaveClassroom_ = nullptr;
    bool inClassroom_ = false;
    QRect beforeClassroom_;   // the frame, to go back to
    QRect placeFrame_;        // where PlaceAt() was last asked to put the frame
    QTimer *placeLater_ = nullptr;
    ClassroomBar *bar_ = nullptr;
    QWidget *speedRow_ = nullptr;
    QComboBox *speed_ = nullptr;
    QPushButton *selectAll_ = nullptr;   // "全选" in 各轮比较
    DropDown *pupil_ = nullptr;         // whose runs 各轮比较 shows
    QPushButton *selectPupil_ = nullptr; // "选这位同学的全部"
    QPushButton *pasteRuns_ = nullptr;
    QPushButton *startClass_ = nullptr;   // "开始上课", "下课" while the class is open
    QPushButton *joinClass_ = nullptr;    // "加入课堂…"
    QPushButton *reveal_ = nullptr;   // "揭晓", while a mystery die is kept
    QTimer *viewsLater_ = nullptr;
    QElapsedTimer viewsAge_;
    double zoom_ = 1;
    int readingPixels_ = 12;
    int readingLeast_ = 0;   // the classroom view's floor for the readings' text
    FairnessReading *sumsReading_ = nullptr;
    FairnessReading *fairness_ = nullptr;
    std::vector<ReadingArea *> readingAreas_;   // the readings, each scrolling
    QElapsedTimer readingAge_;   // since the reading was last written
    QTimer *readingLater_ = nullptr;
    QCache<QString, ChartMath::Reveal> revealed_{64};   // by the die's weights
    QSet<QString> revealing_;                // being worked out
    int die_ = 1;   // until Refresh() tells
    bool running_ = false;
};
