/*
 * Wraps four calls to the popup's host channel as static coroutines without shared state. Each
 * builds its arguments, makes a channel through popupChannel() and awaits the reply; an exception
 * from the call passes to the awaiting caller.
 */
#include "app/services/quiet_popup.h"

#include "platform/channels/method_channel.h"

#include <QCborMap>

namespace lumivanta {

namespace {
// The messenger is the host's of this process unless a test hands one in.
MethodChannel popupChannel(BinaryMessenger *messenger)
{
    return MethodChannel(QStringLiteral("lumivanta/popup"), messenger ? *messenger : hostMessenger());
}
} // namespace

QCoro::Task<> QuietPopup::show(QRectF frame, BinaryMessenger *messenger)
{
    QCborMap argument;
    argument.insert(QStringLiteral("x"), frame.left());
    argument.insert(QStringLiteral("y"), frame.top());
    // QRectF's right() is left plus width, without the minus one of QRect: a frame at 10 with
    // width 300 sends 310 - 10 = 300.
    argument.insert(QStringLiteral("width"), frame.right() - frame.left());
    argument.insert(QStringLiteral("height"), frame.bottom() - frame.top());
    // A local of the coroutine, so the channel lives until the reply has come.
    MethodChannel channel = popupChannel(messenger);
    co_await channel.invokeMethod(QStringLiteral("show"), argument);
}

QCoro::Task<> QuietPopup::fade(std::chrono::microseconds duration, double opacity, BinaryMessenger *messenger)
{
    QCborMap argument;
    argument.insert(QStringLiteral("opacity"), opacity);
    // Integer division drops the rest: 250900 microseconds go as 250, and anything under 1000 as
    // 0.
    argument.insert(QStringLiteral("milliseconds"), qint64(duration.count() / 1000));
    MethodChannel channel = popupChannel(messenger);
    co_await channel.invokeMethod(QStringLiteral("fade"), argument);
}

QCoro::Task<bool> QuietPopup::tookFocus(BinaryMessenger *messenger)
{
    MethodChannel channel = popupChannel(messenger);
    const QCborValue reply = co_await channel.invokeMethod(QStringLiteral("tookFocus"));
    // isTrue() holds for a boolean true alone, so a null or a reply of another type also gives
    // false.
    co_return reply.isTrue();
}

QCoro::Task<> QuietPopup::close(BinaryMessenger *messenger)
{
    MethodChannel channel = popupChannel(messenger);
    co_await channel.invokeMethod(QStringLiteral("close"));
}

} // namespace lumivanta
