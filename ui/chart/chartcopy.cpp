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
    const Module1::PasteTold told = Module1::PasteAndTell(QGuiApplication::clipboard()->text());
    PlainMessage::Show(parent, told.warning ? QMessageBox::Warning : QMessageBox::Information, tr("粘贴各轮"), told.text);
    return told.added;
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
