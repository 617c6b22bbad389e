/*
 * Sends a handled error to the crash reporter with a filtered copy of its context. logError() runs
 * the map through _filterSensitiveContext(), sets the result as tags on the shared client, then
 * hands over the error with a scope for level, component and error type. A failure on the way ends
 * as console lines, so reporting an error does not raise another.
 */
#include "app/services/error_logging_service.h"

#include "core/clock.h"
#include "core/console.h"
#include "app/utils/crash_scrubber.h"
#include "core/errors.h"
#include "platform/crash_reporter.h"

namespace lumivanta {

namespace {
constexpr qsizetype kMaxContextText = 100;
}

QVariantMap ErrorLoggingService::_filterSensitiveContext(const QVariantMap &context)
{
    QVariantMap out;
    for (auto it = context.cbegin(); it != context.cend(); ++it) {
        const QVariant &value = it.value();
        // The key is judged first, so a long sensitive text is replaced whole instead of keeping
        // its first 100 characters. Among other texts, one of exactly 100 stays as it is, and one
        // of 130 becomes 114: 100 plus the 14 of the suffix.
        if (isSensitiveKey(it.key(), SensitiveWords::context))
            out.insert(it.key(), QStringLiteral("[FILTERED]"));
        else if (value.typeId() == QMetaType::QString && value.toString().size() > kMaxContextText)
            out.insert(it.key(), value.toString().left(kMaxContextText) + QStringLiteral("...[truncated]"));
        else
            out.insert(it.key(), value);
    }
    return out;
}

QCoro::Task<> ErrorLoggingService::logError(std::exception_ptr error, QVariantMap context, std::optional<QString> stack)
{
    try {
        CrashReporter &client = _client;
        const QVariantMap filtered = _filterSensitiveContext(context);
        // Global scope: these tags stay on every later report of this runtime.
        for (auto it = filtered.cbegin(); it != filtered.cend(); ++it)
            client.setTag(it.key(), it.value().toString());

        CaptureScope scope;
        scope.level = QStringLiteral("error");
        scope.tags = {{QStringLiteral("component"), QStringLiteral("lumivanta")},
                      {QStringLiteral("error_type"), errorType(error)}};
        scope.extra = {{QStringLiteral("platform"), QStringLiteral("desktop")},
                       {QStringLiteral("error_time"), clock().now().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"))}};
        // Awaited inside the try block, so a failure during the sending still reaches the
        // handlers. The error is not moved, because they print it too.
        co_await client.captureException(error, std::move(stack), std::move(scope));
    } catch (const std::exception &e) {
        consoleLine(QStringLiteral("Failed to log error to Sentry: ") + errorText(e));
        consoleLine(QStringLiteral("Original error: ") + errorText(error));
    } catch (...) {
        consoleLine(QStringLiteral("Failed to log error to Sentry: unknown error"));
        consoleLine(QStringLiteral("Original error: ") + errorText(error));
    }
}

} // namespace lumivanta
