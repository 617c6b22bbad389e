#pragma once
// Every user-visible text, one pure virtual member per text, so a language that lacks a text
// does not compile. Each area keeps its texts in a block of its own, one member per line.
#include <QString>

namespace lumivanta {

class AppLocalizations
{
public:
    virtual ~AppLocalizations() = default;

    // The language code, "en" or "de".
    virtual QString localeName() const = 0;

    // Texts of each area follow, one block per area.

    // Notification actions (English in both languages)
    virtual QString notificationSkipBreak() const = 0;
    virtual QString notificationSnoozeTwoMinutes() const = 0;
    virtual QString notificationSnoozeMinutes(int minutes) const = 0;
};

// The texts of a language code; anything other than "de" gives English.
const AppLocalizations &lookupAppLocalizations(const QString &languageCode);

} // namespace lumivanta
