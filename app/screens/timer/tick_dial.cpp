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
    const qreal a = qDegreesToRadians(degrees);
    return centre + QPointF(r * std::sin(a), -r * std::cos(a));
}

} // namespace

DialFace DialFace::of(const TimerDisplayContent &c)
{
    return DialFace{c.progress, c.accent, c.active, c.showKnob, c.showWaves, c.wavesLabel, c.wavesLabelColour, c.readout};
}

TickDial::TickDial(QWidget *parent)
    : QWidget(parent), _fade(new Tween(this, crossFadeMs, QEasingCurve::Linear, 1.0))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(_fade, &Tween::changed, this, [this] {
        if (!_fade->isRunning())
            _previous = QImage();
    });
}

void TickDial::setFace(const DialFace &face)
{
    if (face == _face)
        return;
    DialFace readoutOnly = _face;
    readoutOnly.readout = face.readout;
    _face = face;
    // A new readout alone (each tick) repaints only the middle.
    if (readoutOnly == face && !isCrossFading())
        update(readoutArea());
    else
        update();
}

void TickDial::crossFadeTo(const DialFace &face)
{
    if (!isVisible()) {
        _face = face;
        _fade->jumpTo(1.0);
        update();
        return;
    }
    QImage shown = isCrossFading() ? composite() : renderFace(_face);
    _fade->jumpTo(0.0);
    _previous = std::move(shown);
    _face = face;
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
    return int(std::lround(ticks * std::clamp(progress, 0.0, 1.0)));
}

QColor TickDial::tickColour(int i, const DialFace &face, const QColor &track)
{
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
    const qreal s = dialScale();
    const QPointF c = dialRect().center();
    const qreal w = TimerReadoutStyle::width * s, h = (faceInset + side / 2) * s;
    return QRectF(c.x() - w / 2 - 4, c.y() - h / 2, w + 8, h).toAlignedRect();
}

void TickDial::paintFace(QPainter &p, const DialFace &face) const
{
    const AppTheme &theme = currentTheme();
    const bool dark = theme.isDark();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF square = dialRect();
    p.translate(square.topLeft());
    p.scale(dialScale(), dialScale());
    const QPointF centre(side / 2, side / 2);

    // Waves, reaching beyond the square.
    if (face.showWaves) {
        for (size_t i = 0; i < ringDiameters.size(); ++i) {
            p.setPen(QPen(withOpacity(face.accent, 0.24 - 0.035 * qreal(i)), 1));
            p.setBrush(Qt::NoBrush);
            const qreal r = ringDiameters[i] / 2;
            p.drawEllipse(centre, r, r);
        }
        if (face.wavesLabel) {
            const QColor colour = face.wavesLabelColour.value_or(face.accent);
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

    paintReadout(p, face.readout, centre, theme.colors.onSurface);
    p.restore();
}

QImage TickDial::renderFace(const DialFace &face) const
{
    const qreal dpr = devicePixelRatioF();
    QImage image((QSizeF(size()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    QPainter p(&image);
    paintFace(p, face);
    return image;
}

QImage TickDial::composite() const
{
    QImage image = renderFace(_face);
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
    p.setOpacity(QEasingCurve(QEasingCurve::OutCubic).valueForProgress(t));
    p.drawImage(QPointF(0, 0), incoming);
}

void TickDial::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (!isCrossFading() || _previous.isNull())
        paintFace(p, _face);
    else
        paintCrossFade(p, renderFace(_face));
}

} // namespace lumivanta
