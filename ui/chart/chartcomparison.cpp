// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The chart window's 各轮比较 page: its controls, whose runs it shows, the
// runs chosen added up and what the pool's reading says of them, and the
// class over the school's network, which the page opens and joins and whose
// runs it follows as they come.

#include "ui/chart/chartwindow.h"

#include "core/runrecord.h"
#include "ui/chart/chartpage.h"
#include "ui/chart/classroombar.h"
#include "ui/chart/comparisonview.h"
#include "ui/chart/frequencyview.h"
#include "ui/chart/sumview.h"
#include "ui/common/dropdown.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

using ChartPage::Button;
using ChartPage::PageOf;

QLineEdit *ChartWindow::NameField()
{
    auto *name = new QLineEdit(Module1::Runs.Name());
    name->setObjectName(QStringLiteral("PupilName"));
    name->setMaxLength(Module1::RunRecord::MaxNameChars);
    name->setPlaceholderText(tr("复制各轮时写上"));
    name->setAccessibleName(tr("名字"));
    connect(name, &QLineEdit::textChanged, this, [this, name](const QString &text) {
        // A pupil's name is not this machine's: said where it is typed.
        const bool taken = !Module1::Runs.SetName(text);
        name->setStyleSheet(taken ? QStringLiteral("QLineEdit { background: #FFD8D8; }") : QString());
        name->setToolTip(taken ? tr("“%1”是粘贴来的一位同学的名字，这台电脑的各轮不能也用它。").arg(text.trimmed()) : QString());
    });
    return name;
}

QWidget *ChartWindow::BuildComparisonPage()
{
    // The runs compared, and chosen for pooling.
    comparison_ = new ComparisonView;
    auto *measure = new DropDown;
    measure->setObjectName(QStringLiteral("CompareMeasure"));
    measure->addItems({tr("点数的频率"), tr("与 1/6 的最大偏差")});
    measure->SetLabel(tr("各轮比较的内容"));
    auto *face = new DropDown;
    face->setObjectName(QStringLiteral("CompareFace"));
    for (int f = 1; f <= 6; ++f)
        face->addItem(tr("点数 %1").arg(f));
    face->setCurrentIndex(comparison_->Face() - 1);
    face->SetLabel(tr("比较哪个点数的频率"));
    auto *perDie = new QCheckBox(tr("每枚骰子一个点"));
    perDie->setObjectName(QStringLiteral("ComparePerDie"));
    selectAll_ = Button(tr("全选"), "SelectAllRuns", tr("选中所有各轮，合计它们的抛掷"));
    auto *copyRuns = Button(tr("复制各轮"), "CopyRuns", tr("把各轮的次数复制为表格，可粘贴到电子表格或另一台电脑"));
    pasteRuns_ = Button(tr("粘贴各轮"), "PasteRuns", tr("加入在其他电脑上复制的各轮"));
    // The class over the school's network: this machine the teacher's, or a
    // pupil's joining one.
    startClass_ = Button(tr("开始上课"), "StartClass", tr("在学校的网络上开一节课，同学们的各轮一结束就交到这里"));
    joinClass_ = Button(tr("加入课堂…"), "JoinClass", tr("加入老师在学校网络上开的课，每轮结束就交给老师"));
    connect(startClass_, &QPushButton::clicked, this, &ChartWindow::ClassAsked);
    connect(joinClass_, &QPushButton::clicked, this, &ChartWindow::JoinAsked);
    connect(measure, &QComboBox::activated, this, [this, face](int index) {
        comparison_->SetMeasure(ComparisonView::Measure(index));
        face->setEnabled(index == 0);
    });
    connect(face, &QComboBox::activated, this, [this](int index) { comparison_->SetFace(index + 1); });
    connect(perDie, &QCheckBox::toggled, comparison_, &ComparisonView::SetPerDie);
    // Whose runs these are: the name this machine's copies carry, and the
    // pupils whose copies were pasted, one shown or all.
    QLineEdit *name = NameField();
    auto *nameLabel = new QLabel(tr("名字"));
    nameLabel->setBuddy(name);
    pupil_ = new DropDown;
    pupil_->setObjectName(QStringLiteral("Pupil"));
    // Wide enough for a name of four characters and its mark, at every size.
    pupil_->setMinimumContentsLength(4);
    pupil_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    pupil_->SetLabel(tr("显示哪位同学的各轮"));
    pupil_->addItem(tr("全部同学"), QString());
    pupil_->setEnabled(false);
    selectPupil_ = Button(tr("选这位同学的全部"), "SelectPupil", tr("选中这位同学粘贴来的各轮，合计它们的抛掷"));
    selectPupil_->setEnabled(false);
    connect(pupil_, &QComboBox::activated, this, [this](int index) {
        comparison_->SetPupil(pupil_->itemData(index).toString());
        selectPupil_->setEnabled(index > 0 && !running_);
    });
    connect(selectPupil_, &QPushButton::clicked, comparison_, &ComparisonView::SelectPupil);
    auto *chosenOnly = new QCheckBox(tr("只显示选中的"));
    chosenOnly->setObjectName(QStringLiteral("ShowChosenOnly"));
    connect(chosenOnly, &QCheckBox::toggled, comparison_, &ComparisonView::SetChosenOnly);
    connect(selectAll_, &QPushButton::clicked, comparison_, &ComparisonView::SelectAll);
    connect(copyRuns, &QPushButton::clicked, this, &ChartWindow::CopyRuns);
    connect(pasteRuns_, &QPushButton::clicked, this, [this] {
        if (PasteRuns(this))
            Refresh(die_, running_);
    });
    connect(comparison_, &ComparisonView::SelectionChanged, this, [this] {
        PoolChosenRuns();
        UpdateReading();
        UpdateViews();
    });
    // In rows no wider than the other pages' controls: the chart's narrowest
    // stays what it was; in the classroom view, as wide as the screen, in
    // two, so that the plot keeps the room.
    comparisonRows_[0] = {{measure, face, nullptr}, {perDie, nullptr, selectAll_}, {pupil_, nullptr, selectPupil_},
                          {chosenOnly, nullptr, startClass_, joinClass_}, {nameLabel, name, copyRuns, pasteRuns_}};
    comparisonRows_[1] = {{measure, face, perDie, chosenOnly, nullptr, startClass_, joinClass_, selectAll_},
                          {pupil_, selectPupil_, nullptr, nameLabel, name, copyRuns, pasteRuns_}};
    QWidget *page = PageOf(comparison_, {});
    ArrangeComparisonRows(false);
    return page;
}

