/*
 * Holds the one SQLite connection and the queries for sessions and daily summaries. The connection
 * opens on first use: a database in the documents folder is moved first, then the file is opened
 * with its schema migrated, and last the rows still without an end are noted. Sessions are written
 * when they start and completed or skipped by id later. updateDailySummary() reads a day's
 * sessions back and derives that day's row from them.
 */
#include "app/services/app_database.h"

#include "app/models/migration.h"
#include "app/services/database_file.h"
#include "app/utils/app_log.h"
#include "core/console.h"
#include "platform/folders.h"
#include "platform/private_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <SQLiteCpp/Statement.h>
#include <algorithm>

namespace lumivanta {

namespace {
// Starts with a slash because it is appended directly to folder paths.
const QString fileName = QStringLiteral("/lumivanta.db");
// Files SQLite keeps next to the database that hold part of its content.
const char *const journalSuffixes[] = {"-journal", "-wal"};

const QString byStart = QStringLiteral("\"start_time\" ASC");

// A row never ends before it starts, whatever the wall clock did meanwhile.
template<typename T>
QDateTime endNoEarlierThanStart(AppDatabase &db, const T &table, std::int64_t id, QDateTime end)
{
    // The stored start is needed for the comparison, so the row is read before it is updated. With
    // a start of 10:00:00 and a clock set back to 09:58:00, the end becomes 10:00:00. An id
    // without a row leaves the end as given.
    const auto rows = db.select(table, Where::equals(QStringLiteral("id"), id));
    if (!rows.empty() && end < rows.front().startTime)
        return rows.front().startTime;
    return end;
}

// A file that cannot be opened counts as different, so a copy is accepted only when both could be
// read. Sizes are compared first; the content follows in chunks of 65536 bytes, which keeps memory
// use small for a large database.
bool sameContent(const QString &a, const QString &b)
{
    QFile fa(a);
    QFile fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly) || fa.size() != fb.size())
        return false;
    while (!fa.atEnd()) {
        const QByteArray chunk = fa.read(1 << 16);
        // An empty chunk before the end means the read failed. Without this test the second read
        // would ask for 0 bytes, compare equal, and the loop would never finish.
        if (chunk.isEmpty() || chunk != fb.read(chunk.size()))
            return false;
    }
    return true;
}

// Copies without overwriting an existing target and checks the copy against the original.
void copyChecked(const QString &from, const QString &to)
{
    QFile source(from);
    if (!source.copy(to))
        throw AppError(QStringLiteral("copying %1 to %2 failed: %3").arg(from, to, source.errorString()));
    if (!sameContent(from, to)) {
        // The caller lists a copy for removal only after this function returns, so a bad copy has
        // to be removed here.
        QFile::remove(to);
        throw AppError(QStringLiteral("the copy %1 differs from %2").arg(to, from));
    }
}

// Indexes start at 1, as SQLite counts placeholders. Text is bound as UTF-8, and bind() copies it,
// so the temporary string may go at once. A value that is neither integer, real nor text is bound
// as NULL.
void bindValue(SQLite::Statement &statement, int index, const SqlValue &value)
{
    if (const auto *i = std::get_if<std::int64_t>(&value))
        statement.bind(index, *i);
    else if (const auto *d = std::get_if<double>(&value))
        statement.bind(index, *d);
    else if (const auto *s = std::get_if<QString>(&value))
        statement.bind(index, s->toStdString());
    else
        statement.bind(index);
}
} // namespace

// The value travels as a parameter and only the quoted column name enters the SQL. A null value
// matches no row, since "= NULL" is never true in SQL; the search for open rows therefore spells
// out IS NULL.
Where Where::equals(const QString &column, SqlValue value)
{
    return {QStringLiteral("%1 = ?").arg(quoted(column)), {std::move(value)}};
}

Where Where::between(const QString &column, const QDateTime &from, const QDateTime &to)
{
    return {QStringLiteral("%1 BETWEEN ? AND ?").arg(quoted(column)), {sqlSeconds(from), sqlSeconds(to)}};
}

