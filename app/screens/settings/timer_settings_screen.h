/*
 * Ties settings controls to SettingsService setters. The private make helpers each take a pointer
 * to a setter, so a control and the preference it writes are joined where the control is made. A
 * write travels as a QCoro task into storeThenRedraw, which is static and holds the page through a
 * QPointer, so that a page destroyed during the write is not touched afterwards. Deps brings in
 * the service and two callbacks.
 */
#pragma once
// The timer settings page: focus and break lengths, long breaks, skip and snooze rules, automatic
// start, launch at login, then the idle-detection and working-hours blocks. Every control stores
// its preference at once; the page keeps no values and shows what the settings give.
#include "app/screens/settings/idle_detection_settings.h"
#include "app/screens/settings/settings_page.h"
#include "app/screens/settings/working_hours_settings.h"

#include <QCoroTask>

// Declared outside the namespace because QCheckBox is Qt's class; the same line inside lumivanta
// would name a different type.
class QCheckBox;

namespace lumivanta {

class MinuteSliderItem;
class SettingDropdown;
class SettingItem;
class SettingsSection;
class SettingsService;

class TimerSettingsScreen : public SettingsPage
{
    Q_OBJECT
public:
    struct Deps
    {
        // A plain pointer: the copy of Deps kept in _deps does not keep the service alive.
        SettingsService *settings = nullptr;
        // TimerService.updateIdleSettings and TimerService.applyWorkingHours.
        std::function<void()> updateIdleSettings;
        // Has the same signature as WorkingHoursSettings::Deps::applyWorkingHours. It returns a
        // task, so a caller has to await it to get the bool or to see an exception, unlike the
        // plain call above.
        std::function<QCoro::Task<bool>()> applyWorkingHours;
    };

    explicit TimerSettingsScreen(Deps deps, QWidget *parent = nullptr);

    void redraw() override;

    MinuteSliderItem *focusRow() const { return _focus; }
    MinuteSliderItem *breakRow() const { return _break; }
    QCheckBox *longBreakSwitch() const { return _longBreaks; }
    MinuteSliderItem *longBreakRow() const { return _longBreak; }
    SettingItem *intervalRow() const { return _intervalRow; }
    SettingDropdown *intervalDropdown() const { return _interval; }
    QCheckBox *skipSwitch() const { return _allowSkip; }
    SettingItem *skipLimitRow() const { return _skipLimitRow; }
    SettingDropdown *skipLimitDropdown() const { return _skipLimit; }
    QCheckBox *snoozeSwitch() const { return _allowSnooze; }
    MinuteSliderItem *snoozeRow() const { return _snooze; }
    SettingItem *snoozeLimitRow() const { return _snoozeLimitRow; }
    SettingDropdown *snoozeLimitDropdown() const { return _snoozeLimit; }
    QCheckBox *autostartSwitch() const { return _autostart; }
    QCheckBox *launchAtLoginSwitch() const { return _launchAtLogin; }
    IdleDetectionSettings *idleSettings() const { return _idle; }
    WorkingHoursSettings *workingHoursSettings() const { return _workingHours; }

private:
    // Awaits the setter, then redraws while the page exists.
    static QCoro::Task<> storeThenRedraw(QPointer<TimerSettingsScreen> page, QCoro::Task<> write);
    // The setter's type is part of the signature: binding a switch to an int preference, or a
    // dropdown to a bool one, does not compile.
    QCheckBox *makeSwitch(QCoro::Task<> (SettingsService::*setter)(bool));
    SettingDropdown *makeDropdown(QCoro::Task<> (SettingsService::*setter)(int));
    MinuteSliderItem *makeSlider(const char *icon, QColor colour, int minimum, int maximum,
                                 QCoro::Task<> (SettingsService::*setter)(int));

    Deps _deps;
    // These pointers have no default value, so the constructor has to set each one before redraw
    // or an accessor reads it.
    SettingsSection *_lengths;
    SettingsSection *_longBreakSection;
    SettingsSection *_advanced;
    SettingsSection *_behavior;
    MinuteSliderItem *_focus;
    MinuteSliderItem *_break;
    QCheckBox *_longBreaks;
    SettingItem *_longBreaksRow;
    MinuteSliderItem *_longBreak;
    SettingDropdown *_interval;
    SettingItem *_intervalRow;
    QCheckBox *_allowSkip;
    SettingItem *_allowSkipRow;
    SettingDropdown *_skipLimit;
    SettingItem *_skipLimitRow;
    QCheckBox *_allowSnooze;
    SettingItem *_allowSnoozeRow;
    MinuteSliderItem *_snooze;
    SettingDropdown *_snoozeLimit;
    SettingItem *_snoozeLimitRow;
    QCheckBox *_autostart;
    SettingItem *_autostartRow;
    QCheckBox *_launchAtLogin;
    SettingItem *_launchAtLoginRow;
    IdleDetectionSettings *_idle;
    WorkingHoursSettings *_workingHours;
};

} // namespace lumivanta
