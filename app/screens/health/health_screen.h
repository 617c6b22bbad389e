#pragma once
// The health page: the one-year score history, today's score card and the reminder completion
// card, in a column at most 800 px wide, centred at the top and scrolling vertically.
#include "app/timer/timer_state.h"

#include <QProperty>
#include <QWidget>

namespace lumivanta {

class DailyHealthScore;
class DatabaseService;
class HealthScoreHeatmap;
class ReminderDoneCard;
class ReminderService;

class HealthScreen : public QWidget
{
    Q_OBJECT
public:
    struct Deps
    {
        DatabaseService &database;
        QPropertyBinding<TimerState> timerState;
        ReminderService &reminders;
    };

    explicit HealthScreen(Deps deps, QWidget *parent = nullptr);

    HealthScoreHeatmap *heatmap() const { return _heatmap; }
    DailyHealthScore *scoreCard() const { return _score; }
    ReminderDoneCard *doneCard() const { return _done; }

    static constexpr int maxColumnWidth = 800;

private:
    HealthScoreHeatmap *_heatmap;
    DailyHealthScore *_score;
    ReminderDoneCard *_done;
};

} // namespace lumivanta
