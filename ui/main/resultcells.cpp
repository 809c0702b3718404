// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/resultcells.h"

#include "core/module1.h"
#include "ui/common/fontnames.h"
#include "ui/common/transparentlabel.h"
#include "ui/common/twips.h"

#include <QCoreApplication>
#include <QLabel>

using namespace Module1;

namespace {

// The texts of the main window, for translators (Qt's tr()).
struct Words {
    Q_DECLARE_TR_FUNCTIONS(Form1)
};

// Left and top edges of the cells of faces 1 to 7, in twips.
constexpr std::array<int, ResultCells::Faces> CountLefts{4290, 5025, 5715, 6420, 7125, 7860, 8535};
constexpr std::array<int, ResultCells::Faces> CountTops{3195, 3195, 3195, 3180, 3195, 3195, 3195};
constexpr QSize CountDesignedSize = Twips::Size(120, 240);
constexpr std::array<int, ResultCells::Faces> PercentLefts{4110, 4815, 5535, 6225, 6930, 7665, 8340};
constexpr std::array<int, ResultCells::Faces> PercentTops{4005, 4005, 4005, 3990, 4005, 3990, 4005};
constexpr QSize PercentSize = Twips::Size(540, 180);
constexpr QPoint SummaryPlace = Twips::Point(5280, 4695);

constexpr QRect CountDesigned(int k)
{
    return {Twips::Point(CountLefts[k], CountTops[k]), CountDesignedSize};
}

// A screen reader reads each cell by its place in the table and its value.
QString CellName(int k, const char *row, const QString &text)
{
    const QString place =
        Words::tr("点数%1 %2").arg(k + 1).arg(Words::tr(row));
    return text.isEmpty() ? place : place + Words::tr("：") + text;
}

} // namespace

ResultCells ResultCells::Build(QWidget *window)
{
    ResultCells cells;
    cells.Label3 = NewTransparentLabel(window, QStringLiteral("Label3"), QColor::fromRgb(0xC00000));
    cells.Label3->move(SummaryPlace);

    for (int k = Faces - 1; k >= 0; --k) {
        QLabel *cell = NewTransparentLabel(window, QStringLiteral("Label4(%1)").arg(k),
                                           QColor::fromRgb(0x0000FF));
        cell->setFont(QFont(FontNames::SongTi, 12));
        cell->setAlignment(Qt::AlignCenter);
        cell->setGeometry(CountDesigned(k));
        cells.Label4[k] = cell;
    }
    for (int k = Faces - 1; k >= 0; --k) {
        QLabel *cell = NewTransparentLabel(window, QStringLiteral("Label5(%1)").arg(k),
                                           QColor::fromRgb(0xFF0000));
        cell->setAlignment(Qt::AlignCenter);
        QRect box(Twips::Point(PercentLefts[k], PercentTops[k]), PercentSize);
        // The designed cell is 12 pixels high, less than a line of most CJK
        // fonts; let it grow about its centre so no digit is clipped.
        const int lineHeight = cell->fontMetrics().height();
        if (lineHeight > box.height()) {
            const int centre = box.center().y();
            box.setHeight(lineHeight);
            box.moveCenter(QPoint(box.center().x(), centre));
        }
        cell->setGeometry(box);
        cells.Label5[k] = cell;
    }
    return cells;
}

void ResultCells::Clear()
{
    for (int k = 0; k < Faces; ++k) {
        SetCount(k, QString());
        SetPercent(k, QString());
    }
    SetSizedText(Label3, QString());
    Label3->setAccessibleName(Words::tr("统计结果"));
}

void ResultCells::ShowDie(std::int32_t n)
{
    for (int k = 0; k < 6; ++k) {
        const std::int32_t count = Tally(k + 1, n - 1);
        SetCount(k, CountText(count));
        SetPercent(k, PercentText(count, ThrowCount));
    }
}

void ResultCells::ShowRunEnd()
{
    SetSizedText(Label3, SummaryText(DiceCount, ThrowCount));
    // The summary's new name is how a screen reader hears that the run is over.
    Label3->setAccessibleName(Words::tr("抛掷结束。") + Label3->text());
    SetCount(6, QStringLiteral("0"));
    SetPercent(6, QStringLiteral("0%"));
}

// Count cells are sized to their text. Each one keeps the centre of its
// designed box, so a count that grows to five digits stays centred on its
// column, under its percentage cell.
void ResultCells::SetCount(int k, const QString &text)
{
    QLabel *cell = Label4[k];
    cell->setText(text);
    cell->setAccessibleName(CellName(k, QT_TRANSLATE_NOOP("Form1", "频数"), text));
    const QRect designed = CountDesigned(k);
    const QSize size = text.isEmpty() ? designed.size() : cell->sizeHint();
    QRect box(QPoint(0, designed.top()), size);
    box.moveLeft(designed.center().x() - (size.width() - 1) / 2);
    cell->setGeometry(box);
}

void ResultCells::SetPercent(int k, const QString &text)
{
    Label5[k]->setText(text);
    Label5[k]->setAccessibleName(CellName(k, QT_TRANSLATE_NOOP("Form1", "频率"), text));
}
