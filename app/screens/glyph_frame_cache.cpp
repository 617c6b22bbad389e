#include "app/screens/glyph_frame_cache.h"

#include "app/widgets/centred_text.h"

#include <QPainter>
#include <cmath>

namespace lumivanta {

namespace {

// A device coordinate as whole pixels and the rest in 64ths of a pixel (as finely as the font
// engine places glyphs), so that transforms a whole number of pixels apart compare equal.
std::pair<int, qreal> split(qreal coordinate)
{
    const qint64 sixtyFourths = qRound64(coordinate * 64);
    const auto whole = qint64(std::floor(qreal(sixtyFourths) / 64));
    return {int(whole), qreal(sixtyFourths - whole * 64) / 64};
}

} // namespace

void GlyphFrameCache::draw(QPainter &painter, QPoint step, const QTransform &transform, const CentredText &glyph,
                           const QRectF &box)
{
    const QTransform base = painter.deviceTransform();
    const QTransform device = transform * base;
    const auto [wholeX, restX] = split(device.dx());
    const auto [wholeY, restY] = split(device.dy());
    const QTransform fine(device.m11(), device.m12(), device.m21(), device.m22(), restX, restY);

    auto found = _pictures.find(step);
    if (painter.pen().color() != _colour || (found != _pictures.end() && found->fine != fine)) {
        clear();
        _colour = painter.pen().color();
        found = _pictures.end();
    }
    if (found == _pictures.end()) {
        // Hinting and antialiasing may reach past the tight bounds.
        const QRect bounds = fine.mapRect(glyph.inkRect(box)).toAlignedRect().adjusted(-2, -2, 2, 2);
        Picture picture{QImage(bounds.size(), QImage::Format_ARGB32_Premultiplied), bounds.topLeft(), fine};
        picture.image.fill(Qt::transparent);
        QPainter p(&picture.image);
        p.setRenderHints(painter.renderHints());
        p.setPen(painter.pen());
        p.setTransform(fine * QTransform::fromTranslate(-bounds.left(), -bounds.top()));
        glyph.draw(p, box);
        p.end();
        found = _pictures.insert(step, std::move(picture));
        ++_renders;
    }
    painter.save();
    // The picture's pixels onto device pixels, one to one.
    const QPoint corner = QPoint(wholeX, wholeY) + found->corner;
    painter.setTransform(QTransform::fromTranslate(corner.x(), corner.y()) * base.inverted(), true);
    painter.drawImage(0, 0, found->image);
    painter.restore();
}

void GlyphFrameCache::clear()
{
    _pictures.clear();
}

} // namespace lumivanta
