/*
 * Runs AppLog against a real log folder and checks where lines end up: the file, the crash
 * breadcrumbs, standard output or standard error. The fixture clears the folder and calls init
 * before its tests, with a fake clock and a crash recorder in place, so timestamps and breadcrumbs
 * can be compared exactly. Info lines need a flush or a wait before the file is read, while a
 * warning or error can be read back straight away. The last two tests work as a pair: one starts
 * this same program twice, and the other does the writing inside those two processes.
 */
#include "app/utils/app_log.h"
#include "core/errors.h"
#include "platform/folders.h"
#include "tests/support/captured_stdout.h"
#include "tests/support/crash_recorder.h"
#include "tests/support/eventually.h"
#include "tests/support/fake_clock.h"
#include "tests/support/wait.h"

#include <QCoroTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>
#include <thread>

using namespace lumivanta;

namespace {
QString logsDir() { return folders::applicationSupport() + QStringLiteral("/logs"); }
QString logFile(const char *name = "lumivanta.log") { return logsDir() + QLatin1Char('/') + QLatin1String(name); }

// A file that is missing or cannot be opened gives the same empty result as an empty file, so an
// isEmpty() check also passes before the file exists.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates no parent folders, so the folder must exist. A failed ASSERT_TRUE leaves only this
// helper, not the calling test.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

class AppLogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The path can hold a folder or the plain file that the test without a log folder puts
        // there. The first call clears the one, the second the other, and init comes last so that
        // it starts from an empty place.
        QDir(logsDir()).removeRecursively();
        QFile::remove(logsDir());
        test::wait(AppLog::init(QStringLiteral("main"), false));
    }
    // Writes out what is still buffered while the fake clock and the crash recorder exist; the
    // fixture's members are destroyed only after TearDown.
    void TearDown() override { test::wait(AppLog::flush()); }

    test::ScopedFakeClock time{QDateTime(QDate(2026, 3, 2), QTime(9, 0, 5, 7))};
    test::CrashRecorder crashes;
};
} // namespace

