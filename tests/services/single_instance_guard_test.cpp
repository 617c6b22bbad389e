/*
 * Checks the guard that lets one instance of the program run per runtime folder, by way of a lock
 * file and a signal file. Some tests call the guard in this process against files they wrote
 * themselves; others start this same binary again as a child, which takes the lock, reports over
 * stdout and then runs its event loop until a signal ends it. Parent and child share one runtime
 * folder, so each sees the other's files. The fixture removes both files before a test, since the
 * tests use the same paths.
 */
#include "app/services/single_instance_guard.h"
#include "app/utils/app_log.h"
#include "tests/support/wait.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace lumivanta;

namespace {
// A child launch of this binary runs the guard in the runtime folder named by this variable.
constexpr const char *childVariable = "LUMIVANTA_GUARD_CHILD";

QString lockPath() { return SingleInstanceGuard::_instanceFile(QStringLiteral("lock")); }
QString signalPath() { return SingleInstanceGuard::_instanceFile(QStringLiteral("signal")); }

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray ownPid() { return QByteArray::number(QCoreApplication::applicationPid()); }

QString logText()
{
    test::wait(AppLog::flush());
    return QString::fromUtf8(readFile(AppLog::directory().value_or(QString()) + QStringLiteral("/lumivanta.log")));
}

QCoro::Task<> done() { co_return; }

// Counts the poll's calls to show the window.
SingleInstanceGuard::ShowWindow countingShow(int &count)
{
    // The callback keeps a reference, so the counter must outlive the guard; the tests declare it
    // before the guard, which is then destroyed first.
    return [&count] {
        ++count;
        return done();
    };
}

class SingleInstanceGuardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        test::wait(AppLog::init(QStringLiteral("main")));
        QFile::remove(lockPath());
        QFile::remove(signalPath());
    }
};

// Another launch of this program: this test binary acting as the instance (see the child test).
class Launch
{
public:
    Launch()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The folder travels under its own variable, and the child copies it back into
        // XDG_RUNTIME_DIR before it builds its guard. A value here is also what makes the child
        // test run instead of skipping.
        env.insert(QString::fromLatin1(childVariable), qEnvironmentVariable("XDG_RUNTIME_DIR"));
        _process.setProcessEnvironment(env);
        _process.start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--gtest_filter=SingleInstanceGuardChild.acts_as_a_launch")});
    }
    ~Launch()
    {
        // A child whose test ended early is still running here. Killed this way, it cannot remove
        // its lock file; the next SetUp does that.
        if (_process.state() != QProcess::NotRunning) {
            _process.kill();
            _process.waitForFinished(5000);
        }
    }

    // Waits until the launch printed `line`.
    bool printed(const QByteArray &line, int timeoutMs = 15000)
    {
        // Output is gathered across calls, so a line that arrived during an earlier wait is still
        // found. It must match a whole line, which keeps the test framework's own output from
        // counting.
        return QTest::qWaitFor(
            [&] {
                _output += _process.readAllStandardOutput();
                return _output.split('\n').contains(line);
            },
            timeoutMs);
    }
    // "first" or "second", once the launch has checked the lock; empty when it did not say.
    QByteArray role()
    {
        const auto said = [this](const char *line) { return _output.split('\n').contains(line); };
        (void)QTest::qWaitFor(
            [&] {
                _output += _process.readAllStandardOutput();
                return said("first") || said("second");
            },
            15000);
        return said("first") ? "first" : said("second") ? "second" : "";
    }
    QByteArray pid() const { return QByteArray::number(_process.processId()); }
    // Call it only while the child runs: afterwards processId() is 0, and kill() with 0 addresses
    // the caller's whole process group.
    void sendSignal(int signal) { ::kill(static_cast<pid_t>(_process.processId()), signal); }
    // The exit code, or -1 when it did not end normally in time.
    int exitCode()
    {
        // A child ended by an unhandled signal counts as a crash in Qt and gives -1, so a 0 after
        // SIGINT or SIGTERM shows that the program shut itself down.
        if (_process.state() != QProcess::NotRunning && !_process.waitForFinished(10000))
            return -1;
        if (_process.exitStatus() != QProcess::NormalExit)
            return -1;
        return _process.exitCode();
    }

