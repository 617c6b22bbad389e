#pragma once
// The host's content view of this runtime's window. The library installs its root widget here;
// the host may move the whole view into another window (the prompt and popup panels) and back.
#include <QCoroTask>
#include <chrono>

class QWidget;

namespace lumivanta {

class RootView
{
public:
    virtual ~RootView() = default;

    // Takes ownership of `root` and shows it, replacing (and deleting) an earlier one.
    virtual void setRootWidget(QWidget *root) = 0;
    virtual QWidget *rootWidget() const = 0;

    // Whether the view is drawing frames now: it sits in a window that is on screen.
    virtual bool isDrawingFrames() const = 0;
    // Completes after the next drawn frame with true, or with false once `limit` has passed.
    virtual QCoro::Task<bool> nextFrame(std::chrono::milliseconds limit) = 0;
};

} // namespace lumivanta
