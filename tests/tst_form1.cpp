// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window: its start state and layout, the key filters of the two
// fields, text that arrives without typing, Start with a bad throw count,
// Enter and Escape, dragging the borderless window, and Close.

#include "core/module1.h"
#include "ui/common/windowplace.h"
#include "ui/main/form1.h"
#include "ui/throw/form2.h"
#include "tests/support/controls.h"
#include "tests/support/design.h"
#include "tests/support/keys.h"
#include "tests/support/qtest.h"
#include "tests/support/run.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTimer>
#include <QTranslator>
#include <QWindow>

#include <memory>

using namespace Module1;
using RunFixture::AnswerModal;
using RunFixture::ModalSeen;

using namespace Keys;

// Drives a real Form1 as a user or the window system would and reads the outcome from its widgets,
// which are looked up by object name, and from the module's shared DiceCount, CurrentDie and
// ThrowCount. Each test starts from a window just built on reset state. Data slots feed rows to
// the test of the same name, several of them taken from the design tables or the key strokes in
// the support code. Presses that may open a message box or a run go through AnswerModal, whose
// record of what opened is checked afterwards. The tests of closing run the application's event
// loop themselves and check its exit code.
class TestForm1 : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startState();
    void layout_data();
    void layout();
    void stackingOrder();
    void picturesAndPointer();
    void chineseFontsResolve_data();
    void chineseFontsResolve();

    void text1KeyFilter_data();
    void text1KeyFilter();
    void text1TextWithoutTyping_data();
    void text1TextWithoutTyping();
    void combo1RefusesTyping();

    void startRefusesMissingThrowCount_data();
    void startRefusesMissingThrowCount();
    void startStoresSettings();
    void enterPressesStart_data();
    void enterPressesStart();
    void escapeDoesNothing();

    void dragFallbackMovesWindow_data();
    void dragFallbackMovesWindow();
    void pressOnControlDoesNotDrag();
    void clickDoesNotDrag_data();
    void clickDoesNotDrag();
    void placeOnScreen_data();
    void placeOnScreen();
    void startQueuedBehindCloseStartsNothing_data();
    void startQueuedBehindCloseStartsNothing();
    void closeEndsProgram();
    void aTranslationKeepsToItsRoom();

private:
    template <typename T>
    T *control(const QString &name) const
    {
        // Looked up anew on each call, not kept, because aTranslationKeepsToItsRoom replaces the
        // window in the middle of a test and pointers into the old one would dangle.
        return Controls::Find<T>(form.get(), name);
    }
    QLineEdit *text1() const { return control<QLineEdit>(QStringLiteral("Text1")); }
    QComboBox *combo1() const { return control<QComboBox>(QStringLiteral("Combo1")); }
    QPushButton *button(const char *name) const { return control<QPushButton>(QLatin1String(name)); }
    QLabel *label(const QString &name) const { return control<QLabel>(name); }
    void verifyResultsEmpty() const;

    // Built by init() and destroyed by cleanup(). The widgets the helpers above return belong to
    // it and live no longer than it does.
    std::unique_ptr<Form1> form;
};

// Qt Test calls this before each test and again for each data row, so no row sees the text,
// selection or window position another left. Reset() comes before the constructor so that the
// window is built on fresh module state.
void TestForm1::init()
{
    Reset();
    form = std::make_unique<Form1>();
}

// Runs after a failed test too: a failing QVERIFY only returns from the test function, so state
// put back here is put back either way. The window goes first, and the module state is reset when
// no form is left.
void TestForm1::cleanup()
{
    form.reset();
    Reset();
}

// Checks the seven cells, 0 to 6, of each result row and Label3. A failing QVERIFY returns from
// this helper alone: the test is marked as failed, but its caller goes on with the next line.
void TestForm1::verifyResultsEmpty() const
{
    for (int k = 0; k < 7; ++k) {
        QVERIFY2(label(QStringLiteral("Label4(%1)").arg(k))->text().isEmpty(), "count cell");
        QVERIFY2(label(QStringLiteral("Label5(%1)").arg(k))->text().isEmpty(), "percentage cell");
    }
    QVERIFY(label(QStringLiteral("Label3"))->text().isEmpty());
}

