/*
 * Renders what lies behind a surface and keeps a reduced, saturated and blurred picture of it.
 * update() works out the area to filter, then has unchanged() render the part in question and
 * compare its tile hashes; only a difference, a new area or a new filter leads to a full
 * rendering. The area, filter, hashes and picture describe the same filtering, so update()
 * replaces them together. The source rectangle is the exception: it is set on every call, before
 * the early return.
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
    // Sigma 40 gives 5 and a reduced sigma of 8; 60 gives 7 and about 8.6. Below 16 the result is
    // 1, which means full size.
    return std::max(1, int(sigma / 8));
}

void renderPart(QPainter &painter, QWidget *widget, const QWidget *window, const QRect &area,
                QWidget::RenderFlags flags)
{
    const QPoint origin = widget->mapTo(window, QPoint(0, 0));
    const QRegion source = QRegion(area.translated(-origin)) & widget->rect();
    if (source.isEmpty())
        return;
    // render() puts the top left of the source region at the given offset, so the region's own
    // offset is added to keep the pixels at their window position.
    widget->render(&painter, origin + source.boundingRect().topLeft(), source, flags);
}

} // namespace

// Walks from the window down to the surface, painting bottom to top. The painter must already map
// window coordinates. If the surface is itself the window, the branch is empty and nothing is
// painted.
void renderBehind(QPainter &painter, const QWidget *surface, const QRect &area)
{
    QWidget *window = surface->window();
    QList<QWidget *> branch;
    for (QWidget *w = const_cast<QWidget *>(surface); w && w != window; w = w->parentWidget())
        branch.prepend(w);
    const bool opaqueWindow = !window->testAttribute(Qt::WA_TranslucentBackground);
    QWidget *ancestor = window;
    for (QWidget *next : std::as_const(branch)) {
        const bool root = ancestor == window;
        // DrawChildren is left out so that the ancestor paints only itself; with it, the surface
        // would be painted into its own backdrop.
        renderPart(painter, ancestor, window, area,
                   root && opaqueWindow ? QWidget::DrawWindowBackground : QWidget::RenderFlags());
        // children() lists widgets in stacking order, lowest first, so all that follows the branch
        // lies above it and is left out.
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
    // Rounded up so that a remainder gets a block of its own: width 130 with n = 4 gives 33
    // columns, the last 2 pixels wide.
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
            // The real pixel count of the block, smaller at the edges. All four channels are
            // divided by the same count and rounded alike, so no colour average exceeds the alpha
            // average and the result stays validly premultiplied.
            const quint32 count = quint32((std::min(width, (bx + 1) * n) - bx * n) * (y1 - y0));
            const quint32 *s = &sums[size_t(bx) * 4];
            const auto avg = [count](quint32 v) { return int((v + count / 2) / count); };
            row[bx] = qRgba(avg(s[0]), avg(s[1]), avg(s[2]), avg(s[3]));
        }
    }
    return out;
}

} // namespace

void saturate(QImage &image, qreal s)
{
    if (s == 1 || image.format() != QImage::Format_ARGB32_Premultiplied)
        return;
    // Fixed point, 1/4096.
    const auto k = [](qreal v) { return int(std::lround(v * 4096)); };
    // Each row adds up to about 4096, so greys keep their value. For s = 2 the red row is 7320,
    // -2929, -295. The matrix is linear, so it can work on premultiplied channels directly.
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
            const int r = qRed(c), g = qGreen(c), b = qBlue(c);
            // Premultiplied channels stay within the alpha.
            const auto ch = [&](const int *row) { return std::clamp((row[0] * r + row[1] * g + row[2] * b + 2048) >> 12, 0, a); };
            // The clamp matters for strong colours: with s = 2, an opaque pixel of red 200 alone
            // comes to 357 and is cut to 255.
            px[x] = qRgba(ch(m[0]), ch(m[1]), ch(m[2]), a);
        }
    }
}

// The tile grid starts at the top left of _area, so _area and the size of _tiles must be set
// first. The image must have 4 bytes per pixel and start on a tile boundary, or its hashes would
// cover other pixels than the stored ones. Comparing stops at the first difference; storing gives
// true.
bool GlassBackdrop::hashTiles(const QImage &image, QPoint origin, bool store)
{
    const int columns = (_area.width() + tileSize - 1) / tileSize;
    const QRect drawn(origin, image.size());
    const int left = (drawn.left() - _area.left()) / tileSize, top = (drawn.top() - _area.top()) / tileSize;
    const int right = (drawn.right() - _area.left()) / tileSize, bottom = (drawn.bottom() - _area.top()) / tileSize;
    for (int ty = top; ty <= bottom; ++ty) {
        for (int tx = left; tx <= right; ++tx) {
            const QRect tile = QRect(_area.left() + tx * tileSize, _area.top() + ty * tileSize, tileSize, tileSize) & _area;
            const QRect in = tile.translated(-origin);
            size_t hash = 0x6c756d69;
            // Each row's hash seeds the next, so the order of the rows counts. Only the tile's own
            // bytes are read, not any padding at the end of a scan line.
            for (int y = in.top(); y <= in.bottom(); ++y)
                hash = qHashBits(image.constScanLine(y) + in.left() * 4, size_t(in.width()) * 4, hash);
            size_t &kept = _tiles[size_t(ty * columns + tx)];
            if (store)
                kept = hash;
            else if (kept != hash)
                return false;
        }
    }
    return true;
}

bool GlassBackdrop::unchanged(const QWidget *surface, const QRect &part) const
{
    // Whole tiles, cut at the area's edges.
    const QPoint first((part.left() - _area.left()) / tileSize, (part.top() - _area.top()) / tileSize);
    const QPoint last((part.right() - _area.left()) / tileSize, (part.bottom() - _area.top()) / tileSize);
    // A part from 70 to 150 within the area touches tiles 1 and 2 and grows to 64 to 191. QRect
    // corners are inclusive, hence the point taken off.
    const QRect tiles = QRect(_area.topLeft() + first * tileSize, _area.topLeft() + (last + QPoint(1, 1)) * tileSize - QPoint(1, 1)) & _area;
    QImage behind(tiles.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined memory. Both renderings start from transparent so that equal
    // content gives equal hashes.
    behind.fill(Qt::transparent);
    {
        QPainter p(&behind);
        p.translate(-tiles.topLeft());
        renderBehind(p, surface, tiles);
    }
    // With store false hashTiles() writes nothing, so the cast does not break constness.
    return const_cast<GlassBackdrop *>(this)->hashTiles(behind, tiles.topLeft(), false);
}

bool GlassBackdrop::update(const QWidget *surface, BackdropFilter filter, const QRegion &region)
{
    const QWidget *window = surface->window();
    const int n = reductionFor(filter.sigma);
    const QRect box(surface->mapTo(window, QPoint(0, 0)), surface->size());
    // The blur reaches 3 sigma beyond the surface; keep the area on the window and its origin
    // on the reduced grid of the surface.
    const int reach = qCeil(3 * filter.sigma / n) * n;
    // Rounded down to a multiple of n, so the surface starts on a whole reduced pixel. With sigma
    // 40, n is 5 and the reach 120; a surface at x = 52 gets 50, which is 10 reduced pixels.
    const int left = std::min(reach, std::max(0, box.left()) / n * n);
    const int top = std::min(reach, std::max(0, box.top()) / n * n);
    const int right = std::min(reach, std::max(0, window->width() - box.right() - 1));
    const int bottom = std::min(reach, std::max(0, window->height() - box.bottom() - 1));
    const QRect area = box.adjusted(-left, -top, right, bottom);
    // The filtered area may be reused by a surface that moved within it.
    _source = QRectF(qreal(box.left() - area.left()) / n, qreal(box.top() - area.top()) / n, box.width() / qreal(n),
                     box.height() / qreal(n));

    // What this paint shows depends on what lies behind it and within the blur's reach of it.
    const QRect shown = region.boundingRect().translated(box.topLeft()).adjusted(-reach, -reach, reach, reach) & area;
    // An empty rectangle means this paint shows nothing of the area, so the kept picture will do.
    // A null picture, as at first or after clear(), must be filtered.
    if (area == _area && filter == _filter && !_filtered.isNull() && (shown.isEmpty() || unchanged(surface, shown)))
        return false;

    // Painted at full size (a scaled painter would make each widget paint into a buffer of its
    // own), then reduced by averaging.
    QImage full(area.size(), QImage::Format_ARGB32_Premultiplied);
    full.fill(Qt::transparent);
    {
        QPainter p(&full);
        p.translate(-area.topLeft());
        renderBehind(p, surface, area);
    }
    _area = area;
    _filter = filter;
    // Sized after _area is set and before hashTiles() indexes it; partial tiles at the right and
    // bottom count as whole ones.
    _tiles.assign(size_t((area.width() + tileSize - 1) / tileSize) * size_t((area.height() + tileSize - 1) / tileSize), 0);
    hashTiles(full, area.topLeft(), true);
    _filtered = shrink(full, n);
    saturate(_filtered, filter.saturation);
    // A reduced pixel stands for n pixels, so sigma shrinks by the same factor.
    gaussianBlur(_filtered, filter.sigma / n);
    ++_filterCount;
    return true;
}

// The null picture makes the next update() filter again. The filter count runs on, so a count
// noted earlier cannot match a later picture.
void GlassBackdrop::clear()
{
    _tiles.clear();
    _filtered = QImage();
    _area = QRect();
}

} // namespace lumivanta
