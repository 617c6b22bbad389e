#pragma once
// The runtime's handlers for failures that nobody caught: errors the UI toolkit reports (an
// exception that escaped an event handler) and failures of tasks nobody awaits.
#include "core/errors.h"

namespace lumivanta {

// Log category of the toolkit's own error reports.
inline constexpr const char *kToolkitErrorCategory = "ui";

using ToolkitErrorHandler = std::function<void(std::exception_ptr error, const QString &stack)>;

// Installs a handler for the toolkit's error reports and returns the one it replaces.
ToolkitErrorHandler setToolkitErrorHandler(ToolkitErrorHandler handler);
// Called by the host when an exception escaped an event handler.
void reportToolkitError(std::exception_ptr error, const QString &stack = currentStack());

// Installs both handlers of this runtime, each passing on to the one installed before it.
void installErrorHandlers();

} // namespace lumivanta
