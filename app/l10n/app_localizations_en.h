#pragma once
#include "app/l10n/app_localizations.h"

namespace lumivanta {

class AppLocalizationsEn : public AppLocalizations
{
public:
    QString localeName() const override { return QStringLiteral("en"); }

    // Texts of each area follow, one block per area, one member per line.
};

} // namespace lumivanta
