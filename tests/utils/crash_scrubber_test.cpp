/*
 * Checks how crash reports are cleaned of personal data, from single strings up to whole events.
 * The text scrubber rewrites e-mail addresses and home folders, the key test decides which map
 * entries go, and the map filter combines both recursively. The event filter is then run on a
 * sample event that mixes private and harmless values in its fields. It returns an empty optional
 * when a report is to be dropped.
 */
#include "app/main/error_handlers.h"
#include "app/utils/crash_scrubber.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace lumivanta;

TEST(ScrubContent, replaces_email_addresses_and_home_folders)
{
    const QString home = QDir::homePath(); // the test's scratch home
    const struct
    {
        QString in;
        QString out;
    } cases[] = {
        {QStringLiteral("mail bob@example.com now"), QStringLiteral("mail [EMAIL] now")},
        {QStringLiteral("a.b-c_d@mail.server-1.de, x@y.org"), QStringLiteral("[EMAIL], [EMAIL]")},
        {QStringLiteral("bob@localhost and @example.com"), QStringLiteral("bob@localhost and @example.com")},
        {QStringLiteral("bob@example.comcast"), QStringLiteral("[EMAIL]ast")}, // 2 to 4 characters at the end
        {home + QStringLiteral("/.local/share/lumivanta.db"), QStringLiteral("~/.local/share/lumivanta.db")},
        {home.toUpper() + QStringLiteral("/x"), QStringLiteral("~/x")}, // $HOME ignores case
        {QStringLiteral("open /home/alice/notes.txt"), QStringLiteral("open ~/notes.txt")},
        {QStringLiteral("/Users/bob/Desktop"), QStringLiteral("~/Desktop")},
        {QStringLiteral("/HOME/alice/x"), QStringLiteral("/HOME/alice/x")}, // the Unix form is case-sensitive
        {QStringLiteral("C:\\Users\\bob\\AppData"), QStringLiteral("~\\AppData")},
        {QStringLiteral("c:/users/Bob/x"), QStringLiteral("~/x")},
        {QStringLiteral("/home/bob@example.com/x"), QStringLiteral("~/x")}, // e-mail first, then the folder
        {QStringLiteral("/usr/lib/home.so"), QStringLiteral("/usr/lib/home.so")},
        {QStringLiteral(""), QStringLiteral("")},
    };
    // Converting to std::string lets gtest print readable text when a row fails.
    for (const auto &c : cases)
        EXPECT_EQ(_scrubContent(c.in).toStdString(), c.out.toStdString());
    // A null string stays null, which is stricter than being empty: the "" row above would pass
    // for either.
    EXPECT_TRUE(_scrubContent(QString()).isNull());
}

