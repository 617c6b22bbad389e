/*
 * Stacks the three cards built here in one centred column that fills the page without margins, and
 * hands each of them the shared database.
 */
#include "app/screens/health/health_screen.h"

#include "app/widgets/centred_column.h"
#include "app/widgets/daily_health_score.h"
#include "app/widgets/health_score_heatmap.h"
#include "app/widgets/reminder_done_card.h"

#include <QVBoxLayout>

namespace lumivanta {

// Moving the binding out leaves the rest of `deps` intact for the card made after it.
HealthScreen::HealthScreen(Deps deps, QWidget *parent)
    : QWidget(parent),
      _heatmap(new HealthScoreHeatmap(deps.database)),
      _score(new DailyHealthScore({deps.database, std::move(deps.timerState)})),
      _done(new ReminderDoneCard({deps.database, deps.reminders}))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new CentredColumn({_heatmap, _score, _done}, maxColumnWidth));
}

} // namespace lumivanta
