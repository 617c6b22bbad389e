#pragma once
// Wellness reminders of the main runtime: seeds the built-in reminders, keeps every reminder and
// today's completion counts in cells for the screens, counts focus seconds per reminder and opens
// a popup when one falls due, writes the counters back in batches and records completions.
#include "app/models/records.h"
#include "app/reminders/reminder_tone.h"
#include "core/cell.h"

#include <QCoroTask>
#include <QDateTime>
#include <QHash>
#include <QProperty>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace lumivanta {

class DatabaseService;

// The editor's fields of a reminder.
struct ReminderDraft
{
    QString title{};
    QString message{};
    QString iconName{};
    std::int64_t intervalMinutes = 0;
    ReminderTone tone = ReminderTone::tide;
    std::optional<std::int64_t> activeFromMinute{};
    std::optional<std::int64_t> activeUntilMinute{};
};

class ReminderService
{
public:
    // Opens the popup of a reminder (the window service does it in the product); a preview popup
    // records no completion. Failures to open stay with the opener.
    using ShowReminder = std::function<QCoro::Task<>(Reminder reminder, bool preview)>;

    // Counted seconds between two writes of the counters.
    static constexpr int persistEvery = 30;
    // A reminder that falls due with this many seconds or fewer left before the break is not shown.
    static constexpr int breakMarginSeconds = 60;

    struct Progress
    {
        QString id;
        std::int64_t seconds = 0;
    };

    ReminderService(DatabaseService &database, ShowReminder showReminder);
    ~ReminderService();

    // Every reminder, hidden ones included, in display order. Only this service writes the two
    // cells; both notify on every write, also when the contents are equal.
    EveryWriteCell<std::vector<Reminder>> reminders;
    // Completions logged today per reminder id.
    EveryWriteCell<QHash<QString, int>> doneToday;
    // When doneToday was last loaded; the construction time at first.
    QDateTime doneTodayDate;

    // What the screens watch: cells that follow `reminders` and `doneToday`, made at first use.
    QProperty<Stamped<std::vector<Reminder>>> &_remindersSignal();
    QProperty<Stamped<QHash<QString, int>>> &_doneTodaySignal();

    // Focus seconds counted per reminder since it last fell due, in insertion order. While the
    // application runs these beat the stored accumulated seconds.
    const std::vector<Progress> &reminderProgress() const { return _progress; }
    bool initialized() const { return _initialized; }

    // Seeds the built-in reminders into an empty table, loads the reminders and today's counts.
    // Returns at once after the first success.
    QCoro::Task<> initialize();
    QCoro::Task<> refreshDoneToday();

    // One counted second of a focus period; the timer calls it once per change of the whole
    // seconds left, with at least one second left. Returns at once: popups and writes are started,
    // not awaited. Before the first initialization it only starts `initialize`.
    void onFocusSecondTick(int secondsUntilBreak);
    // Writes every counter to its row, one after the other.
    QCoro::Task<> persistProgress();

    // Records a completion from a popup and counts it for today.
    QCoro::Task<> markDone(QString id);

    // Editing; each ends with a reload of `reminders`.
    QCoro::Task<QString> createReminder(ReminderDraft draft);
    QCoro::Task<> saveReminder(QString id, ReminderDraft draft);
    // Built-in reminders are disabled and hidden, others deleted with their completions.
    QCoro::Task<> removeReminder(QString id);
    QCoro::Task<> restoreHiddenReminders();
    QCoro::Task<> setReminderEnabled(QString id, bool enabled);
    // Shows the popup of a row, saved or not, without touching any counter.
    QCoro::Task<> preview(Reminder reminder);

private:
    QCoro::Task<> seedBuiltIns();
    QCoro::Task<> loadReminders();
    std::int64_t progressOf(const QString &id) const;
    void setProgress(const QString &id, std::int64_t seconds);
    void eraseProgress(const QString &id);

    DatabaseService &_database;
    ShowReminder _showReminder;
    std::vector<Progress> _progress;
    int _persistCounter = 0;
    bool _initialized = false;
    bool _seeding = false;
    std::unique_ptr<QProperty<Stamped<std::vector<Reminder>>>> _remindersView;
    std::unique_ptr<QProperty<Stamped<QHash<QString, int>>>> _doneTodayView;
};

} // namespace lumivanta
