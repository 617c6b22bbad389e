#pragma once
// One main runtime per user: a lock file with the running instance's process id and a signal
// file through which a second launch asks it to show its window. Both live in the per-user
// runtime folder.
#include <QCoroTask>
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

class QSocketNotifier;

namespace lumivanta {

struct SingleInstanceCheck
{
    bool isFirst = true;   // this process is the running instance
    bool canSignal = false; // another instance runs and can be asked to show its window
    std::optional<QString> noGuard; // why no guard could be had: this launch must end
};

class SingleInstanceGuard : public QObject
{
    Q_OBJECT
public:
    // What the poll does on "show_window". Kept for the guard's lifetime, so a lambda stored
    // here may be a coroutine with captures.
    using ShowWindow = std::function<QCoro::Task<>()>;

    explicit SingleInstanceGuard(QObject *parent = nullptr);
    // Stops the poll and puts back the signal dispositions found when listening started.
    ~SingleInstanceGuard() override;

    // Takes the lock when no live instance holds it, then listens for SIGINT and SIGTERM and
    // polls the signal file. Never fails: when the lock cannot be taken the result says why.
    QCoro::Task<SingleInstanceCheck> _ensureSingleInstance(ShowWindow showWindow);
    // Asks the running instance to show its window. Never fails.
    QCoro::Task<> _signalExistingInstance();
    // Deletes the lock file, then the signal file. Never fails.
    QCoro::Task<> _cleanupLockFile();
    // Watches the runtime folder for the signal file (a 500 ms poll where the folder cannot be
    // watched); returns at once.
    void _startSignalMonitoring(ShowWindow showWindow);

    // <runtime folder>/lumivanta.<suffix>; throws when the runtime folder is refused.
    static QString _instanceFile(const QString &suffix);

private:
    QCoro::Task<> _pollSignalFile();
    bool _watchRuntimeFolder();
    void _onFolderChanged();
    void _listenForTerminationSignals();
    void _onTerminationSignal();
    QCoro::Task<> _endProcess();

    ShowWindow _showWindow;
    QTimer _poll;
    QSocketNotifier *_signalNotifier = nullptr;
    QSocketNotifier *_folderWatch = nullptr; // an inotify descriptor on the runtime folder
    struct SavedActions;
    std::unique_ptr<SavedActions> _savedActions;
    bool _ending = false;
    bool _signalBeingWritten = false; // a signal file appeared and its writer has not closed it
};

} // namespace lumivanta
