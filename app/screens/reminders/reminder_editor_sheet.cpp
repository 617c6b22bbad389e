/*
 * Builds the editor sheet and keeps its widgets in step with one set of members. Icon, tone,
 * interval and window live in those members, while title and message live in their line edits. An
 * edit writes its value and then calls _refresh(), which pushes the whole state back into the
 * preview, choosers, steppers and Save button. Saving and removing are coroutines that may outlast
 * the sheet, so they work on local copies and check that it still exists. The sheet does not close
 * itself: it emits closeRequested, which showReminderEditor connects to the barrier around it.
 */
#include "app/screens/reminders/reminder_editor_sheet.h"

#include "app/l10n/app_localizations.h"
#include "app/reminders/reminder_display.h"
#include "app/reminders/reminder_icons.h"
#include "app/screens/paragraph_text.h"
#include "app/screens/reminders/reminder_editor_views.h"
#include "core/detach.h"
#include "app/utils/theme_style.h"
#include "app/widgets/colour_shapes.h"
#include "app/widgets/elided_label.h"
#include "app/widgets/glass_panel.h"
#include "app/widgets/glyph_button.h"
#include "app/widgets/grouped_row.h"
#include "app/widgets/grouped_section.h"
#include "app/widgets/modal_barrier.h"
#include "app/widgets/pill_button.h"
#include "app/widgets/text_button.h"
#include "app/widgets/tinted_icon_tile.h"
#include "app/widgets/value_stepper.h"
#include "app/widgets/transparent_scroll.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

namespace lumivanta {

namespace {

// Eight 44 px tiles with 6 px gaps take 394 px, which fits the 492 px left between the body's side
// margins at the full width of 540.
constexpr int iconColumns = 8;

ElidedLabel *sectionLabel(const QString &text)
{
    auto *label = new ElidedLabel(&TextTheme::labelSmall);
    label->setText(text.toUpper());
    return label;
}

// Adds each current value that is not in the list yet and sorts the result, so a stepper can show
// a stored value that is off its usual steps. Passing the same extra value twice adds it once,
// because the second check already finds it.
QList<std::int64_t> withCurrent(QList<std::int64_t> values, std::initializer_list<std::int64_t> current)
{
    for (std::int64_t v : current)
        if (!values.contains(v))
            values << v;
    std::sort(values.begin(), values.end());
    return values;
}

} // namespace

// The initialisers read _reminder, not the parameter, which has been moved from by then; this
// relies on _reminder being declared before the members that use it. The window counts as limited
// only if both ends are stored. What is tested is presence, not value, so a start at minute 0
// (midnight) still counts. A missing end gets 480 (08:00) or 1080 (18:00), ready for when the
// switch is turned on.
ReminderEditorSheet::ReminderEditorSheet(ReminderService &service, std::optional<Reminder> reminder, QWidget *parent)
    : QWidget(parent),
      _service(service),
      _reminder(std::move(reminder)),
      _iconName(_reminder ? _reminder->iconName : QStringLiteral("leaf")),
      _tone(_reminder ? ReminderTone::parse(_reminder->tone) : ReminderTone::balm),
      _interval(_reminder ? _reminder->intervalMinutes : 30),
      _limitHours(_reminder && _reminder->activeFromMinute && _reminder->activeUntilMinute),
      _from(_reminder && _reminder->activeFromMinute ? *_reminder->activeFromMinute : 480),
      _until(_reminder && _reminder->activeUntilMinute ? *_reminder->activeUntilMinute : 1080)
{
    auto *panel = new GlassPanel(GlassLevel::sheet);
    panel->setShowBorder(true);
    panel->setPadding({});
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildHeader());
    auto *scroll = new QScrollArea;
    makeTransparentScroll(*scroll);
    QWidget *body = buildBody();
    body->setAutoFillBackground(false);
    scroll->setWidget(body);
    column->addWidget(scroll, 1);
    column->addWidget(new Hairline);
    column->addWidget(buildFooter());
    panel->setChild(content);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(panel);
    // Has to come after the header, body and footer are built, as it uses the pointers that the
    // build methods fill in without checking them for null.
    _refresh();
}

