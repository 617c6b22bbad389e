#include "runner/runtime_window.h"

#include <QBackingStore>
#include <QHideEvent>

#include <QCloseEvent>
#include <QVBoxLayout>

namespace lumivanta {

RuntimeWindow::RuntimeWindow(const QString &title) : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    setWindowTitle(title);
    setAttribute(Qt::WA_TranslucentBackground); // before the native window exists
    _layout = new QVBoxLayout(this);
    _layout->setContentsMargins(0, 0, 0, 0);
    _layout->setSpacing(0);
    _content = new ContentView(this);
    _layout->addWidget(_content);
}

bool RuntimeWindow::holdsContentView() const { return _content && _content->parentWidget() == this; }

ContentView *RuntimeWindow::lendContentView(QWidget *holder)
{
    if (!holdsContentView())
        return nullptr;
    _layout->removeWidget(_content);
    _content->setParent(holder);
    return _content;
}

void RuntimeWindow::takeBackContentView()
{
    if (!_content || holdsContentView())
        return;
    _content->setParent(this);
    _layout->addWidget(_content);
    // Reparenting hid the view, so it must be shown explicitly.
    _content->show();
}

// A hidden window keeps no pixels: the backing store grows back to the window's size when the
// window is next painted.
void RuntimeWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (event->spontaneous())
        return;
    if (QBackingStore *store = backingStore())
        store->resize(QSize(1, 1));
}

void RuntimeWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (onClosed)
        onClosed();
}

} // namespace lumivanta
