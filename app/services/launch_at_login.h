#pragma once
// The library's side of launch at login: asks the host over the "launch_at_startup" channel.
#include "platform/channels/method_channel.h"

#include <QCoroTask>
#include <memory>

namespace lumivanta {

class LaunchAtLogin
{
public:
    // Binds the facility to the host's channel; until then every call fails.
    void prepare(BinaryMessenger &messenger = hostMessenger());

    // Whether the application is a login item; an empty or non-boolean answer is a failure.
    QCoro::Task<bool> isEnabled();
    // Add or remove the login item; each asks first and changes only what differs.
    QCoro::Task<> enable();
    QCoro::Task<> disable();

private:
    QCoro::Task<> setEnabled(bool enabled);
    MethodChannel &channel();

    std::unique_ptr<MethodChannel> _channel;
};

} // namespace lumivanta