void TestForm1::startState()
{
    QCOMPARE(form->objectName(), QStringLiteral("Form1"));
    QCOMPARE(form->windowTitle(), QStringLiteral("Vorlat程序"));
    QVERIFY(form->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(form->size(), QSize(624, 471));
    QVERIFY(!form->windowIcon().isNull());
    // Both sizes must be in the icon itself; an icon with one picture would pass the null check
    // and be scaled to the other size.
    QVERIFY(form->windowIcon().availableSizes().contains(QSize(16, 16)));
    QVERIFY(form->windowIcon().availableSizes().contains(QSize(32, 32)));

    QCOMPARE(combo1()->currentText(), QStringLiteral("1"));
    QCOMPARE(combo1()->count(), 6);
    // The item at index i reads i + 1, which is why later tests choose index 3 to get four dice.
    for (int i = 0; i < 6; ++i)
        QCOMPARE(combo1()->itemText(i), QString::number(i + 1));
    QCOMPARE(text1()->text(), QStringLiteral("40"));
    QCOMPARE(label(QStringLiteral("Label6"))->text(), QStringLiteral("骰子1"));
    QCOMPARE(label(QStringLiteral("Label7"))->text(), QStringLiteral("Vorlat"));
    QCOMPARE(label(QStringLiteral("Label1"))->text(), QStringLiteral("骰子数目"));
    QCOMPARE(label(QStringLiteral("Label2"))->text(), QStringLiteral("投掷次数"));
    // Read through the meta-object, so the test need not know which class draws the frame.
    QCOMPARE(control<QWidget>(QStringLiteral("Frame1"))->property("title").toString(),
             QStringLiteral("设置"));
    QCOMPARE(button("Command4")->text(), QStringLiteral("<"));
    QCOMPARE(button("Command1")->text(), QStringLiteral(">"));
    verifyResultsEmpty();
    QCOMPARE(DiceCount, 1);
    QCOMPARE(CurrentDie, 1);
    // The 40 in the field is only a target. ThrowCount stays 0 even after a Start whose run was
    // cancelled, as startStoresSettings shows.
    QCOMPARE(ThrowCount, 0);

    // Centred on the screen.
    const QRect screen = form->screen()->availableGeometry();
    // One pixel of play, as halves are cut off on both sides: a window 624 wide on a screen 1025
    // wide lies at 200, with its centre at 511 while the screen's is 512.
    QVERIFY(qAbs(form->geometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(form->geometry().center().y() - screen.center().y()) <= 1);
}

// Rows come from the design table, so a control added there is checked without a change here. A
// box without a positive width gets no row, and Image1, which is held apart from the table, is
// added by hand. Each row bears its control's name, so a failure says which one is out of place.
void TestForm1::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");

    // Designed in twips, 15 to the pixel; relative to the window, or to the
    // frame for the controls inside it.
    for (const Design::Box &box : Design::Form1Controls)
        if (box.width > 0)
            QTest::newRow(box.name) << QString::fromLatin1(box.name) << Design::Pixels(box);
    QTest::newRow(Design::Image1.name) << QString::fromLatin1(Design::Image1.name)
                                       << Design::Pixels(Design::Image1);
}

// The window is not shown here, so the places must already stand when the constructor returns.
void TestForm1::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    QCOMPARE(control<QWidget>(name)->geometry(), rect);
}

void TestForm1::stackingOrder()
{
    // Top of the stack first; a sibling later in the parent's list is drawn above.
    const QStringList designed{
        "Command4", "Command1", "Command2", "Frame1", "Command3", "Label7", "Label6",
        "Label5(0)", "Label4(0)", "Label3", "Image1"};
    const QObjectList children = form->children();
    // Walks down the stack: each index must be smaller than the one before. Found at 19 and then
    // 17 passes, 17 and then 18 fails. Gaps do not matter, so children not named here may lie
    // between. A control that is not a direct child of the window gives -1 and fails as well.
    int above = children.size();
    for (const QString &name : designed) {
        const int index = children.indexOf(control<QWidget>(name));
        QVERIFY2(index >= 0 && index < above, qPrintable(name));
        above = index;
    }
    // The frame's children are stacked among themselves, so they need a check of their own; from
    // the top: Text1, Combo1, Label2, Label1.
    const QObjectList inFrame = control<QWidget>(QStringLiteral("Frame1"))->children();
    QVERIFY(inFrame.indexOf(text1()) > inFrame.indexOf(combo1()));
    QVERIFY(inFrame.indexOf(combo1()) > inFrame.indexOf(label(QStringLiteral("Label2"))));
    QVERIFY(inFrame.indexOf(label(QStringLiteral("Label2"))) > inFrame.indexOf(label(QStringLiteral("Label1"))));
}

