// The file a first query creates, the statement forms, the records and the refusal of an insert.
#include "app/services/app_database.h"
#include "tests/support/database_fixtures.h"
#include "tests/support/wait.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using namespace lumivanta;
using namespace lumivanta::test;

namespace {
// The tables as SQLite keeps their CREATE text, in creation order.
const char *const expectedTables[] = {
    R"(CREATE TABLE "focus_sessions" ("id" INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "start_time" INTEGER NOT NULL, "end_time" INTEGER NULL, "planned_duration_seconds" INTEGER NOT NULL, "actual_duration_seconds" INTEGER NULL, "was_completed" INTEGER NOT NULL DEFAULT 0 CHECK ("was_completed" IN (0, 1)), "was_skipped" INTEGER NOT NULL DEFAULT 0 CHECK ("was_skipped" IN (0, 1)), "was_interrupted" INTEGER NOT NULL DEFAULT 0 CHECK ("was_interrupted" IN (0, 1)), "snooze_count" INTEGER NOT NULL DEFAULT 0, "skip_break_count" INTEGER NOT NULL DEFAULT 0, "points_earned" INTEGER NOT NULL DEFAULT 0, "notes" TEXT NULL, "tags" TEXT NULL))",
    R"(CREATE TABLE "break_sessions" ("id" INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "focus_session_id" INTEGER NULL, "start_time" INTEGER NOT NULL, "end_time" INTEGER NULL, "planned_duration_seconds" INTEGER NOT NULL, "actual_duration_seconds" INTEGER NULL, "was_completed" INTEGER NOT NULL DEFAULT 0 CHECK ("was_completed" IN (0, 1)), "was_skipped" INTEGER NOT NULL DEFAULT 0 CHECK ("was_skipped" IN (0, 1)), "is_long_break" INTEGER NOT NULL DEFAULT 0 CHECK ("is_long_break" IN (0, 1)), "snooze_count" INTEGER NOT NULL DEFAULT 0, "break_type" TEXT NOT NULL DEFAULT 'short', "healthy_activity" TEXT NULL, "notes" TEXT NULL))",
    R"(CREATE TABLE "daily_summaries" ("date" INTEGER NOT NULL, "total_focus_time_seconds" INTEGER NOT NULL DEFAULT 0, "total_break_time_seconds" INTEGER NOT NULL DEFAULT 0, "focus_sessions_completed" INTEGER NOT NULL DEFAULT 0, "focus_sessions_skipped" INTEGER NOT NULL DEFAULT 0, "focus_sessions_interrupted" INTEGER NOT NULL DEFAULT 0, "break_sessions_completed" INTEGER NOT NULL DEFAULT 0, "break_sessions_skipped" INTEGER NOT NULL DEFAULT 0, "natural_breaks_count" INTEGER NOT NULL DEFAULT 0, "total_points_earned" INTEGER NOT NULL DEFAULT 0, "productivity_score" REAL NULL, "health_compliance_score" REAL NULL, PRIMARY KEY ("date")))",
    R"(CREATE TABLE "productivity_goals" ("id" INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "date" INTEGER NOT NULL, "daily_focus_target_seconds" INTEGER NOT NULL, "daily_session_target" INTEGER NOT NULL, "is_active" INTEGER NOT NULL DEFAULT 1 CHECK ("is_active" IN (0, 1))))",
    R"(CREATE TABLE "reminders" ("id" TEXT NOT NULL, "enabled" INTEGER NOT NULL DEFAULT 0 CHECK ("enabled" IN (0, 1)), "interval_minutes" INTEGER NOT NULL, "accumulated_seconds" INTEGER NOT NULL DEFAULT 0, "icon_name" TEXT NOT NULL, "color_value" INTEGER NOT NULL, "last_triggered_at" INTEGER NULL, "title" TEXT NULL, "message" TEXT NULL, "tone" TEXT NOT NULL DEFAULT 'tide', "hidden" INTEGER NOT NULL DEFAULT 0 CHECK ("hidden" IN (0, 1)), "active_from_minute" INTEGER NULL, "active_until_minute" INTEGER NULL, PRIMARY KEY ("id")))",
    R"(CREATE TABLE "reminder_completions" ("id" INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "reminder_id" TEXT NOT NULL, "completed_at" INTEGER NOT NULL))",
    R"(CREATE TABLE "on_holds" ("id" INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "start_time" INTEGER NOT NULL, "planned_until" INTEGER NOT NULL, "ended_at" INTEGER NULL))",
};

// Leaves out SQLite's own tables, such as sqlite_sequence, which exists because of the
// AUTOINCREMENT keys. Ordering by rowid gives the order of creation.
QString tablesOf(const QString &path)
{
    return queryRows(path, QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY rowid"));
}
} // namespace

using Schema = DatabaseTest;

TEST_F(Schema, first_query_creates_the_seven_tables_at_version_6)
{
    // Started before the first open, so that the count of opening lines at the end includes it.
    LogTail log;
    {
        AppDatabase db;
        EXPECT_FALSE(QFileInfo::exists(dbPath())) << "the file opens at the first query, not before";
        // A query for a missing id is enough to create the file, and it returns no value instead
        // of throwing.
        EXPECT_EQ(wait(db.getFocusSessionById(1)), std::nullopt);
    }
    QStringList expected;
    for (const char *sql : expectedTables)
        expected << QString::fromUtf8(sql);
    // SQLite drops IF NOT EXISTS and the final semicolon when it stores a statement, so the
    // expected texts lack both although createStatement() writes them. The rest is compared
    // exactly, spaces included.
    EXPECT_EQ(tablesOf(dbPath()), expected.join(QLatin1Char('\n')));
    EXPECT_EQ(queryInt(dbPath(), QStringLiteral("PRAGMA user_version")), 6);
    // Beside the tables only the indexes on the columns the history queries select by.
    EXPECT_EQ(queryRows(dbPath(), QStringLiteral("SELECT type, sql FROM sqlite_master WHERE type IN ('index', 'view', 'trigger')"
                                                 " AND name NOT LIKE 'sqlite_autoindex_%' ORDER BY name")),
              QStringLiteral("index|CREATE INDEX \"idx_break_sessions_start_time\" ON \"break_sessions\" (\"start_time\")\n"
                             "index|CREATE INDEX \"idx_focus_sessions_start_time\" ON \"focus_sessions\" (\"start_time\")\n"
                             "index|CREATE INDEX \"idx_on_holds_start_time\" ON \"on_holds\" (\"start_time\")\n"
                             "index|CREATE INDEX \"idx_reminder_completions_completed_at\" ON \"reminder_completions\" (\"completed_at\")"));
    // A new file starts without any rows, reminders included.
    for (const char *table : {"focus_sessions", "break_sessions", "daily_summaries", "productivity_goals", "reminders",
                              "reminder_completions", "on_holds"})
        EXPECT_EQ(queryInt(dbPath(), QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table))), 0) << table;
    // The columns left out are nullable or have a default, so only the CHECK on was_completed,
    // which allows 0 and 1, can refuse this row.
    EXPECT_THROW(execSql(dbPath(), QStringLiteral("INSERT INTO focus_sessions (start_time, planned_duration_seconds, was_completed) VALUES (0, 60, 2)")),
                 std::exception);

    // A file already at the current version runs no step and logs no migration.
    {
        AppDatabase again;
        wait(again.getFocusSessionById(1));
    }
    const QString lines = log.text();
    // One line for each AppDatabase above; the direct queries on the file add none.
    EXPECT_EQ(lines.count(QStringLiteral("db: opening ")), 2) << lines.toStdString();
    // The log also covers the first open, so creating a new file must not be logged as a migration
    // either.
    EXPECT_FALSE(lines.contains(QStringLiteral("migrating"))) << lines.toStdString();
}

