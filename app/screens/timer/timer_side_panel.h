#pragma once
// The timer page's right column while the timer is ready or focusing: today's score with the way
// to the health page, the last 14 days, today's rhythm and today's counts. Loads when first shown
// and again whenever the timer's phase or the sessions-changed stamp moves; later loads keep the
// shown values until they finish.
#include "app/screens/timer/side_panel_model.h"
#include "app/services/health_score_calculator.h"
#include "app/timer/timer_state.h"
#include "app/widgets/content_slot.h"

#include <QCoroTask>
#include <QProperty>
#include <QWidget>
#include <optional>


namespace lumivanta {

class DatabaseService;
class NavigationService;

class TimerSidePanel : public QWidget
{
    Q_OBJECT
public:
    struct Deps
    {
        DatabaseService &database;
        // The timer's phase to follow.
        QPropertyBinding<TimerState> timerState;
        NavigationService &navigation;
    };

    explicit TimerSidePanel(Deps deps, QWidget *parent = nullptr);
    ~TimerSidePanel() override;

    bool isLoading() const { return _loading; }
    int score() const { return _score; }
    const std::optional<DailyStats> &todayStats() const { return _todayStats; }
    const std::vector<DayCell> &days() const { return _days; }
    // Finished loads, failed ones included.
    int loadCount() const { return _loadCount; }

    // The cards as built now (absent while loading or before the first build).
    QWidget *scoreCard() const { return _scoreCard; }
    QWidget *daysCard() const { return _daysCard; }
    QWidget *rhythmCard() const { return _rhythmCard; }
    QWidget *todayCard() const { return _todayCard; }

    static constexpr int cardSpacing = 12;
    // Keeps the cards off the window's edge.
    static constexpr QMargins panelMargins{0, 0, 24, 24};

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QCoro::Task<> _load();
    void startReloadEffect();
    // Builds the cards afresh from the values held.
    void build();
    QWidget *_buildScoreCard();
    QWidget *_buildDaysCard();
    QWidget *_buildRhythmCard();
    QWidget *_buildTodayCard();

    DatabaseService &_database;
    QProperty<TimerState> _timerState{TimerState::none};
    NavigationService &_navigation;
    std::optional<HealthScoreCalculator> _calculator;
    bool _loading = true;
    int _score = 0;
    std::optional<DailyStats> _todayStats;
    std::vector<DayCell> _days;
    int _loadCount = 0;

    ContentSlot _slot;
    QWidget *_scoreCard = nullptr;
    QWidget *_daysCard = nullptr;
    QWidget *_rhythmCard = nullptr;
    QWidget *_todayCard = nullptr;
    std::vector<QPropertyNotifier> _reload;
};

} // namespace lumivanta
