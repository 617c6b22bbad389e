#pragma once
// Shows the main window's content view in a quiet panel ("show") and puts it back ("end").
#include "platform/channels/method_channel.h"
#include "runner/quiet_panel.h"
#include "runner/runtime_window.h"

#include <QPointer>
#include <functional>
#include <memory>

namespace lumivanta {

// Whether the application is active (one of its windows has the focus).
using ActivityProbe = std::function<bool()>;
bool applicationIsActive();

class SnoozePrompt
{
public:
    explicit SnoozePrompt(RuntimeWindow *window, ActivityProbe isApplicationActive = applicationIsActive);
    ~SnoozePrompt();

    // Moves the content view into the panel at `frame` (relative to the primary display), or only
    // moves the panel when the content is there already. Never activates the application.
    void show(const QRectF &frame);
    // Puts the content view back into the (hidden) main window; true when the application became
    // active while the content was in the panel.
    bool end();

    QuietPanel *panel() const { return _panel.get(); }

    // The handler of the channel "lumivanta/prompt".
    QCoro::Task<QCborValue> handle(MethodCall call);

private:
    QPointer<RuntimeWindow> _window;
    QPointer<ContentView> _controller;
    std::unique_ptr<QuietPanel> _panel;
    QRect _windowFrame;
    QPointer<QWidget> _firstResponder;
    bool _wasActive = false;
    ActivityProbe _isActive;
};

} // namespace lumivanta
