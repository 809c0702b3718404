// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/loadingdialog.h"

#include "ui/common/dropdown.h"
#include "ui/main/weightbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Builds one row of controls per die and converts between those controls and Loading::Die values.
// Nearly every change of a row's control ends in Update, which shows the controls that fit the
// chosen kind, rewrites the chances, and allows OK only while no problem is found. SetDice fills
// the controls from dice and Dice reads them back through DieOf, so the controls themselves are
// the only state. The secret choice hides the rows but leaves their settings in place. These
// enumerators are the indexes of the kind list, so their order must match its items.
enum Kind { Fair, OneFace, Weights };

} // namespace

// Die d's row in the grid (two lines of it): its name, what is done to it,
// the face and factor or the six weights, and its chances in words.
void LoadingDialog::AddRow(QGridLayout *grid, int d)
{
    Row &row = rows_[std::size_t(d)];
    auto *name = new QLabel(tr("骰子%1").arg(d + 1));
    row.kind = new DropDown;
    row.kind->setObjectName(QStringLiteral("Kind%1").arg(d + 1));
    row.kind->addItems({tr("公平"), tr("一个点数做了手脚"), tr("自定义权重")});
    row.kind->setAccessibleName(tr("骰子%1的设置").arg(d + 1));
    name->setBuddy(row.kind);
    row.face = new DropDown;
    row.face->setObjectName(QStringLiteral("Face%1").arg(d + 1));
    for (int f = 1; f <= 6; ++f)
        row.face->addItem(tr("点数%1").arg(f));
    // Index 5 is face 6, since the list counts from 0.
    row.face->setCurrentIndex(5);
    row.face->SetLabel(tr("骰子%1做手脚的点数").arg(d + 1));
    row.factor = new DropDown;
    row.factor->setObjectName(QStringLiteral("Factor%1").arg(d + 1));
    // The factor is also stored as item data, so DieOf reads the number itself and never parses
    // the translated text.
    for (const double factor : Loading::Factors)
        row.factor->addItem(tr("机会是其他点数的 %1 倍").arg(factor), factor);
    row.factor->SetLabel(tr("骰子%1这个点数的机会").arg(d + 1));
    auto *weights = new QHBoxLayout;
    for (int f = 0; f < 6; ++f) {
        auto *weight = new WeightBox;
        weight->setObjectName(QStringLiteral("Weight%1_%2").arg(d + 1).arg(f + 1));
        // Set before the signals are connected: Update reads every row and the problem label,
        // which do not all exist yet while rows are being built.
        weight->setValue(1);
        weight->setAccessibleName(tr("骰子%1 点数%2的权重").arg(d + 1).arg(f + 1));
        row.weights[std::size_t(f)] = weight;
        weights->addWidget(weight);
        connect(weight, &QDoubleSpinBox::valueChanged, this, &LoadingDialog::Update);
        connect(weight, &WeightBox::RefusedChanged, this, &LoadingDialog::Update);
    }
    row.chances = new QLabel;
    row.chances->setObjectName(QStringLiteral("Chances%1").arg(d + 1));
    row.chances->setWordWrap(true);
    // Die d takes grid rows 2d and 2d + 1. For d = 2 the controls go in row 4 and the chances in
    // row 5, spanning columns 1 to 4 under them.
    grid->addWidget(name, 2 * d, 0);
    grid->addWidget(row.kind, 2 * d, 1);
    grid->addWidget(row.face, 2 * d, 2);
    grid->addWidget(row.factor, 2 * d, 3);
    grid->addLayout(weights, 2 * d, 4);
    grid->addWidget(row.chances, 2 * d + 1, 1, 1, 4);
    // Connected last, because filling a list moves its index from -1 to 0 and would call Update
    // too early.
    for (QComboBox *box : {row.kind, row.face, row.factor})
        connect(box, &QComboBox::currentIndexChanged, this, &LoadingDialog::Update);
}

