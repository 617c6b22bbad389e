/*
 * Starts real child processes, so that tests can work with one process id that has ended and one
 * that stays alive.
 */
#include "tests/support/processes.h"

#include <QFile>

namespace lumivanta::test {

qint64 pidOfAFinishedProcess()
{
    QProcess process;
    process.start(QStringLiteral("true"), {});
    process.waitForStarted();
    // Read before the wait, since QProcess reports 0 once the process has finished.
    const qint64 pid = process.processId();
    process.waitForFinished();
    return pid;
}

ProcessNamedLumivanta::ProcessNamedLumivanta(const QTemporaryDir &folder, const QStringList &arguments)
{
    const QString path = folder.filePath(QStringLiteral("lumivanta"));
    if (!QFile::exists(path)) {
        QFile::copy(QStringLiteral("/bin/sh"), path);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // After `-c` and its command the shell takes the next word as $0, so `arguments` start at $1;
    // `read line` blocks on the open pipe.
    _process.start(path, QStringList{QStringLiteral("-c"), QStringLiteral("read line"), QStringLiteral("lumivanta")} + arguments);
    _process.waitForStarted();
}

ProcessNamedLumivanta::~ProcessNamedLumivanta()
{
    _process.kill();
    _process.waitForFinished(5000);
}

} // namespace lumivanta::test
