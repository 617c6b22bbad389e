/*
 * Reads and changes the login item through calls to the host. enable() and disable() share
 * setEnabled(), which asks isEnabled() first, and the calls take their channel from channel(),
 * which throws until prepare() has run.
 */
#include "app/services/launch_at_login.h"

namespace lumivanta {

void LaunchAtLogin::prepare(BinaryMessenger &messenger)
{
    _channel = std::make_unique<MethodChannel>(QStringLiteral("launch_at_startup"), messenger);
}

MethodChannel &LaunchAtLogin::channel()
{
    if (!_channel)
        throw AppError(QStringLiteral("launch at login is not prepared"));
    return *_channel;
}

QCoro::Task<bool> LaunchAtLogin::isEnabled()
{
    const QCborValue answer = co_await channel().invokeMethod(QStringLiteral("launchAtStartupIsEnabled"));
    // A missing answer must not pass for false: toBool() would return false for it, and
    // setEnabled() would act on a state the host never reported.
    if (!answer.isBool())
        throw AppError(QStringLiteral("launchAtStartupIsEnabled gave no answer"));
    co_return answer.toBool();
}

QCoro::Task<> LaunchAtLogin::enable() { return setEnabled(true); }
QCoro::Task<> LaunchAtLogin::disable() { return setEnabled(false); }

QCoro::Task<> LaunchAtLogin::setEnabled(bool enabled)
{
    const bool current = co_await isEnabled();
    if (current == enabled)
        co_return;
    QCborMap argument;
    argument.insert(QStringLiteral("setEnabledValue"), enabled);
    co_await channel().invokeMethod(QStringLiteral("launchAtStartupSetEnabled"), argument);
}

} // namespace lumivanta
