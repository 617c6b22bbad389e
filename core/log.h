#pragma once
// Log lines of the layers below the application. They go to the installed sink (the
// application's logger); without one they are dropped.
#include <QString>
#include <optional>

namespace lumivanta {

enum class LogLevel { debug, info, warn, error };

class LogSink
{
public:
    virtual ~LogSink() = default;
    virtual void write(LogLevel level, const QString &category, const QString &message,
                       const std::optional<QString> &error, const std::optional<QString> &stack) = 0;
};

// Installs the sink and returns the one it replaces (none at first).
LogSink *setLogSink(LogSink *sink);

void logInfo(const QString &category, const QString &message);
void logWarn(const QString &category, const QString &message, const std::optional<QString> &error = std::nullopt);
void logError(const QString &category, const QString &message, const std::optional<QString> &error = std::nullopt,
              const std::optional<QString> &stack = std::nullopt);

} // namespace lumivanta
