#include "app/services/error_logging_service.h"

namespace lumivanta {

// Replaced by the reporting implementation.
QCoro::Task<> ErrorLoggingService::logError(std::exception_ptr, QVariantMap, std::optional<QString>) { co_return; }

} // namespace lumivanta
