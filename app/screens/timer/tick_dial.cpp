/*
 * Paints the dial from a DialFace, doing as little work as each change allows. setFace() swaps the
 * face in place and invalidates only the areas that differ, while crossFadeTo() first keeps a
 * picture of what is on screen and lets the tween blend it into the new face. Outside a fade,
 * paintEvent() copies a cached picture of the ring and draws only the readout afresh. All drawing
 * uses the coordinates of the 360 square, which toSquare() maps into the fit area.
 */
#include "app/screens/timer/tick_dial.h"

#include "app/screens/timer/timer_readout.h"
#include "app/utils/shadow_painter.h"
#include "app/utils/theme_palette.h"
#include "app/utils/theme_style.h"
#include "app/widgets/tween.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QtMath>
#include <algorithm>

namespace lumivanta {

namespace {

// The point at `r` from the centre, `degrees` clockwise from twelve o'clock.
QPointF onCircle(const QPointF &centre, qreal r, qreal degrees)
{
    // Widget y grows downwards, hence the minus: with r = 10, 0 degrees gives (0, -10) and 90
    // degrees gives (10, 0) from the centre.
    const qreal a = qDegreesToRadians(degrees);
    return centre + QPointF(r * std::sin(a), -r * std::cos(a));
}

// What a face shows apart from its readout and progress.
DialFace withoutProgress(DialFace face)
{
    face.progress = 0;
    face.readout = {};
    return face;
}

// An inactive dial draws all its ticks in the track colour and no knob, so its progress counts as
// 0 and cannot cause a repaint of the ring.
int shownTicks(const DialFace &face)
{
    return face.active ? TickDial::passedTicks(face.progress) : 0;
}

} // namespace

DialFace DialFace::of(const TimerDisplayContent &c)
{
    // Initialised by position: the values must stay in the order in which DialFace declares its
    // members.
    return DialFace{c.progress, c.accent, c.active, c.showKnob, c.showWaves, c.wavesLabel, c.wavesLabelColour, c.readout};
}

TickDial::TickDial(QWidget *parent)
    : QWidget(parent), _fade(new Tween(this, crossFadeMs, QEasingCurve::Linear, 1.0))
{
    // The dial may lie over other widgets with its empty corners and waves, so clicks have to pass
    // through to them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    _layout = layoutReadout(_face.readout);
    // A change reported while the tween is not running means the fade is over, and the outgoing
    // picture is dropped.
    connect(_fade, &Tween::changed, this, [this] {
        if (!_fade->isRunning())
            _previous = QImage();
    });
}

void TickDial::setFace(const DialFace &face)
{
    if (face == _face)
        return;
    // Taken before adopt(), which can change the layout's height. Joined with the new area below,
    // it makes sure the old text is erased too.
    const QRect shownReadout = readoutArea();
    const DialFace shown = _face;
    adopt(face);
    // During a fade the whole widget is a blend of two pictures, so a partial update would not do.
    if (isCrossFading()) {
        update();
        return;
    }
    // Each second brings a new readout and progress; the ticks and the knob move only when the
    // progress reaches another tick. Repaint only what changes.
    const QRegion readout = QRegion(shownReadout) + readoutArea();
    // Going from progress 0.50 to 0.505 keeps 30 ticks and repaints the readout alone; 0.51 rounds
    // to 31 ticks and adds the ring area. Any other difference, such as the accent or the waves,
    // can reach the whole widget.
    if (withoutProgress(shown) != withoutProgress(face))
        update();
    else if (shownTicks(shown) != shownTicks(face))
        update(readout + ringArea());
    else
        update(readout);
}

void TickDial::adopt(const DialFace &face)
{
    // The comparison needs the old face, so it comes before the assignment. _layout must always
    // belong to _face.readout, as painting uses the two together.
    if (face.readout != _face.readout)
        _layout = layoutReadout(face.readout, _layout);
    _face = face;
}

void TickDial::crossFadeTo(const DialFace &face)
{
    if (!isVisible()) {
        adopt(face);
        _fade->jumpTo(1.0);
        update();
        return;
    }
    // A fade that interrupts another starts from the blend on screen, so nothing jumps. The
    // picture is taken before jumpTo(), because composite() reads the current fade value, and
    // stored after it, because a change reported by a resting tween clears _previous.
    QImage shown = isCrossFading() ? composite() : renderFace();
    _fade->jumpTo(0.0);
    _previous = std::move(shown);
    adopt(face);
    _fade->setTarget(1.0);
    update();
}

bool TickDial::isCrossFading() const
{
    return _fade->isRunning();
}

void TickDial::setFitArea(const QRectF &area)
{
    _fitArea = area;
    update();
}

qreal TickDial::dialScale() const
{
    const QRectF area = _fitArea.value_or(QRectF(rect()));
    // An area of 270 × 500 gives 0.75 and one of 720 × 720 gives 1. The lower bound keeps an area
    // of negative size from mirroring the dial.
    return std::clamp(std::min(area.width(), area.height()) / side, 0.0, 1.0);
}

QRectF TickDial::dialRect() const
{
    const QRectF area = _fitArea.value_or(QRectF(rect()));
    const qreal edge = side * dialScale();
    return QRectF(area.center() - QPointF(edge / 2, edge / 2), QSizeF(edge, edge));
}

int TickDial::passedTicks(double progress)
{
    // Rounds to the nearest tick: 0.26 gives 15.6 and so 16. Progress above 1 gives 60.
    return int(std::lround(ticks * std::clamp(progress, 0.0, 1.0)));
}

QColor TickDial::tickColour(int i, const DialFace &face, const QColor &track)
{
    // With 15 ticks passed, 0 to 14 are in the track colour and tick 15, where the knob sits, is
    // the first in the accent.
    if (i < passedTicks(face.progress) || !face.active)
        return track;
    return i % 5 == 0 ? face.accent : withOpacity(face.accent, 0.72);
}

QColor TickDial::trackColour()
{
    return withOpacity(currentTheme().colors.onSurface, 0.13);
}

QRect TickDial::readoutArea() const
{
    // A little wider and taller for the glyphs' overhang.
    const qreal s = dialScale();
    const QPointF c = dialRect().center();
    const qreal w = (TimerReadoutStyle::width + 8) * s, h = (_layout.total + 4) * s;
    return QRectF(c.x() - w / 2, c.y() - h / 2, w, h).toAlignedRect();
}

QRect TickDial::ringArea() const
{
    // The knob's halo reaches a little inside; the round caps a little outside.
    return dialRect().adjusted(-2, -2, 2, 2).toAlignedRect();
}

void TickDial::toSquare(QPainter &p) const
{
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF square = dialRect();
    // The move comes before the scaling, since the corner is given in unscaled widget coordinates.
    p.translate(square.topLeft());
    p.scale(dialScale(), dialScale());
}

void TickDial::paintFace(QPainter &p) const
{
    paintRing(p, _face);
    paintMiddle(p);
}

void TickDial::paintMiddle(QPainter &p) const
{
    p.save();
    toSquare(p);
    paintReadout(p, _face.readout, _layout, QPointF(side / 2, side / 2), currentTheme().colors.onSurface);
    p.restore();
}

void TickDial::paintRing(QPainter &p, const DialFace &face) const
{
    const AppTheme &theme = currentTheme();
    const bool dark = theme.isDark();
    p.save();
    toSquare(p);
    const QPointF centre(side / 2, side / 2);

    // Waves, reaching beyond the square.
    if (face.showWaves) {
        for (size_t i = 0; i < ringDiameters.size(); ++i) {
            // Each ring is fainter than the one inside it, from 0.24 down to 0.065 for the sixth.
            p.setPen(QPen(withOpacity(face.accent, 0.24 - 0.035 * qreal(i)), 1));
            p.setBrush(Qt::NoBrush);
            const qreal r = ringDiameters[i] / 2;
            p.drawEllipse(centre, r, r);
        }
        if (face.wavesLabel) {
            const QColor colour = face.wavesLabelColour.value_or(face.accent);
            // The label's radius of 260 puts the dot on the second ring, 520 across, to the upper
            // left.
            const QPointF dot = onCircle(centre, wavesLabelRadius, wavesLabelAngle);
            p.setPen(Qt::NoPen);
            p.setBrush(withOpacity(colour, 0.25));
            p.drawEllipse(dot, 5 + 4, 5 + 4);
            p.setBrush(colour);
            p.drawEllipse(dot, 5, 5);
            const QFont font = theme.textTheme.labelMedium.tabularFont();
            const QFontMetricsF fm(font);
            p.setFont(font);
            p.setPen(colour);
            p.drawText(QRectF(dot.x() + 5 + 8, dot.y() - fm.height() / 2, fm.horizontalAdvance(*face.wavesLabel) + 2,
                              fm.height()),
                       Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, *face.wavesLabel);
        }
    }

    // Face.
    const QRectF disc(faceInset, faceInset, side - 2 * faceInset, side - 2 * faceInset);
    drawBoxShadows(p, disc, disc.width() / 2, {{QColor(0, 0, 0, qRound((dark ? 0.32 : 0.06) * 255)), QPointF(0, 14), 40}});
    p.setPen(QPen(AppColor::hairline(theme.brightness), 1));
    p.setBrush(dark ? hexColor(0x171B23) : QColor(Qt::white));
    p.drawEllipse(disc.adjusted(0.5, 0.5, -0.5, -0.5));

    // Ticks.
    const QColor track = trackColour();
    for (int i = 0; i < ticks; ++i) {
        const bool major = i % 5 == 0;
        QPen pen(tickColour(i, face, track), major ? 3 : 2);
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        // Ticks stand 6 degrees apart. Every fifth runs from radius 161 to 177, the others from
        // 168, so all stay clear of the disc, whose radius is 152.
        p.drawLine(onCircle(centre, radius - (major ? 17 : 10), 6.0 * i), onCircle(centre, radius - 1, 6.0 * i));
    }

    // Knob.
    if (face.showKnob && face.active) {
        const QPointF knob = onCircle(centre, radius - 10, 6.0 * passedTicks(face.progress));
        p.setPen(Qt::NoPen);
        p.setBrush(withOpacity(face.accent, 0.35));
        p.drawEllipse(knob, 9, 9);
        p.setBrush(Qt::white);
        p.drawEllipse(knob, 5, 5);
    }
    p.restore();
}

const QImage &TickDial::ringPicture() const
{
    const qreal dpr = devicePixelRatioF();
    // The key has to cover whatever paintRing() depends on, or a stale picture stays on screen. Of
    // the theme it holds only the brightness; other theme changes rely on relayout() dropping the
    // picture.
    RingKey key{withoutProgress(_face), shownTicks(_face), size(), dpr, dialRect(), currentTheme().brightness};
    if (_ring.isNull() || key != _ringKey) {
        // Painted again in the same buffer when only the ticks moved.
        const QSize pixels = (QSizeF(size()) * dpr).toSize();
        if (_ring.size() != pixels)
            _ring = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        // Set before the painter is opened, so that paintRing() can work in widget coordinates at
        // any pixel ratio.
        _ring.setDevicePixelRatio(dpr);
        _ring.fill(Qt::transparent);
        QPainter p(&_ring);
        paintRing(p, _face);
        _ringKey = std::move(key);
    }
    return _ring;
}

void TickDial::relayout()
{
    _ring = QImage();
    // Laid out without the previous layout, since the fonts it was measured with may have changed.
    _layout = layoutReadout(_face.readout);
    update();
}

QImage TickDial::renderFace() const
{
    const qreal dpr = devicePixelRatioF();
    QImage image((QSizeF(size()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    QPainter p(&image);
    paintFace(p);
    return image;
}

QImage TickDial::composite() const
{
    QImage image = renderFace();
    QImage out(image.size(), QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(image.devicePixelRatio());
    out.fill(Qt::transparent);
    QPainter p(&out);
    paintCrossFade(p, image);
    return out;
}

void TickDial::paintCrossFade(QPainter &p, const QImage &incoming) const
{
    const qreal t = _fade->toReal();
    p.setOpacity(1 - t);
    p.drawImage(QPointF(0, 0), _previous);
    // The new face gains faster than the old one fades: at t = 0.5 the old is drawn at 0.5 and the
    // new at 0.875.
    p.setOpacity(QEasingCurve(QEasingCurve::OutCubic).valueForProgress(t));
    p.drawImage(QPointF(0, 0), incoming);
}

void TickDial::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    if (isCrossFading() && !_previous.isNull()) {
        paintCrossFade(p, renderFace());
        return;
    }
    // The ring is kept as a picture: a new second paints only the readout over it.
    const QImage &ring = ringPicture();
    const QRect dirty = event->rect();
    const qreal dpr = ring.devicePixelRatio();
    // The source rectangle is in the picture's pixels: at a ratio of 2, a dirty corner at (10, 20)
    // is read from (20, 40).
    p.drawImage(dirty, ring, QRectF(QPointF(dirty.topLeft()) * dpr, QSizeF(dirty.size()) * dpr));
    paintMiddle(p);
}

void TickDial::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange)
        relayout(); // the theme's colours and fonts
    QWidget::changeEvent(event);
}

void TickDial::hideEvent(QHideEvent *event)
{
    // Frees the buffer while hidden; ringPicture() finds it null and paints it again at the next
    // paint.
    _ring = QImage();
    QWidget::hideEvent(event);
}

} // namespace lumivanta
