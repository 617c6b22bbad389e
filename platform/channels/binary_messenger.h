#pragma once
// Carries encoded frames between the two ends of named channels.
#include <QByteArray>
#include <QCoroTask>
#include <QHash>
#include <QString>
#include <functional>

namespace lumivanta {

class BinaryMessenger
{
public:
    using Handler = std::function<QCoro::Task<QByteArray>(QByteArray frame)>;
    virtual ~BinaryMessenger() = default;

    // Sends a frame and completes with the reply frame, always on a later turn of the event loop.
    virtual QCoro::Task<QByteArray> send(QString channel, QByteArray frame) = 0;
    // Installs the handler of a channel's incoming frames; an empty handler removes it.
    virtual void setHandler(const QString &channel, Handler handler) = 0;
};

// Channels inside one process (the host channels). Frames are still encoded and decoded, so
// each side owns its copy.
class InProcessMessenger final : public BinaryMessenger
{
public:
    QCoro::Task<QByteArray> send(QString channel, QByteArray frame) override;
    void setHandler(const QString &channel, Handler handler) override;

private:
    QHash<QString, Handler> _handlers;
};

// The messenger between the library and the host in this process.
InProcessMessenger &hostMessenger();

} // namespace lumivanta
