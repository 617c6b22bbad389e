/*
 * Pins down the text form of a reminder popup's data, JSON wrapped in padded base64url. One test
 * follows encode() down to its exact bytes and back through decode(); the other hands decode()
 * payloads built by hand, including ones that must be refused.
 */
#include "app/reminders/reminder_popup_data.h"

#include <gtest/gtest.h>

using namespace lumivanta;

namespace {
// Wraps raw bytes in the same alphabet as the payload; toBase64 keeps the trailing = signs unless
// told to omit them.
QString base64url(const QByteArray &bytes) { return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding)); }
} // namespace

TEST(ReminderPopupData, encodes_its_fields_in_a_fixed_order_as_padded_base64url_json)
{
    const ReminderPopupData posture{"posture", "Check Your Posture", "Stand up and straighten your back", "arrowBigUpDash",
                                    ReminderTone::tide, false};
    const QByteArray json = QByteArray::fromBase64(posture.encode().toLatin1(), QByteArray::Base64UrlEncoding);
    // Comparing bytes rather than parsed JSON also fixes the field order, the lack of spaces and
    // that a false preview is written out.
    EXPECT_EQ(json, QByteArray(R"({"id":"posture","title":"Check Your Posture","message":"Stand up and straighten your back","icon":"arrowBigUpDash","tone":"tide","preview":false})"));

    // Non-ASCII stays raw in the JSON; "|" never reaches the payload; padding is kept.
    const ReminderPopupData own{"custom_1", "Tee | Pause ☕ Ärger", "\"quoted\"\n", "coffee", ReminderTone::rose, true};
    const QString payload = own.encode();
    EXPECT_FALSE(payload.contains(QLatin1Char('|')));
    EXPECT_TRUE(QByteArray::fromBase64(payload.toLatin1(), QByteArray::Base64UrlEncoding).contains("Tee | Pause ☕ Ärger"));
    // The quotes and the line break in the message must survive their JSON escapes.
    EXPECT_EQ(ReminderPopupData::decode(payload), own);
    // One byte gives two characters and two signs of padding.
    EXPECT_EQ(base64url("a"), QStringLiteral("YQ=="));
}

TEST(ReminderPopupData, decoding_fills_defaults_and_gives_nothing_for_anything_malformed)
{
    // The tone is matched by case: "Rose" is not rose and falls back to tide instead of spoiling
    // the payload. The other absent fields get their defaults.
    const std::optional<ReminderPopupData> minimal = ReminderPopupData::decode(base64url(R"({"id":"x","tone":"Rose"})"));
    ASSERT_TRUE(minimal);
    EXPECT_EQ(*minimal, (ReminderPopupData{"x", "", "", "bell", ReminderTone::tide, false}));

    // Unlike an unknown tone name, a title or preview of the wrong type rejects the whole payload,
    // and so does a missing id.
    const QString bad[] = {
        QStringLiteral("!!!"),                                  // not base64
        base64url("\xff\xfe{}"),                                // not UTF-8
        base64url("{\"id\":"),                                  // not JSON
        base64url("[\"id\"]"),                                  // not an object
        base64url(R"({"title":"no id"})"),                      // no id
        base64url(R"({"id":7})"),                               // id not a text
        base64url(R"({"id":"x","title":3})"),                   // a field of the wrong type
        base64url(R"({"id":"x","preview":"yes"})"),
        QString(),
    };
    for (const QString &payload : bad)
        EXPECT_FALSE(ReminderPopupData::decode(payload)) << payload.toStdString();
}
