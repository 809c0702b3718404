// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Both windows against their design: every control, panel and die slot
// element where the design puts it (twips, 15 to a logical pixel), the
// stacking where controls overlap, the design's colours on the rendered
// windows, and Qt's own texts in Chinese.

#include "core/module1.h"
#include "ui/main/form1.h"
#include "ui/throw/form2.h"
#include "tests/support/controls.h"
#include "tests/support/design.h"
#include "tests/support/qtest.h"
#include "tests/support/run.h"
#include "ui/common/appearance.h"

#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QHash>
#include <QTimer>
#include <QTranslator>

#include <memory>

using namespace Module1;

namespace {

// A designed rectangle in twips; width or height 0 where the control is
// sized to its text.
struct Twips {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

enum class Check {
    Rect,        // left, top, width and height
    LeftTop,     // sized to its text: left and top
    CentreTop,   // sized to its text about the designed box's centre: centre x and top
    Centre,      // grown about the designed box's centre to fit a line: centre, width
};

// The design's value in logical pixels, and how far the widget may be off:
// nothing where twips divide by 15, less than a pixel's rounding otherwise.
bool Near(int pixels, double designed)
{
    const double tolerance = designed == std::floor(designed) ? 0.0 : 1.0;
    return std::abs(pixels - designed) <= tolerance;
}

QString Describe(const QRect &actual, const Twips &t)
{
    return QStringLiteral("widget %1,%2 %3x%4 against twips %5,%6 %7x%8 (= %9,%10 %11x%12)")
        .arg(actual.left()).arg(actual.top()).arg(actual.width()).arg(actual.height())
        .arg(t.left).arg(t.top).arg(t.width).arg(t.height)
        .arg(t.left / 15.0).arg(t.top / 15.0).arg(t.width / 15.0).arg(t.height / 15.0);
}

// Whether some pixel of the image inside rect (logical pixels) has the colour,
// give or take a little for antialiasing and blending: the colour itself, or
// the colour at least half over the background (the rect's top left pixel).
// Text unhinted (Windows' renderers with no font hinted for the size) has
// no pixel wholly of its colour; a stroke of another colour is not on the
// way from the background to this one.
bool Shows(const QImage &image, const QRect &rect, const QColor &colour, int tolerance = 12)
{
    const qreal ratio = image.devicePixelRatio();
    const QRect device(rect.topLeft() * ratio, rect.size() * ratio);
    if (!image.rect().contains(device.topLeft()))
        return false;
    const QColor background = image.pixelColor(device.topLeft());
    const double way[3] = {double(colour.red() - background.red()), double(colour.green() - background.green()),
                           double(colour.blue() - background.blue())};
    const double length = way[0] * way[0] + way[1] * way[1] + way[2] * way[2];
    for (int y = device.top(); y <= device.bottom(); ++y) {
        for (int x = device.left(); x <= device.right(); ++x) {
            if (!image.rect().contains(x, y))
                continue;
            const QColor c = image.pixelColor(x, y);
            const double from[3] = {double(c.red() - background.red()), double(c.green() - background.green()),
                                    double(c.blue() - background.blue())};
            // How far along the way from the background, at most all of it.
            const double t = length > 0 ? std::min(1.0, (from[0] * way[0] + from[1] * way[1] + from[2] * way[2]) / length) : 1;
            if (t < 0.5)
                continue;
            bool near = true;
            for (int k = 0; k < 3; ++k)
                near = near && std::abs(from[k] - t * way[k]) <= tolerance;
            if (near)
                return true;
        }
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(Twips)
Q_DECLARE_METATYPE(Check)

class TestFidelity : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void geometry_data();
    void geometry();
    void stacking_data();
    void stacking();
    void colours();
    void toolkitTextsInChinese();
    void toolkitTextsFollowTheWindows();

private:
    QWidget *find(const QString &window, const QString &name) const
    {
        QWidget *root = window == QLatin1String("Form1") ? static_cast<QWidget *>(main.get())
                                                          : static_cast<QWidget *>(run.get());
        if (name == window)
            return root;
        auto *found = root->findChild<QWidget *>(name);
        if (!found)
            qFatal("no control %s in %s", qPrintable(name), qPrintable(window));
        return found;
    }

    std::unique_ptr<Form1> main;
    std::unique_ptr<Form2> run;
};

void TestFidelity::init()
{
    Reset();
    main = std::make_unique<Form1>();
    DiceCount = 6;
    ThrowCount = 40;
    run = std::make_unique<Form2>();
}

void TestFidelity::cleanup()
{
    run.reset();
    main.reset();
    Reset();
}

void TestFidelity::geometry_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<Twips>("twips");
    QTest::addColumn<Check>("check");
    QTest::addColumn<QString>("text");

    const auto row = [](const char *window, const QString &name, Twips t, Check check = Check::Rect,
                        const QString &text = QString()) {
        QTest::addRow("%s %s", window, qPrintable(name)) << QString::fromLatin1(window) << name << t
                                                          << check << text;
    };

    const auto twips = [](const Design::Box &b) { return Twips{b.left, b.top, b.width, b.height}; };
    const auto sizedToText = [](const Design::Box &b) { return b.width == 0 && b.height == 0; };

    // The main window; positions in the frame are relative to the frame.
    row("Form1", "Form1", twips(Design::Form1Window));
    const QHash<QString, QString> texts{{QStringLiteral("Label7"), QStringLiteral("Vorlat")},
                                        {QStringLiteral("Label6"), QStringLiteral("骰子1")},
                                        {QStringLiteral("Label2"), QStringLiteral("抛掷进度：")}};
    for (const Design::Box &box : Design::Form1Controls) {
        const QString name = QString::fromLatin1(box.name);
        row("Form1", name, twips(box), sizedToText(box) ? Check::LeftTop : Check::Rect,
            sizedToText(box) ? texts.value(name) : QString());
    }
    for (int k = 0; k < 7; ++k) {
        row("Form1", QStringLiteral("Label5(%1)").arg(k),
            {Design::PercentLefts[k], Design::PercentTops[k], 540, 180}, Check::Centre);
        row("Form1", QStringLiteral("Label4(%1)").arg(k),
            {Design::CountLefts[k], Design::CountTops[k], 120, 240}, Check::CentreTop);
    }
    row("Form1", "Image1", twips(Design::Image1));

    // The throwing window.
    row("Form2", "Form2", twips(Design::Form2Window));
    for (const Design::Box &box : Design::Form2Controls) {
        const QString name = QString::fromLatin1(box.name);
        row("Form2", name, twips(box), sizedToText(box) ? Check::LeftTop : Check::Rect,
            sizedToText(box) ? texts.value(name) : QString());
    }
    for (const Design::Box &panel : Design::Panels)
        row("Form2", QString::fromLatin1(panel.name), twips(panel));

    // Each die slot, relative to its holder: slot 0 stands on the window,
    // slots 1 to 5 at the top left of their panels.
    for (int s = 0; s < 6; ++s) {
        const int dx = s == 0 ? Design::SlotZeroOrigin.left : 0;
        const int dy = s == 0 ? Design::SlotZeroOrigin.top : 0;
        for (const Design::Box &e : Design::SlotShapes)
            row("Form2", QStringLiteral("%1(%2)").arg(QLatin1String(e.name)).arg(s),
                {e.left + dx, e.top + dy, e.width, e.height});
        row("Form2", QStringLiteral("Label1(%1)").arg(s),
            {Design::SlotNumber.left + dx, Design::SlotNumber.top + dy}, Check::LeftTop);
    }
}

void TestFidelity::geometry()
{
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(Twips, twips);
    QFETCH(Check, check);
    QFETCH(QString, text);

    QWidget *widget = find(window, name);
    const QRect g = widget->isWindow() ? QRect(QPoint(0, 0), widget->size()) : widget->geometry();
    const QString what = Describe(g, twips);
    const double left = twips.left / 15.0, top = twips.top / 15.0;
    const double width = twips.width / 15.0, height = twips.height / 15.0;

    switch (check) {
    case Check::Rect:
        QVERIFY2(Near(g.left(), left) && Near(g.top(), top) && Near(g.width(), width)
                     && Near(g.height(), height),
                 qPrintable(what));
        break;
    case Check::LeftTop:
        QVERIFY2(Near(g.left(), left) && Near(g.top(), top), qPrintable(what));
        break;
    case Check::CentreTop:
        QVERIFY2(std::abs((g.left() + g.right()) / 2.0 - (left + (width - 1) / 2)) <= 1.0
                     && Near(g.top(), top),
                 qPrintable(what));
        break;
    case Check::Centre:
        QVERIFY2(std::abs((g.left() + g.right()) / 2.0 - (left + (width - 1) / 2)) <= 1.0
                     && std::abs((g.top() + g.bottom()) / 2.0 - (top + (height - 1) / 2)) <= 1.0
                     && Near(g.width(), width) && g.height() >= height - 1,
                 qPrintable(what));
        break;
    }
    if (!text.isNull())
        QCOMPARE(qobject_cast<QLabel *>(widget)->text(), text);
}

void TestFidelity::stacking_data()
{
    // Where two controls overlap, the upper one is later among its siblings.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lower");
    QTest::newRow("frame over the table picture") << "Form1" << "Frame1" << "Image1";
    QTest::newRow("a count cell over the table picture") << "Form1" << "Label4(3)" << "Image1";
    QTest::newRow("a percentage cell over the table picture") << "Form1" << "Label5(5)" << "Image1";
    QTest::newRow("the die caption over the table picture") << "Form1" << "Label6" << "Image1";
    QTest::newRow("\"<\" over the table picture") << "Form1" << "Command4" << "Image1";
    QTest::newRow("the bar over its track") << "Form2" << "Shape12" << "Shape11";
    QTest::newRow("the large dot over the centre dot") << "Form2" << "Shape1(0)" << "Shape10(0)";
    for (int d = 1; d <= 10; ++d)
        QTest::addRow("dot %d over the body", d) << "Form2" << QStringLiteral("Shape%1(4)").arg(d)
                                                 << "Shape0(4)";
}

void TestFidelity::stacking()
{
    QFETCH(QString, window);
    QFETCH(QString, upper);
    QFETCH(QString, lower);
    QWidget *above = find(window, upper);
    QWidget *below = find(window, lower);
    QCOMPARE(above->parentWidget(), below->parentWidget());
    // The bar has no width before the first throw; its designed height still
    // lies on the track.
    const QRect upperBox(above->pos(), above->size().expandedTo(QSize(1, 1)));
    QVERIFY(upperBox.intersects(below->geometry()));
    const QObjectList siblings = above->parentWidget()->children();
    QVERIFY(siblings.indexOf(above) > siblings.indexOf(below));
}

void TestFidelity::colours()
{
    // The main window with a run on show.
    RunFixture::LoadRun(2, 40, {{8, 5, 7, 6, 9, 5}, {6, 8, 5, 7, 4, 10}});
    main->PublishRun();
    const QImage shown = main->grab().toImage();
    const auto rectOf = [&](const QString &name) {
        QWidget *w = find(QStringLiteral("Form1"), name);
        return QRect(w->mapTo(main.get(), QPoint(0, 0)), w->size());
    };
    const QRect frame = rectOf(QStringLiteral("Frame1"));
    QVERIFY2(Shows(shown, QRect(frame.topLeft(), QSize(frame.width(), 14)), QColor(0x00, 0x00, 0xC0)),
             "frame caption #0000C0");
    QVERIFY2(Shows(shown, rectOf(QStringLiteral("Label4(0)")), QColor(0x00, 0x00, 0xFF)), "count #0000FF");
    QVERIFY2(Shows(shown, rectOf(QStringLiteral("Label5(0)")), QColor(0xFF, 0x00, 0x00)),
             "percentage #FF0000");
    QVERIFY2(Shows(shown, rectOf(QStringLiteral("Label3")), QColor(0xC0, 0x00, 0x00)), "summary #C00000");
    QVERIFY2(Shows(shown, rectOf(QStringLiteral("Label7")), QColor(0xC0, 0xFF, 0xFF)), "title #C0FFFF");

    // A run window of its own (the fixture above took the shared state), after
    // a few throws.
    DiceCount = 6;
    ThrowCount = 40;
    run = std::make_unique<Form2>();
    RunFixture::ScriptedDice dice({5, 1, 6, 2, 3, 4});
    RunFixture::StartDrivenRun(*run);
    for (int i = 0; i < 10; ++i)
        RunFixture::Tick(*run);
    const QImage thrown = run->grab().toImage();
    QCOMPARE(thrown.pixelColor(3, 3), QColor(0xAB, 0xCA, 0xEC));   // the bare surface
    const QRect bar = find(QStringLiteral("Form2"), QStringLiteral("Shape12"))->geometry();
    QCOMPARE(thrown.pixelColor(bar.left() + 3, bar.center().y()), QColor(0x00, 0x00, 0xFF));
    const QRect track = find(QStringLiteral("Form2"), QStringLiteral("Shape11"))->geometry();
    QCOMPARE(thrown.pixelColor(track.right() - 3, track.center().y()), QColor(0xC0, 0xC0, 0xFF));
    // Slot 0 threw 5 last: its centre dot is shown, solid red at the middle.
    const QRect centreDot = find(QStringLiteral("Form2"), QStringLiteral("Shape10(0)"))->geometry();
    QCOMPARE(thrown.pixelColor(centreDot.center()), QColor(0xFF, 0x00, 0x00));
    QVERIFY2(Shows(thrown, find(QStringLiteral("Form2"), QStringLiteral("Label1(0)"))->geometry(),
                   QColor(0x00, 0x00, 0xFF)),
             "die number #0000FF");
}

void TestFidelity::toolkitTextsInChinese()
{
    // Qt's own translations, loaded with the first window: a standard button
    // left to them, and the text field's context menu.
    QMessageBox box(QMessageBox::Information, QStringLiteral("x"), QStringLiteral("x"),
                    QMessageBox::Ok);
    QCOMPARE(box.button(QMessageBox::Ok)->text(), QStringLiteral("确定"));

    auto *field = main->findChild<QLineEdit *>(QStringLiteral("Text1"));
    std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
    QStringList texts;
    for (QAction *action : menu->actions())
        texts << action->text();
    const QString all = texts.join(QLatin1Char('|'));
    // Qt's own Chinese writes Undo as 撤消, a variant of 撤销.
    QVERIFY2(all.contains(QStringLiteral("撤销")) || all.contains(QStringLiteral("撤消")), qPrintable(all));
    for (const char *word : {"剪切", "复制", "粘贴"})
        QVERIFY2(all.contains(QString::fromUtf8(word)), qPrintable(all));
}

void TestFidelity::toolkitTextsFollowTheWindows()
{
    // No translation of the windows: Qt's texts are Chinese like theirs.
    QCOMPARE(Appearance::ToolkitLocale(nullptr).name(), QStringLiteral("zh_CN"));
    QTranslator notLoaded;
    QCOMPARE(Appearance::ToolkitLocale(&notLoaded).name(), QStringLiteral("zh_CN"));
    // A translation of the windows loaded (Qt's German stands for one here):
    // Qt's texts in its language.
    QTranslator german;
    QVERIFY(german.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                        QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    QCOMPARE(Appearance::ToolkitLocale(&german).language(), QLocale::German);
}

QTEST_MAIN(TestFidelity)
#include "tst_fidelity.moc"