void TestForm1::picturesAndPointer()
{
    const QStringList pictures{"background", "table", "start", "start-pressed", "close",
                               "close-pressed", "icon", "icon-16", "hand"};
    for (const QString &name : pictures) {
        // The renderer is invalid both when the resource is missing and when the SVG cannot be
        // parsed. Without this check a lost picture would only show as an empty spot.
        QSvgRenderer renderer(QStringLiteral(":/assets/%1.svg").arg(name));
        QVERIFY2(renderer.isValid(), qPrintable(name));
    }

    // The picture buttons point with the hand, its fingertip as hot spot.
    for (const char *name : {"Command3", "Command2"}) {
        const QCursor cursor = button(name)->cursor();
        QCOMPARE(cursor.shape(), Qt::BitmapCursor);
        QCOMPARE(cursor.hotSpot(), QPoint(12, 1));
        // Measured in device-independent pixels, so it also holds on a scaled screen: at a ratio
        // of 2 a pixmap of 64 x 64 still counts as 32 x 32.
        QCOMPARE(cursor.pixmap().deviceIndependentSize(), QSizeF(32, 32));
    }

    // While held down a picture button shows its grey plate.
    QPushButton *start = button("Command3");
    const QPoint middle = start->rect().center() + QPoint(-25, 0);   // on the plate, off the text
    // grab() gives an image in device pixels, so the point is multiplied by the ratio; without
    // that a scaled screen would sample another spot.
    const QColor up = start->grab().toImage().pixelColor(middle * start->devicePixelRatio());
    // setDown() changes only the look and emits no clicked(), so Start is not carried out while
    // its pressed picture is sampled.
    start->setDown(true);
    const QColor down = start->grab().toImage().pixelColor(middle * start->devicePixelRatio());
    start->setDown(false);
    QVERIFY2(up.red() > up.blue() + 40, qPrintable(up.name()));        // light red
    QVERIFY2(qAbs(down.red() - down.blue()) < 12, qPrintable(down.name())); // grey
}

void TestForm1::chineseFontsResolve_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::newRow("title in 宋体") << "Label7" << "宋体";
    QTest::newRow("count cell in 宋体") << "Label4(2)" << "宋体";
    QTest::newRow("window font 宋体") << "Label3" << "宋体";
}

void TestForm1::chineseFontsResolve()
{
    QFETCH(QString, name);
    QFETCH(QString, family);
    const QFont font = label(name)->font();
    // QFont keeps the name it was asked for even where no such face exists, so this proves only
    // the request; the QFontInfo below tells which face was found.
    QCOMPARE(font.family(), family);
    // The family actually used must be one that can draw Chinese, not a Latin
    // fallback that would show boxes.
    const QFontInfo info(font);
    QVERIFY2(QFontDatabase::writingSystems(info.family()).contains(QFontDatabase::SimplifiedChinese),
             qPrintable(info.family()));
    // The writing systems are what the family declares; this asks for a character the window
    // really draws, the first of the die's caption.
    QVERIFY(QFontMetrics(font).inFontUcs4(U'骰'));

    // None of the rows uses 黑体, so it is checked here on a font built for the purpose.
    const QFontInfo hei(QFont(QStringLiteral("黑体")));
    QVERIFY2(QFontDatabase::writingSystems(hei.family()).contains(QFontDatabase::SimplifiedChinese),
             qPrintable(hei.family()));
}

void TestForm1::text1KeyFilter_data()
{
    QTest::addColumn<QString>("initial");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<Strokes>("strokes");
    QTest::addColumn<QString>("expected");

    // A null string, not an empty one: text1KeyFilter() tests isNull() and then leaves the
    // clipboard as it is.
    const QString none;
    QTest::newRow("digits are taken") << "" << 0 << none << Chars("907") << "907";
    QTest::newRow("a letter is refused") << "40" << 2 << none << Chars("a") << "40";
    QTest::newRow("a point is refused") << "40" << 2 << none << Chars(".") << "40";
    QTest::newRow("a space is refused") << "40" << 2 << none << Chars(" ") << "40";
    QTest::newRow("minus is refused") << "40" << 0 << none << Chars("-") << "40";
    QTest::newRow("a sixth digit is refused") << "" << 0 << none << Chars("123456") << "12345";
    QTest::newRow("full-width digit key is refused")
        << "40" << 2 << none << Strokes{{Qt::Key_1, QStringLiteral("１")}} << "40";
    QTest::newRow("Backspace below five digits")
        << "1234" << 4 << none << Strokes{X11Backspace} << "123";
    // Five digits are the field's limit, and there the two deleting keys part ways: "12345" stays
    // whole under Backspace, while Delete with the cursor at 0 leaves "2345".
    QTest::newRow("Backspace at five digits does nothing")
        << "12345" << 5 << none << Strokes{X11Backspace} << "12345";
    // The same key may arrive with a control character as its text or with none, depending on who
    // made the event. Both forms must end alike, so a filter that judges by the text alone would
    // fail one of these rows.
    QTest::newRow("Qt Test Backspace at five digits does nothing")
        << "12345" << 5 << none << Strokes{{Qt::Key_Backspace, QString()}} << "12345";
    QTest::newRow("Delete at five digits (X11 text 127)")
        << "12345" << 0 << none << Strokes{X11Delete} << "2345";
    QTest::newRow("Delete at five digits (Qt Test, no text)")
        << "12345" << 0 << none << Strokes{TestDelete} << "2345";
    // Delete turns "12345" into "2345" with the cursor still at 0, which makes room for the 9 in
    // front.
    QTest::newRow("Delete then a digit") << "12345" << 0 << none
                                         << (Strokes{X11Delete} << Char('9')) << "92345";
    // Home has to get through for this to pass: with the cursor left at 5, Delete would find
    // nothing to remove and the text would stay "12345".
    QTest::newRow("arrow keys still move") << "12345" << 5 << none
        << Strokes{{Qt::Key_Home, QString()}, X11Delete} << "2345";
    QTest::newRow("Ctrl+V of digits (X11 text 22)")
        << "40" << 2 << "12" << Strokes{X11CtrlV} << "4012";
    QTest::newRow("Ctrl+V of digits (Qt Test text v)")
        << "40" << 2 << "12" << Strokes{TestCtrlV} << "4012";
    QTest::newRow("Ctrl+V at five digits does nothing")
        << "12345" << 5 << "6" << Strokes{X11CtrlV} << "12345";
    QTest::newRow("Ctrl+V of letters is refused")
        << "40" << 2 << "abc" << Strokes{X11CtrlV} << "40";
    QTest::newRow("Ctrl+V of full-width digits is refused")
        << "40" << 2 << "１２" << Strokes{TestCtrlV} << "40";
    // "40" and "1234" would make six digits. The paste is refused whole, not cut to "40123".
    QTest::newRow("Ctrl+V past five digits is refused")
        << "40" << 2 << "1234" << Strokes{X11CtrlV} << "40";
    QTest::newRow("Shift+Insert of letters is refused")
        << "40" << 2 << "x1" << Strokes{{Qt::Key_Insert, QString(), Qt::ShiftModifier}} << "40";
}

