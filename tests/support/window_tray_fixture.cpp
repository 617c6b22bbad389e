/*
 * Wires a window and tray service to fakes and to lambdas that count, record or answer, so a test
 * acts on the service and then reads the fixture's fields. make() has to come first, because the
 * service is null until then. Errors that reach the uncaught handler are collected and fail the
 * test at teardown unless it clears them.
 */
#include "tests/support/window_tray_fixture.h"

#include "app/utils/app_log.h"
#include "tests/support/log_text.h"
#include "tests/support/memory_settings.h"
#include "tests/support/wait.h"

#include <QFile>
#include <QTest>

namespace lumivanta::test {

namespace {
// The pointer is copied into the coroutine frame, so the task does not depend on the lambda that
// created it.
QCoro::Task<> countNavigation(int *navigations)
{
    ++*navigations;
    co_return;
}

QCoro::Task<> recordSheet(QList<QWidget *> *sheets, QWidget *context)
{
    sheets->append(context);
    co_return;
}
} // namespace

TrayTimerReading FakeTrayTimer::read()
{
    if (readFailure)
        throw AppError(*readFailure);
    return reading;
}

QCoro::Task<> FakeTrayTimer::act(QString call)
{
    // Recorded before the failure check, so a failed action still appears in the list. The error
    // reaches whoever awaits the task, not the caller of the function.
    calls.append(call);
    if (actionFailure)
        throw AppError(*actionFailure);
    co_return;
}

QCoro::Task<> FakeTrayTimer::takeBreak() { return act(QStringLiteral("takeBreak")); }
QCoro::Task<> FakeTrayTimer::suspend(std::chrono::seconds d) { return act(QStringLiteral("suspend(%1)").arg(d.count())); }
QCoro::Task<> FakeTrayTimer::resumeFromSuspension() { return act(QStringLiteral("resumeFromSuspension")); }

WindowTrayFixture::WindowTrayFixture()
{
    startLog();
    _logStart = logText().size();
    _previousHandler = setUncaughtErrorHandler([this](std::exception_ptr error, const QString &) {
        uncaught << errorText(error);
        return true;
    });
    settings = settingsInMemory(prefs, loginItem, messenger, launch);
}

WindowTrayFixture::~WindowTrayFixture()
{
    // The service goes first, while the handler can still collect errors from its shutdown and the
    // fakes it uses are alive.
    service.reset();
    setUncaughtErrorHandler(_previousHandler);
    EXPECT_TRUE(uncaught.isEmpty()) << uncaught.join(QLatin1Char('\n')).toStdString();
}

WindowTrayService &WindowTrayFixture::make(std::chrono::milliseconds limit)
{
    WindowTrayService::Deps deps;
    deps.hostWindow = &window;
    deps.appearance = &appearance;
    deps.displays = &displays;
    deps.rootView = &root;
    deps.hostMessenger = &messenger;
    deps.reportError = [this](std::exception_ptr, QVariantMap context, QString) { reports.append(context); };
    deps.navigateToTimer = [this] { return countNavigation(&navigations); };
    deps.timing.timeLimit = limit;
    deps.frameWaitLimit = std::chrono::milliseconds(50);
    deps.tray.icon = &trayIcon;
    deps.tray.settings = settings.get();
    deps.tray.navigation = &navigation;
    // Looked up at call time, so a test can register or remove the timer after make().
    deps.tray.timer = [this]() -> TrayTimer * {
        ++timerLookups;
        return timerRegistered ? &timer : nullptr;
    };
    deps.tray.showOnHoldSheet = [this](QWidget *context) { return recordSheet(&holdSheets, context); };
    // Stands in for ending the process: it returns, and the log is read before the code is
    // recorded.
    deps.tray.exitProcess = [this](int code) {
        QFile file(*AppLog::directory() + QStringLiteral("/lumivanta.log"));
        if (file.open(QIODevice::ReadOnly))
            logAtExit = QString::fromUtf8(file.readAll().mid(_logStart));
        exitCodes.append(code);
    };
    deps.extraWindows = &extraWindows;
    deps.windowChannels = &channels;
    deps.overlayPause = std::chrono::milliseconds(1);
    // On a second call the new service is constructed before the old one is destroyed.
    service = std::make_unique<WindowTrayService>(std::move(deps));
    return *service;
}

QString WindowTrayFixture::log() const { return logText().mid(_logStart); }

bool WindowTrayFixture::waitFor(const QString &entry)
{
    const bool seen = QTest::qWaitFor([&] { return timeline.entries.contains(entry); }, 2000);
    QTest::qWait(50);
    return seen;
}

} // namespace lumivanta::test
