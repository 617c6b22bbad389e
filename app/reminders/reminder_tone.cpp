/*
 * Converts a reminder's tone between its stored text, its enum value and its theme colour. parse
 * compares against name(), so both directions share one spelling and a renamed tone would no
 * longer match rows already stored.
 */
#include "app/reminders/reminder_tone.h"

namespace lumivanta {

ReminderTone ReminderTone::parse(const std::optional<QString> &text)
{
    if (text) {
        for (ReminderTone tone : reminderTones) {
            // Case matters: "Amber" matches nothing and ends as tide.
            if (tone.name() == *text)
                return tone;
        }
    }
    return tide;
}

QString ReminderTone::name() const
{
    switch (_value) {
    case tide:
        return QStringLiteral("tide");
    case balm:
        return QStringLiteral("balm");
    case amber:
        return QStringLiteral("amber");
    case rose:
        return QStringLiteral("rose");
    }
    // Reached only when the value is none of the four members.
    return QStringLiteral("tide");
}

QString ReminderTone::toString() const { return QStringLiteral("ReminderTone.") + name(); }

QColor ReminderTone::on(Brightness brightness) const
{
    switch (_value) {
    case tide:
        return AppColor::tideOn(brightness);
    case balm:
        return AppColor::balmOn(brightness);
    case amber:
        return AppColor::amberOn(brightness);
    case rose:
        return AppColor::roseOn(brightness);
    }
    return AppColor::tideOn(brightness);
}

} // namespace lumivanta