void TestForm1::text1KeyFilter()
{
    QFETCH(QString, initial);
    QFETCH(int, cursor);
    QFETCH(QString, clipboard);
    QFETCH(Strokes, strokes);
    QFETCH(QString, expected);

    if (!clipboard.isNull())
        QGuiApplication::clipboard()->setText(clipboard);
    QLineEdit *field = text1();
    field->setText(initial);
    // Has to follow setText(), which moves the cursor to the end of the text.
    field->setCursorPosition(cursor);
    Send(field, strokes);
    QCOMPARE(field->text(), expected);
}

void TestForm1::text1TextWithoutTyping_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("incoming");
    QTest::addColumn<QString>("expected");

    const QStringList ways{"paste", "drop", "input method"};
    for (const QString &how : ways) {
        // addRow() takes a printf format and plain char pointers, so the UTF-8 bytes are held in a
        // variable that lasts through all the rows of this way.
        const QByteArray h = how.toUtf8();
        QTest::addRow("%s: digits", h.constData()) << how << "12" << "4012";
        QTest::addRow("%s: letters", h.constData()) << how << "ab" << "40";
        QTest::addRow("%s: full-width digits", h.constData()) << how << "１２３" << "40";
        QTest::addRow("%s: Chinese numeral", h.constData()) << how << "三" << "40";
        // QChar::isDigit() is true for this digit and for the full-width ones, so these rows hold
        // the field to ASCII 0 to 9.
        QTest::addRow("%s: Arabic-Indic digit", h.constData()) << how << "٣" << "40";
        QTest::addRow("%s: too long", h.constData()) << how << "1234" << "40";
        QTest::addRow("%s: inner space", h.constData()) << how << "1 2" << "40";
    }
}

void TestForm1::text1TextWithoutTyping()
{
    QFETCH(QString, how);
    QFETCH(QString, incoming);
    QFETCH(QString, expected);

    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QLineEdit *field = text1();
    field->setFocus();
    field->setText(QStringLiteral("40"));
    // With the cursor behind "40", accepted digits are appended: "12" gives "4012".
    field->setCursorPosition(2);

    if (how == QLatin1String("paste")) {
        // The context menu's Paste and the middle button both end here.
        QGuiApplication::clipboard()->setText(incoming);
        field->paste();
    } else if (how == QLatin1String("drop")) {
        // The two events below only point to this data, so it has to outlive both of them.
        QMimeData data;
        data.setText(incoming);
        // A line edit inserts a drop at the character nearest to the pointer. Two pixels from the
        // right edge is past the end of "40", so the digits land behind it.
        const QPointF at(field->width() - 2, field->height() / 2);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(field, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(field, &drop);
    } else {
        // Committed text comes as an event of its own and not as a key press, so a filter on keys
        // alone would never see it.
        QInputMethodEvent commit;
        commit.setCommitString(incoming);
        QCoreApplication::sendEvent(field, &commit);
    }
    QCOMPARE(field->text(), expected);
}

void TestForm1::combo1RefusesTyping()
{
    QComboBox *combo = combo1();
    // By itself a QComboBox that cannot be edited jumps to the item beginning with the typed
    // character; here the choice must stay at 1.
    Send(combo, Chars("3"));
    Send(combo, Chars("6 a"));
    QCOMPARE(combo->currentText(), QStringLiteral("1"));

    // The arrow keys still choose.
    QTest::keyClick(combo, Qt::Key_Down);
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentText(), QStringLiteral("3"));
    Send(combo, Chars("5"));
    QCOMPARE(combo->currentText(), QStringLiteral("3"));

    // In the open list a typed digit does not jump to its item either.
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    combo->showPopup();
    QAbstractItemView *list = combo->view();
    QTRY_VERIFY(list->isVisible());
    // Compared with itself afterwards, not with a fixed row; had the 6 been taken, the highlight
    // would be on row 5.
    const int highlighted = list->currentIndex().row();
    Send(list, Chars("6"));
    QCOMPARE(list->currentIndex().row(), highlighted);
    combo->hidePopup();
    QCOMPARE(combo->currentText(), QStringLiteral("3"));

    // Enter in the open list picks the highlighted count and closes the list;
    // it does not press Start, though the throw count would let it run.
    form->findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QStringLiteral("10"));
    combo->showPopup();
    QTRY_VERIFY(list->isVisible());
    // The list opens on "3", so one step down highlights "4", the count that Return must then
    // choose.
    QTest::keyClick(list, Qt::Key_Down);
    // Return is sent through AnswerModal so that a run or message box opened by it would be
    // recorded and fail the two checks below.
    const RunFixture::ModalSeen seen =
        RunFixture::AnswerModal([&] { QTest::keyClick(list, Qt::Key_Return); });
    QVERIFY(!seen.runOpened);
    QVERIFY(!seen.shown);
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(combo->currentText(), QStringLiteral("4"));
}

