/*
 * Backs database tests with real SQLite files and with process-wide state that is put back
 * afterwards. Each SQL helper opens its own connection by path and closes it on return, so it sees
 * only what other connections have committed. DatabaseTest empties the folders before and after a
 * test. Its members are built before its constructor body, with the zone ahead of the clock, so
 * the clock's 09:00 is Berlin time.
 */
#include "tests/support/database_fixtures.h"

#include "app/services/app_database.h"
#include "app/utils/app_log.h"
#include "platform/folders.h"
#include "tests/support/wait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <ctime>
#include <stdexcept>

namespace lumivanta::test {

namespace {
QString fixtureFile(const QString &name)
{
    return QStringLiteral(LUMIVANTA_FIXTURES_DIR "/") + name + QStringLiteral(".sql");
}

SQLite::Database open(const QString &path)
{
    // Because of OPEN_CREATE, even a query on a missing file creates an empty database there; the
    // parent folder must exist.
    return SQLite::Database(QFile::encodeName(path).toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
}

} // namespace

void clearDatabaseFolders()
{
    for (const QString &folder : {folders::applicationSupport(), folders::documents()}) {
        // The pattern also matches names with a suffix, such as "lumivanta.db-wal"; QDir::System
        // adds broken symlinks to the list.
        for (const QString &name : QDir(folder).entryList({QStringLiteral("lumivanta.db*")}, QDir::AllEntries | QDir::System)) {
            const QString path = folder + QLatin1Char('/') + name;
            // QFile::remove does not delete directories, so an entry that is one takes the other
            // branch.
            QFileInfo(path).isDir() ? (void)QDir(path).removeRecursively() : (void)QFile::remove(path);
        }
    }
}

void writeFixtureDatabase(const QString &path, const QString &name)
{
    QFile sql(fixtureFile(name));
    if (!sql.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing fixture " + sql.fileName().toStdString());
    // SQLite creates the file but not the folders above it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    execSql(path, QString::fromUtf8(sql.readAll()));
}

void execSql(const QString &path, const QString &sql)
{
    SQLite::Database db = open(path);
    db.exec(sql.toStdString());
}

std::int64_t queryInt(const QString &path, const QString &sql)
{
    SQLite::Database db = open(path);
    // Reads the first column of the first row; a query without rows throws, and NULL reads as 0.
    return db.execAndGet(sql.toStdString()).getInt64();
}

QString queryRows(const QString &path, const QString &sql)
{
    SQLite::Database db = open(path);
    SQLite::Statement q(db, sql.toStdString());
    QStringList rows;
    while (q.executeStep()) {
        QStringList cells;
        // NULL is tested first because getString would turn it into empty text: the row (1, NULL,
        // 'a') becomes "1|NULL|a".
        for (int i = 0; i < q.getColumnCount(); ++i)
            cells << (q.isColumnNull(i) ? QStringLiteral("NULL") : QString::fromStdString(q.getColumn(i).getString()));
        rows << cells.join(QLatin1Char('|'));
    }
    return rows.join(QLatin1Char('\n'));
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

ScopedTimeZone::ScopedTimeZone(const char *zone)
{
    // _previous stays empty when TZ was not set, which the destructor must tell apart from a TZ
    // set to empty text.
    if (qEnvironmentVariableIsSet("TZ"))
        _previous = qgetenv("TZ");
    // The C library may keep the old zone until tzset reads the variable again.
    qputenv("TZ", zone);
    ::tzset();
}

ScopedTimeZone::~ScopedTimeZone()
{
    if (_previous)
        qputenv("TZ", *_previous);
    else
        qunsetenv("TZ");
    ::tzset();
}

LogTail::LogTail()
{
    // The log is shared by the whole process, so it is started only when no earlier test has done
    // so.
    if (!AppLog::directory())
        wait(AppLog::init(QStringLiteral("main")));
    _file = AppLog::directory().value_or(QString()) + QStringLiteral("/lumivanta.log");
    // A file that does not exist yet has size 0, so text() then reads it from the start.
    _offset = QFileInfo(_file).size();
}

QString LogTail::text() const
{
    // Lines still queued in the logger must reach the file before it is read.
    wait(AppLog::flush());
    QFile f(_file);
    if (!f.open(QIODevice::ReadOnly) || !f.seek(_offset))
        return {};
    return QString::fromUtf8(f.readAll());
}

// GoogleTest allows one stdout capture at a time, so two of these objects must not overlap.
ConsoleCapture::ConsoleCapture() { ::testing::internal::CaptureStdout(); }

// Ends the capture if the test never read it, so that a later one can start.
ConsoleCapture::~ConsoleCapture() { text(); }

QString ConsoleCapture::text()
{
    // Fetching the output also ends the capture, so it is done once and kept; later output is not
    // included.
    if (!_text)
        _text = QString::fromStdString(::testing::internal::GetCapturedStdout());
    return *_text;
}

std::optional<std::int64_t> FakeLastActiveStore::readLastActiveMs()
{
    if (failing)
        throw std::runtime_error("preferences unreadable");
    return stored;
}

void FakeLastActiveStore::writeLastActiveMs(std::int64_t ms)
{
    if (failing)
        throw std::runtime_error("preferences unwritable");
    stored = ms;
}

DatabaseTest::DatabaseTest() { clearDatabaseFolders(); }

DatabaseTest::~DatabaseTest() { clearDatabaseFolders(); }

QString DatabaseTest::dbPath() { return AppDatabase::path(); }

} // namespace lumivanta::test
