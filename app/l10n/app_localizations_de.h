#pragma once
#include "app/l10n/app_localizations.h"
#include "app/l10n/formatting.h"

namespace lumivanta {

class AppLocalizationsDe : public AppLocalizations
{
public:
    QString localeName() const override { return QStringLiteral("de"); }

    // Texts of each area follow, one block per area, one member per line.

    // Notification actions (English in both languages)
    QString notificationSkipBreak() const override { return QStringLiteral("Skip Break"); }
    QString notificationSnoozeTwoMinutes() const override { return QStringLiteral("+2 min"); }
    QString notificationSnoozeMinutes(int minutes) const override { return QStringLiteral("+%1 min").arg(minutes); }
    // Core: window title and counts
    QString appTitle() const override { return QStringLiteral("Lumivanta"); }
    QString hoursCount(int n) const override { return plural(localeName(), n, QStringLiteral("1 Stunde"), QStringLiteral("{n} Stunden")); }
    QString sessionsToday(int n) const override { return plural(localeName(), n, QStringLiteral("1 Sitzung heute"), QStringLiteral("{n} Sitzungen heute")); }
    // Main window shell: navigation rail (the theme tooltips are English in both languages)
    QString navTimer() const override { return QStringLiteral("Timer"); }
    QString navHealth() const override { return QStringLiteral("Gesundheit"); }
    QString navReminder() const override { return QStringLiteral("Reminder"); }
    QString navTimerSettings() const override { return QStringLiteral("Timer-Einstellungen"); }
    QString navSettings() const override { return QStringLiteral("Einstellungen"); }
    QString themeLightMode() const override { return QStringLiteral("Light Mode"); }
    QString themeDarkMode() const override { return QStringLiteral("Dark Mode"); }
};

} // namespace lumivanta