private:
    QProcess _process;
    QByteArray _output;
};

qint64 pidOfAFinishedProcess()
{
    QProcess process;
    process.start(QStringLiteral("true"), {});
    process.waitForStarted();
    const qint64 pid = process.processId();
    process.waitForFinished();
    return pid;
}
} // namespace

// The body of a child launch; skipped in the ordinary run.
TEST(SingleInstanceGuardChild, acts_as_a_launch)
{
    const QByteArray runtime = qgetenv(childVariable);
    if (runtime.isEmpty())
        GTEST_SKIP() << "runs only as a launch started by another test";
    qputenv("XDG_RUNTIME_DIR", runtime);
    SingleInstanceGuard guard;
    auto show = [] {
        std::puts("shown");
        // Stdout is a pipe here and therefore fully buffered; without the flush the parent would
        // not see the line in time.
        std::fflush(stdout);
        return done();
    };
    const SingleInstanceCheck check = test::wait(guard._ensureSingleInstance(show));
    std::puts(check.isFirst ? "first" : "second");
    std::fflush(stdout);
    // The first launch stays in its event loop, where its poll runs, until a signal ends it. A
    // second one falls through and its process ends at once.
    if (check.isFirst) {
        EXPECT_EQ(QCoreApplication::exec(), 0);
    }
}

