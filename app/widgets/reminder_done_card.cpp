/*
 * Combines completion counts from the database with the reminder list of the service, and build()
 * draws both into a new panel. The first show starts the work: it subscribes to changes and runs
 * _load(), which stores three count maps in _counts and calls build(). A change of the reminders,
 * the language or the palette redraws from the counts already held, while a session change loads
 * them again. Until the first load ends, _counts is empty and the count columns show dashes.
 */
#include "app/widgets/reminder_done_card.h"

#include "app/l10n/app_localizations.h"
#include "app/reminders/reminder_display.h"
#include "app/reminders/reminder_icon_name.h"
#include "app/screens/paragraph_text.h"
#include "app/services/database_service.h"
#include "app/services/reminder_service.h"
#include "core/clock.h"
#include "core/detach.h"
#include "app/utils/theme_palette.h"
#include "app/utils/theme_style.h"
#include "app/widgets/colour_shapes.h"
#include "app/widgets/elided_label.h"
#include "app/widgets/glass_panel.h"
#include "app/widgets/glyph_view.h"
#include "app/widgets/tinted_icon_tile.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace lumivanta {

namespace {

constexpr int countWidth = 56;

ElidedLabel *countCell(const QString &text, const QColor &colour)
{
    auto *cell = new ElidedLabel(&TextTheme::titleSmall);
    cell->setText(text);
    cell->setColour(colour);
    cell->setTabular(true);
    cell->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cell->setFixedWidth(countWidth);
    return cell;
}

} // namespace

CompletionWindows completionWindows(const QDateTime &now)
{
    const QDate day = now.toLocalTime().date();
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday, so on Wednesday the 14th the week starts
    // at addDays(1 - 3), the 12th. On Wednesday the 2nd it starts in the previous month, so the
    // week can reach back beyond monthStart. startOfDay() gives the first valid moment where a
    // clock change skips midnight.
    return {day.startOfDay(), day.addDays(1 - day.dayOfWeek()).startOfDay(), QDate(day.year(), day.month(), 1).startOfDay(),
            day.addDays(1).startOfDay()};
}

ReminderDoneCard::ReminderDoneCard(Deps deps, QWidget *parent)
    : QWidget(parent), _database(deps.database), _reminders(deps.reminders), _slot(this)
{
    build();
}

ReminderDoneCard::~ReminderDoneCard() = default;

void ReminderDoneCard::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (_started)
        return;
    // A later show, after a hide, must neither subscribe twice nor load again.
    _started = true;
    detach(_reminders.initialize());
    // The notifiers unsubscribe when destroyed, and _effects is declared after _slot, so they go
    // before the slot their callback uses. addNotifier() does not call back for the present value,
    // hence the explicit first load below.
    _effects.push_back(_reminders._remindersSignal().addNotifier([this] { _slot.rebuildLater([this] { build(); }); }));
    _effects.push_back(_database.sessionUpdate.addNotifier([this] { detach(_load()); }));
    detach(_load());
}

void ReminderDoneCard::changeEvent(QEvent *event)
{
    // Texts and colours are read in build(), so a new language or palette needs the whole content
    // made again.
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::PaletteChange)
        _slot.rebuildLater([this] { build(); });
    QWidget::changeEvent(event);
}

QCoro::Task<> ReminderDoneCard::_load()
{
    // The card may be deleted while a query is awaited. Between the first await and the check of
    // self the coroutine uses only its own locals; `database` is one of them so that no later
    // query goes through `this`. The database itself must outlive the load.
    const QPointer<ReminderDoneCard> self(this);
    DatabaseService &database = _database;
    const CompletionWindows w = completionWindows(clock().now());
    Counts counts;
    counts.today = co_await database.getReminderCompletionCountsBetween(w.today, w.end);
    counts.week = co_await database.getReminderCompletionCountsBetween(w.weekStart, w.end);
    counts.month = co_await database.getReminderCompletionCountsBetween(w.monthStart, w.end);
    if (!self)
        co_return;
    // Stored only after the third query, so a rebuild in between never mixes old and new columns.
    _counts = std::move(counts);
    ++_loads;
    build();
}

std::vector<Reminder> ReminderDoneCard::listed() const
{
    std::vector<Reminder> rows;
    for (const Reminder &r : _reminders.reminders.value()) {
        // False without counts, so before the first load only enabled, unhidden reminders are
        // listed. Afterwards a disabled one with 3 completions this month stays in the list; with
        // 0 it drops out.
        const bool completedThisMonth = _counts && Counts::of(_counts->month, r.id) > 0;
        if ((r.enabled && !r.hidden) || completedThisMonth)
            rows.push_back(r);
    }
    return rows;
}

