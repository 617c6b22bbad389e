#pragma once
// The runtime's error-tracking client: events go to a service that speaks the Sentry protocol,
// as envelopes over HTTP. Without a DSN nothing is sent; breadcrumbs and the before-send hook
// still run.
#include "platform/crash_event.h"

#include <QCoroTask>
#include <QObject>
#include <QUrl>
#include <atomic>
#include <chrono>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>

class QNetworkAccessManager;

namespace lumivanta {

// Sees every event before it is sent: returns the event to send, or none to drop it.
using BeforeSendHook = std::function<std::optional<CrashEvent>(CrashEvent)>;

struct CrashReporterOptions
{
    QString dsn; // "<scheme>://<public key>@<host>[:<port>][/<path>]/<project>"; empty sends nothing
    QString environment;
    QString release;
    int maxBreadcrumbs = 50;
    BeforeSendHook beforeSend;
};

// What one capture adds on top of the global scope.
struct CaptureScope
{
    QString level = QStringLiteral("error");
    QMap<QString, QString> tags; // win over global tags of the same key
    QVariantMap extra;
};

class CrashReporter : public QObject
{
    Q_OBJECT
public:
    CrashReporter();

    // Takes the options and starts with an empty scope (no tags, no breadcrumbs). A malformed
    // DSN is reported on the console; events are then built and filtered but not sent.
    void init(CrashReporterOptions options);
    // Whether events leave the process (a valid DSN was given).
    bool isSending() const;

    // Any thread. The oldest breadcrumbs go once more than the maximum are kept.
    void addBreadcrumb(CrashBreadcrumb breadcrumb);
    // A tag of the global scope, carried by every later event of this runtime. Any thread.
    void setTag(const QString &key, const QString &value);

    // Builds the event (global scope, breadcrumbs, device context, `scope`), runs the
    // before-send hook and queues the envelope. Completes once the event is taken, without
    // waiting for the network; never fails. Any thread.
    QCoro::Task<> captureException(std::exception_ptr error, std::optional<QString> stack = std::nullopt,
                                   CaptureScope scope = {});
    QCoro::Task<> captureException(QString type, QString value, std::optional<QString> stack = std::nullopt,
                                   CaptureScope scope = {});

    // Completes when every queued envelope has been answered, or after `timeout`.
    QCoro::Task<> flush(std::chrono::milliseconds timeout);

Q_SIGNALS:
    void allSent();

private:
    struct Endpoint
    {
        QUrl url;
        QString publicKey;
    };

    static std::optional<Endpoint> parseDsn(const QString &dsn, QString *error);
    void take(CrashException exception, CaptureScope scope);
    void post(const Endpoint &endpoint, const QByteArray &envelope); // this object's thread
    void finishOne();

    mutable std::mutex _mutex; // guards the fields down to _device
    CrashReporterOptions _options;
    std::optional<Endpoint> _endpoint;
    QMap<QString, QString> _tags;
    std::deque<CrashBreadcrumb> _breadcrumbs;
    QVariantMap _device;

    std::atomic<int> _waiting{0}; // envelopes queued and not yet answered
    QNetworkAccessManager *_network = nullptr;
};

} // namespace lumivanta
