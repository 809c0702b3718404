// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The six die slots of the throwing window: where they stand, how a die is
// built, and how Shaiz shows a face by its dots.

#include "core/module1.h"
#include "ui/common/shape.h"
#include "ui/throw/form2.h"
#include "tests/support/controls.h"
#include "tests/support/design.h"
#include "tests/support/qtest.h"

#include <QLabel>
#include <QSet>

#include <memory>
#include <stdexcept>

using namespace Module1;

namespace {

using Dots = QSet<int>;

} // namespace

class TestDieSlots : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void slotOrigins_data();
    void slotOrigins();
    void dieElements_data();
    void dieElements();
    void dieLook();
    void faces_data();
    void faces();
    void fiveThenFourDropsTheCentre();
    void otherSlotsUntouched();
    void slotOutsideRangeRefused();

private:
    template <typename T>
    T *element(const QString &name) const
    {
        return Controls::Find<T>(form.get(), name);
    }
    Shape *dot(int d, int s) const { return element<Shape>(QStringLiteral("Shape%1(%2)").arg(d).arg(s)); }
    QLabel *number(int s) const { return element<QLabel>(QStringLiteral("Label1(%1)").arg(s)); }
    Dots shownDots(int s) const
    {
        Dots shown;
        for (int d = 1; d <= 10; ++d)
            if (!dot(d, s)->isHidden())
                shown.insert(d);
        return shown;
    }

    std::unique_ptr<Form2> form;
};

void TestDieSlots::init()
{
    Reset();
    DiceCount = 6;
    ThrowCount = 40;
    form = std::make_unique<Form2>();
}

void TestDieSlots::cleanup()
{
    form.reset();
    Reset();
}

void TestDieSlots::slotOrigins_data()
{
    // Slot origin in the window, the panel that holds it and its size, in
    // logical pixels (twips / 15).
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QRect>("place");
    QTest::newRow("slot 0 on the window") << 0 << "" << Design::Pixels(Design::SlotZeroOrigin);
    for (int s = 1; s <= 5; ++s) {
        const Design::Box &panel = Design::Panels[std::size_t(s - 1)];
        QTest::addRow("slot %d", s) << s << QString::fromLatin1(panel.name) << Design::Pixels(panel);
    }
}

void TestDieSlots::slotOrigins()
{
    QFETCH(int, slot);
    QFETCH(QString, panel);
    QFETCH(QRect, place);

    QWidget *body = element<QWidget>(QStringLiteral("Shape0(%1)").arg(slot));
    if (panel.isEmpty()) {
        QCOMPARE(body->parentWidget(), form.get());
    } else {
        QWidget *holder = element<QWidget>(panel);
        QCOMPARE(body->parentWidget(), holder);
        QCOMPARE(holder->geometry(), place);
        QCOMPARE(holder->parentWidget(), form.get());
    }
    // The body sits 4, 58 from the slot origin.
    QCOMPARE(body->mapTo(form.get(), QPoint(0, 0)), place.topLeft() + QPoint(4, 58));
}

void TestDieSlots::dieElements_data()
{
    // Each element relative to the slot origin, in logical pixels; the
    // design's twips are all multiples of 15. Note the bottom row (3, 5, 8)
    // one pixel right of the rows above, and the centre pair of face 2 nearer
    // the middle than the corners (tests/support/design.h).
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    for (const Design::Box &element : Design::SlotShapes)
        QTest::newRow(element.name) << QString::fromLatin1(element.name) << Design::Pixels(element);
}

void TestDieSlots::dieElements()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    // Slot 0 stands on the window at 172, 5; slot 2 in its panel at 0, 0.
    QCOMPARE(element<QWidget>(name + "(0)")->geometry(), place.translated(172, 5));
    QCOMPARE(element<QWidget>(name + "(2)")->geometry(), place);
}

