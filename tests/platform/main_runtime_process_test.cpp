/*
 * Tests how a live process is recognised as a main runtime of a given user, and how a process id
 * is read from the content of a lock. Real processes are started with and without a window id
 * argument and then looked up by pid. They have to stay alive until the table has been checked,
 * since an ended process does not count.
 */
#include "platform/main_runtime_process.h"

#include "tests/support/processes.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <unistd.h>

using namespace lumivanta;
using test::ProcessNamedLumivanta;

TEST(MainRuntimeProcess, counts_live_main_runtimes_of_this_user_from_any_folder_and_nothing_else)
{
    QTemporaryDir installed;
    QTemporaryDir built;
    const ProcessNamedLumivanta main(installed);
    const ProcessNamedLumivanta fromAnotherFolder(built);
    const ProcessNamedLumivanta child(installed, {QStringLiteral("--window-id"), QStringLiteral("3")});
    const ProcessNamedLumivanta childJoined(installed, {QStringLiteral("--window-id=4")});
    QProcess otherProgram;
    // The shell waits for input on its pipe, so it is still running when its pid is checked.
    otherProgram.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("read line")});
    ASSERT_TRUE(otherProgram.waitForStarted());

    const struct
    {
        const char *name;
        // Wide enough for 1LL << 40, which would turn into 0 if it were cut down to 32 bits.
        qint64 pid;
        uid_t uid;
        bool counts;
    } cases[] = {
        {"a main runtime", main.pid(), ::getuid(), true},
        {"a main runtime started from another folder", fromAnotherFolder.pid(), ::getuid(), true},
        {"a main runtime of another user", main.pid(), ::getuid() + 1, false},
        {"a child runtime", child.pid(), ::getuid(), false},
        {"a child runtime, flag and id joined", childJoined.pid(), ::getuid(), false},
        {"another program", otherProgram.processId(), ::getuid(), false},
        {"a process that ended", test::pidOfAFinishedProcess(), ::getuid(), false},
        {"this process", QCoreApplication::applicationPid(), ::getuid(), false},
        {"no process id", 0, ::getuid(), false},
        {"a negative id", -1, ::getuid(), false},
        {"an id beyond any process", 1LL << 40, ::getuid(), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isMainRuntimeProcess(c.pid, c.uid), c.counts) << c.name;
    otherProgram.kill();
    otherProgram.waitForFinished();
}

TEST(MainRuntimeProcess, a_lock_names_a_process_by_its_trimmed_whole_number)
{
    const struct
    {
        QByteArray content;
        // Only the parsing is checked here: -7 is passed on as a number, and turning down negative
        // ids is left to isMainRuntimeProcess. Trailing letters or a value too large for 64 bits
        // give none.
        std::optional<qint64> pid;
    } cases[] = {
        {"4242", 4242}, {" 4242\n", 4242}, {"", std::nullopt}, {"abc", std::nullopt}, {"12abc", std::nullopt},
        {"99999999999999999999", std::nullopt}, {"-7", -7},
    };
    for (const auto &c : cases)
        EXPECT_EQ(lockedProcessId(c.content), c.pid) << c.content.constData();
}
