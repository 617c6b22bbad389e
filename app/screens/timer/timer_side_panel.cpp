/*
 * Shows the day as a stack of cards: a score, a strip of recent days, today's rhythm and today's
 * figures. The first showing starts the reload effect, which loads at once and again whenever the
 * timer's state or the sessions stamp moves. _load() queries the database, scores the days and
 * stores the results in members; build() makes new cards from those members without a query. Cards
 * are not updated in place: each build replaces the whole stack in the slot, so pointers to cards
 * last only until the next one.
 */
#include "app/screens/timer/timer_side_panel.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/formatting.h"
#include "app/screens/paragraph_text.h"
#include "app/screens/timer/side_panel_views.h"
#include "app/services/database_service.h"
#include "app/services/navigation_service.h"
#include "core/clock.h"
#include "core/console.h"
#include "core/detach.h"
#include "app/utils/theme_style.h"
#include "app/widgets/card_header.h"
#include "app/widgets/elided_label.h"
#include "app/widgets/glass_panel.h"
#include "app/widgets/progress_spinner.h"
#include "app/widgets/toned_pill.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace lumivanta {

namespace {

constexpr QMargins cardPadding{14, 12, 14, 14};

GlassPanel *card(QWidget *content, const QColor &tint)
{
    auto *panel = new GlassPanel(GlassLevel::card);
    panel->setShowBorder(true);
    panel->setTint(tint);
    panel->setPadding(cardPadding);
    panel->setChild(content);
    return panel;
}

// The margins are zero because the card around the content brings its own padding.
QVBoxLayout *column(QWidget *owner, int spacing = 10)
{
    auto *layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

// Tabular digits have equal widths, so figures line up from one row to the next.
ElidedLabel *figure(const QString &text, const QColor &colour, ElidedLabel::StyleRole style = &TextTheme::titleMedium)
{
    auto *label = new ElidedLabel(style);
    label->setText(text);
    label->setColour(colour);
    label->setTabular(true);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// Falls back to the plain text colour when the scheme leaves the muted one unset.
QColor mutedText(const AppTheme &theme)
{
    return theme.colors.onSurfaceVariant.isValid() ? theme.colors.onSurfaceVariant : theme.colors.onSurface;
}

} // namespace

TimerSidePanel::TimerSidePanel(Deps deps, QWidget *parent)
    : QWidget(parent),
      _database(deps.database),
      _navigation(deps.navigation),
      _slot(this, panelMargins)
{
    // The state comes in as a binding from outside, so the panel can watch it without holding the
    // timer service.
    _timerState.setBinding(std::move(deps.timerState));
    _slot.layout()->addStretch(1);
    build();
}

TimerSidePanel::~TimerSidePanel() = default;

void TimerSidePanel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The calculator has to exist before the effect starts, since that runs the first load
    // straight away and the load copies it.
    if (!_calculator)
        _calculator.emplace();
    // An empty list means that the effect has not started. Later showings find the notifiers in
    // place and start nothing, and a panel that is not shown does not query.
    if (_reload.empty())
        startReloadEffect();
}

void TimerSidePanel::changeEvent(QEvent *event)
{
    // New texts or colours: the cards are built again from the values held; no load.
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::PaletteChange)
        _slot.rebuildLater([this] { build(); });
    QWidget::changeEvent(event);
}

void TimerSidePanel::startReloadEffect()
{
    const auto reload = [this] { detach(_load()); };
    _reload.push_back(_timerState.addNotifier(reload));
    _reload.push_back(_database.sessionUpdate.addNotifier(reload));
    // A notifier fires on a change and not when it is added, so the first load needs this direct
    // call.
    reload();
}

