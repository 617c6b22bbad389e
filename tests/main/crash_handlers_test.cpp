/*
 * Crashes child processes on purpose and then examines, from the surviving parent, what they left
 * in the application support folder. Log lines and crash reports on disk are the only evidence
 * that crosses from child to parent, so each test empties that folder first. One child ends
 * through std::terminate and the other through a raised SIGSEGV.
 */
#include "app/main/crash_handlers.h"

#include "app/utils/app_log.h"
#include "core/errors.h"
#include "platform/fatal_signals.h"
#include "platform/folders.h"
#include "tests/support/crash_recorder.h"
#include "tests/support/wait.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>

using namespace lumivanta;

namespace {
QString logText()
{
    // A log that cannot be opened reads as empty text, so it shows up as a wrong line count in the
    // test.
    QFile f(folders::applicationSupport() + QStringLiteral("/logs/lumivanta.log"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}
} // namespace

TEST(CrashHandlers, terminate_writes_the_lines_before_it_and_one_crash_line_then_aborts)
{
    QDir(folders::applicationSupport()).removeRecursively();
    const QString reports = folders::applicationSupport() + QStringLiteral("/crashes");
    EXPECT_EXIT(
        {
            test::wait(AppLog::init(QStringLiteral("main"), true));
            installCrashHandlers();
            setFatalCrashReports(reports);
            AppLog::info(QStringLiteral("timer"), QStringLiteral("focus session 7 started, 1200s"));
            try {
                // The home folder in the message must come out as "~" in the logged crash line.
                throw AppError(QDir::homePath() + QStringLiteral("/notes.txt cannot be read"));
            } catch (...) {
                // Called while the exception is still being handled, so the terminate handler can
                // get at its message.
                std::terminate();
            }
        },
        testing::KilledBySignal(SIGABRT), "");

    const QStringList lines = logText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << logText().toStdString();
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" INFO  [main] timer: focus session 7 started, 1200s")));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(" ERROR [main] crash: terminate called: ~/notes.txt cannot be read")))
        << lines[1].toStdString();
    const std::vector<FatalCrashReport> left = takeFatalCrashReports(reports);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].type, QStringLiteral("std::terminate"));
}

TEST(CrashHandlers, reports_left_by_a_crash_go_to_the_error_reporter_once_where_one_is_configured)
{
    QDir(folders::applicationSupport()).removeRecursively();
    test::CrashRecorder crashes(QStringLiteral("http://key@127.0.0.1:9/1"));
    // Sets the report folder before the child starts; the child itself only installs the handlers.
    keepCrashReports();
    const QString reports = fatalCrashReportFolder();
    ASSERT_EQ(reports, folders::applicationSupport() + QStringLiteral("/crashes"));
    EXPECT_EXIT(
        {
            installCrashHandlers();
            std::raise(SIGSEGV);
        },
        testing::KilledBySignal(SIGSEGV), "");

    // The first call must use up the report, so the second finds nothing to send.
    sendLeftCrashReports(crashes.client);
    sendLeftCrashReports(crashes.client);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !crashes.seen.empty(); }, 2000));
    // Gives a duplicate time to arrive; right after the first event the count would be 1 either
    // way.
    QTest::qWait(50);
    ASSERT_EQ(crashes.seen.size(), 1u);
    ASSERT_EQ(crashes.seen[0].exceptions.size(), 1u);
    EXPECT_EQ(crashes.seen[0].exceptions[0].type, QStringLiteral("SIGSEGV"));
    EXPECT_EQ(crashes.seen[0].exceptions[0].value, QStringLiteral("fatal signal SIGSEGV"));
    EXPECT_FALSE(crashes.seen[0].exceptions[0].stack.isEmpty());
    setFatalCrashReports({});
}
