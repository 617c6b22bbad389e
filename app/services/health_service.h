#pragma once
// A registered, change-notifying service with no state and no operations of its own.
#include <QObject>

namespace lumivanta {

class HealthService : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    void changed();
};

} // namespace lumivanta
