#pragma once
// A bar chart of the health score of the last days, one bar per local calendar day ending today.
// Loads when first shown and again by its refresh button; the old bars stay until new ones arrive.
#include "app/services/health_score_calculator.h"
#include "app/widgets/content_slot.h"

#include <QCoroTask>
#include <QDateTime>
#include <QWidget>
#include <optional>


namespace lumivanta {

class DatabaseService;
class GlyphButton;

struct DailyScorePoint
{
    QDateTime date; // its local date is the day
    double score = 0;
    bool hasData = false;
};

// A bar's colour: 80 and above balm, 60 to below 80 light green, 40 to below 60 orange, else red.
QColor scoreBarColour(double score);
// A bar's height in pixels: the score times 1.6, from 2 to 160.
qreal scoreBarHeight(double score);

// The bars, their axis and labels, painted in one view.
class ScoreBars : public QWidget
{
    Q_OBJECT
public:
    explicit ScoreBars(std::vector<DailyScorePoint> points, QDate today, QWidget *parent = nullptr);
    const std::vector<DailyScorePoint> &points() const { return _points; }
    // The bar of point i in the view's coordinates.
    QRectF barRect(int i) const;
    QString labelOf(int i) const;

    static constexpr int chartHeight = 200;
    static constexpr int labelHeight = 24;
    static constexpr int axisWidth = 34;

    QSize sizeHint() const override { return QSize(420, chartHeight + labelHeight); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal baseline() const { return chartHeight - 4; }

    std::vector<DailyScorePoint> _points;
    QDate _today;
};

class HealthScoreGraph : public QWidget
{
    Q_OBJECT
public:
    HealthScoreGraph(DatabaseService &database, int days, QWidget *parent = nullptr);
    ~HealthScoreGraph() override;

    bool isLoading() const { return _loading; }
    const std::vector<DailyScorePoint> &points() const { return _points; }
    ScoreBars *bars() const { return _bars; }
    GlyphButton *refreshButton() const { return _refresh; }
    bool showsNoData() const { return _noData; }

    QCoro::Task<> _loadData();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QCoro::Task<DailyScorePoint> _calculateHealthScoreForDate(QDate day, HealthScoreCalculator calculator,
                                                             const AppLocalizations *texts);
    void build();

    DatabaseService &_database;
    int _days;
    std::optional<HealthScoreCalculator> _scoreCalculator;
    bool _loading = true;
    bool _noData = false;
    std::vector<DailyScorePoint> _points;

    ContentSlot _slot;
    ScoreBars *_bars = nullptr;
    GlyphButton *_refresh = nullptr;
};

} // namespace lumivanta