QList<QStringList> ReminderDoneCard::rowTexts() const { return _rowTexts; }

void ReminderDoneCard::build()
{
    const AppLocalizations &texts = AppLocalizations::of(this);
    const AppTheme &theme = currentTheme();
    const QColor balm = AppColor::balmOn(theme.brightness);
    const QColor muted = withOpacity(theme.colors.onSurfaceVariant, 0.55);

    auto *panel = new GlassPanel(GlassLevel::card);
    panel->setShowBorder(true);
    panel->setTint(balm);
    panel->setPadding(QMargins(20, 18, 20, 16));
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);

    auto *header = new QHBoxLayout;
    header->setSpacing(12);
    header->addWidget(new GlyphView(QStringLiteral("circleCheck"), 22, balm), 0, Qt::AlignTop);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    auto *title = new ElidedLabel(&TextTheme::titleLarge);
    title->setText(texts.doneCardTitle());
    auto *subtitle = new ElidedLabel(&TextTheme::bodySmall);
    subtitle->setColourRole(&ColorScheme::onSurfaceVariant);
    subtitle->setText(texts.doneCardSubtitle());
    titles->addWidget(title);
    titles->addWidget(subtitle);
    header->addLayout(titles, 1);
    layout->addLayout(header);

    // Both describe the content being built, so they start afresh here; an empty list then leaves
    // no rows and no hint.
    _rowTexts.clear();
    _hintShown = false;
    const std::vector<Reminder> rows = listed();
    if (rows.empty()) {
        auto *empty = new ParagraphText(&TextTheme::bodySmall);
        empty->setText(texts.remindersEmpty());
        layout->addWidget(empty);
    } else {
        auto *heads = new QHBoxLayout;
        heads->addStretch(1);
        for (const QString &head : {texts.doneCardToday(), texts.doneCardWeek(), texts.doneCardMonth()}) {
            auto *label = new ElidedLabel(&TextTheme::labelSmall);
            label->setText(head.toUpper());
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            label->setFixedWidth(countWidth);
            heads->addWidget(label);
        }
        layout->addLayout(heads);
        bool anyThisMonth = false;
        for (size_t i = 0; i < rows.size(); ++i) {
            const Reminder &r = rows[i];
            if (i > 0)
                layout->addWidget(new Hairline);
            const QColor tone = ReminderDisplay::reminderTone(r).on(theme.brightness);
            auto *row = new QHBoxLayout;
            row->setSpacing(10);
            row->addWidget(new TintedIconTile(reminderIconName(r), tone, 32));
            auto *name = new ElidedLabel(&TextTheme::titleSmall);
            name->setText(ReminderDisplay::displayTitle(r, texts));
            row->addWidget(name, 1);
            QStringList shown{name->text()};
            // A null column means not loaded yet and gives a dash, as distinct from a loaded 0. An
            // id missing from a loaded map counts as 0.
            const QHash<QString, int> *columns[] = {_counts ? &_counts->today : nullptr, _counts ? &_counts->week : nullptr,
                                                    _counts ? &_counts->month : nullptr};
            for (int c = 0; c < 3; ++c) {
                const std::optional<int> count = columns[c] ? std::optional(Counts::of(*columns[c], r.id)) : std::nullopt;
                const QString text = count ? QString::number(*count) : QStringLiteral("–");
                // Counts of 0, 2 and 5 give muted, onSurface and onSurface; a today of 2 would
                // take the reminder's tone.
                const QColor colour = !count || *count == 0 ? muted : c == 0 ? tone : theme.colors.onSurface;
                row->addWidget(countCell(text, colour));
                shown << text;
            }
            if (_counts && Counts::of(_counts->month, r.id) > 0)
                anyThisMonth = true;
            layout->addLayout(row);
            _rowTexts << shown;
        }
        // Also shown before the first load, when nothing is known of this month.
        if (!_counts || !anyThisMonth) {
            _hintShown = true;
            auto *hint = new QHBoxLayout;
            hint->setSpacing(8);
            hint->addWidget(new GlyphView(QStringLiteral("info"), 14, theme.colors.onSurfaceVariant), 0, Qt::AlignTop);
            auto *text = new ParagraphText(&TextTheme::bodySmall);
            text->setText(texts.doneCardHint());
            hint->addWidget(text, 1);
            layout->addLayout(hint);
        }
    }
    panel->setChild(content);
    _slot.replace(panel);
}

} // namespace lumivanta
