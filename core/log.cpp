/*
 * Passes the lines of the three log helpers to one process-wide sink held in an atomic pointer,
 * which setLogSink exchanges.
 */
#include "core/log.h"

#include <atomic>

namespace lumivanta {

namespace {
std::atomic<LogSink *> g_sink{nullptr};

void write(LogLevel level, const QString &category, const QString &message, const std::optional<QString> &error,
           const std::optional<QString> &stack)
{
    // Loaded once, so the null test and the call use the same pointer even if another thread swaps
    // the sink in between. The sink is not owned here and must outlive such a call.
    if (LogSink *sink = g_sink.load())
        sink->write(level, category, message, error, stack);
}
} // namespace

LogSink *setLogSink(LogSink *sink) { return g_sink.exchange(sink); }

void logInfo(const QString &category, const QString &message)
{
    write(LogLevel::info, category, message, std::nullopt, std::nullopt);
}

void logWarn(const QString &category, const QString &message, const std::optional<QString> &error)
{
    write(LogLevel::warn, category, message, error, std::nullopt);
}

void logError(const QString &category, const QString &message, const std::optional<QString> &error,
              const std::optional<QString> &stack)
{
    write(LogLevel::error, category, message, error, stack);
}

} // namespace lumivanta
