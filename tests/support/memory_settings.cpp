/*
 * Wires up a real SettingsService for tests. The login item's handler goes onto the messenger
 * first, then launch is prepared on that messenger, and then the settings are created and
 * initialised before they are returned.
 */
#include "tests/support/memory_settings.h"

#include "platform/channels/method_channel.h"
#include "platform/launch_at_startup_handler.h"
#include "tests/support/wait.h"

namespace lumivanta::test {

namespace {
// Takes the place of the error reporter and finishes at once without looking at its arguments.
QCoro::Task<> ignoreReport(std::exception_ptr, QVariantMap, std::optional<QString>) { co_return; }
} // namespace

std::unique_ptr<SettingsService> settingsInMemory(std::shared_ptr<PreferencesStore> prefs, std::shared_ptr<LoginItem> loginItem,
                                                  InProcessMessenger &messenger, LaunchAtLogin &launch)
{
    // Registered before prepare, so a call made on this channel during preparation or
    // initialisation finds a handler.
    MethodChannel(QStringLiteral("launch_at_startup"), messenger).setMethodCallHandler(launchAtStartupHandler(std::move(loginItem)));
    launch.prepare(messenger);
    // The caller still owns launch and the messenger and should keep both alive as long as the
    // settings are in use.
    auto settings = std::make_unique<SettingsService>(std::move(prefs), launch, ignoreReport);
    wait(settings->initialize());
    return settings;
}

} // namespace lumivanta::test
