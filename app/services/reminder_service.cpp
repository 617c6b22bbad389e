/*
 * Counts focus seconds for each reminder, shows those that fall due and keeps their rows in the
 * database. initialize() seeds, loads and counts the day's completions; after that
 * onFocusSecondTick() drives the counting. The live counters are in _progress and run ahead of the
 * rows, which persistProgress() brings up to date every persistEvery ticks. The editing methods
 * write the row and then call loadReminders(), which publishes the new list to its readers.
 */
#include "app/services/reminder_service.h"

#include "app/reminders/built_in_reminders.h"
#include "app/reminders/reminder_display.h"
#include "app/services/database_service.h"
#include "app/utils/app_log.h"
#include "core/clock.h"
#include "core/detach.h"

#include <algorithm>

namespace lumivanta {

namespace {

struct ReminderSeed
{
    const char *id;
    std::int64_t intervalMinutes;
    const char *iconName;
    ReminderTone tone;
};

// The built-in reminders as a fresh database gets them, all disabled.
constexpr ReminderSeed seeds[] = {
    {"posture", 12, "arrowBigUpDash", ReminderTone::tide},
    {"blinking", 8, "eye", ReminderTone::tide},
    {"drinking", 20, "glassWater", ReminderTone::tide},
    {"standing", 30, "personStanding", ReminderTone::balm},
};

// Built-in reminders first in their fixed order, then the others by id.
bool shownBefore(const Reminder &a, const Reminder &b)
{
    const std::optional<int> ia = BuiltInReminders::indexOf(a.id);
    const std::optional<int> ib = BuiltInReminders::indexOf(b.id);
    if (ia && ib)
        return *ia < *ib;
    // Just one of the two is built in here, and it goes first.
    if (ia || ib)
        return ia.has_value();
    // Ids from createReminder() contain their creation time, so with equally many digits they sort
    // oldest first.
    return a.id < b.id;
}

// Text of nothing but spaces counts as no text.
std::optional<QString> trimmedOrAbsent(const QString &text)
{
    QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

// Seconds of focus after which the reminder falls due. A stored interval below one minute (only a
// damaged or hand-edited row has one) counts as one minute rather than firing on every second.
std::int64_t dueAfterSeconds(const Reminder &reminder) { return std::max<std::int64_t>(reminder.intervalMinutes, 1) * 60; }

// Both moments are turned to local time before the dates are compared, so 23:59 and 00:01 are
// different days though two minutes apart.
bool sameLocalDay(const QDateTime &a, const QDateTime &b) { return a.toLocalTime().date() == b.toLocalTime().date(); }

// Clears a flag when the scope ends, also by an exception.
class ClearOnExit
{
public:
    // Keeps a reference, so the flag must outlive the guard. In a coroutine the guard lives across
    // suspensions, until the body ends.
    explicit ClearOnExit(bool &flag) : _flag(flag) {}
    ~ClearOnExit() { _flag = false; }
    ClearOnExit(const ClearOnExit &) = delete;
    ClearOnExit &operator=(const ClearOnExit &) = delete;

private:
    bool &_flag;
};

} // namespace

ReminderService::ReminderService(DatabaseService &database, ShowReminder showReminder)
    : doneTodayDate(clock().now()), _database(database), _showReminder(std::move(showReminder))
{
}

ReminderService::~ReminderService() = default;

QProperty<Stamped<std::vector<Reminder>>> &ReminderService::_remindersSignal()
{
    // Made on first use and then kept. The binding reads `reminders`, so the view follows each new
    // list.
    if (!_remindersView) {
        _remindersView = std::make_unique<QProperty<Stamped<std::vector<Reminder>>>>();
        _remindersView->setBinding([this] { return reminders.bindable().value(); });
    }
    return *_remindersView;
}

QProperty<Stamped<QHash<QString, int>>> &ReminderService::_doneTodaySignal()
{
    if (!_doneTodayView) {
        _doneTodayView = std::make_unique<QProperty<Stamped<QHash<QString, int>>>>();
        _doneTodayView->setBinding([this] { return doneToday.bindable().value(); });
    }
    return *_doneTodayView;
}

QCoro::Task<> ReminderService::initialize()
{
    if (_initialized)
        co_return;
    // Seeding comes before loading so that a fresh database already shows the built-in reminders.
    // The flag comes last: after a failure the next tick tries again.
    co_await seedBuiltIns();
    co_await loadReminders();
    co_await refreshDoneToday();
    _initialized = true;
}

QCoro::Task<> ReminderService::seedBuiltIns()
{
    // Ticks can start initialize() again while an earlier run is still waiting. Without this flag,
    // set before the first co_await, two runs could both find the table empty and insert.
    if (_seeding)
        co_return;
    _seeding = true;
    const ClearOnExit done(_seeding);
    const std::vector<Reminder> existing = co_await _database.getAllReminders();
    // One existing row is enough to stop the seeding, so changed built-in reminders are not
    // overwritten with their defaults.
    if (!existing.empty())
        co_return;
    std::vector<RemindersCompanion> rows;
    for (const ReminderSeed &seed : seeds) {
        RemindersCompanion row = RemindersCompanion::insert(QString::fromLatin1(seed.id), seed.intervalMinutes,
                                                            QString::fromLatin1(seed.iconName), 0);
        row.enabled = false;
        row.hidden = false;
        row.accumulatedSeconds = std::int64_t(0);
        row.tone = seed.tone.name();
        rows.push_back(std::move(row));
    }
    co_await _database.insertOrUpdateReminders(std::move(rows));
}

QCoro::Task<> ReminderService::loadReminders()
{
    std::vector<Reminder> rows = co_await _database.getAllReminders();
    std::stable_sort(rows.begin(), rows.end(), shownBefore);
    for (const Reminder &row : rows) {
        // Only unknown ids take their counter from the row. With 95 seconds in memory and 60 in
        // the row, a reload keeps 95.
        if (std::none_of(_progress.begin(), _progress.end(), [&](const Progress &p) { return p.id == row.id; }))
            _progress.push_back({row.id, row.accumulatedSeconds});
    }
    reminders.set(std::move(rows));
}

QCoro::Task<> ReminderService::refreshDoneToday()
{
    doneTodayDate = clock().now();
    QHash<QString, int> counts = co_await _database.getReminderCompletionCounts(doneTodayDate);
    doneToday.set(std::move(counts));
}

void ReminderService::onFocusSecondTick(int secondsUntilBreak)
{
    // Ticks that arrive before the setup is complete start it and are not counted.
    if (!_initialized) {
        detach(initialize());
        return;
    }
    // Read once, and only when a reminder counts.
    std::optional<QDateTime> read;
    // All rows of a tick are judged at the same moment, which also becomes their trigger time.
    const auto now = [&read]() -> const QDateTime & {
        if (!read)
            read = clock().now();
        return *read;
    };
    // Due rows are copied and shown after the loop, because showing one runs outside code that
    // could replace the list being walked.
    std::vector<Reminder> due;
    for (const Reminder &row : reminders.value()) {
        // A reminder that is disabled, hidden or outside its active time keeps its count and goes
        // on from there later.
        if (!row.enabled || row.hidden || !ReminderDisplay::isActiveAt(row, now()))
            continue;
        const std::int64_t counted = progressOf(row.id) + 1;
        // With an interval of 8 minutes the limit is 480: a count of 478 becomes 479 and is
        // stored, and the next tick reaches 480 and falls due.
        if (counted < dueAfterSeconds(row)) {
            setProgress(row.id, counted);
            continue;
        }
        // The count restarts even when the reminder is held back before a break, so it waits for a
        // full interval instead of firing right after the margin.
        setProgress(row.id, 0);
        if (secondsUntilBreak > breakMarginSeconds)
            due.push_back(row);
        else
            AppLog::info(QStringLiteral("reminder"), QStringLiteral("%1 due, held back: break in %2s")
                                                         .arg(row.id, QString::number(secondsUntilBreak)));
    }
    for (Reminder &row : due) {
        // The id is copied first because the row is moved away in the next statement.
        const QString id = row.id;
        detach(_showReminder(std::move(row), false));
        RemindersCompanion fired;
        // The zero is written at once, not with the next periodic write, so a restart does not
        // resume from the old high count.
        fired.accumulatedSeconds = std::int64_t(0);
        fired.lastTriggeredAt = std::optional<QDateTime>(now());
        detach(_database.updateReminder(id, fired));
    }
    if (++_persistCounter >= persistEvery) {
        _persistCounter = 0;
        detach(persistProgress());
    }
}

QCoro::Task<> ReminderService::persistProgress()
{
    // A removal during a write may drop entries: walk a copy of the ids.
    std::vector<QString> ids;
    ids.reserve(_progress.size());
    for (const Progress &p : _progress)
        ids.push_back(p.id);
    for (const QString &id : ids) {
        // Looked up anew for each id, since the entries may have moved during the last write. This
        // also writes the newest count, and an entry that is gone is skipped.
        const auto it = std::find_if(_progress.begin(), _progress.end(), [&](const Progress &p) { return p.id == id; });
        if (it == _progress.end())
            continue;
        RemindersCompanion counter;
        counter.accumulatedSeconds = it->seconds;
        co_await _database.updateReminder(id, counter);
    }
}

QCoro::Task<> ReminderService::markDone(QString id)
{
    // On a new day the counts are fetched before the completion is logged. Fetched afterwards,
    // they would already include it, and the += 1 below would count it twice.
    if (!sameLocalDay(doneTodayDate, clock().now()))
        co_await refreshDoneToday();
    co_await _database.logReminderCompletion(id);
    // Copied after the awaits, so changes made meanwhile are kept. An id without an entry starts
    // at 0 and becomes 1.
    QHash<QString, int> counts = doneToday.value();
    counts[id] += 1;
    doneToday.set(std::move(counts));
}

QCoro::Task<QString> ReminderService::createReminder(ReminderDraft draft)
{
    const QString id = QStringLiteral("custom_") + QString::number(clock().unixMicros());
    setProgress(id, 0);
    RemindersCompanion row = RemindersCompanion::insert(id, draft.intervalMinutes, draft.iconName, 0);
    row.enabled = true;
    row.title = std::optional<QString>(draft.title.trimmed());
    row.message = trimmedOrAbsent(draft.message);
    row.tone = draft.tone.name();
    row.activeFromMinute = draft.activeFromMinute;
    row.activeUntilMinute = draft.activeUntilMinute;
    co_await _database.insertReminder(std::move(row));
    // The list is reloaded before the id is returned, so the caller finds the new reminder in it.
    co_await loadReminders();
    co_return id;
}

QCoro::Task<> ReminderService::saveReminder(QString id, ReminderDraft draft)
{
    // A reference into the current list, used only before the first co_await, as a reload replaces
    // the list.
    const std::vector<Reminder> &rows = reminders.value();
    const auto known = std::find_if(rows.begin(), rows.end(), [&](const Reminder &r) { return r.id == id; });
    RemindersCompanion row;
    // Only a new interval, or an id not in the list, restarts the count: a changed title at 600
    // seconds leaves 600, a change from 20 to 30 minutes gives 0.
    if (known == rows.end() || known->intervalMinutes != draft.intervalMinutes) {
        setProgress(id, 0);
        row.accumulatedSeconds = std::int64_t(0);
    }
    row.title = trimmedOrAbsent(draft.title);
    row.message = trimmedOrAbsent(draft.message);
    row.iconName = draft.iconName;
    row.intervalMinutes = draft.intervalMinutes;
    row.tone = draft.tone.name();
    row.activeFromMinute = draft.activeFromMinute;
    row.activeUntilMinute = draft.activeUntilMinute;
    co_await _database.updateReminder(id, std::move(row));
    co_await loadReminders();
}

QCoro::Task<> ReminderService::removeReminder(QString id)
{
    // A built-in reminder keeps its row and is just hidden, so restoreHiddenReminders() can bring
    // it back. Seeding would not, as it needs an empty table.
    if (BuiltInReminders::isBuiltIn(id)) {
        RemindersCompanion removed;
        removed.enabled = false;
        removed.hidden = true;
        co_await _database.updateReminder(id, std::move(removed));
    } else {
        eraseProgress(id);
        co_await _database.deleteReminder(id);
    }
    co_await loadReminders();
}

QCoro::Task<> ReminderService::restoreHiddenReminders()
{
    // The ids are collected first, because the list may be replaced while the updates are awaited.
    std::vector<QString> hidden;
    for (const Reminder &row : reminders.value()) {
        if (row.hidden)
            hidden.push_back(row.id);
    }
    for (const QString &id : hidden) {
        RemindersCompanion shown;
        // Only the hidden mark is cleared, so a reminder switched off by its removal comes back
        // switched off.
        shown.hidden = false;
        co_await _database.updateReminder(id, std::move(shown));
    }
    co_await loadReminders();
}

QCoro::Task<> ReminderService::setReminderEnabled(QString id, bool enabled)
{
    RemindersCompanion row;
    row.enabled = enabled;
    // Switching on starts a full interval, in memory and in the row alike; switching off leaves
    // the count alone.
    if (enabled) {
        setProgress(id, 0);
        row.accumulatedSeconds = std::int64_t(0);
        row.lastTriggeredAt = std::optional<QDateTime>();
    }
    co_await _database.updateReminder(id, std::move(row));
    co_await loadReminders();
}

// Shows the reminder without touching its count or its row; the true sets it apart from one that
// fell due.
QCoro::Task<> ReminderService::preview(Reminder reminder) { co_await _showReminder(std::move(reminder), true); }

// An unknown id counts as 0, so its first tick gives 1.
std::int64_t ReminderService::progressOf(const QString &id) const
{
    for (const Progress &p : _progress) {
        if (p.id == id)
            return p.seconds;
    }
    return 0;
}

// Updates the entry or adds one, which keeps each id in the list once.
void ReminderService::setProgress(const QString &id, std::int64_t seconds)
{
    for (Progress &p : _progress) {
        if (p.id == id) {
            p.seconds = seconds;
            return;
        }
    }
    _progress.push_back({id, seconds});
}

void ReminderService::eraseProgress(const QString &id)
{
    std::erase_if(_progress, [&](const Progress &p) { return p.id == id; });
}

} // namespace lumivanta
