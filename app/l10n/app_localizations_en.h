#pragma once
#include "app/l10n/app_localizations.h"
#include "app/l10n/formatting.h"

namespace lumivanta {

class AppLocalizationsEn : public AppLocalizations
{
public:
    QString localeName() const override { return QStringLiteral("en"); }

    // Texts of each area follow, one block per area, one member per line.

    // Notification actions (English in both languages)
    QString notificationSkipBreak() const override { return QStringLiteral("Skip Break"); }
    QString notificationSnoozeTwoMinutes() const override { return QStringLiteral("+2 min"); }
    QString notificationSnoozeMinutes(int minutes) const override { return QStringLiteral("+%1 min").arg(minutes); }
    // Core: window title and counts
    QString appTitle() const override { return QStringLiteral("Lumivanta"); }
    QString hoursCount(int n) const override { return plural(localeName(), n, QStringLiteral("1 hour"), QStringLiteral("{n} hours")); }
    QString sessionsToday(int n) const override { return plural(localeName(), n, QStringLiteral("1 session today"), QStringLiteral("{n} sessions today")); }
    // Wellness reminders: built-in titles and messages, the fallback title
    QString reminderPostureTitle() const override { return QStringLiteral("Check Your Posture"); }
    QString reminderPostureMessage() const override { return QStringLiteral("Stand up and straighten your back"); }
    QString reminderBlinkingTitle() const override { return QStringLiteral("Blink Your Eyes"); }
    QString reminderBlinkingMessage() const override { return QStringLiteral("Take a moment to blink and rest your eyes"); }
    QString reminderDrinkingTitle() const override { return QStringLiteral("Stay Hydrated"); }
    QString reminderDrinkingMessage() const override { return QStringLiteral("Time to drink some water"); }
    QString reminderStandingTitle() const override { return QStringLiteral("Stand Up & Stretch"); }
    QString reminderStandingMessage() const override { return QStringLiteral("Take a short break and move around"); }
    QString reminderFallbackTitle() const override { return QStringLiteral("Reminder"); }
};

} // namespace lumivanta
