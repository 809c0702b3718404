// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/chart/classroombar.h"

#include "ui/common/dropdown.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Read from the back of a classroom: the bar's text at least this large.
constexpr int BarTextPixels = 16;

} // namespace

ClassroomBar::ClassroomBar(QSize throwing, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ClassroomBar"));
    QFont larger = font();
    larger.setPixelSize(std::max(BarTextPixels, QFontInfo(larger).pixelSize()));
    setFont(larger);

    dice_ = new DropDown;
    dice_->setObjectName(QStringLiteral("ClassroomDice"));
    for (int dice = 1; dice <= 6; ++dice)
        dice_->addItem(QString::number(dice));
    auto *diceLabel = new QLabel(tr("骰子数目"));
    diceLabel->setBuddy(dice_);
    throws_ = new QLineEdit;
    throws_->setObjectName(QStringLiteral("ClassroomThrows"));
    throws_->setMaximumWidth(QFontMetrics(larger).horizontalAdvance(QStringLiteral("0")) * 7 + 12);
    auto *throwsLabel = new QLabel(tr("投掷次数"));
    throwsLabel->setBuddy(throws_);
    start_ = new QPushButton(tr("开始"));
    start_->setObjectName(QStringLiteral("ClassroomStart"));
    connect(start_, &QPushButton::clicked, this, &ClassroomBar::StartAsked);

    previous_ = new QPushButton(QStringLiteral("<"));
    previous_->setObjectName(QStringLiteral("ClassroomPreviousDie"));
    previous_->setAccessibleName(tr("上一枚骰子"));
    next_ = new QPushButton(QStringLiteral(">"));
    next_->setObjectName(QStringLiteral("ClassroomNextDie"));
    next_->setAccessibleName(tr("下一枚骰子"));
    die_ = new QLabel;
    die_->setObjectName(QStringLiteral("ClassroomDie"));
    die_->setAlignment(Qt::AlignCenter);
    die_->setMinimumWidth(QFontMetrics(larger).horizontalAdvance(tr("骰子%1（共 %2 枚）").arg(6).arg(6)) + 8);
    connect(previous_, &QPushButton::clicked, this, [this] { emit DieStepAsked(-1); });
    connect(next_, &QPushButton::clicked, this, [this] { emit DieStepAsked(+1); });

    auto *settings = new QHBoxLayout;
    settings->addWidget(diceLabel);
    settings->addWidget(dice_);
    settings->addSpacing(12);
    settings->addWidget(throwsLabel);
    settings->addWidget(throws_);
    settings->addSpacing(12);
    settings->addWidget(start_);
    settings->addStretch(1);
    auto *dieRow = dieRow_ = new QHBoxLayout;
    dieRow->addWidget(previous_);
    dieRow->addWidget(die_);
    dieRow->addWidget(next_);
    dieRow->addSpacing(24);

    rows_ = new QVBoxLayout;
    rows_->addStretch(1);
    rows_->addLayout(settings);
    rows_->addLayout(dieRow);
    rows_->addStretch(1);

    // The throwing window's place on the right: its frame's size, as far
    // as it is known before the window is shown, and a little room around.
    place_ = new QWidget;
    place_->setObjectName(QStringLiteral("ThrowingPlace"));
    place_->setFixedSize(throwing + QSize(12, 12));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(rows_, 1);
    layout->addWidget(place_, 0, Qt::AlignBottom);
    ShowDie(0, 0, false);
    place_->installEventFilter(this);
}

void ClassroomBar::SetClassRow(QWidget *row)
{
    dieRow_->addWidget(row, 1);
}

void ClassroomBar::showEvent(QShowEvent *event)
{
    // The window the bar is in moves the place with it.
    window()->removeEventFilter(this);
    window()->installEventFilter(this);
    QWidget::showEvent(event);
    emit ThrowingPlaceMoved();
}

bool ClassroomBar::eventFilter(QObject *watched, QEvent *event)
{
    if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && isVisible())
        emit ThrowingPlaceMoved();
    return QWidget::eventFilter(watched, event);
}

void ClassroomBar::SetLastRow(QWidget *row)
{
    lastRow_ = row;
    rows_->insertWidget(rows_->count() - 1, row);
    row->show();
}

QWidget *ClassroomBar::TakeLastRow()
{
    QWidget *row = lastRow_;
    if (row)
        rows_->removeWidget(row);
    lastRow_ = nullptr;
    return row;
}

void ClassroomBar::ShowDie(int die, int dice, bool running)
{
    die_->setText(die >= 1 && die <= dice ? tr("骰子%1（共 %2 枚）").arg(die).arg(dice) : QString());
    previous_->setEnabled(!running && die > 1 && die <= dice);
    next_->setEnabled(!running && die >= 1 && die < dice);
    for (QWidget *setting : {static_cast<QWidget *>(dice_), static_cast<QWidget *>(throws_),
                             static_cast<QWidget *>(start_)})
        setting->setEnabled(!running);
}

QRect ClassroomBar::ThrowingPlace() const
{
    if (place_->isHidden())
        return {};
    // From the window's geometry as the program set it or last heard of it,
    // not from where the window system has it at this moment (mapToGlobal):
    // a window placed anew (课堂展示 turned on) lays out at its new place
    // before the window system has moved it there, and its widgets hear of
    // no move once it has, so the throwing window went to a place made of
    // the old position and the new layout (974,562 on a 1024-wide screen).
    return {window()->geometry().topLeft() + place_->mapTo(window(), QPoint(0, 0)), place_->size()};
}

void ClassroomBar::KeepPlace(bool keep)
{
    place_->setVisible(keep);
}

void ClassroomBar::paintEvent(QPaintEvent *)
{
    // The place, marked lightly where the throwing window will stand.
    QPainter painter(this);
    const QRect place = place_->geometry().adjusted(2, 2, -3, -3);
    painter.setPen(QPen(palette().color(QPalette::Mid), 1, Qt::DashLine));
    painter.drawRect(place);
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.drawText(place, Qt::AlignCenter, tr("抛掷时，投掷窗口在这里"));
}
