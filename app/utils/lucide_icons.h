#pragma once
// Glyphs of the Lucide icon font compiled into the resources, looked up by their lower-camel-case
// names ("alarmClock"). The font is registered with Qt at the first use.
#include <QFont>
#include <QString>
#include <optional>

namespace lumivanta {

class LucideIcons
{
public:
    static std::optional<char32_t> codepoint(const QString &name);
    // The glyph as text, to draw in font(); empty for an unknown name.
    static QString glyph(const QString &name);
    static QFont font(int pixelSize);
    // The font's family name, or empty when the font could not be registered.
    static QString family();
};

} // namespace lumivanta
