#pragma once
// The window operations the title strip needs from the host-window control.
#include <QCoroTask>

namespace lumivanta {

class WindowFrameControl
{
public:
    virtual ~WindowFrameControl() = default;

    // Lets the window manager move the window with the pointer that is down.
    virtual QCoro::Task<> startDragging() = 0;
    virtual QCoro::Task<bool> isMaximized() = 0;
    virtual QCoro::Task<> maximize() = 0;
    virtual QCoro::Task<> unmaximize() = 0;
};

// Maximises the window, or returns it to its previous size when it is maximised.
QCoro::Task<> toggleMaximized(WindowFrameControl *control);

} // namespace lumivanta
