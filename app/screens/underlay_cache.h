#pragma once
// A picture of what the window shows under a widget, for the time it is active (while it
// animates, or while it is shown when it changes every second). Meanwhile the widget paints
// opaque (the picture, then its own content), so its frames do not repaint the glass surfaces
// behind it, each of whose paints renders and compares its whole backdrop. The
// picture is taken from the window's backing store during the first whole paint after the
// widget becomes active, when the toolkit has just painted what lies behind; it is rendered anew
// when the widget moves in its window or changes size, the theme changes, or a glass surface
// behind it filters its backdrop again. The widget turns transparent again after the paint that
// follows the end of its animation, so that last frame is opaque too. Under an ancestor that
// draws through an effect (a face fading in or out) the widget paints as usual.
#include <QImage>
#include <QPoint>
#include <QSize>

class QPainter;
class QRegion;
class QWidget;

namespace lumivanta {

class UnderlayCache
{
public:
    explicit UnderlayCache(QWidget *owner) : _owner(owner) {}

    void setActive(bool active);
    bool isOpaque() const;
    // At the start of each paint of the owner (`region` as the paint event has it): draws the
    // picture while the owner is opaque, or takes it from what was just painted behind.
    void paint(QPainter &painter, const QRegion &region);
    // How many pictures were taken from the backing store and how many had to be rendered
    // (tests and benchmarks).
    int takes() const { return _takes; }
    int renders() const { return _renders; }

private:
    struct Key
    {
        QPoint position; // in the window
        QSize size;
        QSize windowSize;
        qreal dpr = 0;
        int brightness = -1;
        int backdropFilters = 0;
        bool operator==(const Key &) const = default;
    };
    Key currentKey() const;
    bool underEffect() const;
    void setOpaque(bool opaque);
    bool take(QPainter &painter, const QRegion &region);
    void render();

    QWidget *_owner;
    QImage _picture;
    Key _key;
    bool _active = false;
    bool _releasing = false;
    int _takes = 0;
    int _renders = 0;
};

} // namespace lumivanta
