/*
 * Paints what lies behind a surface into an image, shrinks it by block averaging, saturates it and
 * blurs it there. GlassBackdrop::update drives the path: it picks the reduction and the window
 * area, has renderBehind paint that area at full size, and hashes the pixels. If the hash, area
 * and filter match the last filtering, the kept image stays and only the source rectangle is
 * renewed. The source rectangle is in pixels of the reduced image, so it belongs with the image
 * from the same update.
 */
#include "app/widgets/glass_backdrop.h"

#include "app/utils/image_blur.h"

#include <QPainter>
#include <QWidget>
#include <QtMath>
#include <algorithm>
#include <vector>

namespace lumivanta {

namespace {

// Blurring at 1/n scale: the reduced sigma stays near 8 px, which a box blur renders smoothly.
int reductionFor(qreal sigma)
{
    // Sigma 40 gives 5 and a reduced sigma of 8; sigma 28 gives 3 and about 9.3. Anything below 16
    // gives 1, which means no reduction.
    return std::max(1, int(sigma / 8));
}

void renderPart(QPainter &painter, QWidget *widget, const QWidget *window, const QRect &area,
                QWidget::RenderFlags flags)
{
    // The painter works in window coordinates, the source region in the widget's own. For a widget
    // at (20, 10) and an area starting at (50, 30), the region starts at (30, 20) and is drawn at
    // (50, 30).
    const QPoint origin = widget->mapTo(window, QPoint(0, 0));
    const QRegion source = QRegion(area.translated(-origin)) & widget->rect();
    if (source.isEmpty())
        return;
    widget->render(&painter, origin + source.boundingRect().topLeft(), source, flags);
}

} // namespace

void renderBehind(QPainter &painter, const QWidget *surface, const QRect &area)
{
    QWidget *window = surface->window();
    // The path from just below the window down to the surface, outermost first. It is empty when
    // the surface is itself the window, and then nothing is painted.
    QList<QWidget *> branch;
    for (QWidget *w = const_cast<QWidget *>(surface); w && w != window; w = w->parentWidget())
        branch.prepend(w);
    const bool opaqueWindow = !window->testAttribute(Qt::WA_TranslucentBackground);
    QWidget *ancestor = window;
    for (QWidget *next : std::as_const(branch)) {
        // Ancestors are rendered without DrawChildren; otherwise they would paint the surface too,
        // and whatever is stacked above it. A translucent window also omits its background, so its
        // empty pixels stay transparent.
        const bool root = ancestor == window;
        renderPart(painter, ancestor, window, area,
                   root && opaqueWindow ? QWidget::DrawWindowBackground : QWidget::RenderFlags());
        // Children are listed from bottom to top, so the loop stops at the branch: later siblings
        // lie above it.
        for (QObject *o : ancestor->children()) {
            if (o == next)
                break;
            auto *sibling = qobject_cast<QWidget *>(o);
            if (sibling && !sibling->isWindow() && !sibling->isHidden())
                renderPart(painter, sibling, window, area, QWidget::DrawChildren);
        }
        ancestor = next;
    }
}

namespace {

// Each n × n block becomes its average (blocks at the right and bottom edges may be smaller).
QImage shrink(const QImage &image, int n)
{
    if (n == 1)
        return image;
    const int width = image.width(), height = image.height();
    // Rounds up, so a width of 23 with n = 5 gives 5 blocks, the last one 3 pixels wide.
    const int w = (width + n - 1) / n, h = (height + n - 1) / n;
    QImage out(w, h, QImage::Format_ARGB32_Premultiplied);
    std::vector<quint32> sums(size_t(w) * 4);
    for (int by = 0; by < h; ++by) {
        std::fill(sums.begin(), sums.end(), 0);
        const int y0 = by * n, y1 = std::min(height, y0 + n);
        for (int y = y0; y < y1; ++y) {
            const auto *px = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            quint32 *s = sums.data();
            for (int x0 = 0; x0 < width; x0 += n, s += 4) {
                const int x1 = std::min(width, x0 + n);
                for (int x = x0; x < x1; ++x) {
                    const QRgb c = px[x];
                    s[0] += qRed(c);
                    s[1] += qGreen(c);
                    s[2] += qBlue(c);
                    s[3] += qAlpha(c);
                }
            }
        }
        auto *row = reinterpret_cast<QRgb *>(out.scanLine(by));
        for (int bx = 0; bx < w; ++bx) {
            // The true pixel count of the block, so that smaller edge blocks are not darkened: 3 ×
            // 5 = 15 instead of 25 in a full row of that example.
            const quint32 count = quint32((std::min(width, (bx + 1) * n) - bx * n) * (y1 - y0));
            const quint32 *s = &sums[size_t(bx) * 4];
            const auto avg = [count](quint32 v) { return int((v + count / 2) / count); };
            row[bx] = qRgba(avg(s[0]), avg(s[1]), avg(s[2]), avg(s[3]));
        }
    }
    return out;
}

size_t fingerprint(const QImage &image)
{
    return qHashBits(image.constBits(), size_t(image.sizeInBytes()), 0x6c756d69);
}

} // namespace

void saturate(QImage &image, qreal s)
{
    if (s == 1 || image.format() != QImage::Format_ARGB32_Premultiplied)
        return;
    // Fixed point, 1/4096.
    const auto k = [](qreal v) { return int(std::lround(v * 4096)); };
    // Each row sums to 1, so greys keep their value. With s = 2 the first row is 7320, -2929,
    // -295, which adds up to 4096.
    const int m[3][3] = {
        {k(0.213 + 0.787 * s), k(0.715 - 0.715 * s), k(0.072 - 0.072 * s)},
        {k(0.213 - 0.213 * s), k(0.715 + 0.285 * s), k(0.072 - 0.072 * s)},
        {k(0.213 - 0.213 * s), k(0.715 - 0.715 * s), k(0.072 + 0.928 * s)},
    };
    for (int y = 0; y < image.height(); ++y) {
        auto *px = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = px[x];
            const int a = qAlpha(c);
            if (a == 0)
                continue;
            // The matrix is linear, so it can work on premultiplied values directly. With s = 2 an
            // opaque (200, 100, 100) gives a red of 279, clamped to 255, and a green of 79.
            const int r = qRed(c), g = qGreen(c), b = qBlue(c);
            // Premultiplied channels stay within the alpha.
            const auto ch = [&](const int *row) { return std::clamp((row[0] * r + row[1] * g + row[2] * b + 2048) >> 12, 0, a); };
            px[x] = qRgba(ch(m[0]), ch(m[1]), ch(m[2]), a);
        }
    }
}

