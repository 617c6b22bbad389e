#pragma once
// Today's score card on the health page: the score in its band with an icon, a label and a bar,
// the band's description and the first three reasons behind the score, with all of them in a
// dialog. Computes when first shown and again whenever the timer's phase or the sessions-changed
// stamp moves; its icon and bar animate in once, when the first score arrives.
#include "app/services/health_score_calculator.h"
#include "app/timer/timer_state.h"
#include "app/widgets/content_slot.h"
#include "app/widgets/elided_label.h"

#include <QCoroTask>
#include <QPointer>
#include <QProperty>
#include <QWidget>
#include <optional>

#include <QPushButton>

namespace lumivanta {

class DatabaseService;
class ModalBarrier;
class Tween;

class DailyHealthScore : public QWidget
{
    Q_OBJECT
public:
    struct Deps
    {
        DatabaseService &database;
        // The timer's phase to follow.
        QPropertyBinding<TimerState> timerState;
    };

    explicit DailyHealthScore(Deps deps, QWidget *parent = nullptr);
    ~DailyHealthScore() override;

    bool isLoading() const { return _loading; }
    // Absent while no calculation has succeeded.
    std::optional<int> score() const { return _score; }
    const std::vector<HealthMetric> &metrics() const { return _metrics; }
    int calculationCount() const { return _calculations; }
    qreal iconScale() const;
    qreal progress() const;

    // The views as built now (null while loading).
    ElidedLabel *scoreLabel() const { return _scoreLabel; }
    // The label of the band shown, empty without a score.
    QString bandLabel() const;
    QPushButton *viewAllButton() const { return _viewAll; }
    QWidget *infoIcon() const { return _info; }
    QList<QWidget *> metricRows() const;

    // Opens the dialog with every metric.
    ModalBarrier *_showAllMetrics();

    static constexpr int loadingHeight = 200;
    static constexpr int shownMetrics = 3;

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QCoro::Task<> _calculateHealthScore();
    void startEffect();
    void startAnimations();
    void build();
    QWidget *buildScore();

    DatabaseService &_database;
    QProperty<TimerState> _timerState{TimerState::none};
    std::optional<HealthScoreCalculator> _scoreCalculator;
    bool _loading = true;
    std::optional<int> _score;
    std::vector<HealthMetric> _metrics;
    int _calculations = 0;
    Tween *_iconAnimation = nullptr;
    Tween *_progressAnimation = nullptr;

    ContentSlot _slot;
    QPointer<ElidedLabel> _scoreLabel;
    QPointer<QPushButton> _viewAll;
    QPointer<QWidget> _info;
    QPointer<QWidget> _metricsBox;
    std::vector<QPropertyNotifier> _effect;
};

} // namespace lumivanta
