/*
 * Starts the log and reads its file back as one string, flushing first so that lines still in the
 * buffer are included.
 */
#include "tests/support/log_text.h"

#include "app/utils/app_log.h"
#include "tests/support/wait.h"

#include <QFile>

namespace lumivanta::test {

void startLog() { wait(AppLog::init(QStringLiteral("main"), false)); }

QString logText()
{
    wait(AppLog::flush());
    const std::optional<QString> folder = AppLog::directory();
    // An empty string comes back when the log has no directory or its file cannot be opened, the
    // same result as for an empty file.
    if (!folder)
        return {};
    QFile file(*folder + QStringLiteral("/lumivanta.log"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace lumivanta::test
