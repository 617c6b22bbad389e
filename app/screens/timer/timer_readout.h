#pragma once
// Drawing the readout in the dial's middle: a small eyebrow, the large figures (scaled down to
// fit the width, never up) and a caption of at most two lines; or, while away, an icon over the
// caption.
#include "app/screens/timer/timer_display_content.h"

#include <QFont>
#include <QRectF>
#include <QStringList>
#include <memory>
#include <optional>

class QPainter;
class QTextLayout;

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

// One line of text shaped once: its width and each drawing share the one layout.
class ShapedLine
{
public:
    ShapedLine() = default;
    ShapedLine(const QString &text, const QFont &font);
    qreal width() const { return _width; }
    // Draws the line centred on `centreX`, its top at `top`.
    void draw(QPainter &painter, qreal centreX, qreal top) const;

private:
    std::shared_ptr<QTextLayout> _layout;
    qreal _width = 0;
};

// The rows of a readout as drawn; laid out once per readout, not on each paint.
struct ReadoutLayout
{
    ShapedLine eyebrow;
    qreal eyebrowHeight = 0;
    ShapedLine main;
    qreal mainHeight = 0;
    qreal mainScale = 1; // less than 1 when the main text is wider than the readout
    std::optional<QString> wrapped; // the caption that `caption` holds the lines of
    QList<ShapedLine> caption;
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
