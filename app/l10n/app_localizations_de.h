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
    // Menu-bar icon and menu
    QString trayToolTip() const override { return QStringLiteral("Lumivanta - Health & Wellness Tool"); }
    QString trayOutsideWorkingHours(const QString &until) const override { return QStringLiteral("Außerhalb der Arbeitszeit · bis %1").arg(until); }
    QString trayOnHoldUntil(const QString &until) const override { return QStringLiteral("Nicht stören bis %1").arg(until); }
    QString trayNextBreakIn(int minutes) const override { return QStringLiteral("Nächste Pause in %1 Min.").arg(minutes); }
    QString trayBreakMinutesLeft(int minutes) const override { return QStringLiteral("Pause · noch %1 Min.").arg(minutes); }
    QString trayReady() const override { return QStringLiteral("Bereit, wenn Sie es sind"); }
    QString trayOpenApp() const override { return QStringLiteral("Lumivanta öffnen"); }
    QString trayTakePauseNow() const override { return QStringLiteral("Jetzt eine Pause machen"); }
    QString trayOnHold() const override { return QStringLiteral("Nicht stören"); }
    QString trayThirtyMinutes() const override { return QStringLiteral("30 Minuten"); }
    QString trayRestOfDay() const override { return QStringLiteral("Für den Rest des Tages"); }
    QString trayHoldCustom() const override { return QStringLiteral("Eigene Dauer …"); }
    QString trayResumeNow() const override { return QStringLiteral("Jetzt fortsetzen"); }
    QString traySettings() const override { return QStringLiteral("Einstellungen"); }
    QString trayQuit() const override { return QStringLiteral("Beenden"); }
};

} // namespace lumivanta