TEST_F(AppLogTest, writes_one_line_per_call_scrubbed_with_at_most_twelve_stack_lines)
{
    // A second init replaces the [main] tag set by the fixture.
    test::wait(AppLog::init(QStringLiteral("break"), false));
    const QString home = QDir::homePath();
    QString stack;
    // Fourteen frames and a blank line go in; the expected text holds frames 0 to 11 only.
    for (int i = 0; i < 14; ++i)
        stack += QStringLiteral("#%1 frame %2/src\n").arg(i).arg(home);
    stack += QStringLiteral("  \n");

    AppLog::info(QStringLiteral("startup"), QStringLiteral("logging to ") + home + QStringLiteral("/.local/share"));
    AppLog::debug(QStringLiteral("dropped"));
    // Moves the clock from 05.007 to 05.008; the later step of 12,345 ms gives 17.353.
    time.clock.advanceMs(1);
    AppLog::warn(QStringLiteral("ipc"), QStringLiteral("no reply from bob@example.com"), QStringLiteral("timeout"));
    AppLog::warn(QStringLiteral("ipc"), QStringLiteral("no error"));
    time.clock.advanceMs(12'345);
    AppLog::error(QStringLiteral("user@example.com"), QStringLiteral("failed"), QStringLiteral("disk /home/alice/x.img full"), stack);
    // A stack of nothing but white space adds no lines, and a missing error text leaves no
    // trailing colon.
    AppLog::error(QStringLiteral("db"), QStringLiteral("no stack"), std::nullopt, QStringLiteral(" \n"));
    test::wait(AppLog::flush());

    QString expected = QStringLiteral("2026-03-02 09:00:05.007 INFO  [break] startup: logging to ~/.local/share\n"
                                      "2026-03-02 09:00:05.008 WARN  [break] ipc: no reply from [EMAIL]: timeout\n"
                                      "2026-03-02 09:00:05.008 WARN  [break] ipc: no error\n"
                                      "2026-03-02 09:00:17.353 ERROR [break] user@example.com: failed: disk ~/x.img full\n");
    for (int i = 0; i < 12; ++i) // category and stack lines are written as given
        expected += QStringLiteral("    #%1 frame %2/src\n").arg(i).arg(home);
    expected += QStringLiteral("2026-03-02 09:00:17.353 ERROR [break] db: no stack\n");
    EXPECT_EQ(readAll(logFile()).toStdString(), expected.toStdString());

    // A breadcrumb's message is the scrubbed line without time, runtime tag or stack. The debug
    // call leaves none, so six calls give five breadcrumbs.
    std::vector<std::string> crumbs;
    for (const CrashBreadcrumb &b : crashes.breadcrumbs())
        crumbs.push_back((b.level + QLatin1Char('|') + b.category + QLatin1Char('|') + b.message).toStdString());
    const std::vector<std::string> expectedCrumbs = {
        "info|startup|startup: logging to ~/.local/share",
        "warning|ipc|ipc: no reply from [EMAIL]: timeout",
        "warning|ipc|ipc: no error",
        "error|user@example.com|user@example.com: failed: disk ~/x.img full",
        "error|db|db: no stack",
    };
    EXPECT_EQ(crumbs, expectedCrumbs);
    EXPECT_EQ(crashes.breadcrumbs().front().timestamp, QDateTime(QDate(2026, 3, 2), QTime(9, 0, 5, 7)).toUTC());
}

TEST_F(AppLogTest, buffers_info_lines_for_a_second_and_writes_warnings_at_once)
{
    QElapsedTimer elapsed;
    elapsed.start();
    std::thread([] { AppLog::info(QStringLiteral("timer"), QStringLiteral("first")); }).join(); // any thread may log
    // The first line arms a one-second timer, so after 800 ms the file must still be empty. Both
    // lines are then due at about 1 s, only 200 ms after the second was logged.
    QTest::qWait(800);
    AppLog::info(QStringLiteral("timer"), QStringLiteral("second")); // the armed timer is not restarted
    EXPECT_TRUE(readAll(logFile()).isEmpty());
    ASSERT_TRUE(test::eventually([&] { return readAll(logFile()).contains("second"); }, 3000));
    EXPECT_GE(elapsed.elapsed(), 900);
    EXPECT_LT(elapsed.elapsed(), 1500); // a restarted timer would fire after about 1.75 s

    AppLog::info(QStringLiteral("timer"), QStringLiteral("third"));
    // The warning takes the buffered third line with it, ahead of itself, so the order of calls is
    // kept without a flush.
    AppLog::warn(QStringLiteral("timer"), QStringLiteral("fourth"));
    // trimmed() drops the final newline; otherwise split() would yield a fifth, empty element.
    const QList<QByteArray> lines = readAll(logFile()).trimmed().split('\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].endsWith("INFO  [main] timer: first"));
    EXPECT_TRUE(lines[2].endsWith("INFO  [main] timer: third"));
    EXPECT_TRUE(lines[3].endsWith("WARN  [main] timer: fourth"));
}

TEST_F(AppLogTest, timed_logs_the_duration_also_when_the_operation_fails)
{
    auto ok = [] { return QCoro::sleepFor(std::chrono::milliseconds(20)); };
    auto fails = []() -> QCoro::Task<int> {
        // Suspending first makes the exception come out of the awaited task, not straight from the
        // call.
        co_await QCoro::sleepFor(std::chrono::milliseconds(1));
        throw AppError(QStringLiteral("boom"));
    };
    test::wait(AppLog::timed(QStringLiteral("settings"), ok));
    // The AppError must still reach the caller, and the duration line is logged all the same.
    EXPECT_THROW(test::wait(AppLog::timed(QStringLiteral("tray"), fails)), AppError);
    test::wait(AppLog::flush());
    const QString text = QString::fromUtf8(readAll(logFile()));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("startup: settings took (\\d+) ms\n")).match(text).hasMatch()) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("startup: tray took "))) << text.toStdString();
}

