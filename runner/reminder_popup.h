#pragma once
// Shows an extra window's content view in a quiet panel for its runtime over the channel
// "lumivanta/popup": show, fade, tookFocus and close.
#include "core/latch.h"
#include "platform/channels/method_channel.h"
#include "runner/quiet_panel.h"
#include "runner/runtime_window.h"
#include "runner/snooze_prompt.h"

#include <QPointer>
#include <QPropertyAnimation>
#include <functional>
#include <memory>

namespace lumivanta {

class ReminderPopup
{
public:
    // `shutdownRuntime` ends the window's runtime; it runs on the turn after a close.
    ReminderPopup(RuntimeWindow *window, std::function<void()> shutdownRuntime,
                  ActivityProbe isApplicationActive = applicationIsActive);

    // Creates the popup of an extra window and its channel "lumivanta/popup" on `messenger`;
    // the channel's handler owns the popup.
    static std::shared_ptr<ReminderPopup> attach(RuntimeWindow *window, BinaryMessenger &messenger,
                                                 std::function<void()> shutdownRuntime);

    // Takes the content view out of its window into a new, transparent panel; none when the
    // view is gone.
    QuietPanel *adopt();
    // Hides the panel and closes the window now, tears down on the next turn of the event loop.
    void close();

    QuietPanel *panel() const { return _panel; }

    QCoro::Task<QCborValue> handle(MethodCall call);

private:
    QCoro::Task<> fade(double opacity, int milliseconds);

    QPointer<ContentView> _controller;
    QPointer<RuntimeWindow> _pluginWindow;
    QPointer<QuietPanel> _panel;
    bool _wasActive = false;
    std::function<void()> _shutdown;
    ActivityProbe _isActive;
    QPropertyAnimation _fade;
    std::shared_ptr<Latch> _fadeEnded;
};

} // namespace lumivanta