TEST_F(SingleInstanceGuardTest, a_stale_lock_is_replaced_and_its_signal_file_deleted)
{
    // Each lock here must count as stale. "12abc" shows that a leading number is not enough, and
    // the parent's pid shows that a living process is not enough either: it has to be another
    // instance of this program.
    const struct
    {
        const char *name;
        QByteArray lock;
    } cases[] = {
        {"a process that ended", QByteArray::number(pidOfAFinishedProcess())},
        {"text that is not a number", "abc"},
        {"an empty lock", ""},
        {"a number with trailing text", "12abc"},
        {"another program (the parent)", QByteArray::number(::getppid())},
        {"this very process", ownPid()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(lockPath(), c.lock);
        writeFile(signalPath(), "show_window");
        int shown = 0;
        SingleInstanceGuard guard;
        const SingleInstanceCheck check = test::wait(guard._ensureSingleInstance(countingShow(shown)));
        EXPECT_TRUE(check.isFirst);
        EXPECT_FALSE(check.canSignal);
        EXPECT_EQ(readFile(lockPath()), ownPid());
        EXPECT_FALSE(QFile::exists(signalPath()));
        EXPECT_EQ(shown, 0);
    }
}

TEST_F(SingleInstanceGuardTest, the_poll_shows_the_window_on_show_window_and_only_logs_other_text)
{
    int shown = 0;
    SingleInstanceGuard guard;
    ASSERT_TRUE(test::wait(guard._ensureSingleInstance(countingShow(shown))).isFirst);

    QElapsedTimer elapsed;
    elapsed.start();
    writeFile(signalPath(), "show_window\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown == 1; }, 2000));
    EXPECT_LT(elapsed.elapsed(), 800);
    EXPECT_FALSE(QFile::exists(signalPath()));
    EXPECT_TRUE(logText().contains(QStringLiteral("ipc: signal \"show_window\"")));

    writeFile(signalPath(), "  hello \n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !QFile::exists(signalPath()); }, 2000));
    // The file can vanish before the handling is over, so a wrong call to show the window gets 50
    // ms to turn up.
    QTest::qWait(50);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(logText().contains(QStringLiteral("ipc: signal \"hello\"")));
}

TEST_F(SingleInstanceGuardTest, a_live_instance_is_reported_woken_by_the_signal_and_ended_by_sigint)
{
    Launch instance;
    ASSERT_TRUE(instance.printed("first"));
    EXPECT_EQ(readFile(lockPath()), instance.pid());

    int shown = 0;
    SingleInstanceGuard guard;
    const SingleInstanceCheck check = test::wait(guard._ensureSingleInstance(countingShow(shown)));
    EXPECT_FALSE(check.isFirst);
    EXPECT_TRUE(check.canSignal);
    EXPECT_EQ(readFile(lockPath()), instance.pid());

    // This guard leaves the request in the shared folder and the child's poll picks it up, so the
    // effect is seen in the child's output while the local counter stays at 0.
    test::wait(guard._signalExistingInstance());
    EXPECT_TRUE(instance.printed("shown", 1500));
    EXPECT_FALSE(QFile::exists(signalPath()));

    instance.sendSignal(SIGINT);
    EXPECT_EQ(instance.exitCode(), 0);
    EXPECT_FALSE(QFile::exists(lockPath()));
    EXPECT_EQ(shown, 0);
}

TEST_F(SingleInstanceGuardTest, simultaneous_launches_leave_one_instance_that_sigterm_ends_cleanly)
{
    std::vector<std::unique_ptr<Launch>> launches;
    // All ten are started before any is asked for its role, so that their lock checks can overlap.
    for (int i = 0; i < 10; ++i)
        launches.push_back(std::make_unique<Launch>());
    Launch *first = nullptr;
    int firsts = 0;
    for (auto &launch : launches) {
        const QByteArray role = launch->role();
        ASSERT_FALSE(role.isEmpty());
        if (role == "first") {
            first = launch.get();
            ++firsts;
        }
    }
    ASSERT_EQ(firsts, 1);
    for (auto &launch : launches)
        if (launch.get() != first) {
            EXPECT_EQ(launch->exitCode(), 0);
        }
    EXPECT_EQ(readFile(lockPath()), first->pid());

    // A signal file is put in place just before SIGTERM goes out, and neither file may remain once
    // the process has ended.
    writeFile(signalPath(), "");
    first->sendSignal(SIGTERM);
    EXPECT_EQ(first->exitCode(), 0);
    EXPECT_FALSE(QFile::exists(lockPath()));
    EXPECT_FALSE(QFile::exists(signalPath()));
}

TEST_F(SingleInstanceGuardTest, a_runtime_folder_open_to_others_is_made_private_and_one_of_another_user_refused)
{
    const QString folder = QFileInfo(lockPath()).absolutePath();
    // Sets mode 0755, which the guard must narrow to 0700.
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                                  QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                                  QFileDevice::ReadOther | QFileDevice::ExeOther));
    {
        SingleInstanceGuard guard;
        ASSERT_TRUE(test::wait(guard._ensureSingleInstance({})).isFirst);
        EXPECT_EQ(readFile(lockPath()), ownPid());
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u);
        test::wait(guard._cleanupLockFile());
    }

    if (::geteuid() != 0)
        GTEST_SKIP() << "handing the folder to another user needs root";
    const QByteArray path = QFile::encodeName(folder);
    ASSERT_EQ(::chown(path.constData(), 65534, 65534), 0);
    SingleInstanceGuard guard;
    // All three calls fail on the folder, each with its own log line checked below. A lock that
    // cannot be taken still reports the first instance, so the program starts.
    const SingleInstanceCheck check = test::wait(guard._ensureSingleInstance({}));
    test::wait(guard._signalExistingInstance());
    test::wait(guard._cleanupLockFile());
    // Ownership goes back before the checks, so later tests get their folder back even when one of
    // them fails.
    ASSERT_EQ(::chown(path.constData(), ::getuid(), ::getgid()), 0);

    EXPECT_TRUE(check.isFirst);
    EXPECT_FALSE(check.canSignal);
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/lumivanta.lock")));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/lumivanta.signal")));
    const QString log = logText();
    EXPECT_TRUE(log.contains(QStringLiteral("startup: single-instance lock failed, running anyway: ")));
    EXPECT_TRUE(log.contains(QStringLiteral("startup: signalling the running instance failed: ")));
    EXPECT_TRUE(log.contains(QStringLiteral("app: removing the lock file failed: ")));
}
