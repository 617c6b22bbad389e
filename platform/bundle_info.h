#pragma once
// Bundle metadata of the program: name, version and build number, each possibly absent.
#include <QString>
#include <optional>

namespace lumivanta {

struct BundleInfo
{
    std::optional<QString> name;
    std::optional<QString> version;
    std::optional<QString> buildNumber;
};

// The metadata the build stamped into the program (an empty value counts as absent).
BundleInfo readBundleInfo();

} // namespace lumivanta
