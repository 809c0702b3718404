// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Bad input that reaches the two settings without being typed key by key:
// pasted, dropped, or committed by an input method. Each row says what the
// field holds afterwards and what Start then does with it.

#include "core/loading.h"
#include "core/module1.h"
#include "ui/main/form1.h"
#include "ui/main/loadingdialog.h"
#include "ui/main/weightbox.h"
#include "tests/support/qtest.h"
#include "tests/support/run.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QWheelEvent>

#include <memory>

using namespace Module1;
using RunFixture::AnswerModal;
using RunFixture::ModalSeen;

namespace {

// The three routes by which text arrives without single key presses. throwCount runs each of its
// inputs through all three, so a check that guards only one route shows up.
enum class Way { Paste, Drop, InputMethod };

// Delivers text to a widget the way each path does on a desktop.
void Deliver(QWidget *widget, Way way, const QString &text)
{
    switch (way) {
    case Way::Paste:
        QGuiApplication::clipboard()->setText(text);
        // The event carries the text a real Ctrl+V has: the control character 0x16, which is the
        // code of V (0x56) less 0x40. A widget that looks at the event's text instead of the key
        // sees the same as on a desktop.
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_V, QStringLiteral("\x16"),
                            Qt::ControlModifier);
        break;
    case Way::Drop: {
        // The events hold only a pointer to this object, so it must outlive both of them; the
        // braces of the case give it that scope.
        QMimeData data;
        data.setText(text);
        const QPoint at(widget->width() - 2, widget->height() / 2);
        // A drag enters before it drops, and a widget may prepare for the drop on entry. The drop
        // is sent whether or not the entry was accepted, so the field's contents are also tested
        // against a drop it had declined.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &enter);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &drop);
        break;
    }
    case Way::InputMethod: {
        // Committed in one piece with no composing text before it, so the whole string reaches the
        // widget in a single event.
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(widget, &commit);
        break;
    }
    }
}

const char *Name(Way way)
{
    switch (way) {
    case Way::Paste: return "paste";
    case Way::Drop: return "drop";
    case Way::InputMethod: return "input method";
    }
    // Reached only for a value outside the three enumerators.
    return "";
}

} // namespace

// Allows a Way to be stored in a test column and read back with QFETCH. The macro specialises a Qt
// template, so it has to stand at global scope, after the enum and before the first use.
Q_DECLARE_METATYPE(Way)

class TestBadInput : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void throwCount_data();
    void throwCount();
    void diceCount_data();
    void diceCount();
    void weights_data();
    void weights();

private:
    std::unique_ptr<Form1> form;
};

// Runs before each data row, so the text, selection and messages left by one row cannot influence
// the next.
void TestBadInput::init()
{
    Reset();
    form = std::make_unique<Form1>();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void TestBadInput::cleanup()
{
    form.reset();
    Reset();
}

void TestBadInput::throwCount_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("incoming");
    QTest::addColumn<QString>("held");
    QTest::addColumn<int>("run");   // the run Start opens; 0: the message box instead

    struct Row {
        const char *name;
        QString incoming;
        QString held;
        int run;
    };
    const QString none;
    // Input is taken whole or not at all: "12a" does not leave "12", and "100000" is not cut to
    // five digits. Text that is held may still be no valid count: "00000" fits the field but is 0,
    // so Start shows the message, while "007" stays as written and runs 7 throws. The NUL row
    // states its length of 3 because the conversion would otherwise stop at the NUL.
    const QList<Row> rows{
        {"empty", none, none, 0},
        {"zero", "0", "0", 0},
        {"five zeros", "00000", "00000", 0},
        {"leading zeros", "007", "007", 7},
        {"largest", "99999", "99999", 99999},
        {"one digit", "5", "5", 5},
        {"six digits, the next number", "100000", none, 0},
        {"six digits", "123456", none, 0},
        {"negative", "-5", none, 0},
        {"plus sign", "+12", none, 0},
        {"leading space", " 12", none, 0},
        {"trailing space", "12 ", none, 0},
        {"thousands separator", "1,234", none, 0},
        {"decimal point", "1.5", none, 0},
        {"exponent", "1e3", none, 0},
        {"full-width digits", "０１２", none, 0},
        {"Chinese numerals", "一二", none, 0},
        {"Arabic-Indic digit", "٣", none, 0},
        {"digits and a letter", "12a", none, 0},
        {"a tab", "\t", none, 0},
        {"ten thousand digits", QString(10000, QLatin1Char('9')), none, 0},
        {"an emoji", "🎲", none, 0},
        {"a NUL inside", QString::fromUtf16(u"1\u00002", 3), none, 0},
        {"a line break", "12\n", none, 0},
    };
    // Each way is combined with each row, 3 times 24 cases. The name of the way goes into the row
    // name, which keeps those names distinct and tells in a report which route failed.
    for (Way way : {Way::Paste, Way::Drop, Way::InputMethod}) {
        for (const Row &row : rows)
            QTest::addRow("%s: %s", Name(way), row.name) << way << row.incoming << row.held << row.run;
    }
}

