/*
 * Delivers encoded frames to handlers registered by channel name in one process, answering "not
 * implemented" when there is none.
 */
#include "platform/channels/binary_messenger.h"

#include "core/message_codec.h"

#include <QCoroTimer>

namespace lumivanta {

QCoro::Task<QByteArray> InProcessMessenger::send(QString channel, QByteArray frame)
{
    co_await QCoro::sleepFor(std::chrono::milliseconds(0)); // never inside the caller's stack
    // Looked up after the wait, so a handler removed meanwhile is not called; the copy outlives a
    // replacement during the call.
    const Handler handler = _handlers.value(channel);
    if (!handler)
        co_return codec::encodeNotImplemented();
    QByteArray reply = co_await handler(frame);
    co_await QCoro::sleepFor(std::chrono::milliseconds(0));
    co_return reply;
}

void InProcessMessenger::setHandler(const QString &channel, Handler handler)
{
    if (handler)
        _handlers.insert(channel, std::move(handler));
    else
        _handlers.remove(channel);
}

InProcessMessenger &hostMessenger()
{
    static InProcessMessenger *messenger = new InProcessMessenger;
    return *messenger;
}

} // namespace lumivanta