void TestForm1::startRefusesMissingThrowCount_data()
{
    QTest::addColumn<QString>("throws");
    QTest::newRow("empty") << "";
    QTest::newRow("0") << "0";
    // Fills all five places and is still zero, so neither the length nor a test for empty text is
    // enough to refuse it.
    QTest::newRow("00000") << "00000";
    // Set by code, past the field's checks: Start looks at the text again.
    QTest::newRow("full-width digits set by code") << "１２";
    QTest::newRow("six digits set by code") << "123456";
}

void TestForm1::startRefusesMissingThrowCount()
{
    QFETCH(QString, throws);
    combo1()->setCurrentIndex(3);
    text1()->setText(throws);
    // Stale state from an earlier run must be replaced.
    CurrentDie = 2;
    // Disabled by hand, to show further down that even a refused Start enables both again.
    button("Command1")->setEnabled(false);
    button("Command4")->setEnabled(false);

    // The result covers both outcomes: shown, with the text, title, icon and buttons, for a
    // message box, and runOpened, with the dice and the target, for a throwing window.
    const ModalSeen seen = AnswerModal([this] { button("Command3")->click(); });
    QVERIFY(seen.shown);
    QCOMPARE(seen.text, QStringLiteral("请设置投掷次数！"));
    QCOMPARE(seen.title, QStringLiteral("错误"));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.buttons, 1);

    QVERIFY(!QApplication::activeModalWidget());
    verifyResultsEmpty();
    QCOMPARE(ThrowCount, 0);
    // A refused Start still takes over the number of dice, index 3 being "4", and goes back to the
    // first die; what it leaves out is the run.
    QCOMPARE(DiceCount, 4);
    QCOMPARE(CurrentDie, 1);
    QCOMPARE(label(QStringLiteral("Label6"))->text(), QStringLiteral("骰子1"));
    QVERIFY(button("Command1")->isEnabled());
    QVERIFY(button("Command4")->isEnabled());
}

void TestForm1::startStoresSettings()
{
    combo1()->setCurrentIndex(2);
    // Leading zeros fill the field to its limit but do not count: the run's target is 250. Index 2
    // below the same rule as above gives 3 dice.
    text1()->setText(QStringLiteral("00250"));
    const ModalSeen seen = AnswerModal([this] { button("Command3")->click(); });
    QVERIFY(!seen.shown);
    QVERIFY(seen.runOpened);
    QCOMPARE(seen.runDice, 3);
    QCOMPARE(seen.runTarget, 250);
    QCOMPARE(CurrentDie, 1);
    // Cancelled before the first throw: nothing was thrown or shown.
    QCOMPARE(ThrowCount, 0);
    QVERIFY(!QApplication::activeModalWidget());
    verifyResultsEmpty();
}

void TestForm1::enterPressesStart_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("throws");
    QTest::addColumn<int>("key");
    QTest::newRow("Return in the dice field") << "Combo1" << "12" << int(Qt::Key_Return);
    QTest::newRow("Enter in the dice field") << "Combo1" << "12" << int(Qt::Key_Enter);
    QTest::newRow("Return in the throw field") << "Text1" << "12" << int(Qt::Key_Return);
    // A full field swallows Backspace and further digits; these two rows make sure that Return and
    // Enter still get through.
    QTest::newRow("Return at five characters") << "Text1" << "99999" << int(Qt::Key_Return);
    QTest::newRow("keypad Enter at five characters") << "Text1" << "10000" << int(Qt::Key_Enter);
}

