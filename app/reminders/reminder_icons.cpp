/*
 * Checks a reminder's stored icon name against the fixed list before asking for its glyph.
 */
#include "app/reminders/reminder_icons.h"

#include "app/utils/lucide_icons.h"

namespace lumivanta {

bool ReminderIcons::contains(const QString &name)
{
    for (const char *listed : names) {
        if (name == QLatin1String(listed))
            return true;
    }
    return false;
}

QString ReminderIcons::of(const std::optional<QString> &name)
{
    // Presence is tested first, so an absent name is not dereferenced.
    return LucideIcons::glyph(name && contains(*name) ? *name : QString::fromLatin1(fallback));
}

} // namespace lumivanta
