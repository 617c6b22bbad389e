#pragma once
// An SVG image of the resources drawn in one colour: its shapes keep their coverage and take the
// colour. The rendered shapes are cached per size.
#include <QColor>
#include <QImage>
#include <QString>

namespace lumivanta {

// The image at `size` logical pixels for a device pixel ratio; a missing file gives a null image.
QImage tintedSvg(const QString &resource, QSize size, qreal devicePixelRatio, const QColor &colour);

} // namespace lumivanta
