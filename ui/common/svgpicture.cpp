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

} // namespace

QPixmap Render(const QString &resource, QSize logicalSize, qreal devicePixelRatio)
{
    // Windows repaint their pictures often (every transparent label that
    // changes shows the picture beneath it), so each size is rendered once.
    static QHash<QString, QPixmap> rendered;
    const QString key = QStringLiteral("%1@%2x%3@%4").arg(resource).arg(logicalSize.width())
                            .arg(logicalSize.height()).arg(devicePixelRatio);
    if (auto found = rendered.constFind(key); found != rendered.constEnd())
        return *found;

    QPixmap pixmap(logicalSize * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    Paint(painter, resource, QRectF(QPointF(0, 0), QSizeF(logicalSize)));
    painter.end();
    rendered.insert(key, pixmap);
    return pixmap;
}

void Paint(QPainter &painter, const QString &resource, const QRectF &target)
{
    Renderer(resource).render(&painter, target);
}

} // namespace SvgPicture
