#pragma once
#include <QString>

namespace lumivanta {

enum class RuntimeRole { reminderPopup, breakOverlay, mainApp };

// The role of a runtime from its window argument ("quick_window" is tested first).
RuntimeRole roleForArgument(const QString &argument);
// The runtime's log tag: "reminder", "break" or "main".
QString logTagFor(RuntimeRole role);

} // namespace lumivanta
