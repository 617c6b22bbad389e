#include "app/utils/lucide_icons.h"

#include <QFontDatabase>
#include <QResource>
#include <algorithm>
#include <string_view>

namespace lumivanta {

namespace {

struct Row
{
    const char *name;
    char32_t codepoint;
};

constexpr Row rows[] = {
#include "lucide_codepoints.inc"
};

constexpr bool sortedByName()
{
    for (size_t i = 1; i < std::size(rows); ++i)
        if (!(std::string_view(rows[i - 1].name) < std::string_view(rows[i].name)))
            return false;
    return true;
}
static_assert(sortedByName(), "lucide_table writes the rows sorted by name");

} // namespace

std::optional<char32_t> LucideIcons::codepoint(const QString &name)
{
    // A search of the table as compiled in: nothing of it is copied to the heap.
    const auto it = std::lower_bound(std::begin(rows), std::end(rows), name,
                                     [](const Row &row, const QString &n) { return QLatin1StringView(row.name) < n; });
    if (it == std::end(rows) || QLatin1StringView(it->name) != name)
        return std::nullopt;
    return it->codepoint;
}

QString LucideIcons::glyph(const QString &name)
{
    const std::optional<char32_t> code = codepoint(name);
    // fromUcs4 also handles codepoints above 0xFFFF, which need two QChars; an unknown name gives
    // a null string.
    return code ? QString::fromUcs4(&*code, 1) : QString();
}

QString LucideIcons::family()
{
    static const QString name = [] {
        // Stored uncompressed, the font's data is the resource itself: the font database and
        // FreeType read it in place instead of each keeping a copy on the heap.
        const QResource font(QStringLiteral(":/lucide/font/lucide.ttf"));
        const int id = QFontDatabase::addApplicationFontFromData(font.uncompressedData());
        const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
        return families.value(0);
    }();
    return name;
}

QFont LucideIcons::font(int pixelSize)
{
    QFont f(family());
    f.setPixelSize(pixelSize);
    // Never draw a missing icon with a glyph of another font.
    f.setStyleStrategy(QFont::NoFontMerging);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

} // namespace lumivanta
