/*
 * Checks whether an address can be opened and opens it, by running the desktop's xdg tools as
 * child processes. Both coroutines wait for the child with a time limit, so the event loop keeps
 * running meanwhile.
 */
#include "platform/xdg_url_launcher.h"

#include "core/errors.h"

#include <QCoroProcess>
#include <QProcess>
#include <QStandardPaths>

namespace lumivanta {

QCoro::Task<bool> XdgUrlLauncher::canLaunch(QUrl url)
{
    if (!url.isValid() || QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
        co_return false;
    if (url.scheme() != QLatin1String("mailto"))
        co_return true;
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-mime")).isEmpty())
        co_return false;
    QProcess query;
    query.start(QStringLiteral("xdg-mime"),
                {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/mailto")});
    const bool finished = co_await qCoro(query).waitForFinished(kQueryTimeoutMs);
    if (!finished) {
        // The process object is local to the coroutine, so the child is killed and given up to 500
        // ms to end before the object goes. This short wait blocks the thread.
        query.kill();
        query.waitForFinished(500);
        co_return false;
    }
    co_return query.exitStatus() == QProcess::NormalExit && query.exitCode() == 0
        && !query.readAllStandardOutput().trimmed().isEmpty();
}

QCoro::Task<> XdgUrlLauncher::launch(QUrl url)
{
    // On the heap: an opener still running after the wait is left to end by itself.
    auto *opener = new QProcess;
    // The address is passed as one argument without a shell, so its characters need no quoting.
    opener->start(QStringLiteral("xdg-open"), {url.toString(QUrl::FullyEncoded)});
    const bool started = co_await qCoro(opener).waitForStarted(kOpenTimeoutMs);
    if (!started) {
        const QString reason = opener->errorString();
        opener->deleteLater();
        throw AppError(QStringLiteral("xdg-open could not be started: %1").arg(reason));
    }
    const bool finished = co_await qCoro(opener).waitForFinished(kOpenTimeoutMs);
    if (!finished) {
        // Running past the limit counts as success; from here the process object deletes itself
        // when the opener ends.
        QObject::connect(opener, &QProcess::finished, opener, &QObject::deleteLater);
        co_return;
    }
    const bool crashed = opener->exitStatus() != QProcess::NormalExit;
    const int status = opener->exitCode();
    opener->deleteLater();
    if (crashed)
        throw AppError(QStringLiteral("xdg-open crashed"));
    if (status != 0)
        throw AppError(QStringLiteral("xdg-open exited with status %1").arg(status));
}

} // namespace lumivanta
