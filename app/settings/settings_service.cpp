/*
 * Gives typed access to the stored preferences and keeps the login entry in step with one of them.
 * Getters and setters go through the read and write templates, which handle fallbacks and limits
 * in one place. initialize() has to run first: until it has opened the store, getters return
 * fallbacks and setters store nothing. Language and dark mode are also held in observable cells,
 * which are filled at start-up and updated by their setters. Login entry failures are logged and
 * reported without failing the caller.
 */
#include "app/settings/settings_service.h"

#include "app/services/launch_at_login.h"
#include "app/utils/app_log.h"
#include "core/clock.h"
#include "core/detach.h"
#include "platform/private_files.h"

#include <QFile>
#include <algorithm>
#include <climits>
#include <cstdio>

namespace lumivanta {

namespace {

const QString autostart = QStringLiteral("autostart");

void console(const QString &line)
{
    // Flushed at once, so a line is not held back in the buffer when standard output is a pipe or
    // a file.
    std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stdout);
    std::fflush(stdout);
}

QString yesNo(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }

// The language cell holds only the languages the application has texts for.
QString supportedLanguage(const QString &code)
{
    // Both the stored value at start-up and the argument of setLocale pass through here, so a code
    // such as "fr" ends up as "en" either way, with a warning in the log.
    if (code == QLatin1String("en") || code == QLatin1String("de"))
        return code;
    AppLog::warn(QStringLiteral("settings"), QStringLiteral("language \"%1\" is not supported, using \"en\"").arg(code));
    return QStringLiteral("en");
}

// `<file>.corrupt-<epoch ms>`, never the name of an existing entry.
QString asideName(const QString &file)
{
    const QString base = file + QStringLiteral(".corrupt-") + QString::number(clock().unixMs());
    QString target = base;
    // If "x.corrupt-1000" is taken, "x.corrupt-1000-2" is tried next, then "-3", until a name is
    // free.
    for (int n = 2; private_files::entryExists(target); ++n)
        target = base + QLatin1Char('-') + QString::number(n);
    return target;
}

void renameTo(const QString &file, const QString &target)
{
    // On POSIX systems rename replaces an existing target without asking, which is why the target
    // comes from asideName.
    if (::rename(QFile::encodeName(file).constData(), QFile::encodeName(target).constData()) != 0)
        throw AppError(QStringLiteral("cannot rename %1 to %2: %3").arg(file, target, QString::fromLocal8Bit(strerror(errno))));
}

// A limit of 0 means no limit. With a limit of 3, counts 0, 1 and 2 are allowed and 3 is refused;
// with allowed false the count does not matter.
bool withinLimit(bool allowed, int limit, int count) { return allowed && (limit == 0 || count < limit); }

} // namespace

// Leaves out a part that is zero: 45 gives "45s", 120 gives "2m", 90 gives "1m 30s". Zero itself
// gives "0s", because the minutes are tested first.
QString idleThresholdText(int seconds)
{
    const int m = seconds / 60;
    const int r = seconds % 60;
    if (m == 0)
        return QStringLiteral("%1s").arg(r);
    if (r == 0)
        return QStringLiteral("%1m").arg(m);
    return QStringLiteral("%1m %2s").arg(m).arg(r);
}

// Only keeps its collaborators; the store is opened in initialize(). The LaunchAtLogin object is
// held by pointer without ownership and must outlive the service, while the store is shared.
SettingsService::SettingsService(std::shared_ptr<PreferencesStore> store, LaunchAtLogin &launchAtLogin,
                                 ErrorReporter reportError)
    : _store(std::move(store)), _launchAtLogin(&launchAtLogin), _reportError(std::move(reportError))
{
}

// Picks the store's accessor by the preference's type at compile time. The stored value is
// returned without applying the limits of writtenWithin, which count only when writing.
template<typename T>
T SettingsService::read(const prefs::Pref<T> &pref) const
{
    if (!_prefs)
        return pref.fallback;
    const QString key = QLatin1String(pref.key);
    if constexpr (std::is_same_v<T, bool>) {
        return _prefs->getBool(key).value_or(pref.fallback);
    } else if constexpr (std::is_same_v<T, int>) {
        const std::optional<qint64> v = _prefs->getInt(key);
        // The store holds 64-bit integers. A value outside the int range, such as 3000000000,
        // gives the fallback instead of being cut down to some other number.
        return v && *v >= INT_MIN && *v <= INT_MAX ? static_cast<int>(*v) : pref.fallback;
    } else if constexpr (std::is_same_v<T, QString>) {
        return _prefs->getString(key).value_or(pref.fallback);
    } else {
        // The remaining type is the optional timestamp: an absent entry stays an empty optional
        // and is not replaced by the fallback.
        return _prefs->getInt(key);
    }
}

