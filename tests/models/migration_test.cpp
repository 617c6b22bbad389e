// Upgrades of files written by schema versions 1 to 5, and what a failing upgrade leaves behind.
#include "app/services/app_database.h"
#include "tests/support/database_fixtures.h"
#include "tests/support/wait.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace lumivanta;
using namespace lumivanta::test;

namespace {
// Names come back in table order, which the check on the position of added columns relies on.
QStringList columnsOf(const QString &path, const QString &table)
{
    return queryRows(path, QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(table)).split(QLatin1Char('\n'));
}

// Includes the names and the SQL of tables and indexes in creation order, so anything created,
// dropped or rebuilt changes the text.
QString schemaText(const QString &path)
{
    return queryRows(path, QStringLiteral("SELECT name, sql FROM sqlite_master ORDER BY rowid"));
}

// connection() forces the open, which otherwise waits for the first query. The temporary object is
// gone at the end of the statement, before a test looks at the file.
void openAndMigrate() { AppDatabase().connection(); }
} // namespace

using Migration = DatabaseTest;

TEST_F(Migration, every_older_version_reaches_version_6_with_every_column)
{
    const DatabaseSchema schema;
    for (int version = 1; version <= 5; ++version) {
        SCOPED_TRACE(version);
        writeFixtureDatabase(dbPath(), QStringLiteral("schema_v%1").arg(version));
        // Has to exist before the open, as the migration line is logged during it.
        LogTail log;
        openAndMigrate();
        EXPECT_TRUE(log.text().contains(QStringLiteral("db: migrating schema %1 -> 6").arg(version))) << log.text().toStdString();
        EXPECT_EQ(queryInt(dbPath(), QStringLiteral("PRAGMA user_version")), 6);
        EXPECT_EQ(queryInt(dbPath(), QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name LIKE 'idx_%'")), 4);
        for (const TableInfo *table : schema.allTables()) {
            QStringList expected;
            for (const ColumnDescription &c : table->columns())
                expected << c.name;
            // Both lists are sorted because an upgraded table has its added columns at the end,
            // while the description has them in their proper places.
            QStringList actual = columnsOf(dbPath(), table->name());
            expected.sort();
            actual.sort();
            EXPECT_EQ(actual, expected) << table->name().toStdString();
        }
        // The next version must start from its own fixture, not from the file just upgraded.
        QFile::remove(dbPath());
    }
}

TEST_F(Migration, rows_of_version_1_read_the_defaults_of_the_added_columns)
{
    writeFixtureDatabase(dbPath(), QStringLiteral("schema_v1"));
    AppDatabase db;
    // The optional is dereferenced unchecked, so the version 1 fixture must contain a session with
    // id 1.
    const FocusSession focus = *wait(db.getFocusSessionById(1));
    EXPECT_FALSE(focus.wasInterrupted);
    EXPECT_EQ(focus.skipBreakCount, 0);
    EXPECT_EQ(focus.snoozeCount, 2);
    EXPECT_EQ(focus.notes, QStringLiteral("old row"));
    // Added columns come last in the old table; rows are read by column name.
    EXPECT_EQ(columnsOf(dbPath(), QStringLiteral("focus_sessions")).mid(11),
              (QStringList{QStringLiteral("was_interrupted"), QStringLiteral("skip_break_count")}));

    const std::vector<BreakSession> breaks = wait(db.getBreakSessionsForDate(focus.startTime));
    ASSERT_EQ(breaks.size(), 1u);
    // An added column that is NOT NULL reads as its default, here false, while a nullable one such
    // as healthyActivity reads as absent.
    EXPECT_FALSE(breaks[0].isLongBreak);
    EXPECT_EQ(breaks[0].healthyActivity, std::nullopt);
    EXPECT_EQ(breaks[0].notes, std::nullopt);
    EXPECT_EQ(breaks[0].focusSessionId, 1);

    const DailySummary summary = *wait(db.getDailySummary(focus.startTime));
    EXPECT_EQ(summary.focusSessionsInterrupted, 0);
    EXPECT_EQ(summary.naturalBreaksCount, 0);
    EXPECT_EQ(summary.healthComplianceScore, std::nullopt);
    // This value and the next were in the old row already and must survive the upgrade.
    EXPECT_EQ(summary.productivityScore, 1.0);
    EXPECT_EQ(summary.focusSessionsCompleted, 1);
}

TEST_F(Migration, a_version_6_file_without_the_history_indexes_gets_them_and_stays_at_6)
{
    openAndMigrate();
    const QString tables = QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' ORDER BY name");
    // The table definitions are kept to show that restoring indexes does not rebuild a table.
    const QString before = queryRows(dbPath(), tables);
    const QString indexes = QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND name LIKE 'idx_%' ORDER BY name");
    // Drops two of the four indexes but leaves user_version at 6. No version step applies to such
    // a file, so the indexes must be restored apart from the steps.
    execSql(dbPath(), QStringLiteral("DROP INDEX idx_focus_sessions_start_time; DROP INDEX idx_on_holds_start_time;"));
    LogTail log;
    openAndMigrate();
    EXPECT_EQ(queryRows(dbPath(), indexes),
              QStringLiteral("idx_break_sessions_start_time\nidx_focus_sessions_start_time\nidx_on_holds_start_time\n"
                             "idx_reminder_completions_completed_at"));
    EXPECT_EQ(queryRows(dbPath(), tables), before);
    EXPECT_EQ(queryInt(dbPath(), QStringLiteral("PRAGMA user_version")), 6);
    EXPECT_FALSE(log.text().contains(QStringLiteral("migrating"))) << log.text().toStdString();
}

TEST_F(Migration, version_5_gains_the_reminder_columns_and_standing_turns_balm)
{
    writeFixtureDatabase(dbPath(), QStringLiteral("schema_v5"));
    // The tables that the step from version 5 has to leave alone; reminders is not among them
    // because it gains columns.
    const QString historyTables = QStringLiteral("SELECT sql FROM sqlite_master WHERE name IN"
                                                 " ('focus_sessions', 'break_sessions', 'daily_summaries', 'productivity_goals')");
    const QString before = queryRows(dbPath(), historyTables);
    openAndMigrate();
    // Both rows get the new tone column with its default "tide", and then only the standing row is
    // changed to "balm". The other new columns stay NULL.
    EXPECT_EQ(queryRows(dbPath(), QStringLiteral("SELECT id, tone, hidden, title, message, active_from_minute FROM reminders ORDER BY id")),
              QStringLiteral("posture|tide|0|NULL|NULL|NULL\nstanding|balm|0|NULL|NULL|NULL"));
    EXPECT_EQ(queryRows(dbPath(), historyTables), before);
    EXPECT_EQ(queryInt(dbPath(), QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name IN ('reminder_completions', 'on_holds')")), 2);
}

TEST_F(Migration, version_4_gets_the_whole_reminders_table)
{
    writeFixtureDatabase(dbPath(), QStringLiteral("schema_v4"));
    openAndMigrate();
    // Version 4 has no reminders table, so it is created in its final form with 13 columns and
    // without rows, rather than created in an older form and extended.
    EXPECT_EQ(columnsOf(dbPath(), QStringLiteral("reminders")).size(), 13);
    EXPECT_EQ(queryInt(dbPath(), QStringLiteral("SELECT count(*) FROM reminders")), 0);
    EXPECT_EQ(queryInt(dbPath(), QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name IN ('reminder_completions', 'on_holds')")), 2);
}

TEST_F(Migration, a_column_added_earlier_is_passed_over_with_a_console_line)
{
    // A file that already has the column its version would add.
    const struct
    {
        const char *fixture;
        int version;
        const char *line;
    } cases[] = {
        {"schema_v3", 2, "Error adding skipBreakCount: duplicate column name: skip_break_count"},
        {"schema_v4", 3, "Error adding isLongBreak: duplicate column name: is_long_break"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fixture);
        writeFixtureDatabase(dbPath(), QString::fromLatin1(c.fixture));
        // Turning the version back makes the file claim to be older than its columns. For the
        // first case the step from 2 tries to add skip_break_count again, SQLite refuses, and the
        // upgrade must go on to 6 regardless.
        execSql(dbPath(), QStringLiteral("PRAGMA user_version = %1").arg(c.version));
        ConsoleCapture console;
        openAndMigrate();
        EXPECT_TRUE(console.text().contains(QString::fromLatin1(c.line))) << console.text().toStdString();
        EXPECT_EQ(queryInt(dbPath(), QStringLiteral("PRAGMA user_version")), 6);
        QFile::remove(dbPath());
    }
}

TEST_F(Migration, a_version_above_6_runs_no_step_and_is_set_to_6)
{
    openAndMigrate();
    // The dropped table acts as a marker: a step that ran would bring it back. Its index goes with
    // it, and the unchanged schema shows that this is not recreated either, unlike in a file at
    // version 6.
    execSql(dbPath(), QStringLiteral("DROP TABLE on_holds; PRAGMA user_version = 7;"));
    const QString before = schemaText(dbPath());
    LogTail log;
    openAndMigrate();
    EXPECT_TRUE(log.text().contains(QStringLiteral("db: migrating schema 7 -> 6")));
    EXPECT_EQ(schemaText(dbPath()), before);
    EXPECT_EQ(queryInt(dbPath(), QStringLiteral("PRAGMA user_version")), 6);
}

TEST_F(Migration, a_failing_step_leaves_the_file_as_it_was_and_fails_every_later_operation)
{
    // Left half-upgraded by an earlier run: the second column of the first step exists already.
    writeFixtureDatabase(dbPath(), QStringLiteral("schema_v1"));
    execSql(dbPath(), QStringLiteral("ALTER TABLE break_sessions ADD COLUMN healthy_activity TEXT NULL"));
    // Whole-file bytes are compared later, which also covers the stored version and any trace of a
    // step that was rolled back.
    const QByteArray before = fileBytes(dbPath());
    {
        // The inner scope destroys the database object before the file is compared.
        AppDatabase db;
        QString first;
        try {
            wait(db.getFocusSessionById(1));
        } catch (const std::exception &e) {
            // If nothing is thrown, first stays empty and the check below fails.
            first = QString::fromUtf8(e.what());
        }
        EXPECT_TRUE(first.contains(QStringLiteral("duplicate column name: healthy_activity"))) << first.toStdString();
        // The insert has nothing wrong with it, so its error can only be the one from the failed
        // open, which must be repeated word for word.
        try {
            db.insert(db.onHolds, OnHoldsCompanion::insert(local(2026, 3, 2, 9), local(2026, 3, 2, 10)));
            ADD_FAILURE() << "a later operation ran on a file that failed to open";
        } catch (const std::exception &e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), first);
        }
    }
    EXPECT_EQ(fileBytes(dbPath()), before);
    EXPECT_EQ(queryInt(dbPath(), QStringLiteral("PRAGMA user_version")), 1);
    // was_interrupted is also new after version 1. Its absence shows that columns added before the
    // failure are undone too, so the next start can begin again from version 1.
    EXPECT_FALSE(columnsOf(dbPath(), QStringLiteral("focus_sessions")).contains(QStringLiteral("was_interrupted")));

    // Mended, the file upgrades from its old version at the next start.
    execSql(dbPath(), QStringLiteral("ALTER TABLE break_sessions DROP COLUMN healthy_activity"));
    openAndMigrate();
    EXPECT_EQ(queryInt(dbPath(), QStringLiteral("PRAGMA user_version")), 6);
}
