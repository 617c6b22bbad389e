/*
 * Loads a year of daily statistics, turns each day into a score and paints the scores as a grid of
 * squares. The first show event starts the loading coroutine, which fills the scores and the date
 * of today, clears the loading flag and calls build(). build() makes the card's whole content from
 * that state, a spinner while loading and the grid with its legend afterwards, and puts it into
 * the slot. The grid gets its own copy of the scores and converts between days, cells and pixels
 * for painting and tooltips.
 */
#include "app/widgets/health_score_heatmap.h"

#include "app/l10n/app_localizations.h"
#include "app/services/database_service.h"
#include "app/services/health_score_colors.h"
#include "core/clock.h"
#include "core/console.h"
#include "core/detach.h"
#include "app/utils/theme_palette.h"
#include "app/utils/theme_style.h"
#include "app/widgets/card_header.h"
#include "app/widgets/colour_shapes.h"
#include "app/widgets/elided_label.h"
#include "app/widgets/glass_panel.h"
#include "app/widgets/progress_spinner.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLocale>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

namespace lumivanta {

namespace {

// Made without a parent: the caller adds it to a layout or sets the parent itself. The fixed
// policy keeps a layout from stretching it.
ElidedLabel *smallMuted(const QString &text)
{
    auto *label = new ElidedLabel(&TextTheme::labelSmall);
    label->setColourRole(&ColorScheme::onSurfaceVariant);
    label->setText(text);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return label;
}

} // namespace

QColor heatmapColour(std::optional<int> score)
{
    // The empty case must be tested first, because the comparisons below read the value.
    if (!score || *score == 0)
        return withOpacity(QColor(0x9E, 0x9E, 0x9E), 0.1);
    const QColor balm = HealthScoreColors::balm();
    // Tested from the top down, so each step needs only its lower limit: 74 fails at 90 and 75 and
    // becomes amber.
    if (*score >= 90)
        return balm;
    if (*score >= 75)
        return withOpacity(balm, 0.6);
    if (*score >= 60)
        return withOpacity(HealthScoreColors::amber(), 0.4);
    if (*score >= 40)
        return withOpacity(HealthScoreColors::rose(), 0.6);
    return withOpacity(HealthScoreColors::rose(), 0.8);
}

// Qt counts weekdays from Monday 1 to Sunday 7, so a start on Wednesday (3) goes back 1 - 3 = -2
// days to its Monday.
HeatmapGrid::HeatmapGrid(QDate start, QDate today, QHash<QDate, int> scores, QWidget *parent)
    : QWidget(parent),
      _start(start),
      _today(today),
      _gridStart(start.addDays(1 - start.dayOfWeek())),
      _scores(std::move(scores))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setMouseTracking(true);
}

// Full weeks since the first Monday, plus the week under way. With a start 365 days back this
// gives 53 columns, or 54 when today is a Monday: 371 / 7 + 1.
int HeatmapGrid::columns() const { return int(_gridStart.daysTo(_today) / 7) + 1; }

// Column 2, row 3 is 17 days after the first Monday. The first column can also give days before
// the start date; those are valid here but have no score.
QDate HeatmapGrid::dayAt(int column, int row) const
{
    const QDate day = _gridStart.addDays(qint64(column) * 7 + row);
    return day <= _today ? day : QDate();
}

// Squares repeat every 15 px, so column 2, row 3 begins at (30, 45).
QRect HeatmapGrid::cellRect(int column, int row) const
{
    return QRect(column * (cell + gap), row * (cell + gap), cell, cell);
}

std::optional<int> HeatmapGrid::scoreOf(const QDate &day) const
{
    if (day < _start || day > _today)
        return std::nullopt;
    const auto it = _scores.constFind(day);
    // A stored 0 means a day without sessions or a score of 0; both count as no score, so square
    // and tooltip agree.
    if (it == _scores.constEnd() || *it == 0)
        return std::nullopt;
    return *it;
}

QString HeatmapGrid::toolTipOf(const QDate &day) const
{
    const AppLocalizations &texts = AppLocalizations::of(this);
    const QString date = QLocale(QLocale::English).toString(day, QStringLiteral("MMM d, yyyy"));
    const std::optional<int> score = scoreOf(day);
    return score ? texts.heatmapScoreOn(*score, date) : texts.heatmapNoActivity(date);
}