DayWindow dayWindow(const QDateTime &anyTimeOfTheDay)
{
    // The day is the local one: 23:30 UTC on 4 May, in a zone two hours ahead, is 01:30 on 5 May
    // and gives the start of 5 May. startOfDay() also copes with zones where a clock change skips
    // midnight. This start is the key of the daily summaries, so all times within a day lead to
    // the same row.
    const QDateTime start = anyTimeOfTheDay.toLocalTime().date().startOfDay();
    return {start, start.addSecs(86400)};
}

AppDatabase::AppDatabase() = default;
AppDatabase::~AppDatabase() = default;

QString AppDatabase::path() { return folders::applicationSupport() + fileName; }

SQLite::Database &AppDatabase::connection()
{
    // Checked first because _openConnection() queries the database once _connection is set; a
    // nested call then returns here instead of opening again.
    if (_connection)
        return *_connection;
    // An open that failed before there was a connection is not tried again; later calls throw the
    // same exception.
    if (_openError)
        std::rethrow_exception(_openError);
    try {
        _openConnection();
    } catch (...) {
        _openError = std::current_exception();
        throw;
    }
    return *_connection;
}

void AppDatabase::_openConnection()
{
    // Has to precede the opening: once a file exists at the new path, the move is no longer done.
    _migrateFromDocumentsIfNeeded();
    const QString file = folders::applicationSupport() + fileName;
    AppLog::info(QStringLiteral("db"), QStringLiteral("opening %1").arg(file));
    // The migration works on the handle it is passed, as _connection is assigned only after
    // openDatabaseFile() returns.
    _connection = openDatabaseFile(file, [this](SQLite::Database &db) { migrateSchema(db, *this); });
    // Collected before this run can insert sessions of its own, so a session started later is not
    // mistaken for one left open earlier.
    for (const FocusSession &row : select(focusSessions, Where{QStringLiteral("\"end_time\" IS NULL"), {}}))
        _openAtStart.focus.insert(row.id);
    for (const BreakSession &row : select(breakSessions, Where{QStringLiteral("\"end_time\" IS NULL"), {}}))
        _openAtStart.breaks.insert(row.id);
}

const AppDatabase::OpenRows &AppDatabase::rowsOpenBeforeThisRun()
{
    // Called for its effect: opening fills the sets, which would otherwise be empty if this were
    // the first use.
    connection();
    return _openAtStart;
}

void AppDatabase::_migrateFromDocumentsIfNeeded()
{
    // A failed move is logged and goes no further, so it does not keep the database from opening.
    try {
        const QString oldPath = folders::documents() + fileName;
        const QString folder = folders::applicationSupport();
        const QString newPath = folder + fileName;
        // A database already at the new path wins and is never overwritten.
        if (!QFileInfo::exists(oldPath) || QFileInfo::exists(newPath))
            return;
        consoleLine(QStringLiteral("🔄 Migrating database from Documents to App Data..."));
        private_files::ensureFolder(folder);

        // The empty suffix stands for the database file itself. With a "-wal" file beside it, the
        // list becomes "" and "-wal", and both files move together, since the second may hold
        // changes not yet in the first.
        QStringList suffixes{QString()};
        for (const char *s : journalSuffixes) {
            const QString suffix = QString::fromLatin1(s);
            if (!QFileInfo::exists(oldPath + suffix))
                continue;
            // A journal left at the new path belongs to some other database, and SQLite could
            // apply it to the moved one. This stops the move before anything is copied.
            if (QFileInfo::exists(newPath + suffix))
                throw AppError(QStringLiteral("%1 already exists").arg(newPath + suffix));
            suffixes << suffix;
        }
        // All files are copied and checked before any original goes; a failure removes the copies.
        QStringList copied;
        try {
            for (const QString &suffix : suffixes) {
                copyChecked(oldPath + suffix, newPath + suffix);
                // Listed only once copied and checked, so the cleanup below removes files made
                // here and not one that was already there.
                copied << newPath + suffix;
            }
        } catch (...) {
            for (const QString &c : copied)
                QFile::remove(c);
            throw;
        }
        // From here the copies are complete and stay even if an original cannot be removed,
        // because the cleanup covers only the copying.
        for (const QString &suffix : suffixes) {
            QFile original(oldPath + suffix);
            if (!original.remove())
                throw AppError(QStringLiteral("removing %1 failed: %2").arg(original.fileName(), original.errorString()));
        }
        AppLog::info(QStringLiteral("db"), QStringLiteral("moved %1 to %2").arg(oldPath, newPath));
    } catch (const std::exception &e) {
        AppLog::warn(QStringLiteral("db"), QStringLiteral("moving the database out of Documents failed"), errorText(e));
    }
}

