#pragma once
#include <QCoroTask>
#include <QStringList>

namespace lumivanta {

// The start-up of the main runtime, from the log file to the root of the user interface.
QCoro::Task<> runMainRuntime(QStringList arguments);

} // namespace lumivanta