TEST_F(AppLogTest, rotates_a_full_file_before_the_next_write_in_the_rotating_runtime_only)
{
    // The limit is 1 MiB, 1,048,576 bytes, compared with the size before the new line is added: a
    // file of exactly that size rotates, one byte less does not. With rotate false a full file
    // just keeps growing.
    const struct
    {
        qsizetype size;
        bool rotate;
        bool rotated;
    } cases[] = {{1'048'576, true, true}, {1'048'575, true, false}, {2'000'000, true, true}, {1'048'576, false, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " rotate=" << c.rotate);
        const QByteArray full(c.size, 'x');
        writeFile(logFile(), full);
        writeFile(logFile("lumivanta.1.log"), "one");
        writeFile(logFile("lumivanta.2.log"), "two");
        test::wait(AppLog::init(QStringLiteral("main"), c.rotate));
        AppLog::warn(QStringLiteral("startup"), QStringLiteral("next"));

        const QByteArray current = readAll(logFile());
        // Rotation shifts the files up a number: the full log becomes .1, "one" moves from .1 to
        // .2, and the old .2 with "two" is dropped.
        if (c.rotated) {
            EXPECT_TRUE(current.startsWith("2026-03-02 ") && current.endsWith("startup: next\n"));
            EXPECT_EQ(readAll(logFile("lumivanta.1.log")), full);
            EXPECT_EQ(readAll(logFile("lumivanta.2.log")), "one");
        } else {
            EXPECT_TRUE(current.startsWith(full) && current.endsWith("startup: next\n"));
            EXPECT_EQ(readAll(logFile("lumivanta.1.log")), "one");
            EXPECT_EQ(readAll(logFile("lumivanta.2.log")), "two");
        }
        EXPECT_EQ(QDir(logsDir()).entryList(QDir::Files).size(), 3);
    }
}

TEST_F(AppLogTest, a_failed_rotation_is_postponed_and_the_line_still_written)
{
    const QByteArray full(1'048'576, 'x');
    writeFile(logFile(), full);
    // A folder with something in it cannot be deleted like a file, so the oldest slot stays
    // blocked and the files below it cannot move up.
    QDir().mkpath(logFile("lumivanta.2.log") + QStringLiteral("/keep")); // cannot be deleted
    test::wait(AppLog::init(QStringLiteral("main"), true));
    // Capturing starts after init, so that the postponement message comes first in the text.
    test::CapturedStdout console;
    AppLog::warn(QStringLiteral("startup"), QStringLiteral("next"));
    EXPECT_TRUE(console.text().startsWith(QStringLiteral("AppLog: rotation postponed: "))) << console.text().toStdString();
    const QByteArray current = readAll(logFile());
    EXPECT_TRUE(current.startsWith(full) && current.endsWith("startup: next\n"));
    // No .1 file means the full log kept its name.
    EXPECT_FALSE(QFile::exists(logFile("lumivanta.1.log")));
}

