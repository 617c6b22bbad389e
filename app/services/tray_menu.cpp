/*
 * Turns the timer's reading into a menu for the status item and turns clicks on that menu into
 * window, navigation and timer work. A refresh passes two filters, first the raw inputs and then
 * the finished text, before it builds items and hands them over. Each built item gets a numeric id
 * that maps back to a text key, and a click travels from id to key to action. Actions start
 * detached, because the icon's signals cannot wait for them. Setup has to succeed before any click
 * is heard.
 */
#include "app/services/tray_menu.h"

#include "app/l10n/app_localizations.h"
#include "app/services/navigation_service.h"
#include "app/services/window_tray_service.h"
#include "app/settings/settings_service.h"
#include "app/timer/hold_times.h"
#include "app/utils/app_log.h"
#include "core/clock.h"
#include "core/console.h"
#include "core/detach.h"
#include "core/errors.h"

#include <cmath>

namespace lumivanta {

namespace {
const QString kTray = QStringLiteral("tray");
const QString kIconImage = QStringLiteral(":/assets/Kestrova32.png");
constexpr int kIconPoints = 18;

// "1:05:00" for a hold of 65 minutes.
QString durationText(std::chrono::seconds d)
{
    // The divisions run left to right: 5400 s give 5400 / 60 = 90, and 90 % 60 = 30, so the text
    // is 1:30:00. Hours are neither padded nor wrapped at 24.
    const qint64 s = d.count();
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600)
        .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

// Whole minutes rounded up: 61 s give 2, 60 s give 1.
int minutesLeft(int seconds) { return static_cast<int>(std::ceil(seconds / 60.0)); }
} // namespace

TrayMenu::TrayMenu(WindowTrayService &windows, Deps deps) : _windows(windows), _deps(std::move(deps)) {}

TrayMenu::~TrayMenu() = default;

// Connects the signals last, so a missing icon, an unreadable image or a failed first menu leaves
// the icon without listeners. The catch keeps such a failure from the caller, whose own startup
// continues.
QCoro::Task<> TrayMenu::_setupTrayIcon()
{
    try {
        if (!_deps.icon)
            throw AppError(QStringLiteral("no menu-bar status item"));
        const QImage image(kIconImage);
        if (image.isNull())
            throw AppError(QStringLiteral("cannot load %1").arg(kIconImage));
        _deps.icon->setIcon(image, kIconPoints);
        _deps.icon->setToolTip(lookupAppLocalizations(_deps.settings->locale.value()).trayToolTip());
        co_await updateTrayMenu();
        // Serves as the context of all four connections: they last exactly as long as this object.
        _listener = std::make_unique<QObject>();
        QObject *context = _listener.get();
        QObject::connect(_deps.icon, &TrayIcon::leftMouseDown, context, [this] { onTrayIconMouseDown(); });
        QObject::connect(_deps.icon, &TrayIcon::rightMouseDown, context, [this] { onTrayIconRightMouseDown(); });
        QObject::connect(_deps.icon, &TrayIcon::menuItemClicked, context, [this](int id) { onItemChosen(id); });
        QObject::connect(_deps.icon, &TrayIcon::shown, context,
                         [] { AppLog::info(kTray, QStringLiteral("a system tray appeared; the icon is in it")); });
    } catch (...) {
        AppLog::error(kTray, QStringLiteral("setting up the tray icon failed"), errorText(std::current_exception()),
                      currentStack());
    }
}

// Destroying the context object makes Qt drop the connections, so no later signal calls into this
// menu. Calling it again, or before setup, does nothing.
void TrayMenu::stopListening() { _listener.reset(); }

bool TrayMenu::Inputs::operator==(const Inputs &other) const
{
    const auto sameReading = [](const TrayTimerReading &a, const TrayTimerReading &b) {
        // Seconds count only as the minutes shown: 119 s and 61 s both give 2 and compare equal,
        // while 60 s gives 1 and differs. This lets a refresh every second stop early.
        return a.holdUntil == b.holdUntil && a.outsideWorkingHours == b.outsideWorkingHours && a.phase == b.phase &&
               minutesLeft(a.remainingSeconds) == minutesLeft(b.remainingSeconds);
    };
    // The readings are dereferenced only after both are known to be present or both absent.
    return language == other.language && today == other.today && reading.has_value() == other.reading.has_value() &&
           (!reading || sameReading(*reading, *other.reading));
}

QCoro::Task<> TrayMenu::updateTrayMenu()
{
    if (!_deps.icon)
        throw AppError(QStringLiteral("no menu-bar status item"));
    Inputs inputs{_deps.settings->locale.value(), readTimer(), {}};
    // The day matters only for a hold, whose text can change at midnight though the hold itself
    // does not. Without a hold it stays null, so a new day alone causes no rebuild.
    if (inputs.reading && inputs.reading->holdUntil)
        inputs.today = clock().now().date();
    // Before the first refresh the stored inputs are empty, which compares unequal, so the first
    // menu always gets past this test.
    if (inputs == _lastInputs)
        co_return;
    const AppLocalizations &texts = lookupAppLocalizations(inputs.language);
    const Status status = readStatus(texts, inputs.reading);
    // Different inputs can still give the same text. During a hold, for example, the phase and the
    // remaining minutes may change while the status line shows only the end of the hold.
    const QString signature = texts.localeName() + QLatin1Char('|') + status.line + QStringLiteral("|suspended=") +
                              (status.onHold ? QStringLiteral("true") : QStringLiteral("false"));
    // Moved only after the status was read from them. They are stored even when the signature
    // turns out unchanged, so the next call with equal inputs already stops at the first test.
    _lastInputs = std::move(inputs);
    if (signature == _lastMenuSignature)
        co_return;
    // Stored before the hand-over, so an overlapping refresh with the same content stops here.
    _lastMenuSignature = signature;
    QList<TrayMenuItem> items = buildItems(texts, status);
    co_await _deps.icon->setContextMenu(std::move(items));
}

// Folds three cases into an empty result: no lookup function, no registered timer, and a lookup or
// read that throws. A refresh thus still produces a menu, headed by the product name.
std::optional<TrayTimerReading> TrayMenu::readTimer()
{
    try {
        TrayTimer *timer = _deps.timer ? _deps.timer() : nullptr;
        if (timer)
            return timer->read();
    } catch (...) {
    }
    return std::nullopt;
}

// A hold takes precedence over the phase, so a focus period that is on hold shows the hold's end.
// A failure while forming the text falls back to the product name and to no hold, which also
// decides that the menu offers a break rather than a resume.
TrayMenu::Status TrayMenu::readStatus(const AppLocalizations &texts, const std::optional<TrayTimerReading> &reading)
{
    try {
        if (!reading)
            return {texts.appTitle(), false};
        if (reading->holdUntil) {
            const QString until = formatHoldUntil(*reading->holdUntil, texts.localeName());
            return {reading->outsideWorkingHours ? texts.trayOutsideWorkingHours(until) : texts.trayOnHoldUntil(until), true};
        }
        switch (reading->phase) {
        case TrayTimerReading::Phase::focusing:
            return {texts.trayNextBreakIn(minutesLeft(reading->remainingSeconds)), false};
        case TrayTimerReading::Phase::onBreak:
            return {texts.trayBreakMinutesLeft(minutesLeft(reading->remainingSeconds)), false};
        case TrayTimerReading::Phase::other:
            break;
        }
        return {texts.trayReady(), false};
    } catch (...) {
        return {texts.appTitle(), false};
    }
}

// Registers the key under a fresh id before moving it into the item. Ids keep counting up across
// rebuilds, so an id from a replaced menu can't match an entry of the new one.
TrayMenuItem TrayMenu::item(QString key, QString label, bool disabled)
{
    const int id = ++_nextItemId;
    _keysById.insert(id, key);
    return TrayMenuItem{std::move(key), TrayMenuItemType::normal, std::move(label), disabled, {}, id};
}

// Takes an id from the same counter but registers no key, so a click reported for it would be
// ignored.
TrayMenuItem TrayMenu::separator()
{
    TrayMenuItem s;
    s.type = TrayMenuItemType::separator;
    s.id = ++_nextItemId;
    return s;
}

QList<TrayMenuItem> TrayMenu::buildItems(const AppLocalizations &t, const Status &status)
{
    // Must come before the first item, since building the items fills this map again.
    _keysById.clear();
    // Braced lists are evaluated left to right, so the ids rise in the order shown.
    QList<TrayMenuItem> items{item(QStringLiteral("info"), status.line, true), separator(),
                              item(QStringLiteral("show_window"), t.trayOpenApp())};
    // On hold the only timer action is to resume; otherwise the menu offers a break and the choice
    // of holds.
    if (status.onHold) {
        items.append(item(QStringLiteral("resume_suspend"), t.trayResumeNow()));
    } else {
        items.append(item(QStringLiteral("take_break"), t.trayTakePauseNow()));
        // The parent entry has a key like the others, but the click handler has no branch for it:
        // a click on it is only logged. The same goes for the info line.
        TrayMenuItem hold = item(QStringLiteral("disable_menu"), t.trayOnHold());
        hold.type = TrayMenuItemType::submenu;
        hold.items = {item(QStringLiteral("disable_30m"), t.trayThirtyMinutes()),
                      item(QStringLiteral("disable_1h"), t.hoursCount(1)),
                      item(QStringLiteral("disable_2h"), t.hoursCount(2)),
                      item(QStringLiteral("disable_4h"), t.hoursCount(4)),
                      item(QStringLiteral("disable_today"), t.trayRestOfDay()),
                      separator(),
                      item(QStringLiteral("hold_custom"), t.trayHoldCustom())};
        items.append(hold);
    }
    items << separator() << item(QStringLiteral("go_settings"), t.traySettings())
          << item(QStringLiteral("exit_app"), t.trayQuit());
    return items;
}

void TrayMenu::onItemChosen(int id)
{
    // Only the menu on screen reports ids; one of an older menu has nothing left to act on.
    const auto it = _keysById.constFind(id);
    if (it != _keysById.constEnd())
        onTrayMenuItemClick(*it);
}

void TrayMenu::onTrayIconMouseDown()
{
    AppLog::info(kTray, QStringLiteral("icon clicked"));
    detach(_windows.showWindow());
}

void TrayMenu::onTrayIconRightMouseDown() { _deps.icon->popUpContextMenu(); }

// Keys must match those given in buildItems exactly; an unknown key is logged and otherwise
// ignored.
void TrayMenu::onTrayMenuItemClick(const QString &key)
{
    using namespace std::chrono_literals;
    AppLog::info(kTray, QStringLiteral("menu ") + key);
    if (key == QLatin1String("show_window")) {
        detach(_windows.showWindow());
    } else if (key == QLatin1String("take_break")) {
        _handleTakeBreak();
    } else if (key == QLatin1String("disable_30m")) {
        _handleSuspend(30min);
    } else if (key == QLatin1String("disable_1h")) {
        _handleSuspend(1h);
    } else if (key == QLatin1String("disable_2h")) {
        _handleSuspend(2h);
    } else if (key == QLatin1String("disable_4h")) {
        _handleSuspend(4h);
    } else if (key == QLatin1String("disable_today")) {
        // One reading of the clock serves both ends of the subtraction. At 16:30 with the day
        // ending at 18:00, the hold lasts 5400 s.
        const QDateTime now = clock().now();
        _handleSuspend(std::chrono::seconds(now.secsTo(restOfDayEnd(now, *_deps.settings))));
    } else if (key == QLatin1String("hold_custom")) {
        detach(openCustomHold());
    } else if (key == QLatin1String("resume_suspend")) {
        _handleResume();
    } else if (key == QLatin1String("go_settings")) {
        detach(openSettings());
    } else if (key == QLatin1String("exit_app")) {
        detach(quit());
    }
}

// Looks the timer up at each use, since it may be registered after the menu was built. It throws
// instead of returning null, so call it inside a try block, as the three timer coroutines do.
TrayTimer &TrayMenu::timer()
{
    TrayTimer *timer = _deps.timer ? _deps.timer() : nullptr;
    if (!timer)
        throw AppError(QStringLiteral("the timer service is not registered"));
    return *timer;
}

// The timer actions run without being awaited; their failures only reach the console.
void TrayMenu::_handleTakeBreak()
{
    consoleLine(QStringLiteral("☕ Taking break from tray"));
    detach(takeBreakFromTray());
}

void TrayMenu::_handleSuspend(std::chrono::seconds duration)
{
    consoleLine(QStringLiteral("🔇 Suspending timer from tray for %1").arg(durationText(duration)));
    detach(suspendFromTray(duration));
}

void TrayMenu::_handleResume()
{
    consoleLine(QStringLiteral("▶️ Resuming timer from tray"));
    detach(resumeFromTray());
}

QCoro::Task<> TrayMenu::takeBreakFromTray()
{
    try {
        co_await timer().takeBreak();
    } catch (...) {
        consoleLine(QStringLiteral("❌ Error taking break from tray: %1").arg(errorText(std::current_exception())));
    }
}

QCoro::Task<> TrayMenu::suspendFromTray(std::chrono::seconds duration)
{
    try {
        co_await timer().suspend(duration);
    } catch (...) {
        consoleLine(QStringLiteral("❌ Error suspending timer from tray: %1").arg(errorText(std::current_exception())));
    }
}

QCoro::Task<> TrayMenu::resumeFromTray()
{
    try {
        co_await timer().resumeFromSuspension();
    } catch (...) {
        consoleLine(QStringLiteral("❌ Error resuming timer from tray: %1").arg(errorText(std::current_exception())));
    }
}

// Runs strictly in order: the window is up and the timer page is reached before the context is
// read, because the sheet opens on top of that page. With no context or no sheet, it ends with the
// timer page showing.
QCoro::Task<> TrayMenu::openCustomHold()
{
    co_await _windows.showWindow();
    co_await _deps.navigation->navigateToTimer();
    QWidget *context = _deps.navigation->currentContext();
    if (context && _deps.showOnHoldSheet)
        co_await _deps.showOnHoldSheet(context);
}

// Navigates first, so the window appears with the settings already in it.
QCoro::Task<> TrayMenu::openSettings()
{
    co_await _deps.navigation->navigateToSettings();
    detach(_windows.showWindow());
}

// Leaves a running period open and the single-instance files in place: the next start repairs both.
QCoro::Task<> TrayMenu::quit()
{
    // Silences window and icon events first, so that no click starts new work while the log is
    // being written out. The exit waits for the flush, or the last log lines could be lost.
    _windows.dispose();
    co_await AppLog::flush();
    _deps.exitProcess(0);
}

} // namespace lumivanta
