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

qreal readoutMainScale(const QString &main)
{
    const qreal advance = QFontMetricsF(TimerReadoutStyle::mainFont()).horizontalAdvance(main);
    return advance > TimerReadoutStyle::width ? TimerReadoutStyle::width / advance : 1.0;
}

ReadoutLayout layoutReadout(const TimerReadout &r, const ReadoutLayout &shown)
{
    ReadoutLayout rows;
    if (shown.wrapped == r.caption) {
        rows.caption = shown.caption;
        rows.captionLine = shown.captionLine;
    } else {
        const QFont captionFont = TimerReadoutStyle::captionFont();
        rows.caption = readoutCaptionLines(r.caption, captionFont, TimerReadoutStyle::width);
        rows.captionLine = QFontMetricsF(captionFont).height();
    }
    rows.wrapped = r.caption;
    if (r.eyebrow)
        rows.eyebrow = QFontMetricsF(TimerReadoutStyle::eyebrowFont()).height();
    if (r.awayIcon.isEmpty()) {
        rows.mainScale = readoutMainScale(r.main);
        rows.main = QFontMetricsF(TimerReadoutStyle::mainFont()).height() * rows.mainScale;
    } else {
        rows.main = TimerReadoutStyle::awayIconSize;
    }
    const qreal gaps = (rows.eyebrow > 0 ? TimerReadoutStyle::gap : 0) + (rows.caption.isEmpty() ? 0 : TimerReadoutStyle::gap);
    rows.total = rows.eyebrow + rows.main + gaps + rows.captionLine * rows.caption.size();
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
        p.setFont(TimerReadoutStyle::eyebrowFont());
        p.setPen(r.eyebrowColour);
        p.drawText(QRectF(left, y, w, rows.eyebrow), Qt::AlignCenter | Qt::TextSingleLine, *r.eyebrow);
        y += rows.eyebrow + TimerReadoutStyle::gap;
    }
    if (!r.awayIcon.isEmpty()) {
        drawGlyph(p, QRectF(left, y, w, rows.main), r.awayIcon, TimerReadoutStyle::awayIconSize, r.awayColour);
    } else {
        const qreal scale = rows.mainScale;
        p.save();
        p.translate(centre.x(), y);
        p.scale(scale, scale);
        p.setFont(TimerReadoutStyle::mainFont());
        p.setPen(mainColour);
        const qreal unscaled = w / scale;
        p.drawText(QRectF(-unscaled / 2, 0, unscaled, rows.main / scale), Qt::AlignCenter | Qt::TextSingleLine, r.main);
        p.restore();
    }
    y += rows.main;
    if (!rows.caption.isEmpty()) {
        y += TimerReadoutStyle::gap;
        p.setFont(TimerReadoutStyle::captionFont());
        p.setPen(r.captionColour);
        for (const QString &line : rows.caption) {
            p.drawText(QRectF(left, y, w, rows.captionLine), Qt::AlignCenter | Qt::TextSingleLine, line);
            y += rows.captionLine;
        }
    }
    p.restore();
}

} // namespace lumivanta