TEST_F(AppLogTest, keeps_at_most_three_files_over_many_rotations)
{
    QDir(logsDir()).removeRecursively();
    test::wait(AppLog::init(QStringLiteral("main"), true));
    const QString big(20'000, QLatin1Char('y'));
    // One line takes 20,044 bytes with its prefix and newline, so 53 of them (1,062,332) pass the
    // limit of 1,048,576. The 212 lines therefore cause three rotations, and the third drops the
    // oldest file.
    for (int i = 0; i < 4 * 53; ++i) // about four files' worth
        AppLog::warn(QStringLiteral("fill"), big);
    EXPECT_EQ(QDir(logsDir()).entryList(QDir::Files),
              (QStringList{QStringLiteral("lumivanta.1.log"), QStringLiteral("lumivanta.2.log"), QStringLiteral("lumivanta.log")}));
    // The size is checked before a write, so a file can pass the limit by up to one line, which
    // the 21,000 covers.
    EXPECT_LT(QFileInfo(logFile()).size(), 1'048'576 + 21'000);
}

TEST_F(AppLogTest, three_failed_writes_in_a_row_turn_the_file_off_while_breadcrumbs_and_standard_error_go_on)
{
    test::CapturedStdout console;
    // The same helper captures the other stream: AppLog reports its own trouble on standard
    // output, while lines the file did not take go to standard error.
    test::CapturedStdout standardError(stderr);
    QDir().mkpath(logFile()); // a folder where the file should be: every open fails
    AppLog::warn(QStringLiteral("a"), QStringLiteral("1"));
    AppLog::warn(QStringLiteral("a"), QStringLiteral("2"));
    QDir().rmdir(logFile());
    AppLog::warn(QStringLiteral("a"), QStringLiteral("3")); // a success resets the count
    QFile::remove(logFile());
    QDir().mkpath(logFile());
    AppLog::warn(QStringLiteral("a"), QStringLiteral("4"));
    AppLog::warn(QStringLiteral("a"), QStringLiteral("5"));
    EXPECT_TRUE(AppLog::directory().has_value());
    AppLog::warn(QStringLiteral("a"), QStringLiteral("6"));
    EXPECT_FALSE(AppLog::directory().has_value());

    QDir().rmdir(logFile());
    AppLog::error(QStringLiteral("a"), QStringLiteral("7"));
    AppLog::info(QStringLiteral("a"), QStringLiteral("8"));
    test::wait(AppLog::flush());
    EXPECT_FALSE(QFile::exists(logFile()));

    EXPECT_EQ(console.text().count(QRegularExpression(QStringLiteral("^AppLog: write failed: .*Is a directory$"),
                                                     QRegularExpression::MultilineOption)),
              5);
    std::vector<std::string> crumbs;
    for (const CrashBreadcrumb &b : crashes.breadcrumbs())
        crumbs.push_back(b.message.toStdString());
    EXPECT_EQ(crumbs, (std::vector<std::string>{"a: 1", "a: 2", "a: 3", "a: 4", "a: 5", "a: 6", "a: 7", "a: 8"}));

    // Every line the file did not get, whole, and none it got.
    static const QRegularExpression line(QStringLiteral("^2026-03-02 09:00:05\\.007 (WARN |ERROR|INFO ) \\[main\\] a: (\\d)$"),
                                         QRegularExpression::MultilineOption);
    QStringList unwritten;
    for (auto it = line.globalMatch(standardError.text()); it.hasNext();)
        unwritten << it.next().captured(2);
    EXPECT_EQ(unwritten, (QStringList{"1", "2", "4", "5", "6", "7", "8"})) << standardError.text().toStdString();
}

TEST_F(AppLogTest, without_a_log_folder_lines_go_to_breadcrumbs_and_standard_error)
{
    QDir(logsDir()).removeRecursively();
    QDir().mkpath(folders::applicationSupport());
    // A plain file at the folder's path keeps init from creating the folder.
    writeFile(logsDir(), "not a folder");
    {
        test::CapturedStdout console;
        test::wait(AppLog::init(QStringLiteral("main"), true));
        EXPECT_TRUE(console.text().startsWith(QStringLiteral("AppLog: no log file, console only: "))) << console.text().toStdString();
    }
    EXPECT_FALSE(AppLog::directory().has_value());
    test::CapturedStdout standardError(stderr);
    AppLog::error(QStringLiteral("startup"), QStringLiteral("still here"));
    test::wait(AppLog::flush());
    EXPECT_EQ(standardError.text(), QStringLiteral("2026-03-02 09:00:05.007 ERROR [main] startup: still here\n"));
    EXPECT_EQ(readAll(logsDir()), "not a folder");
    EXPECT_EQ(crashes.breadcrumbs().back().message.toStdString(), "startup: still here");
}

// Two runtimes appending to the same file at once: each chunk stays whole, nothing is lost.
namespace {
// A child writes 25 * 150 = 3,750 lines, and both together 7,500. A chunk is what is logged
// between two flushes.
constexpr int kChunks = 25;
constexpr int kLinesPerChunk = 150;
// Does two jobs: it carries the parent's data folder and, by being set, turns the child test on.
// In a normal run it is unset and that test skips itself.
const char *const kChildData = "LUMIVANTA_LOG_CHILD_DATA";
const char *const kChildTag = "LUMIVANTA_LOG_CHILD_TAG";
} // namespace

TEST(AppLogChild, writes_chunks_when_started_by_the_two_runtimes_test)
{
    if (qEnvironmentVariableIsEmpty(kChildData))
        GTEST_SKIP() << "runs as a child of AppLogProcesses";
    // Has to come before init and logsDir(), so that both children append to the one file in the
    // parent's data folder.
    qputenv("XDG_DATA_HOME", qgetenv(kChildData));
    const QString tag = qEnvironmentVariable(kChildTag);
    test::wait(AppLog::init(tag, false));
    const QString go = logsDir() + QStringLiteral("/go");
    QElapsedTimer waited;
    waited.start();
    // Holds the child until the parent creates the go file, so that both start writing nearly
    // together. After 10 s it goes ahead regardless and cannot wait for ever.
    while (!QFile::exists(go) && waited.elapsed() < 10'000)
        QThread::usleep(200);
    const QString padding(60, QLatin1Char('p'));
    for (int chunk = 0; chunk < kChunks; ++chunk) {
        for (int line = 0; line < kLinesPerChunk; ++line)
            AppLog::info(QStringLiteral("child"), QStringLiteral("%1 %2 %3 %4").arg(tag).arg(chunk).arg(line).arg(padding));
        test::wait(AppLog::flush());
    }
}

TEST(AppLogProcesses, two_runtimes_flushing_at_once_keep_every_chunk_whole)
{
    // A go file left from an earlier run would release the children at once. The folder is made
    // here because this test calls no init itself and writeFile needs it.
    QDir(logsDir()).removeRecursively();
    QFile::remove(logsDir());
    QDir().mkpath(logsDir());
    std::vector<std::unique_ptr<QProcess>> children;
    for (const char *tag : {"break", "reminder"}) {
        auto child = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kChildData), qEnvironmentVariable("XDG_DATA_HOME"));
        env.insert(QString::fromLatin1(kChildTag), QString::fromLatin1(tag));
        child->setProcessEnvironment(env);
        // Standard error passes straight through, while standard output is kept for the message
        // shown when the exit code is not 0.
        child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=AppLogChild.*")});
        ASSERT_TRUE(child->waitForStarted(10'000));
        children.push_back(std::move(child));
    }
    QThread::msleep(300); // both children are past their start-up
    // A child slower than the pause finds the file already there and starts at once; only the
    // overlap gets shorter.
    writeFile(logsDir() + QStringLiteral("/go"), "");
    for (auto &child : children) {
        ASSERT_TRUE(child->waitForFinished(40'000));
        // A skipped test also exits with 0, so it is the line count below that proves the children
        // wrote.
        EXPECT_EQ(child->exitCode(), 0) << child->readAllStandardOutput().toStdString();
    }

    static const QRegularExpression format(QStringLiteral(
        "^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} INFO  \\[(\\w+)\\] child: (\\w+) (\\d+) (\\d+) p{60}$"));
    const QList<QByteArray> lines = readAll(logFile()).split('\n');
    // 7,500 lines plus the empty element that split() leaves after the last newline.
    ASSERT_EQ(lines.size(), 2 * kChunks * kLinesPerChunk + 1);
    EXPECT_TRUE(lines.last().isEmpty());
    QMap<QString, int> nextOf; // tag -> index of the line expected next (chunk * lines + line)
    QString previousTag;
    int switches = 0;
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const auto m = format.match(QString::fromUtf8(lines[i]));
        ASSERT_TRUE(m.hasMatch()) << "line " << i << ": " << lines[i].toStdString();
        const QString tag = m.captured(1);
        ASSERT_EQ(m.captured(2), tag);
        const int chunk = m.captured(3).toInt();
        const int line = m.captured(4).toInt();
        ASSERT_EQ(chunk * kLinesPerChunk + line, nextOf.value(tag)) << "line " << i;
        if (tag != previousTag) {
            ASSERT_EQ(line, 0) << "another runtime's line inside a chunk at line " << i;
            ++switches;
        }
        nextOf[tag] = chunk * kLinesPerChunk + line + 1;
        previousTag = tag;
    }
    EXPECT_EQ(nextOf.value(QStringLiteral("break")), kChunks * kLinesPerChunk);
    EXPECT_EQ(nextOf.value(QStringLiteral("reminder")), kChunks * kLinesPerChunk);
    // Recorded but not checked, since it depends on scheduling: 2 means the children wrote one
    // after the other, more means their chunks alternated.
    RecordProperty("runtime_switches", switches);
}
