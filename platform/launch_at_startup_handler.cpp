/*
 * Maps the two launch-at-startup methods onto a login item; bad arguments and failed changes leave
 * as PlatformException, any other method as MissingPluginException.
 */
#include "platform/launch_at_startup_handler.h"

namespace lumivanta {

namespace {
QCoro::Task<QCborValue> answer(std::shared_ptr<LoginItem> item, MethodCall call)
{
    if (call.method == QLatin1String("launchAtStartupIsEnabled"))
        co_return QCborValue(item->isEnabled());
    if (call.method != QLatin1String("launchAtStartupSetEnabled"))
        throw MissingPluginException(call.method);
    if (!call.argument.isMap())
        co_return QCborValue(QCborValue::Null);
    const std::optional<bool> enabled = codec::boolean(call.argument, QStringLiteral("setEnabledValue"));
    // Tests that a boolean was given, not its value: false passes and removes the login item.
    if (!enabled)
        throw PlatformException(QStringLiteral("bad_arguments"),
                                QStringLiteral("launchAtStartupSetEnabled needs a boolean setEnabledValue"));
    try {
        item->setEnabled(*enabled);
    } catch (const std::exception &e) {
        throw PlatformException(QStringLiteral("login_item_failed"), errorText(e));
    }
    co_return QCborValue(QCborValue::Null);
}
} // namespace

MethodChannel::CallHandler launchAtStartupHandler(std::shared_ptr<LoginItem> item)
{
    // The coroutine takes both arguments by value, so its frame keeps the login item alive even if
    // this handler is destroyed first.
    return [item](MethodCall call) { return answer(item, std::move(call)); };
}

} // namespace lumivanta
