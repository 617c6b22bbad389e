#pragma once
// A gate that holds the tasks passing it while closed, until the test opens it.
#include <QCoroTask>
#include <QObject>

namespace lumivanta::test {

class Gate final : public QObject
{
    Q_OBJECT
public:
    void close() { _open = false; }
    void open();
    bool isOpen() const { return _open; }
    // Tasks waiting at the gate now.
    int waiting() const { return _waiting; }

    // Completes at once while open, else when the gate opens.
    QCoro::Task<> pass();

Q_SIGNALS:
    void opened();

private:
    bool _open = true;
    int _waiting = 0;
};

} // namespace lumivanta::test
