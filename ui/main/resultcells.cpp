// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/resultcells.h"

#include "core/module1.h"
#include "ui/common/fontnames.h"
#include "ui/common/transparentlabel.h"
#include "ui/common/twips.h"

#include "ui/common/accessibleitem.h"
#include "ui/common/accessiblewindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>

#include <vector>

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

// The table's rows, as its picture names them.
constexpr const char *RowNames[] = {QT_TRANSLATE_NOOP("Form1", "出现的频数"), QT_TRANSLATE_NOOP("Form1", "出现的频率")};
constexpr char TableMark[] = "vorlatResultsTable";

class TableAccessible;

// One cell of the table to a screen reader: its label's name and value
// ("点数3 频数：7"), at its row and column.
class CellAccessible : public AccessibleItem, public QAccessibleTableCellInterface {
public:
    CellAccessible(TableAccessible *table, int row, int column) : table_(table), row_(row), column_(column) {}

    bool isValid() const override;
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QRect rect() const override;
    QString text(QAccessible::Text t) const override;
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface *>(this) : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override;

private:
    const QLabel *Label() const;

    TableAccessible *table_;
    int row_;
    int column_;
};

// The results table to a screen reader: a table of two rows (出现的频数,
// 出现的频率) and seven columns (点数1 to 点数7), whose cells are the count
// and percentage labels over the table's picture.
class TableAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TableAccessible(QWidget *picture) : QAccessibleWidget(picture, QAccessible::Table) {}
    ~TableAccessible() override
    {
        for (const QAccessible::Id id : cells_)
            QAccessible::deleteAccessibleInterface(id);
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return rowCount() * columnCount(); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        if (cells_.empty())
            for (int k = 0; k < childCount(); ++k)
                cells_.push_back(QAccessible::registerAccessibleInterface(
                    new CellAccessible(const_cast<TableAccessible *>(this), k / columnCount(), k % columnCount())));
        return QAccessible::accessibleInterface(cells_[std::size_t(index)]);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (int k = 0; k < int(cells_.size()); ++k)
            if (QAccessible::accessibleInterface(cells_[std::size_t(k)]) == child)
                return k;
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (int k = 0; k < childCount(); ++k)
            if (child(k)->rect().contains(x, y))
                return child(k);
        return nullptr;
    }

    // The labels of the cells, row by row, found in the window by name.
    const QLabel *Label(int row, int column) const
    {
        const QString name = QStringLiteral("%1(%2)").arg(row == 0 ? "Label4" : "Label5").arg(column);
        return widget()->parentWidget() ? widget()->parentWidget()->findChild<QLabel *>(name, Qt::FindDirectChildrenOnly)
                                        : nullptr;
    }

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        return row >= 0 && row < rowCount() && column >= 0 && column < columnCount()
            ? child(row * columnCount() + column)
            : nullptr;
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface *> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override { return Words::tr("点数%1").arg(column + 1); }
    QString rowDescription(int row) const override
    {
        return row >= 0 && row < rowCount() ? Words::tr(RowNames[row]) : QString();
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return ResultCells::Faces; }
    int rowCount() const override { return 2; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

private:
    mutable std::vector<QAccessible::Id> cells_;
};

bool CellAccessible::isValid() const
{
    return table_->isValid() && Label();
}

QWindow *CellAccessible::window() const
{
    return table_->window();
}

QAccessibleInterface *CellAccessible::parent() const
{
    return table_;
}

QAccessibleInterface *CellAccessible::table() const
{
    return table_;
}

const QLabel *CellAccessible::Label() const
{
    return table_->Label(row_, column_);
}

QRect CellAccessible::rect() const
{
    const QLabel *label = Label();
    return label ? QRect(label->mapToGlobal(QPoint(0, 0)), label->size()) : QRect();
}

QString CellAccessible::text(QAccessible::Text t) const
{
    const QLabel *label = Label();
    return t == QAccessible::Name && label ? label->accessibleName() : QString();
}

QAccessibleInterface *TableFor(const QString &className, QObject *object)
{
    if (!object->isWidgetType() || className != QLatin1String(object->metaObject()->className())
        || !object->property(TableMark).toBool())
        return nullptr;
    return new TableAccessible(static_cast<QWidget *>(object));
}

} // namespace

void ResultCells::AnnounceAsTable(QWidget *picture)
{
    static const bool installed = [] {
        QAccessible::installFactory(TableFor);
        return true;
    }();
    Q_UNUSED(installed);
    picture->setProperty(TableMark, true);
}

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
        AccessibleElsewhere(cell);   // a cell of the table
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
        AccessibleElsewhere(cell);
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