// No gap follows the last square: 53 columns are 53 × 15 - 3 = 792 px wide, and seven rows are 102
// px high.
QSize HeatmapGrid::sizeHint() const { return QSize(columns() * (cell + gap) - gap, 7 * (cell + gap) - gap); }

bool HeatmapGrid::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const QPoint at = static_cast<QHelpEvent *>(event)->pos();
        const int column = at.x() / (cell + gap);
        const int row = at.y() / (cell + gap);
        // Without the row test, a point below Sunday would give a day of the following week.
        const QDate day = row < 7 ? dayAt(column, row) : QDate();
        // The division also assigns the gap to a square: x = 13 gives column 0, whose square
        // covers only 0 to 11, so the exact rectangle decides.
        if (day.isValid() && cellRect(column, row).contains(at)) {
            // Given the square's rectangle, Qt hides the tip once the pointer leaves that square.
            QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), toolTipOf(day), this,
                               cellRect(column, row));
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QWidget::event(event);
}

void HeatmapGrid::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int column = 0; column < columns(); ++column) {
        for (int row = 0; row < 7; ++row) {
            const QDate day = dayAt(column, row);
            if (!day.isValid())
                continue; // after today: no colour
            // Days before the start date have no score and so are painted grey, which fills up the
            // first column.
            p.setBrush(heatmapColour(scoreOf(day)));
            p.drawRoundedRect(QRectF(cellRect(column, row)), 2, 2);
        }
    }
}

HealthScoreHeatmap::HealthScoreHeatmap(DatabaseService &database, QWidget *parent)
    : QWidget(parent), _database(database), _slot(this)
{
    // Nothing is loaded yet, so this first build shows the spinner.
    build();
}

HealthScoreHeatmap::~HealthScoreHeatmap() = default;

void HealthScoreHeatmap::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The calculator doubles as the mark that loading has begun. It is set before the coroutine
    // starts, so a later show never begins a second load.
    if (_scoreCalculator)
        return;
    _scoreCalculator.emplace();
    detach(_loadData());
}

void HealthScoreHeatmap::changeEvent(QEvent *event)
{
    // build() writes the texts and picks the theme's tint, so a change of either needs new
    // content.
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::PaletteChange)
        _slot.rebuildLater([this] { build(); });
    QWidget::changeEvent(event);
}

QCoro::Task<> HealthScoreHeatmap::_loadData()
{
    // The widget can be deleted while the coroutine is suspended, so after an await no member may
    // be touched until this pointer has been checked.
    const QPointer<HealthScoreHeatmap> self(this);
    DatabaseService &database = _database;
    const AppLocalizations &texts = AppLocalizations::of(this);
    // A copy in the coroutine's own frame: the loop awaits on it without checking `self`, so it
    // must not depend on the widget being alive.
    const HealthScoreCalculator calculator = *_scoreCalculator;
    try {
        // Read once, so the queried range and the grid's last day agree even if midnight passes
        // during loading.
        const QDateTime now = clock().now();
        // The year starts on the calendar date 365 days back, not 365 × 24 hours back.
        const QDate start = now.date().addDays(-daysBack);
        const QMap<QDateTime, DailyStats> days = co_await database.getDailyStatsForRange(start.startOfDay(), now);
        if (!self)
            co_return;
        QHash<QDate, int> scores;
        scores.reserve(days.size());
        for (auto it = days.constBegin(); it != days.constEnd(); ++it) {
            int score = 0;
            // A day without any session keeps 0 and skips the analysis.
            if (!it->focusSessions.empty() || !it->breakSessions.empty())
                score = (co_await calculator.analyzeHealthBehavior(*it, texts)).score;
            scores.insert(it.key().date(), score);
        }
        // Checked again because each analysis in the loop may have suspended too.
        if (!self)
            co_return;
        // build() reads all three members, so they are set before it is called.
        _today = now.date();
        _scores = std::move(scores);
        _loading = false;
        build();
    } catch (...) {
        consoleLine(QStringLiteral("Error loading heatmap data: ") + errorText(std::current_exception()));
        // Goes through `self`, since the widget may be gone by the time an error arrives. After a
        // failed load `_scores` is still empty, so the grid comes up grey.
        if (self && self->isVisible()) {
            self->_today = clock().now().date();
            self->_loading = false;
            self->build();
        }
    }
}

