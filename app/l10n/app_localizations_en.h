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
    // Menu-bar icon and menu
    QString trayToolTip() const override { return QStringLiteral("Lumivanta - Health & Wellness Tool"); }
    QString trayOutsideWorkingHours(const QString &until) const override { return QStringLiteral("Outside working hours · until %1").arg(until); }
    QString trayOnHoldUntil(const QString &until) const override { return QStringLiteral("On hold until %1").arg(until); }
    QString trayNextBreakIn(int minutes) const override { return QStringLiteral("Next break in %1 min").arg(minutes); }
    QString trayBreakMinutesLeft(int minutes) const override { return QStringLiteral("Break · %1 min left").arg(minutes); }
    QString trayReady() const override { return QStringLiteral("Ready when you are"); }
    QString trayOpenApp() const override { return QStringLiteral("Open Lumivanta"); }
    QString trayTakePauseNow() const override { return QStringLiteral("Take Pause Now"); }
    QString trayOnHold() const override { return QStringLiteral("On hold"); }
    QString trayThirtyMinutes() const override { return QStringLiteral("30 minutes"); }
    QString trayRestOfDay() const override { return QStringLiteral("For the rest of the day"); }
    QString trayHoldCustom() const override { return QStringLiteral("Custom…"); }
    QString trayResumeNow() const override { return QStringLiteral("Resume now"); }
    QString traySettings() const override { return QStringLiteral("Settings"); }
    QString trayQuit() const override { return QStringLiteral("Quit"); }
};

} // namespace lumivanta
