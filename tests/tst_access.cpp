// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Using the program without a mouse and with a screen reader: the focus order,
// Space and Enter on buttons, what each control is called, the cells, the
// dice and the progress bar as assistive tools read them; and copying a run's
// results for a spreadsheet.

#include "core/module1.h"
#include "ui/chart/chartwindow.h"
#include "ui/main/form1.h"
#include "ui/throw/form2.h"
#include "tests/support/controls.h"
#include "tests/support/qtest.h"
#include "tests/support/run.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <memory>

using namespace Module1;
using RunFixture::LoadRun;
using RunFixture::StartDrivenRun;
using RunFixture::Tick;

namespace {

// Asks Qt's accessibility layer, not the widget's own accessibleName property, so the result also
// covers names Qt derives itself, such as a label's text. A widget with no interface gives "(no
// interface)", which makes a failed comparison show that cause rather than an empty name.
QString NameOf(QWidget *widget)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("(no interface)");
}

// Gives an empty string when the widget has no interface, so the isEmpty check in accessibleNames
// fails for that case as well as for a description that was not set.
QString DescriptionOf(QWidget *widget)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Description) : QString();
}

// One inner list per die, holding the counts for points 1 to 6. Each list adds up to 40
// (10+5+7+6+9+3 and 6+8+5+7+4+10), matching the 40 throws passed to LoadRun beside it. The
// expected percentages follow from these numbers: 7 of 40 is 17.5%, so changing a count means
// changing the texts below too.
const std::vector<RunFixture::DieCounts> TwoDice{{10, 5, 7, 6, 9, 3}, {6, 8, 5, 7, 4, 10}};

} // namespace

// Qt Test calls init before and cleanup after each test function, and around each data row, so
// every case starts with a new Form1. The run itself lives in globals such as DiceCount,
// ThrowCount and CurrentDie, which outlast any window; that is why both functions also call Reset.
class TestAccess : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void focusOrder();
    void spaceAndEnterPressFocusedButton();
    void throwButtonByKeyboard();
    void accessibleNames_data();
    void accessibleNames();
    void cellsAndSummaryRead();
    void tableByKeyboard();
    void diceAndProgressRead();
    void copyResults();
    void copyWithoutRunKeepsClipboard();
    void copyWithFocusInThrowField();
    void tableContextMenu();
    void aboutAndQuitByKey();

private:
    // Searches the main window only. Controls of a Form2 or ChartWindow have names that also occur
    // here (Command1, Command2), so tests look those up from their own window.
    template <typename T = QWidget>
    T *control(const QString &name) const
    {
        return Controls::Find<T>(main.get(), name);
    }

    std::unique_ptr<Form1> main;
};

// Leaves the main window shown and active. The keyboard tests depend on both: windowHandle() is
// null until a native window exists, and QApplication::focusWidget() is null while no window of
// the program is active.
void TestAccess::init()
{
    // Comes before the form is built, so the constructor sees the reset globals and not the run of
    // an earlier test.
    Reset();
    main = std::make_unique<Form1>();
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main.get()));
    QApplication::setActiveWindow(main.get());
}

// The window is destroyed first, while the state it shows is still in place. Then the clock and
// the uniform source are handed empty values, so nothing a test installed there carries over to
// the next one, and the globals are reset last.
void TestAccess::cleanup()
{
    main.reset();
    Seams::SetClock({});
    Seams::SetUniform({});
    Reset();
}

void TestAccess::focusOrder()
{
    QCOMPARE(QApplication::focusWidget(), control(QStringLiteral("Combo1")));
    // The controls in the order Tab reaches them from Combo1. The sixth entry is Combo1 again, so
    // the six key presses go once round the whole window and prove that the order wraps.
    const QStringList order{"Text1", "Command3", "Command2", "Command4", "Command1", "Combo1"};
    for (const QString &next : order) {
        // Sent to the native window and not to a widget, so Qt's own dispatch decides who gets the
        // key and moves the focus.
        QTest::keyClick(main->windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), next);
    }
    // Qt reports Shift+Tab as Key_Backtab. Going back from Combo1 crosses the wrap in the other
    // direction and must land on Command1.
    QTest::keyClick(main->windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command1"));
}

