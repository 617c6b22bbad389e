/*
 * Paints a glass surface in layers whose looks come from the level's style, the theme and the
 * panel's own settings. Levels without a blur are painted straight to the widget. For the others
 * paintEvent() first updates the backdrop, then compares a key of all that shaped the kept picture
 * and redraws it through paintSurface() only when the key differs. The setters therefore just
 * store a value and ask for a repaint.
 */
#include "app/widgets/glass_panel.h"

#include "app/utils/shadow_painter.h"
#include "app/utils/theme_palette.h"
#include "app/utils/theme_style.h"
#include "app/widgets/single_child.h"

#include <QPaintEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace lumivanta {

QString toString(GlassLevel level)
{
    switch (level) {
    case GlassLevel::chrome:
        return QStringLiteral("GlassLevel.chrome");
    case GlassLevel::panel:
        return QStringLiteral("GlassLevel.panel");
    case GlassLevel::sheet:
        return QStringLiteral("GlassLevel.sheet");
    case GlassLevel::card:
        break;
    }
    return QStringLiteral("GlassLevel.card");
}

// Values in order: fill opacity, blur sigma and saturation, corner radius, shadow. The card has
// sigma 0, so paintEvent() neither filters nor keeps a picture for it.
GlassLevelStyle glassLevelStyle(GlassLevel level)
{
    switch (level) {
    case GlassLevel::chrome:
        return {0.72, {40, 2.0}, 20, Elevation::resting};
    case GlassLevel::panel:
        return {0.62, {28, 1.85}, 20, Elevation::floating};
    case GlassLevel::sheet:
        return {0.88, {60, 1.15}, 20, Elevation::floating};
    case GlassLevel::card:
        break;
    }
    return {0.52, {0, 1}, 14, std::nullopt};
}

GlassPanel::GlassPanel(GlassLevel level, QWidget *parent)
    : QWidget(parent), _level(level), _layout(new QVBoxLayout(this))
{
    _layout->setContentsMargins(0, 0, 0, 0);
    _layout->setSpacing(0);
}

void GlassPanel::setChild(QWidget *child)
{
    replaceChild(_layout, _child, child);
}

void GlassPanel::setLevel(GlassLevel level)
{
    if (level == _level)
        return;
    _level = level;
    update();
}

void GlassPanel::setPadding(const QMargins &padding)
{
    // The layout's margins are the only place the padding is kept; padding() reads it back from
    // there.
    _layout->setContentsMargins(padding);
}

QMargins GlassPanel::padding() const
{
    return _layout->contentsMargins();
}

void GlassPanel::setBorderRadius(std::optional<CornerRadii> radii)
{
    if (radii == _radii)
        return;
    _radii = radii;
    update();
}

CornerRadii GlassPanel::radii() const
{
    // Resolved on every call, so without radii of its own the panel follows a later change of
    // level.
    return _radii.value_or(CornerRadii::all(glassLevelStyle(_level).radius));
}

void GlassPanel::setTint(std::optional<QColor> tint)
{
    if (tint == _tint)
        return;
    _tint = tint;
    update();
}

void GlassPanel::setShowBorder(bool show)
{
    if (show == _showBorder)
        return;
    _showBorder = show;
    update();
}

void GlassPanel::hideEvent(QHideEvent *event)
{
    // A hidden window keeps no pictures.
    _backdrop.clear();
    // paintEvent() tests for a null picture before it looks at the key, so the old key can stay.
    _surface = QImage();
    QWidget::hideEvent(event);
}

QColor GlassPanel::fillColor() const
{
    const bool dark = currentTheme().isDark();
    return withOpacity(dark ? hexColor(0x1E232D) : QColor(Qt::white), glassLevelStyle(_level).fillOpacity);
}

QColor GlassPanel::borderColor() const
{
    return withOpacity(Qt::white, currentTheme().isDark() ? 0.15 : 0.8);
}