void TestForm1::enterPressesStart()
{
    QFETCH(QString, field);
    QFETCH(QString, throws);
    QFETCH(int, key);

    text1()->setText(throws);
    // Has to exist before the key is sent, as a spy records only what is emitted after it was
    // made. Exactly one click is expected: a key handled both by the field and by the window would
    // give two.
    QSignalSpy started(button("Command3"), &QPushButton::clicked);
    QWidget *target = control<QWidget>(field);
    const ModalSeen seen = AnswerModal([&] { Send(target, {{Qt::Key(key), QStringLiteral("\r")}}); });
    QCOMPARE(started.size(), 1);
    QVERIFY(seen.runOpened);
    QCOMPARE(seen.runTarget, throws.toInt());
    // The key carries "\r" as its text, which must neither end up in the field nor change what is
    // there.
    QCOMPARE(text1()->text(), throws);
}

void TestForm1::escapeDoesNothing()
{
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // A key goes to the widget that has the focus and, if ignored there, up to its parents, so the
    // fields are tried as well as the window itself.
    for (QWidget *target : {static_cast<QWidget *>(form.get()), static_cast<QWidget *>(text1()),
                            static_cast<QWidget *>(combo1())}) {
        Send(target, {{Qt::Key_Escape, QStringLiteral("\x1b")}});
        QVERIFY(form->isVisible());
    }
    QCOMPARE(text1()->text(), QStringLiteral("40"));
    QCOMPARE(combo1()->currentText(), QStringLiteral("1"));
}

void TestForm1::dragFallbackMovesWindow_data()
{
    QTest::addColumn<int>("button");
    QTest::newRow("left") << int(Qt::LeftButton);
    QTest::newRow("right") << int(Qt::RightButton);
    QTest::newRow("middle") << int(Qt::MiddleButton);
}

// The offscreen platform cannot move windows for us, so this is the path a
// desktop without a window manager takes.
void TestForm1::dragFallbackMovesWindow()
{
    QFETCH(int, button);
    const auto mouseButton = Qt::MouseButton(button);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QWindow *window = form->windowHandle();
    // The fallback is for platforms that cannot move a window themselves
    // (offscreen here, some Wayland compositors); Windows' can.
    if (window->startSystemMove())
        QSKIP("this platform moves the window itself");

    const QPoint start = form->pos();
    const QPoint surface(300, 90);   // white panel, above the table: no control there
    // Guards the test itself: if a control ever covered this point, the press would no longer land
    // on the bare surface.
    QVERIFY(!form->childAt(surface));
    // Sent to the native window and not to a widget, so Qt finds the receiver under the point as
    // it does for a real mouse.
    QTest::mousePress(window, mouseButton, {}, surface);
    QTest::mouseMove(window, surface + QPoint(30, 12));
    QTRY_COMPARE(form->pos(), start + QPoint(30, 12));
    QTest::mouseRelease(window, mouseButton, {}, surface + QPoint(30, 12));

    // After the release the mouse moves the window no longer.
    const QPoint dropped = form->pos();
    // Away from the last position by (50, 28), so a window still following the mouse would visibly
    // move.
    QTest::mouseMove(window, surface + QPoint(80, 40));
    QCoreApplication::processEvents();
    QCOMPARE(form->pos(), dropped);
}

void TestForm1::pressOnControlDoesNotDrag()
{
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QWindow *window = form->windowHandle();
    const QPoint start = form->pos();
    const QPoint onPicture(250, 250);
    // Makes sure that the press lands on the picture; on the bare surface the same movement would
    // drag the window.
    QCOMPARE(form->childAt(onPicture)->objectName(), QStringLiteral("Image1"));
    QTest::mousePress(window, Qt::LeftButton, {}, onPicture);
    QTest::mouseMove(window, onPicture + QPoint(40, 20));
    QTest::mouseRelease(window, Qt::LeftButton, {}, onPicture + QPoint(40, 20));
    // Lets anything still queued take effect first; otherwise a late move would slip past the
    // comparison.
    QCoreApplication::processEvents();
    QCOMPARE(form->pos(), start);
}

void TestForm1::clickDoesNotDrag_data()
{
    // Both tests fetch the same column, one row for each mouse button, so a change to these rows
    // affects both.
    dragFallbackMovesWindow_data();
}

// A click on the surface, even one that wobbles by a pixel or two, moves
// nothing, and the window does not follow the mouse after the release.
void TestForm1::clickDoesNotDrag()
{
    QFETCH(int, button);
    const auto mouseButton = Qt::MouseButton(button);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QWindow *window = form->windowHandle();
    const QPoint start = form->pos();
    const QPoint surface(300, 90);
    const QPoint wobble(2, 1);
    // The wobble is 2 + 1 = 3 pixels long. Where the platform's drag distance is 3 or less it
    // would count as a drag, and this check says so before the test misleads.
    QVERIFY(wobble.manhattanLength() < QApplication::startDragDistance());
    QTest::mousePress(window, mouseButton, {}, surface);
    QTest::mouseMove(window, surface + wobble);
    QCoreApplication::processEvents();
    QCOMPARE(form->pos(), start);
    QTest::mouseRelease(window, mouseButton, {}, surface + wobble);
    // Well past the drag distance, but with no button held: a press remembered beyond its release
    // would move the window here.
    QTest::mouseMove(window, surface + QPoint(60, 30));
    QCoreApplication::processEvents();
    QCOMPARE(form->pos(), start);
}

