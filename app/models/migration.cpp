/*
 * Brings an SQLite file to the program's schema version, which the file records in user_version. A
 * file at 0 gets all tables; an older one runs every step above its version in turn. Both then get
 * the history indexes and the new version number. All writes share one transaction, which rolls
 * back when an exception leaves it before the commit.
 */
#include "app/models/migration.h"

#include "app/utils/app_log.h"
#include "core/console.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Transaction.h>
#include <QStringList>
#include <iterator>

namespace lumivanta {

namespace {
void exec(SQLite::Database &db, const QString &sql) { db.exec(sql.toUtf8().constData()); }

void addColumn(SQLite::Database &db, const TableInfo &table, const char *column)
{
    exec(db, table.addColumnStatement(QString::fromUtf8(column)));
}

// A column that an earlier run may already have added: its failure is written out and passed over.
void addColumnTolerated(SQLite::Database &db, const TableInfo &table, const char *column, const char *label)
{
    // The failed statement does not end the surrounding transaction, so the later steps go on.
    try {
        addColumn(db, table, column);
    } catch (const std::exception &e) {
        consoleLine(QStringLiteral("Error adding %1: %2").arg(QString::fromUtf8(label), errorText(e)));
    }
}

// Indexes on the columns the day and range queries select by; the table texts stay as they are.
constexpr const char *historyIndexes[][3] = {
    {"idx_focus_sessions_start_time", "focus_sessions", "start_time"},
    {"idx_break_sessions_start_time", "break_sessions", "start_time"},
    {"idx_on_holds_start_time", "on_holds", "start_time"},
    {"idx_reminder_completions_completed_at", "reminder_completions", "completed_at"},
};

bool historyIndexesPresent(SQLite::Database &db)
{
    // Compares names only. The expected count comes from the array, so a new row there makes the
    // next migrateSchema create its index without a new schema version.
    QStringList names;
    for (const auto &index : historyIndexes)
        names << QStringLiteral("'%1'").arg(QLatin1String(index[0]));
    const QString sql = QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name IN (%1);")
                            .arg(names.join(QLatin1Char(',')));
    return db.execAndGet(sql.toUtf8().constData()).getInt() == int(std::size(historyIndexes));
}

// An index that cannot be made (its table is missing from a file of a later version) only costs
// speed: it is passed over with a warning.
void createHistoryIndexes(SQLite::Database &db)
{
    for (const auto &[name, table, column] : historyIndexes) {
        // One try per index, so a failure does not stop the rest. A missing index is tried again
        // at the next migrateSchema, because the presence check then fails.
        try {
            exec(db, QStringLiteral("CREATE INDEX IF NOT EXISTS \"%1\" ON \"%2\" (\"%3\");")
                         .arg(QLatin1String(name), QLatin1String(table), QLatin1String(column)));
        } catch (const std::exception &e) {
            AppLog::warn(QStringLiteral("db"), QStringLiteral("index %1 not created").arg(QLatin1String(name)),
                         errorText(e));
        }
    }
}

void upgrade(SQLite::Database &db, const DatabaseSchema &s, int from)
{
    // The steps add up: a file at version 3 skips the first two and runs those for below 4, 5 and
    // 6.
    if (from < 2) {
        addColumn(db, s.focusSessions, "was_interrupted");
        addColumn(db, s.breakSessions, "healthy_activity");
        addColumn(db, s.breakSessions, "notes");
        addColumn(db, s.dailySummaries, "focus_sessions_interrupted");
        addColumn(db, s.dailySummaries, "natural_breaks_count");
        addColumn(db, s.dailySummaries, "health_compliance_score");
    }
    if (from < 3)
        addColumnTolerated(db, s.focusSessions, "skip_break_count", "skipBreakCount");
    if (from < 4)
        addColumnTolerated(db, s.breakSessions, "is_long_break", "isLongBreak");
    if (from < 5)
        exec(db, s.reminders.createStatement());
    if (from < 6) {
        // Only a file at 5 has a reminders table without these columns. From 4 or lower the step
        // above has just created it from the present schema, and adding a column again would fail.
        if (from == 5) {
            for (const char *column : {"title", "message", "tone", "hidden", "active_from_minute", "active_until_minute"})
                addColumn(db, s.reminders, column);
            exec(db, QStringLiteral("UPDATE reminders SET tone = 'balm' WHERE id = 'standing'"));
        }
        // Both tables must exist before createHistoryIndexes runs, since it indexes them.
        exec(db, s.reminderCompletions.createStatement());
        exec(db, s.onHolds.createStatement());
    }
}
} // namespace

void migrateSchema(SQLite::Database &db, const DatabaseSchema &schema)
{
    // A new SQLite file reads 0 here.
    const int from = db.execAndGet("PRAGMA user_version;").getInt();
    const bool current = from == DatabaseSchema::schemaVersion;
    if (current && historyIndexesPresent(db))
        return;

    SQLite::Transaction transaction(db);
    if (from == 0) {
        for (const TableInfo *table : schema.allTables())
            exec(db, table->createStatement());
    } else if (!current) {
        AppLog::info(QStringLiteral("db"), QStringLiteral("migrating schema %1 -> %2").arg(from).arg(DatabaseSchema::schemaVersion));
        upgrade(db, schema, from);
    }
    createHistoryIndexes(db);
    if (!current)
        exec(db, QStringLiteral("PRAGMA user_version = %1;").arg(DatabaseSchema::schemaVersion));
    transaction.commit();
}

} // namespace lumivanta