QColor GlassPanel::sheenColor() const
{
    const bool dark = currentTheme().isDark();
    const qreal opacity = _tint ? (dark ? 0.0675 : 0.09) : (dark ? 0.0315 : 0.07);
    return withOpacity(_tint.value_or(QColor(Qt::white)), opacity);
}

// The order matters, as each translucent layer tints those below it: backdrop, shadow, fill,
// border, sheen. With a blur, _backdrop must be up to date before the call.
void GlassPanel::paintSurface(QPainter &p) const
{
    const GlassLevelStyle style = glassLevelStyle(_level);
    const QRectF box = rect();
    const CornerRadii corners = radii();
    const QPainterPath outline = roundedPath(box, corners);

    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const bool square = corners == CornerRadii::all(0);
    if (square)
        p.setClipRect(box); // much cheaper than a path
    else
        p.setClipPath(outline);
    // The source rectangle is in reduced pixels and is stretched to the full box; the smooth
    // transform set above keeps the enlarged pixels from showing as blocks.
    if (style.backdrop.sigma > 0)
        p.drawImage(box, _backdrop.image(), _backdrop.source());
    if (style.shadow)
        drawBoxShadows(p, box, corners.largest(), AppShadow::of(*style.shadow, currentTheme().brightness));
    if (square)
        p.fillRect(box, fillColor());
    else
        p.fillPath(outline, fillColor());
    if (_showBorder) {
        CornerRadii inner = corners;
        // The border's path runs half a pixel inside the box, so its 1 pixel stroke fits in the
        // clip. The radii shrink with it to keep the curves parallel, 14 becoming 13.5, and stop
        // at 0.
        for (qreal *r : {&inner.topLeft, &inner.topRight, &inner.bottomRight, &inner.bottomLeft})
            *r = std::max<qreal>(0, *r - 0.5);
        p.setPen(QPen(borderColor(), 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(roundedPath(box.adjusted(0.5, 0.5, -0.5, -0.5), inner));
    }
    const QColor sheen = sheenColor();
    QLinearGradient band(0, 0, 0, sheenHeight);
    band.setColorAt(0, sheen);
    // Fades to the same colour without opacity. On a panel lower than sheenHeight the clip cuts
    // the band: at a height of 40 it ends half faded.
    band.setColorAt(1, withOpacity(sheen, 0));
    p.fillRect(QRectF(0, 0, box.width(), sheenHeight), band);
}

void GlassPanel::paintEvent(QPaintEvent *event)
{
    const GlassLevelStyle style = glassLevelStyle(_level);
    QPainter p(this);
    if (style.backdrop.sigma <= 0) {
        paintSurface(p);
        return;
    }
    // With a backdrop the whole surface is kept as a picture until its backdrop or looks change.
    _backdrop.update(this, style.backdrop, event->region());
    const qreal dpr = devicePixelRatioF();
    // Built after the backdrop update, so a new filtering shows as a new count and a move within
    // the same area as a new source. Anything else paintSurface() comes to depend on must join the
    // key, or the old picture would stay on screen.
    const SurfaceKey key{size(), dpr, _backdrop.filterCount(), _backdrop.source(), currentTheme().brightness,
                         _level, radii(), _tint, _showBorder};
    if (_surface.isNull() || key != _surfaceKey) {
        // Held in device pixels: 300 × 200 at a ratio of 1.5 becomes 450 × 300. The ratio set on
        // the image lets paintSurface() go on working in logical coordinates.
        _surface = QImage((QSizeF(size()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
        _surface.setDevicePixelRatio(dpr);
        // The corners outside the rounded outline are never painted, so they must start out
        // transparent.
        _surface.fill(Qt::transparent);
        QPainter layer(&_surface);
        paintSurface(layer);
        _surfaceKey = key;
    }
    p.drawImage(0, 0, _surface);
}

} // namespace lumivanta