void TestAccess::spaceAndEnterPressFocusedButton()
{
    // Three dice, each with counts adding up to 12, so there is room for two steps forward from
    // die 1.
    LoadRun(3, 12, {{12, 0, 0, 0, 0, 0}, {0, 6, 6, 0, 0, 0}, {1, 2, 3, 3, 2, 1}});
    main->PublishRun();
    auto *next = control<QPushButton>(QStringLiteral("Command1"));
    next->setFocus();
    // The spy and CurrentDie check different things: the spy that one key press gives exactly one
    // click, CurrentDie that the click moved on by one die.
    QSignalSpy clicked(next, &QPushButton::clicked);
    QTest::keyClick(main->windowHandle(), Qt::Key_Space);
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(CurrentDie, 2);
    // Qt by default lets Enter click only default and auto-default buttons, while Space clicks any
    // focused one, so Enter needs a check of its own.
    QTest::keyClick(main->windowHandle(), Qt::Key_Return);
    QCOMPARE(clicked.size(), 2);
    QCOMPARE(CurrentDie, 3);
}

void TestAccess::throwButtonByKeyboard()
{
    // Form2's constructor takes no arguments; the settings reach it through these globals, so they
    // have to be set before it is built.
    DiceCount = 1;
    ThrowCount = 40;
    Form2 run;
    RunFixture::SlowDown(run);
    run.show();
    QVERIFY(QTest::qWaitForWindowExposed(&run));
    QApplication::setActiveWindow(&run);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command2"));
    // Whether this timer is active tells if the run is going. The same button toggles it: Space
    // starts it, Return stops it and the keypad's Enter starts it again.
    QTimer *timer = run.findChild<QTimer *>(QStringLiteral("Timer1"));
    QTest::keyClick(run.windowHandle(), Qt::Key_Space);
    QVERIFY(timer->isActive());
    QTest::keyClick(run.windowHandle(), Qt::Key_Return);
    QVERIFY(!timer->isActive());
    // The keypad's Enter has a key code of its own, distinct from Key_Return, and carries the
    // keypad modifier, so handling one does not imply handling the other.
    QTest::keyClick(run.windowHandle(), Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(timer->isActive());
    run.close();
}

void TestAccess::accessibleNames_data()
{
    // "window" picks the window to search, "name" is the object name to find in it, "spoken" the
    // expected accessible name. The role is held as an int, which is why each row casts it and the
    // final comparison casts the interface's role as well.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<int>("role");
    QTest::newRow("main window") << "Form1" << "Form1" << "Vorlat程序" << int(QAccessible::Window);
    QTest::newRow("run window") << "Form2" << "Form2" << "抛掷窗口" << int(QAccessible::Dialog);
    QTest::newRow("chart window") << "ChartWindow" << "ChartWindow" << "统计图" << int(QAccessible::Window);
    QTest::newRow("dice count") << "Form1" << "Combo1" << "骰子数目" << int(QAccessible::ComboBox);
    QTest::newRow("throw count") << "Form1" << "Text1" << "投掷次数" << int(QAccessible::EditableText);
    QTest::newRow("Start") << "Form1" << "Command3" << "开始" << int(QAccessible::Button);
    QTest::newRow("Close") << "Form1" << "Command2" << "关闭" << int(QAccessible::Button);
    // The two arrow buttons are expected to be spoken as words, previous die and next die, since a
    // symbol alone tells a listener little.
    QTest::newRow("<") << "Form1" << "Command4" << "上一枚骰子" << int(QAccessible::Button);
    QTest::newRow(">") << "Form1" << "Command1" << "下一枚骰子" << int(QAccessible::Button);
    QTest::newRow("throw") << "Form2" << "Command2" << "抛掷" << int(QAccessible::Button);
    QTest::newRow("Cancel") << "Form2" << "Command1" << "取消" << int(QAccessible::Button);
    QTest::newRow("progress") << "Form2" << "Shape12" << "抛掷进度" << int(QAccessible::ProgressBar);
}

void TestAccess::accessibleNames()
{
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, spoken);
    QFETCH(int, role);
    DiceCount = 1;
    ThrowCount = 40;
    // Both extra windows are built for each row but not shown, so the names must already be in
    // place once the constructors have run.
    Form2 run;
    ChartWindow chart;
    // The casts give the branches a common type, since the three window classes are not pointers
    // to one another.
    QWidget *root = window == QLatin1String("Form1")         ? static_cast<QWidget *>(main.get())
                  : window == QLatin1String("ChartWindow") ? static_cast<QWidget *>(&chart)
                                                            : &run;
    // A row whose name is the window's own object name tests the window itself, because findChild
    // searches descendants and would not return the root.
    QWidget *widget = root->objectName() == name ? root : root->findChild<QWidget *>(name);
    QVERIFY(widget);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    // Windows are left out here because Qt falls back to the window title when a window has no
    // accessible name. What is spoken for them is still checked through NameOf below.
    if (!widget->isWindow())
        QCOMPARE(widget->accessibleName(), spoken);
    if (role == QAccessible::ComboBox && NameOf(widget) != spoken) {
        // On Linux a combo box's name is its value; the screen reader takes
        // what it is called from the label that labels it.
        QStringList labels;
        for (const auto &[other, relation] : iface->relations(QAccessible::Label))
            labels << other->text(QAccessible::Name);
        QVERIFY2(labels.contains(spoken), qPrintable(labels.join(QLatin1Char(','))));
    } else {
        QCOMPARE(NameOf(widget), spoken);
    }
    QCOMPARE(int(iface->role()), role);
    // Descriptions are required of the input fields and buttons, not of windows or the progress
    // bar. Only their presence is tested, not their wording.
    if (role != QAccessible::ProgressBar && !widget->isWindow())
        QVERIFY2(!DescriptionOf(widget).isEmpty(), "a description in Chinese");
}