ReminderEditorSheet::~ReminderEditorSheet() = default;

bool ReminderEditorSheet::isBuiltIn() const { return _reminder && ReminderDisplay::isBuiltIn(*_reminder); }

// A new reminder needs a title with something other than spaces in it. An existing one may be
// saved with an empty title. While a save is running the answer is false in both cases.
bool ReminderEditorSheet::canSave() const
{
    if (_saving)
        return false;
    return !isNew() || !_title->text().trimmed().isEmpty();
}

// The values handed to the service on saving. The texts go as typed, without trimming, and the two
// window minutes stay unset when the limit is off, even though _from and _until still hold values.
ReminderDraft ReminderEditorSheet::fields() const
{
    ReminderDraft d;
    d.title = _title->text();
    d.message = _message->text();
    d.iconName = _iconName;
    d.intervalMinutes = _interval;
    d.tone = _tone;
    if (_limitHours) {
        d.activeFromMinute = _from;
        d.activeUntilMinute = _until;
    }
    return d;
}

// Differs from fields() in that the texts are trimmed and a blank one becomes nullopt, so the
// display functions treat it as having no custom text. A new reminder gets a fixed id, as it has
// none yet.
Reminder ReminderEditorSheet::draft() const
{
    const auto trimmed = [](const QString &text) -> std::optional<QString> {
        const QString t = text.trimmed();
        return t.isEmpty() ? std::nullopt : std::optional(t);
    };
    Reminder r;
    r.id = _reminder ? _reminder->id : QStringLiteral("preview");
    // The draft counts as enabled whatever the stored reminder says.
    r.enabled = true;
    r.intervalMinutes = _interval;
    r.iconName = _iconName;
    r.title = trimmed(_title->text());
    r.message = trimmed(_message->text());
    r.tone = _tone.name();
    if (_limitHours) {
        r.activeFromMinute = _from;
        r.activeUntilMinute = _until;
    }
    return r;
}

// A current value of 7 gives 5, 7, 8, 10 and so on; a current value of 30 leaves the list as it
// is.
QList<std::int64_t> ReminderEditorSheet::intervalChoices(std::int64_t current)
{
    return withCurrent({5, 8, 10, 12, 15, 20, 25, 30, 45, 60, 90, 120}, {current});
}

// The grid has 48 half-hour values, from 0 (00:00) to 1410 (23:30). Both ends are added so that
// the two steppers can share one list: 495 (08:15) lands between 480 and 510.
QList<std::int64_t> ReminderEditorSheet::minuteChoices(std::int64_t from, std::int64_t until)
{
    QList<std::int64_t> grid;
    for (std::int64_t m = 0; m <= 1410; m += 30)
        grid << m;
    return withCurrent(grid, {from, until});
}

// The cast holds because buildBody() assigns nothing but a PreviewCard to this pointer.
QString ReminderEditorSheet::previewTitle() const { return static_cast<PreviewCard *>(_previewCard)->title(); }

QColor ReminderEditorSheet::toneColour() const { return _tone.on(currentTheme().brightness); }

// The name is not checked against the grid; one that has no tile there leaves all tiles
// unselected.
void ReminderEditorSheet::selectIcon(const QString &name)
{
    _iconName = name;
    _refresh();
}

void ReminderEditorSheet::selectTone(ReminderTone tone)
{
    _tone = tone;
    _refresh();
}

QWidget *ReminderEditorSheet::buildHeader()
{
    const AppLocalizations &texts = AppLocalizations::of(this);
    auto *header = new QWidget;
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(24, 20, 16, 12);
    auto *title = new ElidedLabel(&TextTheme::titleLarge);
    title->setText(isNew() ? texts.editorNewTitle() : texts.editorEditTitle());
    row->addWidget(title, 1);
    auto *close = new GlyphButton(QStringLiteral("x"), 18);
    close->setObjectName(QStringLiteral("closeEditor"));
    close->setToolTip(texts.editorClose());
    close->setOnTap([this] { Q_EMIT closeRequested(); });
    row->addWidget(close);
    return header;
}

