/*
 * Turns a language name into the shared text object for that language. The name is cut to a
 * lowercase code and compared with the two known codes; anything else ends in AppError. Widget
 * code gets its object from the current frame, or by the first main language.
 */
#include "app/l10n/app_localizations.h"

#include "app/l10n/app_localizations_de.h"
#include "app/l10n/app_localizations_en.h"
#include "app/l10n/locale_frame.h"
#include "core/errors.h"

#include <algorithm>

namespace lumivanta {

QString languageCode(const QString &language)
{
    // Without a separator find_if gives cend(), so the whole name is kept; an empty name stays
    // empty.
    const auto separator = std::find_if(language.cbegin(), language.cend(),
                                        [](QChar c) { return c == QLatin1Char('_') || c == QLatin1Char('-'); });
    return language.first(separator - language.cbegin()).toLower();
}

const AppLocalizations &lookupAppLocalizations(const QString &language)
{
    // Built on the first call and kept until exit, so returned references stay valid.
    static const AppLocalizationsEn en;
    static const AppLocalizationsDe de;
    const QString code = languageCode(language);
    if (code == QLatin1String("de"))
        return de;
    if (code == QLatin1String("en"))
        return en;
    throw AppError(QStringLiteral("AppLocalizations.delegate failed to load unsupported locale \"%1\". "
                                  "Please report this problem to the Lumivanta developers.")
                       .arg(language));
}

bool AppLocalizationsDelegate::isSupported(const QString &language)
{
    const QString code = languageCode(language);
    // Must accept the same codes as lookupAppLocalizations.
    return code == QLatin1String("de") || code == QLatin1String("en");
}

const AppLocalizations &AppLocalizationsDelegate::load(const QString &language)
{
    return lookupAppLocalizations(language);
}

const AppLocalizations &AppLocalizations::of(const QWidget *)
{
    // A runtime is one process with one frame; without a frame the main runtime's first
    // language applies.
    if (const LocaleFrame *frame = LocaleFrame::current())
        return frame->texts();
    // mainLanguages must not be empty here.
    return lookupAppLocalizations(LocaleFrame::mainLanguages.first());
}

} // namespace lumivanta
