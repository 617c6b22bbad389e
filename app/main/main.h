#pragma once
#include <QStringList>

namespace lumivanta {

// Entry of every UI runtime: schedules the start-up on the running event loop and returns.
void main(QStringList arguments);

} // namespace lumivanta
