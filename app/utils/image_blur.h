#pragma once
// A Gaussian blur in software, approximated by three running-sum box passes per axis. Edges
// repeat their outermost pixel.
#include <QImage>

namespace lumivanta {

// Blurs an Alpha8, Grayscale8 or 32-bit image in place (other formats are left untouched).
// Premultiplied 32-bit images blur without colour fringes.
void gaussianBlur(QImage &image, qreal sigma);

} // namespace lumivanta
