#pragma once
// The icons a reminder can carry: Lucide icon names in lower camel case, in the editor's order.
#include <QString>
#include <array>
#include <optional>

namespace lumivanta {

class ReminderIcons
{
public:
    static constexpr std::array<const char *, 32> names{
        "eye", "scanEye", "glasses", "glassWater", "droplet", "coffee", "cupSoda", "citrus",
        "apple", "salad", "pill", "arrowBigUpDash", "personStanding", "accessibility", "footprints", "dumbbell",
        "bike", "activity", "hand", "heartPulse", "brain", "wind", "smile", "sun",
        "cloudSun", "leaf", "sprout", "trees", "monitorOff", "music", "bookOpen", "bell",
    };
    static constexpr const char *fallback = "bell";

    // Whether the name is one of the list (matched exactly).
    static bool contains(const QString &name);
    // The glyph of the name, drawn in LucideIcons::font; an absent or unlisted name gives the bell.
    static QString of(const std::optional<QString> &name);
};

} // namespace lumivanta
