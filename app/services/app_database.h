#pragma once
// The one database of the main runtime: the connection to lumivanta.db (opened at the first
// statement), the table descriptions, the queries and writes the timer and the session store share,
// and the typed query layer on which other services build their own statements.
#include "app/models/schema.h"

#include <QCoroTask>
#include <set>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Transaction.h>
#include <exception>
#include <memory>

namespace lumivanta {

// A condition: SQL with quoted names and `?` marks, and the values bound to the marks in order.
struct Where
{
    QString sql;
    std::vector<SqlValue> params;

    static Where equals(const QString &column, SqlValue value);
    // Both ends included.
    static Where between(const QString &column, const QDateTime &from, const QDateTime &to);
};

// A local calendar day as the day queries see it: its local midnight and that midnight plus
// exactly 24 hours (not the next midnight on a day the clocks change).
struct DayWindow
{
    QDateTime start;
    QDateTime end;
};
DayWindow dayWindow(const QDateTime &anyTimeOfTheDay);

class AppDatabase : public DatabaseSchema
{
public:
    AppDatabase();
    ~AppDatabase();
    AppDatabase(const AppDatabase &) = delete;
    AppDatabase &operator=(const AppDatabase &) = delete;

    // The file: lumivanta.db in the application-support folder.
    static QString path();

    // The day's rows, start times inside the day window, ascending by start.
    QCoro::Task<std::vector<FocusSession>> getFocusSessionsForDate(QDateTime date);
    QCoro::Task<std::vector<BreakSession>> getBreakSessionsForDate(QDateTime date);
    QCoro::Task<std::optional<DailySummary>> getDailySummary(QDateTime date);
    QCoro::Task<std::optional<FocusSession>> getFocusSessionById(std::int64_t id);
    QCoro::Task<std::int64_t> insertFocusSession(FocusSessionsCompanion row);
    QCoro::Task<std::int64_t> insertBreakSession(BreakSessionsCompanion row);
    QCoro::Task<int> updateFocusSession(std::int64_t id, FocusSessionsCompanion values);
    // Writes the notes also when none are given, clearing the column.
    QCoro::Task<int> completeFocusSession(std::int64_t id, QDateTime end, std::int64_t actualSeconds, bool interrupted,
                                          std::optional<QString> notes = std::nullopt);
    QCoro::Task<int> completeBreakSession(std::int64_t id, QDateTime end, std::int64_t actualSeconds,
                                          std::optional<QString> notes = std::nullopt);
    QCoro::Task<> skipBreakSession(std::int64_t id, QDateTime end, std::int64_t actualSeconds);
    // Recomputes the day's summary row from its rows and writes it (insert or update).
    QCoro::Task<> updateDailySummary(QDateTime date);

    // Typed query layer: each call runs at once on the calling thread, opening the file first if needed.
    template<typename T>
    std::vector<typename T::RowType> select(const T &table, const Where &where = {}, const QString &orderBy = {})
    {
        SQLite::Statement statement = prepare(table.selectStatement(where.sql, orderBy), where.params);
        return table.readAll(statement);
    }

    // Refused before any statement when a required value is absent; returns the new row id.
    template<typename T>
    std::int64_t insert(const T &table, const typename T::CompanionType &row)
    {
        table.checkInsert(row);
        const std::vector<ColumnValue> values = table.values(row);
        execute(table.insertStatement(values), paramsOf(values));
        return connection().getLastInsertRowid();
    }

    // An insert that, when a row with the same key exists, updates that row's present columns instead.
    template<typename T>
    void upsert(const T &table, const typename T::CompanionType &row)
    {
        table.checkInsert(row);
        const std::vector<ColumnValue> values = table.values(row);
        execute(table.upsertStatement(values), paramsOf(values));
    }

    // Writes the present values into the matching rows; returns the number of rows changed.
    template<typename T>
    int update(const T &table, const typename T::CompanionType &values, const Where &where)
    {
        const std::vector<ColumnValue> assignments = table.values(values);
        if (assignments.empty())
            return 0;
        std::vector<SqlValue> params = paramsOf(assignments);
        params.insert(params.end(), where.params.begin(), where.params.end());
        return execute(table.updateStatement(assignments, where.sql), params);
    }

    int remove(const TableInfo &table, const Where &where);

    // Runs `body` in one transaction: all of its statements or none.
    template<typename F>
    void transaction(F &&body)
    {
        SQLite::Transaction t(connection());
        body();
        t.commit();
    }

    // The open connection. The first call opens (and migrates) the file; a failed opening makes
    // this and every later call fail with the same error.
    SQLite::Database &connection();

    // The ids of the focus and break rows without an end when the file was opened, before this
    // process wrote anything: the rows an earlier run left open.
    struct OpenRows
    {
        std::set<std::int64_t> focus;
        std::set<std::int64_t> breaks;
    };
    const OpenRows &rowsOpenBeforeThisRun();

private:
    void _openConnection();
    static void _migrateFromDocumentsIfNeeded();
    SQLite::Statement prepare(const QString &sql, const std::vector<SqlValue> &params);
    int execute(const QString &sql, const std::vector<SqlValue> &params);
    static std::vector<SqlValue> paramsOf(const std::vector<ColumnValue> &values);

    std::unique_ptr<SQLite::Database> _connection;
    std::exception_ptr _openError;
    OpenRows _openAtStart;
};

} // namespace lumivanta
