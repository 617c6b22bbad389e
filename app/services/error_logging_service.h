#pragma once
// Reports handled errors with a small context map to the error-tracking service.
#include <QCoroTask>
#include <QString>
#include <QVariantMap>
#include <exception>
#include <optional>

namespace lumivanta {

class CrashReporter;

class ErrorLoggingService
{
public:
    explicit ErrorLoggingService(CrashReporter &client) : _client(client) {}

    // Sends the error with its context (sensitive entries masked); completes when the
    // crash-reporting client has taken it; never fails.
    QCoro::Task<> logError(std::exception_ptr error, QVariantMap context, std::optional<QString> stack = std::nullopt);

    // Sensitive keys get "[FILTERED]"; other texts longer than 100 characters are cut.
    static QVariantMap _filterSensitiveContext(const QVariantMap &context);

private:
    CrashReporter &_client;
};

} // namespace lumivanta
