#pragma once

// Helpers shared by the window tests and the screenshot tool: a finished run
// put into the shared state, and an answer to a modal message box.

#include "core/module1.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <array>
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

struct MessageSeen {
    bool shown = false;
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
};

// Runs action and answers with OK the modal message box that it may open.
template <typename Action>
MessageSeen AnswerMessageBox(Action action)
{
    MessageSeen seen;
    QTimer::singleShot(0, qApp, [&seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.shown = true;
        seen.text = box->text();
        seen.title = box->windowTitle();
        seen.icon = box->icon();
        seen.buttons = box->buttons().size();
        box->button(QMessageBox::Ok)->click();
    });
    action();
    QCoreApplication::processEvents();
    return seen;
}

} // namespace RunFixture
