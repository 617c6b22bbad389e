#pragma once
// An idle source that tests drive by hand.
#include "platform/idle_source.h"

#include <QObject>

namespace lumivanta::test {

class FakeIdleSource final : public QObject, public IdleSource
{
    Q_OBJECT
public:
    QString name() const override { return QStringLiteral("fake"); }
    QCoro::Task<std::optional<int>> idleSeconds() override;

    void setIdleSeconds(int seconds) { _answer = seconds; _failure.clear(); }
    void setUnavailable() { _answer.reset(); _failure.clear(); }
    void failWith(QString message) { _failure = std::move(message); }
    // Measurements wait until `release` (they then answer what is set at that moment).
    void hold() { _holding = true; }
    void release();

    int measurements() const { return _measurements; }

Q_SIGNALS:
    void released();

private:
    std::optional<int> _answer = 0;
    QString _failure;
    bool _holding = false;
    int _measurements = 0;
};

} // namespace lumivanta::test
