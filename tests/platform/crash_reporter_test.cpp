#include "app/main/error_handlers.h"
#include "app/utils/app_log.h"
#include "app/main/crash_reporting.h"
#include "core/errors.h"
#include "platform/crash_reporter.h"
#include "tests/support/captured_stdout.h"
#include "tests/support/crash_recorder.h"
#include "tests/support/eventually.h"
#include "tests/support/wait.h"

#include "build_info.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <gtest/gtest.h>

using namespace lumivanta;

namespace {
struct Request
{
    QByteArray head; // request line and headers
    QByteArray body;
    QByteArray header(const QByteArray &name) const
    {
        for (const QByteArray &line : head.split('\n'))
            if (line.toLower().startsWith(name.toLower() + ':'))
                return line.mid(name.size() + 1).trimmed();
        return {};
    }
};

// An HTTP endpoint on 127.0.0.1 that answers every request with 200 and keeps it.
class LoopbackReceiver
{
public:
    LoopbackReceiver()
    {
        _server.listen(QHostAddress::LocalHost);
        QObject::connect(&_server, &QTcpServer::newConnection, &_server, [this] {
            while (QTcpSocket *socket = _server.nextPendingConnection())
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { read(socket); });
        });
    }
    quint16 port() const { return _server.serverPort(); }
    std::vector<Request> requests;

private:
    void read(QTcpSocket *socket)
    {
        QByteArray &buffer = _buffers[socket];
        buffer += socket->readAll();
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        Request r{buffer.left(end), {}};
        const qsizetype length = r.header("Content-Length").toLongLong();
        if (buffer.size() < end + 4 + length)
            return;
        r.body = buffer.mid(end + 4, length);
        requests.push_back(r);
        buffer.clear();
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 2\r\n\r\n{}");
    }
    QTcpServer _server;
    QHash<QTcpSocket *, QByteArray> _buffers;
};

QJsonObject line(const QByteArray &envelope, int index)
{
    return QJsonDocument::fromJson(envelope.split('\n').value(index)).object();
}
} // namespace

