/*
 * Checks that one instance of the program runs at a time and that a later launch can wake it. The
 * guard works through two files in the runtime folder: the lock holds the process id of the
 * running instance as text, and the signal file carries a request that this instance reads and
 * deletes. Some tests prepare these files by hand around a guard in this process; others start
 * this binary again as a real second process, which reports on its standard output what it
 * decided. The files and the log are shared by all of them, so the files are removed before each
 * test and the log keeps growing.
 */
#include "app/services/single_instance_guard.h"
#include "app/utils/app_log.h"
#include "tests/support/processes.h"
#include "tests/support/wait.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace lumivanta;

namespace {
// A child launch of this binary runs the guard in the runtime folder named by this variable.
constexpr const char *childVariable = "LUMIVANTA_GUARD_CHILD";

// Asks the guard each time instead of keeping the path, so the result follows a change of
// XDG_RUNTIME_DIR within a test.
QString lockPath() { return SingleInstanceGuard::_instanceFile(QStringLiteral("lock")); }
QString signalPath() { return SingleInstanceGuard::_instanceFile(QStringLiteral("signal")); }

// Replaces earlier content. A failed assertion leaves only this helper, not the test that called
// it. The content is written out when the file object goes away at the end.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A file that is missing or cannot be opened reads as empty.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray ownPid() { return QByteArray::number(QCoreApplication::applicationPid()); }

// Flushes first, so that lines logged just before are in the file when it is read.
QString logText()
{
    test::wait(AppLog::flush());
    return QString::fromUtf8(readFile(AppLog::directory().value_or(QString()) + QStringLiteral("/lumivanta.log")));
}

// A task that is finished at once, for callbacks that have nothing to wait for.
QCoro::Task<> done() { co_return; }

// Counts the poll's calls to show the window.
SingleInstanceGuard::ShowWindow countingShow(int &count)
{
    // Holds a reference, so the counter must outlive the guard that keeps the callback; the tests
    // declare it before the guard for that reason.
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
        // A lock or signal left by an earlier test would change the first check of the next one.
        QFile::remove(lockPath());
        QFile::remove(signalPath());
    }
};

// This test binary under the program's name, so that a launch of it counts as a running
// instance: a hard link where the file system allows one, else a copy.
QString thisBinaryNamedLumivanta()
{
    // Static, so that all launches share one folder and the file is made only once. A hard link
    // cannot cross file systems, which is when the copy steps in.
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("lumivanta"));
    if (!QFile::exists(path)) {
        const QByteArray from = QFile::encodeName(QCoreApplication::applicationFilePath());
        if (::link(from.constData(), QFile::encodeName(path).constData()) != 0)
            QFile::copy(QCoreApplication::applicationFilePath(), path);
    }
    return path;
}

