#include "ui/common/svgpicture.h"

#include <QHash>
#include <QPainter>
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

} // namespace

QPixmap Render(const QString &resource, QSize logicalSize, qreal devicePixelRatio)
{
    // Windows repaint their pictures often (every transparent label that
    // changes shows the picture beneath it), so each size is rendered once.
    static QHash<RenderKey, QPixmap> rendered;
    const RenderKey key{resource, logicalSize, devicePixelRatio};
    if (auto found = rendered.constFind(key); found != rendered.constEnd())
        return *found;
    const QPixmap pixmap = DrawnPixmap(logicalSize, devicePixelRatio,
                                       [&](QPainter &painter, const QRectF &target) {
                                           Paint(painter, resource, target);
                                       });
    rendered.insert(key, pixmap);
    return pixmap;
}

QPixmap DrawnPixmap(QSize logicalSize, qreal devicePixelRatio,
                    const std::function<void(QPainter &, const QRectF &)> &draw)
{
    QPixmap pixmap(logicalSize * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    draw(painter, QRectF(QPointF(0, 0), QSizeF(logicalSize)));
    return pixmap;
}

void Paint(QPainter &painter, const QString &resource, const QRectF &target)
{
    Renderer(resource).render(&painter, target);
}

} // namespace SvgPicture
