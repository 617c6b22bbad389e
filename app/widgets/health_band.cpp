/*
 * Turns a score into what the score card shows, by testing the lower limits from the highest down
 * and returning at the first one met.
 */
#include "app/widgets/health_band.h"

#include "app/l10n/app_localizations.h"
#include "app/services/health_score_colors.h"

namespace lumivanta {

HealthBand healthBand(int score, const AppLocalizations &t)
{
    // Looked up apart from the limits below, so the colour can stay the same while the label
    // changes.
    const QColor colour = HealthScoreColors::band(score);
    if (score >= 95)
        return {colour, t.healthBandPerfect(), t.healthBandPerfectDescription(), QStringLiteral("coffee")};
    // The order matters: 79 fails at 95 and 80 and so lands on the 70 step.
    if (score >= 80)
        return {colour, t.healthBandExcellent(), t.healthBandExcellentDescription(), QStringLiteral("coffee")};
    if (score >= 70)
        return {colour, t.healthBandGood(), t.healthBandGoodDescription(), QStringLiteral("smile")};
    if (score >= 60)
        return {colour, t.healthBandDecent(), t.healthBandDecentDescription(), QStringLiteral("smile")};
    if (score >= 40)
        return {colour, t.healthBandNeedsWork(), t.healthBandNeedsWorkDescription(), QStringLiteral("meh")};
    if (score >= 20)
        return {colour, t.healthBandPoor(), t.healthBandPoorDescription(), QStringLiteral("frown")};
    // Takes everything below 20, negative scores included.
    return {colour, t.healthBandCritical(), t.healthBandCriticalDescription(), QStringLiteral("triangleAlert")};
}

} // namespace lumivanta
