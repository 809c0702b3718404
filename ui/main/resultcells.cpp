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
#include <QApplication>
#include <QKeyEvent>
#include <QCoreApplication>
#include <QLabel>

#include <algorithm>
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
constexpr char CurrentMark[] = "vorlatCurrentCell";   // row * 7 + column

int CurrentCell(const QWidget *picture)
{
    return picture->property(CurrentMark).toInt();
}

class TableAccessible;

// A row's or a column's header to a screen reader ("出现的频数", "点数3"),
// read with each cell under it.
class HeaderAccessible : public AccessibleItem {
public:
    HeaderAccessible(TableAccessible *table, QAccessible::Role role, int index)
        : table_(table), role_(role), index_(index)
    {
    }

    bool isValid() const override;
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessible::Role role() const override { return role_; }
    QRect rect() const override;
    QString text(QAccessible::Text t) const override;

private:
    TableAccessible *table_;
    QAccessible::Role role_;
    int index_;
};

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
    QList<QAccessibleInterface *> columnHeaderCells() const override;
    QList<QAccessibleInterface *> rowHeaderCells() const override;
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
        for (const QAccessible::Id id : headers_)
            QAccessible::deleteAccessibleInterface(id);
    }

    // Column headers 0 to 6, then row headers 0 and 1.
    QAccessibleInterface *Header(QAccessible::Role role, int index) const
    {
        if (headers_.empty()) {
            for (int k = 0; k < columnCount(); ++k)
                headers_.push_back(QAccessible::registerAccessibleInterface(
                    new HeaderAccessible(const_cast<TableAccessible *>(this), QAccessible::ColumnHeader, k)));
            for (int k = 0; k < rowCount(); ++k)
                headers_.push_back(QAccessible::registerAccessibleInterface(
                    new HeaderAccessible(const_cast<TableAccessible *>(this), QAccessible::RowHeader, k)));
        }
        const int at = role == QAccessible::ColumnHeader ? index : columnCount() + index;
        return QAccessible::accessibleInterface(headers_[std::size_t(at)]);
    }

    // With the keyboard's focus (while a screen reader runs), the cell
    // the arrow keys have reached.
    QAccessibleInterface *focusChild() const override
    {
        return widget()->hasFocus() ? cellAt(CurrentCell(widget()) / columnCount(), CurrentCell(widget()) % columnCount())
                                    : nullptr;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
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
    QString columnDescription(int column) const override
    {
        // The seventh column is a face no die has: said so, not read as one.
        return column == ResultCells::Faces - 1 ? Words::tr("点数%1（骰子没有这个点数，总是 0）").arg(column + 1)
                                                : Words::tr("点数%1").arg(column + 1);
    }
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
    mutable std::vector<QAccessible::Id> headers_;
};

bool HeaderAccessible::isValid() const
{
    return table_->isValid();
}

QWindow *HeaderAccessible::window() const
{
    return table_->window();
}

QAccessibleInterface *HeaderAccessible::parent() const
{
    return table_;
}

QRect HeaderAccessible::rect() const
{
    // Where its cells are, in the table's picture.
    const QAccessibleInterface *first = role_ == QAccessible::ColumnHeader ? table_->cellAt(0, index_) : table_->cellAt(index_, 0);
    return first ? first->rect() : QRect();
}

QString HeaderAccessible::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name)
        return QString();
    return role_ == QAccessible::ColumnHeader ? table_->columnDescription(index_) : table_->rowDescription(index_);
}

QList<QAccessibleInterface *> CellAccessible::columnHeaderCells() const
{
    return {table_->Header(QAccessible::ColumnHeader, column_)};
}

QList<QAccessibleInterface *> CellAccessible::rowHeaderCells() const
{
    return {table_->Header(QAccessible::RowHeader, row_)};
}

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


// The table's keys, with the keyboard's focus: the arrows, Home and End move
// from cell to cell, and the screen reader reads the cell reached.
class TableKeys : public QObject {
public:
    explicit TableKeys(QWidget *picture) : QObject(picture) { picture->installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *picture = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::FocusIn) {
            Tell(picture);
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            const int at = CurrentCell(picture);
            int row = at / ResultCells::Faces, column = at % ResultCells::Faces;
            switch (key) {
            case Qt::Key_Left: column = std::max(0, column - 1); break;
            case Qt::Key_Right: column = std::min(ResultCells::Faces - 1, column + 1); break;
            case Qt::Key_Up: row = 0; break;
            case Qt::Key_Down: row = 1; break;
            case Qt::Key_Home: column = 0; break;
            case Qt::Key_End: column = ResultCells::Faces - 1; break;
            default: return false;
            }
            picture->setProperty(CurrentMark, row * ResultCells::Faces + column);
            Tell(picture);
            return true;
        }
        return false;
    }

private:
    static void Tell(QWidget *picture)
    {
        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(picture);
        if (QAccessibleInterface *cell = table ? table->child(CurrentCell(picture)) : nullptr) {
            QAccessibleEvent focus(cell, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        }
    }
};

// The table takes the keyboard's focus (Tab reaches it) only while a screen
// reader is at work: without one, the window's keys are as designed.
class TableFocus : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override
    {
        for (QWidget *widget : QApplication::allWidgets())
            if (widget->property(TableMark).toBool())
                widget->setFocusPolicy(active ? Qt::TabFocus : Qt::NoFocus);
    }
};

} // namespace

void ResultCells::AnnounceAsTable(QWidget *picture)
{
    static const bool installed = [] {
        QAccessible::installFactory(TableFor);
        static TableFocus focus;   // for the program's life
        QAccessible::installActivationObserver(&focus);
        return true;
    }();
    Q_UNUSED(installed);
    picture->setProperty(TableMark, true);
    picture->setFocusPolicy(QAccessible::isActive() ? Qt::TabFocus : Qt::NoFocus);
    new TableKeys(picture);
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
    // The summary's new name is how a screen reader hears that the run is
    // over; where Qt can (6.8 on), it is said at once, wherever the focus is.
    Label3->setAccessibleName(Words::tr("抛掷结束。") + Label3->text());
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent said(Label3, Label3->accessibleName());
    QAccessible::updateAccessibility(&said);
#endif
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