void TestDieSlots::dieLook()
{
    for (int s = 0; s < Form2::SlotCount; ++s) {
        const QString index = QStringLiteral("(%1)").arg(s);
        auto *body = element<Shape>("Shape0" + index);
        QCOMPARE(body->ShapeKind(), Shape::Kind::RoundedSquare);
        QCOMPARE(body->FillColour(), QColor(Qt::white));
        QCOMPARE(body->BorderColour(), QColor(Qt::black));
        QCOMPARE(dot(1, s)->ShapeKind(), Shape::Kind::Circle);
        QCOMPARE(dot(1, s)->BorderColour(), QColor(Qt::white));
        for (int d = 1; d <= 10; ++d) {
            QCOMPARE(dot(d, s)->FillColour(), QColor(0xFF, 0, 0));
            if (d > 1)
                QVERIFY(!dot(d, s)->BorderColour().isValid());
        }

        // The body is beneath every dot: later siblings are drawn on top.
        const QObjectList siblings = body->parentWidget()->children();
        const qsizetype bodyAt = siblings.indexOf(body);
        for (int d = 1; d <= 10; ++d)
            QVERIFY2(siblings.indexOf(dot(d, s)) > bodyAt, qPrintable(dot(d, s)->objectName()));
        // The large dot lies over the centre dot it covers.
        QVERIFY(siblings.indexOf(dot(1, s)) > siblings.indexOf(dot(10, s)));

        QCOMPARE(number(s)->pos(), s == 0 ? QPoint(196, 13) : QPoint(24, 8));
        QCOMPARE(number(s)->palette().color(QPalette::WindowText), QColor(0, 0, 0xFF));
        QCOMPARE(number(s)->font().pointSizeF(), 26.25);
    }
}

void TestDieSlots::faces_data()
{
    QTest::addColumn<int>("face");
    QTest::addColumn<Dots>("shown");
    QTest::newRow("1: the large dot") << 1 << Dots{1};
    QTest::newRow("2: centre pair") << 2 << Dots{2, 3};
    QTest::newRow("3: falling diagonal") << 3 << Dots{4, 5, 10};
    QTest::newRow("4: corners") << 4 << Dots{4, 5, 8, 9};
    QTest::newRow("5: corners and centre") << 5 << Dots{4, 5, 8, 9, 10};
    QTest::newRow("6: two columns") << 6 << Dots{4, 5, 6, 7, 8, 9};
    QTest::newRow("0: blank") << 0 << Dots{};
    QTest::newRow("7: blank") << 7 << Dots{};
    QTest::newRow("-1: blank") << -1 << Dots{};
    QTest::newRow("largest: blank") << int(INT32_MAX) << Dots{};
}

void TestDieSlots::faces()
{
    QFETCH(int, face);
    QFETCH(Dots, shown);
    for (int s : {0, 3, 5}) {
        number(s)->setText(QStringLiteral("8"));
        form->Shaiz(6, s);   // every slot starts from another face
        form->Shaiz(face, s);
        QCOMPARE(shownDots(s), shown);
        // The body and the number are left alone.
        QVERIFY(!element<QWidget>(QStringLiteral("Shape0(%1)").arg(s))->isHidden());
        QCOMPARE(number(s)->text(), QStringLiteral("8"));
    }
}

void TestDieSlots::fiveThenFourDropsTheCentre()
{
    form->Shaiz(5, 1);
    QVERIFY(shownDots(1).contains(10));
    form->Shaiz(4, 1);
    QCOMPARE(shownDots(1), (Dots{4, 5, 8, 9}));
}

void TestDieSlots::otherSlotsUntouched()
{
    const std::array<int, 6> before{1, 2, 3, 4, 5, 6};
    for (int s = 0; s < 6; ++s)
        form->Shaiz(before[s], s);
    std::array<Dots, 6> shownBefore;
    for (int s = 0; s < 6; ++s)
        shownBefore[s] = shownDots(s);

    form->Shaiz(1, 2);
    for (int s = 0; s < 6; ++s) {
        if (s != 2)
            QCOMPARE(shownDots(s), shownBefore[s]);
    }
    QCOMPARE(shownDots(2), (Dots{1}));
}

void TestDieSlots::slotOutsideRangeRefused()
{
    for (int s = 0; s < 6; ++s)
        form->Shaiz(3, s);
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, form->Shaiz(1, 6));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, form->Shaiz(1, -1));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, form->Shaiz(1, INT32_MIN));
    for (int s = 0; s < 6; ++s)
        QCOMPARE(shownDots(s), (Dots{4, 5, 10}));
}

QTEST_MAIN(TestDieSlots)
#include "tst_dieslots.moc"
