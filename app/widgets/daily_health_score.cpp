/*
 * Shows a spinner while loading and the score with its reasons afterwards, in each case by
 * building a new panel and handing it to the slot. The first showEvent() creates the calculator
 * and the two tweens, starts a calculation and then subscribes to the timer's phase and the
 * session stamp. A successful calculation stores its score and metrics, calls build() and, if the
 * card is visible, starts the animations. The tweens belong to the card and not to a panel, so a
 * rebuilt icon and bar carry on from the current animation values. A language or palette change
 * rebuilds from the stored result without calculating.
 */
#include "app/widgets/daily_health_score.h"

#include "app/l10n/app_localizations.h"
#include "app/screens/paragraph_text.h"
#include "app/services/database_service.h"
#include "core/console.h"
#include "core/detach.h"
#include "app/utils/theme_palette.h"
#include "app/utils/theme_style.h"
#include "app/widgets/card_header.h"
#include "app/widgets/colour_shapes.h"
#include "app/widgets/elided_label.h"
#include "app/widgets/glass_panel.h"
#include "app/widgets/glyph.h"
#include "app/widgets/health_band.h"
#include "app/widgets/health_metric_row.h"
#include "app/widgets/info_tip.h"
#include "app/widgets/modal_barrier.h"
#include "app/widgets/progress_spinner.h"
#include "app/widgets/tween.h"
#include "app/widgets/transparent_scroll.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace lumivanta {

namespace {

constexpr int iconMs = 800;
constexpr int barMs = 1500;
// The bar starts 300 ms after the icon and runs 1500 ms, so it ends at 1800 ms, one second after
// the icon has settled.
constexpr int barDelayMs = 300;

// The band icon: a circle tinted and ringed in the band colour, scaled by the icon animation.
class BandIcon : public QWidget
{
public:
    // The tween is borrowed and read at every paint without a null check. That holds because the
    // icon is built only once loading has ended, and the calculation that ends it starts after
    // showEvent() has created the tweens.
    BandIcon(QString icon, QColor colour, const Tween *scale) : _icon(std::move(icon)), _colour(colour), _scale(scale)
    {
        // The 56 px circle with its 2 px ring spans 58 px, which leaves 3 px on each side at scale
        // 1.
        setFixedSize(64, 64);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal s = _scale->toReal();
        // The origin moves to the centre before scaling, so the icon grows from its middle and not
        // from the top left corner.
        p.translate(width() / 2.0, height() / 2.0);
        p.scale(s, s);
        const QRectF circle(-28, -28, 56, 56);
        p.setPen(QPen(_colour, 2));
        p.setBrush(withOpacity(_colour, 0.12));
        p.drawEllipse(circle);
        drawGlyph(p, circle, _icon, 28, _colour);
    }

private:
    QString _icon;
    QColor _colour;
    const Tween *_scale;
};

// A faint track and a fill of the score's share times the bar animation, shaded from the band
// colour to the band colour at 80 %.
class ScoreBar : public QWidget
{
public:
    ScoreBar(qreal share, QColor colour, const Tween *progress) : _share(share), _colour(colour), _progress(progress)
    {
        setFixedHeight(10);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        const QRectF track(rect());
        const qreal r = track.height() / 2;
        p.setBrush(withOpacity(currentTheme().colors.onSurface, 0.08));
        p.drawRoundedRect(track, r, r);
        // A share of 0.75 on a track 400 px wide, with the animation half way, gives a fill of 150
        // px.
        const qreal w = track.width() * _share * _progress->toReal();
        // Without a score the share is 0, and before the animation starts its value is 0; either
        // way only the track shows.
        if (w <= 0 || !_colour.isValid())
            return;
        // The gradient spans the current fill and not the whole track, so its fainter end travels
        // with the growing edge.
        QLinearGradient shade(0, 0, w, 0);
        shade.setColorAt(0, _colour);
        shade.setColorAt(1, withOpacity(_colour, 0.8));
        p.setBrush(shade);
        p.drawRoundedRect(QRectF(0, 0, w, track.height()), r, r);
    }

private:
    qreal _share;
    QColor _colour;
    const Tween *_progress;
};

QVBoxLayout *column(QWidget *owner, int spacing)
{
    auto *layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

QFrame *divider()
{
    auto *line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    return line;
}

} // namespace

// Calculates nothing yet: _loading starts out true, so build() puts up the spinner, and the work
// waits for the first showEvent().
DailyHealthScore::DailyHealthScore(Deps deps, QWidget *parent)
    : QWidget(parent), _database(deps.database), _slot(this)
{
    _timerState.setBinding(std::move(deps.timerState));
    build();
}

DailyHealthScore::~DailyHealthScore() = default;

// The tweens are null until the card is first shown, which reads as 0 here and in progress().
qreal DailyHealthScore::iconScale() const { return _iconAnimation ? _iconAnimation->toReal() : 0; }
qreal DailyHealthScore::progress() const { return _progressAnimation ? _progressAnimation->toReal() : 0; }

QString DailyHealthScore::bandLabel() const
{
    return _score && !_loading ? healthBand(*_score, AppLocalizations::of(this)).label : QString();
}

QList<QWidget *> DailyHealthScore::metricRows() const
{
    QList<QWidget *> rows;
    if (_metricsBox)
        for (HealthMetricRow *row : _metricsBox->findChildren<HealthMetricRow *>())
            rows << row;
    return rows;
}

// The calculator doubles as the mark of a first show: once it exists, later shows leave before
// creating tweens or subscriptions again. The tweens must come before the calculation, whose
// build() passes them to the icon and the bar.
void DailyHealthScore::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (_scoreCalculator)
        return;
    _scoreCalculator.emplace();
    _iconAnimation = new Tween(this, iconMs, QEasingCurve::OutElastic, 0.0);
    _progressAnimation = new Tween(this, barMs, QEasingCurve::OutCubic, 0.0);
    detach(_calculateHealthScore());
    startEffect();
}

