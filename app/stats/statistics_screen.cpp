/*
 * Shows today's figures as cards in three sections below a seven-day health score chart. The
 * constructor builds a first page and starts _loadStats, which reads today's stats, scores them
 * and calls build again; the refresh button repeats that load. Each build makes new header and
 * card views from _stats and _score, while the chart is created once and moved from page to page.
 * A load may finish after the screen is gone, so it checks a QPointer before storing anything.
 */
#include "app/stats/statistics_screen.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/statistics_texts.h"
#include "app/services/database_service.h"
#include "app/services/health_score_calculator.h"
#include "app/stats/health_score_graph.h"
#include "app/utils/theme_style.h"
#include "app/widgets/centred_column.h"
#include "app/widgets/elided_label.h"
#include "app/widgets/flow_row.h"
#include "app/widgets/glass_panel.h"
#include "app/widgets/glyph_button.h"
#include "app/widgets/progress_spinner.h"
#include "app/widgets/tinted_icon_tile.h"
#include "core/console.h"
#include "core/detach.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>
#include <cmath>

namespace lumivanta {

namespace {

// What one card displays. The title is also its lookup key: statCard puts it in the object name
// and valueOf searches for it, so titles must differ within the page.
struct Card
{
    QString title;
    QString caption;
    QString value;
    QString icon;
    quint32 accent;
};

QWidget *statCard(const Card &c)
{
    auto *panel = new GlassPanel(GlassLevel::card);
    panel->setShowBorder(true);
    panel->setPadding(QMargins(16, 14, 16, 14));
    // valueOf depends on this name and on the label name "value" below; change them together.
    panel->setObjectName(QStringLiteral("card-") + c.title);
    panel->setFixedWidth(220);
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto *top = new QHBoxLayout;
    top->addWidget(new TintedIconTile(c.icon, hexColor(c.accent), 36));
    top->addStretch(1);
    auto *value = new ElidedLabel(&TextTheme::headlineSmall);
    value->setObjectName(QStringLiteral("value"));
    value->setText(c.value);
    value->setWeight(700);
    value->setTabular(true);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    top->addWidget(value);
    column->addLayout(top);
    auto *title = new ElidedLabel(&TextTheme::titleSmall);
    title->setText(c.title);
    auto *caption = new ElidedLabel(&TextTheme::bodySmall);
    caption->setColourRole(&ColorScheme::onSurfaceVariant);
    caption->setText(c.caption);
    column->addWidget(title);
    column->addWidget(caption);
    panel->setChild(content);
    return panel;
}

// A heading above its cards, which are laid out in the order given.
QWidget *section(const QString &title, const std::vector<Card> &cards)
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 8, 0, 0);
    column->setSpacing(10);
    auto *heading = new ElidedLabel(&TextTheme::titleMedium);
    heading->setText(title);
    column->addWidget(heading);
    QList<QWidget *> views;
    for (const Card &c : cards)
        views << statCard(c);
    column->addWidget(new FlowRow(views, 12));
    return box;
}

} // namespace

