// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// 各轮比较 with a class's runs: 40 pupils' copies of 25 runs of 6 dice each
// (the record's 1000 runs) pasted in one text with the class chat's lines
// between them, checked whole, the memory it takes at its peak, and the view's
// repaint with all of them shown a point per die (6000 points), at the
// screen's pixel ratio (scripts/run-bench runs it at 1 and at 2).

#include "bench/figures.h"
#include "bench/memory.h"
#include "core/module1.h"
#include "core/runrecord.h"
#include "ui/chart/comparisonview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <vector>

using namespace Module1;

namespace {

// Pupil p's copy: 25 runs of 6 dice, of 20 to 500 throws, counts spread.
QString PupilCopy(int p)
{
    QStringList header{QStringLiteral("轮次"), QStringLiteral("骰子数目"), QStringLiteral("骰子"), QStringLiteral("抛掷次数")};
    for (int f = 1; f <= 6; ++f)
        header << QStringLiteral("点数%1").arg(f);
    header << QStringLiteral("骰子设置");
    QString text = QStringLiteral("同学%1 发来：\n名字\t同学%1\n").arg(p) + header.join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (int r = 1; r <= 25; ++r) {
        const int throws = 20 + (p * 37 + r * 53) % 481;
        for (int d = 1; d <= 6; ++d) {
            QStringList row{QString::number(r), QStringLiteral("6"), QString::number(d), QString::number(throws)};
            int left = throws;
            for (int f = 0; f < 5; ++f) {
                const int count = std::min(left, throws / 6 + (p + r + d + f) % 5 - 2);
                row << QString::number(std::max(0, count));
                left -= std::max(0, count);
            }
            row << QString::number(left) << QStringLiteral("公平");
            text += row.join(QLatin1Char('\t')) + QLatin1Char('\n');
        }
    }
    return text + QLatin1Char('\n');
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QString text;
    for (int p = 1; p <= 40; ++p) {
        text += PupilCopy(p);
        // The class chat between the copies: nicknames, times, an emoji.
        for (int line = 0; line < 6; ++line)
            text += QStringLiteral("[14:%1] 同学%2：收到 👍 第%3条\n").arg(10 + line, 2).arg(p).arg(line + 1);
    }
    const bool atOne = qApp->devicePixelRatio() == 1;   // the paste does not depend on the screen

    // The memory a paste takes at its peak beyond the text itself, for the
    // longest class chat it reads: these copies and their chat, and chat
    // lines after them up to the paste's limit (first, before any run kept
    // has been freed, whose room a paste could reuse unseen): within the
    // text's own size, as a paste that copied it line by line would not be.
    if (atOne) {
        QString chat = text;
        const QString line = QStringLiteral("[14:55] 同学40：老师，第三题我们组的结果和书上的差不多 👍\n");
        while (chat.size() + line.size() <= RunRecord::MaxPasteChars)
            chat += line;
        const long textKiB = long(chat.size() * qsizetype(sizeof(QChar)) / 1024);
        const long resting = Memory::StatusKiB("VmRSS:");
        const bool peakReset = Memory::ResetPeak();
        const PasteResult first = Runs.PasteRuns(chat);
        const long peakKiB = Memory::StatusKiB("VmHWM:") - resting;
        Figures::Report("粘贴各轮 of the longest class chat it reads (those copies, " + std::to_string(first.passedOver)
                            + " chat lines, " + std::to_string(textKiB) + " KiB): memory at its peak, the 1000 runs kept "
                            "included",
                        peakReset ? std::to_string(peakKiB) + " KiB more" : "the peak cannot be measured here",
                        "<= the text's " + std::to_string(textKiB) + " KiB",
                        peakReset && peakKiB <= textKiB && first.fault.isEmpty() && first.runs == 1000);
    }
    // The paste, checked whole: the best of 5.
    double pasteMs = 1e9;
    PasteResult result;
    for (int k = 0; k < 5; ++k) {
        Runs.Clear();
        QElapsedTimer clock;
        clock.start();
        result = Runs.PasteRuns(text);
        pasteMs = std::min(pasteMs, double(clock.nsecsElapsed()) / 1e6);
    }
    std::printf("pasted %lld characters: %d runs of %d pupils%s\n", static_cast<long long>(text.size()), result.runs,
                result.names, result.fault.isEmpty() ? "" : qPrintable(QStringLiteral(" (refused: ") + result.fault + ')'));
    if (atOne)
        Figures::Report("粘贴各轮 of a class of forty (40 named copies of 25 runs of 6 dice, chat lines between), checked whole",
                        Figures::Format("%.1f ms", pasteMs), "<= 100 ms",
                        pasteMs <= 100 && result.fault.isEmpty() && result.runs == 1000 && result.names == 40);

    // The view's repaint, a point per die: the median of 31, after one that
    // prepares what is kept.
    ComparisonView view;
    view.SetPerDie(true);
    view.resize(560, 360);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view))
        return 1;
    const std::size_t points = view.Points().size();
    std::vector<double> times;
    view.repaint();
    for (int k = 0; k < 31; ++k) {
        QElapsedTimer clock;
        clock.start();
        view.repaint();
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    const double ratio = view.devicePixelRatioF();
    const double goalMs = ratio > 1 ? 20 : 10;
    const std::string atRatio = ratio > 1 ? Figures::Format(" at ratio %.0f", ratio) : std::string();
    Figures::Report("各轮比较 of those 1000 runs, a point per die (" + std::to_string(points) + " points), one repaint"
                        + atRatio,
                    Figures::Format("%.2f ms (median of 31)", times[times.size() / 2]),
                    Figures::Format("<= %.0f ms", goalMs), times[times.size() / 2] <= goalMs && points == 6000);
    return Figures::Status();
}
