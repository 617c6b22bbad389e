/*
 * Puts a fixed header above a body that is thrown away and built anew whenever something it shows
 * has changed. The service's two signals and language or palette changes meet in rebuildLater(),
 * which folds a burst of them into one buildBody() on a later turn of the event loop. Switches,
 * taps and the restore button act on the service or open the editor and leave the page alone; it
 * changes when the service's signals say so. The service is held by reference throughout, so it
 * must outlive the page.
 */
#include "app/screens/reminders/reminder_screen.h"

#include "app/l10n/app_localizations.h"
#include "app/reminders/reminder_display.h"
#include "app/reminders/reminder_icon_name.h"
#include "app/screens/paragraph_text.h"
#include "app/screens/reminders/reminder_editor_sheet.h"
#include "app/services/reminder_service.h"
#include "core/detach.h"
#include "app/utils/theme_style.h"
#include "app/widgets/centred_column.h"
#include "app/widgets/elided_label.h"
#include "app/widgets/grouped_row.h"
#include "app/widgets/grouped_section.h"
#include "app/widgets/pill_button.h"
#include "app/widgets/text_button.h"
#include "app/widgets/tinted_icon_tile.h"
#include "app/widgets/toned_pill.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace lumivanta {

namespace {

// "Every 20 min", with " · 08:00–18:00" when both ends of the window are stored.
QString subtitleOf(const Reminder &r, const AppLocalizations &texts)
{
    QString text = texts.remindersEvery(r.intervalMinutes);
    // Tests whether both ends are present, not their values, so a window that starts at minute 0
    // (midnight) still gets its suffix.
    if (r.activeFromMinute && r.activeUntilMinute)
        text += QStringLiteral(" · ") + formatMinuteOfDay(*r.activeFromMinute) + QStringLiteral("–")
                + formatMinuteOfDay(*r.activeUntilMinute);
    return text;
}

// Builds one list row without a parent; the section it is put into takes it over. A count of 0
// leaves the pill out altogether. The object name set here is the key by which shownIds() and
// rowOf() find the row again.
GroupedRow *reminderRow(const Reminder &r, int doneCount, ReminderService &service, QWidget *context)
{
    const AppLocalizations &texts = AppLocalizations::of(context);
    const Brightness b = currentTheme().brightness;
    auto *trailing = new QWidget;
    auto *row = new QHBoxLayout(trailing);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    if (doneCount > 0) {
        auto *pill = new TonedPill(QStringLiteral("check"), QString::number(doneCount), AppColor::balmOn(b));
        pill->setObjectName(QStringLiteral("doneToday"));
        pill->setToolTip(texts.remindersDoneToday(doneCount));
        row->addWidget(pill);
    }
    auto *toggle = new QCheckBox;
    toggle->setObjectName(QStringLiteral("enabled"));
    toggle->setChecked(r.enabled);
    // The callbacks keep copies, because r refers into the service's list, which may have changed
    // by the time the switch is used.
    const QString id = r.id;
    // Connected after setChecked(), so that showing the stored state does not write it back to the
    // service.
    QObject::connect(toggle, &QCheckBox::toggled, toggle,
                     [&service, id](bool on) { detach(service.setReminderEnabled(id, on)); });
    row->addWidget(toggle);

    auto *tile = new TintedIconTile(reminderIconName(r), ReminderDisplay::reminderTone(r).on(b), 32);
    auto *grouped = new GroupedRow(tile, ReminderDisplay::displayTitle(r, texts), trailing);
    grouped->setObjectName(QStringLiteral("reminder-") + r.id);
    grouped->setSubtitle(subtitleOf(r, texts));
    grouped->setDisabled(!r.enabled);
    // The editor receives the reminder as it was when the row was built; a change of the list
    // brings new rows with new copies.
    const Reminder shown = r;
    grouped->setOnTap([&service, shown, grouped] { showReminderEditor(grouped, service, shown); });
    return grouped;
}

QWidget *emptyState(const AppLocalizations &texts)
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 32, 0, 16);
    column->setSpacing(12);
    column->addWidget(new TintedIconTile(QStringLiteral("bellPlus"), currentTheme().colors.onSurfaceVariant, 56), 0,
                      Qt::AlignHCenter);
    auto *text = new ElidedLabel(&TextTheme::titleMedium);
    text->setObjectName(QStringLiteral("emptyState"));
    text->setText(texts.remindersEmpty());
    text->setAlignment(Qt::AlignCenter);
    column->addWidget(text);
    return box;
}

} // namespace

