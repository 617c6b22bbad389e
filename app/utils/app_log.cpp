// Minimal logger; the complete one (buffering, rotation, locking, scrubbing, breadcrumbs) replaces it.
#include "app/utils/app_log.h"

#include "platform/folders.h"

#include <QDir>
#include <QFile>
#include <cstdio>

namespace lumivanta {

namespace {
QString g_tag = QStringLiteral("main");
std::optional<QString> g_file;

void writeLine(const char *level, const QString &category, const QString &message)
{
    const QString line = QStringLiteral("%1 %2 [%3] %4: %5\n")
                             .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")),
                                  QString::fromLatin1(level).leftJustified(5), g_tag, category, message);
    if (!g_file) {
        std::fputs(line.toUtf8().constData(), stderr);
        return;
    }
    QFile f(*g_file);
    if (f.open(QIODevice::Append))
        f.write(line.toUtf8());
}
} // namespace

QCoro::Task<> AppLog::init(QString tag, bool)
{
    g_tag = tag;
    const QString dir = folders::applicationSupport() + QStringLiteral("/logs");
    if (QDir().mkpath(dir))
        g_file = dir + QStringLiteral("/lumivanta.log");
    co_return;
}

void AppLog::debug(const QString &) {}
void AppLog::info(const QString &c, const QString &m) { writeLine("INFO", c, m); }
void AppLog::warn(const QString &c, const QString &m, const std::optional<QString> &e)
{
    writeLine("WARN", c, e ? m + QStringLiteral(": ") + *e : m);
}
void AppLog::error(const QString &c, const QString &m, const std::optional<QString> &e, const std::optional<QString> &)
{
    writeLine("ERROR", c, e ? m + QStringLiteral(": ") + *e : m);
}
QCoro::Task<> AppLog::flush() { co_return; }
std::optional<QString> AppLog::directory()
{
    if (!g_file)
        return std::nullopt;
    return QFileInfo(*g_file).absolutePath();
}
void AppLog::logTook(const QString &label, qint64 ms)
{
    info(QStringLiteral("startup"), QStringLiteral("%1 took %2 ms").arg(label).arg(ms));
}

} // namespace lumivanta
