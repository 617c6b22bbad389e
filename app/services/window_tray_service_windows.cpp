// WindowTrayService: the secondary windows, break overlays on the other displays and reminder
// popups, each in a runtime of its own.
#include "app/services/window_tray_service.h"

#include "app/l10n/app_localizations.h"
#include "app/reminders/reminder_popup_data.h"
#include "app/settings/settings_service.h"
#include "app/utils/app_log.h"
#include "core/console.h"
#include "platform/channels/method_channel.h"

#include <QCoroTimer>
#include <QElapsedTimer>

namespace lumivanta {

namespace {
const QString kBreak = QStringLiteral("break");
const QString kReminder = QStringLiteral("reminder");
const QString kOverlayMarker = QStringLiteral("multi_window");

bool isOverlay(const ExtraWindowInfo &window) { return window.arguments.contains(kOverlayMarker); }

// A display is the primary one when its visible position and size equal the primary's.
bool samePlace(const DisplayInfo &a, const DisplayInfo &b)
{
    // A missing visible size is replaced by the full size before comparing, so a display that
    // reports 1920x1080 only as its full size matches one that reports it as its visible size.
    return a.visiblePosition == b.visiblePosition && a.visibleSize.value_or(a.size) == b.visibleSize.value_or(b.size);
}

QString positionText(QPointF p) { return WindowTrayService::coordinateText(p.x()) + QLatin1Char(',') + WindowTrayService::coordinateText(p.y()); }
} // namespace

QString WindowTrayService::coordinateText(double value)
{
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    // The shortest form of 1440 is "1440", which becomes "1440.0", while "-0.5" already has its
    // point. Exponent forms, "inf" and "nan" are caught by the letters e, n and i and stay as they
    // are, since a suffix would spoil them.
    const bool whole = !text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')) && !text.contains(QLatin1Char('n')) &&
                       !text.contains(QLatin1Char('i'));
    if (whole)
        text += QStringLiteral(".0");
    return text;
}

QString WindowTrayService::overlayArgument(QPointF position, int monitorId, const QString &languageCode, bool dark)
{
    // For example "multi_window|1440.0,0.0|3|en|dark". The monitor id must stay the third field:
    // closeOverlay and notifyOverlays split this text again and take fields[2] to name the
    // overlay's channel.
    return QStringList{kOverlayMarker, positionText(position), QString::number(monitorId), languageCode,
                       dark ? QStringLiteral("dark") : QStringLiteral("light")}
        .join(QLatin1Char('|'));
}

// Language and theme are written into the argument text at creation, so later changes have to
// reach a running overlay through the notify methods. An error ends the creation and is logged,
// not thrown to the caller.
QCoro::Task<> WindowTrayService::createHiddenBreakWindows()
{
    SettingsService &settings = *_deps.tray.settings;
    try {
        // With the setting off, clearing hasMultipleScreens as well makes later show, hide, theme
        // and locale calls return at once.
        if (!settings.showBreakRemindersOnAllDisplays()) {
            co_await closeHiddenBreakWindows();
            hasMultipleScreens = false;
            co_return;
        }
        if (!_deps.extraWindows)
            throw AppError(QStringLiteral("no extra-window facility"));
        // A second creation replaces the overlays instead of adding to them.
        const QList<ExtraWindowInfo> existing = _deps.extraWindows->allWindows();
        if (std::any_of(existing.begin(), existing.end(), isOverlay))
            co_await closeHiddenBreakWindows();
        // Needed although closing clears the list too, because closing runs here only when an
        // overlay already exists.
        overlayMonitorIds.clear();
        const QList<DisplayInfo> displays = _deps.displays->allDisplays();
        const DisplayInfo primary = _deps.displays->primaryDisplay();
        consoleLine(QStringLiteral("🖥️ Found %1 monitors").arg(displays.size()));
        int created = 0;
        for (qsizetype i = 0; i < displays.size(); ++i) {
            const DisplayInfo &display = displays[i];
            if (samePlace(display, primary)) {
                consoleLine(QStringLiteral("🪟 Skipping primary display for break window"));
            } else {
                if (!display.visiblePosition)
                    throw AppError(QStringLiteral("display %1 has no visible position").arg(display.id));
                // The id comes from a counter that goes on across calls, not from the loop index.
                // When overlays 1 and 2 are replaced, the new ones get 3 and 4, so their channel
                // names differ from those of the overlays just closed.
                const QString arguments = overlayArgument(*display.visiblePosition, ++_lastMonitorId, settings.locale.value(),
                                                          settings.isDarkMode.value());
                consoleLine(QStringLiteral("🪟 Creating window for monitor %1 at position: %2").arg(i).arg(positionText(*display.visiblePosition)));
                consoleLine(QStringLiteral("   Arguments: %1").arg(arguments));
                co_await _deps.extraWindows->createWindow(arguments, true);
                ++created;
            }
            // The pause follows the skipped primary display as well, so three displays take at
            // least three pauses, 300 ms with the default.
            co_await QCoro::sleepFor(_deps.overlayPause);
        }
        // The primary display counts too: a primary and one other give true, a single display
        // gives false.
        hasMultipleScreens = displays.size() > 1;
        AppLog::info(kBreak, QStringLiteral("created %1 overlay windows for %2 displays").arg(created).arg(displays.size()));
    } catch (const std::exception &e) {
        AppLog::error(kBreak, QStringLiteral("creating the overlay windows failed"), errorText(e), currentStack());
    }
}

// Works in two passes: first each overlay is asked to close, then each is held to the grace
// period. All of them have thus been asked before the first wait begins, and their closing times
// overlap instead of adding up.
QCoro::Task<> WindowTrayService::closeHiddenBreakWindows()
{
    try {
        if (!_deps.extraWindows)
            co_return;
        // Both passes use this one snapshot, so the second still has the id of a window that has
        // meanwhile left the facility's own list.
        const QList<ExtraWindowInfo> windows = _deps.extraWindows->allWindows();
        overlayMonitorIds.clear();
        for (const ExtraWindowInfo &window : windows) {
            if (isOverlay(window))
                co_await closeOverlay(window);
        }
        // A runtime that neither closed through its channel nor by "window_close" is ended.
        for (const ExtraWindowInfo &window : windows) {
            if (isOverlay(window))
                co_await _deps.extraWindows->ensureEnded(window.id, _deps.closeGrace);
        }
    } catch (const std::exception &e) {
        AppLog::error(kBreak, QStringLiteral("closing the overlays failed"), errorText(e), currentStack());
    }
}

// Tries the overlay's own channel first and the facility's direct call second. Failures of both
// are caught here, so the caller goes on to the next overlay.
QCoro::Task<> WindowTrayService::closeOverlay(ExtraWindowInfo window)
{
    const QStringList fields = window.arguments.split(QLatin1Char('|'));
    // The fallback depends on a flag because co_await is not allowed inside a catch handler. True
    // means the channel call returned without an error, not that the runtime has ended; the caller
    // checks that afterwards.
    bool closed = false;
    // Arguments with fewer than three fields hold no monitor id and so give no channel name; such
    // a window goes straight to the direct call.
    if (fields.size() >= 3) {
        try {
            co_await invokeWindowChannel(QStringLiteral("sub_window_") + fields[2], QStringLiteral("close"), QCborValue());
            closed = true;
        } catch (const std::exception &e) {
            AppLog::warn(kBreak, QStringLiteral("closing an overlay via its channel failed, closing directly"), errorText(e));
        }
    }
    if (!closed) {
        try {
            co_await _deps.extraWindows->invokeWindowMethod(window.id, QStringLiteral("window_close"), QCborValue());
        } catch (const std::exception &e) {
            consoleLine(QStringLiteral("⚠️ window_close on window %1 failed: %2").arg(window.id).arg(errorText(e)));
        }
    }
}

QCoro::Task<> WindowTrayService::notifySubWindowsToShow() { return setOverlaysVisible(true); }
QCoro::Task<> WindowTrayService::notifySubWindowsToHide() { return setOverlaysVisible(false); }

// The calls run one after another. A failing one leaves the loop and reaches the caller, whereas
// notifyOverlays prints the error and continues.
QCoro::Task<> WindowTrayService::setOverlaysVisible(bool visible)
{
    if (!hasMultipleScreens || !_deps.extraWindows)
        co_return;
    const QList<ExtraWindowInfo> windows = _deps.extraWindows->allWindows();
    for (const ExtraWindowInfo &window : windows) {
        if (!isOverlay(window))
            continue;
        if (visible)
            co_await _deps.extraWindows->showWindow(window.id);
        else
            co_await _deps.extraWindows->hideWindow(window.id);
    }
}

QCoro::Task<> WindowTrayService::_notifySubWindowsThemeChanged(bool isDark)
{
    QCborMap argument;
    argument.insert(QStringLiteral("isDark"), isDark);
    return notifyOverlays(QStringLiteral("theme_update"), std::move(argument),
                          QStringLiteral("❌ Error notifying subwindow of theme change: %1"));
}

QCoro::Task<> WindowTrayService::_notifySubWindowsLocaleChanged(QString languageCode)
{
    QCborMap argument;
    argument.insert(QStringLiteral("locale"), languageCode);
    return notifyOverlays(QStringLiteral("locale_update"), std::move(argument),
                          QStringLiteral("❌ Error notifying subwindow of locale change: %1"));
}

// Sends the same call to each overlay in turn. A failure is printed through errorLine, whose %1
// takes the error text, and the remaining overlays still get their call. The parameters are taken
// by value because the callers only return this task: their locals are gone while it may still be
// running.
QCoro::Task<> WindowTrayService::notifyOverlays(QString method, QCborMap argument, QString errorLine)
{
    if (!hasMultipleScreens || !_deps.extraWindows)
        co_return;
    const QList<ExtraWindowInfo> windows = _deps.extraWindows->allWindows();
    for (const ExtraWindowInfo &window : windows) {
        const QStringList fields = window.arguments.split(QLatin1Char('|'));
        if (!isOverlay(window) || fields.size() <= 2)
            continue;
        try {
            co_await invokeWindowChannel(QStringLiteral("sub_window_") + fields[2], method, QCborValue(argument));
        } catch (const std::exception &e) {
            consoleLine(errorLine.arg(errorText(e)));
        }
    }
}

// Closing or recreating the overlays empties the list, so an overlay has to register after its
// window was created.
void WindowTrayService::addIpcListener(int monitorId)
{
    overlayMonitorIds.append(monitorId);
    AppLog::info(kBreak, QStringLiteral("overlay for monitor %1 registered").arg(monitorId));
}

QCoro::Task<> WindowTrayService::invokeWindowChannel(QString channel, QString method, QCborValue argument)
{
    if (!_deps.windowChannels)
        throw MissingPluginException(channel);
    // The channel object lives in the coroutine's frame and so lasts until the answer arrives. The
    // answer's value is dropped; an error is thrown to whoever awaits the task.
    MethodChannel target(std::move(channel), *_deps.windowChannels);
    co_await target.invokeMethod(std::move(method), std::move(argument));
}

QCoro::Task<> WindowTrayService::showReminder(Reminder reminder, bool preview)
{
    const QString label = preview ? reminder.id + QStringLiteral(" (preview)") : reminder.id;
    try {
        if (!_deps.extraWindows)
            throw AppError(QStringLiteral("no extra-window facility"));
        // Read once, so that the localizations used for the popup data and the language named in
        // the arguments agree even if the setting changes.
        const QString language = _deps.tray.settings->locale.value();
        const ReminderPopupData data = ReminderPopupData::fromReminder(reminder, lookupAppLocalizations(language), preview);
        const QString arguments = QStringLiteral("quick_window|%1|%2").arg(language, data.encode());
        QElapsedTimer stopwatch;
        stopwatch.start();
        co_await _deps.extraWindows->createWindow(arguments, true);
        AppLog::info(kReminder, QStringLiteral("window for %1 created in %2 ms").arg(label).arg(stopwatch.elapsed()));
    } catch (const std::exception &e) {
        AppLog::error(kReminder, QStringLiteral("creating the window for %1 failed").arg(label), errorText(e), currentStack());
    }
}

} // namespace lumivanta
