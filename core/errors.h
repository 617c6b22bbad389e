#pragma once
// Error texts, stacks and the runtime's handler for failures nobody caught.
#include <QString>
#include <exception>
#include <functional>
#include <stdexcept>

namespace lumivanta {

// The text by which a layout-overflow report is recognised; such reports are neither logged nor sent.
inline constexpr const char *kLayoutOverflowPhrase = "layout overflowed";

// A failure with a text of its own; the base of the application's exceptions.
class AppError : public std::runtime_error
{
public:
    explicit AppError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

// The text of an error as it appears in log lines and reports.
QString errorText(const std::exception_ptr &error);
QString errorText(const std::exception &error);
// The type name of the error ("std::runtime_error"), for reports.
QString errorType(const std::exception_ptr &error);

// The current call stack, one frame per line.
QString currentStack();

// Handler for uncaught failures: returns whether the failure was handled.
using UncaughtErrorHandler = std::function<bool(std::exception_ptr error, const QString &stack)>;

// Installs a handler and returns the one it replaces (empty when there was none).
UncaughtErrorHandler setUncaughtErrorHandler(UncaughtErrorHandler handler);
// Passes a failure nobody caught to the installed handler; false when there is none or it declined.
bool reportUncaught(std::exception_ptr error, const QString &stack = currentStack());

} // namespace lumivanta