TEST(CrashReporter, sends_a_filtered_envelope_to_the_service)
{
    LoopbackReceiver receiver;
    test::CrashRecorder crashes(QStringLiteral("http://publickey:oldsecret@127.0.0.1:%1/42").arg(receiver.port()));
    ASSERT_TRUE(crashes.client.isSending());
    AppLog::info(QStringLiteral("startup"), QStringLiteral("args [--mail, bob@example.com]"));
    crashes.client.addBreadcrumb({QDateTime::currentDateTimeUtc(), QStringLiteral("ipc: connected"),
                                             QStringLiteral("ipc"), QStringLiteral("info"),
                                             QVariantMap{{QStringLiteral("hostname"), QStringLiteral("box")},
                                                         {QStringLiteral("peer"), QStringLiteral("main")}}});
    crashes.client.setTag(QStringLiteral("window_op"), QStringLiteral("show"));
    crashes.client.setTag(QStringLiteral("session_id"), QStringLiteral("s-1"));

    const QString home = QDir::homePath();
    const auto error = std::make_exception_ptr(AppError(QStringLiteral("cannot open %1/x.db for bob@example.com").arg(home)));
    CaptureScope scope;
    scope.tags.insert(QStringLiteral("component"), QStringLiteral("lumivanta"));
    scope.extra.insert(QStringLiteral("platform"), QStringLiteral("desktop"));
    const QString stack = currentStack();
    test::wait(crashes.client.captureException(error, stack, scope));
    ASSERT_TRUE(test::eventually([&] { return receiver.requests.size() == size_t(1); }, 5000)) << receiver.requests.size();

    const Request &r = receiver.requests.front();
    EXPECT_TRUE(r.head.startsWith("POST /api/42/envelope/ HTTP/1.1")) << r.head.toStdString();
    const QByteArray auth = r.header("X-Sentry-Auth");
    EXPECT_TRUE(auth.startsWith("Sentry sentry_version=7, ")) << auth.toStdString();
    EXPECT_TRUE(auth.contains("sentry_key=publickey")) << auth.toStdString();
    EXPECT_FALSE(auth.contains("oldsecret"));
    EXPECT_EQ(r.header("Content-Type").toStdString(), "application/x-sentry-envelope");

    const QList<QByteArray> parts = r.body.split('\n');
    ASSERT_EQ(parts.size(), 4); // envelope header, item header, event, final newline
    const QJsonObject item = line(r.body, 1);
    EXPECT_EQ(item.value(QStringLiteral("type")).toString().toStdString(), "event");
    EXPECT_EQ(item.value(QStringLiteral("length")).toInt(), parts[2].size());
    const QJsonObject event = line(r.body, 2);
    EXPECT_EQ(line(r.body, 0).value(QStringLiteral("event_id")), event.value(QStringLiteral("event_id")));
    EXPECT_EQ(event.value(QStringLiteral("event_id")).toString().size(), 32);

    EXPECT_EQ(event.value(QStringLiteral("environment")).toString().toStdString(), "production");
    EXPECT_EQ(event.value(QStringLiteral("release")).toString().toStdString(), "lumivanta@1.0.0+1");
    EXPECT_EQ(event.value(QStringLiteral("user")).toObject(), (QJsonObject{{QStringLiteral("id"), QStringLiteral("anonym")}}));
    EXPECT_EQ(event.value(QStringLiteral("tags")).toObject(),
              (QJsonObject{{QStringLiteral("window_op"), QStringLiteral("show")},
                           {QStringLiteral("component"), QStringLiteral("lumivanta")}}));
    EXPECT_EQ(event.value(QStringLiteral("extra")).toObject(), (QJsonObject{{QStringLiteral("platform"), QStringLiteral("desktop")}}));
    const QJsonObject device = event.value(QStringLiteral("contexts")).toObject().value(QStringLiteral("device")).toObject();
    EXPECT_EQ(device.value(QStringLiteral("name")).toString().toStdString(), "Desktop App");
    EXPECT_EQ(device.value(QStringLiteral("model")).toString().toStdString(), "Desktop");
    EXPECT_EQ(device.value(QStringLiteral("manufacturer")), QJsonValue(QStringLiteral("")));

    const QJsonObject exception = event.value(QStringLiteral("exception")).toObject().value(QStringLiteral("values")).toArray().at(0).toObject();
    EXPECT_EQ(exception.value(QStringLiteral("type")).toString().toStdString(), "lumivanta::AppError");
    EXPECT_EQ(exception.value(QStringLiteral("value")).toString().toStdString(), "cannot open ~/x.db for [EMAIL]");
    const QJsonArray frames = exception.value(QStringLiteral("stacktrace")).toObject().value(QStringLiteral("frames")).toArray();
    const QStringList stackLines = stack.trimmed().split(QLatin1Char('\n'));
    ASSERT_EQ(frames.size(), stackLines.size());
    const QJsonObject innermost = frames.last().toObject(); // the service wants the innermost frame last
    EXPECT_TRUE(stackLines.first().contains(innermost.value(QStringLiteral("function")).toString()));
    EXPECT_TRUE(stackLines.first().contains(innermost.value(QStringLiteral("package")).toString()));

    const QJsonArray crumbs = event.value(QStringLiteral("breadcrumbs")).toObject().value(QStringLiteral("values")).toArray();
    ASSERT_EQ(crumbs.size(), 2);
    const QJsonObject first = crumbs.at(0).toObject();
    EXPECT_EQ(first.value(QStringLiteral("message")).toString().toStdString(), "startup: args [--mail, [EMAIL]]");
    EXPECT_EQ(first.value(QStringLiteral("category")).toString().toStdString(), "startup");
    EXPECT_EQ(first.value(QStringLiteral("level")).toString().toStdString(), "info");
    EXPECT_TRUE(first.value(QStringLiteral("timestamp")).toString().endsWith(QLatin1Char('Z')));
    EXPECT_EQ(crumbs.at(1).toObject().value(QStringLiteral("data")).toObject(),
              (QJsonObject{{QStringLiteral("peer"), QStringLiteral("main")}}));
    EXPECT_EQ(r.body.indexOf(home.toUtf8()), -1);
    EXPECT_EQ(r.body.indexOf("bob@example.com"), -1);
}

TEST(CrashReporter, keeps_the_last_fifty_breadcrumbs_and_sends_nothing_without_a_dsn)
{
    test::CrashRecorder crashes;
    EXPECT_FALSE(crashes.client.isSending());
    for (int i = 0; i < 60; ++i)
        AppLog::info(QStringLiteral("n"), QString::number(i));
    const std::vector<CrashBreadcrumb> crumbs = crashes.breadcrumbs();
    ASSERT_EQ(crumbs.size(), 50u);
    EXPECT_EQ(crumbs.front().message.toStdString(), "n: 10");
    EXPECT_EQ(crumbs.back().message.toStdString(), "n: 59");
    test::wait(crashes.client.flush(std::chrono::milliseconds(0)));
}