TEST(TableDescriptions, added_columns_carry_their_full_definition)
{
    const DatabaseSchema schema;
    // The default belongs in the statement: SQLite refuses to add a NOT NULL column without a
    // default other than NULL.
    EXPECT_EQ(schema.reminders.addColumnStatement(QStringLiteral("tone")),
              QStringLiteral(R"(ALTER TABLE "reminders" ADD COLUMN "tone" TEXT NOT NULL DEFAULT 'tide';)"));
    EXPECT_EQ(schema.breakSessions.addColumnStatement(QStringLiteral("is_long_break")),
              QStringLiteral(R"(ALTER TABLE "break_sessions" ADD COLUMN "is_long_break" INTEGER NOT NULL DEFAULT 0 CHECK ("is_long_break" IN (0, 1));)"));
    // IF NOT EXISTS lets the statement run on a file that already has the table.
    EXPECT_TRUE(schema.onHolds.createStatement().startsWith(QStringLiteral(R"(CREATE TABLE IF NOT EXISTS "on_holds" ()")));
    EXPECT_TRUE(schema.onHolds.createStatement().endsWith(QStringLiteral(");")));
}

TEST_F(Schema, an_insert_without_a_required_value_is_refused_before_the_file_is_touched)
{
    AppDatabase db;
    FocusSessionsCompanion focus;
    // Only the start time is set, which leaves plannedDurationSeconds as the missing value.
    focus.startTime = local(2026, 3, 2, 9);
    RemindersCompanion reminder = RemindersCompanion::insert(QStringLiteral("eyes"), 20, QString(), 0);
    // insert() asks for every required value, so the icon name is taken out again afterwards. The
    // empty QString passed above would count as present; only absent() makes it missing.
    reminder.iconName = Value<QString>::absent();
    const struct
    {
        // Wrapped in functions so that each insert runs inside the try block of the loop and not
        // while the table of cases is built.
        std::function<void()> insert;
        const char *missing;
    } cases[] = {
        {[&] { wait(db.insertFocusSession(focus)); }, "plannedDurationSeconds"},
        {[&] { db.insert(db.reminders, reminder); }, "iconName"},
        {[&] { db.insert(db.onHolds, OnHoldsCompanion{}); }, "startTime"},
    };
    for (const auto &c : cases) {
        try {
            c.insert();
            ADD_FAILURE() << "accepted an insert without " << c.missing;
        } catch (const InvalidDataError &e) {
            // The message names the field as the record spells it, not the column: "iconName"
            // rather than "icon_name".
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QLatin1String(c.missing))) << e.what();
        }
    }
    // The file would appear with the first statement sent to it, so its absence proves that the
    // values are checked before the database is opened.
    EXPECT_FALSE(QFileInfo::exists(dbPath()));
}