// Returns the value after clamping, which may differ from the one passed in; store() prints this
// result, so the console shows what was kept.
template<typename T>
T SettingsService::write(const prefs::Pref<T> &pref, T value)
{
    if (pref.writtenWithin)
        value = std::clamp(value, pref.writtenWithin->lowest, pref.writtenWithin->highest);
    // Without an open store nothing is saved, yet the caller still gets the clamped value.
    if (!_prefs)
        return value;
    const QString key = QLatin1String(pref.key);
    if constexpr (std::is_same_v<T, bool>)
        _prefs->setBool(key, value);
    else if constexpr (std::is_same_v<T, int>)
        _prefs->setInt(key, value);
    else
        _prefs->setString(key, value);
    return value;
}

// --- start-up ---

QCoro::Task<> SettingsService::initialize()
{
    // Must come before the cells are filled, since read() would otherwise return the fallbacks. If
    // opening fails, the error leaves here and the cells stay untouched.
    _prefs = _loadPreferences();
    locale.set(supportedLanguage(read(prefs::appLocale)));
    isDarkMode.setValue(read(prefs::isDarkMode));
    // Failures of the login entry are handled inside, so they do not make start-up fail.
    co_await _syncStartupState();
}

// Opens the store a second time only after a format error, once the damaged file has been dealt
// with. Other errors, and any error of the second attempt, go to the caller.
std::unique_ptr<Preferences> SettingsService::_loadPreferences()
{
    try {
        return _store->open();
    } catch (const PreferencesFormatError &) {
        // The exception has to be captured here, because current_exception() refers to it only
        // while it is being handled.
        _quarantineCorruptPrefsFile(std::current_exception(), currentStack());
    }
    return _store->open();
}

// The original is set aside before anything can write over it: copied when some of its entries
// could be read (those stay in force), renamed when none could. When that fails the file stays
// where it is and opening the store fails.
void SettingsService::_quarantineCorruptPrefsFile(std::exception_ptr error, const QString &stack)
{
    try {
        const std::optional<QString> file = _store->dataFile();
        // With no data file there is nothing to set aside, but the format error is still reported
        // below.
        if (file && private_files::entryExists(*file)) {
            const QString aside = asideName(*file);
            if (_store->keepReadable(aside)) {
                AppLog::warn(QStringLiteral("settings"),
                             QStringLiteral("%1 has entries that cannot be read; kept the others, the original is %2")
                                 .arg(*file, aside));
            } else {
                renameTo(*file, aside);
                AppLog::warn(QStringLiteral("settings"),
                             QStringLiteral("%1 cannot be read; set aside as %2, the defaults apply").arg(*file, aside));
            }
        }
        // This function is not a coroutine and cannot await the report, so the task is handed to
        // detach and loading goes on.
        detach(_reportError(error, QVariantMap{{QStringLiteral("reason"), QStringLiteral("corrupt_shared_preferences_recovered")}},
                            stack));
    } catch (const std::exception &e) {
        console(QStringLiteral("Failed to quarantine corrupt preferences: %1").arg(errorText(e)));
        // Rethrowing skips the second open in _loadPreferences, so the store is not reopened while
        // the damaged file is still in place.
        throw;
    }
}

