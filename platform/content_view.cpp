#include "platform/content_view.h"

#include <QCoroSignal>
#include <QEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace lumivanta {

ContentView::ContentView(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Pointer movement reaches the user interface whether or not its window has the focus.
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
}

void ContentView::setRootWidget(QWidget *root)
{
    if (_root == root)
        return;
    delete _root;
    _root = root;
    if (root) {
        layout()->addWidget(root);
        root->show();
    }
}

bool ContentView::isDrawingFrames() const
{
    const QWidget *top = window();
    return top != this && isVisible() && top->windowHandle() && top->windowHandle()->isExposed();
}

QCoro::Task<bool> ContentView::nextFrame(std::chrono::milliseconds limit)
{
    QWidget *top = window();
    if (top == this)
        co_return false;
    if (_watchedTop != top) {
        if (_watchedTop)
            _watchedTop->removeEventFilter(this);
        _watchedTop = top;
        top->installEventFilter(this);
    }
    top->update();
    // This view lives as long as its runtime, so waiting on its own signal is safe.
    const auto drawn = co_await qCoro(this, &ContentView::frameDrawn, limit);
    co_return drawn.has_value();
}

bool ContentView::eventFilter(QObject *watched, QEvent *event)
{
    // The top-level widget paints and flushes its backing store while it handles the update
    // request: once the event has been handled, the frame is on screen (a hidden window draws none).
    if (watched == _watchedTop && event->type() == QEvent::UpdateRequest && isDrawingFrames())
        QTimer::singleShot(0, this, [this] { Q_EMIT frameDrawn(); });
    return false;
}

} // namespace lumivanta
