/*
 * Connects the notification facility with the timer. initialize() hands over the permissions, the
 * categories and a response callback, then replays the response that launched the application, if
 * there is one. Both kinds of response end in onNotificationResponse(), which matches the action
 * id or payload, calls a timer hook and then closes to the tray. What the service needs from the
 * rest of the application comes through the hooks.
 */
#include "app/services/notification_service.h"

#include "app/l10n/app_localizations.h"
#include "app/utils/app_log.h"
#include "core/console.h"
#include "core/detach.h"
#include "core/errors.h"

namespace lumivanta {

namespace {
// The id of the application's desktop entry (lumivanta.desktop).
const QString kBundleIdentifier = QStringLiteral("lumivanta");

// These ids go out with the categories and are compared again when a response comes back, so both
// sides must use the same constants.
const QString kSkipBreak = QStringLiteral("skip_break");
const QString kSnoozeTwoMinutes = QStringLiteral("snooze_2_min");
const QString kSnoozeCustom = QStringLiteral("snooze_custom");

// Shared by initialize() and checkPermissions(), so that both ask for the same set.
NotificationPermissions requestedPermissions()
{
    NotificationPermissions p;
    p.alert = p.sound = p.badge = true;
    return p;
}

// The four break-reminder categories, the custom snooze titled with the given minutes.
QList<NotificationCategory> breakReminderCategories(int snoozeMinutes)
{
    // The titles are English in either language.
    const AppLocalizations &texts = lookupAppLocalizations(QStringLiteral("en"));
    const NotificationAction skip{kSkipBreak, texts.notificationSkipBreak()};
    const NotificationAction twoMinutes{kSnoozeTwoMinutes, texts.notificationSnoozeTwoMinutes()};
    const NotificationAction custom{kSnoozeCustom, texts.notificationSnoozeMinutes(snoozeMinutes)};
    return {
        {QStringLiteral("break_reminder_all"), {skip, twoMinutes, custom}},
        {QStringLiteral("break_reminder_skip_only"), {skip}},
        {QStringLiteral("break_reminder_snooze_only"), {twoMinutes, custom}},
        {QStringLiteral("break_reminder_none"), {}},
    };
}
} // namespace

NotificationService::NotificationService(std::unique_ptr<LocalNotifications> facility, NotificationHooks hooks)
    : _facility(std::move(facility)), _hooks(std::move(hooks))
{
}

QCoro::Task<> NotificationService::initialize()
{
    // The flag is set only after the facility has been set up, so a call that failed there can be
    // repeated, while later calls return at once.
    if (_initialized)
        co_return;

    NotificationSetup setup;
    setup.permissions = requestedPermissions();
    setup.foreground = {true, true, true, true, true};
    // The custom snooze's title takes its minutes from the setting now. The action reads the
    // setting again when it is chosen.
    setup.categories = breakReminderCategories(_hooks.snoozeMinutes());
    setup.onResponse = [this](NotificationResponse response) { detach(onNotificationResponse(std::move(response))); };
    const std::optional<bool> granted = co_await _facility->initialize(std::move(setup));

    const QString answer = !granted ? QStringLiteral("unknown") : *granted ? QStringLiteral("true") : QStringLiteral("false");
    AppLog::info(QStringLiteral("notifications"), QStringLiteral("initialized as %1: %2").arg(kBundleIdentifier, answer));
    // Set whatever the permission answer was: a refusal or no answer still counts as initialized.
    _initialized = true;

    const NotificationLaunchDetails launch = co_await _facility->launchDetails();
    if (launch.didLaunchFromNotification) {
        consoleLine(QStringLiteral("📱 App launched by notification: ")
                    + (launch.response ? launch.response->actionId : QStringLiteral("none")));
        // The response is copied into the detached coroutine, which may outlive `launch`.
        if (launch.response)
            detach(onNotificationResponse(*launch.response));
    }

    // Not awaited, so initialize() does not wait for the user to answer a permission request.
    detach(checkPermissions());
    consoleLine(QStringLiteral("📱 NotificationService initialized"));
}

QCoro::Task<bool> NotificationService::checkPermissions()
{
    const std::optional<bool> granted = co_await _facility->requestPermissions(requestedPermissions());
    co_return granted.value_or(false);
}

QCoro::Task<> NotificationService::clearNotification()
{
    try {
        co_await _facility->cancel(kBreakNotificationId);
        consoleLine(QStringLiteral("📱 Cleared notification with ID: %1").arg(kBreakNotificationId));
    } catch (...) {
        consoleLine(QStringLiteral("📱 Error clearing notification %1: %2")
                        .arg(kBreakNotificationId)
                        .arg(errorText(std::current_exception())));
    }
}

QCoro::Task<> NotificationService::onNotificationResponse(NotificationResponse response)
{
    const QString &action = response.actionId;
    const QString &payload = response.payload;
    // The three texts go into one arg() call, which fills all places in a single pass, so a "%2"
    // inside an action id is not taken for a placeholder.
    consoleLine(QStringLiteral("📱 Notification response: actionId=%1, payload=%2, type=%3")
                    .arg(action, payload.isNull() ? QStringLiteral("null") : payload, toString(response.type)));
    try {
        if (!_hooks.hasTimer()) {
            consoleLine(QStringLiteral("📱 No TimerService registered in this runtime, ignoring the response"));
            co_return;
        }
        // The id may arrive as action or as payload. The branches are tried in order: the action
        // "snooze_2_min" with the payload "skip_break" skips the break.
        const auto either = [&](const QString &id) { return action == id || payload == id; };
        // A longer id such as "snooze_custom_5" matches too; the number after the prefix is not
        // read, and the minutes come from the setting.
        const QString customPrefix = kSnoozeCustom + QLatin1Char('_');
        if (either(kSkipBreak)) {
            co_await _hooks.skipUpcomingBreak();
        } else if (either(kSnoozeTwoMinutes)) {
            co_await _hooks.snooze(2);
        } else if (either(kSnoozeCustom) || action.startsWith(customPrefix) || payload.startsWith(customPrefix)) {
            co_await _hooks.snooze(_hooks.snoozeMinutes());
        } else {
            // A response with none of the known ids leaves both the timer and the window alone.
            co_return;
        }
        // Reached only when the hook has succeeded; if it throws, the handler below logs the error
        // and the window stays as it is.
        co_await _hooks.closeToTray();
    } catch (...) {
        consoleLine(QStringLiteral("❌ Error handling notification response: ") + errorText(std::current_exception()));
    }
}

} // namespace lumivanta
