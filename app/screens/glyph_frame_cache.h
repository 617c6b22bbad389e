#pragma once
// Pictures of a glyph as an animation shows it, one for each step of its motion, so that a frame
// blits a picture instead of having the font engine render the squeezed or turned glyph again
// (its glyph cache does not serve transforms that keep changing). A picture is rendered in device
// pixels through the painter's whole transform, sub-pixel position included, and blitted at whole
// device pixels, so it shows what drawing the glyph directly shows; the picture of a step also
// serves where the glyph has only moved by whole device pixels.
#include <QColor>
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QTransform>

class QPainter;
class QRectF;

namespace lumivanta {

class CentredText;

class GlyphFrameCache
{
public:
    // Draws `glyph` in `box` through `transform` (on top of the painter's own), in the painter's
    // pen, from the picture kept for `step`. The picture is rendered, with the painter's render
    // hints, where there is none yet; all are rendered anew once the glyph is drawn in another
    // colour, at another device scale or sub-pixel position.
    void draw(QPainter &painter, QPoint step, const QTransform &transform, const CentredText &glyph,
              const QRectF &box);
    void clear();
    // How many pictures were rendered (tests).
    int renders() const { return _renders; }

private:
    struct Picture
    {
        QImage image;
        QPoint corner;    // of the image, in device pixels from the whole-pixel origin
        QTransform fine; // the device transform it was drawn with, less its whole pixels
    };

    QHash<QPoint, Picture> _pictures;
    QColor _colour;
    int _renders = 0;
};

} // namespace lumivanta
