#pragma once
// The database schema: the table descriptions in creation order and the schema version.
#include "app/models/tables.h"

#include <vector>

namespace lumivanta {

class DatabaseSchema
{
public:
    static constexpr int schemaVersion = 6;

    const FocusSessionsTable focusSessions;
    const BreakSessionsTable breakSessions;
    const DailySummariesTable dailySummaries;
    const ProductivityGoalsTable productivityGoals;
    const RemindersTable reminders;
    const ReminderCompletionsTable reminderCompletions;
    const OnHoldsTable onHolds;

    // Every table, in the order of creation.
    std::vector<const TableInfo *> allTables() const
    {
        return {&focusSessions, &breakSessions, &dailySummaries, &productivityGoals,
                &reminders,     &reminderCompletions, &onHolds};
    }
};

} // namespace lumivanta
