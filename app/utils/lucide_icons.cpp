#include "app/utils/lucide_icons.h"

#include <QFontDatabase>
#include <QHash>
#include <QResource>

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

const QHash<QString, char32_t> &table()
{
    static const QHash<QString, char32_t> byName = [] {
        QHash<QString, char32_t> h;
        h.reserve(qsizetype(std::size(rows)));
        for (const Row &r : rows)
            h.insert(QLatin1String(r.name), r.codepoint);
        return h;
    }();
    return byName;
}

} // namespace

std::optional<char32_t> LucideIcons::codepoint(const QString &name)
{
    const auto it = table().constFind(name);
    if (it == table().cend())
        return std::nullopt;
    return *it;
}

QString LucideIcons::glyph(const QString &name)
{
    const std::optional<char32_t> code = codepoint(name);
    return code ? QString::fromUcs4(&*code, 1) : QString();
}

QString LucideIcons::family()
{
    static const QString name = [] {
        // The resource is stored uncompressed: the toolkit and FreeType then read the font where
        // the library maps it instead of each keeping a copy of the whole file.
        const QResource resource(QStringLiteral(":/lucide/font/lucide.ttf"));
        const QByteArray data = resource.compressionAlgorithm() == QResource::NoCompression
                                    ? QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), resource.size())
                                    : resource.uncompressedData();
        const int id = QFontDatabase::addApplicationFontFromData(data);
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