TEST(SensitiveKeys, match_words_anywhere_in_the_lower_cased_key)
{
    // Expected answers for the two word lists. They differ: "auth_token", "Password" and
    // "mac_address" are sensitive in a context but not in an event, while "session_id" is
    // sensitive in both. Matching is by substring, so a harmless key can be caught as well.
    const struct
    {
        const char *key;
        bool context;
        bool event;
    } cases[] = {
        {"user_email", true, true},  {"description", true, true}, // contains "ip"
        {"HostName", true, true},    {"auth_token", true, false}, {"Password", true, false},
        {"mac_address", true, false}, {"session_id", true, true}, {"window_op", false, false},
        {"reason", false, false},    {"service", false, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(isSensitiveKey(QString::fromLatin1(c.key), SensitiveWords::context), c.context) << c.key;
        EXPECT_EQ(isSensitiveKey(QString::fromLatin1(c.key), SensitiveWords::event), c.event) << c.key;
    }
}

TEST(FilterSensitiveMap, drops_sensitive_keys_and_scrubs_texts_at_any_depth)
{
    // Sensitive and plain keys are mixed on three levels. The address inside the list shows that
    // lists are passed through, whereas the same address as a plain text under "to" is replaced
    // two maps further down.
    const QVariantMap in{
        {QStringLiteral("hostname"), QStringLiteral("box")},
        {QStringLiteral("path"), QStringLiteral("/home/alice/a.txt")},
        {QStringLiteral("count"), 3},
        {QStringLiteral("list"), QStringList{QStringLiteral("bob@example.com")}}, // not a text or map: unchanged
        {QStringLiteral("inner"),
         QVariantMap{{QStringLiteral("user_id"), 7},
                     {QStringLiteral("deeper"), QVariantMap{{QStringLiteral("to"), QStringLiteral("bob@example.com")},
                                                            {QStringLiteral("ip"), QStringLiteral("10.0.0.1")}}}}},
    };
    // A sensitive key disappears together with its value, whatever the value's type: "user_id"
    // goes although it holds a number. The maps around removed entries remain, so "deeper" is
    // still there with its single surviving entry.
    const QVariantMap expected{
        {QStringLiteral("path"), QStringLiteral("~/a.txt")},
        {QStringLiteral("count"), 3},
        {QStringLiteral("list"), QStringList{QStringLiteral("bob@example.com")}},
        {QStringLiteral("inner"),
         QVariantMap{{QStringLiteral("deeper"), QVariantMap{{QStringLiteral("to"), QStringLiteral("[EMAIL]")}}}}},
    };
    EXPECT_EQ(_filterSensitiveMap(in), expected);
    // A missing map is accepted and gives an empty one.
    EXPECT_TRUE(_filterSensitiveMap(std::nullopt).isEmpty());
}

namespace {
// Builds a fresh event on every call, so a test may change its copy freely. The breadcrumb times
// are taken from the clock and differ between calls, which is why the tests compare chosen fields
// instead of whole events.
CrashEvent sampleEvent()
{
    CrashEvent e;
    e.message = QStringLiteral("report from /home/alice");
    e.exceptions.push_back({QStringLiteral("lumivanta::AppError"),
                            QStringLiteral("cannot open /home/alice/lumivanta.db for bob@example.com"),
                            QStringLiteral(" 0# f in /home/alice/bin/liblumivanta-app.so")});
    e.user = QVariantMap{{QStringLiteral("id"), QStringLiteral("alice")}, {QStringLiteral("email"), QStringLiteral("a@b.de")}};
    // The first tag is expected to survive. The second goes because of its key, even though its
    // value is already masked, and the third because its key contains a sensitive word.
    e.tags = {{QStringLiteral("window_op"), QStringLiteral("show")},
              {QStringLiteral("user_email"), QStringLiteral("[FILTERED]")},
              {QStringLiteral("description"), QStringLiteral("x")}};
    e.breadcrumbs.push_back({QDateTime::currentDateTimeUtc(), QStringLiteral("ipc: mail to bob@example.com"),
                             QStringLiteral("ipc"), QStringLiteral("info"),
                             QVariantMap{{QStringLiteral("hostname"), QStringLiteral("box")},
                                         {QStringLiteral("file"), QStringLiteral("/home/alice/x")}}});
    // This breadcrumb has no data at all, as opposed to an empty map, and the filter has to
    // preserve that difference.
    e.breadcrumbs.push_back({QDateTime::currentDateTimeUtc(), QStringLiteral("timer: started"), QStringLiteral("timer"),
                             QStringLiteral("warning"), std::nullopt});
    // The name, model and manufacturer are expected to be overwritten with neutral values, while
    // the architecture passes through.
    e.contexts.insert(QStringLiteral("device"), QVariantMap{{QStringLiteral("name"), QStringLiteral("alices-laptop")},
                                                            {QStringLiteral("model"), QStringLiteral("XPS 13")},
                                                            {QStringLiteral("manufacturer"), QStringLiteral("Dell")},
                                                            {QStringLiteral("arch"), QStringLiteral("x86_64")}});
    e.contexts.insert(QStringLiteral("os"), QVariantMap{{QStringLiteral("name"), QStringLiteral("Linux")}});
    return e;
}
} // namespace

TEST(FilterSensitiveData, anonymises_the_event_and_scrubs_its_texts)
{
    const std::optional<CrashEvent> out = filterSensitiveData(sampleEvent());
    // Stops here on an empty result, since the lines below dereference it.
    ASSERT_TRUE(out);
    // The user map is replaced as a whole: the id becomes a fixed text and the e-mail entry is
    // gone.
    EXPECT_EQ(out->user, (QVariantMap{{QStringLiteral("id"), QStringLiteral("anonym")}}));
    EXPECT_EQ(out->tags, (QMap<QString, QString>{{QStringLiteral("window_op"), QStringLiteral("show")}}));

    // The size must hold before the entries are indexed.
    ASSERT_EQ(out->breadcrumbs.size(), 2u);
    EXPECT_EQ(out->breadcrumbs[0].message.toStdString(), "ipc: mail to [EMAIL]");
    EXPECT_EQ(out->breadcrumbs[0].category, QStringLiteral("ipc"));
    EXPECT_EQ(out->breadcrumbs[0].data, (QVariantMap{{QStringLiteral("file"), QStringLiteral("~/x")}}));
    EXPECT_EQ(out->breadcrumbs[1].level.toStdString(), "warning");
    // The map filter turns a missing map into an empty one, so the event filter must skip it for
    // breadcrumbs without data.
    EXPECT_FALSE(out->breadcrumbs[1].data.has_value());

    EXPECT_EQ(out->contexts.value(QStringLiteral("device")),
              (QVariantMap{{QStringLiteral("name"), QStringLiteral("Desktop App")},
                           {QStringLiteral("model"), QStringLiteral("Desktop")},
                           {QStringLiteral("manufacturer"), QStringLiteral("")},
                           {QStringLiteral("arch"), QStringLiteral("x86_64")}}));
    // The neutral name is given to the device alone; the "name" entry of another context stays.
    EXPECT_EQ(out->contexts.value(QStringLiteral("os")), sampleEvent().contexts.value(QStringLiteral("os")));

    // The event's own texts are scrubbed like log lines.
    EXPECT_EQ(out->message.value_or(QString()).toStdString(), "report from ~");
    EXPECT_EQ(out->exceptions[0].value.toStdString(), "cannot open ~/lumivanta.db for [EMAIL]");
    EXPECT_EQ(out->exceptions[0].stack.toStdString(), " 0# f in ~/bin/liblumivanta-app.so");
    EXPECT_EQ(out->exceptions[0].type.toStdString(), "lumivanta::AppError");
}

TEST(FilterSensitiveData, drops_layout_overflow_reports_and_adds_no_device_it_lacks)
{
    CrashEvent overflow = sampleEvent();
    // The phrase sits in the middle of the text and in the second exception, so the filter has to
    // look past the first exception and match a part of the message.
    overflow.exceptions.push_back({QStringLiteral("lumivanta::AppError"),
                                   QStringLiteral("row: ") + QLatin1String(kLayoutOverflowPhrase) + QStringLiteral(" by 12 px"),
                                   {}});
    EXPECT_FALSE(filterSensitiveData(overflow).has_value());

    // An event with no fields set still gets the anonymous user, but no device context is made up
    // for it.
    CrashEvent bare;
    const std::optional<CrashEvent> out = filterSensitiveData(bare);
    ASSERT_TRUE(out);
    EXPECT_TRUE(out->contexts.isEmpty());
    EXPECT_EQ(out->user, (QVariantMap{{QStringLiteral("id"), QStringLiteral("anonym")}}));
}