void DailyHealthScore::changeEvent(QEvent *event)
{
    // Texts and colours are read while building, so new ones need new content. The rebuild is put
    // off because the event can arrive while the current views are still handling something.
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::PaletteChange)
        _slot.rebuildLater([this] { build(); });
    QWidget::changeEvent(event);
}

// Follows both sources with one handler, which starts nothing while the card is hidden or still
// loading. _loading is not set again for a recalculation, so the previous score stays on view
// until the new one is ready.
void DailyHealthScore::startEffect()
{
    const auto recalculate = [this] {
        if (isVisible() && !_loading)
            detach(_calculateHealthScore());
    };
    // A notifier unsubscribes when it is destroyed, so both are kept in _effect for the life of
    // the card.
    _effect.push_back(_timerState.addNotifier(recalculate));
    _effect.push_back(_database.sessionUpdate.addNotifier(recalculate));
}

// The card can be deleted while this coroutine is suspended, so `self` is tested after each
// co_await before a member is touched. What is needed across the waits, the database reference,
// the texts and a copy of the calculator, is held in locals and not reached through the card.
QCoro::Task<> DailyHealthScore::_calculateHealthScore()
{
    const QPointer<DailyHealthScore> self(this);
    DatabaseService &database = _database;
    const AppLocalizations &texts = AppLocalizations::of(this);
    const HealthScoreCalculator calculator = _scoreCalculator.value_or(HealthScoreCalculator());
    try {
        const DailyStats stats = co_await database.getTodayStats();
        if (!self)
            co_return;
        HealthScoreResult result = co_await calculator.analyzeHealthBehavior(stats, texts);
        if (!self)
            co_return;
        _score = result.score;
        _metrics = std::move(result.metrics);
        // Cleared before build(), which chooses between the spinner and the score by this flag.
        _loading = false;
        ++_calculations;
        build();
        // Used for the log line only; buildScore() derives the same share for the bar. A score of
        // 75 gives 0.75, one of 120 is held at 1.
        const double factor = std::clamp(result.score, 0, 100) / 100.0;
        consoleLine(QStringLiteral("🎯 Health Score: %1, Progress Width Factor: %2").arg(result.score).arg(factor));
    } catch (...) {
        consoleLine(QStringLiteral("Error calculating health score: ") + errorText(std::current_exception()));
        // For a visible card a failure also ends loading and counts as a calculation. The last
        // score and metrics stay as they were; if there is no score yet, buildScore() shows its
        // dash.
        if (self && self->isVisible()) {
            self->_loading = false;
            ++self->_calculations;
            self->build();
        }
        // Leaves before startAnimations(), so the icon and the bar wait for a calculation that
        // succeeds.
        co_return;
    }
    if (self && self->isVisible())
        startAnimations();
}

