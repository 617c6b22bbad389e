#pragma once
#include "app/l10n/app_localizations.h"

namespace lumivanta {

class AppLocalizationsDe : public AppLocalizations
{
public:
    QString localeName() const override { return QStringLiteral("de"); }

    // Texts of each area follow, one block per area, one member per line.
};

} // namespace lumivanta
