// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Build helper: renders an SVG picture at the size a window shows it at 100%
// into raw premultiplied ARGB pixels, exactly as the program would render it,
// so that the program need not render it while it starts (it still renders
// the SVG at every other size and pixel ratio).
//   vorlat-render-raw IN.svg OUT.argb WIDTH HEIGHT

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 5) {
        std::fprintf(stderr, "usage: vorlat-render-raw IN.svg OUT.argb WIDTH HEIGHT\n");
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    const int width = QByteArray(argv[3]).toInt();
    const int height = QByteArray(argv[4]).toInt();
    if (!renderer.isValid() || width <= 0 || height <= 0) {
        std::fprintf(stderr, "vorlat-render-raw: cannot render %s\n", argv[1]);
        return 1;
    }
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(0, 0, width, height));
    painter.end();
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    for (int y = 0; y < height; ++y)
        out.write(reinterpret_cast<const char *>(image.constScanLine(y)), qint64(width) * 4);
    return 0;
}
