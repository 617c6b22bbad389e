#pragma once
// The one view a card or page shows, replaced as a whole when its state changes. A replacement
// asked for from inside a view's own action (a tap, a theme or language change) waits for the
// next turn of the event loop, and several such requests make one.
#include <QMargins>
#include <QPointer>
#include <QWidget>
#include <functional>

class QVBoxLayout;

namespace lumivanta {

class ContentSlot
{
public:
    explicit ContentSlot(QWidget *owner, QMargins margins = {});

    // Shows `content` (taking ownership) in place of the previous view, which is deleted later.
    void replace(QWidget *content);
    QWidget *content() const { return _content; }
    QVBoxLayout *layout() const { return _layout; }

    // Runs `build` once on the next turn of the event loop, however often asked before it.
    void rebuildLater(std::function<void()> build);

private:
    QWidget *_owner;
    QVBoxLayout *_layout;
    QPointer<QWidget> _content;
    bool _pending = false;
};

} // namespace lumivanta