QWidget *ReminderEditorSheet::buildBody()
{
    const AppLocalizations &texts = AppLocalizations::of(this);
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(24, 4, 24, 20);
    column->setSpacing(10);
    _previewCard = new PreviewCard;
    column->addWidget(_previewCard);
    column->addSpacing(6);
    column->addWidget(sectionLabel(texts.editorTextLabel()));

    // A copy of the reminder without its custom texts. The display functions then give the wording
    // that applies when the fields are left empty, and this serves as the placeholder.
    std::optional<Reminder> defaults;
    if (isBuiltIn()) {
        defaults = *_reminder;
        defaults->title.reset();
        defaults->message.reset();
    }
    _title = new QLineEdit(_reminder ? _reminder->title.value_or(QString()) : QString());
    _title->setObjectName(QStringLiteral("titleField"));
    // Qt also cuts text that is already in the field if it is longer than this.
    _title->setMaxLength(titleLength);
    _title->setPlaceholderText(defaults ? ReminderDisplay::displayTitle(*defaults, texts) : texts.editorTitleHint());
    _message = new QLineEdit(_reminder ? _reminder->message.value_or(QString()) : QString());
    _message->setObjectName(QStringLiteral("messageField"));
    _message->setMaxLength(messageLength);
    _message->setPlaceholderText(defaults ? ReminderDisplay::displayMessage(*defaults, texts) : texts.editorMessageHint());
    // Connected once the initial texts are in place. A change signalled earlier would run
    // _refresh() before the grid, the steppers and the Save button exist.
    connect(_title, &QLineEdit::textChanged, this, [this] { _refresh(); });
    connect(_message, &QLineEdit::textChanged, this, [this] { _refresh(); });
    column->addWidget(_title);
    column->addWidget(_message);
    if (defaults) {
        auto *note = new ParagraphText(&TextTheme::bodySmall);
        note->setText(texts.editorKeepDefaultText());
        column->addWidget(note);
    }
    column->addSpacing(6);
    column->addWidget(sectionLabel(texts.editorIconLabel()));
    column->addWidget(buildIconGrid());
    column->addSpacing(6);
    column->addWidget(sectionLabel(texts.editorColorLabel()));
    column->addWidget(buildTonePicker());
    column->addSpacing(6);
    column->addWidget(sectionLabel(texts.editorRhythmLabel()));
    column->addWidget(buildSchedule());
    column->addStretch(1);
    return body;
}

QWidget *ReminderEditorSheet::buildIconGrid()
{
    _iconGrid = new QWidget;
    auto *grid = new QGridLayout(_iconGrid);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(6);
    int i = 0;
    for (const char *name : ReminderIcons::names) {
        const QString icon = QString::fromLatin1(name);
        // The icon name is captured by value, since the loop variable is gone by the time the tile
        // is tapped.
        auto *choice = new IconChoice(icon, [this, icon] { selectIcon(icon); });
        choice->setObjectName(QStringLiteral("icon-") + icon);
        // Fills row by row: index 10 goes to row 1, column 2.
        grid->addWidget(choice, i / iconColumns, i % iconColumns);
        ++i;
    }
    // Column 8 lies just past the last tile and holds nothing. It takes up the spare width, so the
    // tiles stay together on the left.
    grid->setColumnStretch(iconColumns, 1);
    return _iconGrid;
}

QWidget *ReminderEditorSheet::buildTonePicker()
{
    _tonePicker = new QWidget;
    auto *row = new QHBoxLayout(_tonePicker);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    for (ReminderTone tone : reminderTones) {
        auto *choice = new ToneChoice(tone, [this, tone] { selectTone(tone); });
        choice->setObjectName(QStringLiteral("tone-") + tone.name());
        row->addWidget(choice);
    }
    row->addStretch(1);
    return _tonePicker;
}

