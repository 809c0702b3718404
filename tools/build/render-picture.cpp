// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Build helper: renders an SVG picture at a size, exactly as the program
// renders it: into a PNG for the icon theme that installs with the program,
// or into raw premultiplied ARGB pixels for the pictures the main window
// shows at start at 100% and 200%, so that the program need not render them while it
// starts (it still renders the SVG at every other size and pixel ratio).
//   vorlat-render-picture IN.svg OUT.png|OUT.argb WIDTH HEIGHT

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
        std::fprintf(stderr, "usage: vorlat-render-picture IN.svg OUT.png|OUT.argb WIDTH HEIGHT\n");
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    const int width = QByteArray(argv[3]).toInt();
    const int height = QByteArray(argv[4]).toInt();
    if (!renderer.isValid() || width <= 0 || height <= 0) {
        std::fprintf(stderr, "vorlat-render-picture: cannot render %s\n", argv[1]);
        return 1;
    }
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(0, 0, width, height));
    painter.end();
    const QString output = QString::fromLocal8Bit(argv[2]);
    if (output.endsWith(QLatin1String(".png")))
        return image.save(output, "PNG") ? 0 : 1;
    QFile out(output);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    for (int y = 0; y < height; ++y)
        out.write(reinterpret_cast<const char *>(image.constScanLine(y)), qint64(width) * 4);
    return 0;
}