void DailyHealthScore::startAnimations()
{
    // A finished animation has reached its target and does not run again.
    _iconAnimation->setTarget(1.0);
    // With the card as context the timer is dropped if the card is deleted first. Visibility is
    // tested again when it fires, since the card may have been hidden in the meantime.
    QTimer::singleShot(barDelayMs, this, [this] {
        if (isVisible())
            _progressAnimation->setTarget(1.0);
    });
}

void DailyHealthScore::build()
{
    auto *panel = new GlassPanel(GlassLevel::card);
    panel->setShowBorder(true);
    panel->setPadding(QMargins(20, 18, 20, 20));
    if (_loading) {
        auto *holder = new QWidget;
        // The 38 is the panel's vertical padding, 18 above and 20 below: a holder of 162 px brings
        // the padded content to loadingHeight.
        holder->setFixedHeight(loadingHeight - 38);
        auto *centre = new QHBoxLayout(holder);
        centre->addWidget(new ProgressSpinner, 0, Qt::AlignCenter);
        panel->setChild(holder);
    } else {
        if (_score)
            panel->setTint(healthBand(*_score, AppLocalizations::of(this)).colour);
        panel->setChild(buildScore());
    }
    _slot.replace(panel);
}

// Builds the content from the stored score and metrics and points the view members at the new
// widgets. The tweens outlive each content, so their signal is connected with the content as
// context: the connection goes when the content is deleted, and rebuilds do not pile up
// connections.
QWidget *DailyHealthScore::buildScore()
{
    const AppLocalizations &texts = AppLocalizations::of(this);
    const AppTheme &theme = currentTheme();
    const QColor muted = theme.colors.onSurfaceVariant;
    // Without a score: a dash in the neutral text colour, no band.
    const std::optional<HealthBand> band = _score ? std::optional(healthBand(*_score, texts)) : std::nullopt;
    const QColor colour = band ? band->colour : muted;

    auto *content = new QWidget;
    QVBoxLayout *layout = column(content, 14);
    auto *header = new CardHeader(QStringLiteral("heartPulse"), colour, texts.healthScoreTitle(),
                                  _info = new InfoTip(texts.healthScoreExplanation(), muted));
    header->titleLabel()->setWeight(700);
    layout->addWidget(header);

    auto *scoreRow = new QHBoxLayout;
    scoreRow->setSpacing(16);
    scoreRow->addWidget(new BandIcon(band ? band->icon : QStringLiteral("heartPulse"), colour, _iconAnimation));
    _scoreLabel = new ElidedLabel(&TextTheme::displayLarge);
    _scoreLabel->setText(_score ? QString::number(*_score) : QStringLiteral("–"));
    _scoreLabel->setColour(colour);
    _scoreLabel->setWeight(700);
    _scoreLabel->setTabular(true);
    // A fixed width holds the label at its size hint; it could otherwise be squeezed by the layout
    // until the number is elided.
    _scoreLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *outOf = new ElidedLabel(&TextTheme::titleMedium);
    outOf->setText(QStringLiteral("/100"));
    outOf->setColourRole(&ColorScheme::onSurfaceVariant);
    outOf->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    scoreRow->addWidget(_scoreLabel, 0, Qt::AlignVCenter);
    scoreRow->addWidget(outOf, 0, Qt::AlignVCenter);
    if (band) {
        TextStyle chip = theme.textTheme.labelMedium;
        chip.weight = 700;
        scoreRow->addWidget(new TextChip(band->label, colour, Qt::white, chip.font(), 999), 0, Qt::AlignVCenter);
    }
    scoreRow->addStretch(1);
    layout->addLayout(scoreRow);

    // Held to 0 to 100 so the fill cannot outgrow the track, while the label above shows the score
    // as it is.
    const qreal share = _score ? std::clamp(*_score, 0, 100) / 100.0 : 0;
    layout->addWidget(new ScoreBar(share, colour, _progressAnimation));
    if (band) {
        auto *description = new ParagraphText(&TextTheme::bodyMedium);
        description->setText(band->description);
        layout->addWidget(description);
    }

    // The previous button and box live on until their deferred deletion, so the guarded pointers
    // would still find them. Clearing both keeps the accessors from returning old views when the
    // new content has none.
    _viewAll = nullptr;
    _metricsBox = nullptr;
    if (!_metrics.empty()) {
        layout->addWidget(divider());
        auto *heading = new ElidedLabel(&TextTheme::titleSmall);
        heading->setWeight(700);
        heading->setText(texts.healthTodaysAnalysis());
        layout->addWidget(heading);
        _metricsBox = new QWidget;
        QVBoxLayout *rows = column(_metricsBox, 4);
        // With five metrics three rows appear and the button names all five; with three or fewer
        // there is no button.
        for (size_t i = 0; i < _metrics.size() && i < size_t(shownMetrics); ++i)
            rows->addWidget(new HealthMetricRow(_metrics[i]));
        layout->addWidget(_metricsBox);
        if (_metrics.size() > size_t(shownMetrics)) {
            _viewAll = new QPushButton(texts.healthViewAllFactors(int(_metrics.size())));
            setButtonKind(_viewAll, ButtonKind::text);
            _viewAll->setCursor(Qt::PointingHandCursor);
            connect(_viewAll, &QPushButton::clicked, this, [this] { _showAllMetrics(); });
            layout->addWidget(_viewAll, 0, Qt::AlignLeft);
        }
    }
    // The animated views repaint with each step.
    for (Tween *tween : {_iconAnimation, _progressAnimation})
        if (tween)
            connect(tween, &Tween::changed, content, [content] { content->update(); });
    return content;
}

