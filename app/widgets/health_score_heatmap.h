#pragma once
// The one-year score history on the health page: one square per local calendar day from the date
// 365 days before today through today, in week columns that begin on Monday, coloured by the
// day's score, with a tooltip each. Loads once, when first shown.
#include "app/services/health_score_calculator.h"
#include "app/widgets/content_slot.h"

#include <QCoroTask>
#include <QDate>
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <optional>

#include <QScrollArea>

namespace lumivanta {

class DatabaseService;

// A day's colour: no score or 0 grey at 10 %; from 90 full balm; 75 to 89 balm at 60 %; 60 to 74
// amber at 40 %; 40 to 59 rose at 60 %; below 40 rose at 80 %. The same in both themes.
QColor heatmapColour(std::optional<int> score);

// The squares of the grid; painted in one view with a tooltip per square.
class HeatmapGrid : public QWidget
{
    Q_OBJECT
public:
    HeatmapGrid(QDate start, QDate today, QHash<QDate, int> scores, QWidget *parent = nullptr);

    QDate firstCell() const { return _gridStart; } // the Monday on or before the start date
    int columns() const;
    // The day in a column (oldest first) and row (Monday 0 … Sunday 6); invalid after today.
    QDate dayAt(int column, int row) const;
    QRect cellRect(int column, int row) const;
    // Its score, absent without data or outside the loaded range.
    std::optional<int> scoreOf(const QDate &day) const;
    QString toolTipOf(const QDate &day) const;

    static constexpr int cell = 12;
    static constexpr int gap = 3;

    QSize sizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QDate _start;
    QDate _today;
    QDate _gridStart;
    QHash<QDate, int> _scores;
};

class HealthScoreHeatmap : public QWidget
{
    Q_OBJECT
public:
    explicit HealthScoreHeatmap(DatabaseService &database, QWidget *parent = nullptr);
    ~HealthScoreHeatmap() override;

    bool isLoading() const { return _loading; }
    // Each loaded day's score, 0 for a day without focus and break rows.
    const QHash<QDate, int> &scores() const { return _scores; }
    HeatmapGrid *grid() const { return _grid; }
    QScrollArea *scrollArea() const { return _scroll; }

    static constexpr int loadingHeight = 140;
    static constexpr int daysBack = 365;

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QCoro::Task<> _loadData();
    void build();

    DatabaseService &_database;
    std::optional<HealthScoreCalculator> _scoreCalculator;
    bool _loading = true;
    QHash<QDate, int> _scores;
    QDate _today;

    ContentSlot _slot;
    QPointer<HeatmapGrid> _grid;
    QPointer<QScrollArea> _scroll;
};

} // namespace lumivanta