// Brings the system's login entry in line with the preference, which has the last word: an entry
// removed outside the application is written again if the preference is on, and a leftover one is
// removed if it is off. When both agree, nothing is changed.
QCoro::Task<> SettingsService::_syncStartupState()
{
    // The error is carried out of the handler and dealt with below, as in setAutostartupEnabled,
    // where the report is awaited and co_await may not stand in a catch block.
    std::exception_ptr failure;
    try {
        const bool wanted = autostartupEnabled();
        const bool registered = co_await _launchAtLogin->isEnabled();
        if (wanted && !registered) {
            co_await _launchAtLogin->enable();
            AppLog::info(autostart, QStringLiteral("login entry written"));
        } else if (!wanted && registered) {
            co_await _launchAtLogin->disable();
            AppLog::info(autostart, QStringLiteral("login entry removed"));
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure)
        co_return;
    const QString stack = currentStack();
    AppLog::error(autostart, QStringLiteral("syncing the login entry failed"), errorText(failure), stack);
    const QVariantMap context{{QStringLiteral("service"), QStringLiteral("SettingsService")},
                              {QStringLiteral("method"), QStringLiteral("_syncStartupState")}};
    // Start-up does not wait for the report to be delivered.
    detach(_reportError(failure, context, stack));
}

// --- getters ---

int SettingsService::focusDurationMinutes() const { return read(prefs::focusDurationMinutes); }
std::chrono::minutes SettingsService::focusDuration() const { return std::chrono::minutes(focusDurationMinutes()); }
int SettingsService::breakDurationMinutes() const { return read(prefs::breakDurationMinutes); }
std::chrono::minutes SettingsService::breakDuration() const { return std::chrono::minutes(breakDurationMinutes()); }
int SettingsService::longBreakDurationMinutes() const { return read(prefs::longBreakDurationMinutes); }
std::chrono::minutes SettingsService::longBreakDuration() const { return std::chrono::minutes(longBreakDurationMinutes()); }
int SettingsService::longBreakInterval() const { return read(prefs::longBreakIntervalSessions); }
bool SettingsService::longBreakEnabled() const { return read(prefs::longBreakEnabled); }
int SettingsService::snoozeMinutes() const { return read(prefs::snoozeMinutes); }
bool SettingsService::allowSnoozeBreaks() const { return read(prefs::allowSnoozeBreaks); }
int SettingsService::snoozeBreakLimit() const { return read(prefs::snoozeBreakLimit); }
bool SettingsService::canSnoozeBreak(int snoozeCount) const
{
    return withinLimit(allowSnoozeBreaks(), snoozeBreakLimit(), snoozeCount);
}
bool SettingsService::allowSkipBreaks() const { return read(prefs::allowSkipBreaks); }
int SettingsService::skipBreakLimit() const { return read(prefs::skipBreakLimit); }
bool SettingsService::canSkipBreak(int skipCount) const { return withinLimit(allowSkipBreaks(), skipBreakLimit(), skipCount); }
bool SettingsService::idleDetectionEnabled() const { return read(prefs::idleDetectionEnabled); }
int SettingsService::idleThresholdSeconds() const { return read(prefs::idleThresholdSeconds); }
QString SettingsService::idleThresholdDisplayText() const { return idleThresholdText(idleThresholdSeconds()); }
bool SettingsService::onIdleResetNotificationEnabled() const { return read(prefs::notificationOnIdleReset); }
// Separate from autostartupEnabled below despite the similar name: the login entry follows
// autostartupEnabled, not this value.
bool SettingsService::autostartEnabled() const { return read(prefs::autostartEnabled); }
bool SettingsService::autostartupEnabled() const { return read(prefs::autostartupEnabled); }
bool SettingsService::showBreakRemindersOnAllDisplays() const { return read(prefs::showBreakRemindersOnAllDisplays); }
bool SettingsService::isFirstRun() const { return read(prefs::isFirstRun); }
std::optional<qint64> SettingsService::lastActiveTimestamp() const { return read(prefs::lastActiveTimestamp); }

WorkingHours SettingsService::workingHours() const
{
    WorkingHours hours;
    hours.enabled = read(prefs::workingHoursEnabled);
    // Drops the days a new WorkingHours may start with, so only the stored ones count.
    hours.weekdays.clear();
    // Pieces that are not whole numbers are skipped: "1, 3,x,5" gives 1, 3 and 5. If no piece is a
    // number, the set stays empty.
    for (const QString &piece : read(prefs::workingHoursDays).split(QLatin1Char(','))) {
        bool ok = false;
        const int day = piece.trimmed().toInt(&ok);
        if (ok)
            hours.weekdays.insert(day);
    }
    hours.startMinute = read(prefs::workingHoursStartMinute);
    hours.endMinute = read(prefs::workingHoursEndMinute);
    return hours;
}

// --- setters ---

template<typename T>
QCoro::Task<> SettingsService::store(prefs::Pref<T> pref, T value, QString consoleLine)
{
    const T written = write(pref, value);
    if (consoleLine.isEmpty())
        co_return;
    // A bool passed to arg() would be formatted as a number, so it is turned into "true" or
    // "false" first.
    if constexpr (std::is_same_v<T, bool>)
        console(consoleLine.arg(yesNo(written)));
    else
        console(consoleLine.arg(written));
}

QCoro::Task<> SettingsService::setFocusDuration(int minutes) { return store(prefs::focusDurationMinutes, minutes); }
QCoro::Task<> SettingsService::setBreakDuration(int minutes) { return store(prefs::breakDurationMinutes, minutes); }
QCoro::Task<> SettingsService::setLongBreakDuration(int minutes) { return store(prefs::longBreakDurationMinutes, minutes); }
QCoro::Task<> SettingsService::setLongBreakInterval(int sessions) { return store(prefs::longBreakIntervalSessions, sessions); }
QCoro::Task<> SettingsService::setLongBreakEnabled(bool enabled) { return store(prefs::longBreakEnabled, enabled); }

QCoro::Task<> SettingsService::setSnoozeMinutes(int minutes)
{
    return store(prefs::snoozeMinutes, minutes, QStringLiteral("💾 Snooze duration set to: %1m"));
}

QCoro::Task<> SettingsService::setAllowSnoozeBreaks(bool allow)
{
    return store(prefs::allowSnoozeBreaks, allow, QStringLiteral("💾 Allow snooze breaks: %1"));
}

QCoro::Task<> SettingsService::setSnoozeBreakLimit(int limit)
{
    return store(prefs::snoozeBreakLimit, limit, QStringLiteral("💾 Snooze break limit: %1"));
}

QCoro::Task<> SettingsService::setAllowSkipBreaks(bool allow)
{
    return store(prefs::allowSkipBreaks, allow, QStringLiteral("💾 Allow skip breaks: %1"));
}

QCoro::Task<> SettingsService::setSkipBreakLimit(int limit)
{
    return store(prefs::skipBreakLimit, limit, QStringLiteral("💾 Skip break limit: %1"));
}

QCoro::Task<> SettingsService::setIdleDetectionEnabled(bool enabled)
{
    return store(prefs::idleDetectionEnabled, enabled, QStringLiteral("💾 Idle detection enabled: %1"));
}

QCoro::Task<> SettingsService::setIdleThresholdSeconds(int seconds)
{
    return store(prefs::idleThresholdSeconds, seconds, QStringLiteral("💾 Idle threshold set to: %1s"));
}

QCoro::Task<> SettingsService::setIdleResetNotificationEnabled(bool enabled) { return store(prefs::notificationOnIdleReset, enabled); }
QCoro::Task<> SettingsService::setAutostartEnabled(bool enabled) { return store(prefs::autostartEnabled, enabled); }

// The preference is written before the login entry is changed and stays written if that change
// fails. The next initialize() then sees the difference and tries again through _syncStartupState.
QCoro::Task<> SettingsService::setAutostartupEnabled(bool enabled)
{
    write(prefs::autostartupEnabled, enabled);
    std::exception_ptr failure;
    try {
        if (enabled)
            co_await _launchAtLogin->enable();
        else
            co_await _launchAtLogin->disable();
        AppLog::info(autostart, enabled ? QStringLiteral("enabled by the user") : QStringLiteral("disabled by the user"));
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure)
        co_return;
    const QString stack = currentStack();
    AppLog::error(autostart, QStringLiteral("changing the login entry failed"), errorText(failure), stack);
    const QVariantMap context{{QStringLiteral("service"), QStringLiteral("SettingsService")},
                              {QStringLiteral("method"), QStringLiteral("setAutostartupEnabled")},
                              {QStringLiteral("prefs_available"), yesNo(_prefs != nullptr)}};
    // A failed report is only printed, so the setter still completes normally.
    try {
        co_await _reportError(failure, context, stack);
    } catch (const std::exception &e) {
        console(QStringLiteral("❌ Failed to log SettingsService error to Sentry: %1").arg(errorText(e)));
    }
}

QCoro::Task<> SettingsService::setShowBreakRemindersOnAllDisplays(bool show) { return store(prefs::showBreakRemindersOnAllDisplays, show); }

QCoro::Task<> SettingsService::setWorkingHours(WorkingHours hours)
{
    QStringList days;
    for (const int day : hours.weekdays) // std::set: ascending
        days << QString::number(day);
    // The days are stored as one text, so 5, 1 and 3 become "1,3,5", which workingHours() splits
    // again. The four values are separate entries, written one after another.
    write(prefs::workingHoursEnabled, hours.enabled);
    write(prefs::workingHoursDays, days.join(QLatin1Char(',')));
    write(prefs::workingHoursStartMinute, hours.startMinute);
    write(prefs::workingHoursEndMinute, hours.endMinute);
    co_return;
}

QCoro::Task<> SettingsService::setFirstRunCompleted() { return store(prefs::isFirstRun, false); }

QCoro::Task<> SettingsService::setLocale(QString languageCode)
{
    // Checked once and then used for both the store and the cell, so the two cannot disagree about
    // an unsupported code.
    const QString language = supportedLanguage(languageCode);
    write(prefs::appLocale, language);
    locale.set(language);
    co_return;
}

QCoro::Task<> SettingsService::setDarkMode(bool dark)
{
    // Stored first, then published, so code that reacts to the cell finds the new value already
    // written.
    write(prefs::isDarkMode, dark);
    isDarkMode.setValue(dark);
    co_return;
}

QCoro::Task<> SettingsService::setLastActiveTimestamp(qint64 epochMs)
{
    writeLastActiveTimestamp(epochMs);
    co_return;
}

// A plain function for callers that cannot await. It writes the 64-bit value directly, because
// write() has no branch for the optional type of this preference, and does nothing before the
// store is open.
void SettingsService::writeLastActiveTimestamp(qint64 epochMs)
{
    if (_prefs)
        _prefs->setInt(QLatin1String(prefs::lastActiveTimestamp.key), epochMs);
}

} // namespace lumivanta
