/*
 * Keeps one view in the owner's layout and swaps it whole, either at once or through a zero-delay
 * timer that merges repeated requests.
 */
#include "app/widgets/content_slot.h"

#include <QTimer>
#include <QVBoxLayout>

namespace lumivanta {

ContentSlot::ContentSlot(QWidget *owner, QMargins margins) : _owner(owner), _layout(new QVBoxLayout(owner))
{
    _layout->setContentsMargins(margins);
    _layout->setSpacing(0);
}

void ContentSlot::replace(QWidget *content)
{
    if (_content) {
        _layout->removeWidget(_content);
        _content->hide();
        // The old view may still be running the handler that asked for the swap, so it is hidden
        // now and deleted from the event loop.
        _content->deleteLater();
    }
    _content = content;
    _layout->insertWidget(0, content);
}

void ContentSlot::rebuildLater(std::function<void()> build)
{
    if (_pending)
        return;
    _pending = true;
    QTimer::singleShot(0, _owner, [this, build = std::move(build)] {
        // Cleared before the call, so that build() itself can ask for another rebuild.
        _pending = false;
        build();
    });
}

} // namespace lumivanta