QCoro::Task<> TimerSidePanel::_load()
{
    // The panel can be destroyed while a co_await is pending. The pointer then turns null, and it
    // is checked before any member is touched after a wait; between the checks the code works with
    // locals only.
    const QPointer<TimerSidePanel> self(this);
    DatabaseService &database = _database;
    const AppLocalizations &texts = AppLocalizations::of(this);
    // A copy in the coroutine's own frame, so the scoring does not depend on the panel's member
    // while it waits. The default covers a load without a calculator.
    const HealthScoreCalculator calculator = _calculator.value_or(HealthScoreCalculator());
    try {
        // Read once, so the end of the range and the last day of the loop belong to the same
        // moment even when midnight passes during a wait.
        const QDateTime now = clock().now();
        const QDate today = now.date();
        // Thirteen days back plus today makes 14 days: if today is the 20th, the first is the 7th.
        const QDate first = today.addDays(-13);
        const QMap<QDateTime, DailyStats> range = co_await database.getDailyStatsForRange(first.startOfDay(), now);
        DailyStats todayStats = co_await database.getTodayStats();
        if (!self)
            co_return;
        std::vector<DayCell> days;
        for (QDate date = first; date <= today; date = date.addDays(1)) {
            // The map is looked up by each day's first moment, which must match its key exactly.
            // startOfDay() also gives a valid time on days when the clocks change at midnight.
            const auto it = range.constFind(date.startOfDay());
            // A day without focus sessions is marked as having no data instead of being scored.
            // Either way the day adds one cell, so the strip has 14 cells and their order is that
            // of the dates.
            if (it == range.constEnd() || it->focusSessions.empty()) {
                days.push_back(noDataCell);
                continue;
            }
            const HealthScoreResult day = co_await calculator.analyzeHealthBehavior(*it, texts);
            days.push_back({day.score, true});
        }
        // The score card uses today's own statistics, while today's cell in the strip was scored
        // from the range.
        const HealthScoreResult result = co_await calculator.analyzeHealthBehavior(todayStats, texts);
        if (!self)
            co_return;
        // The members are written only after the last wait, and build() follows without another,
        // so the cards do not mix the results of two loads.
        _score = result.score;
        _todayStats = std::move(todayStats);
        _days = std::move(days);
        _loading = false;
        ++_loadCount;
        build();
    } catch (...) {
        consoleLine(QStringLiteral("TimerSidePanel: failed to load stats: ") + errorText(std::current_exception()));
        // Score, days and today's figures are left as they were, so after a failed reload the
        // cards are built from the last good load. The members are reached through self because
        // the panel may be gone by now.
        if (self && self->isVisible()) {
            self->_loading = false;
            ++self->_loadCount;
            self->build();
        }
    }
}

void TimerSidePanel::build()
{
    // The old cards go away with the content that is replaced below. Clearing the pointers first
    // leaves null for cards this build does not make: all four while loading, today's card while
    // there are no statistics.
    _scoreCard = _daysCard = _rhythmCard = _todayCard = nullptr;
    auto *content = new QWidget;
    QVBoxLayout *cards = column(content, cardSpacing);
    if (_loading) {
        auto *holder = new QWidget;
        auto *centre = new QHBoxLayout(holder);
        centre->setContentsMargins(0, 24, 0, 24);
        centre->addWidget(new ProgressSpinner, 0, Qt::AlignCenter);
        cards->addWidget(card(holder, sidePanelBandColour(_score)));
    } else {
        cards->addWidget(_scoreCard = _buildScoreCard());
        cards->addWidget(_daysCard = _buildDaysCard());
        cards->addWidget(_rhythmCard = _buildRhythmCard());
        // _buildTodayCard() dereferences the statistics without a test of its own, so this check
        // must stay in front of it.
        if (_todayStats)
            cards->addWidget(_todayCard = _buildTodayCard());
    }
    _slot.replace(content);
}

QWidget *TimerSidePanel::_buildScoreCard()
{
    const AppLocalizations &texts = AppLocalizations::of(this);
    const QColor band = sidePanelBandColour(_score);
    auto *content = new QWidget;
    QVBoxLayout *layout = column(content);
    layout->addWidget(new CardHeader(QStringLiteral("heartPulse"), band, texts.sidePanelScoreTitle(),
                                     figure(QString::number(_score), band)));
    auto *row = new QHBoxLayout;
    row->setSpacing(12);
    // The meter takes a fraction: a score of 75 becomes 0.75. Dividing by 100.0 keeps this from
    // being an integer division.
    row->addWidget(new Meter(_score / 100.0, band), 1, Qt::AlignVCenter);
    // The callback captures the service through this reference and not the panel. It refers to the
    // service itself, so it stays valid after the method returns, for as long as the service
    // lives.
    NavigationService &navigation = _navigation;
    auto *health = new TonedPill(QStringLiteral("heartPulse"), texts.sidePanelHealthButton(), band,
                                 [&navigation] { navigation.navigateTo(NavigationItem::health); });
    health->setObjectName(QStringLiteral("healthButton"));
    row->addWidget(health);
    layout->addLayout(row);
    return card(content, band);
}

QWidget *TimerSidePanel::_buildDaysCard()
{
    const AppLocalizations &texts = AppLocalizations::of(this);
    const AppTheme &theme = currentTheme();
    const QColor balm = AppColor::balmOn(theme.brightness);
    // Counts the cells that were scored: 14 cells of which 9 are marked as without data give 5 for
    // the label. The strip below still gets the whole list.
    const int withData = int(std::count_if(_days.begin(), _days.end(), [](const DayCell &c) { return c.hasData; }));
    auto *content = new QWidget;
    QVBoxLayout *layout = column(content);
    ElidedLabel *count = figure(texts.sidePanelDaysWithData(withData), mutedText(theme), &TextTheme::labelMedium);
    count->setObjectName(QStringLiteral("daysWithData"));
    layout->addWidget(new CardHeader(QStringLiteral("calendar"), mutedText(theme), texts.sidePanelLastDays(), count));
    layout->addWidget(new DayStrip(_days, texts.sidePanelNoData()));
    return card(content, balm);
}

