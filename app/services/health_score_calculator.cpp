/*
 * Scores a day from a base of 100: points for good break habits are added, those for screen time,
 * missing breaks and long sessions are taken off, and those for avoided breaks come off last. The
 * steps share one metrics list, append the reasons for their points to it and return the points
 * for the caller to add or subtract. The order of the calls is therefore also the order of the
 * reasons in the result. When a rule changes, the number put in the metric and the number returned
 * must stay equal.
 */
#include "app/services/health_score_calculator.h"

#include "app/l10n/app_localizations.h"

#include <algorithm>

namespace lumivanta {

namespace {

// Appends one metric and gives its points.
qint64 add(std::vector<HealthMetric> &metrics, qint64 points, bool positive, QString title, QString description)
{
    // The points come in as a magnitude. The flag chooses the sign in the text, but the number
    // returned is unsigned, so the caller has to know whether to add or subtract it.
    metrics.push_back({std::move(title), (positive ? QStringLiteral("+%1") : QStringLiteral("-%1")).arg(points), positive,
                       std::move(description)});
    return points;
}

// Minutes as hours with one decimal, the same in both languages: the tenth nearest the double
// quotient, an exact half upwards (303 → "5.0", 315 → "5.3"). printf and to_chars round halves
// to even, so they do not serve.
QString hours(qint64 minutes) { return QString::number(double(minutes) / 60.0, 'f', 1); }

// The lower bound is 1, so even the worst day does not reach 0. Clamping in 64 bits before the
// cast keeps a huge value from being cut to a wrong int.
int clampScore(qint64 s) { return int(std::clamp<qint64>(s, 1, 100)); }

} // namespace

QCoro::Task<HealthScoreResult> HealthScoreCalculator::analyzeHealthBehavior(DailyStats stats,
                                                                            const AppLocalizations &texts) const
{
    // Nothing is awaited before the result and the task starts eagerly, so the `texts` reference
    // is read while the caller is still inside this call. A co_await placed ahead of this line
    // would let the reference outlive its object.
    co_return _analyze(stats, texts);
}

HealthScoreResult HealthScoreCalculator::_analyze(const DailyStats &stats, const AppLocalizations &texts)
{
    // Without sessions, a single hold does not count as data, since the first hold costs nothing;
    // natural breaks alone do not count either. Two holds and nothing else do go through the steps
    // and give 100 - 4 = 96.
    if (stats.focusSessions.empty() && stats.breakSessions.empty() && stats.onHoldCount <= 1)
        return {100, {}};

    Metrics metrics;
    // The three calls stand in separate statements because each one appends to the list. Joined in
    // one arithmetic expression, their order of evaluation, and with it the order of the metrics,
    // would be unspecified.
    const qint64 positive = _calculatePositiveBehaviors(metrics, texts, stats.naturalBreaks.count, stats.breaksCompleted());
    const qint64 negative = _calculateNegativeBehaviors(metrics, texts, stats.focusMinutes,
                                                        qint64(stats.breakSessions.size()), stats);
    // Kept apart from the other penalties so that it can come off after the inner clamp. With 6
    // points earned, no other penalty and one skipped break, 106 is first cut to 100 and the score
    // is 96; a single clamp over everything would give 100.
    const qint64 avoidance = _calculateBreakAvoidancePenalties(metrics, texts, stats);

    // Two clamps: points above 100 never absorb the avoidance penalties.
    const int score = clampScore(clampScore(100 + positive - negative) - avoidance);
    return {score, std::move(metrics)};
}

qint64 HealthScoreCalculator::_calculatePositiveBehaviors(Metrics &metrics, const AppLocalizations &texts,
                                                          qint64 naturalBreaks, qint64 completedBreaks)
{
    qint64 points = 0;
    // Natural breaks earn 2 points in total however many there were, while completed breaks earn 2
    // each: 5 natural and 3 completed breaks give 2 + 6 = 8.
    if (naturalBreaks >= 1)
        points += add(metrics, 2, true, texts.healthNaturalBreaksTitle(), texts.healthNaturalBreaksDescription(naturalBreaks));
    if (completedBreaks >= 1)
        points += add(metrics, 2 * completedBreaks, true, texts.healthCompletingBreaksTitle(),
                      texts.healthCompletingBreaksDescription(completedBreaks));
    return points;
}

qint64 HealthScoreCalculator::_calculateNegativeBehaviors(Metrics &metrics, const AppLocalizations &texts,
                                                          qint64 focusMinutes, qint64 breakRows, const DailyStats &stats)
{
    const qint64 screenTime = _calculateScreenTimePenalties(metrics, texts, focusMinutes);
    const qint64 compliance = _calculateBreakCompliancePenalties(metrics, texts, focusMinutes, breakRows);
    const qint64 longSessions = _calculateLongSessionPenalties(metrics, texts, stats.focusSessions);
    const qint64 bonus = _calculatePerfectComplianceBonus(metrics, texts, focusMinutes, stats);
    // The bonus is a gain inside a sum of penalties, so the result can fall below zero. A day with
    // the bonus and no penalty returns -8, which the subtraction in _analyze turns into 8 points
    // gained.
    return screenTime + compliance + longSessions - bonus;
}

qint64 HealthScoreCalculator::_calculateScreenTimePenalties(Metrics &metrics, const AppLocalizations &texts,
                                                            qint64 focusMinutes)
{
    const QString h = hours(focusMinutes);
    // The limits are tested from the highest down and the first match returns, so the bands do not
    // add up. Each limit is exclusive: 420 minutes cost 16 points, 421 cost 24.
    if (focusMinutes > 540)
        return add(metrics, 40, false, texts.healthDangerousScreenTitle(), texts.healthDangerousScreenDescription(h));
    if (focusMinutes > 420)
        return add(metrics, 24, false, texts.healthExcessiveScreenTitle(), texts.healthExcessiveScreenDescription(h));
    if (focusMinutes > 360)
        return add(metrics, 16, false, texts.healthHighScreenExposureTitle(), texts.healthHighScreenExposureDescription(h));
    if (focusMinutes > 300)
        return add(metrics, 8, false, texts.healthHighScreenTimeTitle(), texts.healthHighScreenTimeDescription(h));
    return 0;
}

qint64 HealthScoreCalculator::_calculateBreakCompliancePenalties(Metrics &metrics, const AppLocalizations &texts,
                                                                 qint64 focusMinutes, qint64 breakRows)
{
    // This counts rows, not completed breaks, so one break row of any outcome lifts the penalty.
    // How the breaks went is judged in _calculateBreakAvoidancePenalties.
    if (breakRows > 0)
        return 0;
    if (focusMinutes > 120)
        return add(metrics, 36, false, texts.healthNoBreakComplianceTitle(), texts.healthNoBreakComplianceDescription(focusMinutes));
    if (focusMinutes > 60)
        return add(metrics, 16, false, texts.healthPoorBreakHabitsTitle(), texts.healthPoorBreakHabitsDescription(focusMinutes));
    return 0;
}

qint64 HealthScoreCalculator::_calculateLongSessionPenalties(Metrics &metrics, const AppLocalizations &texts,
                                                             const std::vector<FocusSession> &focusSessions)
{
    // Every session is judged alone and the points are summed: sessions of 45, 70 and 95 minutes
    // cost 4 + 8 + 16 = 28.
    qint64 points = 0;
    for (const FocusSession &session : focusSessions) {
        // A row still running counts with its planned length.
        const qint64 minutes = session.actualDurationSeconds.value_or(session.plannedDurationSeconds) / 60;
        // The minutes are whole, with the rest dropped, so 5459 seconds count as 90 minutes and
        // cost 8 points, while 5460 count as 91 and cost 16.
        if (minutes > 90)
            points += 16;
        else if (minutes > 60)
            points += 8;
        else if (minutes > 40)
            points += 4;
    }
    // One metric stands for all long sessions together. The value add returns is ignored because
    // `points` already holds the sum.
    if (points > 0)
        add(metrics, points, false, texts.healthLongSessionsTitle(), texts.healthLongSessionsDescription());
    return points;
}

qint64 HealthScoreCalculator::_calculatePerfectComplianceBonus(Metrics &metrics, const AppLocalizations &texts,
                                                               qint64 focusMinutes, const DailyStats &stats)
{
    // One snoozed, skipped or shortened break is enough to lose the bonus. A single hold is
    // tolerated here, matching the free first hold in the avoidance step.
    if (focusMinutes <= 60 || stats.breaksSnoozed() != 0 || stats.breaksSkipped() != 0 || stats.breaksEndedEarly() != 0
        || stats.onHoldCount > 1)
        return 0;
    return add(metrics, 8, true, texts.healthPerfectComplianceTitle(), texts.healthPerfectComplianceDescription());
}

qint64 HealthScoreCalculator::_calculateBreakAvoidancePenalties(Metrics &metrics, const AppLocalizations &texts,
                                                                const DailyStats &stats)
{
    // The four counts are charged independently, and a count below its threshold adds no metric,
    // so no "-0" entry appears. Two snoozes, one skip and three holds cost 4 + 4 + 8 = 16.
    qint64 points = 0;
    if (const qint64 snoozed = stats.breaksSnoozed(); snoozed >= 1)
        points += add(metrics, 2 * snoozed, false, texts.healthBreakAvoidanceTitle(), texts.healthBreakAvoidanceDescription(snoozed));
    if (const qint64 skipped = stats.breaksSkipped(); skipped >= 1)
        points += add(metrics, 4 * skipped, false, texts.healthBreakSkippingTitle(), texts.healthBreakSkippingDescription(skipped));
    if (const qint64 endedEarly = stats.breaksEndedEarly(); endedEarly >= 1)
        points += add(metrics, 2 * endedEarly, false, texts.healthBreaksEndedEarlyTitle(),
                      texts.healthBreaksEndedEarlyDescription(endedEarly));
    // The first hold of a day is free; the text counts every hold.
    if (const qint64 holds = stats.onHoldCount; holds >= 2)
        points += add(metrics, 4 * (holds - 1), false, texts.healthOnHoldTitle(), texts.healthOnHoldDescription(holds));
    return points;
}

} // namespace lumivanta