TEST(CrashReporter, a_bad_or_unreachable_dsn_neither_blocks_nor_throws)
{
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    const quint16 deadPort = closed.serverPort();
    closed.close();

    const struct
    {
        QString dsn;
        bool sending;
        const char *console;
    } cases[] = {
        {QStringLiteral("not a dsn"), false, "CrashReporter: malformed DSN, nothing is sent: not a valid URL"},
        {QStringLiteral("ftp://key@127.0.0.1/1"), false, "malformed DSN, nothing is sent: scheme must be http or https"},
        {QStringLiteral("https://127.0.0.1/1"), false, "malformed DSN, nothing is sent: no public key"},
        {QStringLiteral("https://key@127.0.0.1/"), false, "malformed DSN, nothing is sent: no project id"},
        {QStringLiteral("http://key@127.0.0.1:%1/7").arg(deadPort), true, "CrashReporter: sending failed: "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.dsn.toStdString());
        test::CapturedStdout console;
        test::CrashRecorder crashes(c.dsn);
        EXPECT_EQ(crashes.client.isSending(), c.sending);
        QElapsedTimer took;
        took.start();
        EXPECT_NO_THROW(test::wait(crashes.client.captureException(QStringLiteral("E"), QStringLiteral("x"))));
        EXPECT_LT(took.elapsed(), 500);
        EXPECT_EQ(crashes.sent.size(), 1u); // the hook still ran
        test::wait(crashes.client.flush(std::chrono::seconds(10)));
        EXPECT_TRUE(console.text().contains(QLatin1String(c.console))) << console.text().toStdString();
    }
}

TEST(CrashReporting, uncaught_failures_and_toolkit_errors_reach_the_client_through_the_handlers)
{
    test::CrashRecorder crashes;
    CrashReporterOptions options = crashReportingOptions(QStringLiteral("lumivanta@2.0.0+5"));
    EXPECT_EQ(options.environment.toStdString(), "production");
    EXPECT_EQ(options.maxBreadcrumbs, 50);
    EXPECT_EQ(options.dsn.toStdString(), LUMIVANTA_SENTRY_DSN);
    options.dsn.clear();
    std::vector<std::optional<CrashEvent>> sent;
    options.beforeSend = [&sent, hook = options.beforeSend](CrashEvent e) {
        sent.push_back(hook(std::move(e)));
        return sent.back();
    };
    initCrashReporting(crashes.client, std::move(options));
    installErrorHandlers(); // the runtime's own handlers chain to the client's

    EXPECT_TRUE(reportUncaught(std::make_exception_ptr(AppError(QStringLiteral("lost"))), QStringLiteral(" 0# f in x.so")));
    reportToolkitError(std::make_exception_ptr(AppError(QStringLiteral("bad paint"))), QStringLiteral(" 0# g in y.so"));
    reportToolkitError(std::make_exception_ptr(AppError(QLatin1String(kLayoutOverflowPhrase))));
    reportUncaught(std::make_exception_ptr(AppError(QStringLiteral("grid ") + QLatin1String(kLayoutOverflowPhrase))));

    ASSERT_EQ(sent.size(), 3u); // the toolkit's overflow report stops in its handler
    ASSERT_TRUE(sent[0] && sent[1]);
    EXPECT_FALSE(sent[2]); // the uncaught one is dropped by the filter
    EXPECT_EQ(sent[0]->release.toStdString(), "lumivanta@2.0.0+5");
    EXPECT_EQ(sent[0]->exceptions.at(0).value.toStdString(), "lost");
    EXPECT_EQ(sent[0]->exceptions.at(0).stack.toStdString(), " 0# f in x.so");
    EXPECT_EQ(sent[1]->exceptions.at(0).value.toStdString(), "bad paint");
    // The log line of the uncaught handler is among the event's breadcrumbs.
    EXPECT_EQ(sent[0]->breadcrumbs.back().message.toStdString(), "uncaught: unhandled error: lost");

    setUncaughtErrorHandler({});
    setToolkitErrorHandler({});
}
