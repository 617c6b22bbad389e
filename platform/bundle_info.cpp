/*
 * Turns the name, version and build number fixed at build time into optional strings, with null or
 * empty text becoming nullopt.
 */
#include "platform/bundle_info.h"

#include "build_info.h"

namespace lumivanta {

namespace {
std::optional<QString> present(const char *value)
{
    const QString v = QString::fromUtf8(value);
    return v.isEmpty() ? std::nullopt : std::optional<QString>(v);
}
} // namespace

BundleInfo readBundleInfo()
{
    return {present(LUMIVANTA_BUNDLE_NAME), present(LUMIVANTA_VERSION), present(LUMIVANTA_BUILD_NUMBER)};
}

} // namespace lumivanta
