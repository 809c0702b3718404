// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules for the two settings on their own, without a window: what a key
// press types, which typed characters the throw field and the dice field
// refuse, and how the fields' texts read as counts. (The throw field's
// validator would hide a fault of the key filter from a window test.)

#include "ui/main/inputrules.h"
#include "tests/support/qtest.h"

#include <QKeyEvent>
#include <QValidator>

#include <memory>

// Qt Test runs each "_data" slot first to build a table, then calls the slot of the same name once
// per row, where QFETCH reads the columns back by name. The two key tables become hand-built
// QKeyEvents: one set goes through ThrowFieldRefusesKey together with the field's present text,
// the other straight to DiceFieldRefuses. The third table puts one text through three functions
// that must agree on it. The rows share no state, so each stands alone and can fail alone.
class TestInputRules : public QObject {
    Q_OBJECT

private slots:
    void throwFieldKeys_data();
    void throwFieldKeys();
    void diceFieldKeys_data();
    void diceFieldKeys();
    void throwCountText_data();
    void throwCountText();
};

namespace {

// Whether the throw field holding fieldText refuses the key press, as the
// main window asks.
bool ThrowFieldRefusesKey(const QString &fieldText, const QKeyEvent &event)
{
    // A key that types nothing gives an empty optional and is let through. The check before the
    // dereference is needed for that case.
    const std::optional<char16_t> typed = InputRules::TypedCharacter(&event);
    return typed && InputRules::ThrowFieldRefuses(fieldText, *typed);
}

} // namespace

void TestInputRules::throwFieldKeys_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("refused");
    // The columns are declared int, and Qt Test wants each value in its column's exact type, so
    // enum values are converted before they are streamed.
    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("a digit") << "" << int(Qt::Key_5) << none << "5" << false;
    QTest::newRow("the fifth digit") << "1234" << int(Qt::Key_9) << none << "9" << false;
    // Refused for length alone: the same key passes with "1234" in the field and fails with
    // "12345".
    QTest::newRow("a sixth digit") << "12345" << int(Qt::Key_9) << none << "9" << true;
    QTest::newRow("a letter") << "" << int(Qt::Key_A) << none << "a" << true;
    QTest::newRow("a capital letter") << "12" << int(Qt::Key_E) << int(Qt::ShiftModifier) << "E" << true;
    QTest::newRow("a space") << "1" << int(Qt::Key_Space) << none << " " << true;
    QTest::newRow("a minus") << "" << int(Qt::Key_Minus) << none << "-" << true;
    // Unicode counts this and the next row's character as digits, so a check such as
    // QChar::isDigit would let them in. Key 0 leaves the text alone to decide.
    QTest::newRow("a full-width digit") << "" << 0 << none << "１" << true;
    QTest::newRow("an Arabic-Indic digit") << "" << 0 << none << "٣" << true;
    QTest::newRow("Backspace") << "12" << int(Qt::Key_Backspace) << none << "\b" << false;
    // 0x7f lies above the space character, so a filter that skips only codes below 0x20 would take
    // it for typed text.
    QTest::newRow("Delete, as X11 sends it") << "12345" << int(Qt::Key_Delete) << none << "\x7f" << false;
    QTest::newRow("Ctrl+V, as X11 sends it") << "12" << int(Qt::Key_V) << ctrl << "\x16" << false;
    // The text is a plain "v", which is refused without Ctrl, so the modifier has to be looked at
    // too.
    QTest::newRow("Ctrl+V, as Qt Test sends it") << "12" << int(Qt::Key_V) << ctrl << "v" << false;
    QTest::newRow("Tab") << "12345" << int(Qt::Key_Tab) << none << "\t" << false;
    QTest::newRow("Shift alone") << "" << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << "" << false;
}

void TestInputRules::throwFieldKeys()
{
    QFETCH(QString, field);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(bool, refused);
    const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
    QCOMPARE(ThrowFieldRefusesKey(field, event), refused);
}

void TestInputRules::diceFieldKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("refused");
    QTest::newRow("a digit") << int(Qt::Key_3) << "3" << true;
    QTest::newRow("a letter") << int(Qt::Key_X) << "x" << true;
    // Unlike in the throw field, Backspace is refused here.
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << "\b" << true;
    QTest::newRow("Down") << int(Qt::Key_Down) << "" << false;
    // Return carries the text "\r" yet passes, so non-empty text is not by itself a reason to
    // refuse.
    QTest::newRow("Return") << int(Qt::Key_Return) << "\r" << false;
    QTest::newRow("Enter") << int(Qt::Key_Enter) << "\r" << false;
}

void TestInputRules::diceFieldKeys()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(bool, refused);
    const QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCOMPARE(InputRules::DiceFieldRefuses(&event), refused);
}

void TestInputRules::throwCountText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("count");
    // Empty text is valid and counts as 0, the same count that refused texts give, so the count
    // alone cannot tell the two apart.
    QTest::newRow("empty") << "" << true << 0;
    QTest::newRow("one digit") << "7" << true << 7;
    QTest::newRow("five digits") << "99999" << true << 99999;
    // The limit is on characters, not on value, and the reading is decimal: 00012 gives 12.
    QTest::newRow("leading zeros") << "00012" << true << 12;
    QTest::newRow("six digits") << "123456" << false << 0;
    QTest::newRow("a letter") << "12a" << false << 0;
    QTest::newRow("a sign") << "-5" << false << 0;
    QTest::newRow("a space") << " 5" << false << 0;
    QTest::newRow("full-width digits") << "１２" << false << 0;
    QTest::newRow("Arabic-Indic digits") << "٣٤" << false << 0;
}

// The text rule, the validator that enforces it on pasted text, and the count
// Start reads agree.
void TestInputRules::throwCountText()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, count);
    QCOMPARE(InputRules::IsThrowCountText(text), valid);
    QCOMPARE(InputRules::ThrowCountOf(text), count);
    // With no parent, the unique_ptr is the validator's only owner.
    const std::unique_ptr<QValidator> validator(InputRules::NewThrowCountValidator(nullptr));
    // validate() takes both arguments by non-const reference and may change them, so it gets a
    // copy.
    QString edited = text;
    int position = 0;
    // Intermediate counts as not valid here, so the empty text must come out as Acceptable.
    QCOMPARE(validator->validate(edited, position) == QValidator::Acceptable, valid);
}

QTEST_GUILESS_MAIN(TestInputRules)
#include "tst_inputrules.moc"