// Another launch of this program: this test binary acting as the instance (see the child test).
class Launch
{
public:
    // Hands the runtime folder over in the child variable, which the child copies back into
    // XDG_RUNTIME_DIR, so that both processes use the same lock and signal files. The filter keeps
    // the child from running the other tests.
    Launch()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(childVariable), qEnvironmentVariable("XDG_RUNTIME_DIR"));
        _process.setProcessEnvironment(env);
        _process.start(thisBinaryNamedLumivanta(), {QStringLiteral("--gtest_filter=SingleInstanceGuardChild.acts_as_a_launch")});
    }
    // A killed process cannot tidy up, so its lock may stay behind until the next SetUp. The wait
    // lets the process end before its QProcess object is destroyed.
    ~Launch()
    {
        if (_process.state() != QProcess::NotRunning) {
            _process.kill();
            _process.waitForFinished(5000);
        }
    }

    // Waits until the launch printed `line`.
    bool printed(const QByteArray &line, int timeoutMs = 15000)
    {
        // Output arrives in pieces and is used up by reading, so it is collected in _output, where
        // lines that came earlier are still found. Whole lines are compared because the test
        // framework prints to the same stream. The wait runs the event loop, so a guard in this
        // process keeps working meanwhile.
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
        // Either answer ends the wait, so that a launch which lost is not waited on for the full
        // 15 seconds.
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
    // Needs a launch that is still running: without one the process id is 0, and kill() with 0
    // signals the whole process group of this test.
    void sendSignal(int signal) { ::kill(static_cast<pid_t>(_process.processId()), signal); }
    // The exit code, or -1 when it did not end normally in time.
    int exitCode()
    {
        // The state is checked first because waitForFinished() also returns false for a process
        // that has already ended.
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

} // namespace

// The body of a child launch; skipped in the ordinary run.
TEST(SingleInstanceGuardChild, acts_as_a_launch)
{
    const QByteArray runtime = qgetenv(childVariable);
    if (runtime.isEmpty())
        GTEST_SKIP() << "runs only as a launch started by another test";
    // Must come before the guard is used, since the paths of its files depend on it.
    qputenv("XDG_RUNTIME_DIR", runtime);
    SingleInstanceGuard guard;
    auto show = [] {
        // Standard output is a pipe here and would be buffered; without the flush the parent would
        // wait for the line in vain.
        std::puts("shown");
        std::fflush(stdout);
        return done();
    };
    const SingleInstanceCheck check = test::wait(guard._ensureSingleInstance(show));
    std::puts(check.isFirst ? "first" : "second");
    std::fflush(stdout);
    if (check.isFirst) {
        // Only the first instance stays, with its event loop serving the signal file, until SIGINT
        // or SIGTERM ends the loop with 0. A second launch falls through and exits at once, also
        // with 0 if the test passed.
        EXPECT_EQ(QCoreApplication::exec(), 0);
    }
}

TEST_F(SingleInstanceGuardTest, a_stale_lock_is_replaced_and_its_signal_file_deleted)
{
    // None of these may count as a running instance. The parent is alive but is another program,
    // and "12abc" must not be taken for process 12. Our own id names a live process too, yet it is
    // no other instance.
    const struct
    {
        const char *name;
        QByteArray lock;
    } cases[] = {
        {"a process that ended", QByteArray::number(test::pidOfAFinishedProcess())},
        {"text that is not a number", "abc"},
        {"an empty lock", ""},
        {"a number with trailing text", "12abc"},
        {"another program (the parent)", QByteArray::number(::getppid())},
        {"this very process", ownPid()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(lockPath(), c.lock);
        // A request meant for an earlier instance: it has to be deleted, not acted on, which is
        // why the counter must stay at 0.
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
    // One round of the 500 ms poll plus some slack. The line break after the word must not keep it
    // from being recognised.
    EXPECT_LT(elapsed.elapsed(), 800);
    EXPECT_FALSE(QFile::exists(signalPath()));
    EXPECT_TRUE(logText().contains(QStringLiteral("ipc: signal \"show_window\"")));

    writeFile(signalPath(), "  hello \n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !QFile::exists(signalPath()); }, 2000));
    // Gives a wrongly started showing time to reach the counter after the file has gone.
    QTest::qWait(50);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(logText().contains(QStringLiteral("ipc: signal \"hello\"")));
}

TEST_F(SingleInstanceGuardTest, a_signal_is_read_whole_as_soon_as_it_is_in_place_however_it_was_written)
{
    const struct
    {
        const char *name;
        std::function<void()> write;
    } writers[] = {
        {"put in place by a second launch", [] { test::wait(SingleInstanceGuard()._signalExistingInstance()); }},
        {"written in place in two parts", [] {
             // The flush puts "show_" on disk alone, and the 100 ms wait runs the event loop, so
             // the guard has its chance to see half a word. The rest is written when the file
             // closes at the end of the lambda.
             QFile file(signalPath());
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("show_");
             file.flush();
             QTest::qWait(100);
             file.write("window");
         }},
    };
    int shown = 0;
    SingleInstanceGuard guard;
    ASSERT_TRUE(test::wait(guard._ensureSingleInstance(countingShow(shown))).isFirst);
    for (const auto &w : writers) {
        SCOPED_TRACE(w.name);
        // The counter runs on across both writers, so each round compares with its own starting
        // value; exactly one more means that the half-written file did not trigger a showing of
        // its own.
        const int before = shown;
        QElapsedTimer elapsed;
        elapsed.start();
        w.write();
        ASSERT_TRUE(QTest::qWaitFor([&] { return shown > before; }, 2000));
        EXPECT_LT(elapsed.elapsed(), 400); // well within the poll's 500 ms
        EXPECT_EQ(shown, before + 1);
        EXPECT_FALSE(QFile::exists(signalPath()));
    }
    EXPECT_FALSE(logText().contains(QStringLiteral("signal \"show_\"")));
}

TEST_F(SingleInstanceGuardTest, a_live_instance_is_reported_woken_by_the_signal_and_ended_by_sigint)
{
    Launch instance;
    // Once this line is printed the check is over and the lock is in place, so the steps below do
    // not race with the start of the child.
    ASSERT_TRUE(instance.printed("first"));
    EXPECT_EQ(readFile(lockPath()), instance.pid());

    int shown = 0;
    SingleInstanceGuard guard;
    const SingleInstanceCheck check = test::wait(guard._ensureSingleInstance(countingShow(shown)));
    EXPECT_FALSE(check.isFirst);
    EXPECT_TRUE(check.canSignal);
    // The losing guard must leave the lock of the running instance untouched.
    EXPECT_EQ(readFile(lockPath()), instance.pid());

    test::wait(guard._signalExistingInstance());
    EXPECT_TRUE(instance.printed("shown", 1500));
    EXPECT_FALSE(QFile::exists(signalPath()));

    instance.sendSignal(SIGINT);
    // A process killed by the signal itself would give -1; 0 means that the signal was handled and
    // the event loop left in the normal way.
    EXPECT_EQ(instance.exitCode(), 0);
    EXPECT_FALSE(QFile::exists(lockPath()));
    // The request went to the other process, so the callback given to the losing guard is never
    // called.
    EXPECT_EQ(shown, 0);
}

TEST_F(SingleInstanceGuardTest, simultaneous_launches_leave_one_instance_that_sigterm_ends_cleanly)
{
    std::vector<std::unique_ptr<Launch>> launches;
    // All ten are started before any is asked for its role, so that their checks of the lock
    // overlap.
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
    // Also guarantees that first is set before it is used below.
    ASSERT_EQ(firsts, 1);
    for (auto &launch : launches)
        if (launch.get() != first) {
            // The others end by themselves; only the winner stays in its event loop.
            EXPECT_EQ(launch->exitCode(), 0);
        }
    EXPECT_EQ(readFile(lockPath()), first->pid());

    // Puts a signal file in place just before the request to end; neither file may be left once
    // the launch has exited.
    writeFile(signalPath(), "");
    first->sendSignal(SIGTERM);
    EXPECT_EQ(first->exitCode(), 0);
    EXPECT_FALSE(QFile::exists(lockPath()));
    EXPECT_FALSE(QFile::exists(signalPath()));
}

TEST_F(SingleInstanceGuardTest, a_runtime_folder_open_to_others_is_made_private_and_one_of_another_user_gives_no_guard)
{
    const QString folder = QFileInfo(lockPath()).absolutePath();
    // Gives the folder mode 0755, readable by everyone; the check below expects the guard to bring
    // it back to 0700.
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
        // Removes our lock again, so that a lock found in the second half could only come from the
        // refused guard.
        test::wait(guard._cleanupLockFile());
    }

    // Root could write to the folder whoever owns it, so the refusal below has to come from the
    // check of the owner and not from a failed write.
    if (::geteuid() != 0)
        GTEST_SKIP() << "handing the folder to another user needs root";
    const QByteArray path = QFile::encodeName(folder);
    ASSERT_EQ(::chown(path.constData(), 65534, 65534), 0);
    SingleInstanceGuard guard;
    const SingleInstanceCheck check = test::wait(guard._ensureSingleInstance({}));
    test::wait(guard._signalExistingInstance());
    test::wait(guard._cleanupLockFile());
    // The folder is handed back before the results are checked: a failed assertion leaves the test
    // at once and would leave the folder unusable for those that follow.
    ASSERT_EQ(::chown(path.constData(), ::getuid(), ::getgid()), 0);

    ASSERT_TRUE(check.noGuard.has_value());
    EXPECT_TRUE(check.noGuard->contains(QStringLiteral("belongs to another user"))) << check.noGuard->toStdString();
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/lumivanta.lock")));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/lumivanta.signal")));
    // Without a guard, signalling and removing the lock do not throw; each leaves its reason in
    // the log.
    const QString log = logText();
    EXPECT_TRUE(log.contains(QStringLiteral("startup: signalling the running instance failed: ")));
    EXPECT_TRUE(log.contains(QStringLiteral("app: removing the lock file failed: ")));
}

