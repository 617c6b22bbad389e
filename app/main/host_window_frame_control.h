/*
 * Adapts a HostWindow to the WindowFrameControl interface by handing back the window's own task
 * from each call.
 */
#pragma once
// The title strip's window operations, done by the host-window control.
#include "app/widgets/window_frame_control.h"
#include "platform/host_window.h"

namespace lumivanta {

class HostWindowFrameControl final : public WindowFrameControl
{
public:
    explicit HostWindowFrameControl(HostWindow &window) : _window(window) {}
    QCoro::Task<> startDragging() override { return _window.startDragging(); }
    QCoro::Task<bool> isMaximized() override { return _window.isMaximized(); }
    QCoro::Task<> maximize() override { return _window.maximize(); }
    QCoro::Task<> unmaximize() override { return _window.unmaximize(); }

private:
    // Not owned: the window must outlive this object, since each operation goes through the
    // reference.
    HostWindow &_window;
};

} // namespace lumivanta
