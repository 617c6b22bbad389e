#pragma once
// How often each reminder was followed: the completions of today, this week (from Monday) and this
// month, per reminder that is switched on and shown or was completed this month. Loads when first
// shown and again each time the sessions-changed stamp moves.
#include "app/models/records.h"
#include "app/widgets/content_slot.h"

#include <QCoroTask>
#include <QDateTime>
#include <QHash>
#include <QProperty>
#include <QWidget>
#include <optional>


namespace lumivanta {

class DatabaseService;
class ReminderService;

// The windows the card counts in: today, the week from Monday and the month, each from its local
// midnight to the next day's local midnight, by the calendar.
struct CompletionWindows
{
    QDateTime today;
    QDateTime weekStart;
    QDateTime monthStart;
    QDateTime end;
};
CompletionWindows completionWindows(const QDateTime &now);

class ReminderDoneCard : public QWidget
{
    Q_OBJECT
public:
    struct Counts
    {
        QHash<QString, int> today;
        QHash<QString, int> week;
        QHash<QString, int> month;
        static int of(const QHash<QString, int> &counts, const QString &id) { return counts.value(id, 0); }
    };
    struct Deps
    {
        DatabaseService &database;
        ReminderService &reminders;
    };

    explicit ReminderDoneCard(Deps deps, QWidget *parent = nullptr);
    ~ReminderDoneCard() override;

    const std::optional<Counts> &counts() const { return _counts; }
    int loadCount() const { return _loads; }
    // The reminders listed, in list order.
    std::vector<Reminder> listed() const;
    // The texts of each listed reminder's row: title, today, week, month.
    QList<QStringList> rowTexts() const;
    bool showsHint() const { return _hintShown; }

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QCoro::Task<> _load();
    void build();

    DatabaseService &_database;
    ReminderService &_reminders;
    std::optional<Counts> _counts;
    int _loads = 0;
    bool _started = false;
    bool _hintShown = false;
    QList<QStringList> _rowTexts;

    ContentSlot _slot;
    std::vector<QPropertyNotifier> _effects;
};

} // namespace lumivanta