// Parameters fill the placeholders by position, so their order must follow the SQL. The call to
// connection() may open the database and throw.
SQLite::Statement AppDatabase::prepare(const QString &sql, const std::vector<SqlValue> &params)
{
    SQLite::Statement statement(connection(), sql.toStdString());
    int index = 1;
    for (const SqlValue &v : params)
        bindValue(statement, index++, v);
    return statement;
}

int AppDatabase::execute(const QString &sql, const std::vector<SqlValue> &params)
{
    SQLite::Statement statement = prepare(sql, params);
    // Gives the number of rows changed. It is meant for writes, as exec() throws when a statement
    // returns a row.
    return statement.exec();
}

// Keeps the order of the columns, which the placeholders depend on.
std::vector<SqlValue> AppDatabase::paramsOf(const std::vector<ColumnValue> &values)
{
    std::vector<SqlValue> params;
    params.reserve(values.size());
    for (const ColumnValue &v : values)
        params.push_back(v.value);
    return params;
}

int AppDatabase::remove(const TableInfo &table, const Where &where)
{
    return execute(table.deleteStatement(where.sql), where.params);
}

// A session belongs to the day it starts on: one from 23:50 to 00:10 is listed in full under the
// first day. Nothing is awaited, so the query runs on the calling thread without a pause.
QCoro::Task<std::vector<FocusSession>> AppDatabase::getFocusSessionsForDate(QDateTime date)
{
    const DayWindow day = dayWindow(date);
    co_return select(focusSessions, Where::between(QStringLiteral("start_time"), day.start, day.end), byStart);
}

QCoro::Task<std::vector<BreakSession>> AppDatabase::getBreakSessionsForDate(QDateTime date)
{
    const DayWindow day = dayWindow(date);
    co_return select(breakSessions, Where::between(QStringLiteral("start_time"), day.start, day.end), byStart);
}

QCoro::Task<std::optional<DailySummary>> AppDatabase::getDailySummary(QDateTime date)
{
    // Looks for the exact start of the day, the same value updateDailySummary() stores, so any
    // time of that day will do. No row yet gives nullopt.
    std::vector<DailySummary> rows =
        select(dailySummaries, Where::equals(QStringLiteral("date"), sqlSeconds(dayWindow(date).start)));
    if (rows.empty())
        co_return std::nullopt;
    co_return std::move(rows.front());
}

QCoro::Task<std::optional<FocusSession>> AppDatabase::getFocusSessionById(std::int64_t id)
{
    std::vector<FocusSession> rows = select(focusSessions, Where::equals(QStringLiteral("id"), id));
    if (rows.empty())
        co_return std::nullopt;
    co_return std::move(rows.front());
}

QCoro::Task<std::int64_t> AppDatabase::insertFocusSession(FocusSessionsCompanion row)
{
    co_return insert(focusSessions, row);
}

QCoro::Task<std::int64_t> AppDatabase::insertBreakSession(BreakSessionsCompanion row)
{
    co_return insert(breakSessions, row);
}

QCoro::Task<int> AppDatabase::updateFocusSession(std::int64_t id, FocusSessionsCompanion values)
{
    co_return update(focusSessions, values, Where::equals(QStringLiteral("id"), id));
}

QCoro::Task<int> AppDatabase::completeFocusSession(std::int64_t id, QDateTime end, std::int64_t actualSeconds,
                                                   bool interrupted, std::optional<QString> notes)
{
    FocusSessionsCompanion values;
    values.endTime = std::optional<QDateTime>(endNoEarlierThanStart(*this, focusSessions, id, std::move(end)));
    // The duration is the caller's count, not end minus start, and a negative one is stored as 0.
    values.actualDurationSeconds = std::optional<std::int64_t>(std::max<std::int64_t>(0, actualSeconds));
    // Set for an interrupted session as well, so the daily summary counts it under both completed
    // and interrupted.
    values.wasCompleted = true;
    values.wasInterrupted = interrupted;
    values.pointsEarned = std::int64_t(0);
    values.notes = std::move(notes);
    co_return co_await updateFocusSession(id, std::move(values));
}

