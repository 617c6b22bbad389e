#include "app/services/error_logging_service.h"
#include "core/errors.h"
#include "tests/support/crash_recorder.h"
#include "tests/support/fake_clock.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>

using namespace lumivanta;

namespace {
// An absent key reads as an invalid QVariant and becomes an empty string, so a lost entry fails
// its comparison.
std::string text(const QVariant &v) { return v.toString().toStdString(); }
std::map<std::string, std::string> tagsOf(const CrashEvent &e)
{
    // Copied through iterators because a range-for over a Qt map yields the values without their
    // keys.
    std::map<std::string, std::string> out;
    for (auto it = e.tags.cbegin(); it != e.tags.cend(); ++it)
        out[it.key().toStdString()] = it.value().toStdString();
    return out;
}
} // namespace

TEST(ErrorLoggingService, masks_sensitive_context_and_cuts_long_texts)
{
    // Sits exactly on the limit: 100 characters stay whole, while 150 keep their first 100 plus
    // the 14-character marker.
    const QString t100(100, QLatin1Char('a'));
    const QString t150(150, QLatin1Char('b'));
    const QVariantMap filtered = ErrorLoggingService::_filterSensitiveContext({
        {QStringLiteral("user_email"), QStringLiteral("bob@example.com")},
        {QStringLiteral("description"), QStringLiteral("contains ip")},
        {QStringLiteral("api_key"), t150}, // masked, not cut
        {QStringLiteral("long"), t150},
        {QStringLiteral("exact"), t100},
        {QStringLiteral("count"), 150},
        {QStringLiteral("prefs_available"), QStringLiteral("true")},
    });
    EXPECT_EQ(text(filtered[QStringLiteral("user_email")]), "[FILTERED]");
    // "description" itself contains the letters "ip", and so does its value; this case does not
    // tell which of them causes the masking.
    EXPECT_EQ(text(filtered[QStringLiteral("description")]), "[FILTERED]");
    EXPECT_EQ(text(filtered[QStringLiteral("api_key")]), "[FILTERED]");
    EXPECT_EQ(text(filtered[QStringLiteral("long")]), QString(100, QLatin1Char('b')).toStdString() + "...[truncated]");
    EXPECT_EQ(text(filtered[QStringLiteral("exact")]), t100.toStdString());
    // The length limit is for texts; a number keeps its type as well as its value.
    EXPECT_EQ(filtered[QStringLiteral("count")], QVariant(150));
    EXPECT_EQ(text(filtered[QStringLiteral("prefs_available")]), "true");
}

TEST(ErrorLoggingService, reports_with_scope_tags_that_stay_for_later_events)
{
    test::ScopedFakeClock time{QDateTime(QDate(2026, 3, 2), QTime(14, 5, 9, 42))};
    test::CrashRecorder crashes;
    ErrorLoggingService service(crashes.client);
    test::wait(service.logError(std::make_exception_ptr(AppError(QStringLiteral("op timed out"))),
                                {{QStringLiteral("window_op"), QStringLiteral("window_center")},
                                 {QStringLiteral("reason"), QStringLiteral("timeout")},
                                 {QStringLiteral("user_email"), QStringLiteral("bob@example.com")},
                                 {QStringLiteral("auth_token"), QStringLiteral("t")}},
                                QStringLiteral(" 0# f in x.so")));
    ASSERT_EQ(crashes.seen.size(), 1u);
    const CrashEvent &taken = crashes.seen[0];
    EXPECT_EQ(taken.level.toStdString(), "error");
    EXPECT_EQ(taken.exceptions.at(0).type.toStdString(), "lumivanta::AppError");
    EXPECT_EQ(taken.exceptions.at(0).stack.toStdString(), " 0# f in x.so");
    EXPECT_EQ(text(taken.extra[QStringLiteral("platform")]), "desktop");
    EXPECT_EQ(text(taken.extra[QStringLiteral("error_time")]), "2026-03-02T14:05:09.042");
    EXPECT_EQ(tagsOf(taken), (std::map<std::string, std::string>{{"window_op", "window_center"},
                                                                  {"reason", "timeout"},
                                                                  {"user_email", "[FILTERED]"},
                                                                  {"auth_token", "[FILTERED]"},
                                                                  {"component", "lumivanta"},
                                                                  {"error_type", "lumivanta::AppError"}}));
    // The event filter then drops tags whose key holds one of its own words ("email").
    ASSERT_TRUE(crashes.sent[0]);
    EXPECT_FALSE(crashes.sent[0]->tags.contains(QStringLiteral("user_email")));
    EXPECT_EQ(crashes.sent[0]->tags.value(QStringLiteral("auth_token")).toStdString(), "[FILTERED]");

    // A later, unrelated crash still carries the context tags; not the per-report ones.
    test::wait(crashes.client.captureException(std::make_exception_ptr(std::runtime_error("crash"))));
    const auto later = tagsOf(crashes.seen.back());
    EXPECT_EQ(later.at("window_op"), "window_center");
    EXPECT_EQ(later.at("reason"), "timeout");
    EXPECT_FALSE(later.contains("component"));
    EXPECT_TRUE(crashes.seen.back().extra.isEmpty());
}

TEST(ErrorLoggingService, an_empty_context_sets_no_tags)
{
    test::CrashRecorder crashes;
    ErrorLoggingService service(crashes.client);
    test::wait(service.logError(std::make_exception_ptr(std::logic_error("x")), {}));
    ASSERT_EQ(crashes.seen.size(), 1u);
    EXPECT_EQ(tagsOf(crashes.seen[0]),
              (std::map<std::string, std::string>{{"component", "lumivanta"}, {"error_type", "std::logic_error"}}));
    EXPECT_EQ(crashes.seen[0].extra.size(), 2);
}
