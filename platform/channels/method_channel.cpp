/*
 * Frames method calls and their replies over a messenger. Outgoing calls are encoded, sent under
 * the channel's name and decoded again, so an error envelope resurfaces as an exception. Incoming
 * frames go the other way: the handler's result or exception becomes one reply envelope.
 */
#include "platform/channels/method_channel.h"

namespace lumivanta {

MethodChannel::MethodChannel(QString name, BinaryMessenger &messenger) : _name(std::move(name)), _messenger(&messenger) {}

QCoro::Task<QCborValue> MethodChannel::invokeMethod(QString method, QCborValue argument)
{
    const QByteArray frame = codec::encodeMethodCall({method, argument});
    const QByteArray reply = co_await _messenger->send(_name, frame);
    co_return codec::decodeEnvelope(reply, method);
}

void MethodChannel::setMethodCallHandler(CallHandler handler)
{
    if (!handler) {
        _messenger->setHandler(_name, {});
        return;
    }
    // The coroutine takes its own copy of the handler, so a call that is still suspended keeps its
    // handler after another one is set.
    _messenger->setHandler(_name, [handler](QByteArray frame) { return answer(handler, std::move(frame)); });
}

QCoro::Task<QByteArray> MethodChannel::answer(CallHandler handler, QByteArray frame)
{
    MethodCall call;
    // Decoding has its own try block, so a FormatException thrown by the handler itself is not
    // answered as "bad_frame".
    try {
        call = codec::decodeMethodCall(frame);
    } catch (const FormatException &e) {
        co_return codec::encodeError(QStringLiteral("bad_frame"), errorText(e));
    }
    try {
        const QCborValue result = co_await handler(call);
        co_return codec::encodeSuccess(result);
    } catch (const PlatformException &e) {
        co_return codec::encodeError(e.code, e.message, e.details);
    } catch (const MissingPluginException &) {
        co_return codec::encodeNotImplemented();
    } catch (const std::exception &e) {
        co_return codec::encodeError(QStringLiteral("error"), errorText(e));
    }
}

} // namespace lumivanta