bool GlassBackdrop::update(const QWidget *surface, BackdropFilter filter)
{
    const QWidget *window = surface->window();
    const int n = reductionFor(filter.sigma);
    const QRect box(surface->mapTo(window, QPoint(0, 0)), surface->size());
    // The blur reaches 3 sigma beyond the surface; keep the area on the window and its origin
    // on the reduced grid of the surface.
    const int reach = qCeil(3 * filter.sigma / n) * n;
    // Rounded down to a multiple of n, so the surface's left edge falls on a block boundary. With
    // n = 5, a reach of 120 and the box at 33, left is 30, the area starts at 3 and the source at
    // block 6.
    const int left = std::min(reach, std::max(0, box.left()) / n * n);
    const int top = std::min(reach, std::max(0, box.top()) / n * n);
    // QRect::right() is the last column inside the box, hence the extra 1. These two sides need no
    // rounding, as shrink accepts partial blocks.
    const int right = std::min(reach, std::max(0, window->width() - box.right() - 1));
    const int bottom = std::min(reach, std::max(0, window->height() - box.bottom() - 1));
    const QRect area = box.adjusted(-left, -top, right, bottom);

    // Painted at full size (a scaled painter would make each widget paint into a buffer of its
    // own), then reduced by averaging.
    QImage full(area.size(), QImage::Format_ARGB32_Premultiplied);
    full.fill(Qt::transparent);
    {
        QPainter p(&full);
        p.translate(-area.topLeft());
        renderBehind(p, surface, area);
    }
    // The filtered area may be reused by a surface that moved within it.
    _source = QRectF(qreal(box.left() - area.left()) / n, qreal(box.top() - area.top()) / n, box.width() / qreal(n),
                     box.height() / qreal(n));
    // Taken from the unfiltered picture, so an unchanged background costs the painting and the
    // hash but no filtering.
    const size_t captured = fingerprint(full);
    if (area == _area && filter == _filter && captured == _captured && !_filtered.isNull())
        return false;

    _area = area;
    _filter = filter;
    _captured = captured;
    _filtered = shrink(full, n);
    saturate(_filtered, filter.saturation);
    // Sigma shrinks with the image: 40 at n = 5 becomes 8.
    gaussianBlur(_filtered, filter.sigma / n);
    ++_filterCount;
    return true;
}

void GlassBackdrop::clear()
{
    // The null image alone forces the next update to filter. The filter count is kept, so a
    // picture keyed on it cannot be mistaken for a current one.
    _captured = 0;
    _filtered = QImage();
    _area = QRect();
}

} // namespace lumivanta
