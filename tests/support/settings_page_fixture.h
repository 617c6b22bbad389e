#pragma once
// Real settings over preferences in memory for the settings pages, with the calls the pages make
// to the timer and the window service recorded; failures that reach the handler for uncaught
// errors are collected and must be expected.
#include "app/services/launch_at_login.h"
#include "app/settings/settings_service.h"
#include "platform/channels/binary_messenger.h"
#include "tests/support/fake_login_item.h"
#include "tests/support/fake_preferences_store.h"

#include <QStringList>
#include <QWidget>
#include <QVariant>
#include <gtest/gtest.h>

namespace lumivanta::test {

class SettingsPageTest : public ::testing::Test
{
protected:
    SettingsPageTest();
    ~SettingsPageTest() override;
    void TearDown() override;

    void setPref(const char *key, QVariant value) { prefs->values.insert(QString::fromLatin1(key), std::move(value)); }
    QVariant pref(const char *key) const { return prefs->values.value(QString::fromLatin1(key)); }
    bool hasPref(const char *key) const { return prefs->values.contains(QString::fromLatin1(key)); }
    // Lets queued replies (the login item's channel) arrive.
    static void settle(int ms = 20);
    // Lets replies arrive until the login item is as wanted or five seconds have passed.
    void settleLoginItem(bool wanted) const;
    // A left click in the middle of a view.
    static void tap(QWidget *target);

    std::shared_ptr<FakePreferencesStore> prefs = std::make_shared<FakePreferencesStore>();
    InProcessMessenger messenger;
    std::shared_ptr<FakeLoginItem> loginItem = std::make_shared<FakeLoginItem>();
    LaunchAtLogin launch;
    std::unique_ptr<SettingsService> settings;
    // What the pages asked of the other services, in order: "updateIdleSettings",
    // "applyWorkingHours", "createHiddenBreakWindows", "closeHiddenBreakWindows".
    QStringList calls;
    QStringList uncaught;

private:
    UncaughtErrorHandler _previousHandler;
};

} // namespace lumivanta::test