QWidget *ReminderEditorSheet::buildSchedule()
{
    const AppLocalizations &texts = AppLocalizations::of(this);
    const Brightness b = currentTheme().brightness;
    // The formatter holds a reference to the localisation object, which therefore has to outlive
    // the stepper.
    _intervalStepper = new ValueStepper<std::int64_t>(
        intervalChoices(_interval), _interval, [&texts](const std::int64_t &n) { return texts.editorIntervalMinutes(n); },
        [this](std::int64_t n) {
            _interval = n;
            _refresh();
        },
        64);
    auto *every = new GroupedRow(new TintedIconTile(QStringLiteral("timer"), AppColor::tideOn(b), 32), texts.editorRemindEvery(),
                                 _intervalStepper);
    _limitSwitch = new QCheckBox;
    _limitSwitch->setObjectName(QStringLiteral("limitHours"));
    // Set before the connection below, so that opening a reminder with a window does not run
    // _refresh() on a half-built sheet.
    _limitSwitch->setChecked(_limitHours);
    connect(_limitSwitch, &QCheckBox::toggled, this, [this](bool on) {
        _limitHours = on;
        _refresh();
    });
    _limitRow = new GroupedRow(new TintedIconTile(QStringLiteral("clock"), AppColor::amberOn(b), 32),
                               texts.editorOnlyAtCertainTimes(), _limitSwitch);

    // Builds one labelled time stepper. The target points at _from or _until, so one callback body
    // serves both ends. The stepper is returned along with its container because _refresh() needs
    // it later.
    const auto timeField = [&texts, this](const QString &label, std::int64_t value, std::int64_t *target) {
        auto *field = new QWidget;
        auto *row = new QHBoxLayout(field);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(10);
        auto *name = new ElidedLabel(&TextTheme::bodyMedium);
        name->setColourRole(&ColorScheme::onSurfaceVariant);
        name->setText(label);
        name->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        auto *stepper = new ValueStepper<std::int64_t>(
            minuteChoices(_from, _until), value, [](const std::int64_t &m) { return formatMinuteOfDay(m); },
            [this, target](std::int64_t m) {
                *target = m;
                _refresh();
            },
            56);
        row->addWidget(name);
        row->addWidget(stepper);
        return std::pair{field, stepper};
    };
    auto [from, fromStepper] = timeField(texts.editorFrom(), _from, &_from);
    auto [until, untilStepper] = timeField(texts.editorUntil(), _until, &_until);
    _fromStepper = fromStepper;
    _untilStepper = untilStepper;
    // Hiding this row leaves _from and _until alone, so switching the limit off and on again
    // brings back the same times.
    _window = new QWidget;
    auto *window = new QHBoxLayout(_window);
    window->setContentsMargins(16, 10, 16, 12);
    window->setSpacing(20);
    window->addWidget(from);
    window->addWidget(until);
    window->addStretch(1);
    return new GroupedSection({every, _limitRow, _window});
}

QWidget *ReminderEditorSheet::buildFooter()
{
    const AppLocalizations &texts = AppLocalizations::of(this);
    const AppTheme &theme = currentTheme();
    auto *footer = new QWidget;
    auto *row = new QHBoxLayout(footer);
    row->setContentsMargins(16, 12, 20, 16);
    row->setSpacing(8);
    // A new reminder gets no such button, so removeButton() is null for it. This is also what lets
    // _remove() read _reminder without a check.
    if (!isNew()) {
        _removeButton = new TextButton(isBuiltIn() ? QStringLiteral("eyeOff") : QStringLiteral("trash2"),
                                 isBuiltIn() ? texts.editorHide() : texts.editorDelete(),
                                 AppColor::roseOn(theme.brightness), [this] { detach(_remove()); });
        _removeButton->setObjectName(QStringLiteral("removeReminder"));
        row->addWidget(_removeButton);
    }
    row->addStretch(1);
    ReminderService &service = _service;
    // The draft is built at the moment of the tap, so the popup shows the fields as they are then,
    // saved or not.
    _previewButton = new TextButton(QStringLiteral("eye"), texts.editorPreview(), theme.colors.onSurfaceVariant,
                              [this, &service] { detach(service.preview(draft())); });
    _previewButton->setObjectName(QStringLiteral("previewReminder"));
    row->addWidget(_previewButton);
    // Has no action yet; the first _refresh() gives it one if canSave() allows it.
    _saveButton = new PillButton(texts.editorSave(), QStringLiteral("check"), toneColour());
    _saveButton->setObjectName(QStringLiteral("saveReminder"));
    row->addWidget(_saveButton);
    return footer;
}

