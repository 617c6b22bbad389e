#pragma once
// The one logger of a runtime. Every runtime appends to the same file under its own tag.
#include "core/log.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QString>
#include <optional>

namespace lumivanta {

class CrashReporter;

class AppLog
{
public:
    // Sets up the log file under <application-support>/logs; never fails.
    static QCoro::Task<> init(QString tag, bool rotate = false);

    static void debug(const QString &message);
    static void info(const QString &category, const QString &message);
    static void warn(const QString &category, const QString &message,
                     const std::optional<QString> &error = std::nullopt);
    static void error(const QString &category, const QString &message,
                      const std::optional<QString> &error = std::nullopt,
                      const std::optional<QString> &stack = std::nullopt);

    // Completes when every line buffered so far is written (or its write failed).
    static QCoro::Task<> flush();

    // The folder of the log file, or none.
    static std::optional<QString> directory();

    // The error-tracking client that receives every line as a breadcrumb; none at first. Any thread.
    static void setCrashReporter(CrashReporter *client);

    // Runs `operation` under a stopwatch and logs "<label> took <ms> ms" (also when it fails).
    template<typename Operation>
    static auto timed(QString label, Operation operation) -> decltype(operation())
    {
        QElapsedTimer stopwatch;
        stopwatch.start();
        try {
            if constexpr (std::is_void_v<typename decltype(operation())::value_type>) {
                co_await operation();
                logTook(label, stopwatch.elapsed());
            } else {
                auto result = co_await operation();
                logTook(label, stopwatch.elapsed());
                co_return result;
            }
        } catch (...) {
            logTook(label, stopwatch.elapsed());
            throw;
        }
    }

private:
    static void logTook(const QString &label, qint64 ms);
};

} // namespace lumivanta
