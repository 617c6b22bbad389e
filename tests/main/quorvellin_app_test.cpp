#include "app/main/quorvellin_app.h"
#include "app/services/database_service.h"
#include "app/services/navigation_service.h"
#include "app/services/settings_last_active_store.h"
#include "app/services/window_tray_service.h"
#include "app/settings/settings_service.h"
#include "app/utils/service_locator.h"
#include "tests/support/fake_displays.h"
#include "tests/support/fake_host_window.h"
#include "tests/support/fake_root_view.h"
#include "tests/support/fake_window_appearance.h"
#include "tests/support/log_text.h"
#include "tests/support/wait.h"

#include <QSettings>
#include <QTest>
#include <gtest/gtest.h>

using namespace lumivanta;

namespace {
class QuorvellinAppTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        test::startLog();
        getIt().resetForTests();
        getIt().registerLazySingleton<HostWindow>([this] { return &window; });
        getIt().registerLazySingleton<NavigationService>([] { return new NavigationService; });
        getIt().registerLazySingleton<SettingsService>([] { return new SettingsService; });
        getIt().registerLazySingleton<DatabaseService>([] {
            return new DatabaseService(std::make_unique<SettingsLastActiveStore>(getIt().get<SettingsService>()));
        });
        getIt().registerLazySingleton<WindowTrayService>([this] {
            WindowTrayService::Deps deps;
            deps.hostWindow = &window;
            deps.appearance = &appearance;
            deps.displays = &displays;
            deps.rootView = &root;
            deps.hostMessenger = &messenger;
            return new WindowTrayService(std::move(deps));
        });
    }
    void TearDown() override { getIt().resetForTests(); }

    void writePreferences(bool firstRun, bool dark)
    {
        QSettings ini(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/lumivanta/preferences.ini"),
                      QSettings::IniFormat);
        ini.setValue(QStringLiteral("is_first_run"), firstRun);
        ini.setValue(QStringLiteral("is_dark_mode"), dark);
        ini.sync();
        test::wait(getIt().get<SettingsService>().initialize());
    }

    test::Timeline timeline;
    test::FakeHostWindow window{timeline};
    test::FakeWindowAppearance appearance{timeline};
    test::FakeDisplays displays;
    test::FakeRootView root;
    InProcessMessenger messenger;
};
} // namespace

TEST_F(QuorvellinAppTest, background_follows_dark_mode_and_the_toggle_stores_it)
{
    writePreferences(false, false);
    QuorvellinApp app;
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.background == QColor(0xFFEDF0F6u); }, 1000));
    ASSERT_NE(app.homeScreen(), nullptr);

    test::wait(getIt().get<SettingsService>().setDarkMode(true));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.background == QColor(0xFF0F1116u); }, 1000));
    QSettings ini(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/lumivanta/preferences.ini"), QSettings::IniFormat);
    EXPECT_TRUE(ini.value(QStringLiteral("is_dark_mode")).toBool());
}

TEST_F(QuorvellinAppTest, hiding_the_window_saves_the_last_active_time)
{
    writePreferences(false, false);
    QuorvellinApp app;
    ASSERT_TRUE(getIt().get<WindowTrayService>().onWindowHidden);
    EXPECT_FALSE(getIt().get<SettingsService>().lastActiveTimestamp().has_value());
    getIt().get<WindowTrayService>().onWindowHidden();
    EXPECT_TRUE(QTest::qWaitFor([] { return getIt().get<SettingsService>().lastActiveTimestamp().has_value(); }, 1000));
}

TEST(QuorvellinAppLifecycle, names_the_states_it_logs)
{
    EXPECT_EQ(QuorvellinApp::lifecycleName(Qt::ApplicationActive), QStringLiteral("resumed"));
    EXPECT_EQ(QuorvellinApp::lifecycleName(Qt::ApplicationInactive), QStringLiteral("inactive"));
    EXPECT_EQ(QuorvellinApp::lifecycleName(Qt::ApplicationHidden), QStringLiteral("hidden"));
    EXPECT_EQ(QuorvellinApp::lifecycleName(Qt::ApplicationSuspended), QStringLiteral("paused"));
}
