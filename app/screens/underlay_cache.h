#pragma once
// A picture of what the window shows under a small widget, for the time it animates. Meanwhile
// the widget paints opaque (the picture, then its own content), so its frames do not repaint the
// glass surfaces behind it, each of whose paints renders and compares its whole backdrop. The
// picture is taken again when the widget moves in its window or changes size, the theme changes,
// or a glass surface behind it filters its backdrop again. Under an ancestor that draws through
// an effect (a face fading in or out) the widget paints as usual when it starts animating, and
// keeps its last picture if the effect comes later.
#include <QImage>
#include <QPoint>
#include <QSize>

class QPainter;
class QWidget;

namespace lumivanta {

class UnderlayCache
{
public:
    explicit UnderlayCache(QWidget *owner) : _owner(owner) {}

    // Opaque while active.
    void setActive(bool active);
    bool isOpaque() const;
    // For an opaque owner: draws the picture, taking it first when it is out of date.
    void paint(QPainter &painter);
    // How many pictures were taken (tests and benchmarks).
    int captures() const { return _captures; }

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
    void capture();

    QWidget *_owner;
    QImage _picture;
    Key _key;
    int _captures = 0;
};

} // namespace lumivanta
