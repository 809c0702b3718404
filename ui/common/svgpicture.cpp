// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/common/svgpicture.h"

#include "ui/common/paintedpixmap.h"

#include <QHash>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>

#include <memory>

namespace SvgPicture {

namespace {

QSvgRenderer &Renderer(const QString &resource)
{
    static QHash<QString, std::shared_ptr<QSvgRenderer>> renderers;
    auto &renderer = renderers[resource];
    if (!renderer) {
        renderer = std::make_shared<QSvgRenderer>(resource);
        Q_ASSERT_X(renderer->isValid(), "SvgPicture", qPrintable(resource));
    }
    return *renderer;
}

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

// The picture as the build rendered it, for the sizes the main window shows
// at start at 100% (see ui/CMakeLists.txt); a null pixmap for any other.
QPixmap Prerendered(const QString &resource, QSize size, qreal devicePixelRatio)
{
    if (devicePixelRatio != 1.0 || !resource.startsWith(QLatin1String(":/assets/"))
        || !resource.endsWith(QLatin1String(".svg")))
        return QPixmap();
    const QString name = resource.mid(9, resource.size() - 13);
    const QResource raw(QStringLiteral(":/raw/%1-%2x%3.argb").arg(name).arg(size.width()).arg(size.height()));
    if (!raw.isValid() || raw.compressionAlgorithm() != QResource::NoCompression
        || raw.size() != qint64(size.width()) * size.height() * 4)
        return QPixmap();
    const QImage image(raw.data(), size.width(), size.height(), size.width() * 4,
                       QImage::Format_ARGB32_Premultiplied);
    return QPixmap::fromImage(image, Qt::NoOpaqueDetection);
}

} // namespace

QPixmap Render(const QString &resource, QSize logicalSize, qreal devicePixelRatio)
{
    // Windows repaint their pictures often (every transparent label that
    // changes shows the picture beneath it), so each size is rendered once.
    // Kept here rather than in QPixmapCache: at 200% the background and the
    // table alone take 8 MB, near its 10 MB limit, and a picture evicted
    // there would be rendered again in the middle of a run.
    static QHash<RenderKey, QPixmap> rendered;
    const RenderKey key{resource, logicalSize, devicePixelRatio};
    if (auto found = rendered.constFind(key); found != rendered.constEnd())
        return *found;
    QPixmap pixmap = Prerendered(resource, logicalSize, devicePixelRatio);
    if (!pixmap.isNull()) {
        rendered.insert(key, pixmap);
        return pixmap;
    }
    pixmap = PaintedPixmap(logicalSize, devicePixelRatio,
                                       [&](QPainter &painter, const QRectF &target) {
                                           Paint(painter, resource, target);
                                       });
    rendered.insert(key, pixmap);
    return pixmap;
}

void Paint(QPainter &painter, const QString &resource, const QRectF &target)
{
    Renderer(resource).render(&painter, target);
}

} // namespace SvgPicture
