#pragma once
// The colour tone of a reminder, stored in the `tone` column by member name.
#include "app/utils/app_color.h"

#include <QString>
#include <array>
#include <optional>

namespace lumivanta {

class ReminderTone
{
public:
    enum Value { tide, balm, amber, rose };

    constexpr ReminderTone(Value value = tide) : _value(value) {}

    // The member whose name equals the text exactly; anything else gives tide.
    static ReminderTone parse(const std::optional<QString> &text);

    constexpr Value value() const { return _value; }
    constexpr int index() const { return int(_value); }
    // "tide", "balm", "amber" or "rose".
    QString name() const;
    // "ReminderTone.tide".
    QString toString() const;
    // The tone's colour in the theme of that brightness.
    QColor on(Brightness brightness) const;

    constexpr bool operator==(const ReminderTone &) const = default;

private:
    Value _value;
};

// Every tone, in index order.
inline constexpr std::array<ReminderTone, 4> reminderTones{ReminderTone::tide, ReminderTone::balm, ReminderTone::amber,
                                                           ReminderTone::rose};

} // namespace lumivanta