ReminderScreen::ReminderScreen(ReminderService &reminders, QWidget *parent) : QWidget(parent), _reminders(reminders)
{
    const AppLocalizations &texts = AppLocalizations::of(this);
    auto *header = new QWidget;
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(0, 0, 0, 8);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(4);
    auto *title = new ElidedLabel(&TextTheme::displayLarge);
    title->setText(texts.remindersTitle());
    auto *subtitle = new ParagraphText(&TextTheme::bodyMedium);
    subtitle->setColour([](const AppTheme &t) { return t.colors.onSurfaceVariant; });
    subtitle->setText(texts.remindersSubtitle());
    titles->addWidget(title);
    titles->addWidget(subtitle);
    headerRow->addLayout(titles, 1);
    ReminderService &service = _reminders;
    // No reminder is passed here, which is how the editor is asked for a new one; a row passes its
    // own copy instead.
    auto *add = new PillButton(texts.remindersNew(), QStringLiteral("plus"), AppColor::tideOn(currentTheme().brightness),
                               [this, &service] { showReminderEditor(this, service, std::nullopt); });
    add->setObjectName(QStringLiteral("newReminder"));
    _new = add;
    headerRow->addWidget(add, 0, Qt::AlignBottom);

    // The slot stays in the layout for the life of the page, and buildBody() swaps the widget
    // inside it, so the header is untouched by a rebuild.
    auto *slot = new QWidget;
    _bodySlot = new QVBoxLayout(slot);
    _bodySlot->setContentsMargins(0, 0, 0, 0);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new CentredColumn({header, slot}, maxColumnWidth));

    // A QPropertyNotifier unsubscribes when it is destroyed. Keeping both in _cells holds the
    // subscriptions open and ends them with the page, before its QWidget base goes.
    _cells.push_back(_reminders._remindersSignal().addNotifier([this] { rebuildLater(); }));
    _cells.push_back(_reminders._doneTodaySignal().addNotifier([this] { rebuildLater(); }));
    // The first body is built directly, not through rebuildLater(), so shownIds() and rowOf() have
    // something to search as soon as the constructor returns.
    buildBody();
}

ReminderScreen::~ReminderScreen() = default;

void ReminderScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Both calls are started on each show and not awaited; what they bring reaches the page
    // through the signals.
    detach(_reminders.initialize());
    detach(_reminders.refreshDoneToday());
}

// A palette change needs new rows too, because the pill and tile colours are worked out for the
// current brightness while a row is built.
void ReminderScreen::changeEvent(QEvent *event)
{
    // The header keeps its texts until the page is opened again; the list follows at once.
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::PaletteChange)
        rebuildLater();
    QWidget::changeEvent(event);
}

void ReminderScreen::rebuildLater()
{
    // Rows may be among the views whose action led here: they are replaced on the next turn.
    if (_rebuildPending)
        return;
    _rebuildPending = true;
    // The flag is cleared before the build, so a change that arrives during it queues another one.
    // With the page as context object, Qt drops the call if the page is destroyed first.
    QTimer::singleShot(0, this, [this] {
        _rebuildPending = false;
        buildBody();
    });
}

QStringList ReminderScreen::shownIds() const
{
    QStringList ids;
    if (!_body)
        return ids;
    // The prefix is nine characters long: "reminder-water" gives "water".
    for (const GroupedRow *row : _body->findChildren<GroupedRow *>())
        if (row->objectName().startsWith(QLatin1String("reminder-")))
            ids << row->objectName().mid(9);
    return ids;
}

QWidget *ReminderScreen::rowOf(const QString &id) const
{
    // The search starts at the current body, so rows of a replaced body that still waits for its
    // deletion are not found.
    return _body ? _body->findChild<QWidget *>(QStringLiteral("reminder-") + id) : nullptr;
}

void ReminderScreen::buildBody()
{
    if (_body) {
        _bodySlot->removeWidget(_body);
        _body->hide();
        _body->deleteLater();
    }
    // The button belonged to the old body. Unless it is cleared, restoreButton() would return a
    // dying widget whenever the new body has nothing to restore.
    _restore = nullptr;
    const AppLocalizations &texts = AppLocalizations::of(this);
    _body = new QWidget;
    auto *column = new QVBoxLayout(_body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    const std::vector<Reminder> &all = _reminders.reminders.value();
    // An empty list is read as not loaded yet. A list whose reminders are all hidden is not empty
    // and takes the other branch.
    if (all.empty()) {
        auto *loading = new ElidedLabel(&TextTheme::bodySmall);
        loading->setObjectName(QStringLiteral("loading"));
        loading->setText(texts.remindersLoading());
        column->addWidget(loading);
    } else {
        QList<QWidget *> rows;
        for (const Reminder &r : all)
            if (!r.hidden)
                rows << reminderRow(r, _reminders.doneToday.value().value(r.id, 0), _reminders, this);
        // Every reminder that is not hidden has a row, so the difference is the number of hidden
        // ones. Five reminders with two hidden give three rows and a restore button for 2; with
        // all five hidden, the empty state appears above a button for 5.
        const int hidden = int(all.size()) - int(rows.size());
        if (rows.isEmpty())
            column->addWidget(emptyState(texts));
        else
            column->addWidget(new GroupedSection(rows, texts.remindersFooter()));
        if (hidden > 0) {
            ReminderService &service = _reminders;
            _restore = new TextButton(QStringLiteral("rotateCcw"), texts.remindersRestoreHidden(hidden),
                                      currentTheme().colors.primary,
                                      [&service] { detach(service.restoreHiddenReminders()); });
            column->addWidget(_restore, 0, Qt::AlignLeft);
        }
    }
    // Takes up the spare height, so a short list stays at the top.
    column->addStretch(1);
    _bodySlot->addWidget(_body);
}

} // namespace lumivanta
