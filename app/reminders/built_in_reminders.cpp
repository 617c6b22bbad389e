/*
 * Maps a built-in reminder id to its position, and that position to localized default texts. The
 * title and message lookups both go through indexOf, so an unknown id ends as no value. `texts` is
 * indexed with positions from `ids`, so both arrays must keep the same order and length.
 */
#include "app/reminders/built_in_reminders.h"

namespace lumivanta {

namespace {
using Text = QString (AppLocalizations::*)() const;

struct Texts
{
    Text title;
    Text message;
};

// In the order of BuiltInReminders::ids.
constexpr std::array<Texts, 4> texts{{
    {&AppLocalizations::reminderPostureTitle, &AppLocalizations::reminderPostureMessage},
    {&AppLocalizations::reminderBlinkingTitle, &AppLocalizations::reminderBlinkingMessage},
    {&AppLocalizations::reminderDrinkingTitle, &AppLocalizations::reminderDrinkingMessage},
    {&AppLocalizations::reminderStandingTitle, &AppLocalizations::reminderStandingMessage},
}};
} // namespace

// Linear search with an exact, case-sensitive match: "drinking" gives 2, "Drinking" gives none.
std::optional<int> BuiltInReminders::indexOf(const QString &id)
{
    for (int i = 0; i < int(ids.size()); ++i) {
        if (id == QLatin1String(ids[size_t(i)]))
            return i;
    }
    return std::nullopt;
}

bool BuiltInReminders::isBuiltIn(const QString &id) { return indexOf(id).has_value(); }

std::optional<QString> BuiltInReminders::title(const QString &id, const AppLocalizations &l10n)
{
    const std::optional<int> i = indexOf(id);
    if (!i)
        return std::nullopt;
    // Calls the stored member function on `l10n` at lookup time, so the text follows the language
    // passed in.
    return (l10n.*texts[size_t(*i)].title)();
}

std::optional<QString> BuiltInReminders::message(const QString &id, const AppLocalizations &l10n)
{
    const std::optional<int> i = indexOf(id);
    if (!i)
        return std::nullopt;
    return (l10n.*texts[size_t(*i)].message)();
}

} // namespace lumivanta