// Pushes the whole state into the widgets, whichever part changed. Call it after each change to a
// member that the sheet shows or that canSave() depends on.
void ReminderEditorSheet::_refresh()
{
    const QColor tone = toneColour();
    static_cast<PreviewCard *>(_previewCard)->setDraft(draft(), tone);
    for (IconChoice *choice : _iconGrid->findChildren<IconChoice *>())
        choice->setState(choice->name() == _iconName, tone);
    for (ToneChoice *choice : _tonePicker->findChildren<ToneChoice *>())
        choice->setSelected(choice->tone() == _tone);
    // The list goes in before the value, so the value is present when it is set. An off-list value
    // lasts only while it is current: after stepping from 7 to 8 the list is rebuilt as 5, 8, 10
    // and 7 is gone.
    _intervalStepper->setValues(intervalChoices(_interval));
    _intervalStepper->setValue(_interval);
    // QCheckBox emits toggled only on a real change, so calling this from the toggled handler does
    // not loop.
    _limitSwitch->setChecked(_limitHours);
    _limitRow->setSubtitle(_limitHours ? std::nullopt : std::optional(AppLocalizations::of(this).editorAllDayLong()));
    _window->setVisible(_limitHours);
    const QList<std::int64_t> minutes = minuteChoices(_from, _until);
    _fromStepper->setValues(minutes);
    _fromStepper->setValue(_from);
    _untilStepper->setValues(minutes);
    _untilStepper->setValue(_until);
    _saveButton->setColour(tone);
    // Taking the handler away is what disables saving, both for a new reminder without a title and
    // during a running save.
    if (canSave())
        _saveButton->setOnPressed([this] { detach(_save()); });
    else
        _saveButton->setOnPressed({});
}

QCoro::Task<> ReminderEditorSheet::_save()
{
    if (!canSave())
        co_return;
    // Set before the first suspension, and the refresh then removes the button's handler, so a
    // second tap cannot start another save.
    _saving = true;
    _refresh();
    // The sheet may be destroyed while the service works. What is needed after this point is
    // copied into the coroutine's own frame, and self turns null if the sheet goes away.
    const QPointer<ReminderEditorSheet> self(this);
    ReminderService &service = _service;
    const ReminderDraft values = fields();
    const std::optional<QString> id = _reminder ? std::optional(_reminder->id) : std::nullopt;
    try {
        if (id) {
            co_await service.saveReminder(*id, values);
        } else {
            co_await service.createReminder(values);
        }
    } catch (...) {
        // The typed values stay and Save comes back, so the user can try again; the failure
        // still reaches the handlers for uncaught errors.
        if (self) {
            self->_saving = false;
            self->_refresh();
        }
        throw;
    }
    // _saving stays true after a success, so nothing more can be saved while the sheet is closing.
    if (self)
        Q_EMIT self->closeRequested();
}

// Must only run for an existing reminder, as it dereferences _reminder. If the service throws, the
// last step is skipped and the sheet stays open.
QCoro::Task<> ReminderEditorSheet::_remove()
{
    const QPointer<ReminderEditorSheet> self(this);
    ReminderService &service = _service;
    const QString id = _reminder->id;
    co_await service.removeReminder(id);
    if (self)
        Q_EMIT self->closeRequested();
}

// The close button, a finished save and a finished removal all arrive here as the same signal and
// end in the same call. The service is held by reference and must outlive the sheet and any save
// or removal still running.
ModalBarrier *showReminderEditor(QWidget *context, ReminderService &service, std::optional<Reminder> reminder)
{
    auto *sheet = new ReminderEditorSheet(service, std::move(reminder));
    ModalBarrier *overlay = ModalBarrier::open(context, sheet, ReminderEditorSheet::maximumSize);
    QObject::connect(sheet, &ReminderEditorSheet::closeRequested, overlay, &ModalBarrier::close);
    return overlay;
}

} // namespace lumivanta
