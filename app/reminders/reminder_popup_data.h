#pragma once
// What a reminder popup shows, as the main runtime hands it to the popup's runtime: a JSON object
// with a fixed key order, in UTF-8, base64url-encoded with padding.
#include "app/l10n/app_localizations.h"
#include "app/models/records.h"
#include "app/reminders/reminder_tone.h"

#include <QString>
#include <optional>

namespace lumivanta {

struct ReminderPopupData
{
    QString id;
    QString title;
    QString message;
    QString icon;
    ReminderTone tone;
    bool preview = false;

    // The texts already resolved in the language of `l10n`.
    static ReminderPopupData fromReminder(const Reminder &reminder, const AppLocalizations &l10n, bool preview);
    QString encode() const;
    // None for anything malformed; never throws.
    static std::optional<ReminderPopupData> decode(const QString &payload);

    bool operator==(const ReminderPopupData &) const = default;
};

} // namespace lumivanta
