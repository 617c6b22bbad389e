#include "app/screens/underlay_cache.h"

#include "app/utils/theme_style.h"
#include "app/widgets/glass_backdrop.h"
#include "app/widgets/glass_panel.h"

#include <QBackingStore>
#include <QGraphicsEffect>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>

namespace lumivanta {

void UnderlayCache::setActive(bool active)
{
    _active = active;
    _releasing = false;
    if (active)
        return;
    if (isOpaque() && _owner->isVisible()) {
        // The frame that shows the end still paints over the picture.
        _releasing = true;
        _owner->update();
        return;
    }
    setOpaque(false);
}

bool UnderlayCache::isOpaque() const
{
    return _owner->testAttribute(Qt::WA_OpaquePaintEvent);
}

void UnderlayCache::setOpaque(bool opaque)
{
    _owner->setAttribute(Qt::WA_OpaquePaintEvent, opaque);
    if (!opaque)
        _picture = QImage();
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

bool UnderlayCache::take(QPainter &painter, const QRegion &region)
{
    // Only a paint of the whole widget into its window's backing store has what lies behind it
    // under the painter: not a grab, nor a paint through an effect.
    QBackingStore *store = _owner->backingStore();
    QPaintDevice *device = store ? store->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image || painter.paintEngine()->paintDevice() != device ||
        !QRegion(_owner->rect()).subtracted(region).isEmpty())
        return false;
    const auto *image = static_cast<const QImage *>(device);
    const QRect part = painter.deviceTransform().mapRect(QRectF(_owner->rect())).toAlignedRect();
    if (!image->rect().contains(part))
        return false;
    _picture = image->copy(part);
    _picture.setDevicePixelRatio(_owner->devicePixelRatioF());
    ++_takes;
    return true;
}

void UnderlayCache::render()
{
    QWidget *window = _owner->window();
    const qreal dpr = _owner->devicePixelRatioF();
    _picture = QImage((QSizeF(_owner->size()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    _picture.setDevicePixelRatio(dpr);
    _picture.fill(Qt::transparent);
    {
        QPainter p(&_picture);
        const QPoint origin = _owner->mapTo(window, QPoint(0, 0));
        p.translate(-origin);
        renderBehind(p, _owner, QRect(origin, _owner->size()));
    }
    ++_renders;
}

void UnderlayCache::paint(QPainter &painter, const QRegion &region)
{
    if (!isOpaque()) {
        if (_active && !underEffect() && take(painter, region)) {
            _key = currentKey();
            setOpaque(true);
        }
        return;
    }
    // Under an effect the window is being drawn through it: the picture is kept as it is.
    if (!underEffect() && (_picture.isNull() || currentKey() != _key)) {
        if (_releasing) {
            // Moved since: the toolkit paints what lies behind again.
            _releasing = false;
            setOpaque(false);
            _owner->update();
            return;
        }
        render();
        _key = currentKey(); // the render may have filtered a backdrop for the first time
    }
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, _picture);
    painter.restore();
    if (_releasing) {
        _releasing = false;
        setOpaque(false);
    }
}

} // namespace lumivanta
