/*
 * Renders an SVG into an image and recolours it. The cache keeps the untinted shapes by resource
 * and pixel size, so one entry serves all colours.
 */
#include "app/widgets/tinted_svg.h"

#include <QCache>
#include <QPainter>
#include <QSvgRenderer>
#include <QtMath>

namespace lumivanta {

namespace {

QImage shapes(const QString &resource, QSize pixels)
{
    // Holds up to 32 images, each at the default cost of 1. It has no lock, so calls must stay on
    // one thread.
    static QCache<QString, QImage> cache(32);
    const QString key = QStringLiteral("%1@%2x%3").arg(resource).arg(pixels.width()).arg(pixels.height());
    if (const QImage *hit = cache.object(key))
        return *hit;
    QSvgRenderer renderer(resource);
    if (!renderer.isValid())
        return QImage();
    auto *image = new QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    image->fill(Qt::transparent);
    QPainter p(image);
    renderer.render(&p, QRectF(QPointF(0, 0), pixels));
    p.end();
    // Copied first because the cache owns the pointer once it is inserted.
    const QImage result = *image;
    cache.insert(key, image);
    return result;
}

} // namespace

QImage tintedSvg(const QString &resource, QSize size, qreal devicePixelRatio, const QColor &colour)
{
    const QSize pixels(qCeil(size.width() * devicePixelRatio), qCeil(size.height() * devicePixelRatio));
    QImage image = shapes(resource, pixels);
    if (image.isNull())
        return image;
    // Separates the pixels from the cached image, which must stay untinted.
    image.detach();
    QPainter p(&image);
    // Keeps the existing alpha as a mask: a half-covered pixel takes an opaque colour at half
    // alpha.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(image.rect(), colour);
    p.end();
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

} // namespace lumivanta
