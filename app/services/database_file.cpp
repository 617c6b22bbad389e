#include "app/services/database_file.h"

#include "app/utils/app_log.h"
#include "core/clock.h"
#include "core/errors.h"
#include "platform/private_files.h"

#include <QFile>
#include <QFileInfo>
#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <cstdio>

namespace lumivanta {

namespace {
// Files SQLite keeps next to the database for its journal and its shared-memory index.
const char *const companionSuffixes[] = {"-journal", "-wal", "-shm"};

// SQLite could read the file but found it is not a database, or a damaged one.
class UnusableDatabase : public AppError
{
public:
    using AppError::AppError;
};

bool isCorruption(const SQLite::Exception &e)
{
    const int code = e.getErrorCode() & 0xff;
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

void makePrivate(const QString &file)
{
    private_files::ensureFolder(QFileInfo(file).absolutePath());
    private_files::ensureFile(file);
    for (const char *suffix : companionSuffixes)
        private_files::restrictIfPresent(file + QLatin1String(suffix));
}

constexpr int kBusyTimeoutMs = 5000;

std::unique_ptr<SQLite::Database> openChecked(const QString &file, const std::function<void(SQLite::Database &)> &prepare)
{
    try {
        // Only the main runtime's UI thread uses the connection: SQLite need not lock.
        auto db = std::make_unique<SQLite::Database>(QFile::encodeName(file).toStdString(),
                                                     SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_NOMUTEX);
        // Another process reading the file (a backup, a look with the sqlite3 tool) holds it only briefly.
        db->setBusyTimeout(kBusyTimeoutMs);
        const std::string check = db->execAndGet("PRAGMA quick_check(1);").getString();
        if (check != "ok")
            throw UnusableDatabase(QString::fromStdString(check));
        prepare(*db);
        return db;
    } catch (const SQLite::Exception &e) {
        if (isCorruption(e))
            throw UnusableDatabase(errorText(e));
        throw;
    }
}

void rename(const QString &from, const QString &to)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        throw AppError(QStringLiteral("cannot rename %1 to %2: %3").arg(from, to, QString::fromLocal8Bit(std::strerror(errno))));
}

// Moves the file and its journals to "<file>.corrupt-<ms>" (and "-journal" etc. after that) and
// returns that name.
QString setAside(const QString &file)
{
    const QString base = file + QStringLiteral(".corrupt-") + QString::number(clock().unixMs());
    QString aside = base;
    for (int n = 2; private_files::entryExists(aside); ++n)
        aside = base + QLatin1Char('-') + QString::number(n);
    rename(file, aside);
    for (const char *suffix : companionSuffixes)
        if (private_files::entryExists(file + QLatin1String(suffix)))
            rename(file + QLatin1String(suffix), aside + QLatin1String(suffix));
    return aside;
}
} // namespace

std::unique_ptr<SQLite::Database> openDatabaseFile(const QString &file,
                                                   const std::function<void(SQLite::Database &)> &prepare)
{
    try {
        makePrivate(file);
        try {
            return openChecked(file, prepare);
        } catch (const UnusableDatabase &e) {
            const QString aside = setAside(file);
            AppLog::warn(QStringLiteral("db"),
                         QStringLiteral("%1 is not a usable database; set aside as %2, starting a new one").arg(file, aside),
                         errorText(e));
        }
        makePrivate(file);
        return openChecked(file, prepare);
    } catch (const std::exception &e) {
        throw AppError(QStringLiteral("cannot open the database %1: %2").arg(file, errorText(e)));
    }
}

} // namespace lumivanta
