/*
 * Paints box shadows from cached pixmaps. Each shadow is drawn once as an alpha mask, blurred,
 * tinted and stored under a key made of its size, radius, blur and colour. The offset is not part
 * of the key, because it only moves the finished pixmap. shadowExtent() and drawBoxShadows() share
 * the same reach, so the reported margins match what is painted.
 */
#include "app/utils/shadow_painter.h"

#include "app/utils/image_blur.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>
#include <QtMath>
#include <algorithm>

namespace lumivanta {

namespace {

qreal sigmaOf(qreal blurRadius)
{
    return blurRadius > 0 ? blurRadius * 0.57735 + 0.5 : 0;
}

// Three sigmas cover nearly all of a Gaussian. Blur 10 gives sigma 6.27 and a reach of 19 pixels.
int reachOf(qreal blurRadius)
{
    return qCeil(3 * sigmaOf(blurRadius));
}

// The blurred, coloured shadow of a box of the given size, with `reach` pixels around it.
QPixmap shadowPixmap(QSizeF size, qreal radius, const BoxShadow &shadow, int reach)
{
    // In the application's pixmap cache, which is emptied while no window shows.
    const QString key = QStringLiteral("lumivanta-shadow %1x%2 r%3 b%4 c%5")
                            .arg(size.width()).arg(size.height()).arg(radius).arg(shadow.blurRadius)
                            .arg(shadow.color.rgba(), 0, 16);
    QPixmap hit;
    if (QPixmapCache::find(key, &hit))
        return hit;

    const QSize full(qCeil(size.width()) + 2 * reach, qCeil(size.height()) + 2 * reach);
    QImage alpha(full, QImage::Format_Alpha8);
    // A new QImage holds uninitialised memory, so the mask must be cleared first.
    alpha.fill(0);
    {
        QPainter p(&alpha);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(QPointF(reach, reach), size), radius, radius);
        p.fillPath(path, Qt::black);
    }
    if (shadow.blurRadius > 0)
        gaussianBlur(alpha, sigmaOf(shadow.blurRadius));

    QImage coloured(full, QImage::Format_ARGB32_Premultiplied);
    coloured.fill(shadow.color);
    {
        QPainter p(&coloured);
        // Keeps the flat colour only in proportion to the mask's alpha.
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.drawImage(0, 0, alpha);
    }
    const QPixmap pixmap = QPixmap::fromImage(std::move(coloured));
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

} // namespace

QMargins shadowExtent(const QList<BoxShadow> &shadows)
{
    QMargins m;
    for (const BoxShadow &s : shadows) {
        const int reach = reachOf(s.blurRadius);
        // The offset shifts reach from one side to the other: blur 10 with offset (0, 2) gives
        // left 19, right 19, top 17 and bottom 21.
        m.setLeft(std::max(m.left(), reach - int(std::floor(s.offset.x()))));
        m.setRight(std::max(m.right(), reach + int(std::ceil(s.offset.x()))));
        m.setTop(std::max(m.top(), reach - int(std::floor(s.offset.y()))));
        m.setBottom(std::max(m.bottom(), reach + int(std::ceil(s.offset.y()))));
    }
    return m;
}

void drawBoxShadows(QPainter &painter, const QRectF &box, qreal radius, const QList<BoxShadow> &shadows)
{
    radius = std::min(radius, std::min(box.width(), box.height()) / 2);
    for (const BoxShadow &s : shadows) {
        const int reach = reachOf(s.blurRadius);
        // The box starts `reach` pixels inside the pixmap, so the pixmap is placed that much
        // further up and left.
        const QPointF at = box.topLeft() + s.offset - QPointF(reach, reach);
        painter.drawPixmap(at, shadowPixmap(box.size(), radius, s, reach));
    }
}

} // namespace lumivanta
