// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main window: the two settings of a run (how many dice, how many
// throws), Start and Close, and the results table of one die at a time with
// the buttons that step through the dice. It lives for the whole program;
// closing it ends the program.

#include "core/module1.h"
#include "ui/main/resultcells.h"

#include <QPoint>
#include <QSet>
#include <QWidget>

#include <memory>
#include <optional>

class CaptionFrame;
class ClassroomBar;
class ChartWindow;
class ClassLine;
class ClassWindow;
class Form2;
class PictureButton;
class PictureView;
class PupilWindow;
class QAction;
class QActionGroup;
class QCloseEvent;
class QComboBox;
class QContextMenuEvent;
class QKeyEvent;
class QKeySequence;
class QLabel;
class QLineEdit;
class QPushButton;

class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);
    ~Form1() override;

    // Shows die n's counts and percentages (n is 1-based) from the shared
    // tallies; the seventh column, the caption and the summary stay as they are.
    void ShowDieResults(int n);

    // Shows a finished run: die 1's results, the summary line and the constant
    // zeros of the face-7 column. A run without a completed throw shows nothing.
    void PublishRun();

    // The shown run, every die, as tab-separated text for a spreadsheet (what
    // Ctrl+C and the table's "复制结果" copy); empty while no run is shown.
    QString ResultsText() const;

    // The chart window, once it has been asked for; a top-level window of
    // its own that lives as long as this one.
    ChartWindow *Chart() const;

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The window's handlers, as the design names them.
    void Form_Load();
    // The key filters return true when the key press is to be discarded.
    bool Combo1_KeyPress(const QKeyEvent *event) const;
    bool Text1_KeyPress(const QKeyEvent *event) const;
    void Command3_Click();
    void Command2_Click();
    void Command1_Click();
    void Command4_Click();
    void Form_MouseDown(QMouseEvent *event);

    void BuildControls();
    void BuildActions();   // in form1menus.cpp, with what the actions do
    QAction *NewAction(const char *name, const QString &text, const QKeySequence &keys,
                       void (Form1::*triggered)());
    void ClearResults();
    void ShowDieCaption();
    void CopyResults();
    void CopyRuns();
    void PasteRuns();
    void CopyThrows();
    void ShowChart();
    void ShowClassroom();
    // The class over the school's network: "开始上课" (or "下课" while it is
    // open) in the chart window, "加入课堂…" there and in the table's menu.
    // This machine is the teacher's or a pupil's, not both at once.
    void StartClass();
    void JoinClass();
    void ShowClassState();
    // The About box: name, version, what the program is, its keys,
    // copyright, licence; over this window (or the chart filling the
    // screen), or over the window F1 was pressed in.
    void ShowAbout();
    void ShowAboutOver(QWidget *over);
    void RefreshChart();
    void ConnectClassroomBar();
    bool ClassroomFieldFilter(QObject *watched, QEvent *event, ClassroomBar &bar);
    void KeepRunInSight();
    void RunWindowMoved();
    // 课堂展示 on or off: this window steps aside while the chart fills the
    // screen, and comes back where it was.
    void ClassroomToggled(bool on);
    // Where a message about the settings, and 骰子设置, go: over the chart
    // while it fills the screen (the focus then goes back there), else over
    // this window.
    QWidget *MessageParent();
    void SetSpeed(Module1::Speed speed);
    void ShowLoading();
    void Reveal();
    void PressDefaultButton();

    QPushButton *Command4 = nullptr;
    QPushButton *Command1 = nullptr;
    PictureButton *Command2 = nullptr;
    CaptionFrame *Frame1 = nullptr;
    QLineEdit *Text1 = nullptr;
    QComboBox *Combo1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label1 = nullptr;
    PictureButton *Command3 = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Label6 = nullptr;
    ResultCells cells_;   // Label5(0..6), Label4(0..6) and Label3
    PictureView *Image1 = nullptr;

    QAction *copyResultsAction_ = nullptr;
    QAction *showChartAction_ = nullptr;
    QAction *aboutAction_ = nullptr;
    std::unique_ptr<ChartWindow> chart_;   // the pictures of the run, once asked for
    QActionGroup *speedActions_ = nullptr;
    QAction *loadingAction_ = nullptr;
    QAction *copyRunsAction_ = nullptr;    // "复制各轮"
    QAction *pasteRunsAction_ = nullptr;   // "粘贴各轮"
    QAction *copyThrowsAction_ = nullptr;  // "复制每次抛掷"
    QAction *joinClassAction_ = nullptr;   // "加入课堂…"
    ClassWindow *class_ = nullptr;          // over the chart, once a class was opened
    ClassLine *classLine_ = nullptr;        // in the classroom view's bar
    PupilWindow *pupil_ = nullptr;          // once this machine joined a class
    Form2 *throwWindow_ = nullptr;   // the open run, while Start waits for it
    bool runFramed_ = false;         // its window placed again once framed
    QSet<const QObject *> classroomFields_;   // the chart's classroom fields, filtered as this window's
    bool published_ = false;         // a run's results are on show
    int tableDie_ = 0;               // the die whose counts the table shows; 0: blank
    bool closing_ = false;           // the window has accepted its close
    std::optional<QPoint> beforeClassroom_;   // where this window was, while it steps aside
};
