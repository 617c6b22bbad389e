#pragma once
// Seconds since the user's last keyboard or mouse input, as the desktop reports them.
#include <QCoroTask>
#include <QString>
#include <memory>
#include <optional>

namespace lumivanta {

class IdleSource
{
public:
    virtual ~IdleSource() = default;

    // The mechanism, for log lines.
    virtual QString name() const = 0;

    // Whole seconds since the last input event; none when this source cannot tell.
    // Throws when a query that should have worked fails.
    virtual QCoro::Task<std::optional<int>> idleSeconds() = 0;
};

// The answer of a desktop without any idle query: always "not available".
class NoneIdleSource final : public IdleSource
{
public:
    explicit NoneIdleSource(QString reason) : _reason(std::move(reason)) {}
    QString name() const override { return QStringLiteral("none (%1)").arg(_reason); }
    QCoro::Task<std::optional<int>> idleSeconds() override { co_return std::nullopt; }

private:
    QString _reason;
};

// The first available of: the X11 screen-saver extension on the application's display, the
// session bus's idle query, none. Logs an error when the X11 query cannot be bound and, in any
// case, which source it chose.
std::unique_ptr<IdleSource> createIdleSource();

} // namespace lumivanta
