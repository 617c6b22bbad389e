#pragma once
// Shared pieces of the database tests: fixture files, direct SQL on a file, the test time zone,
// the log and console lines a test produced, and a last-active store in memory.
#include "app/services/last_active_store.h"
#include "tests/support/fake_clock.h"

#include <QDateTime>
#include <QString>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>

// Readable failures of comparisons of texts.
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }

namespace lumivanta::test {

// Removes the database files (journals and copies set aside included) of the application-support
// and documents folders.
void clearDatabaseFolders();
// Runs tests/fixtures/<name>.sql into a new database file at `path`.
void writeFixtureDatabase(const QString &path, const QString &name);
// Runs SQL on a database file through a connection of its own.
void execSql(const QString &path, const QString &sql);
std::int64_t queryInt(const QString &path, const QString &sql);
// The rows of a query, columns joined by "|", rows by "\n" (NULL as "NULL").
QString queryRows(const QString &path, const QString &sql);
QByteArray fileBytes(const QString &path);

// Sets TZ for the lifetime of the object.
class ScopedTimeZone
{
public:
    explicit ScopedTimeZone(const char *zone);
    ~ScopedTimeZone();

private:
    std::optional<QByteArray> _previous;
};

// The log lines written since construction.
class LogTail
{
public:
    LogTail();
    QString text() const;

private:
    QString _file;
    qint64 _offset = 0;
};

// Standard output while the object lives.
class ConsoleCapture
{
public:
    ConsoleCapture();
    ~ConsoleCapture();
    QString text();

private:
    std::optional<QString> _text;
};

class FakeLastActiveStore final : public LastActiveStore
{
public:
    std::optional<std::int64_t> readLastActiveMs() override;
    void writeLastActiveMs(std::int64_t ms) override;

    std::optional<std::int64_t> stored;
    bool failing = false;
};

inline QDateTime local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
}

// Europe/Berlin, an empty application-support folder and documents folder, and a fake clock at
// 2026-03-02 09:00 local time.
class DatabaseTest : public ::testing::Test
{
protected:
    DatabaseTest();
    ~DatabaseTest() override;
    static QString dbPath();

    ScopedTimeZone zone{"Europe/Berlin"};
    ScopedFakeClock time;
};

} // namespace lumivanta::test
