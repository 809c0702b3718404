// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/common/svgpicture.h"

#include "rawpictures.h"

#include <QCoreApplication>
#include <QHash>
#include <QImageReader>
#include <QResource>
#include <QtDebug>

#include <cmath>
#include <future>

namespace SvgPicture {

namespace {

struct RenderKey {
    QString resource;
    QSize size;
    qreal devicePixelRatio;
    bool operator==(const RenderKey &) const = default;
};

size_t qHash(const RenderKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.resource, key.size.width(), key.size.height(), key.devicePixelRatio);
}

// The raw pixels the build rendered of the picture at a size and a whole
// pixel ratio (the sizes the main window shows at start, at 100% and 200%:
// see ui/CMakeLists.txt), in the program's own data; nullptr for any other.
const uchar *RawPixels(const QString &resource, QSize size, qreal devicePixelRatio)
{
    const int whole = int(devicePixelRatio);
    if (whole < 1 || whole != devicePixelRatio || !resource.startsWith(QLatin1String(":/assets/"))
        || !resource.endsWith(QLatin1String(".svg")))
        return nullptr;
    const QString name = resource.mid(9, resource.size() - 13);
    const QString ratio = whole == 1 ? QString() : QStringLiteral("@%1").arg(whole);
    const QResource raw(QStringLiteral(":/raw/%1-%2x%3%4.argb").arg(name).arg(size.width()).arg(size.height()).arg(ratio));
    const QSize pixels = size * whole;
    if (!raw.isValid() || raw.compressionAlgorithm() != QResource::NoCompression
        || raw.size() != qint64(pixels.width()) * pixels.height() * 4)
        return nullptr;
    return raw.data();
}

// The picture as the build rendered it (RawPixels); a null pixmap where it
// did not.
QPixmap Prerendered(const QString &resource, QSize size, qreal devicePixelRatio)
{
    const uchar *raw = RawPixels(resource, size, devicePixelRatio);
    if (!raw)
        return QPixmap();
    const QSize pixels = size * devicePixelRatio;
    QImage image(raw, pixels.width(), pixels.height(), pixels.width() * 4,
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    return QPixmap::fromImage(image, Qt::NoOpaqueDetection);
}

// The picture rendered from its SVG, stretched to the size, through Qt's SVG
// image plugin: Qt SVG is loaded the first time a picture is not prerendered,
// and never in a start at 100% or 200%. Safe on any thread (it paints a QImage).
QImage Rendered(const QString &resource, QSize logicalSize, qreal devicePixelRatio)
{
    QImageReader reader(resource, "svg");
    reader.setScaledSize(logicalSize * devicePixelRatio);
    QImage image = reader.read();
    if (image.isNull()) {
        // Why, each only where it is the cause.
        const QSize pixels = logicalSize * devicePixelRatio;
        const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
        if (!QImageReader::supportedImageFormats().contains("svg"))
            qWarning("The picture %s cannot be drawn: Qt's SVG image plugin is not installed "
                     "(on Debian the package qt6-svg-plugins, or libqt6svg6 on Debian 12).",
                     qPrintable(resource));
        else if (limit > 0 && qint64(pixels.width()) * pixels.height() * 4 > limit) {
            qWarning("The picture %s cannot be drawn: at %dx%d pixels it is larger than the %d MB "
                     "Qt lets a picture take.",
                     qPrintable(resource), pixels.width(), pixels.height(),
                     QImageReader::allocationLimit());
            return QImage();   // nothing drawn in its place, and nothing that large made
        } else
            qWarning("The picture %s cannot be drawn (%s).", qPrintable(resource),
                     qPrintable(reader.errorString()));
        // Transparent in its place, where even that can be made.
        image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
    }
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

} // namespace

qreal LargestDevicePixelRatio()
{
    const int limitMB = QImageReader::allocationLimit();
    if (limitMB <= 0)   // no limit set
        return 64;
    const QSize largest = RawPictures::Background;
    const double pixels = double(limitMB) * 1024 * 1024 / 4;
    return std::sqrt(pixels / (double(largest.width()) * largest.height()));
}

namespace {

QHash<RenderKey, QPixmap> &Done()
{
    static QHash<RenderKey, QPixmap> done;
    return done;
}

// Pictures being rendered on threads of their own (Prefetch); only the GUI
// thread reads and changes this table.
QHash<RenderKey, std::shared_future<QImage>> &Pending()
{
    static QHash<RenderKey, std::shared_future<QImage>> pending;
    return pending;
}

// Before the application goes, every thread still rendering is waited for:
// none may outlive Qt's image plugins.
void SettlePending()
{
    for (const std::shared_future<QImage> &image : std::as_const(Pending()))
        image.wait();
    Pending().clear();
}

} // namespace

QPixmap Render(const QString &resource, QSize logicalSize, qreal devicePixelRatio)
{
    // Windows repaint their pictures often (every transparent label that
    // changes shows the picture beneath it), so each size is rendered once.
    // Kept here rather than in QPixmapCache: at 200% the background and the
    // table alone take 8 MB, near its 10 MB limit, and a picture evicted
    // there would be rendered again in the middle of a run.
    QHash<RenderKey, QPixmap> &rendered = Done();
    const RenderKey key{resource, logicalSize, devicePixelRatio};
    if (auto found = rendered.constFind(key); found != rendered.constEnd())
        return *found;
    QPixmap pixmap = Prerendered(resource, logicalSize, devicePixelRatio);
    if (pixmap.isNull()) {
        const std::shared_future<QImage> started = Pending().take(key);
        const QImage image = started.valid() ? started.get()
                                             : Rendered(resource, logicalSize, devicePixelRatio);
        pixmap = QPixmap::fromImage(image, Qt::NoOpaqueDetection);
    }
    rendered.insert(key, pixmap);
    return pixmap;
}

void Prefetch(const QList<Picture> &pictures, qreal devicePixelRatio)
{
    static const bool settles = [] {
        qAddPostRoutine(SettlePending);
        return true;
    }();
    Q_UNUSED(settles);
    for (const Picture &picture : pictures) {
        const RenderKey key{picture.resource, picture.logicalSize, devicePixelRatio};
        if (Done().contains(key) || Pending().contains(key)
            || RawPixels(picture.resource, picture.logicalSize, devicePixelRatio))
            continue;
        Pending().insert(key, std::async(std::launch::async, Rendered, picture.resource,
                                         picture.logicalSize, devicePixelRatio)
                                  .share());
    }
}

} // namespace SvgPicture