// Makes new widgets on every call and hands them to the slot as one panel.
void HealthScoreHeatmap::build()
{
    const AppLocalizations &texts = AppLocalizations::of(this);
    auto *panel = new GlassPanel(GlassLevel::card);
    panel->setShowBorder(true);
    panel->setTint(AppColor::balmOn(currentTheme().brightness));
    panel->setPadding(QMargins(20, 18, 20, 16));
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    auto *header = new CardHeader(QStringLiteral("calendarDays"), AppColor::balmOn(currentTheme().brightness), texts.heatmapTitle());
    header->titleLabel()->setWeight(700);
    layout->addWidget(header);
    // Reset first, so grid() and scrollArea() return null while the spinner is shown.
    _grid = nullptr;
    _scroll = nullptr;
    if (_loading) {
        auto *holder = new QWidget;
        holder->setFixedHeight(loadingHeight);
        auto *centre = new QHBoxLayout(holder);
        centre->addWidget(new ProgressSpinner, 0, Qt::AlignCenter);
        layout->addWidget(holder);
    } else {
        auto *row = new QHBoxLayout;
        row->setSpacing(6);
        auto *labels = new QWidget;
        labels->setFixedWidth(28);
        // Each number is the grid row of that weekday, with Monday as 0.
        const std::pair<int, QString> marks[] = {{0, texts.heatmapMonday()}, {2, texts.heatmapWednesday()}, {4, texts.heatmapFriday()}};
        for (const auto &[weekdayRow, text] : marks) {
            ElidedLabel *label = smallMuted(text);
            label->setParent(labels);
            // Placed by hand to match the grid: Wednesday's label spans y 28 to 44, 2 px more than
            // its square (30 to 42) on both sides, so the two share a centre.
            label->setGeometry(0, weekdayRow * (HeatmapGrid::cell + HeatmapGrid::gap) - 2, 28, HeatmapGrid::cell + 4);
        }
        labels->setFixedHeight(7 * (HeatmapGrid::cell + HeatmapGrid::gap));
        row->addWidget(labels, 0, Qt::AlignTop);
        _grid = new HeatmapGrid(_today.addDays(-daysBack), _today, _scores);
        _scroll = new QScrollArea;
        _scroll->setFrameShape(QFrame::NoFrame);
        _scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        _scroll->setWidget(_grid);
        _scroll->setAutoFillBackground(false);
        _scroll->viewport()->setAutoFillBackground(false);
        // The vertical bar is off, so the height must hold all seven rows as well as the
        // horizontal bar below them.
        _scroll->setFixedHeight(_grid->sizeHint().height() + _scroll->horizontalScrollBar()->sizeHint().height() + 4);
        // Shown scrolled to its right end, so the current week is in view.
        QScrollBar *bar = _scroll->horizontalScrollBar();
        // The range is known only after layout, so the position is set when it changes, which
        // includes later resizes.
        connect(bar, &QScrollBar::rangeChanged, bar, [bar](int, int max) { bar->setValue(max); });
        row->addWidget(_scroll, 1);
        layout->addLayout(row);

        auto *legend = new QHBoxLayout;
        legend->setSpacing(4);
        legend->addStretch(1);
        legend->addWidget(smallMuted(texts.heatmapLess()));
        // One sample for each colour step, from no score up to 90. These follow the limits in
        // heatmapColour() and must change with them.
        for (std::optional<int> score : {std::optional<int>(), std::optional(39), std::optional(59), std::optional(74),
                                         std::optional(89), std::optional(90)})
            legend->addWidget(new ColourShape(heatmapColour(score), HeatmapGrid::cell, 2));
        legend->addWidget(smallMuted(texts.heatmapMore()));
        layout->addLayout(legend);
    }
    panel->setChild(content);
    _slot.replace(panel);
}

} // namespace lumivanta
