#pragma once
// A named channel of asynchronous method calls over a messenger.
#include "platform/channels/binary_messenger.h"
#include "core/message_codec.h"

namespace lumivanta {

class MethodChannel
{
public:
    // A handler answers with a value; it throws PlatformException to answer an error and
    // MissingPluginException to answer "not implemented". Any other failure answers an error
    // with code "error" and the failure's text.
    using CallHandler = std::function<QCoro::Task<QCborValue>(MethodCall call)>;

    MethodChannel(QString name, BinaryMessenger &messenger);

    const QString &name() const { return _name; }

    // The reply's value; throws PlatformException, MissingPluginException or FormatException.
    QCoro::Task<QCborValue> invokeMethod(QString method, QCborValue argument = QCborValue(QCborValue::Null));

    void setMethodCallHandler(CallHandler handler);

    // Decodes one call frame, runs the handler and encodes its reply (used by messengers).
    static QCoro::Task<QByteArray> answer(CallHandler handler, QByteArray frame);

private:
    QString _name;
    BinaryMessenger *_messenger;
};

} // namespace lumivanta