// Minutes are padded to two digits and hours are not: 125 gives "2:05" and 45 gives "0:45". Hours
// don't wrap at a day, so 1500 gives "25:00".
QString formatHoursMinutes(int minutes)
{
    return QStringLiteral("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

// Break time as a share of focus time, not of the total: 50 focus and 10 break minutes give "20%",
// and 30 and 45 give "150%". Without focus time the answer is "0%" whatever the breaks, which
// avoids dividing by zero. Halves round up, so 8 and 1 (12.5) give "13%".
QString restRatio(int focusMinutes, int breakMinutes)
{
    if (focusMinutes == 0)
        return QStringLiteral("0%");
    return QStringLiteral("%1%").arg(std::llround(double(breakMinutes) / double(focusMinutes) * 100.0));
}

StatisticsScreen::StatisticsScreen(DatabaseService &database, QWidget *parent)
    : QWidget(parent), _database(database), _slot(this)
{
    // Comes before the load so that the slot has content while the database is being read.
    build();
    detach(_loadStats());
}

StatisticsScreen::~StatisticsScreen() = default;

QCoro::Task<> StatisticsScreen::_loadStats()
{
    const QPointer<StatisticsScreen> self(this);
    DatabaseService &database = _database;
    const AppLocalizations &texts = AppLocalizations::of(this);
    try {
        DailyStats stats = co_await database.getTodayStats();
        // The health score card shows today's score, the number of the chart's "Today" bar.
        const HealthScoreResult result = co_await HealthScoreCalculator().analyzeHealthBehavior(stats, texts);
        // Neither wait above is followed by a use of the members until this test has passed. The
        // stats are moved afterwards, once the score no longer needs them.
        if (!self)
            co_return;
        _stats = std::move(stats);
        _score = result.score;
        _loading = false;
        build();
    } catch (...) {
        consoleLine(QStringLiteral("Error loading statistics: ") + errorText(std::current_exception()));
        if (self) {
            // A failed load clears the figures instead of keeping the old ones: the cards show an
            // empty day and the score a dash. With _loading off, the page and its refresh button
            // appear, so the load can be repeated.
            self->_stats = DailyStats::empty();
            self->_score.reset();
            self->_loading = false;
            self->build();
        }
    }
}

// Reads a card's figure back from the views by its displayed title, in the language the page was
// built with. Gives an empty string when the slot is empty or no card has that title.
QString StatisticsScreen::valueOf(const QString &title) const
{
    if (!_slot.content())
        return {};
    const QWidget *card = _slot.content()->findChild<QWidget *>(QStringLiteral("card-") + title);
    const ElidedLabel *value = card ? card->findChild<ElidedLabel *>(QStringLiteral("value")) : nullptr;
    return value ? value->text() : QString();
}

void StatisticsScreen::build()
{
    // Qt deletes children with their parent, so the chart must leave the old page before the slot
    // replaces it. Its loaded points and bars move along with it.
    if (_graph)
        _graph->setParent(nullptr); // kept: it is placed in the new page
    // The button belongs to the page being replaced; buildPage sets a new one, the spinner page
    // has none.
    _refresh = nullptr;
    if (_loading) {
        auto *holder = new QWidget;
        auto *centre = new QVBoxLayout(holder);
        centre->addWidget(new ProgressSpinner, 0, Qt::AlignCenter);
        _slot.replace(holder);
    } else {
        _slot.replace(buildPage());
    }
}

QWidget *StatisticsScreen::buildPage()
{
    namespace T = StatisticsTexts;
    // A copy to read from, standing in as an empty day when no stats are stored.
    const DailyStats s = _stats.value_or(DailyStats::empty());
    auto *header = new QWidget;
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    auto *title = new ElidedLabel(&TextTheme::headlineMedium);
    title->setText(T::title());
    title->setWeight(700);
    title->setColourRole(&ColorScheme::primary);
    row->addWidget(title, 1);
    _refresh = new GlyphButton(QStringLiteral("refreshCw"), 20);
    _refresh->setObjectName(QStringLiteral("refreshStatistics"));
    _refresh->setToolTip(T::refreshStatistics());
    // Reloads the cards alone; the chart has a refresh button of its own.
    _refresh->setOnTap([this] { detach(_loadStats()); });
    row->addWidget(_refresh);

    // The chart keeps its bars across a refresh of the figures.
    if (!_graph)
        _graph = new HealthScoreGraph(_database, 7);
    // The dash marks a missing score, which keeps it apart from a real score of 0.
    const QString score = _score ? QString::number(*_score) : QStringLiteral("–");
    // Lists the page from top to bottom. The first card shows the completedSessions figure,
    // whereas the sessions count is the length of the focus session list, so the two can differ.
    // Active time adds focus and break minutes: 100 and 20 show "2:00", with a rest ratio of
    // "20%".
    auto *page = new CentredColumn(
        {header, _graph,
         section(T::screenTimeSessions(),
                 {{T::sessionsToday(), T::sessionsTodayCaption(), QString::number(s.completedSessions), QStringLiteral("timer"), 0x3D6FE5},
                  {T::totalScreenTime(), T::totalScreenTimeCaption(), formatHoursMinutes(s.focusMinutes), QStringLiteral("clock"), 0x7E57C2},
                  {T::sessionsCount(), T::sessionsCountCaption(), QString::number(s.focusSessions.size()), QStringLiteral("calendar"), 0x26A69A}}),
         section(T::breakSessions(),
                 {{T::breaksTaken(), T::breaksTakenCaption(), QString::number(s.totalBreakCount()), QStringLiteral("coffee"), 0x17A184},
                  {T::totalBreakTime(), T::totalBreakTimeCaption(), formatHoursMinutes(s.totalBreakTime()), QStringLiteral("timerOff"), 0xC9862A},
                  {T::naturalBreaks(), T::naturalBreaksCaption(), QString::number(s.naturalBreaks.count), QStringLiteral("trees"), 0x66BB6A}}),
         section(T::workRestBalance(),
                 {{T::totalActiveTime(), T::totalActiveTimeCaption(), formatHoursMinutes(s.focusMinutes + s.breakMinutes), QStringLiteral("scale"), 0x5C6BC0},
                  {T::restRatio(), T::restRatioCaption(), restRatio(s.focusMinutes, s.breakMinutes), QStringLiteral("chartPie"), 0xEC407A},
                  {T::healthScore(), T::healthScoreCaption(), score, QStringLiteral("trendingUp"), 0xD2515C}})},
        960);
    return page;
}

} // namespace lumivanta
