#pragma once
// Processes a test starts to stand for other programs.
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace lumivanta::test {

// The id of a process that has ended (and so names no live process, for a while).
qint64 pidOfAFinishedProcess();

// A shell copied to `<folder>/lumivanta` and waiting on its standard input until destroyed: a
// live process whose executable has the program's name. `arguments` follow the shell's own.
class ProcessNamedLumivanta
{
public:
    explicit ProcessNamedLumivanta(const QTemporaryDir &folder, const QStringList &arguments = {});
    ~ProcessNamedLumivanta();
    qint64 pid() const { return _process.processId(); }

private:
    QProcess _process;
};

} // namespace lumivanta::test
