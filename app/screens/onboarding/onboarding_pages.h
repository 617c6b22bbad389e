#pragma once
// The six first-run pages. Each page is one redraw scope: it shows the stored values and the texts
// of the current language, and a change of one of its controls starts the setter without
// waiting and redraws, reading the value back. Pages also redraw on a change of language or
// theme.
#include "app/screens/onboarding/onboarding_cards.h"

#include <QCoroTask>
#include <QPropertyNotifier>
#include <vector>

class QComboBox;

namespace lumivanta {

class AppLocalizations;
class ReminderService;
class SettingDropdown;
class SettingsService;
struct Reminder;

// The accent colours of the pages for the current theme.
struct OnboardingColours
{
    QColor tide, balm, amber;
    static OnboardingColours current();
};

class OnboardingPage : public OnboardingPageShell
{
    Q_OBJECT
public:
    OnboardingPage(SettingsService &settings, bool centred, QWidget *parent = nullptr);
    virtual void redraw() = 0;

protected:
    // Starts the setter without waiting for it, then redraws.
    template<typename T>
    void store(QCoro::Task<> (SettingsService::*setter)(T), T value);
    void changeEvent(QEvent *event) override;

    SettingsService &_settings;
};

class WelcomePage : public OnboardingPage
{
    Q_OBJECT
public:
    explicit WelcomePage(SettingsService &settings, QWidget *parent = nullptr);
    void redraw() override;

    QLabel *heading() const { return _heading; }
    QLabel *intro() const { return _intro; }
    QLabel *image() const { return _image; }
    const std::vector<FeatureCard *> &features() const { return _features; }
    SettingDropdown *languagePicker() const { return _language; }
    QWidget *languagePill() const { return _languagePill; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QCoro::Task<> chooseLanguage(QString code);

    QLabel *_image;
    QLabel *_heading;
    QLabel *_intro;
    std::vector<FeatureCard *> _features;
    SettingDropdown *_language;
    GlassPanel *_languagePill;
};

class TimerLengthsPage : public OnboardingPage
{
    Q_OBJECT
public:
    explicit TimerLengthsPage(SettingsService &settings, QWidget *parent = nullptr);
    void redraw() override;
    SliderCard *focusCard() const { return _focus; }
    SliderCard *breakCard() const { return _break; }

private:
    SliderCard *_focus;
    SliderCard *_break;
};

class LongBreakPage : public OnboardingPage
{
    Q_OBJECT
public:
    explicit LongBreakPage(SettingsService &settings, QWidget *parent = nullptr);
    void redraw() override;
    SwitchCard *enableCard() const { return _enable; }
    SliderCard *durationCard() const { return _duration; }
    DropdownCard *intervalCard() const { return _interval; }

private:
    SwitchCard *_enable;
    SliderCard *_duration;
    DropdownCard *_interval;
};

class BreakBehaviorPage : public OnboardingPage
{
    Q_OBJECT
public:
    explicit BreakBehaviorPage(SettingsService &settings, QWidget *parent = nullptr);
    void redraw() override;
    SwitchCard *skipCard() const { return _skip; }
    DropdownCard *skipLimitCard() const { return _skipLimit; }
    SwitchCard *snoozeCard() const { return _snooze; }
    DropdownCard *snoozeLimitCard() const { return _snoozeLimit; }

    // The limits each dropdown offers.
    static const QList<int> skipLimits;
    static const QList<int> snoozeLimits;

private:
    SwitchCard *_skip;
    DropdownCard *_skipLimit;
    SwitchCard *_snooze;
    DropdownCard *_snoozeLimit;
};

class AppBehaviorPage : public OnboardingPage
{
    Q_OBJECT
public:
    explicit AppBehaviorPage(SettingsService &settings, QWidget *parent = nullptr);
    void redraw() override;
    SwitchCard *autostartCard() const { return _autostart; }
    SwitchCard *launchAtLoginCard() const { return _launchAtLogin; }
    SwitchCard *allDisplaysCard() const { return _allDisplays; }

private:
    SwitchCard *_autostart;
    SwitchCard *_launchAtLogin;
    SwitchCard *_allDisplays;
};

// One card per reminder of the service's list, redrawn whenever the list cell is written.
class ReminderSettingsPage : public OnboardingPage
{
    Q_OBJECT
public:
    ReminderSettingsPage(SettingsService &settings, ReminderService &reminders, QWidget *parent = nullptr);
    void redraw() override;
    const std::vector<SwitchCard *> &cards() const { return _cards; }

    // The glyph name and the title shown for a reminder.
    static QString iconFor(const Reminder &reminder);
    static QString titleFor(const Reminder &reminder, const AppLocalizations &texts);

private:
    ReminderService &_reminders;
    QWidget *_list;
    std::vector<SwitchCard *> _cards;
    QPropertyNotifier _listEffect;
};

} // namespace lumivanta
