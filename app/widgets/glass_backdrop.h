#pragma once
// The backdrop of a glass surface: what its own window draws behind it (the ancestors'
// own painting and the siblings stacked below), saturated and then blurred. Filtering works at a
// reduced scale, and its result is kept until what lies behind changes: each paint draws the
// area behind that it can show (its region and the blur's reach around it) and compares hashes
// of it, tile by tile, with those taken when it last filtered.
#include <QImage>
#include <QRect>
#include <QRectF>
#include <QRegion>
#include <cstddef>
#include <vector>

class QPainter;
class QWidget;

namespace lumivanta {

struct BackdropFilter
{
    qreal sigma = 0;      // Gaussian blur, both axes, logical pixels
    qreal saturation = 1; // W3C saturate factor, applied before the blur
    bool operator==(const BackdropFilter &) const = default;
};

// Paints what the window of `surface` shows in `area` (window coordinates) below `surface`: each
// ancestor's own painting, and at each level the siblings stacked under the branch that leads to
// the surface.
void renderBehind(QPainter &painter, const QWidget *surface, const QRect &area);

// Changes the saturation of a premultiplied image in place (W3C Filter Effects saturate matrix,
// luminance weights 0.213, 0.715, 0.072).
void saturate(QImage &image, qreal factor);

class GlassBackdrop
{
public:
    // Brings the backdrop of `surface` up to date for a paint of `region` (the surface's
    // coordinates) and returns whether it had to filter again.
    bool update(const QWidget *surface, BackdropFilter filter, const QRegion &region);

    // The filtered image and the part of it that lies under the surface.
    const QImage &image() const { return _filtered; }
    QRectF source() const { return _source; }

    // How many times the backdrop was filtered (a measure for tests and benchmarks).
    int filterCount() const { return _filterCount; }
    void clear();

    static constexpr int tileSize = 64;

private:
    // Whether what lies behind `part` (window coordinates, within the area) is unchanged.
    bool unchanged(const QWidget *surface, const QRect &part) const;
    // Hashes of the tiles of the area that `image` (drawn from `origin`) covers whole or up to
    // the area's edge, into `_tiles` or compared with them.
    bool hashTiles(const QImage &image, QPoint origin, bool store);

    std::vector<size_t> _tiles; // hashes of what lay behind at the last filtering, row by row
    QRect _area;
    BackdropFilter _filter;
    QImage _filtered;
    QRectF _source;
    int _filterCount = 0;
};

} // namespace lumivanta