void TestAccess::cellsAndSummaryRead()
{
    LoadRun(2, 40, TwoDice);
    main->PublishRun();
    // The index in brackets counts from 0, so Label4(2) is point 3. Die 1 had it 7 times, and 7 of
    // 40 gives the 17.5% expected of Label5(2).
    QCOMPARE(NameOf(control(QStringLiteral("Label4(2)"))), QStringLiteral("点数3 频数：7"));
    QCOMPARE(NameOf(control(QStringLiteral("Label5(2)"))), QStringLiteral("点数3 频率：17.5%"));
    QCOMPARE(NameOf(control(QStringLiteral("Label4(6)"))), QStringLiteral("点数7 频数：0"));
    QCOMPARE(NameOf(control(QStringLiteral("Label3"))),
             QStringLiteral("抛掷结束。骰子数目为：2 枚   各抛掷次数为：40次"));
    // Moves on to die 2, whose count for point 3 is 5. The table checks that follow therefore read
    // die 2's figures.
    control<QPushButton>(QStringLiteral("Command1"))->click();
    QCOMPARE(NameOf(control(QStringLiteral("Label4(2)"))), QStringLiteral("点数3 频数：5"));

    // Heard as a table: two rows, seven columns, each cell its label, in
    // order; the labels are found there once, not again among the
    // window's own children.
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(control(QStringLiteral("Image1")));
    QCOMPARE(table->role(), QAccessible::Table);
    QAccessibleTableInterface *cells = table->tableInterface();
    QVERIFY(cells);
    QCOMPARE(cells->rowCount(), 2);
    QCOMPARE(cells->columnCount(), 7);
    QCOMPARE(cells->rowDescription(0), QStringLiteral("出现的频数"));
    QCOMPARE(cells->rowDescription(1), QStringLiteral("出现的频率"));
    // Two rows of seven cells. The header cells name the table as their parent, yet they are not
    // counted among its children.
    QCOMPARE(table->childCount(), 14);
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 7; ++column) {
            QCOMPARE(cells->columnDescription(column),
                     column < 6 ? QStringLiteral("点数%1").arg(column + 1) : QStringLiteral("点数7（骰子没有这个点数，总是 0）"));
            QAccessibleInterface *cell = cells->cellAt(row, column);
            QVERIFY(cell && cell->isValid());
            QCOMPARE(cell->role(), QAccessible::Cell);
            // Children run row by row: row 1, column 2 is child 1 * 7 + 2 = 9. Pointers are
            // compared, so the table must hand out the same interface object for a cell however it
            // is asked for.
            QCOMPARE(table->child(row * 7 + column), cell);
            QCOMPARE(table->indexOfChild(cell), row * 7 + column);
            QCOMPARE(cell->parent(), table);
            QCOMPARE(cell->tableCellInterface()->rowIndex(), row);
            QCOMPARE(cell->tableCellInterface()->columnIndex(), column);
            // Each cell read with its headers, objects of their own.
            const QList<QAccessibleInterface *> columnHeads = cell->tableCellInterface()->columnHeaderCells();
            const QList<QAccessibleInterface *> rowHeads = cell->tableCellInterface()->rowHeaderCells();
            QCOMPARE(columnHeads.size(), 1);
            QCOMPARE(rowHeads.size(), 1);
            QCOMPARE(columnHeads[0]->role(), QAccessible::ColumnHeader);
            QCOMPARE(columnHeads[0]->text(QAccessible::Name), cells->columnDescription(column));
            QCOMPARE(rowHeads[0]->role(), QAccessible::RowHeader);
            QCOMPARE(rowHeads[0]->text(QAccessible::Name), cells->rowDescription(row));
            QCOMPARE(columnHeads[0]->parent(), table);
            QWidget *label = control(QStringLiteral("%1(%2)").arg(row == 0 ? "Label4" : "Label5").arg(column));
            QCOMPARE(cell->text(QAccessible::Name), NameOf(label));
            // Accessibility rectangles are in screen coordinates, hence the mapping of the label's
            // corner before comparing.
            QCOMPARE(cell->rect(), QRect(label->mapToGlobal(QPoint(0, 0)), label->size()));
            QAccessibleInterface *window = QAccessible::queryAccessibleInterface(main.get());
            // An index of -1 means the label is not a child of the window. If it were, a screen
            // reader would meet the same figure twice, once in the table and once outside it.
            QCOMPARE(window->indexOfChild(QAccessible::queryAccessibleInterface(label)), -1);
        }
    }
    QCOMPARE(cells->cellAt(0, 2)->text(QAccessible::Name), QStringLiteral("点数3 频数：5"));
    QCOMPARE(cells->cellAt(1, 6)->text(QAccessible::Name), QStringLiteral("点数7 频率：0%"));
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(main.get());
    QVERIFY(window->indexOfChild(table) >= 0);
    // Looks at the window's direct children by name, which also catches a count exposed through
    // some object other than the label checked above.
    for (int k = 0; k < window->childCount(); ++k)
        QVERIFY(!window->child(k)->text(QAccessible::Name).contains(QStringLiteral("频数：")));

    // A new Start empties the cells, and what they are called says so.
    control<QLineEdit>(QStringLiteral("Text1"))->clear();
    // With the throw field empty, Start brings up a message box instead of a run. That box is
    // modal and holds up the click, so AnswerModal has to deal with it before the test can go on.
    RunFixture::AnswerModal([&] { control<QPushButton>(QStringLiteral("Command3"))->click(); });
    QCOMPARE(NameOf(control(QStringLiteral("Label4(2)"))), QStringLiteral("点数3 频数"));
}

