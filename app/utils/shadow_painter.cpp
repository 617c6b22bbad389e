#include "app/utils/shadow_painter.h"

#include <QCache>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>
#include <algorithm>
#include <array>
#include <vector>

namespace lumivanta {

namespace {

qreal sigmaOf(qreal blurRadius)
{
    return blurRadius > 0 ? blurRadius * 0.57735 + 0.5 : 0;
}

int reachOf(qreal blurRadius)
{
    return qCeil(3 * sigmaOf(blurRadius));
}

// Box widths of three passes that together approximate a Gaussian of the given sigma.
std::array<int, 3> boxWidths(qreal sigma)
{
    const qreal ideal = std::sqrt(12 * sigma * sigma / 3 + 1);
    int lower = int(std::floor(ideal));
    if (lower % 2 == 0)
        --lower;
    const int upper = lower + 2;
    const qreal m = (12 * sigma * sigma - 3 * lower * lower - 12 * lower - 9) / (-4.0 * lower - 4);
    const int rounded = int(std::round(m));
    std::array<int, 3> widths{};
    for (int i = 0; i < 3; ++i)
        widths[i] = i < rounded ? lower : upper;
    return widths;
}

// One running-sum box blur of an 8-bit plane along rows (step 1) or columns (step = stride).
void boxPass(uchar *data, int count, int length, int lineStep, int step, int half)
{
    std::vector<int> line(length);
    const int width = 2 * half + 1;
    for (int l = 0; l < count; ++l) {
        uchar *p = data + l * lineStep;
        for (int i = 0; i < length; ++i)
            line[i] = p[i * step];
        int sum = 0;
        for (int i = -half; i <= half; ++i)
            sum += line[std::clamp(i, 0, length - 1)];
        for (int i = 0; i < length; ++i) {
            p[i * step] = uchar((sum + width / 2) / width);
            sum += line[std::min(i + half + 1, length - 1)] - line[std::max(i - half, 0)];
        }
    }
}

void gaussianBlur(QImage &alpha, qreal sigma)
{
    uchar *bits = alpha.bits();
    const int stride = int(alpha.bytesPerLine());
    for (int w : boxWidths(sigma)) {
        const int half = (w - 1) / 2;
        boxPass(bits, alpha.height(), alpha.width(), stride, 1, half);
        boxPass(bits, alpha.width(), alpha.height(), 1, stride, half);
    }
}

// The blurred, coloured shadow of a box of the given size, with `reach` pixels around it.
QPixmap shadowPixmap(QSizeF size, qreal radius, const BoxShadow &shadow, int reach)
{
    static QCache<QString, QPixmap> cache(64);
    const QString key = QStringLiteral("%1x%2 r%3 b%4 c%5")
                            .arg(size.width()).arg(size.height()).arg(radius).arg(shadow.blurRadius)
                            .arg(shadow.color.rgba(), 0, 16);
    if (const QPixmap *hit = cache.object(key))
        return *hit;

    const QSize full(qCeil(size.width()) + 2 * reach, qCeil(size.height()) + 2 * reach);
    QImage alpha(full, QImage::Format_Alpha8);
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
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.drawImage(0, 0, alpha);
    }
    auto *pixmap = new QPixmap(QPixmap::fromImage(std::move(coloured)));
    const QPixmap result = *pixmap;
    cache.insert(key, pixmap, 1);
    return result;
}

} // namespace

QMargins shadowExtent(const QList<BoxShadow> &shadows)
{
    QMargins m;
    for (const BoxShadow &s : shadows) {
        const int reach = reachOf(s.blurRadius);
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
        const QPointF at = box.topLeft() + s.offset - QPointF(reach, reach);
        painter.drawPixmap(at, shadowPixmap(box.size(), radius, s, reach));
    }
}

} // namespace lumivanta
