#pragma once
// The channels' message codec: CBOR. A call is {method, argument}; the argument is null or a map
// from text keys to integers, doubles, booleans and texts. A reply envelope is a success value, an
// error (code, message, details) or "not implemented".
#include <QByteArray>
#include <QCborMap>
#include <QCborValue>
#include <QString>

#include "core/errors.h"

namespace lumivanta {

struct MethodCall
{
    QString method;
    QCborValue argument; // null or a map
};

// An error reply of a channel call, and the exception a handler throws to answer one.
class PlatformException : public AppError
{
public:
    PlatformException(QString code, QString message = {}, QCborValue details = {});
    QString code;
    QString message;
    QCborValue details;
};

// The receiving side has no handler for the method (or the channel).
class MissingPluginException : public AppError
{
public:
    explicit MissingPluginException(const QString &what);
};

// A frame that is truncated or not a valid message.
class FormatException : public AppError
{
public:
    using AppError::AppError;
};

namespace codec {
// A CBOR map; throws FormatException for anything else.
QCborMap decodeMap(const QByteArray &frame);

QByteArray encodeMethodCall(const MethodCall &call);
MethodCall decodeMethodCall(const QByteArray &frame); // throws FormatException

QByteArray encodeSuccess(const QCborValue &result);
QByteArray encodeError(const QString &code, const QString &message, const QCborValue &details = {});
QByteArray encodeNotImplemented();
// Returns the success value; throws PlatformException or MissingPluginException for the other
// envelopes and FormatException for a bad frame.
QCborValue decodeEnvelope(const QByteArray &frame, const QString &method);

// Argument helpers: read a typed entry of a map argument.
std::optional<double> number(const QCborValue &argument, const QString &key);
std::optional<qint64> integer(const QCborValue &argument, const QString &key);
std::optional<bool> boolean(const QCborValue &argument, const QString &key);
std::optional<QString> text(const QCborValue &argument, const QString &key);
} // namespace codec

} // namespace lumivanta
