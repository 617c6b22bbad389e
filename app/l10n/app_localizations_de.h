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
    // Wellness reminders: built-in titles and messages, the fallback title
    QString reminderPostureTitle() const override { return QStringLiteral("Haltung überprüfen"); }
    QString reminderPostureMessage() const override { return QStringLiteral("Steh auf und streck deinen Rücken"); }
    QString reminderBlinkingTitle() const override { return QStringLiteral("Blinzeln Sie"); }
    QString reminderBlinkingMessage() const override { return QStringLiteral("Nehmen Sie sich einen Moment zum Blinzeln und zum Ausruhen der Augen"); }
    QString reminderDrinkingTitle() const override { return QStringLiteral("Ausreichend trinken"); }
    QString reminderDrinkingMessage() const override { return QStringLiteral("Zeit, etwas Wasser zu trinken"); }
    QString reminderStandingTitle() const override { return QStringLiteral("Aufstehen & Dehnen"); }
    QString reminderStandingMessage() const override { return QStringLiteral("Machen Sie eine kurze Pause und bewegen Sie sich"); }
    QString reminderFallbackTitle() const override { return QStringLiteral("Erinnerung"); }
};

} // namespace lumivanta
