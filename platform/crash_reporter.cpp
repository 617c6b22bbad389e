/*
 * Turns errors into events and posts them as envelopes, from whichever thread reports them. Both
 * captureException overloads end in take, which copies the shared scope under the mutex, runs the
 * hook without it and hands the envelope to post on this object's thread. _waiting counts
 * envelopes from acceptance to answer: it caps the queue, and its return to zero emits allSent,
 * which flush waits for. init sets the options and clears tags and breadcrumbs, so those added
 * earlier are lost.
 */
#include "platform/crash_reporter.h"

#include "core/console.h"
#include "core/errors.h"
#include "build_info.h"

#include <QCoreApplication>
#include <QCoroSignal>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSysInfo>
#include <QThread>
#include <QUuid>

#include <algorithm>
#include <iterator>

namespace lumivanta {

namespace {
constexpr int kMaxWaiting = 30; // envelopes on their way; more are dropped
constexpr int kTransferTimeoutMs = 10'000;
const char *const kClientName = "lumivanta-crash-reporter/" LUMIVANTA_VERSION;

QString firstLineOf(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readLine()).trimmed();
}

// The device the client describes; the before-send hook decides what of it leaves.
QVariantMap deviceContext()
{
    QVariantMap device{{QStringLiteral("name"), QSysInfo::machineHostName()},
                       {QStringLiteral("arch"), QSysInfo::currentCpuArchitecture()}};
    // Where these files cannot be read or are empty, the key is left out instead of being sent
    // empty.
    const QString model = firstLineOf(QStringLiteral("/sys/class/dmi/id/product_name"));
    const QString vendor = firstLineOf(QStringLiteral("/sys/class/dmi/id/sys_vendor"));
    if (!model.isEmpty())
        device.insert(QStringLiteral("model"), model);
    if (!vendor.isEmpty())
        device.insert(QStringLiteral("manufacturer"), vendor);
    return device;
}

QByteArray compact(const QJsonObject &o) { return QJsonDocument(o).toJson(QJsonDocument::Compact); }

// An envelope is three lines: header, item header, payload. The length counts payload bytes
// without the final line break, and compact JSON contains no raw line break that could split a
// line.
QByteArray envelopeOf(const CrashEvent &event)
{
    const QByteArray payload = compact(toJson(event));
    const QJsonObject header{{QStringLiteral("event_id"), event.eventId},
                             {QStringLiteral("sent_at"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)}};
    const QJsonObject item{{QStringLiteral("type"), QStringLiteral("event")},
                           {QStringLiteral("length"), payload.size()},
                           {QStringLiteral("content_type"), QStringLiteral("application/json")}};
    return compact(header) + '\n' + compact(item) + '\n' + payload + '\n';
}
} // namespace

CrashReporter::CrashReporter()
{
    // Network access and queued calls run on this object's thread, so a reporter created on a
    // worker moves to the application's thread. Without an application object it stays on the
    // creating thread.
    if (QCoreApplication *app = QCoreApplication::instance(); app && app->thread() != thread())
        moveToThread(app->thread());
}

std::optional<CrashReporter::Endpoint> CrashReporter::parseDsn(const QString &dsn, QString *error)
{
    const QUrl url(dsn, QUrl::StrictMode);
    QString path = url.path();
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    // The last path segment is the project, and whatever precedes it is kept as a prefix:
    // "/sub/42/" gives project "42" and the path "/sub/api/42/envelope/".
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString project = slash < 0 ? QString() : path.mid(slash + 1);
    if (!url.isValid())
        *error = QStringLiteral("not a valid URL"); // the URL's own error text would repeat the DSN
    else if (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))
        *error = QStringLiteral("scheme must be http or https");
    else if (url.userName().isEmpty())
        *error = QStringLiteral("no public key");
    else if (url.host().isEmpty())
        *error = QStringLiteral("no host");
    else if (project.isEmpty())
        *error = QStringLiteral("no project id");
    else {
        QUrl store;
        store.setScheme(url.scheme());
        store.setHost(url.host());
        store.setPort(url.port());
        store.setPath(path.left(slash) + QStringLiteral("/api/") + project + QStringLiteral("/envelope/"));
        return Endpoint{store, url.userName()};
    }
    return std::nullopt;
}

void CrashReporter::init(CrashReporterOptions options)
{
    std::optional<Endpoint> endpoint;
    if (!options.dsn.isEmpty()) {
        QString error;
        endpoint = parseDsn(options.dsn, &error);
        if (!endpoint)
            consoleLine(QStringLiteral("CrashReporter: malformed DSN, nothing is sent: ") + error);
    }
    // Reads files, so it runs before the lock is taken and does not hold up threads that add
    // breadcrumbs.
    QVariantMap device = deviceContext();
    std::lock_guard lock(_mutex);
    _options = std::move(options);
    _endpoint = std::move(endpoint);
    _device = std::move(device);
    _tags.clear();
    _breadcrumbs.clear();
}

bool CrashReporter::isSending() const
{
    std::lock_guard lock(_mutex);
    return _endpoint.has_value();
}

