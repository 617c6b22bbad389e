/*
 * Builds a frameless tool window that stays on top and refuses focus, and lets it show a widget
 * that belongs to someone else. The borrowed widget is a child of the panel while shown, so its
 * owner must reparent it before the panel is destroyed.
 */
#include "runner/quiet_panel.h"

#include "platform/x11_window_states.h"

#include <QVBoxLayout>
#include <QWindow>

namespace lumivanta {

QuietPanel::QuietPanel()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus |
                           Qt::NoDropShadowWindowHint)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFocusPolicy(Qt::NoFocus);
    setWindowTitle(QStringLiteral("Lumivanta"));
    _layout = new QVBoxLayout(this);
    _layout->setContentsMargins(0, 0, 0, 0);
    _layout->setSpacing(0);
    // The panel's frame is the caller's: content that asks for more room is squeezed, never grows it.
    _layout->setSizeConstraint(QLayout::SetNoConstraint);
    setGeometry(QRect(QPoint(0, 0), kInitialSize));
    // Creates the native window now; without it windowHandle() would be null and the states could
    // not be set before the first show.
    winId();
    _states = new X11WindowStates(windowHandle());
    _states->set(X11WindowStates::skipTaskbar | X11WindowStates::skipPager | X11WindowStates::sticky, true);
}

void QuietPanel::setContent(QWidget *content)
{
    if (_content == content)
        return;
    _content = content;
    content->setParent(this);
    _layout->addWidget(content);
    // setParent hides a widget, so it has to be shown again.
    content->show();
}

void QuietPanel::clearContent()
{
    if (_content)
        _layout->removeWidget(_content);
    _content = nullptr;
}

void QuietPanel::showQuietly()
{
    show();
    raise();
}

} // namespace lumivanta
