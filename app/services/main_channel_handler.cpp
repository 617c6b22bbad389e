/*
 * Turns calls on the main channel into actions on the timer, the windows and the navigation.
 * handleMainChannelCall() logs the call, picks the branch by method name and looks up the services
 * through the deps at that moment. Arguments go through entry(), which throws on a wrong shape,
 * while focus() and leavePrompt() run the longer window sequences. Each step is awaited before the
 * next, so a failing window call skips the rest of its sequence and fails the call.
 */
#include "app/services/main_channel_handler.h"

#include "app/services/navigation_service.h"
#include "app/services/window_control.h"
#include "app/timer/timer_service.h"
#include "app/utils/app_log.h"
#include "core/detach.h"

#include <QCborArray>
#include <QCborMap>

namespace lumivanta {

namespace {
// A value as the log shows it: maps as "{key: value, …}", nothing for null.
QString valueText(const QCborValue &value)
{
    // A null QString joins as nothing, so a call without an argument logs just its name and a
    // space.
    if (value.isNull() || value.isUndefined())
        return {};
    // Keys and values go through the same function, so nested maps and lists are written out in
    // full: a map with monitorId 3 becomes "{monitorId: 3}".
    if (value.isMap()) {
        QStringList entries;
        const QCborMap map = value.toMap();
        for (auto it = map.constBegin(); it != map.constEnd(); ++it)
            entries << valueText(it.key()) + QStringLiteral(": ") + valueText(it.value());
        return QLatin1Char('{') + entries.join(QStringLiteral(", ")) + QLatin1Char('}');
    }
    if (value.isArray()) {
        QStringList items;
        for (const QCborValue &item : value.toArray())
            items << valueText(item);
        return QLatin1Char('[') + items.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (value.isInteger())
        return QString::number(value.toInteger());
    if (value.isDouble())
        return QString::number(value.toDouble());
    if (value.isString())
        return value.toString();
    return value.toDiagnosticNotation();
}

// The entry `key` of the call's map argument, read by `read`: none when absent. Fails when the
// argument is not a map or the entry is not `what`.
template<typename T>
std::optional<T> entry(const MethodCall &call, const QString &key,
                       std::optional<T> (*read)(const QCborValue &, const QString &), const char *what)
{
    if (!call.argument.isMap())
        throw PlatformException(QStringLiteral("bad_arguments"), call.method + QStringLiteral(" expects a map"));
    // An absent entry is no error, and the callers then do nothing. An entry that is there but
    // that `read` cannot deliver throws below, so a wrong type is not mistaken for an absent one.
    if (!call.argument.toMap().contains(key))
        return std::nullopt;
    const std::optional<T> value = read(call.argument, key);
    if (!value)
        throw PlatformException(QStringLiteral("bad_arguments"), key + QStringLiteral(" is not ") + QLatin1String(what));
    return value;
}

QCoro::Task<> reminderDone(MainChannelDeps deps, QString id)
{
    if (deps.markReminderDone)
        co_await deps.markReminderDone(std::move(id));
}

// The deps come by value, so the coroutine holds its own copy of the lookups across its
// suspensions.
QCoro::Task<> focus(MainChannelDeps deps)
{
    TimerService &timer = deps.timer();
    WindowControl &windows = deps.windows();
    // The break is ended before the new focus starts. startFocus() is detached, so the window
    // steps do not wait for it, and if one of them fails the focus has already been started.
    timer.skipBreak();
    detach(timer.startFocus());
    co_await windows.notifySubWindowsToHide();
    co_await windows.hideWindow();
    co_await windows.minimizeWindow();
    co_await windows.restoreMainWindowView();
    co_await deps.navigation().navigateToTimer();
}

// After a snooze or skip: the prompt's window back to the timer page, hidden.
QCoro::Task<> leavePrompt(MainChannelDeps deps)
{
    WindowControl &windows = deps.windows();
    co_await windows.restoreFromSnooze();
    co_await windows.notifySubWindowsToHide();
    co_await windows.hideWindow();
    co_await windows.minimizeWindow();
    co_await deps.navigation().navigateToTimer();
}
} // namespace

QCoro::Task<QCborValue> handleMainChannelCall(MainChannelDeps deps, MethodCall call)
{
    // A reference into the coroutine's own parameter, so it stays valid after each co_await.
    const QString &m = call.method;
    AppLog::info(QStringLiteral("ipc"), m + QLatin1Char(' ') + valueText(call.argument));

    if (m == QLatin1String("register")) {
        if (const std::optional<qint64> id = entry(call, QStringLiteral("monitorId"), codec::integer, "a whole number"))
            deps.windows().addIpcListener(int(*id));
    } else if (m == QLatin1String("focus")) {
        co_await focus(deps);
    } else if (m == QLatin1String("reminder_done")) {
        if (const std::optional<QString> id = entry(call, QStringLiteral("id"), codec::text, "a text"))
            co_await reminderDone(deps, *id);
    } else if (m == QLatin1String("break")) {
        co_await deps.windows().showWindowBreak();
    } else if (m == QLatin1String("snooze_skip")) {
        // The timer is changed before the windows, here and in both snooze branches, so a failing
        // window step does not undo the choice.
        deps.timer().skipUpcomingBreak();
        co_await leavePrompt(deps);
    } else if (m == QLatin1String("snooze_custom")) {
        deps.timer().snooze();
        co_await leavePrompt(deps);
    } else if (m == QLatin1String("snooze_default")) {
        deps.timer().snooze(2);
        co_await leavePrompt(deps);
    }
    // A method that matches no branch also ends here with a null reply rather than an error.
    co_return QCborValue(nullptr);
}

MethodChannel::CallHandler mainChannelHandler(MainChannelDeps deps)
{
    // Each call gets a copy of the deps, so a call that is still suspended does not depend on the
    // life of this handler.
    return [deps = std::move(deps)](MethodCall call) { return handleMainChannelCall(deps, std::move(call)); };
}

} // namespace lumivanta