void ChartWindow::ArrangeComparisonRows(bool wide)
{
    auto *page = static_cast<QVBoxLayout *>(comparison_->parentWidget()->layout());
    while (page->count() > 1) {   // the view stays, the rows go
        QLayoutItem *row = page->takeAt(1);
        if (QLayout *layout = row->layout())
            while (QLayoutItem *item = layout->takeAt(0))
                delete item;   // the item, not its widget
        delete row;
    }
    for (const std::vector<QWidget *> &row : comparisonRows_[wide ? 1 : 0]) {
        auto *layout = new QHBoxLayout;
        for (QWidget *widget : row) {
            if (widget)
                layout->addWidget(widget);
            else
                layout->addStretch(1);
        }
        page->addLayout(layout);
    }
}

void ChartWindow::PoolChosenRuns()
{
    const bool pooling = !comparison_->Selected().empty();
    pool_ = Module1::Runs.Pool(comparison_->Selected());
    for (ChartView *view : std::initializer_list<ChartView *>{frequencies_, sums_}) {
        view->SetPool(pooling ? &pool_ : nullptr);
        // The die the table shows, in each run that has it; die 1 where the
        // table shows none.
        view->SetDie(pooling ? std::clamp(die_, 1, std::max(1, pool_.dice)) : die_);
    }
    pooled_->setEnabled((pooling ? pool_.dice : Module1::History.Dice()) > 1);
    pooled_->setText(pooling ? tr("合并所选各轮的所有骰子") : tr("合并本轮所有骰子"));
}

void ChartWindow::ListPupils()
{
    // The names of the pupils whose runs are kept, in the order pasted; the
    // one shown stays shown while it has runs.
    const QStringList names = Module1::Runs.Pupils();
    const QString shown = comparison_->Pupil();
    pupil_->clear();
    pupil_->addItem(tr("全部同学"), QString());
    // Each name with the pupil's mark: the legend of a whole class.
    for (int k = 0; k < names.size(); ++k)
        pupil_->addItem(ComparisonView::PupilIcon(k, devicePixelRatioF()), names[k], names[k]);
    // Its list as wide as the longest name, however narrow the box.
    QAbstractItemView *list = pupil_->view();
    list->setMinimumWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth()
                          + list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list));
    const int at = shown.isEmpty() ? 0 : pupil_->findData(shown);
    pupil_->setCurrentIndex(std::max(0, at));
    comparison_->SetPupil(at > 0 ? shown : QString());
    pupil_->setEnabled(!names.isEmpty());
    selectPupil_->setEnabled(at > 0 && !running_);
}

void ChartWindow::ShowClass(const QString &summary)
{
    const bool open = !summary.isEmpty();
    startClass_->setText(open ? tr("下课") : tr("开始上课"));
    joinClass_->setEnabled(!open);
}

void ChartWindow::FollowClassRun(std::uint64_t number)
{
    {
        const QSignalBlocker quiet(comparison_);
        comparison_->TakeIn(number);
    }
    Refresh(die_, running_);
}