QCoro::Task<int> AppDatabase::completeBreakSession(std::int64_t id, QDateTime end, std::int64_t actualSeconds,
                                                   std::optional<QString> notes)
{
    BreakSessionsCompanion values;
    values.endTime = std::optional<QDateTime>(endNoEarlierThanStart(*this, breakSessions, id, std::move(end)));
    values.actualDurationSeconds = std::optional<std::int64_t>(std::max<std::int64_t>(0, actualSeconds));
    values.wasCompleted = true;
    values.healthyActivity = std::optional<QString>();
    values.notes = std::move(notes);
    co_return update(breakSessions, values, Where::equals(QStringLiteral("id"), id));
}

QCoro::Task<> AppDatabase::skipBreakSession(std::int64_t id, QDateTime end, std::int64_t actualSeconds)
{
    BreakSessionsCompanion values;
    values.endTime = std::optional<QDateTime>(endNoEarlierThanStart(*this, breakSessions, id, std::move(end)));
    values.actualDurationSeconds = std::optional<std::int64_t>(std::max<std::int64_t>(0, actualSeconds));
    // wasCompleted is left out of this update. The time spent is still stored, so a break skipped
    // after 40 seconds adds 40 to the day's break time and one to its skipped breaks.
    values.wasSkipped = true;
    update(breakSessions, values, Where::equals(QStringLiteral("id"), id));
    co_return;
}

// Recomputes the totals from the session rows instead of adding to the stored ones, so running it
// twice for a day does not count anything double.
QCoro::Task<> AppDatabase::updateDailySummary(QDateTime date)
{
    const QDateTime dayStart = dayWindow(date).start;
    const std::vector<FocusSession> focus = co_await getFocusSessionsForDate(date);
    const std::vector<BreakSession> breaks = co_await getBreakSessionsForDate(date);

    std::int64_t focusSeconds = 0, completed = 0, skipped = 0, interrupted = 0, points = 0;
    for (const FocusSession &f : focus) {
        // A session still running has no duration yet and adds 0, though it already counts in the
        // number of sessions below.
        focusSeconds += f.actualDurationSeconds.value_or(0);
        completed += f.wasCompleted;
        skipped += f.wasSkipped;
        interrupted += f.wasInterrupted;
        points += f.pointsEarned;
    }
    std::int64_t breakSeconds = 0, breaksCompleted = 0, breaksSkipped = 0, natural = 0, healthy = 0;
    for (const BreakSession &b : breaks) {
        breakSeconds += b.actualDurationSeconds.value_or(0);
        breaksCompleted += b.wasCompleted;
        breaksSkipped += b.wasSkipped;
        natural += b.breakType == QLatin1String("natural");
        // Needs a non-empty text; both null and "" count as no activity.
        healthy += b.healthyActivity && !b.healthyActivity->isEmpty();
    }

    DailySummariesCompanion summary = DailySummariesCompanion::insert(dayStart);
    summary.totalFocusTimeSeconds = focusSeconds;
    summary.totalBreakTimeSeconds = breakSeconds;
    summary.focusSessionsCompleted = completed;
    summary.focusSessionsSkipped = skipped;
    summary.focusSessionsInterrupted = interrupted;
    summary.breakSessionsCompleted = breaksCompleted;
    summary.breakSessionsSkipped = breaksSkipped;
    summary.naturalBreaksCount = natural;
    summary.totalPointsEarned = points;
    // Three completed out of four sessions give 0.75. The casts avoid integer division, which
    // would give 0 here, and a day without sessions scores 0 instead of dividing by zero.
    summary.productivityScore = focus.empty() ? 0.0 : double(completed) / double(focus.size());
    summary.healthComplianceScore = breaks.empty() ? 0.0 : double(healthy) / double(breaks.size());
    upsert(dailySummaries, summary);
}

} // namespace lumivanta
