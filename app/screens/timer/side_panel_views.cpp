/*
 * Paints the side panel's small views: a meter, a strip of day squares, a bar of rhythm blocks,
 * and legend and stat rows built from child widgets. The painted views work out their geometry
 * from the current size on each call and store none of it, so a resize needs no extra step.
 * DayStrip uses squareAt() for both painting and tooltips, and RhythmBar paints what blockRects()
 * returns, so what is drawn and what is measured agree.
 */
#include "app/screens/timer/side_panel_views.h"

#include "app/utils/theme_palette.h"
#include "app/utils/theme_style.h"
#include "app/widgets/colour_shapes.h"
#include "app/widgets/elided_label.h"
#include "app/widgets/glyph.h"

#include <QHBoxLayout>
#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <algorithm>

namespace lumivanta {

Meter::Meter(qreal value, QColor colour, QWidget *parent) : QWidget(parent), _value(value), _colour(colour)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(height_);
}

void Meter::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QRectF track(rect());
    const qreal r = track.height() / 2;
    p.setBrush(currentTheme().divider);
    p.drawRoundedRect(track, r, r);
    // Values outside 0 to 1 are limited, so 1.3 fills the track and -0.2 leaves it empty; for an
    // empty one only the track is drawn.
    const qreal fill = std::clamp<qreal>(_value, 0, 1) * track.width();
    if (fill <= 0)
        return;
    p.setBrush(_colour);
    p.drawRoundedRect(QRectF(track.left(), track.top(), fill, track.height()), r, r);
}

DayStrip::DayStrip(std::vector<DayCell> cells, QString noDataTip, QWidget *parent)
    : QWidget(parent), _cells(std::move(cells)), _noDataTip(std::move(noDataTip))
{
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Squares need a height that follows the width, so the layout must ask heightForWidth().
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QRectF DayStrip::squareAt(int i) const
{
    const int n = int(_cells.size());
    if (n == 0)
        return {};
    // The gaps lie only between squares, one fewer than there are cells, and the rest of the width
    // is shared equally. Without cells the early return avoids a division by zero.
    const qreal edge = (width() - gap * (n - 1)) / n;
    return QRectF(i * (edge + gap), 0, edge, edge);
}

QColor DayStrip::colourAt(int i) const
{
    const AppTheme &theme = currentTheme();
    // The index is not checked here or in toolTipAt(); callers must stay within the cells, as the
    // loops below do.
    return dayCellColour(_cells[size_t(i)], theme.brightness, theme.divider);
}

QString DayStrip::toolTipAt(int i) const
{
    const DayCell &cell = _cells[size_t(i)];
    return cell.hasData ? QString::number(cell.score) : _noDataTip;
}

int DayStrip::heightForWidth(int width) const
{
    // Counting at least one cell keeps the division valid for an empty strip, and the height is at
    // least 1 px even when the gaps use up the width.
    const int n = std::max<int>(1, int(_cells.size()));
    return std::max(1, int((width - gap * (n - 1)) / n));
}

QSize DayStrip::sizeHint() const { return QSize(240, heightForWidth(240)); }

bool DayStrip::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        for (int i = 0; i < int(_cells.size()); ++i) {
            if (squareAt(i).contains(help->pos())) {
                // Given the square's rectangle, Qt hides the tip once the pointer leaves that
                // square, so a neighbour can show its own.
                QToolTip::showText(help->globalPos(), toolTipAt(i), this, squareAt(i).toAlignedRect());
                return true;
            }
        }
        // Over a gap no square matches, so a tip still showing is taken away.
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    return QWidget::event(event);
}

void DayStrip::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < int(_cells.size()); ++i) {
        p.setBrush(colourAt(i));
        p.drawRoundedRect(squareAt(i), 3, 3);
    }
}

RhythmBar::RhythmBar(std::vector<RhythmBlock> blocks, QWidget *parent) : QWidget(parent), _blocks(std::move(blocks))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(10);
}

std::vector<QRectF> RhythmBar::blockRects() const
{
    // Shares are summed in 64 bits: 32 blocks of the largest share still fit.
    std::int64_t total = 0;
    // The total comes first because each width is a fraction of it: blocks of 25 and 5 minutes in
    // a 300 px bar get 250 and 50 px. rhythmWidth() gives at least 1, so the total is zero only
    // without blocks.
    for (const RhythmBlock &b : _blocks)
        total += rhythmWidth(b.seconds);
    std::vector<QRectF> rects;
    qreal x = 0;
    for (const RhythmBlock &b : _blocks) {
        const qreal w = total > 0 ? width() * qreal(rhythmWidth(b.seconds)) / qreal(total) : 0;
        rects.emplace_back(x, 0, w, height());
        // Positions add up unrounded, so each block starts exactly where the one before it ends.
        x += w;
    }
    return rects;
}

void RhythmBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QRectF whole(rect());
    QPainterPath clip;
    clip.addRoundedRect(whole, whole.height() / 2, whole.height() / 2);
    // The blocks are plain rectangles; the clip rounds the two ends of the whole bar, whichever
    // blocks lie there.
    p.setClipPath(clip);
    const std::vector<QRectF> rects = blockRects();
    // blockRects() returns one rectangle for each block in the same order, so one index serves
    // both lists.
    for (size_t i = 0; i < rects.size(); ++i)
        p.fillRect(rects[i], _blocks[i].color);
}

LegendDot::LegendDot(QColor colour, const QString &label, QWidget *parent) : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    // Style and colour are named by pointers to theme members instead of a fixed font and colour.
    // The layout, already installed on this widget, makes the label its child.
    auto *text = new ElidedLabel(&TextTheme::labelSmall);
    text->setColourRole(&ColorScheme::onSurfaceVariant);
    text->setText(label);
    row->addWidget(new ColourShape(colour, 10, 3), 0, Qt::AlignVCenter);
    row->addWidget(text);
}

StatRow::StatRow(QColor colour, const QString &icon, const QString &label, const QString &value, QWidget *parent)
    : QWidget(parent), _label(new ElidedLabel(&TextTheme::bodyMedium)), _value(new ElidedLabel(&TextTheme::titleSmall))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    _label->setText(label);
    _label->setColourRole(&ColorScheme::onSurfaceVariant);
    _value->setText(value);
    _value->setTabular(true);
    _value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(new GlyphDisc(icon, colour, 26, 14, 0.12));
    // The stretch gives spare width to the label, which pushes the value to the right edge.
    row->addWidget(_label, 1);
    row->addWidget(_value);
}

// The texts are read back from the labels, so there is no second copy to keep in step.
QString StatRow::label() const { return _label->text(); }
QString StatRow::value() const { return _value->text(); }

} // namespace lumivanta
