#include "app/main/main.h"

#include "app/utils/app_log.h"
#include "app/utils/detach.h"

#include <QCoreApplication>
#include <QTimer>

namespace lumivanta {

namespace {
QCoro::Task<> runMainApp(QStringList arguments)
{
    co_await AppLog::init(QStringLiteral("main"), true);
    AppLog::info(QStringLiteral("startup"),
                 QStringLiteral("Lumivanta 1.0.0+1 (production) pid %1, args [%2], exe %3")
                     .arg(QCoreApplication::applicationPid())
                     .arg(arguments.join(QStringLiteral(", ")), QCoreApplication::applicationFilePath()));
    AppLog::info(QStringLiteral("startup"), QStringLiteral("logging to %1").arg(AppLog::directory().value_or(QStringLiteral("null"))));
}
} // namespace

void main(QStringList arguments)
{
    QTimer::singleShot(0, qApp, [arguments] { detach(runMainApp(arguments)); });
}

} // namespace lumivanta
