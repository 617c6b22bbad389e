#pragma once
// The icon name a reminder is drawn with: its stored name when it is one of the list, else the bell.
#include "app/models/records.h"
#include "app/reminders/reminder_icons.h"

namespace lumivanta {

inline QString reminderIconName(const Reminder &reminder)
{
    return ReminderIcons::contains(reminder.iconName) ? reminder.iconName : QString::fromLatin1(ReminderIcons::fallback);
}

} // namespace lumivanta