// Into an empty field, so the row's text is all the field can hold.
void TestBadInput::throwCount()
{
    QFETCH(Way, way);
    QFETCH(QString, incoming);
    QFETCH(QString, held);
    QFETCH(int, run);

    auto *field = form->findChild<QLineEdit *>(QStringLiteral("Text1"));
    field->clear();
    field->setFocus();
    Deliver(field, way, incoming);
    QCOMPARE(field->text(), held);

    // Start opens either a run or a message box, and both hold up the click. AnswerModal deals
    // with whichever comes and records it, so the two branches below can also check that the other
    // one did not appear.
    const ModalSeen seen =
        AnswerModal([this] { form->findChild<QPushButton *>(QStringLiteral("Command3"))->click(); });
    if (run > 0) {
        QVERIFY(seen.runOpened);
        QCOMPARE(seen.runTarget, run);
        QVERIFY(!seen.shown);
    } else {
        QVERIFY(!seen.runOpened);
        QVERIFY(seen.shown);
        QCOMPARE(seen.text, QStringLiteral("请设置投掷次数！"));
    }
    // Checked again after Start, since neither outcome may rewrite the field: "007" must still
    // read "007" although the run was for 7.
    QCOMPARE(field->text(), held);
}

void TestBadInput::diceCount_data()
{
    // "attempt" selects the branch in diceCount and decides how "payload" is read: text to
    // deliver, a signed number of wheel steps, or a key name with an optional repeat count.
    // "shown" is the entry expected afterwards and also the number of dice Start must use.
    QTest::addColumn<QString>("attempt");
    QTest::addColumn<QString>("payload");
    QTest::addColumn<QString>("shown");

    // A 4 is in the list, yet pasting it must not choose it; the combo box stays on its first
    // entry. The same goes for digits that are dropped, committed or typed.
    QTest::newRow("paste a digit") << "paste" << "4" << "1";
    QTest::newRow("paste a number") << "paste" << "12" << "1";
    QTest::newRow("paste text") << "paste" << "六" << "1";
    QTest::newRow("drop a digit") << "drop" << "5" << "1";
    QTest::newRow("drop a long text") << "drop" << QString(10000, QLatin1Char('6')) << "1";
    QTest::newRow("input method digit") << "input method" << "3" << "1";
    QTest::newRow("input method text") << "input method" << "骰子" << "1";
    QTest::newRow("typed digit") << "type" << "6" << "1";
    QTest::newRow("typed letter") << "type" << "x" << "1";
    QTest::newRow("Backspace") << "type" << "\b" << "1";
    QTest::newRow("Delete") << "key" << "Delete" << "1";
    // What does choose stays within the list.
    QTest::newRow("wheel down, far") << "wheel" << "-20" << "6";
    QTest::newRow("wheel up, far") << "wheel" << "20" << "1";
    QTest::newRow("End") << "key" << "End" << "6";
    QTest::newRow("Down past the end") << "key" << "Down x9" << "6";
    QTest::newRow("Up past the start") << "key" << "Up x9" << "1";
}

