#pragma once
// The daily health score: a whole number from 1 to 100 and the reasons behind it, computed from
// one day's statistics. Stateless and unregistered: every view that shows a score makes its own.
#include "app/models/daily_stats.h"

#include <QCoroTask>
#include <QString>
#include <vector>

namespace lumivanta {

class AppLocalizations;

struct HealthMetric
{
    QString title;
    QString impact; // a sign and the points: "+2", "-16"
    bool isPositive = false;
    QString description;

    bool operator==(const HealthMetric &) const = default;
};

struct HealthScoreResult
{
    int score = 100; // 1 to 100
    std::vector<HealthMetric> metrics; // in the order the steps produce them; empty for a day without data

    bool operator==(const HealthScoreResult &) const = default;
};

class HealthScoreCalculator
{
public:
    // Completes at once, with texts in the language of `texts`. The texts object is read before
    // the task returns and need not outlive the call.
    QCoro::Task<HealthScoreResult> analyzeHealthBehavior(DailyStats stats, const AppLocalizations &texts) const;

private:
    using Metrics = std::vector<HealthMetric>;

    // Each step appends its metrics and returns its points. Points are 64-bit so that absurd
    // counts cannot overflow before the clamp.
    static HealthScoreResult _analyze(const DailyStats &stats, const AppLocalizations &texts);
    static qint64 _calculatePositiveBehaviors(Metrics &metrics, const AppLocalizations &texts, qint64 naturalBreaks,
                                              qint64 completedBreaks);
    static qint64 _calculateNegativeBehaviors(Metrics &metrics, const AppLocalizations &texts, qint64 focusMinutes,
                                              qint64 breakRows, const DailyStats &stats);
    static qint64 _calculateScreenTimePenalties(Metrics &metrics, const AppLocalizations &texts, qint64 focusMinutes);
    static qint64 _calculateBreakCompliancePenalties(Metrics &metrics, const AppLocalizations &texts, qint64 focusMinutes,
                                                     qint64 breakRows);
    static qint64 _calculateLongSessionPenalties(Metrics &metrics, const AppLocalizations &texts,
                                                 const std::vector<FocusSession> &focusSessions);
    static qint64 _calculatePerfectComplianceBonus(Metrics &metrics, const AppLocalizations &texts, qint64 focusMinutes,
                                                   const DailyStats &stats);
    static qint64 _calculateBreakAvoidancePenalties(Metrics &metrics, const AppLocalizations &texts, const DailyStats &stats);
};

} // namespace lumivanta
