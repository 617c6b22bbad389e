/*
 * Keeps one replaceable handler for toolkit errors and installs the logging handlers for toolkit
 * and uncaught errors. A reported error goes to the current handler, or to reportUncaught when
 * none is set. Both logging handlers write to AppLog and then call the handler they displaced.
 */
#include "app/main/error_handlers.h"

#include "app/utils/app_log.h"

namespace lumivanta {

namespace {
ToolkitErrorHandler &toolkitHandler()
{
    static ToolkitErrorHandler handler;
    return handler;
}
} // namespace

ToolkitErrorHandler setToolkitErrorHandler(ToolkitErrorHandler handler)
{
    ToolkitErrorHandler previous = std::move(toolkitHandler());
    toolkitHandler() = std::move(handler);
    return previous;
}

void reportToolkitError(std::exception_ptr error, const QString &stack)
{
    const ToolkitErrorHandler &handler = toolkitHandler();
    if (handler) {
        handler(error, stack);
        return;
    }
    reportUncaught(error, stack);
}

void installErrorHandlers()
{
    // Emptying the slot hands back the older handler, which the lambda captures. A second call of
    // this function would chain the lambdas and log each error twice.
    ToolkitErrorHandler previousToolkit = setToolkitErrorHandler({});
    setToolkitErrorHandler([previousToolkit](std::exception_ptr error, const QString &stack) {
        const QString text = errorText(error);
        // Layout overflow reports end here: they are neither logged nor passed on.
        if (text.contains(QLatin1String(kLayoutOverflowPhrase)))
            return;
        AppLog::error(QString::fromLatin1(kToolkitErrorCategory), text, std::nullopt, stack);
        if (previousToolkit)
            previousToolkit(error, stack);
    });

    UncaughtErrorHandler previousUncaught = setUncaughtErrorHandler({});
    setUncaughtErrorHandler([previousUncaught](std::exception_ptr error, const QString &stack) {
        AppLog::error(QStringLiteral("uncaught"), QStringLiteral("unhandled error"), errorText(error), stack);
        // The older handler's answer is returned; without one it is false.
        return previousUncaught ? previousUncaught(error, stack) : false;
    });
}

} // namespace lumivanta