TEST_F(SingleInstanceGuardTest, lock_and_signal_files_that_are_not_small_regular_files_are_never_followed_or_waited_on)
{
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("target"));
    // A live process that counts as a running instance: a lock that led to its id would stop us.
    const test::ProcessNamedLumivanta instance(elsewhere);
    const QByteArray instancePid = QByteArray::number(instance.pid());
    // Each entry is a trap for a plain read: opening a FIFO waits for a writer, a link leads to
    // the file elsewhere, and the large file would give the live process id once its 65536 leading
    // spaces were trimmed.
    const struct
    {
        const char *name;
        std::function<void(const QString &)> make;
    } entries[] = {
        {"a FIFO", [](const QString &p) { ASSERT_EQ(::mkfifo(QFile::encodeName(p).constData(), 0600), 0); }},
        {"a link", [&](const QString &p) { ASSERT_TRUE(QFile::link(target, p)); }},
        {"a large file", [&](const QString &p) { writeFile(p, QByteArray(64 * 1024, ' ') + instancePid); }},
    };
    for (const auto &e : entries) {
        SCOPED_TRACE(e.name);
        writeFile(target, "show_window");
        // mkfifo() and link creation fail when the path is taken, and the previous round left a
        // lock there.
        QFile::remove(lockPath());
        QFile::remove(signalPath());

        // As the lock, even one that leads to a live instance's id: stale, replaced by a file of our own.
        writeFile(target, instancePid);
        e.make(lockPath());
        int shown = 0;
        SingleInstanceGuard guard;
        QElapsedTimer elapsed;
        elapsed.start();
        ASSERT_TRUE(test::wait(guard._ensureSingleInstance(countingShow(shown))).isFirst);
        // A guard stuck on opening the FIFO would not get here in time.
        EXPECT_LT(elapsed.elapsed(), 2000);
        EXPECT_FALSE(QFileInfo(lockPath()).isSymLink());
        EXPECT_EQ(readFile(lockPath()), ownPid());
        // The link itself must be replaced; writing through it would have put our id into the
        // target.
        EXPECT_EQ(readFile(target), instancePid);

        // As the signal file: removed and reported by the next poll, the window left alone.
        writeFile(target, "show_window");
        // Earlier rounds logged the same warning, so only the text added after this point is
        // searched.
        const qint64 before = logText().size();
        e.make(signalPath());
        // exists() follows a link to its target, so the link itself is asked about separately.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !QFileInfo::exists(signalPath()) && !QFileInfo(signalPath()).isSymLink(); }, 2000));
        EXPECT_EQ(shown, 0);
        EXPECT_TRUE(logText().mid(before).contains(QStringLiteral("WARN  [main] ipc: reading the signal file failed: ")));
        EXPECT_EQ(readFile(target), QByteArray("show_window"));
    }
}

