#pragma once
// The command line of a child runtime: `lumivanta --window-id N`.
#include <QStringList>
#include <optional>

namespace lumivanta {

// The N of "--window-id N" (or "--window-id=N"), when present and a whole number above 0.
std::optional<qint64> windowIdArgument(const QStringList &arguments);

} // namespace lumivanta