void TestForm1::placeOnScreen_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("topLeft");
    // Half of the free space on each axis, fractions dropped: (1280 - 624) / 2 = 328 and (1024 -
    // 471) / 2 = 276.5, so 276.
    QTest::newRow("main window, 1280x1024") << QSize(624, 471) << QRect(0, 0, 1280, 1024) << QPoint(328, 276);
    QTest::newRow("throwing window, 1280x1024") << QSize(512, 168) << QRect(0, 0, 1280, 1024) << QPoint(384, 428);
    QTest::newRow("main window, 320x240") << QSize(624, 471) << QRect(0, 0, 320, 240) << QPoint(0, 0);
    // Too large both ways, so the corner falls back to the area's own, 24 down and thus below the
    // panel, not to the screen's 0.
    QTest::newRow("panel at the top, 320x240") << QSize(624, 471) << QRect(0, 24, 320, 216) << QPoint(0, 24);
    // The axes are handled apart: 600 is less than 624, so x falls back to 0, while y is still
    // centred at (800 - 471) / 2 = 164.
    QTest::newRow("too narrow only") << QSize(624, 471) << QRect(0, 0, 600, 800) << QPoint(0, 164);
    // The area's origin counts too: 1280 + (1024 - 624) / 2 = 1480.
    QTest::newRow("second screen") << QSize(624, 471) << QRect(1280, 0, 1024, 768) << QPoint(1480, 148);
    QTest::newRow("second screen, small") << QSize(624, 471) << QRect(1280, 0, 320, 240) << QPoint(1280, 0);
}

// Centred in the screen's free area; when the window does not fit, its
// top-left corner stays inside that area.
void TestForm1::placeOnScreen()
{
    QFETCH(QSize, window);
    QFETCH(QRect, available);
    QFETCH(QPoint, topLeft);
    QCOMPARE(CentredTopLeft(window, available), topLeft);
}

void TestForm1::startQueuedBehindCloseStartsNothing_data()
{
    QTest::addColumn<QString>("throws");
    QTest::addColumn<bool>("byWindowSystem");
    // Without a count a Start that got through would open the message box, with 40 it would open a
    // run; the rows cover both.
    QTest::newRow("no throw count, Close") << QString() << false;
    QTest::newRow("40 throws, Close") << QStringLiteral("40") << false;
    QTest::newRow("40 throws, the window system's close") << QStringLiteral("40") << true;
}

// The program was busy for a moment, and a close of the main window and a
// click on Start wait in the same pass of the event loop: the window closes,
// the click starts nothing (no message box, no run), and the program ends.
void TestForm1::startQueuedBehindCloseStartsNothing()
{
    QFETCH(QString, throws);
    QFETCH(bool, byWindowSystem);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    text1()->setText(throws);

    QStringList opened;
    QTimer watch;
    // The timer also fires inside the event loop of a modal window. It notes the window's class
    // and closes it, so a Start that wrongly got through shows up in the list below and does not
    // block the test.
    connect(&watch, &QTimer::timeout, this, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            opened << QString::fromLatin1(modal->metaObject()->className());
            modal->close();
        }
    });
    watch.start(5);
    // Waits until exec() is running and then posts both calls from one place, so the click on
    // Start is already queued when the close is handled. Posted events of equal priority are
    // delivered in order, so the close comes first; calling click() directly would carry it out at
    // once.
    QTimer::singleShot(0, this, [&] {
        if (byWindowSystem)
            QCoreApplication::postEvent(form->windowHandle(), new QCloseEvent);
        else
            QMetaObject::invokeMethod(button("Command2"), "click", Qt::QueuedConnection);
        QMetaObject::invokeMethod(button("Command3"), "click", Qt::QueuedConnection);
    });
    QTimer::singleShot(3000, qApp, [] { QCoreApplication::exit(99); });   // only if it hangs
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(form->isHidden());
    QCOMPARE(opened, QStringList());
    // The watch sees modal windows only; this also catches one left open without being modal.
    for (QWidget *top : QApplication::topLevelWidgets())
        QVERIFY2(top->isHidden(), qPrintable(top->objectName()));
}

// The program's event loop ends when Close is pressed.
void TestForm1::closeEndsProgram()
{
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // The loop's end depends on this setting: without it the window would close and exec() would
    // go on.
    QVERIFY(QGuiApplication::quitOnLastWindowClosed());
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
    // Delayed by a zero timer so that the click comes when exec() is already running, as there has
    // to be a loop for it to end.
    QTimer::singleShot(0, this, [this] { QTest::mouseClick(button("Command2"), Qt::LeftButton); });
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(99); });   // only if it hangs
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(form->isHidden());
    QCOMPARE(lastClosed.size(), 1);
}