LoadingDialog::LoadingDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("LoadingDialog"));
    setWindowTitle(tr("骰子设置"));
    auto *grid = new QGridLayout;
    for (int d = 0; d < Module1::MaxDice; ++d)
        AddRow(grid, d);
    secret_ = new QCheckBox(tr("随机选一枚骰子做手脚：谁也看不到是哪一枚、怎样做的，在统计图里按“揭晓”才说"));
    secret_->setObjectName(QStringLiteral("Secret"));
    secretNote_ = new QLabel(tr("骰子数目改了的话，做手脚的那枚就在新的骰子里重新随机选，做法不变：它总会被抛到。"));
    secretNote_->setObjectName(QStringLiteral("SecretNote"));
    secretNote_->setWordWrap(true);
    secretNote_->hide();
    connect(secret_, &QCheckBox::toggled, this, &LoadingDialog::SetSecret);
    mystery_ = new QCheckBox(tr("神秘骰子：统计图不显示哪枚骰子做了手脚（取消勾选即揭晓）"));
    mystery_->setObjectName(QStringLiteral("Mystery"));
    problem_ = new QLabel;
    problem_->setObjectName(QStringLiteral("Problem"));
    problem_->setStyleSheet(QStringLiteral("color: #C00000"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    ok_->setText(tr("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    // Holding the whole grid in one widget lets SetSecret hide or show every row with one call.
    rows_box_ = new QWidget;
    grid->setContentsMargins(0, 0, 0, 0);
    rows_box_->setLayout(grid);
    layout->addWidget(rows_box_);
    layout->addWidget(mystery_);
    layout->addWidget(secret_);
    layout->addWidget(secretNote_);
    layout->addWidget(new QLabel(tr("改动从下一轮抛掷开始生效；程序关闭后不保存，每次启动时骰子都是公平的。")));
    layout->addWidget(problem_);
    layout->addWidget(buttons);
    // Never smaller than its lines of chances take, wrapped, however long
    // a die's weights make them.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    // Needed once by hand, since no signal was connected while defaults were set. It hides the
    // face, factor and weight controls of the fair dice and fills in their chances.
    Update();
}

void LoadingDialog::FitChances()
{
    // At the widths the layout gives them once shown.
    if (!isVisible())
        return;
    // A wrapped label's height depends on its width, so this must run again whenever the text or
    // the width changes: Update, showEvent and resizeEvent each call it.
    for (const Row &row : rows_)
        row.chances->setMinimumHeight(row.chances->heightForWidth(row.chances->width()));
}

void LoadingDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FitChances();
}

void LoadingDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    FitChances();
}

// Only the controls of the chosen kind count. Values left in hidden ones are ignored, but they
// stay there and return if the kind is chosen again.
Loading::Die LoadingDialog::DieOf(const Row &row) const
{
    switch (row.kind->currentIndex()) {
    case OneFace:
        return Loading::OneFace(row.face->currentIndex() + 1, row.factor->currentData().toDouble());
    case Weights: {
        Loading::Die die;
        for (std::size_t f = 0; f < 6; ++f)
            die.weights[f] = row.weights[f]->value();
        return die;
    }
    default:
        return {};
    }
}

// Recomputes everything from the controls and keeps no earlier result, so it may be called at any
// time once the constructor has made them.
void LoadingDialog::Update()
{
    QString problem;
    for (int d = 0; d < Module1::MaxDice; ++d) {
        const Row &row = rows_[std::size_t(d)];
        const int kind = row.kind->currentIndex();
        row.face->setVisible(kind == OneFace);
        row.factor->setVisible(kind == OneFace);
        for (int f = 0; f < 6; ++f) {
            WeightBox *weight = row.weights[std::size_t(f)];
            weight->setVisible(kind == Weights);
            // Only the first problem is kept, by die and then by face. Refused text blocks OK even
            // though the box still holds a usable value, so the user learns that the typing was
            // not taken.
            if (kind == Weights && !weight->Refused().isEmpty() && problem.isEmpty())
                problem = tr("骰子%1 点数%2的权重：“%3”不是 0 到 %4 的数（最多两位小数），没有用它，还是 %5。")
                              .arg(QString::number(d + 1), QString::number(f + 1), weight->Refused(),
                                   QString::number(Loading::MaxWeight), QString::number(weight->value(), 'f', 2));
        }
        const Loading::Die die = DieOf(row);
        // A die with no usable weight has no chances to state, so ChancesText is called only for
        // valid ones.
        if (!die.Valid()) {
            row.chances->setText(tr("至少要有一个点数的权重大于 0。"));
            if (problem.isEmpty())
                problem = tr("骰子%1：至少要有一个点数的权重大于 0，才能抛出点数。").arg(d + 1);
        } else {
            row.chances->setText(kind == Fair ? tr("公平：每个点数的机会都是 1/6。") : Loading::ChancesText(die));
        }
    }
    problem_->setText(problem);
    problem_->setVisible(!problem.isEmpty());
    ok_->setEnabled(problem.isEmpty());
    FitChances();
}

void LoadingDialog::SetDice(const std::array<Loading::Die, Module1::MaxDice> &dice, bool mystery)
{
    for (int d = 0; d < Module1::MaxDice; ++d) {
        Row &row = rows_[std::size_t(d)];
        const Loading::Die &die = dice[std::size_t(d)];
        // The weights are filled in for every kind, so switching a fair or one-face die to custom
        // weights starts from the weights it has now.
        for (std::size_t f = 0; f < 6; ++f)
            row.weights[f]->setValue(die.weights[f]);
        int kind = Weights;
        if (die.Fair())
            kind = Fair;
        // Finds the face and factor by building each candidate and comparing whole dice. A die
        // equal to OneFace(6, Factors[0]) sets face index 5 and factor index 0. With no match the
        // kind stays Weights; a fair die skips the search, and its face and factor lists keep
        // their selection.
        for (int f = 1; f <= 6 && kind == Weights; ++f)
            for (int k = 0; k < int(Loading::Factors.size()); ++k)
                if (die == Loading::OneFace(f, Loading::Factors[std::size_t(k)])) {
                    kind = OneFace;
                    row.face->setCurrentIndex(f - 1);
                    row.factor->setCurrentIndex(k);
                }
        row.kind->setCurrentIndex(kind);
    }
    mystery_->setChecked(mystery);
    Update();
}

// Reads the rows as they stand, even if OK is disabled or the secret choice hides them. A caller
// therefore has to look at Secret() as well.
std::array<Loading::Die, Module1::MaxDice> LoadingDialog::Dice() const
{
    std::array<Loading::Die, Module1::MaxDice> dice{};
    for (int d = 0; d < Module1::MaxDice; ++d)
        dice[std::size_t(d)] = DieOf(rows_[std::size_t(d)]);
    return dice;
}

bool LoadingDialog::Mystery() const
{
    // A secret die counts as a mystery whatever the hidden mystery box says, and that box keeps
    // its own tick for when the secret is turned off.
    return mystery_->isChecked() || secret_->isChecked();
}

void LoadingDialog::SetSecret(bool secret)
{
    // Reached both from the box's toggled signal and from direct calls. Without the blocker, a
    // direct call that changes the tick would emit toggled and run this method a second time
    // inside itself.
    const QSignalBlocker quiet(secret_);
    secret_->setChecked(secret);
    rows_box_->setVisible(!secret);
    mystery_->setVisible(!secret);
    secretNote_->setVisible(secret);
    // Refits the window to the rows that have just appeared or gone.
    adjustSize();
}

bool LoadingDialog::Secret() const
{
    return secret_->isChecked();
}
