#pragma once
// Drawing the readout in the dial's middle: a small eyebrow, the large figures (scaled down to
// fit the width, never up) and a caption of at most two lines; or, while away, an icon over the
// caption.
#include "app/screens/timer/timer_display_content.h"

#include <QFont>
#include <QRectF>
#include <QStringList>
#include <optional>

class QPainter;

namespace lumivanta {

struct TimerReadoutStyle
{
    static constexpr qreal width = 240;
    static constexpr int mainPixelSize = 64;
    static constexpr int awayIconSize = 44;
    static constexpr qreal gap = 6;

    static QFont eyebrowFont();
    static QFont mainFont();
    static QFont captionFont();
};

// The caption as drawn: wrapped at word boundaries, at most two lines, the second cut with an
// ellipsis.
QStringList readoutCaptionLines(const QString &caption, const QFont &font, qreal width);

// The main text's scale: 1, or less when it is wider than the readout.
qreal readoutMainScale(const QString &main);

// The rows of a readout as drawn; laid out once per readout, not on each paint.
struct ReadoutLayout
{
    qreal eyebrow = 0;
    qreal main = 0;
    qreal mainScale = 1;
    std::optional<QString> wrapped; // the caption that `caption` holds the lines of
    QStringList caption;
    qreal captionLine = 0;
    qreal total = 0; // the readout's height
};

// Lays out `readout`; the caption's lines are taken from `shown` when it wrapped the same caption
// (each second changes the main text alone).
ReadoutLayout layoutReadout(const TimerReadout &readout, const ReadoutLayout &shown = {});

// Draws the readout, laid out as `layout`, centred on `centre`, in the painter's current coordinates.
void paintReadout(QPainter &painter, const TimerReadout &readout, const ReadoutLayout &layout, const QPointF &centre,
                  const QColor &mainColour);

} // namespace lumivanta
