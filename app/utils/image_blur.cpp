/*
 * Blurs each channel separately with three box passes, each running along the rows and then the
 * columns. boxWidths turns sigma into the three widths, and boxPass serves both axes because the
 * distances between lines and between samples are parameters.
 */
#include "app/utils/image_blur.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace lumivanta {

namespace {

// Box widths of three passes that together approximate a Gaussian of the given sigma.
std::array<int, 3> boxWidths(qreal sigma)
{
    const qreal ideal = std::sqrt(12 * sigma * sigma / 3 + 1);
    int lower = int(std::floor(ideal));
    // Widths must be odd so that a box is centred on its pixel.
    if (lower % 2 == 0)
        --lower;
    const int upper = lower + 2;
    // m is how many passes use the lower width. For sigma 2, ideal is 4.12, so lower is 3 and
    // upper 5; m is -24 / -16 = 1.5, rounded to 2, giving widths 3, 3, 5.
    const qreal m = (12 * sigma * sigma - 3 * lower * lower - 12 * lower - 9) / (-4.0 * lower - 4);
    const int rounded = int(std::round(m));
    std::array<int, 3> widths{};
    for (int i = 0; i < 3; ++i)
        widths[i] = i < rounded ? lower : upper;
    return widths;
}

// One running-sum box blur of 8-bit samples: `count` lines of `length` samples, lines
// `lineStep` bytes apart, samples `step` bytes apart.
void boxPass(uchar *data, int count, int length, qsizetype lineStep, qsizetype step, int half, std::vector<int> &line)
{
    line.resize(length);
    const int width = 2 * half + 1;
    for (int l = 0; l < count; ++l) {
        uchar *p = data + l * lineStep;
        // Works from a copy, since the window still needs original samples that have already been
        // overwritten in the image.
        for (int i = 0; i < length; ++i)
            line[i] = p[i * step];
        int sum = 0;
        for (int i = -half; i <= half; ++i)
            sum += line[std::clamp(i, 0, length - 1)];
        for (int i = 0; i < length; ++i) {
            // Adding half the width rounds to nearest: sum 8 over width 3 gives 9 / 3 = 3.
            p[i * step] = uchar((sum + width / 2) / width);
            // Moves the window one sample on: one enters at the right, one leaves at the left, so
            // the cost does not grow with sigma.
            sum += line[std::min(i + half + 1, length - 1)] - line[std::max(i - half, 0)];
        }
    }
}

} // namespace

void gaussianBlur(QImage &image, qreal sigma)
{
    if (sigma <= 0 || image.isNull())
        return;
    int channels = 0;
    switch (image.format()) {
    case QImage::Format_Alpha8:
    case QImage::Format_Grayscale8:
        channels = 1;
        break;
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_ARGB32:
    case QImage::Format_RGB32:
        channels = 4;
        break;
    default:
        return;
    }
    // bits() detaches the image from shared copies, so those keep their pixels.
    uchar *bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const int w = image.width(), h = image.height();
    std::vector<int> line;
    for (int box : boxWidths(sigma)) {
        const int half = (box - 1) / 2;
        for (int c = 0; c < channels; ++c) {
            boxPass(bits + c, h, w, stride, channels, half, line);
            boxPass(bits + c, w, h, channels, stride, half, line);
        }
    }
}

} // namespace lumivanta
