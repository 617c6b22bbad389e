/*
 * Draws the countdown ring from a cached picture and repaints as little of it as it can. A new
 * progress value invalidates only the part of the widget the arc's end has moved across. The next
 * paint then compares the picture with the current size, pixel ratio, colour and sweep, and
 * redraws all of it, the changed part or nothing. Angles run clockwise from the top throughout,
 * and the same corner points serve both for drawing and for finding the changed part, so the two
 * must stay in agreement.
 */
#include "app/screens/countdown_ring.h"

#include "app/l10n/app_localizations.h"
#include "app/screens/rolling_text.h"
#include "app/utils/theme_palette.h"
#include "app/utils/theme_style.h"
#include "app/widgets/elided_label.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QtMath>

namespace lumivanta {

namespace {

QFont timeFont()
{
    // A copy of the theme's style, so the changes below stay local. As it derives from the theme,
    // the font is fetched again on a palette change.
    TextStyle style = currentTheme().textTheme.displayLarge;
    style.pixelSize = CountdownRing::timePixelSize;
    style.weight = 300;
    style.letterSpacing = 0;
    return style.tabularFont();
}

// How far the arc's stroke reaches from its outline: half its width, and the antialiased edge.
constexpr qreal strokeReach = CountdownRing::strokeWidth / 2 + 2;

} // namespace

CountdownRing::CountdownRing(QWidget *parent)
    : QWidget(parent), _time(new RollingText), _caption(new ElidedLabel(&TextTheme::bodyMedium))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    _time->setTextFont(timeFont());
    _caption->setColourRole(&ColorScheme::onSurfaceVariant);
    _caption->setAlignment(Qt::AlignCenter);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Equal stretches above and below keep the time and its caption together in the middle of the
    // circle.
    column->addStretch(1);
    column->addWidget(_time);
    column->addWidget(_caption);
    column->addStretch(1);
    retranslate();
}

void CountdownRing::setTimeText(const QString &text)
{
    _time->setText(text);
}

void CountdownRing::setProgress(qreal progress)
{
    if (progress == _progress)
        return;
    // Compared by sweep, since values outside 0..1 can differ without a visible change: going from
    // 1.2 to 1.0 leaves the arc at 360 degrees and needs no repaint.
    const qreal before = sweepDegrees();
    _progress = progress;
    if (sweepDegrees() != before)
        update(arcChange(before, sweepDegrees()).toAlignedRect());
}

qreal CountdownRing::sweepDegrees() const
{
    return std::clamp(_progress, 0.0, 1.0) * 360;
}

QSize CountdownRing::sizeHint() const
{
    return QSize(qCeil(circleDiameter), qCeil(circleDiameter));
}

void CountdownRing::retranslate()
{
    _caption->setText(AppLocalizations::of(this).breakRemaining());
}

void CountdownRing::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else if (event->type() == QEvent::PaletteChange)
        _time->setTextFont(timeFont());
    QWidget::changeEvent(event);
}

CountdownRing::Looks CountdownRing::looks() const
{
    // Whatever makes the whole picture out of date belongs here. The sweep is left out because it
    // calls for a partial redraw only.
    return {size(), devicePixelRatioF(), AppColor::balmOn(currentTheme().brightness).rgba()};
}

QPointF CountdownRing::arcPoint(qreal degrees) const
{
    // The stroke is centred on the ring's outline, so the ring keeps its 260 diameter.
    const qreal r = (ringDiameter - strokeWidth) / 2;
    // QRectF gives the true middle; QRect::center() would round 140 down to 139 for a width of
    // 280.
    const QPointF centre = QRectF(rect()).center();
    const qreal a = qDegreesToRadians(degrees);
    // Sine for x and minus cosine for y, as y grows downwards: 0 degrees is the top and 90 the
    // right. In a 280 x 280 widget r is 126, so 90 degrees lies at (266, 140).
    return {centre.x() + r * std::sin(a), centre.y() - r * std::cos(a)};
}

QRectF CountdownRing::arcChange(qreal fromDegrees, qreal toDegrees) const
{
    // From the corner before the nearer end, whose last piece turns with the end.
    const qreal lo = std::floor(std::min(fromDegrees, toDegrees) / arcStepDegrees) * arcStepDegrees;
    const qreal hi = std::max(fromDegrees, toDegrees);
    // The ends and the quarter points between them, widened by the round caps and the
    // antialiased edge.
    QPointF top = arcPoint(lo), bottom = top;
    const auto take = [&](QPointF p) {
        top = QPointF(std::min(top.x(), p.x()), std::min(top.y(), p.y()));
        bottom = QPointF(std::max(bottom.x(), p.x()), std::max(bottom.y(), p.y()));
    };
    take(arcPoint(hi));
    // The circle reaches its extremes at the quarter points, which the two ends alone can miss.
    // From 100 to 80 degrees both ends have x near 264.1, but the arc bulges to 266 at 90.
    for (qreal q = std::ceil(lo / 90) * 90; q < hi; q += 90)
        take(arcPoint(q));
    return QRectF(top, bottom).adjusted(-strokeReach, -strokeReach, strokeReach, strokeReach);
}

