/*
 * Draws the last days' health scores as bars, loading them from the database one day after
 * another. The first showEvent starts _loadData, which gets a point per day from
 * _calculateHealthScoreForDate, stores the points and calls build; the refresh button takes the
 * same route. build then replaces the whole panel with a spinner, a no-data notice or a new
 * ScoreBars holding its own copy of the points. A load can outlive the widget, so it keeps what it
 * needs in locals and tests a QPointer before using the widget again.
 */
#include "app/stats/health_score_graph.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/statistics_texts.h"
#include "app/services/database_service.h"
#include "app/utils/theme_palette.h"
#include "app/utils/theme_style.h"
#include "app/widgets/card_header.h"
#include "app/widgets/colour_shapes.h"
#include "app/widgets/elided_label.h"
#include "app/widgets/glass_panel.h"
#include "app/widgets/glyph_button.h"
#include "app/widgets/glyph_view.h"
#include "app/widgets/progress_spinner.h"
#include "core/clock.h"
#include "core/console.h"
#include "core/detach.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVBoxLayout>
#include <algorithm>

namespace lumivanta {

namespace {

// Centres the content between two equal stretches in a box as tall as the plot, so the spinner and
// the no-data notice take up the same height as each other.
QWidget *area(QWidget *content)
{
    auto *box = new QWidget;
    box->setFixedHeight(ScoreBars::chartHeight);
    auto *layout = new QVBoxLayout(box);
    layout->addStretch(1);
    layout->addWidget(content, 0, Qt::AlignCenter);
    layout->addStretch(1);
    return box;
}

QWidget *legendEntry(const QColor &colour, const QString &label)
{
    auto *entry = new QWidget;
    auto *row = new QHBoxLayout(entry);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    auto *dot = new ColourShape(colour, 10, 5);
    auto *text = new ElidedLabel(&TextTheme::labelSmall);
    text->setText(label);
    text->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    row->addWidget(dot);
    row->addWidget(text);
    return entry;
}

} // namespace

// The tests run from the top band down and the first match wins, so each needs just its lower
// bound: 79.9 fails the first and is light green.
QColor scoreBarColour(double score)
{
    if (score >= 80)
        return hexColor(0x17A184);
    if (score >= 60)
        return hexColor(0x8BC34A);
    if (score >= 40)
        return hexColor(0xFF9800);
    return hexColor(0xF44336);
}

// The factor must agree with the grid in paintEvent, where 25 points span 40 pixels (25 * 1.6).
// The lower limit keeps a score of 0 visible as a 2 pixel sliver.
qreal scoreBarHeight(double score) { return std::clamp(score * 1.6, 2.0, 160.0); }

ScoreBars::ScoreBars(std::vector<DailyScorePoint> points, QDate today, QWidget *parent)
    : QWidget(parent), _points(std::move(points)), _today(today)
{
    setFixedHeight(chartHeight + labelHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// Splits the width right of the axis into equal slots and centres a bar in each. At width 420 with
// seven points a slot is about 55.1 and a bar 33.1 wide, so bar 0 starts near x = 45; a score of
// 50 is 80 high and its top lies at y = 116. The index must be that of an existing point.
QRectF ScoreBars::barRect(int i) const
{
    const qreal slot = (width() - axisWidth) / qreal(std::max<size_t>(1, _points.size()));
    const qreal barWidth = std::min<qreal>(slot * 0.6, 36);
    const qreal h = scoreBarHeight(_points[size_t(i)].score);
    const qreal x = axisWidth + slot * i + (slot - barWidth) / 2;
    return QRectF(x, baseline() - h, barWidth, h);
}

// Compares local dates, as a point carries a moment and not a day. The day counted as today is the
// one given at construction, so the label stays put past midnight until new bars are built.
QString ScoreBars::labelOf(int i) const
{
    const QDate day = _points[size_t(i)].date.toLocalTime().date();
    return day == _today ? StatisticsTexts::today() : StatisticsTexts::weekday(day.dayOfWeek());
}

void ScoreBars::paintEvent(QPaintEvent *)
{
    const AppTheme &theme = currentTheme();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const TextStyle small = theme.textTheme.labelSmall;
    p.setFont(small.font());
    // Axis labels and five faint lines spread evenly from the top to the base.
    const qreal top = baseline() - 160;
    // With the base at 196 the lines fall at 36, 76, 116, 156 and 196, labelled 100, 75, 50, 25
    // and 0. The space above the top line leaves room for the figure over a full bar.
    for (int k = 0; k < 5; ++k) {
        const qreal y = top + k * 40;
        p.setPen(theme.colors.onSurfaceVariant);
        p.drawText(QRectF(0, y - 8, axisWidth - 6, 16), Qt::AlignRight | Qt::AlignVCenter, QString::number(100 - 25 * k));
        p.setPen(QPen(withOpacity(theme.colors.onSurface, 0.08), 1));
        p.drawLine(QPointF(axisWidth, y), QPointF(width(), y));
    }
    for (int i = 0; i < int(_points.size()); ++i) {
        const DailyScorePoint &point = _points[size_t(i)];
        const QColor colour = scoreBarColour(point.score);
        const QRectF bar = barRect(i);
        QLinearGradient fill(bar.bottomLeft(), bar.topLeft());
        fill.setColorAt(0, colour);
        fill.setColorAt(1, withOpacity(colour, 0.7));
        QPainterPath shape;
        // Just the top corners are rounded. Half the height caps the radius, so a 2 pixel bar uses
        // 1 and its curves don't reach below the base.
        const qreal r = std::min<qreal>(6, bar.height() / 2);
        shape.moveTo(bar.bottomLeft());
        shape.lineTo(bar.left(), bar.top() + r);
        shape.quadTo(bar.topLeft(), QPointF(bar.left() + r, bar.top()));
        shape.lineTo(bar.right() - r, bar.top());
        shape.quadTo(bar.topRight(), QPointF(bar.right(), bar.top() + r));
        shape.lineTo(bar.bottomRight());
        shape.closeSubpath();
        p.fillPath(shape, fill);
        // A day without data still gets its bar; the missing figure is what tells it from a
        // measured score.
        if (point.hasData) {
            p.setPen(colour);
            TextStyle figure = small;
            figure.weight = 700;
            p.setFont(figure.tabularFont());
            p.drawText(QRectF(bar.center().x() - 30, bar.top() - 20, 60, 18), Qt::AlignCenter,
                       QString::number(qRound(point.score)));
        }
        const bool today = labelOf(i) == StatisticsTexts::today();
        TextStyle label = small;
        if (today)
            label.weight = 700;
        // Sets the font again for each label, since the figure above may have left its bold
        // tabular one in the painter.
        p.setFont(label.font());
        p.setPen(today ? theme.colors.primary : theme.colors.onSurfaceVariant);
        p.drawText(QRectF(bar.center().x() - 30, chartHeight, 60, labelHeight), Qt::AlignCenter, labelOf(i));
    }
}

HealthScoreGraph::HealthScoreGraph(DatabaseService &database, int days, QWidget *parent)
    : QWidget(parent), _database(database), _days(days), _slot(this)
{
    // Fills the slot with the loading state; reading the database waits for the first showEvent.
    build();
}

HealthScoreGraph::~HealthScoreGraph() = default;

void HealthScoreGraph::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The calculator doubles as the mark that loading has begun, so hiding and showing the widget
    // again doesn't reload. It is set before _loadData runs, which copies it.
    if (_scoreCalculator)
        return;
    _scoreCalculator.emplace();
    detach(_loadData());
}

// Turns one day into a point and keeps failures to that day, so the others still load. A day with
// neither focus nor break sessions gives 100 without data, an analysed day its score with data,
// and an error is printed and gives 0 without data. The calculator comes by value and the database
// is taken from the member up front, so nothing after a co_await reads the widget.
QCoro::Task<DailyScorePoint> HealthScoreGraph::_calculateHealthScoreForDate(QDate day, HealthScoreCalculator calculator,
                                                                           const AppLocalizations *texts)
{
    DatabaseService &database = _database;
    const QDateTime at = day.startOfDay();
    try {
        const DailyStats stats = co_await database.getStatsForDate(at);
        if (stats.focusSessions.empty() && stats.breakSessions.empty())
            co_return DailyScorePoint{at, 100, false};
        const HealthScoreResult result = co_await calculator.analyzeHealthBehavior(stats, *texts);
        co_return DailyScorePoint{at, double(result.score), true};
    } catch (...) {
        consoleLine(QStringLiteral("Error calculating score for %1: %2")
                        .arg(day.toString(Qt::ISODate), errorText(std::current_exception())));
    }
    co_return DailyScorePoint{at, 0, false};
}

QCoro::Task<> HealthScoreGraph::_loadData()
{
    const QPointer<HealthScoreGraph> self(this);
    const AppLocalizations *texts = &AppLocalizations::of(this);
    const HealthScoreCalculator calculator = _scoreCalculator.value_or(HealthScoreCalculator());
    const int days = _days;
    try {
        // Read once, so a load that runs across midnight still covers consecutive days ending on
        // the same date.
        const QDate today = clock().now().date();
        std::vector<DailyScorePoint> points;
        // Goes from the oldest day to today, the order in which the bars are drawn: for 7 days,
        // back runs from 6 to 0. The widget may vanish during any wait, hence the test before each
        // use of it.
        for (int back = days - 1; back >= 0; --back) {
            if (!self)
                co_return;
            DailyScorePoint point = co_await self->_calculateHealthScoreForDate(today.addDays(-back), calculator, texts);
            points.push_back(point);
        }
        if (!self)
            co_return;
        // The points are swapped in as a whole after the last day has arrived, so a half-finished
        // load never shows.
        _points = std::move(points);
        _loading = false;
        build();
    } catch (...) {
        consoleLine(QStringLiteral("Error loading health score history: ") + errorText(std::current_exception()));
        // _points is left as it was: earlier bars are drawn again, while a failed first load finds
        // it empty and shows the no-data notice.
        if (self) {
            self->_loading = false;
            self->build();
        }
    }
}

void HealthScoreGraph::build()
{
    // Both point into the panel about to be replaced. Clearing them first makes the accessors
    // return null in states that create no bars or no button.
    _bars = nullptr;
    _refresh = nullptr;
    const AppTheme &theme = currentTheme();
    auto *panel = new GlassPanel(GlassLevel::card);
    panel->setShowBorder(true);
    panel->setPadding(QMargins(20, 16, 20, 16));
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    QWidget *trailing = nullptr;
    if (_loading) {
        trailing = new ProgressSpinner(18);
    } else {
        _refresh = new GlyphButton(QStringLiteral("refreshCw"), 18);
        _refresh->setObjectName(QStringLiteral("refreshChart"));
        _refresh->setToolTip(StatisticsTexts::refresh());
        _refresh->setOnTap([this] { detach(_loadData()); });
        trailing = _refresh;
    }
    layout->addWidget(new CardHeader(QStringLiteral("trendingUp"), theme.colors.primary, StatisticsTexts::trendTitle(), trailing));
    _noData = false;
    if (_loading) {
        // Also true for an empty list, so having no points at all and having only points without
        // data end in the same notice.
        layout->addWidget(area(new ProgressSpinner));
    } else if (std::none_of(_points.begin(), _points.end(), [](const DailyScorePoint &p) { return p.hasData; })) {
        _noData = true;
        auto *empty = new QWidget;
        auto *column = new QVBoxLayout(empty);
        column->addWidget(new GlyphView(QStringLiteral("chartColumn"), 40, theme.colors.onSurfaceVariant), 0, Qt::AlignHCenter);
        auto *text = new ElidedLabel(&TextTheme::bodyMedium);
        text->setColourRole(&ColorScheme::onSurfaceVariant);
        text->setText(StatisticsTexts::noData());
        text->setAlignment(Qt::AlignCenter);
        column->addWidget(text);
        layout->addWidget(area(empty));
    } else {
        layout->addWidget(_bars = new ScoreBars(_points, clock().now().date()));
        auto *legend = new QHBoxLayout;
        legend->setSpacing(14);
        legend->addStretch(1);
        // Each sample is the lowest score of its band, so the legend takes its colours from the
        // same function as the bars.
        legend->addWidget(legendEntry(scoreBarColour(80), StatisticsTexts::excellent()));
        legend->addWidget(legendEntry(scoreBarColour(60), StatisticsTexts::good()));
        legend->addWidget(legendEntry(scoreBarColour(40), StatisticsTexts::fair()));
        legend->addWidget(legendEntry(scoreBarColour(0), StatisticsTexts::poor()));
        legend->addStretch(1);
        layout->addLayout(legend);
    }
    panel->setChild(content);
    _slot.replace(panel);
}

} // namespace lumivanta
