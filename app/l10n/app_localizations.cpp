#include "app/l10n/app_localizations.h"

#include "app/l10n/app_localizations_de.h"
#include "app/l10n/app_localizations_en.h"

namespace lumivanta {

const AppLocalizations &lookupAppLocalizations(const QString &languageCode)
{
    static const AppLocalizationsEn en;
    static const AppLocalizationsDe de;
    if (languageCode == QLatin1String("de"))
        return de;
    return en;
}

} // namespace lumivanta
