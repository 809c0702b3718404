// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the chart window copies and pastes: the runs (复制各轮, 粘贴各轮) and
// the picture of the view shown, for a worksheet.

#include "ui/chart/chartwindow.h"

#include "core/runrecord.h"
#include "ui/chart/frequencyview.h"
#include "ui/common/plainmessage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTabWidget>

#include <algorithm>
#include <set>

namespace {

// The least width of a copied picture, in pixels: sharp on a printed page.
constexpr int PictureWidth = 1800;

} // namespace

void ChartWindow::CopyRuns()
{
    QGuiApplication::clipboard()->setText(Module1::Runs.Text());
}

bool ChartWindow::PasteRuns(QWidget *parent)
{
    const std::size_t before = Module1::Runs.Runs().size();
    const std::uint64_t next = Module1::Runs.Runs().empty() ? 0 : Module1::Runs.Runs().back().number;
    const Module1::PasteResult result = Module1::Runs.PasteRuns(QGuiApplication::clipboard()->text());
    if (!result.fault.isEmpty()) {
        PlainMessage::Show(parent, QMessageBox::Warning, tr("粘贴各轮"), result.fault + QLatin1Char('\n') + tr("没有加入任何一轮。"));
        return false;
    }
    std::set<std::uint64_t> added;
    for (const Module1::KeptRun &run : Module1::Runs.Runs())
        if (run.number > next)
            added.insert(run.number);
    // Pupils by their names, what came without one by its numbers here.
    int named = 0;
    for (const std::uint64_t number : added)
        named += !Module1::Runs.Find(number)->name.isEmpty();
    QString text;
    if (added.empty() && !result.refused.isEmpty()) {
        // Nothing in: what was refused, as a single copy's fault is said.
        PlainMessage::Show(parent, QMessageBox::Warning, tr("粘贴各轮"), result.refused.join(QLatin1Char('\n')) + QLatin1Char('\n')
                                                       + tr("没有加入任何一轮。"));
        return false;
    }
    if (added.empty()) {
        text = tr("这些各轮这里已经有了，没有再加入。");
    } else if (result.names > 0) {
        text = tr("加入了 %1 位同学的 %2 轮").arg(result.names).arg(named);
        if (named < int(added.size()))
            text += tr("，另有 %1 轮没有署名").arg(int(added.size()) - named);
        text += named < int(added.size()) ? tr("，在统计图的“各轮比较”中每位同学一种记号，没有署名的是橙点。")
                                          : tr("，在统计图的“各轮比较”中每位同学一种记号。");
    } else {
        text = tr("加入了 %1 轮（%2），在统计图的“各轮比较”中以橙点显示。").arg(added.size()).arg(Module1::PoolName(added));
    }
    if (result.held > 0 && !added.empty())
        text += tr("有 %1 份各轮这里已经有了，没有再加入。").arg(result.held);
    if (result.passedOver > 0)
        text += tr("有 %1 行不属于任何一份各轮，没有读。").arg(result.passedOver);
    if (Module1::Runs.Runs().size() < before + added.size())
        text += tr("最多保留 %1 轮，最早的几轮已经去掉。").arg(Module1::RunRecord::MaxRuns);
    for (const QString &note : result.notes)
        text += QLatin1Char('\n') + note;
    // Each copy refused, whole, with its name and line: the others are in.
    if (!result.refused.isEmpty())
        text += QLatin1Char('\n') + tr("这些没有加入（请改好后再复制一次）：") + QLatin1Char('\n')
            + result.refused.join(QLatin1Char('\n'));
    PlainMessage::Show(parent, QMessageBox::Information, tr("粘贴各轮"), text);
    return !added.empty();
}

QString ChartWindow::PictureTitle() const
{
    const Page page = CurrentPage();
    const QString view = tabs_->tabText(tabs_->currentIndex());
    const int dice = Module1::History.Dice();
    const std::int64_t throws = frequencies_->Throws();
    if (page == Page::Comparison)
        return tr("各轮比较：共 %1 轮").arg(Module1::Runs.Runs().size());
    if (throws == 0)
        return view;
    // The runs chosen in 各轮比较, pooled (the convergence shows the run of
    // the history still).
    if (frequencies_->Pool() && page != Page::Convergence) {
        const QString runs = Module1::PoolName(pool_.numbers);
        if (page == Page::Sums)
            return pool_.sumsPooled ? tr("点数之和：%1，%2 枚骰子，共 %3 次").arg(runs).arg(pool_.dice).arg(pool_.sumThrows)
                                    : tr("点数之和：%1").arg(runs);
        return frequencies_->Pooled() ? tr("%1：%2，全部骰子合计，共 %3 次").arg(view, runs).arg(throws)
                                      : tr("%1：%2，骰子%3，共 %4 次").arg(view, runs).arg(frequencies_->ShownDie()).arg(throws);
    }
    const std::int32_t runThrows = Module1::History.Throws();
    if (page == Page::Sums)
        return tr("点数之和：%1 枚骰子，共 %2 次").arg(dice).arg(runThrows);
    if (frequencies_->Pooled() && page == Page::Frequencies)
        return tr("%1：全部 %2 枚骰子合计，共 %3 次").arg(view).arg(dice).arg(throws);
    QString which = dice > 1 ? tr("%1 枚骰子中的骰子%2").arg(dice).arg(die_) : tr("1 枚骰子");
    // A loaded die shown with its true chances: the title says what they are.
    if (page == Page::Frequencies && frequencies_->ShowsLoading())
        which += tr("（做了手脚，黑线是它真正的机会）");
    return tr("%1：%2，共 %3 次").arg(view, which).arg(runThrows);
}

QImage ChartWindow::CurrentPicture() const
{
    // The view alone, without the window's controls, under one title that
    // says what it shows, drawn afresh at print size: for a worksheet or a
    // slide, at least 1800 pixels wide and at least three times the
    // screen's pixels, but at most 4096 on its longer side.
    // At a worksheet's proportions, whatever the window's (the classroom
    // view's chart is a flat strip).
    ChartView *view = ViewOf(CurrentPage());
    const QSize sheet = ChartView::SheetSize(view->size());
    const QSize size(sheet.width(), sheet.height() + int(std::ceil(view->PictureKeyHeight())));
    const qreal ratio = std::min(std::max(double(PictureWidth) / std::max(1, size.width()), 3 * view->devicePixelRatioF()),
                                 double(PictureLongestSide) / std::max({1, size.width(), size.height()}));
    return view->Picture(ratio, PictureTitle(), sheet);
}

void ChartWindow::CopyPicture()
{
    QGuiApplication::clipboard()->setImage(CurrentPicture());
}
