/*
 * Packs what a popup shows into one line of text and reads it back. Encoding writes the JSON by
 * hand with each text escaped separately, then base64url-encodes its UTF-8 bytes. Decoding undoes
 * these steps in reverse and gives up at the first that fails, so a caller gets a complete record
 * or none.
 */
#include "app/reminders/reminder_popup_data.h"

#include "app/reminders/reminder_display.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringDecoder>

namespace lumivanta {

namespace {
// A JSON string literal: Qt's writer, which keeps non-ASCII characters as they are.
QString jsonText(const QString &text)
{
    // QJsonDocument takes only an array or object at its top level, so the text travels in a
    // one-element array and the two brackets are cut off: ["a"] leaves "a", quotes included.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

// The entry `key` when it is absent (`fallback`) or a text; none for any other type.
std::optional<QString> textOr(const QJsonObject &object, const QString &key, const QString &fallback)
{
    // An explicit JSON null is not undefined, so it counts as a wrong type and gets no fallback.
    const QJsonValue value = object.value(key);
    if (value.isUndefined())
        return fallback;
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}
} // namespace

ReminderPopupData ReminderPopupData::fromReminder(const Reminder &reminder, const AppLocalizations &l10n, bool preview)
{
    return {reminder.id,
            ReminderDisplay::displayTitle(reminder, l10n),
            ReminderDisplay::displayMessage(reminder, l10n),
            reminder.iconName,
            ReminderDisplay::reminderTone(reminder),
            preview};
}

// The multi-argument arg fills the placeholders in one pass, so a title that contains "%3" is kept
// literally.
QString ReminderPopupData::encode() const
{
    // Written by hand: QJsonObject sorts its keys, and the order is part of the format.
    const QString json = QStringLiteral("{\"id\":%1,\"title\":%2,\"message\":%3,\"icon\":%4,\"tone\":%5,\"preview\":%6}")
                             .arg(jsonText(id), jsonText(title), jsonText(message), jsonText(icon), jsonText(tone.name()),
                                  preview ? QStringLiteral("true") : QStringLiteral("false"));
    return QString::fromLatin1(json.toUtf8().toBase64(QByteArray::Base64UrlEncoding));
}

std::optional<ReminderPopupData> ReminderPopupData::decode(const QString &payload)
{
    // Without the abort option, characters outside the alphabet would be skipped. An empty payload
    // passes here and fails later as JSON.
    const QByteArray::FromBase64Result bytes = QByteArray::fromBase64Encoding(
        payload.toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes)
        return std::nullopt;
    // QString::fromUtf8 would silently put replacement characters for bad bytes; the decoder
    // reports them.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString json = utf8.decode(*bytes);
    if (utf8.hasError())
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    // The id is the one required entry, though it may be empty.
    if (!object.value(QStringLiteral("id")).isString())
        return std::nullopt;
    const std::optional<QString> title = textOr(object, QStringLiteral("title"), QString());
    const std::optional<QString> message = textOr(object, QStringLiteral("message"), QString());
    const std::optional<QString> icon = textOr(object, QStringLiteral("icon"), QStringLiteral("bell"));
    const std::optional<QString> tone = textOr(object, QStringLiteral("tone"), QString());
    const QJsonValue preview = object.value(QStringLiteral("preview"));
    if (!title || !message || !icon || !tone || !(preview.isUndefined() || preview.isBool()))
        return std::nullopt;
    // An unknown tone name does not reject the payload: parse turns it into tide. A missing
    // preview reads as false.
    return ReminderPopupData{object.value(QStringLiteral("id")).toString(), *title, *message, *icon,
                             ReminderTone::parse(*tone), preview.toBool(false)};
}

} // namespace lumivanta
