#pragma once
// The four reminders that ship with the application: their ids and localized default texts.
#include "app/l10n/app_localizations.h"

#include <QString>
#include <array>
#include <optional>

namespace lumivanta {

class BuiltInReminders
{
public:
    static constexpr std::array<const char *, 4> ids{"posture", "blinking", "drinking", "standing"};

    static bool isBuiltIn(const QString &id);
    // The position of a built-in id in `ids`, or none.
    static std::optional<int> indexOf(const QString &id);
    // The default texts in the language of `l10n`; none for any other id.
    static std::optional<QString> title(const QString &id, const AppLocalizations &l10n);
    static std::optional<QString> message(const QString &id, const AppLocalizations &l10n);
};

} // namespace lumivanta
