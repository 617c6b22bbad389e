/*
 * Keeps an image of what lies behind `_owner` and uses the owner's opaque-paint attribute as the
 * on/off state. The owner calls setActive() around its animation and, when isOpaque() holds, calls
 * paint() before drawing its own content. Moves and theme changes are not listened for; paint()
 * compares a fresh key with the stored one.
 */
#include "app/screens/underlay_cache.h"

#include "app/utils/theme_style.h"
#include "app/widgets/glass_backdrop.h"
#include "app/widgets/glass_panel.h"

#include <QGraphicsEffect>
#include <QPainter>
#include <QWidget>

namespace lumivanta {

void UnderlayCache::setActive(bool active)
{
    const bool opaque = active && !underEffect();
    _owner->setAttribute(Qt::WA_OpaquePaintEvent, opaque);
    // Frees the memory and makes the next active period start with a new capture.
    if (!active)
        _picture = QImage();
}

bool UnderlayCache::isOpaque() const
{
    return _owner->testAttribute(Qt::WA_OpaquePaintEvent);
}

bool UnderlayCache::underEffect() const
{
    // Starts at the owner itself, as its own effect counts too; a disabled effect does not.
    for (const QWidget *w = _owner; w; w = w->parentWidget())
        if (w->graphicsEffect() && w->graphicsEffect()->isEnabled())
            return true;
    return false;
}

UnderlayCache::Key UnderlayCache::currentKey() const
{
    const QWidget *window = _owner->window();
    Key key{_owner->mapTo(window, QPoint(0, 0)), _owner->size(), window->size(), _owner->devicePixelRatioF(),
            int(currentTheme().brightness)};
    for (const QWidget *w = _owner->parentWidget(); w; w = w->parentWidget())
        if (const auto *glass = qobject_cast<const GlassPanel *>(w))
            key.backdropFilters += glass->backdropFilterCount();
    return key;
}

void UnderlayCache::capture()
{
    QWidget *window = _owner->window();
    const qreal dpr = _owner->devicePixelRatioF();
    // Sized in device pixels: 40 x 20 at a ratio of 1.5 gives 60 x 30.
    _picture = QImage((QSizeF(_owner->size()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    _picture.setDevicePixelRatio(dpr);
    _picture.fill(Qt::transparent);
    {
        QPainter p(&_picture);
        const QPoint origin = _owner->mapTo(window, QPoint(0, 0));
        // renderBehind() gets window coordinates, so the owner's corner is shifted to the image's
        // origin.
        p.translate(-origin);
        renderBehind(p, _owner, QRect(origin, _owner->size()));
    }
    ++_captures;
}

void UnderlayCache::paint(QPainter &painter)
{
    // Under an effect the window is being drawn through it; keep the last picture.
    if (!underEffect() && (_picture.isNull() || currentKey() != _key)) {
        capture();
        _key = currentKey(); // the capture may have filtered a backdrop for the first time
    }
    painter.save();
    // Replaces the pixels, transparent ones included, instead of blending with what was there.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, _picture);
    painter.restore();
}

} // namespace lumivanta