TEST_F(Schema, date_times_are_stored_as_whole_seconds_and_read_as_local_time)
{
    AppDatabase db;
    // The 750 ms are there to be cut off: 10:00:00.750 is stored as 10:00:00, not rounded up to
    // 10:00:01.
    const QDateTime start = local(2026, 3, 2, 10).addMSecs(750);
    const std::int64_t id = wait(db.insertFocusSession(FocusSessionsCompanion::insert(start, 1200)));
    // Reads the column directly from the file, so an error made alike in writing and reading
    // cannot cancel itself out.
    EXPECT_EQ(queryInt(dbPath(), QStringLiteral("SELECT start_time FROM focus_sessions")), local(2026, 3, 2, 10).toSecsSinceEpoch());
    const FocusSession row = *wait(db.getFocusSessionById(id));
    EXPECT_EQ(row.startTime.time(), QTime(10, 0, 0));
    EXPECT_EQ(row.startTime.timeSpec(), Qt::LocalTime);
    // Only the start and the planned duration were given; the other fields come back as absent or
    // with the column default.
    EXPECT_EQ(row.endTime, std::nullopt);
    EXPECT_FALSE(row.wasCompleted);
    EXPECT_EQ(row.plannedDurationSeconds, 1200);
}

TEST(RowRecords, compare_date_times_by_instant_and_every_other_field_by_value)
{
    Reminder a;
    a.id = QStringLiteral("posture");
    a.lastTriggeredAt = QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);
    Reminder sameInstant = a;
    // 09:00 UTC becomes 10:00 at an offset of one hour: another clock reading for the same
    // instant.
    sameInstant.lastTriggeredAt = a.lastTriggeredAt->toOffsetFromUtc(3600);
    EXPECT_EQ(a, sameInstant);
    // Equal records must hash alike, or a QHash or QSet would treat them as different keys. The
    // hash therefore has to go by instant as well.
    EXPECT_EQ(qHash(a), qHash(sameInstant));

    Reminder otherTitle = a;
    // The optional now holds a null string, which must stay distinct from holding nothing, as a
    // stored empty title does from NULL.
    otherTitle.title = QString();
    EXPECT_NE(a, otherTitle) << "an empty title is not an absent one";
    Reminder otherTone = a;
    otherTone.tone = QStringLiteral("balm");
    EXPECT_NE(a, otherTone);
    // Unequal records may share a hash in general; this pair shows that the tone goes into it.
    EXPECT_NE(qHash(a), qHash(otherTone));
}
