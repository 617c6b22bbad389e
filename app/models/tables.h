/*
 * Binds each stored row type to a table description class by deriving from the Table template.
 * Each class is final and adds only a default constructor, so its other behaviour comes from
 * Table.
 */
#pragma once
// The seven table descriptions.
#include "app/models/companions.h"
#include "app/models/records.h"
#include "app/models/table_description.h"

namespace lumivanta {

class FocusSessionsTable final : public Table<FocusSession, FocusSessionsCompanion>
{
public:
    FocusSessionsTable();
};

class BreakSessionsTable final : public Table<BreakSession, BreakSessionsCompanion>
{
public:
    BreakSessionsTable();
};

class DailySummariesTable final : public Table<DailySummary, DailySummariesCompanion>
{
public:
    DailySummariesTable();
};

// No companion type is named here, so Table's default applies.
class ProductivityGoalsTable final : public Table<ProductivityGoal>
{
public:
    ProductivityGoalsTable();
};

class RemindersTable final : public Table<Reminder, RemindersCompanion>
{
public:
    RemindersTable();
};

class ReminderCompletionsTable final : public Table<ReminderCompletion, ReminderCompletionsCompanion>
{
public:
    ReminderCompletionsTable();
};

class OnHoldsTable final : public Table<OnHold, OnHoldsCompanion>
{
public:
    OnHoldsTable();
};

} // namespace lumivanta
