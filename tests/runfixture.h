#pragma once

// Helpers shared by the window tests and the screenshot tool: a finished run
// put into the shared state, and an answer to a modal window.

#include "core/module1.h"
#include "ui/throw/form2.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace RunFixture {

// Counts of faces 1 to 6 of one die.
using DieCounts = std::array<int, 6>;

// Puts a finished run into the shared state as the throwing window leaves it:
// counts[slot] for the dice 1, 2, ...
inline void LoadRun(int dice, int throws, const std::vector<DieCounts> &counts)
{
    using namespace Module1;
    DiceCount = dice;
    ThrowCount = throws;
    CurrentDie = 1;
    Tally.Clear();
    for (int slot = 0; slot < int(counts.size()); ++slot)
        for (int face = 1; face <= 6; ++face)
            for (int i = 0; i < counts[slot][face - 1]; ++i)
                Tally.Increment(face, slot);
}

// What a modal window opened by an action showed.
struct ModalSeen {
    // The message box, if one opened.
    bool shown = false;
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    // The throwing window, if one opened: the run it was opened for.
    bool runOpened = false;
    int runDice = 0;
    int runTarget = 0;
};

// Runs action and answers the modal window that it may open: a message box
// with OK, a throwing window with Cancel before any throw.
template <typename Action>
ModalSeen AnswerModal(Action action)
{
    ModalSeen seen;
    QTimer::singleShot(0, qApp, [&seen] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            seen.shown = true;
            seen.text = box->text();
            seen.title = box->windowTitle();
            seen.icon = box->icon();
            seen.buttons = box->buttons().size();
            box->button(QMessageBox::Ok)->click();
        } else if (auto *run = qobject_cast<Form2 *>(modal)) {
            seen.runOpened = true;
            seen.runDice = Module1::DiceCount;
            seen.runTarget = run->Target();
            run->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        }
    });
    action();
    QCoreApplication::processEvents();
    return seen;
}

// Makes every face drawn come from a script, in turn and round again, for as
// long as it lives. beforeDraw, if set, runs just before each draw with the
// draw's number (0-based): in a tick that is right before the yield of that die.
class ScriptedDice {
public:
    explicit ScriptedDice(std::vector<int> faces) : faces_(std::move(faces))
    {
        Module1::Seams::SetClock([this] {
            if (beforeDraw)
                beforeDraw(draws_);
            return std::uint64_t{0};
        });
        Module1::Seams::SetUniform([this](std::uint64_t) {
            const int face = faces_[std::size_t(draws_) % faces_.size()];
            ++draws_;
            return (float(face) - 0.5f) / 6.0f;
        });
    }
    ~ScriptedDice()
    {
        Module1::Seams::SetClock({});
        Module1::Seams::SetUniform({});
    }
    ScriptedDice(const ScriptedDice &) = delete;
    ScriptedDice &operator=(const ScriptedDice &) = delete;

    int draws() const { return draws_; }
    std::function<void(int draw)> beforeDraw;

private:
    std::vector<int> faces_;
    int draws_ = 0;
};

// Presses the throw button of a run window with its timer slowed so far that
// it never fires by itself: the test then delivers every tick with Tick().
inline void StartDrivenRun(Form2 &form)
{
    form.findChild<QTimer *>(QStringLiteral("Timer1"))->setInterval(3600 * 1000);
    form.findChild<QPushButton *>(QStringLiteral("Command2"))->click();
}

// One tick of a running run window, delivered as its timer's own event.
inline void Tick(Form2 &form)
{
    QTimer *timer = form.findChild<QTimer *>(QStringLiteral("Timer1"));
    if (!timer->isActive())
        qFatal("tick on a stopped timer");
    QTimerEvent event(timer->timerId());
    QCoreApplication::sendEvent(timer, &event);
}

} // namespace RunFixture
