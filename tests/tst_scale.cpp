// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Both windows on a 200% screen (run with QT_SCALE_FACTOR=2): the pictures
// and shapes are drawn for the screen's pixel ratio, not drawn at 100% and
// blown up, so a one-pixel line stays one crisp logical pixel.

#include "core/module1.h"
#include "ui/common/svgpicture.h"
#include "ui/main/form1.h"
#include "ui/throw/form2.h"
#include "tests/support/qtest.h"

#include <QPainter>
#include <QRegularExpression>
#include <QPushButton>
#include <QSvgRenderer>

#include <cmath>
#include <functional>
#include <memory>
#include <utility>

using namespace Module1;

namespace {

bool Close(const QColor &a, const QColor &b, int tolerance = 10)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

// Walks a row of device pixels from x (outside a shape) inwards and checks
// the edge: after the outside colour comes the line colour itself, with at
// most two blended pixels in between. A 100% drawing blown up to 200% has no
// pixel of the full line colour and a wider blur.
QString EdgeProblem(const QImage &image, int y, int x, int step, const QColor &outside,
                    const QColor &line)
{
    int blended = 0;
    for (int i = 0; i < 12; ++i, x += step) {
        const QColor c = image.pixelColor(x, y);
        if (Close(c, outside))
            continue;
        if (Close(c, line))
            return blended <= 2 ? QString() : QStringLiteral("%1 blended pixels").arg(blended);
        ++blended;
    }
    return QStringLiteral("no pixel of the line colour %1").arg(line.name());
}

// How far the window's pixels in logicalRect are from a reference drawn by
// draw: the returned pair is the distance to the reference drawn at 200% and
// to the same drawn at 100% and blown up. A picture drawn for the screen is
// much nearer the first.
std::pair<double, double> Distances(const QImage &shot, const QRect &logicalRect,
                                    const std::function<void(QPainter &, QSizeF)> &draw)
{
    const QSize size = logicalRect.size();
    QImage sharp(size * 2, QImage::Format_ARGB32_Premultiplied);
    sharp.setDevicePixelRatio(2);
    QImage small(size, QImage::Format_ARGB32_Premultiplied);
    for (QImage *image : {&sharp, &small}) {
        QPainter painter(image);
        draw(painter, QSizeF(size));
    }
    const QImage blown = small.scaled(size * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    double toSharp = 0, toBlown = 0;
    for (int y = 0; y < size.height() * 2; ++y) {
        for (int x = 0; x < size.width() * 2; ++x) {
            const QColor s = shot.pixelColor(logicalRect.left() * 2 + x, logicalRect.top() * 2 + y);
            const QColor a = sharp.pixelColor(x, y), b = blown.pixelColor(x, y);
            toSharp += std::abs(s.red() - a.red()) + std::abs(s.green() - a.green()) + std::abs(s.blue() - a.blue());
            toBlown += std::abs(s.red() - b.red()) + std::abs(s.green() - b.green()) + std::abs(s.blue() - b.blue());
        }
    }
    return {toSharp, toBlown};
}

} // namespace

class TestScale : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { Reset(); }
    void mainWindowAtTwoTimes();
    void runWindowAtTwoTimes();
    void picturesAtTheLargestRatio();
};

