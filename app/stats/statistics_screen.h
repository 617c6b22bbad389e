#pragma once
// The statistics page: today's figures in nine cards under the seven-day score chart. It loads
// when created and again by its refresh button, and does not follow later changes on its own.
// No control of the application leads here; the page shows when the navigation cell holds it.
#include "app/models/daily_stats.h"
#include "app/widgets/content_slot.h"

#include <QCoroTask>
#include <QWidget>
#include <optional>


namespace lumivanta {

class DatabaseService;
class GlyphButton;
class HealthScoreGraph;

// Whole hours, ":" and the minutes as two digits: 75 gives "1:15".
QString formatHoursMinutes(int minutes);
// Break minutes as a share of focus minutes, rounded (halves away from zero): "25%"; "0%"
// without focus minutes.
QString restRatio(int focusMinutes, int breakMinutes);

class StatisticsScreen : public QWidget
{
    Q_OBJECT
public:
    explicit StatisticsScreen(DatabaseService &database, QWidget *parent = nullptr);
    ~StatisticsScreen() override;

    bool isLoading() const { return _loading; }
    const std::optional<DailyStats> &stats() const { return _stats; }
    // The shown value of the card with that title, or empty.
    QString valueOf(const QString &title) const;
    HealthScoreGraph *graph() const { return _graph; }
    GlyphButton *refreshButton() const { return _refresh; }

    QCoro::Task<> _loadStats();

private:
    void build();
    QWidget *buildPage();

    DatabaseService &_database;
    bool _loading = true;
    std::optional<DailyStats> _stats;
    // Today's health score, absent when today's figures could not be read.
    std::optional<int> _score;

    ContentSlot _slot;
    HealthScoreGraph *_graph = nullptr;
    GlyphButton *_refresh = nullptr;
};

} // namespace lumivanta
