/*
 * Measures and paints the text in the middle of the dial in two steps. layoutReadout() shapes the
 * rows and sums up their heights, and paintReadout() walks down the same rows from the top,
 * centred on a point. The two must agree on which rows exist and on the gaps between them, or the
 * block drifts off centre. An earlier layout can be handed back in, so that an unchanged caption
 * is not wrapped again.
 */
#include "app/screens/timer/timer_readout.h"

#include "app/utils/theme_style.h"
#include "app/widgets/glyph.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

namespace lumivanta {

QFont TimerReadoutStyle::eyebrowFont()
{
    TextStyle s = currentTheme().textTheme.labelSmall;
    s.weight = 600;
    s.letterSpacing = 1.6;
    return s.font();
}

QFont TimerReadoutStyle::mainFont()
{
    TextStyle s = currentTheme().textTheme.displayLarge;
    s.pixelSize = mainPixelSize;
    s.weight = 300;
    s.letterSpacing = -1;
    return s.tabularFont();
}

QFont TimerReadoutStyle::captionFont()
{
    QFont f = currentTheme().textTheme.bodyMedium.tabularFont();
    // Emoji in colour rather than DejaVu's outlines.
    QStringList families = f.families();
    // Second place keeps the theme's first family in charge of ordinary text and puts the emoji
    // font ahead of the other fallbacks. The insert needs a list with at least one family.
    families.insert(1, QStringLiteral("Noto Color Emoji"));
    f.setFamilies(families);
    return f;
}

QStringList readoutCaptionLines(const QString &caption, const QFont &font, qreal width)
{
    QStringList lines;
    if (caption.isEmpty())
        return lines;
    QTextLayout layout(caption, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // One line is already stored, so this is the second. It is cut from the whole remaining
        // caption, not just from this line's own words; otherwise a caption of three lines would
        // lose its end without an ellipsis.
        if (lines.size() == 1) {
            // The second line takes the rest, cut to fit.
            const QString rest = caption.mid(line.textStart()).trimmed();
            lines << QFontMetricsF(font).elidedText(rest, Qt::ElideRight, width);
            break;
        }
        lines << caption.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

// The layout sits behind a shared pointer, so copying a line, as the reuse of a caption does,
// shapes nothing again.
ShapedLine::ShapedLine(const QString &text, const QFont &font) : _layout(std::make_shared<QTextLayout>(text, font))
{
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    _layout->setTextOption(option);
    _layout->setCacheEnabled(true); // keeps the shaped glyphs past endLayout()
    _layout->beginLayout();
    QTextLine line = _layout->createLine();
    if (line.isValid()) {
        line.setLineWidth(0x01000000); // as wide as QPainter::drawText lays out a single line
        line.setPosition(QPointF(0, 0));
        // The natural width is that of the text itself; the line's own width is the huge value set
        // above and would be no use for centring.
        _width = line.naturalTextWidth();
    }
    _layout->endLayout();
}

void ShapedLine::draw(QPainter &p, qreal centreX, qreal top) const
{
    // A default-constructed line has no layout and draws nothing.
    if (_layout)
        _layout->draw(&p, QPointF(centreX - _width / 2, top));
}

ReadoutLayout layoutReadout(const TimerReadout &r, const ReadoutLayout &shown)
{
    ReadoutLayout rows;
    // The match is on the caption's text alone, so after a change of font the caller has to pass
    // an empty `shown` to have the caption shaped anew. In a default layout `wrapped` holds no
    // value, which differs even from an empty caption.
    if (shown.wrapped == r.caption) {
        rows.caption = shown.caption;
        rows.captionLine = shown.captionLine;
    } else {
        const QFont captionFont = TimerReadoutStyle::captionFont();
        for (const QString &line : readoutCaptionLines(r.caption, captionFont, TimerReadoutStyle::width))
            rows.caption << ShapedLine(line, captionFont);
        rows.captionLine = QFontMetricsF(captionFont).height();
    }
    rows.wrapped = r.caption;
    if (r.eyebrow) {
        const QFont eyebrowFont = TimerReadoutStyle::eyebrowFont();
        rows.eyebrow = ShapedLine(*r.eyebrow, eyebrowFont);
        rows.eyebrowHeight = QFontMetricsF(eyebrowFont).height();
    }
    if (r.awayIcon.isEmpty()) {
        const QFont mainFont = TimerReadoutStyle::mainFont();
        rows.main = ShapedLine(r.main, mainFont);
        const qreal advance = rows.main.width();
        // A text 300 px wide gets the scale 240 / 300 = 0.8, and the row's height shrinks by the
        // same factor; one of 200 px keeps 1.0.
        rows.mainScale = advance > TimerReadoutStyle::width ? TimerReadoutStyle::width / advance : 1.0;
        rows.mainHeight = QFontMetricsF(mainFont).height() * rows.mainScale;
    } else {
        rows.mainHeight = TimerReadoutStyle::awayIconSize;
    }
    // A gap is counted only for a row that is present: 12 px with both eyebrow and caption, 6 px
    // with one of them, none for the main row alone.
    const qreal gaps = (rows.eyebrowHeight > 0 ? TimerReadoutStyle::gap : 0) + (rows.caption.isEmpty() ? 0 : TimerReadoutStyle::gap);
    rows.total = rows.eyebrowHeight + rows.mainHeight + gaps + rows.captionLine * rows.caption.size();
    return rows;
}

void paintReadout(QPainter &p, const TimerReadout &r, const ReadoutLayout &rows, const QPointF &centre,
                  const QColor &mainColour)
{
    const qreal w = TimerReadoutStyle::width;
    const qreal left = centre.x() - w / 2;
    qreal y = centre.y() - rows.total / 2;
    p.save();
    if (r.eyebrow) {
        p.setPen(r.eyebrowColour);
        rows.eyebrow.draw(p, centre.x(), y);
        y += rows.eyebrowHeight + TimerReadoutStyle::gap;
    }
    if (!r.awayIcon.isEmpty()) {
        drawGlyph(p, QRectF(left, y, w, rows.mainHeight), r.awayIcon, TimerReadoutStyle::awayIconSize, r.awayColour);
    } else {
        p.save();
        // Moving the origin to the top centre of the row before scaling keeps that point fixed, so
        // a shrunken text stays centred. The inner restore() gives the caption its unscaled
        // coordinates back.
        p.translate(centre.x(), y);
        p.scale(rows.mainScale, rows.mainScale);
        p.setPen(mainColour);
        rows.main.draw(p, 0, 0);
        p.restore();
    }
    y += rows.mainHeight;
    if (!rows.caption.isEmpty()) {
        y += TimerReadoutStyle::gap;
        p.setPen(r.captionColour);
        for (const ShapedLine &line : rows.caption) {
            line.draw(p, centre.x(), y);
            y += rows.captionLine;
        }
    }
    p.restore();
}

} // namespace lumivanta