void CrashReporter::addBreadcrumb(CrashBreadcrumb breadcrumb)
{
    std::lock_guard lock(_mutex);
    _breadcrumbs.push_back(std::move(breadcrumb));
    // With a maximum of 50, the 51st breadcrumb pushes out the first; zero or a negative maximum
    // keeps none.
    while (!_breadcrumbs.empty() && std::ssize(_breadcrumbs) > std::max(_options.maxBreadcrumbs, 0))
        _breadcrumbs.pop_front();
}

void CrashReporter::setTag(const QString &key, const QString &value)
{
    std::lock_guard lock(_mutex);
    _tags.insert(key, value);
}

QCoro::Task<> CrashReporter::captureException(std::exception_ptr error, std::optional<QString> stack, CaptureScope scope)
{
    take(CrashException{errorType(error), errorText(error), stack.value_or(QString())}, std::move(scope));
    co_return;
}

QCoro::Task<> CrashReporter::captureException(QString type, QString value, std::optional<QString> stack,
                                              CaptureScope scope)
{
    take(CrashException{std::move(type), std::move(value), stack.value_or(QString())}, std::move(scope));
    co_return;
}

// Exceptions stop here, including those from the hook: the event is dropped with a console line,
// so reporting an error does not raise another in the caller.
void CrashReporter::take(CrashException exception, CaptureScope scope)
{
    try {
        CrashEvent event;
        event.eventId = QUuid::createUuid().toString(QUuid::Id128);
        event.timestamp = QDateTime::currentDateTimeUtc();
        event.level = scope.level;
        event.exceptions.push_back(std::move(exception));
        event.extra = std::move(scope.extra);
        BeforeSendHook hook;
        std::optional<Endpoint> endpoint;
        {
            // Everything shared is copied in this block. The hook must run after it, because the
            // mutex is not recursive and a hook that sets a tag or adds a breadcrumb would
            // deadlock.
            std::lock_guard lock(_mutex);
            event.environment = _options.environment;
            event.release = _options.release;
            event.tags = _tags;
            event.contexts.insert(QStringLiteral("device"), _device);
            event.breadcrumbs.assign(_breadcrumbs.begin(), _breadcrumbs.end());
            hook = _options.beforeSend;
            endpoint = _endpoint;
        }
        // Inserted after the global tags, since insert replaces the value of an existing key.
        for (auto it = scope.tags.cbegin(); it != scope.tags.cend(); ++it)
            event.tags.insert(it.key(), it.value());

        if (hook) {
            std::optional<CrashEvent> kept = hook(std::move(event));
            if (!kept)
                return;
            event = std::move(*kept);
        }
        if (!endpoint)
            return;
        // fetch_add returns the count before this event: with 29 waiting it becomes the 30th and
        // goes on, with 30 it is refused and finishOne gives its place back.
        if (_waiting.fetch_add(1) >= kMaxWaiting) {
            finishOne();
            consoleLine(QStringLiteral("CrashReporter: event dropped, too many events waiting"));
            return;
        }
        QByteArray envelope = envelopeOf(event);
        // From another thread the endpoint and envelope travel by value, as this call returns
        // before post runs.
        if (QThread::currentThread() == thread())
            post(*endpoint, envelope);
        else
            QMetaObject::invokeMethod(
                this, [this, e = std::move(*endpoint), envelope] { post(e, envelope); }, Qt::QueuedConnection);
    } catch (const std::exception &e) {
        consoleLine(QStringLiteral("CrashReporter: event dropped: ") + errorText(e));
    } catch (...) {
        consoleLine(QStringLiteral("CrashReporter: event dropped: unknown error"));
    }
}

void CrashReporter::post(const Endpoint &endpoint, const QByteArray &envelope)
{
    // Created on first use, so that it belongs to the thread on which post runs.
    if (!_network)
        _network = new QNetworkAccessManager(this);
    QNetworkRequest request(endpoint.url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-sentry-envelope"));
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArray(kClientName));
    request.setRawHeader("X-Sentry-Auth", QStringLiteral("Sentry sentry_version=7, sentry_client=%1, sentry_key=%2")
                                              .arg(QLatin1String(kClientName), endpoint.publicKey)
                                              .toUtf8());
    request.setTransferTimeout(kTransferTimeoutMs);
    QNetworkReply *reply = _network->post(request, envelope);
    // finished is also emitted after errors and the transfer timeout, so the place in the queue is
    // released either way. The reply is still emitting here, hence deleteLater.
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        if (reply->error() != QNetworkReply::NoError)
            consoleLine(QStringLiteral("CrashReporter: sending failed: ") + reply->errorString());
        reply->deleteLater();
        finishOne();
    });
}

void CrashReporter::finishOne()
{
    // fetch_sub returns the old count, so 1 means that none is left. The queued call emits allSent
    // on this object's thread, whichever thread gets here.
    if (_waiting.fetch_sub(1) == 1)
        QMetaObject::invokeMethod(this, &CrashReporter::allSent, Qt::QueuedConnection);
}

QCoro::Task<> CrashReporter::flush(std::chrono::milliseconds timeout)
{
    // With nothing waiting, no allSent would come and the caller would sit out the whole timeout.
    if (_waiting.load() == 0)
        co_return;
    co_await qCoro(this, &CrashReporter::allSent, timeout);
}

} // namespace lumivanta
