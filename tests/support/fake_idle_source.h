#pragma once
// An idle source that tests drive by hand.
#include "platform/idle_source.h"

#include <QObject>

namespace lumivanta::test {

// An alarm that fires when the test sets an idle time that meets what is armed.
class FakeIdleAlarm final : public IdleAlarm
{
public:
    struct Armed
    {
        std::int64_t levelMs;
        Crossing crossing;
        bool operator==(const Armed &) const = default;
    };

    void arm(std::int64_t levelMs, Crossing crossing) override { _armed = Armed{levelMs, crossing}; }
    void disarm() override { _armed.reset(); }

    void setIdleMs(std::int64_t idleMs);
    void lose() { onLost(); }
    const std::optional<Armed> &armed() const { return _armed; }

private:
    std::optional<Armed> _armed;
};

class FakeIdleSource final : public QObject, public IdleSource
{
    Q_OBJECT
public:
    QString name() const override { return QStringLiteral("fake"); }
    QCoro::Task<std::optional<int>> idleSeconds() override;
    IdleAlarm *alarm() override { return _alarm.get(); }

    // From now on the source has an alarm (before it is handed to a service).
    FakeIdleAlarm &withAlarm()
    {
        _alarm = std::make_unique<FakeIdleAlarm>();
        return *_alarm;
    }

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
    std::unique_ptr<FakeIdleAlarm> _alarm;
};

} // namespace lumivanta::test