TEST_F(SingleInstanceGuardTest, without_a_runtime_folder_of_the_session_the_files_live_in_the_users_cache_folder)
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    qunsetenv("XDG_RUNTIME_DIR");
    const QString cache = qEnvironmentVariable("XDG_CACHE_HOME") + QStringLiteral("/lumivanta");
    EXPECT_EQ(lockPath(), cache + QStringLiteral("/lumivanta.lock"));
    struct stat st {};
    // lstat() does not follow links, so this proves a real folder, private and owned by this user.
    ASSERT_EQ(::lstat(QFile::encodeName(cache).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(st.st_uid, ::getuid());

    // A folder this user cannot trust gives no guard at all.
    QDir(cache).removeRecursively();
    QTemporaryDir other;
    // The path must be free before the link can be made. It leads to a folder that is itself
    // usable, so it is the link that has to be refused.
    ASSERT_TRUE(QFile::link(other.path(), cache));
    SingleInstanceGuard guard;
    const SingleInstanceCheck check = test::wait(guard._ensureSingleInstance({}));
    // Removes only the link, not the folder behind it. The environment is restored before the
    // results are checked, so a failure does not carry over into other tests.
    QFile::remove(cache);
    qputenv("XDG_RUNTIME_DIR", runtime);
    EXPECT_TRUE(check.noGuard.has_value());
    // Nothing may have been written through the link.
    EXPECT_TRUE(QDir(other.path()).isEmpty());
}