void CountdownRing::renderRing(const QRect &part)
{
    const qreal dpr = _picture.devicePixelRatio();
    // The part is in device pixels while the painter works in logical ones: at a ratio of 2, a
    // part 100 x 60 at (20, 40) becomes a clip 50 x 30 at (10, 20).
    const QRectF clip(QPointF(part.topLeft()) / dpr, QSizeF(part.size()) / dpr);
    const QColor balm = AppColor::balmOn(currentTheme().brightness);
    const QPointF centre = QRectF(rect()).center();
    QPainter p(&_picture);
    p.setClipRect(clip);
    // Source mode replaces the old pixels with transparent ones. Blending would leave them in
    // place, and the translucent fills below would grow denser with each redraw.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(clip, Qt::transparent);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(withOpacity(balm, 0.12));
    p.drawEllipse(centre, circleDiameter / 2, circleDiameter / 2);

    const qreal r = (ringDiameter - strokeWidth) / 2;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withOpacity(balm, 0.2), strokeWidth));
    p.drawEllipse(centre, r, r);
    // In 1/16 degree, as the toolkit's arc call takes it.
    const qreal sweep = qRound(sweepDegrees() * 16) / 16.0;
    if (sweep > 0) {
        // Through fixed corners, so that the arc's pixels away from its end stay the same when
        // the end moves. Only the pieces that reach into the part are stroked: the others, their
        // joins and the caps where a run of pieces is cut lie outside it.
        QPainterPath arc;
        bool open = false;
        // A sweep of 2.5 degrees gives pieces from 0 to 1, 1 to 2 and 2 to 2.5; the last one is
        // cut at the sweep.
        for (int i = 0; i * arcStepDegrees < sweep; ++i) {
            const QPointF from = arcPoint(i * arcStepDegrees);
            const QPointF to = arcPoint(std::min((i + 1) * arcStepDegrees, sweep));
            // The end points come in any order around the circle, and widening works only on a
            // rectangle with positive sides.
            const QRectF piece = QRectF(from, to).normalized();
            if (!piece.adjusted(-strokeReach, -strokeReach, strokeReach, strokeReach).intersects(clip)) {
                // The next piece that is drawn must start with its own moveTo, or a straight line
                // would bridge the gap.
                open = false;
                continue;
            }
            if (!open)
                arc.moveTo(from);
            arc.lineTo(to);
            open = true;
        }
        p.strokePath(arc, QPen(balm, strokeWidth, Qt::SolidLine, Qt::RoundCap));
    }
    // Stored unrounded, because paintEvent compares it with sweepDegrees() for equality.
    _pictureSweep = sweepDegrees();
}

void CountdownRing::paintEvent(QPaintEvent *event)
{
    const Looks now = looks();
    if (_picture.isNull() || now != _pictured) {
        // A new QImage holds undefined pixels; rendering its whole rectangle clears them first.
        _picture = QImage((QSizeF(now.size) * now.dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
        _picture.setDevicePixelRatio(now.dpr);
        _pictured = now;
        renderRing(_picture.rect());
    } else if (sweepDegrees() != _pictureSweep) {
        // Measured from the sweep last drawn, not the one last set, so several progress changes
        // between two paints are covered at once.
        const QRectF changed = arcChange(_pictureSweep, sweepDegrees());
        renderRing(QRectF(changed.topLeft() * now.dpr, changed.size() * now.dpr).toAlignedRect() & _picture.rect());
    }
    QPainter p(this);
    _underlay.paint(p, event->region());
    const QRect dirty = event->rect();
    // The source rectangle is in the image's own pixels, hence the scaling by the pixel ratio.
    p.drawImage(dirty, _picture, QRectF(QPointF(dirty.topLeft()) * now.dpr, QSizeF(dirty.size()) * now.dpr));
}

void CountdownRing::showEvent(QShowEvent *event)
{
    _underlay.setActive(true);
    QWidget::showEvent(event);
}

void CountdownRing::hideEvent(QHideEvent *event)
{
    _underlay.setActive(false);
    // Frees the memory while hidden; the null picture makes the first paint after showing render
    // everything.
    _picture = QImage();
    QWidget::hideEvent(event);
}

} // namespace lumivanta
