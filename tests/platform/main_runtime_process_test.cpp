#include "platform/main_runtime_process.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <unistd.h>

using namespace lumivanta;

namespace {
// A shell copied to `<folder>/lumivanta`: a process whose executable has the program's name.
QString shellNamedLumivanta(const QTemporaryDir &folder)
{
    const QString path = folder.filePath(QStringLiteral("lumivanta"));
    if (!QFile::exists(path)) {
        EXPECT_TRUE(QFile::copy(QStringLiteral("/bin/sh"), path));
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    return path;
}

// A process that waits on its standard input until it is destroyed.
class Waiting
{
public:
    Waiting(const QString &program, const QStringList &arguments)
    {
        _process.start(program, arguments);
        EXPECT_TRUE(_process.waitForStarted());
    }
    ~Waiting()
    {
        _process.kill();
        _process.waitForFinished(5000);
    }
    qint64 pid() const { return _process.processId(); }

private:
    QProcess _process;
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

TEST(MainRuntimeProcess, counts_live_main_runtimes_of_this_user_from_any_folder_and_nothing_else)
{
    QTemporaryDir installed;
    QTemporaryDir built;
    const QStringList waitForInput{QStringLiteral("-c"), QStringLiteral("read line"), QStringLiteral("lumivanta")};
    Waiting main(shellNamedLumivanta(installed), waitForInput);
    Waiting fromAnotherFolder(shellNamedLumivanta(built), waitForInput);
    Waiting child(shellNamedLumivanta(installed), waitForInput + QStringList{QStringLiteral("--window-id"), QStringLiteral("3")});
    Waiting childJoined(shellNamedLumivanta(installed), waitForInput + QStringList{QStringLiteral("--window-id=4")});
    Waiting otherProgram(QStringLiteral("/bin/sh"), waitForInput);

    const struct
    {
        const char *name;
        qint64 pid;
        uid_t uid;
        bool counts;
    } cases[] = {
        {"a main runtime", main.pid(), ::getuid(), true},
        {"a main runtime started from another folder", fromAnotherFolder.pid(), ::getuid(), true},
        {"a main runtime of another user", main.pid(), ::getuid() + 1, false},
        {"a child runtime", child.pid(), ::getuid(), false},
        {"a child runtime, flag and id joined", childJoined.pid(), ::getuid(), false},
        {"another program", otherProgram.pid(), ::getuid(), false},
        {"a process that ended", pidOfAFinishedProcess(), ::getuid(), false},
        {"this process", QCoreApplication::applicationPid(), ::getuid(), false},
        {"no process id", 0, ::getuid(), false},
        {"a negative id", -1, ::getuid(), false},
        {"an id beyond any process", 1LL << 40, ::getuid(), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isMainRuntimeProcess(c.pid, c.uid), c.counts) << c.name;
}