namespace {

// English as a translator might write it, longer than the Chinese its
// places were made for.
class English : public QTranslator {
public:
    // No file is loaded, so the base class would call itself empty, and installTranslator()
    // reports failure for an empty translator.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        static const QHash<QString, QString> words{
            {QStringLiteral("骰子数目"), QStringLiteral("Number of dice")},
            {QStringLiteral("投掷次数"), QStringLiteral("Number of throws")},
            {QStringLiteral("抛掷进度："), QStringLiteral("Throwing progress:")},
            {QStringLiteral("骰子%1"), QStringLiteral("Die %1")}};
        // The context is not looked at, so a text gets the same English wherever it is used.
        Q_UNUSED(context);
        // The source arrives as UTF-8. A text missing from the table yields a null string, on
        // which Qt falls back to the source, so all other texts stay Chinese.
        return words.value(QString::fromUtf8(source));
    }
};

} // namespace

// A translation longer than the Chinese stays in the room the design gives
// it: smaller where it must be, cut with its whole text as the tooltip
// where even that is not enough, never over the control beside it; the die's
// caption is one text ("Die %1"), the same at start and after a run. The
// Chinese keeps its own font.
void TestForm1::aTranslationKeepsToItsRoom()
{
    // A copy, so it can still be compared after the window it came from is gone.
    const QFont own = label(QStringLiteral("Label1"))->font();
    QCOMPARE(own, label(QStringLiteral("Label1"))->parentWidget()->font());
    form.reset();
    English english;
    // Installed before the new window is built, so that its texts pass through the translator from
    // the start. The application does not take ownership; should a check below return early, the
    // translator's destructor takes it out again.
    QCoreApplication::installTranslator(&english);
    form = std::make_unique<Form1>();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    for (const char *name : {"Label1", "Label2"}) {
        QLabel *caption = label(QLatin1String(name));
        QVERIFY2(caption->fontMetrics().horizontalAdvance(caption->text()) <= caption->width(), name);
        // Something must have given way: either the font is smaller or the text was cut and has a
        // tooltip. With neither, the English would have fitted as it was and the test would show
        // nothing.
        QVERIFY2(caption->font().pointSizeF() < own.pointSizeF() || !caption->toolTip().isEmpty(), name);
        // The reverse holds too: a tooltip appears only together with a text cut off by an
        // ellipsis.
        QVERIFY(caption->toolTip().isEmpty() || caption->text().endsWith(QChar(0x2026)));
    }
    // One comparison for two cases. Without a tooltip the caption itself must read "Number of
    // dice"; with one, the caption stands on both sides and cancels out, so the tooltip must be
    // the whole text.
    QCOMPARE(label(QStringLiteral("Label1"))->text() + label(QStringLiteral("Label1"))->toolTip(),
             label(QStringLiteral("Label1"))->toolTip().isEmpty() ? QStringLiteral("Number of dice")
                                                                   : label(QStringLiteral("Label1"))->text() + QStringLiteral("Number of dice"));
    QCOMPARE(label(QStringLiteral("Label6"))->text(), QStringLiteral("Die 1"));
    text1()->setText(QStringLiteral("2"));
    // Shows that the callback ran to the end of its checks: a failing one returns from the lambda
    // alone, and a run that never opened would skip them all.
    bool seen = false;
    RunFixture::DuringRun(*form, [&](Form2 &run) {
        auto *progress = Controls::Find<QLabel>(&run, "Label2");
        const QWidget *bar = Controls::Find<QWidget>(&run, "Shape11");
        QCOMPARE(progress->text() + progress->toolTip(),
                 progress->toolTip().isEmpty() ? QStringLiteral("Throwing progress:") : progress->text() + QStringLiteral("Throwing progress:"));
        // No further than the Chinese reaches (the bar's frame, drawn over
        // it, meets that by a few pixels).
        QVERIFY(progress->geometry().right() < std::max(bar->geometry().left(),
                                                        progress->x() + run.fontMetrics().horizontalAdvance(QStringLiteral("抛掷进度："))));
        seen = true;
        // The run is stepped by hand until its window hides itself, so the target of 2 is reached
        // without waiting, and the caption after a finished run can be checked below.
        RunFixture::StartDrivenRun(run);
        while (run.isVisible())
            RunFixture::Tick(run);
    });
    QVERIFY(seen);
    QCOMPARE(label(QStringLiteral("Label6"))->text(), QStringLiteral("Die 1"));
    QCoreApplication::removeTranslator(&english);
}

// Creates the QApplication that the widgets, the clipboard and exec() need and runs the private
// slots. The moc file has to be included below because the Q_OBJECT class is declared in a source
// file, not in a header.
QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