void TestBadInput::diceCount()
{
    QFETCH(QString, attempt);
    QFETCH(QString, payload);
    QFETCH(QString, shown);

    auto *combo = form->findChild<QComboBox *>(QStringLiteral("Combo1"));
    QVERIFY(!combo->isEditable());
    combo->setFocus();

    if (attempt == QLatin1String("paste")) {
        Deliver(combo, Way::Paste, payload);
    } else if (attempt == QLatin1String("drop")) {
        Deliver(combo, Way::Drop, payload);
    } else if (attempt == QLatin1String("input method")) {
        Deliver(combo, Way::InputMethod, payload);
    } else if (attempt == QLatin1String("type")) {
        // Qt's codes for letter and digit keys are those of the upper-case character, so "x"
        // becomes Key_X and "6" becomes Key_6. Backspace has a code of its own and is handled
        // apart.
        const Qt::Key key = payload == QLatin1String("\b") ? Qt::Key_Backspace
                                                         : Qt::Key(payload.at(0).toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, combo, key, payload, Qt::NoModifier);
    } else if (attempt == QLatin1String("wheel")) {
        // The sign gives the direction and the size the number of steps, each sent as one event of
        // 120, the usual unit for a wheel notch. "-20" sends twenty steps down through six
        // entries, so most of them push against the end of the list.
        const int steps = payload.toInt();
        for (int i = 0; i < std::abs(steps); ++i) {
            const QPointF at(combo->width() / 2.0, combo->height() / 2.0);
            QWheelEvent wheel(at, combo->mapToGlobal(at), QPoint(), QPoint(0, steps > 0 ? 120 : -120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(combo, &wheel);
        }
    } else {
        // "Down x9" splits into the key "Down" and the count 9; a payload without " x", such as
        // "End", is pressed once.
        const QStringList parts = payload.split(QLatin1String(" x"));
        const int times = parts.size() > 1 ? parts[1].toInt() : 1;
        const Qt::Key key = parts[0] == QLatin1String("Delete") ? Qt::Key_Delete
                          : parts[0] == QLatin1String("End")    ? Qt::Key_End
                          : parts[0] == QLatin1String("Down")   ? Qt::Key_Down
                                                                : Qt::Key_Up;
        // Up starts from the last entry, so of nine presses five travel to the first entry and
        // four push against the start. Down needs no such step, as a new form shows the first
        // entry.
        if (key == Qt::Key_Up)
            combo->setCurrentIndex(5);
        for (int i = 0; i < times; ++i)
            QTest::keyClick(combo, key);
    }
    QCOMPARE(combo->currentText(), shown);
    // Still six entries: nothing that was delivered has been added to the list.
    QCOMPARE(combo->count(), 6);

    // Start runs with what the list shows.
    const ModalSeen seen =
        AnswerModal([this] { form->findChild<QPushButton *>(QStringLiteral("Command3"))->click(); });
    QVERIFY(seen.runOpened);
    QCOMPARE(seen.runDice, shown.toInt());
}

// A weight typed into 骰子设置, then the field left (Tab) or Enter pressed:
// a number of 0 to 1000 with at most two decimals is taken (full-width
// digits as the same digits); anything else is refused where it was typed,
// said under the dice, and never made into another number (a spin box made
// "1,5" 15 and "1e300" 130), and Enter does not close the dialog on it.
void TestBadInput::weights_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("weight");   // -1: refused, the old 1 kept
    QTest::newRow("a weight") << QStringLiteral("2.5") << 2.5;
    // Built from the constant, as is the row for a weight just above it, so both follow when the
    // limit changes.
    QTest::newRow("the largest") << QString::number(Loading::MaxWeight) << Loading::MaxWeight;
    QTest::newRow("full-width digits") << QStringLiteral("１０００") << 1000.0;
    QTest::newRow("a point first") << QStringLiteral(".5") << 0.5;
    QTest::newRow("a comma") << QStringLiteral("1,5") << -1.0;
    QTest::newRow("an exponent") << QStringLiteral("1e300") << -1.0;
    QTest::newRow("a tiny exponent") << QStringLiteral("1e-320") << -1.0;
    QTest::newRow("hexadecimal") << QStringLiteral("0x10") << -1.0;
    QTest::newRow("not a number") << QStringLiteral("NaN") << -1.0;
    QTest::newRow("infinity") << QStringLiteral("inf") << -1.0;
    QTest::newRow("negative") << QStringLiteral("-1") << -1.0;
    QTest::newRow("too large") << QString::number(Loading::MaxWeight) + QStringLiteral(".01") << -1.0;
    // Well within the range, so what gets it refused is the third decimal alone; it must not be
    // rounded to a weight nobody typed.
    QTest::newRow("three decimals") << QStringLiteral("1.255") << -1.0;
    QTest::newRow("Arabic-Indic digit") << QStringLiteral("٣") << -1.0;
    QTest::newRow("a Chinese numeral") << QStringLiteral("五") << -1.0;
}

void TestBadInput::weights()
{
    QFETCH(QString, typed);
    QFETCH(double, weight);
    // Both ways of finishing the entry go through the same checks, each with a new dialog, so a
    // refusal from the first pass cannot show in the second.
    for (const bool enter : {false, true}) {
        LoadingDialog dialog;
        dialog.findChild<QComboBox *>(QStringLiteral("Kind1"))->setCurrentIndex(2);   // 自定义权重
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Names count from 1 and arrays from 0: this box is die 1, point 2, which is
        // Dice()[0].weights[1] further down and 骰子1 点数2 in the message.
        auto *box = dialog.findChild<WeightBox *>(QStringLiteral("Weight1_2"));
        box->setFocus();
        // With the old text selected, the first character typed replaces it instead of being added
        // to it.
        box->selectAll();
        for (const QChar c : typed)   // as a keyboard or an input method types it
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
        // As typed, full-width digits as the same digits.
        QCOMPARE(box->text(), typed.front().unicode() < 0x80 || weight < 0 ? typed : QString::number(weight));
        if (enter)
            QTest::keyClick(box, Qt::Key_Return);
        else
            QTest::keyClick(&dialog, Qt::Key_Tab);
        // The line under the dice that reports a refusal. It is hidden as long as no weight stands
        // refused.
        auto *problem = dialog.findChild<QLabel *>(QStringLiteral("Problem"));
        if (weight >= 0) {
            QCOMPARE(box->value(), weight);
            QVERIFY(box->Refused().isEmpty());
            QVERIFY(problem->isHidden());
            continue;
        }
        // The box goes back to the old weight, shown with two decimals, while Refused keeps what
        // was typed so that the message can quote it.
        QCOMPARE(box->value(), 1.0);
        QCOMPARE(box->text(), QStringLiteral("1.00"));
        QCOMPARE(box->Refused(), typed);
        // For "1,5" the message quotes “1,5” and gives the range 0 到 1000. Both values go into one
        // arg call, which fills the places in a single pass, so a percent sign in the typed text
        // would not be taken for another place.
        QCOMPARE(problem->text(), QStringLiteral("骰子1 点数2的权重：“%1”不是 0 到 %2 的数（最多两位小数），没有用它，还是 1.00。")
                                      .arg(typed, QString::number(Loading::MaxWeight)));
        QVERIFY(!problem->isHidden());
        // OK is disabled while a refusal stands, so the dialog cannot be accepted with a weight
        // the user did not mean.
        QVERIFY(!dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->isEnabled());
        QVERIFY(dialog.isVisible());   // Enter did not take the dialog's OK
        QCOMPARE(dialog.Dice()[0].weights[1], 1.0);
        // A weight typed over it is taken, and the refusal goes.
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("3"));
        QTest::keyClick(&dialog, Qt::Key_Tab);
        // The new weight clears everything the refusal had set: the remembered text, the message
        // and the disabled OK button.
        QCOMPARE(box->value(), 3.0);
        QVERIFY(box->Refused().isEmpty());
        QVERIFY(problem->isHidden());
        QVERIFY(dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->isEnabled());
    }
}

QTEST_MAIN(TestBadInput)
#include "tst_badinput.moc"