void TestScale::mainWindowAtTwoTimes()
{
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.devicePixelRatioF(), 2.0);

    const QPixmap shot = form.grab();
    QCOMPARE(shot.devicePixelRatio(), 2.0);
    QCOMPARE(shot.size(), QSize(1248, 942));

    // The plates are rendered for the ratio: twice as many pixels, ratio 2.
    const QPixmap plate = SvgPicture::Render(QStringLiteral(":/assets/start.svg"), QSize(93, 23),
                                             form.devicePixelRatioF());
    QCOMPARE(plate.devicePixelRatio(), 2.0);
    QCOMPARE(plate.size(), QSize(186, 46));

    // The Start plate's one-pixel outline, seen from the button's background.
    const QImage image = shot.toImage();
    auto *start = form.findChild<QPushButton *>(QStringLiteral("Command3"));
    const QPoint at = start->mapTo(&form, QPoint(0, start->height() / 2)) * 2;
    const QColor background = form.palette().color(QPalette::Highlight);
    const QString problem = EdgeProblem(image, at.y(), at.x(), 1, background, QColor(0x8E, 0x30, 0x30));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    // The whole plate, against the picture drawn at 200% and at 100% blown up.
    const QRect plateRect(start->mapTo(&form, QPoint(2, 1)), QSize(93, 23));
    const auto [toSharp, toBlown] = Distances(image, plateRect, [&](QPainter &painter, QSizeF size) {
        painter.fillRect(QRectF(QPointF(0, 0), size), background);
        QSvgRenderer(QStringLiteral(":/assets/start.svg")).render(&painter, QRectF(QPointF(0, 0), size));
    });
    QVERIFY2(toSharp * 3 < toBlown, qPrintable(QStringLiteral("%1 against %2").arg(toSharp).arg(toBlown)));
}

void TestScale::runWindowAtTwoTimes()
{
    DiceCount = 1;
    ThrowCount = 40;
    Form2 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.devicePixelRatioF(), 2.0);
    const QImage image = form.grab().toImage();
    QCOMPARE(image.devicePixelRatio(), 2.0);

    // The die body's black one-pixel border, from the window's surface.
    QWidget *body = form.findChild<QWidget *>(QStringLiteral("Shape0(0)"));
    const QPoint left = body->mapTo(&form, QPoint(0, body->height() / 2)) * 2;
    QString problem = EdgeProblem(image, left.y(), left.x() - 3, 1, QColor(0xAB, 0xCA, 0xEC), Qt::black);
    QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("die body: ") + problem));

    // The throw plate's outline.
    auto *throwButton = form.findChild<QPushButton *>(QStringLiteral("Command2"));
    const QPoint plate = throwButton->mapTo(&form, QPoint(0, throwButton->height() / 2)) * 2;
    problem = EdgeProblem(image, plate.y(), plate.x(), 1, QColor(0xAB, 0xCA, 0xEC), QColor(0x17, 0x3C, 0x80));
    QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("throw plate: ") + problem));

    // The large dot of the unthrown die, a red disc in a white ring on the
    // white body, against one drawn at 200% and one at 100% blown up.
    QWidget *dot = form.findChild<QWidget *>(QStringLiteral("Shape1(0)"));
    const QRect dotRect(dot->mapTo(&form, QPoint(0, 0)), dot->size());
    const auto [toSharp, toBlown] = Distances(image, dotRect, [](QPainter &painter, QSizeF size) {
        painter.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::white, 1));
        painter.setBrush(QColor(0xFF, 0, 0));
        painter.drawEllipse(QRectF(QPointF(0, 0), size).adjusted(0.5, 0.5, -0.5, -0.5));
    });
    QVERIFY2(toSharp * 3 < toBlown, qPrintable(QStringLiteral("dot: %1 against %2").arg(toSharp).arg(toBlown)));
}

// The largest pixel ratio the program lets the windows have (main.cpp holds
// QT_SCALE_FACTOR and QT_FONT_DPI to it, to one decimal): the largest
// picture draws there, and a ratio past it says that the picture is too
// large, not that a plugin is missing.
void TestScale::picturesAtTheLargestRatio()
{
    const QString background = QStringLiteral(":/assets/background.svg");
    const QSize size(625, 471);   // the background's (RawPictures::Background), the largest
    const qreal largest = std::floor(SvgPicture::LargestDevicePixelRatio() * 10) / 10;
    QVERIFY(largest >= 4);   // an 8K screen at 200%, and more
    const QPixmap drawn = SvgPicture::Render(background, size, largest);
    QVERIFY(!drawn.isNull());
    QCOMPARE(drawn.size(), size * largest);

    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^The picture :/assets/background\\.svg cannot be drawn: at "
                                                           "\\d+x\\d+ pixels it is larger than the \\d+ MB Qt lets "
                                                           "a picture take\\.$")));
    QVERIFY(SvgPicture::Render(background, size, 2 * largest).isNull());
}

QTEST_MAIN(TestScale)
#include "tst_scale.moc"
