#pragma once
#include "app/l10n/app_localizations.h"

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
};

} // namespace lumivanta