// Makes a row for each stored metric at the moment of opening, not just for the first few as the
// card does, and returns the overlay that shows them.
ModalBarrier *DailyHealthScore::_showAllMetrics()
{
    const AppLocalizations &texts = AppLocalizations::of(this);
    auto *sheet = new GlassPanel(GlassLevel::sheet);
    sheet->setShowBorder(true);
    sheet->setPadding(QMargins(24, 20, 24, 16));
    auto *content = new QWidget;
    QVBoxLayout *layout = column(content, 12);
    auto *title = new ElidedLabel(&TextTheme::titleLarge);
    title->setText(texts.healthDetailedAnalysis());
    layout->addWidget(title);
    auto *list = new QWidget;
    QVBoxLayout *rows = column(list, 4);
    for (const HealthMetric &m : _metrics)
        rows->addWidget(new HealthMetricRow(m));
    // Takes up spare height below the rows, so a short list stays at the top and is not spread
    // out.
    rows->addStretch(1);
    auto *scroll = new QScrollArea;
    makeTransparentScroll(*scroll);
    scroll->setWidget(list);
    // Has to follow setWidget(), which turns the background fill on for the widget it is given.
    list->setAutoFillBackground(false);
    // The list alone takes the remaining height, which keeps the title and the close button in
    // view while it scrolls.
    layout->addWidget(scroll, 1);
    auto *close = new QPushButton(texts.healthClose());
    close->setObjectName(QStringLiteral("closeAnalysis"));
    setButtonKind(close, ButtonKind::text);
    layout->addWidget(close, 0, Qt::AlignRight);
    sheet->setChild(content);
    ModalBarrier *overlay = ModalBarrier::open(this, sheet, QSize(520, 600));
    connect(close, &QPushButton::clicked, overlay, &ModalBarrier::close);
    return overlay;
}

} // namespace lumivanta