QWidget *TimerSidePanel::_buildRhythmCard()
{
    const AppLocalizations &texts = AppLocalizations::of(this);
    const Brightness b = currentTheme().brightness;
    const QColor tide = AppColor::tideOn(b);
    const QColor balm = AppColor::balmOn(b);
    auto *content = new QWidget;
    QVBoxLayout *layout = column(content);
    auto *legend = new QWidget;
    auto *legendRow = new QHBoxLayout(legend);
    legendRow->setContentsMargins(0, 0, 0, 0);
    legendRow->setSpacing(10);
    legendRow->addWidget(new LegendDot(tide, texts.sidePanelScreenTime()));
    legendRow->addWidget(new LegendDot(balm, texts.sidePanelBreak()));
    layout->addWidget(new CardHeader(QStringLiteral("activity"), tide, texts.sidePanelRhythmTitle(), legend));

    // Missing statistics and a day without blocks both leave this empty and end in the same short
    // text. The current time is read at each build, so a rebuild after a change of theme also
    // brings the bar up to date.
    std::vector<RhythmBlock> blocks;
    if (_todayStats)
        blocks = rhythmOf(*_todayStats, tide, balm, clock().now());
    if (blocks.empty()) {
        auto *empty = new ParagraphText(&TextTheme::bodySmall);
        empty->setObjectName(QStringLiteral("rhythmEmpty"));
        empty->setText(texts.sidePanelNoSessionYet());
        layout->addWidget(empty);
    } else {
        // Copied before the blocks are moved into the bar; afterwards the vector can no longer be
        // relied on to have a first element.
        const QDateTime since = blocks.front().start;
        layout->addWidget(new RhythmBar(std::move(blocks)));
        auto *ends = new QHBoxLayout;
        auto *from = new ElidedLabel(&TextTheme::labelSmall);
        from->setObjectName(QStringLiteral("rhythmSince"));
        from->setTabular(true);
        from->setText(texts.sidePanelSince(formatTimeOfDay(texts.localeName(), since)));
        auto *to = new ElidedLabel(&TextTheme::labelSmall);
        to->setText(texts.sidePanelNow());
        to->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Equal stretch gives each label half the row, so the start time sits at the bar's left
        // end and the right-aligned text at its right end.
        ends->addWidget(from, 1);
        ends->addWidget(to, 1);
        layout->addLayout(ends);
    }
    return card(content, tide);
}

QWidget *TimerSidePanel::_buildTodayCard()
{
    const AppLocalizations &texts = AppLocalizations::of(this);
    const Brightness b = currentTheme().brightness;
    const QColor tide = AppColor::tideOn(b);
    const QColor balm = AppColor::balmOn(b);
    const QColor amber = AppColor::amberOn(b);
    // Refers into the panel's own statistics; the rows below turn the values into text at once, so
    // the card does not hold on to this reference.
    const DailyStats &s = *_todayStats;
    auto *content = new QWidget;
    QVBoxLayout *layout = column(content, 8);
    layout->addWidget(new CardHeader(QStringLiteral("droplet"), tide, texts.sidePanelToday()));
    layout->addWidget(new StatRow(balm, QStringLiteral("coffee"), texts.sidePanelBreaksTaken(), QString::number(s.breaksCompleted())));
    layout->addWidget(new StatRow(tide, QStringLiteral("monitor"), texts.sidePanelScreenTime(), screenTimeText(s.focusMinutes, texts)));
    layout->addWidget(new StatRow(amber, QStringLiteral("alarmClockPlus"), texts.sidePanelSnoozed(), QString::number(s.breaksSnoozed())));
    layout->addWidget(new StatRow(amber, QStringLiteral("skipForward"), texts.sidePanelSkipped(), QString::number(s.breaksSkipped())));
    layout->addWidget(new StatRow(amber, QStringLiteral("timerOff"), texts.sidePanelEndedEarly(), QString::number(s.breaksEndedEarly())));
    // The other rows are shown even at 0, while this one appears only when there was at least one
    // hold.
    if (s.onHoldCount > 0)
        layout->addWidget(new StatRow(tide, QStringLiteral("moon"), texts.sidePanelOnHold(), QString::number(s.onHoldCount)));
    return card(content, tide);
}

} // namespace lumivanta
