#pragma once
// The main runtime's window hub: a local server in the per-user runtime folder through which the
// extra windows' runtimes (child processes `lumivanta --window-id N`) fetch their argument,
// answer window methods, and exchange channel calls with the main runtime. Only processes of
// this user that the hub started can take a window's place.
#include "platform/extra_windows.h"
#include "platform/hub_peer.h"

#include <QHash>
#include <QLocalServer>
#include <QPointer>
#include <QProcess>
#include <memory>

namespace lumivanta {

class WindowHub final : public QObject, public ExtraWindows, public WindowMessenger
{
    Q_OBJECT
public:
    // The environment variable that hands a child the hub's socket path.
    static constexpr const char *socketVariable = "LUMIVANTA_WINDOW_HUB";

    struct Options
    {
        QString program;                           // the executable a window's runtime runs
        std::chrono::milliseconds callTimeout{5000};
        std::chrono::milliseconds startTimeout{10000};
        std::chrono::milliseconds killGrace{1000}; // between terminate and kill
        HubPeer::Warning warn;
    };

    explicit WindowHub(Options options, QObject *parent = nullptr);
    ~WindowHub() override;

    // Listens on "<folder>/hub-<pid>" (a stale socket of that name is removed first); throws
    // AppError when the socket cannot be made.
    void listen(const QString &folder);
    QString socketPath() const { return _server.fullServerName(); }

    QCoro::Task<qint64> createWindow(QString arguments, bool hidden) override;
    QList<ExtraWindowInfo> allWindows() const override;
    QCoro::Task<> showWindow(qint64 id) override;
    QCoro::Task<> hideWindow(qint64 id) override;
    QCoro::Task<QCborValue> invokeWindowMethod(qint64 id, QString method, QCborValue argument) override;
    QCoro::Task<> ensureEnded(qint64 id, std::chrono::milliseconds grace) override;

    QCoro::Task<QByteArray> send(QString channel, QByteArray frame) override;
    void setHandler(const QString &channel, Handler handler) override;

    // The process of a window, for tests and diagnostics; 0 when it has none.
    qint64 processId(qint64 id) const;

Q_SIGNALS:
    void windowEnded(qint64 id);

private:
    struct Window;
    void onNewConnection();
    QCoro::Task<QCborMap> onRequest(QPointer<HubPeer> peer, QCborMap request);
    void onNotice(QPointer<HubPeer> peer, const QCborMap &notice);
    QCoro::Task<QCborMap> callWindow(qint64 id, QString kind, QCborMap fields);
    QCoro::Task<QByteArray> route(QString channel, QByteArray frame, qint64 fromWindow);
    std::shared_ptr<Window> find(qint64 id) const;
    std::shared_ptr<Window> findByPeer(const HubPeer *peer) const;
    void end(qint64 id);

    Options _options;
    QLocalServer _server;
    qint64 _nextId = 1;
    QList<std::shared_ptr<Window>> _windows;
    QHash<QString, Handler> _handlers;
};

} // namespace lumivanta
