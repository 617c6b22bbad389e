/*
 * Turns exceptions into text and type names by rethrowing them, as an exception_ptr shows its
 * content only to a catch clause. It also keeps one process-wide handler, which reportUncaught
 * calls and setUncaughtErrorHandler swaps, returning the old one so that a caller can put it back.
 */
#include "core/errors.h"

#define BOOST_STACKTRACE_GNU_SOURCE_NOT_REQUIRED
#include <boost/stacktrace.hpp>
#include <cxxabi.h>
#include <sstream>
#include <typeinfo>

namespace lumivanta {

QString errorText(const std::exception &error) { return QString::fromUtf8(error.what()); }

QString errorText(const std::exception_ptr &error)
{
    if (!error)
        return QStringLiteral("unknown error");
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return errorText(e);
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

QString errorType(const std::exception_ptr &error)
{
    if (!error)
        return QStringLiteral("unknown");
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        int status = 0;
        // typeid on the reference gives the thrown type, not std::exception. The demangled name is
        // allocated with malloc, hence the free below; if demangling fails, the raw name is used.
        char *name = abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status);
        QString out = QString::fromUtf8(status == 0 && name ? name : typeid(e).name());
        std::free(name);
        return out;
    } catch (...) {
        return QStringLiteral("unknown");
    }
}

QString currentStack()
{
    std::ostringstream out;
    // Skips this function's own frame and keeps at most 64.
    out << boost::stacktrace::stacktrace(1, 64);
    return QString::fromStdString(out.str());
}

namespace {
UncaughtErrorHandler &installed()
{
    // Built on first use, so a handler can be installed even during static initialisation.
    static UncaughtErrorHandler handler;
    return handler;
}
} // namespace

UncaughtErrorHandler setUncaughtErrorHandler(UncaughtErrorHandler handler)
{
    UncaughtErrorHandler previous = std::move(installed());
    installed() = std::move(handler);
    return previous;
}

bool reportUncaught(std::exception_ptr error, const QString &stack)
{
    const UncaughtErrorHandler &handler = installed();
    if (!handler)
        return false;
    try {
        return handler(error, stack);
    } catch (...) {
        return false; // a failing handler must not take the event loop down
    }
}

} // namespace lumivanta
