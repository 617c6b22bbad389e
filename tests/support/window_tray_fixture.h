#pragma once
// A window and tray service over fakes: host window, appearance, displays, root view, the host's
// prompt panel, the status item and the timer, with real settings (preferences in memory) and
// real navigation.
#include "app/services/launch_at_login.h"
#include "app/services/navigation_service.h"
#include "app/services/window_tray_service.h"
#include "app/settings/settings_service.h"
#include "core/errors.h"
#include "tests/support/fake_displays.h"
#include "tests/support/fake_extra_windows.h"
#include "tests/support/fake_host_window.h"
#include "tests/support/fake_login_item.h"
#include "tests/support/fake_preferences_store.h"
#include "tests/support/fake_prompt_host.h"
#include "tests/support/fake_root_view.h"
#include "tests/support/fake_tray_icon.h"
#include "tests/support/fake_window_appearance.h"
#include "tests/support/in_process_window_messenger.h"
#include "tests/support/timeline.h"

#include <QCoroTask>
#include <gtest/gtest.h>

namespace lumivanta::test {

// A timer that answers with what the test set and records the actions it was asked for.
class FakeTrayTimer final : public TrayTimer
{
public:
    TrayTimerReading reading;
    std::optional<QString> readFailure;   // read() throws AppError with this text
    std::optional<QString> actionFailure; // every action fails with this text
    QStringList calls;                    // "takeBreak", "suspend(3600)", "resumeFromSuspension"

    TrayTimerReading read() override;
    QCoro::Task<> takeBreak() override;
    QCoro::Task<> suspend(std::chrono::seconds duration) override;
    QCoro::Task<> resumeFromSuspension() override;

private:
    QCoro::Task<> act(QString call);
};

class WindowTrayFixture : public ::testing::Test
{
protected:
    WindowTrayFixture();
    ~WindowTrayFixture() override;

    WindowTrayService &make(std::chrono::milliseconds limit = std::chrono::seconds(10));

    // Waits until the fakes have seen `entry`, then a little longer for what follows it.
    bool waitFor(const QString &entry);
    // The log written since the fixture was made.
    QString log() const;

    Timeline timeline;
    FakeHostWindow window{timeline};
    FakeWindowAppearance appearance{timeline};
    FakeDisplays displays;
    FakeRootView root;
    InProcessMessenger messenger;
    FakePromptHost prompt{timeline, messenger};
    FakeExtraWindows extraWindows{timeline};
    InProcessWindowMessenger channels; // the overlays' channels
    QList<QVariantMap> reports;
    int navigations = 0;

    std::shared_ptr<FakePreferencesStore> prefs = std::make_shared<FakePreferencesStore>();
    std::shared_ptr<FakeLoginItem> loginItem = std::make_shared<FakeLoginItem>();
    LaunchAtLogin launch;
    std::unique_ptr<SettingsService> settings;
    NavigationService navigation;
    FakeTrayIcon trayIcon;
    FakeTrayTimer timer;
    bool timerRegistered = true;
    int timerLookups = 0;
    QList<QWidget *> holdSheets; // contexts the on-hold sheet was opened in
    QList<int> exitCodes;
    QString logAtExit; // the log file as it was when the process was told to exit
    QStringList uncaught;

    std::unique_ptr<WindowTrayService> service;

private:
    UncaughtErrorHandler _previousHandler;
    qsizetype _logStart = 0;
};

} // namespace lumivanta::test