// While a screen reader runs, Tab reaches the results table after Start and
// the arrows, Home and End go from cell to cell, the cell reached being the
// table's focused child (what a screen reader reads); without one the
// window's keys are as designed. (Offscreen Qt passes no event on to a
// screen reader: tests/atspi_check.py hears the cells said.)
void TestAccess::tableByKeyboard()
{
    QWidget *table = control(QStringLiteral("Image1"));
    QCOMPARE(table->focusPolicy(), Qt::NoFocus);
    // This setting belongs to the whole process, not to the table, so it is switched off again at
    // the end for the tests that follow.
    QAccessible::setActive(true);   // what a screen reader's arrival tells Qt
    QCOMPARE(table->focusPolicy(), Qt::TabFocus);
    LoadRun(2, 40, TwoDice);
    main->PublishRun();
    control(QStringLiteral("Command3"))->setFocus();
    QTest::keyClick(main->windowHandle(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), table);
    QAccessibleInterface *access = QAccessible::queryAccessibleInterface(table);
    // Gives an empty string when the table has no focused child, so a lost position shows up as a
    // failed comparison and not as a crash.
    const auto reached = [&] { return access->focusChild() ? access->focusChild()->text(QAccessible::Name) : QString(); };
    // The name of the cell's label, at row and column.
    const auto cell = [&](int row, int column) {
        return NameOf(control(QStringLiteral("%1(%2)").arg(row == 0 ? "Label4" : "Label5").arg(column)));
    };
    QCOMPARE(reached(), cell(0, 0));
    QVERIFY(reached().startsWith(QStringLiteral("点数1 频数：")));
    // Each key with the cell it must reach, starting from row 0, column 0. Right in the last
    // column and Left in the first stay where they are, so the edges do not wrap; Home and End
    // keep to the current row. From (1, 6), Home gives (1, 0) and Up then gives (0, 0).
    const QList<std::pair<Qt::Key, QString>> keys{{Qt::Key_Right, cell(0, 1)}, {Qt::Key_Right, cell(0, 2)},
                                                  {Qt::Key_Down, cell(1, 2)},  {Qt::Key_End, cell(1, 6)},
                                                  {Qt::Key_Right, cell(1, 6)}, {Qt::Key_Home, cell(1, 0)},
                                                  {Qt::Key_Up, cell(0, 0)},    {Qt::Key_Left, cell(0, 0)}};
    for (const auto &[key, name] : keys) {
        QTest::keyClick(table, key);
        QCOMPARE(reached(), name);
    }
    // Leaving the table goes on to Command2, the control that follows Command3 when the table
    // takes no focus. The table must then report no focused child, or a screen reader could go on
    // reading a cell that has lost the focus.
    QTest::keyClick(main->windowHandle(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command2"));
    QVERIFY(!access->focusChild());
    QAccessible::setActive(false);
    QCOMPARE(table->focusPolicy(), Qt::NoFocus);
}

void TestAccess::diceAndProgressRead()
{
    DiceCount = 2;
    ThrowCount = 40;
    // Declared before the form, so it is destroyed after it and stays in force for the whole run.
    // The script gives die 1 a 3 and die 2 a 5, the values expected after the ticks.
    RunFixture::ScriptedDice dice({3, 5});
    Form2 run;
    QCOMPARE(NameOf(run.findChild<QWidget *>(QStringLiteral("Label1(1)"))), QStringLiteral("骰子2：未抛掷"));
    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(run.findChild<QWidget *>(QStringLiteral("Shape12")));
    QVERIFY(bar && bar->valueInterface());
    // Read before the run starts: the range is already 0 to the throw count, so the value can be
    // taken as the number of throws made.
    QCOMPARE(bar->valueInterface()->currentValue().toInt(), 0);
    QCOMPARE(bar->valueInterface()->minimumValue().toInt(), 0);
    QCOMPARE(bar->valueInterface()->maximumValue().toInt(), 40);

    // Ten ticks make ten throws, which moves the bar from 0 to 10 of 40. The bar's interface was
    // fetched before the start and must report the new value without being fetched again.
    StartDrivenRun(run);
    for (int i = 0; i < 10; ++i)
        Tick(run);
    QCOMPARE(NameOf(run.findChild<QWidget *>(QStringLiteral("Label1(0)"))), QStringLiteral("骰子1：3点"));
    QCOMPARE(NameOf(run.findChild<QWidget *>(QStringLiteral("Label1(1)"))), QStringLiteral("骰子2：5点"));
    QCOMPARE(bar->valueInterface()->currentValue().toInt(), 10);
    run.close();
}

void TestAccess::copyResults()
{
    LoadRun(2, 40, TwoDice);
    main->PublishRun();
    control<QPushButton>(QStringLiteral("Command1"))->click();   // showing die 2 changes nothing
    // Emptied first, so a match below can come only from this key press.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(main->windowHandle(), Qt::Key_C, Qt::ControlModifier);
    // Tabs part the columns and line ends the rows, which a spreadsheet splits into cells. Each
    // die has a row of counts and a row of shares of its 40 throws, for example 5 / 40 = 12.5%,
    // with point 7 included as 0. The last line is the summary and has no tabs.
    const QString expected = QStringLiteral(
        "点数\t1\t2\t3\t4\t5\t6\t7\n"
        "骰子1 频数\t10\t5\t7\t6\t9\t3\t0\n"
        "骰子1 频率\t25%\t12.5%\t17.5%\t15%\t22.5%\t7.5%\t0%\n"
        "骰子2 频数\t6\t8\t5\t7\t4\t10\t0\n"
        "骰子2 频率\t15%\t20%\t12.5%\t17.5%\t10%\t25%\t0%\n"
        "骰子数目为：2 枚   各抛掷次数为：40次\n");
    QCOMPARE(QGuiApplication::clipboard()->text(), expected);
    QCOMPARE(main->ResultsText(), expected);
}

void TestAccess::copyWithoutRunKeepsClipboard()
{
    // A known text is put in first, because the point is that having nothing to copy leaves the
    // clipboard as it was instead of emptying it.
    QGuiApplication::clipboard()->setText(QStringLiteral("a teacher's notes"));
    QTest::keyClick(main->windowHandle(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("a teacher's notes"));
    QVERIFY(main->ResultsText().isEmpty());

    // A run cancelled before its first throw shows nothing, so copies nothing.
    LoadRun(1, 0, {});
    // Published with one die and zero throws, so a run has been loaded but there are no results to
    // take.
    main->PublishRun();
    QTest::keyClick(main->windowHandle(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("a teacher's notes"));
}

// Enter in the throw field starts a run and leaves the focus there: Ctrl+C
// still copies the results while the field has no selection, and the
// selection when it has one.
void TestAccess::copyWithFocusInThrowField()
{
    LoadRun(2, 40, TwoDice);
    main->PublishRun();
    auto *field = control<QLineEdit>(QStringLiteral("Text1"));
    field->setFocus();
    // Giving a line edit the focus can leave its text selected, and with a selection Ctrl+C
    // belongs to the field.
    field->deselect();
    QCOMPARE(QApplication::focusWidget(), field);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(main->windowHandle(), Qt::Key_C, Qt::ControlModifier);
    // Without this check the next comparison would also pass if both the results and the clipboard
    // were empty.
    QVERIFY(!main->ResultsText().isEmpty());
    QCOMPARE(QGuiApplication::clipboard()->text(), main->ResultsText());

    field->setText(QStringLiteral("1234"));
    // Selects two characters from position 1, so "23" of "1234" is what the field itself must
    // copy.
    field->setSelection(1, 2);
    QTest::keyClick(main->windowHandle(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("23"));
    QCOMPARE(field->text(), QStringLiteral("1234"));
}

void TestAccess::tableContextMenu()
{
    LoadRun(2, 40, TwoDice);
    main->PublishRun();
    QStringList entries;
    bool enabled = false;
    // Queued before the event is sent, because the open menu holds up sendEvent until it closes.
    // The lambda runs inside the menu's own event loop, notes the entries, triggers the first and
    // closes the menu so that the test can go on. If no menu is up, the list stays empty and the
    // comparison fails.
    QTimer::singleShot(0, this, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            for (QAction *action : menu->actions())
                entries << action->text();
            enabled = menu->actions().value(0)->isEnabled();
            menu->actions().value(0)->trigger();
            menu->close();
        }
    });
    QGuiApplication::clipboard()->clear();
    const QPoint onTable = control(QStringLiteral("Image1"))->geometry().center();
    // Sent to the main window, not to the table, with a position in the middle of the table. The
    // event needs that point twice, in the window's coordinates and in the screen's.
    QContextMenuEvent event(QContextMenuEvent::Mouse, onTable, main->mapToGlobal(onTable));
    QCoreApplication::sendEvent(main.get(), &event);
    // The order counts as well as the wording: the lambda triggers the first entry, and the
    // clipboard check relies on that being the copy command.
    QCOMPARE(entries, (QStringList{QStringLiteral("复制结果"), QStringLiteral("显示统计图"),
                                   QStringLiteral("投掷速度"), QStringLiteral("骰子设置…"), QString(),
                                   QStringLiteral("复制各轮"), QStringLiteral("粘贴各轮"),
                                   QStringLiteral("复制每次抛掷"), QStringLiteral("加入课堂…"), QString(),
                                   QStringLiteral("关于 Vorlat")}));
    QVERIFY(enabled);
    QCOMPARE(QGuiApplication::clipboard()->text(), main->ResultsText());
}

// F1 (and the menu's last entry) opens the About box; Ctrl+Q closes the
// window as Close does, and not while a run is open.
void TestAccess::aboutAndQuitByKey()
{
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main.get()));
    const RunFixture::ModalSeen about = RunFixture::AnswerModal(
        [&] { QTest::keyClick(main->windowHandle(), Qt::Key_F1); });
    QVERIFY(about.shown);
    QCOMPARE(about.title, QStringLiteral("关于 Vorlat"));
    // The version macro is joined to the literal before it when compiled, so it has to be a string
    // literal. The closing tag in the same part shows that the text is compared as markup, not as
    // displayed.
    for (const QString &part : {QStringLiteral("Vorlat</b> " VORLAT_VERSION), QStringLiteral("课堂教学工具"),
                                QStringLiteral("Copyright © 2026 The Vorlat developers"),
                                QStringLiteral("GPL-3.0-or-later"),
                                QStringLiteral("https://www.gnu.org/licenses/gpl-3.0.html")})
        QVERIFY2(about.text.contains(part), qPrintable(part));

    // A valid throw count, so that Start opens a run and not the message box.
    control<QLineEdit>(QStringLiteral("Text1"))->setText(QStringLiteral("5"));
    QVERIFY(RunFixture::DuringRun(*main, [&](Form2 &run) {
        QTest::keyClick(main->windowHandle(), Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(main->isVisible());
        // Ends the run from inside the callback. Ctrl+Q was pressed just before and must have left
        // the main window open.
        Controls::Find<QPushButton>(&run, "Command1")->click();   // cancel
    }));
    // The earlier Ctrl+Q must not take effect late, once the run has gone.
    QVERIFY(main->isVisible());
    // The run window had taken the activation. A window's shortcuts work only while it is active,
    // so the test waits for that before pressing Ctrl+Q again.
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main.get()));
    QTest::keyClick(main->windowHandle(), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(main->isHidden());
}

QTEST_MAIN(TestAccess)
#include "tst_access.moc"
