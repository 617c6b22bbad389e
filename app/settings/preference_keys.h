/*
 * Ties each preference key to a C++ type and a default, so that SettingsService can read and write
 * through one descriptor instead of repeating keys. The type argument selects which typed store
 * call is used.
 */
#pragma once
// Every preference once: its key, its stored type, its default and the range it is written in.
#include <QString>
#include <optional>

namespace lumivanta::prefs {

// Both ends are inclusive.
template<typename T>
struct Range
{
    T lowest;
    T highest;
};

// The key is the name in the user's stored data: after a rename the old value is no longer found
// and the default applies. The range is applied on writing only, so a stored value outside it is
// still read as it is.
template<typename T>
struct Pref
{
    const char *key;
    T fallback;
    std::optional<Range<T>> writtenWithin = std::nullopt;
};

inline const Pref<int> focusDurationMinutes{"focus_duration_minutes", 20};
inline const Pref<int> breakDurationMinutes{"break_duration_minutes", 3};
inline const Pref<int> longBreakDurationMinutes{"long_break_duration_minutes", 15};
inline const Pref<int> longBreakIntervalSessions{"long_break_interval_sessions", 4};
inline const Pref<bool> longBreakEnabled{"long_break_enabled", false};
// Writing 0 stores 1 and writing 90 stores 60.
inline const Pref<int> snoozeMinutes{"snooze_minutes", 5, Range<int>{1, 60}};
inline const Pref<bool> allowSnoozeBreaks{"allow_snooze_breaks", true};
inline const Pref<int> snoozeBreakLimit{"snooze_break_limit", 3}; // per focus period; 0 = no limit
inline const Pref<bool> allowSkipBreaks{"allow_skip_breaks", true};
inline const Pref<int> skipBreakLimit{"skip_break_limit", 2}; // per focus period; 0 = no limit
inline const Pref<bool> idleDetectionEnabled{"idle_detection_enabled", true};
inline const Pref<int> idleThresholdSeconds{"idle_threshold_seconds", 300};
inline const Pref<bool> notificationOnIdleReset{"notification_on_idle_reset", true};
inline const Pref<bool> autostartEnabled{"autostart_enabled", false};     // start a focus period by itself
inline const Pref<bool> autostartupEnabled{"autostartup_enabled", false}; // launch at login
inline const Pref<bool> showBreakRemindersOnAllDisplays{"show_break_reminders_on_all_displays", false};
inline const Pref<bool> workingHoursEnabled{"working_hours_enabled", false};
inline const Pref<QString> workingHoursDays{"working_hours_days", QStringLiteral("1,2,3,4,5")}; // ascending, ","
inline const Pref<int> workingHoursStartMinute{"working_hours_start_minute", 480};
inline const Pref<int> workingHoursEndMinute{"working_hours_end_minute", 1080};
inline const Pref<bool> isFirstRun{"is_first_run", true};
inline const Pref<QString> appLocale{"app_locale", QStringLiteral("en")};
inline const Pref<bool> isDarkMode{"is_dark_mode", false};
// An empty optional means no time has been recorded, which no number could say as clearly.
inline const Pref<std::optional<qint64>> lastActiveTimestamp{"last_active_timestamp", std::nullopt}; // epoch ms

} // namespace lumivanta::prefs
