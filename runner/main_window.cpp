#include "runner/main_window.h"

#include "platform/channels/binary_messenger.h"
#include "platform/window_background.h"
#include "runner/launch_at_startup_channel.h"

namespace lumivanta {

MainWindow::MainWindow()
{
    // The content view exists (RuntimeWindow); installing it must not change the window's frame.
    resize(kInitialSize);
    const QRect frame = geometry();
    contentView()->setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(frame);

    // No title bar (the window buttons are drawn over the content), not opaque, clear background.
    setWindowBackground(this, Qt::transparent);

    registerLaunchAtStartupChannel();

    _snoozePrompt = std::make_unique<SnoozePrompt>(this);
    MethodChannel prompt(QStringLiteral("lumivanta/prompt"), hostMessenger());
    SnoozePrompt *snooze = _snoozePrompt.get();
    prompt.setMethodCallHandler([snooze](MethodCall call) { return snooze->handle(std::move(call)); });
}

MainWindow::~MainWindow() { MethodChannel(QStringLiteral("lumivanta/prompt"), hostMessenger()).setMethodCallHandler({}); }

} // namespace lumivanta
