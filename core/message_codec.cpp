/*
 * Packs calls and replies into CBOR maps and checks them when they are read back. A call passes
 * through encodeMethodCall and decodeMethodCall; its answer is written by one of three envelope
 * encoders, and decodeEnvelope uses the kind entry to return the result or throw. Both decoders
 * start with decodeMap, so a frame that is not a CBOR map ends in FormatException. The typed
 * readers report an absent or mistyped entry as nullopt instead of throwing.
 */
#include "core/message_codec.h"

#include <QCborStreamReader>
#include <cmath>

namespace lumivanta {

// The base is initialised first, so it copies the texts before the members move them. Code "busy"
// with message "try later" reads "busy: try later"; without a message it is just "busy".
PlatformException::PlatformException(QString c, QString m, QCborValue d)
    : AppError(m.isEmpty() ? c : c + QStringLiteral(": ") + m), code(std::move(c)), message(std::move(m)),
      details(std::move(d))
{
}

MissingPluginException::MissingPluginException(const QString &what)
    : AppError(QStringLiteral("not implemented: %1").arg(what))
{
}

namespace codec {

namespace {
const QString kMethod = QStringLiteral("method");
const QString kArgument = QStringLiteral("argument");
const QString kKind = QStringLiteral("kind");
const QString kResult = QStringLiteral("result");
const QString kCode = QStringLiteral("code");
const QString kMessage = QStringLiteral("message");
const QString kDetails = QStringLiteral("details");

bool validArgument(const QCborValue &argument)
{
    if (argument.isNull() || argument.isUndefined())
        return true;
    if (!argument.isMap())
        return false;
    const QCborMap map = argument.toMap();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const QCborValue v = it.value();
        // Keeps the map flat: {"x": 1} passes, {"x": [1]} does not, and an empty map is fine.
        if (!it.key().isString() || !(v.isInteger() || v.isDouble() || v.isBool() || v.isString() || v.isNull()))
            return false;
    }
    return true;
}
} // namespace

QCborMap decodeMap(const QByteArray &frame)
{
    QCborParserError error;
    const QCborValue v = QCborValue::fromCbor(frame, &error);
    if (error.error != QCborError::NoError)
        throw FormatException(QStringLiteral("bad frame: %1").arg(error.errorString()));
    if (!v.isMap())
        throw FormatException(QStringLiteral("bad frame: not a map"));
    return v.toMap();
}

QByteArray encodeMethodCall(const MethodCall &call)
{
    QCborMap m;
    m.insert(kMethod, call.method);
    // Undefined is written as null, so the reader has one form of "no argument". Nothing checks
    // here that the map is flat; a nested one is refused only on decoding.
    m.insert(kArgument, call.argument.isUndefined() ? QCborValue(QCborValue::Null) : call.argument);
    return m.toCborValue().toCbor();
}

MethodCall decodeMethodCall(const QByteArray &frame)
{
    const QCborMap m = decodeMap(frame);
    const QCborValue method = m.value(kMethod);
    // A missing key yields undefined, so this one test covers both an absent and a mistyped
    // method.
    if (!method.isString())
        throw FormatException(QStringLiteral("bad frame: no method"));
    const QCborValue argument = m.value(kArgument);
    if (!validArgument(argument))
        throw FormatException(QStringLiteral("bad frame: argument is not a flat map"));
    return {method.toString(), argument.isUndefined() ? QCborValue(QCborValue::Null) : argument};
}

QByteArray encodeSuccess(const QCborValue &result)
{
    QCborMap m;
    m.insert(kKind, QStringLiteral("ok"));
    m.insert(kResult, result.isUndefined() ? QCborValue(QCborValue::Null) : result);
    return m.toCborValue().toCbor();
}

QByteArray encodeError(const QString &code, const QString &message, const QCborValue &details)
{
    QCborMap m;
    m.insert(kKind, QStringLiteral("error"));
    m.insert(kCode, code);
    m.insert(kMessage, message);
    m.insert(kDetails, details.isUndefined() ? QCborValue(QCborValue::Null) : details);
    return m.toCborValue().toCbor();
}

QByteArray encodeNotImplemented()
{
    QCborMap m;
    m.insert(kKind, QStringLiteral("not_implemented"));
    return m.toCborValue().toCbor();
}

QCborValue decodeEnvelope(const QByteArray &frame, const QString &method)
{
    const QCborMap m = decodeMap(frame);
    const QString kind = m.value(kKind).toString();
    // The result is returned as it came: unlike a call's argument, it may be nested.
    if (kind == QLatin1String("ok"))
        return m.value(kResult);
    if (kind == QLatin1String("error"))
        throw PlatformException(m.value(kCode).toString(), m.value(kMessage).toString(), m.value(kDetails));
    // The envelope carries no method name, so the caller's own goes into the exception.
    if (kind == QLatin1String("not_implemented"))
        throw MissingPluginException(method);
    throw FormatException(QStringLiteral("bad frame: unknown reply"));
}

std::optional<double> number(const QCborValue &argument, const QString &key)
{
    const QCborValue v = argument.isMap() ? argument.toMap().value(key) : QCborValue();
    // Integers beyond 2^53 may be rounded: 9007199254740993 becomes 9007199254740992.
    if (v.isInteger())
        return double(v.toInteger());
    if (v.isDouble())
        return v.toDouble();
    return std::nullopt;
}

std::optional<qint64> integer(const QCborValue &argument, const QString &key)
{
    const QCborValue v = argument.isMap() ? argument.toMap().value(key) : QCborValue();
    if (v.isInteger())
        return v.toInteger();
    // A whole double inside the range of qint64 (-2^63 <= d < 2^63); anything else, infinities
    // and NaN included, is not an integer.
    const double d = v.toDouble();
    if (v.isDouble() && d == std::trunc(d) && d >= -0x1p63 && d < 0x1p63)
        return qint64(d);
    return std::nullopt;
}

std::optional<bool> boolean(const QCborValue &argument, const QString &key)
{
    const QCborValue v = argument.isMap() ? argument.toMap().value(key) : QCborValue();
    // No conversion from numbers: an entry of 1 gives nullopt, not true.
    if (v.isBool())
        return v.toBool();
    return std::nullopt;
}

std::optional<QString> text(const QCborValue &argument, const QString &key)
{
    const QCborValue v = argument.isMap() ? argument.toMap().value(key) : QCborValue();
    // A null entry also gives nullopt, so callers cannot tell it from an absent one.
    if (v.isString())
        return v.toString();
    return std::nullopt;
}

} // namespace codec
} // namespace lumivanta
