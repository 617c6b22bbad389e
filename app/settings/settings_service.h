#pragma once
// Typed access to the user's preferences. Getters read the store at every call and never fail;
// setters write at once. Language and dark mode are also held in cells.
#include "app/settings/preference_keys.h"
#include "app/timer/working_hours.h"
#include "core/cell.h"
#include "platform/preferences_store.h"

#include <QCoroTask>
#include <QProperty>
#include <QVariantMap>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>

namespace lumivanta {

class LaunchAtLogin;

// An idle threshold as minutes and seconds: "45s", "5m", "16m 30s".
QString idleThresholdText(int seconds);

class SettingsService
{
public:
    // Reports a handled error with its context (ErrorLoggingService.logError).
    using ErrorReporter = std::function<QCoro::Task<>(std::exception_ptr, QVariantMap, std::optional<QString>)>;

    SettingsService(std::shared_ptr<PreferencesStore> store, LaunchAtLogin &launchAtLogin, ErrorReporter reportError);

    // "en" or "de"; notifies on every write, also of the same language.
    EveryWriteCell<QString> locale{QStringLiteral("en")};
    // Notifies only when the flag changes.
    QProperty<bool> isDarkMode{false};

    // Opens the store (setting an unreadable file aside), fills the cells and makes the login
    // item agree with `autostartup_enabled`. Fails when the store cannot be opened.
    QCoro::Task<> initialize();

    int focusDurationMinutes() const;
    std::chrono::minutes focusDuration() const;
    int breakDurationMinutes() const;
    std::chrono::minutes breakDuration() const;
    int longBreakDurationMinutes() const;
    std::chrono::minutes longBreakDuration() const;
    int longBreakInterval() const;
    bool longBreakEnabled() const;
    int snoozeMinutes() const;
    bool allowSnoozeBreaks() const;
    int snoozeBreakLimit() const;
    bool canSnoozeBreak(int snoozeCount) const;
    bool allowSkipBreaks() const;
    int skipBreakLimit() const;
    bool canSkipBreak(int skipCount) const;
    bool idleDetectionEnabled() const;
    int idleThresholdSeconds() const;
    QString idleThresholdDisplayText() const;
    bool onIdleResetNotificationEnabled() const;
    bool autostartEnabled() const;
    bool autostartupEnabled() const;
    bool showBreakRemindersOnAllDisplays() const;
    WorkingHours workingHours() const;
    bool isFirstRun() const;
    std::optional<qint64> lastActiveTimestamp() const; // epoch milliseconds

    // Each completes once its write has reached the disk; a failed write fails the setter.
    // Before `initialize` the write is skipped and only the other effects happen.
    QCoro::Task<> setFocusDuration(int minutes);
    QCoro::Task<> setBreakDuration(int minutes);
    QCoro::Task<> setLongBreakDuration(int minutes);
    QCoro::Task<> setLongBreakInterval(int sessions);
    QCoro::Task<> setLongBreakEnabled(bool enabled);
    QCoro::Task<> setSnoozeMinutes(int minutes);
    QCoro::Task<> setAllowSnoozeBreaks(bool allow);
    QCoro::Task<> setSnoozeBreakLimit(int limit);
    QCoro::Task<> setAllowSkipBreaks(bool allow);
    QCoro::Task<> setSkipBreakLimit(int limit);
    QCoro::Task<> setIdleDetectionEnabled(bool enabled);
    QCoro::Task<> setIdleThresholdSeconds(int seconds);
    QCoro::Task<> setIdleResetNotificationEnabled(bool enabled);
    QCoro::Task<> setAutostartEnabled(bool enabled);
    // Also changes the login item; its failure is logged and reported, never passed on.
    QCoro::Task<> setAutostartupEnabled(bool enabled);
    QCoro::Task<> setShowBreakRemindersOnAllDisplays(bool show);
    QCoro::Task<> setWorkingHours(WorkingHours hours);
    QCoro::Task<> setFirstRunCompleted();
    QCoro::Task<> setLocale(QString languageCode);
    QCoro::Task<> setDarkMode(bool dark);
    QCoro::Task<> setLastActiveTimestamp(qint64 epochMs);
    // The same write, done at once (skipped before `initialize`); throws when it fails.
    void writeLastActiveTimestamp(qint64 epochMs);

private:
    std::unique_ptr<Preferences> _loadPreferences();
    void _quarantineCorruptPrefsFile(std::exception_ptr error, const QString &stack);
    QCoro::Task<> _syncStartupState();

    template<typename T>
    T read(const prefs::Pref<T> &pref) const;
    // Writes the value (clamped to the preference's range) unless the store is not open and
    // returns what it wrote.
    template<typename T>
    T write(const prefs::Pref<T> &pref, T value);
    // A setter that writes, then prints `consoleLine` (when given) with the written value.
    template<typename T>
    QCoro::Task<> store(prefs::Pref<T> pref, T value, QString consoleLine = {});

    std::shared_ptr<PreferencesStore> _store;
    LaunchAtLogin *_launchAtLogin;
    ErrorReporter _reportError;
    std::unique_ptr<Preferences> _prefs;
};

} // namespace lumivanta
