/*
 * Builds the sheet, keeps the chosen end in _until and starts the hold when confirmed. Preset taps
 * and stepper moves both go through choose(), which stores the end and calls rebuild() to derive
 * texts, colours and stepper values again from _until, _holdsToday, the settings and the clock.
 * The constructor also starts loadHoldsToday(), whose count may later change the note. _confirm()
 * awaits putOnHold and then closes the sheet. The destructor releases the latch that
 * showOnHoldSheet() waits on. loadHoldsToday() and _confirm() can outlast the sheet, so they check
 * a QPointer after waiting.
 */
#include "app/screens/timer/on_hold_sheet.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/formatting.h"
#include "app/settings/settings_service.h"
#include "app/timer/hold_times.h"
#include "app/screens/timer/stop_session_dialog.h"
#include "app/utils/app_color.h"
#include "core/clock.h"
#include "core/detach.h"
#include "core/latch.h"
#include "app/utils/theme_palette.h"
#include "app/utils/theme_style.h"
#include "app/widgets/glass_panel.h"
#include "app/widgets/glyph.h"
#include "app/widgets/pill_button.h"
#include "app/widgets/tap_target.h"
#include "app/widgets/tinted_icon_tile.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <algorithm>

namespace lumivanta {

namespace {

const QString kHoldIcon = QStringLiteral("moon");
// In seconds, as addSecs() takes them; both the lead of the first choice before rounding and the
// step between choices.
constexpr int kQuarterHour = 15 * 60;

// A pill-shaped preset in its colour; a tap sets the end, it does not start the hold.
class PresetChip : public TapTarget
{
public:
    PresetChip(QColor colour, std::function<void()> onTap) : _colour(colour)
    {
        setOnTap(std::move(onTap));
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    void setLabel(const QString &label)
    {
        _label = label;
        // The label decides the width in sizeHint(), so the layout has to ask again; a new colour
        // needs only a repaint.
        updateGeometry();
        update();
    }
    void setColour(const QColor &colour)
    {
        _colour = colour;
        update();
    }
    QString label() const { return _label; }
    QSize sizeHint() const override
    {
        const QFontMetrics metrics(currentTheme().textTheme.labelLarge.font());
        // Leaves 14 px on either side of the centred text and 7 px above and below it.
        return {metrics.horizontalAdvance(_label) + 28, metrics.height() + 14};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Half a pixel inwards, the 1 px border lies wholly inside the widget instead of being cut
        // at its edge.
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath shape;
        shape.addRoundedRect(box, box.height() / 2, box.height() / 2);
        p.fillPath(shape, withOpacity(_colour, 0.10));
        p.setPen(QPen(withOpacity(_colour, 0.35), 1));
        p.drawPath(shape);
        paintInk(p, shape, _colour);
        p.setPen(_colour);
        p.setFont(currentTheme().textTheme.labelLarge.font());
        p.drawText(rect(), Qt::AlignCenter, _label);
    }

private:
    QString _label;
    QColor _colour;
};

// A glyph in a colour, for the note.
class NoteIcon : public QWidget
{
public:
    NoteIcon() { setFixedSize(18, 18); }
    // Sets what is drawn and leaves visibility alone. It hides QWidget::show() for calls made
    // through this type.
    void show(const QString &icon, const QColor &colour)
    {
        _icon = icon;
        _colour = colour;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        drawGlyph(p, QRectF(rect()), _icon, 16, _colour);
    }

private:
    QString _icon;
    QColor _colour;
};

QLabel *plainLabel(bool wrap)
{
    auto *label = new QLabel;
    // Translated texts are shown as they are; Qt would otherwise guess whether a text is rich text
    // and could interpret its markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(wrap);
    return label;
}

void styleText(QLabel *label, const TextStyle &text, const QColor &colour, std::optional<int> weight = std::nullopt,
           bool tabular = false)
{
    // An absent weight keeps the one from the text style; tabular digits keep a changing time from
    // shifting sideways.
    QFont font = tabular ? text.tabularFont() : text.font();
    if (weight)
        font.setWeight(QFont::Weight(*weight));
    label->setFont(font);
    // Starts from the label's own palette so that only the text colour changes.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// Midnight at the end of now's day, in local time; at exactly 00:00 it is the one a day later.
QDateTime nextMidnight(const QDateTime &now) { return QDateTime(now.date().addDays(1), QTime(0, 0)); }

} // namespace

QDateTime OnHoldSheet::_roundUp(const QDateTime &t)
{
    const int m = t.time().minute();
    // The outer remainder turns 15 into 0, so a full quarter stays: minute 45 adds 0, minute 50
    // adds 10. 10:50 thus becomes 10:00 plus 60 minutes, 11:00. Seconds do not count towards
    // rounding: 10:45:30 becomes 10:45.
    const int extra = (15 - m % 15) % 15;
    const QDateTime hour(t.date(), QTime(t.time().hour(), 0));
    return hour.addSecs(qint64(m + extra) * 60);
}

QList<QDateTime> OnHoldSheet::_choices(const QDateTime &now, const QDateTime &until)
{
    QList<QDateTime> list;
    const QDateTime end = nextMidnight(now);
    // At 10:07 the first step is 10:22 rounded up to 10:30. Midnight itself is still included; at
    // 23:46 the first step would be 00:15, past the end, so the loop adds nothing.
    for (QDateTime step = _roundUp(now.addSecs(kQuarterHour)); step <= end; step = step.addSecs(kQuarterHour))
        list << step;
    // A preset's end seldom falls on a quarter hour, and the stepper needs the current value among
    // its choices. The check avoids a duplicate when it does, and the sort below puts an added one
    // in its place.
    if (!list.contains(until))
        list << until;
    std::sort(list.begin(), list.end());
    return list;
}

QString OnHoldSheet::stepLabel(const QString &language, const QDateTime &now, const QDateTime &t)
{
    const AppLocalizations &texts = lookupAppLocalizations(language);
    // Adding 59 before dividing rounds up to the minute: 61 s become 120 and give 2 minutes, while
    // 60 s give 1.
    const qint64 d = now.secsTo(t) + 59;
    const qint64 minutes = d / 60;
    if (minutes < 60)
        return texts.holdSheetInMinutes(int(minutes));
    // Both parts come from the same rounded-up d, so they agree: 4170 s become 4229, which is 70
    // minutes, or 1 hour and 10 minutes.
    const qint64 hours = d / 3600;
    return texts.holdSheetInHours(int(hours), int(minutes - 60 * hours));
}

OnHoldSheet *OnHoldSheet::open(QWidget *context, Deps deps, std::shared_ptr<Latch> closed)
{
    auto *sheet = new OnHoldSheet(context->window(), std::move(deps), std::move(closed));
    sheet->showOnTop();
    return sheet;
}

OnHoldSheet::OnHoldSheet(QWidget *window, Deps deps, std::shared_ptr<Latch> closed)
    : ModalBarrier(window, barrierOpacity),
      _deps(std::move(deps)),
      _closed(std::move(closed)),
      _panel(new GlassPanel(GlassLevel::sheet, this)),
      _title(plainLabel(false)),
      _subtitle(plainLabel(true)),
      _untilCaption(plainLabel(false)),
      _untilText(plainLabel(false)),
      _noteIcon(new NoteIcon),
      _note(plainLabel(true))
{
    // The sheet starts with an end about an hour ahead on a quarter: opened at 10:07, it offers
    // 11:15. This must precede the stepper, which takes _until as its first value.
    _until = _roundUp(now().addSecs(3600));

    const QColor tide = AppColor::tideOn(currentTheme().brightness);
    auto *header = new QHBoxLayout;
    header->setSpacing(12);
    header->addWidget(new TintedIconTile(kHoldIcon, tide, 40), 0, Qt::AlignTop);
    auto *headerTexts = new QVBoxLayout;
    headerTexts->setSpacing(2);
    headerTexts->addWidget(_title);
    headerTexts->addWidget(_subtitle);
    header->addLayout(headerTexts, 1);

    // The presets' ends are taken when tapped and not rounded.
    const std::function<QDateTime(QDateTime)> ends[] = {
        [](QDateTime n) { return n.addSecs(30 * 60); },
        [](QDateTime n) { return n.addSecs(3600); },
        [](QDateTime n) { return n.addSecs(2 * 3600); },
        [this](QDateTime n) { return restOfDayEnd(n, *_deps.settings); },
    };
    auto *firstChips = new QHBoxLayout;
    auto *secondChips = new QHBoxLayout;
    firstChips->setSpacing(8);
    secondChips->setSpacing(8);
    for (int i = 0; i < 4; ++i) {
        // Each chip keeps its own copy of the function, because the ends array is gone once the
        // constructor returns. The first three chips share a row and the fourth stands below them.
        auto *chip = new PresetChip(tide, [this, end = ends[i]] { choose(end(now())); });
        _presets << chip;
        (i < 3 ? firstChips : secondChips)->addWidget(chip);
    }
    firstChips->addStretch(1);
    secondChips->addStretch(1);

    // Starts with no values; rebuild() fills them in before the sheet is shown. The label callback
    // reads the language and the clock on each call, so the remaining time is counted from that
    // moment.
    _stepper = new ValueStepper<QDateTime>(
        {}, _until, [this](const QDateTime &t) { return stepLabel(_deps.settings->locale.value(), now(), t); },
        [this](QDateTime t) { choose(t); }, 96);
    auto *stepperRow = new QHBoxLayout;
    stepperRow->addWidget(_stepper);
    stepperRow->addStretch(1);

    auto *note = new QHBoxLayout;
    note->setSpacing(8);
    note->addWidget(_noteIcon, 0, Qt::AlignTop);
    note->addWidget(_note, 1);

    const AppLocalizations &t = AppLocalizations::of(window);
    _cancel = new DialogButton(t.holdSheetCancel(), currentTheme().colors.onSurfaceVariant, false, [this] { close(); });
    _hold = new PillButton(t.holdSheetConfirm(), kHoldIcon, tide, [this] { detach(_confirm()); });
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch(1);
    buttons->addWidget(_cancel);
    buttons->addWidget(_hold);

    // The labels above were made without a parent; adding their layouts to this widget's column
    // makes them its children.
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    column->addLayout(header);
    column->addLayout(firstChips);
    column->addLayout(secondChips);
    column->addSpacing(4);
    column->addWidget(_untilCaption);
    column->addWidget(_untilText);
    column->addLayout(stepperRow);
    column->addLayout(note);
    column->addSpacing(4);
    column->addLayout(buttons);
    _panel->setPadding(QMargins(24, 24, 24, 20));
    _panel->setShowBorder(true);
    _panel->setChild(content);

    // Needs the chips, the stepper and the buttons to exist, so it comes after all of them.
    rebuild();
    setPanel(_panel, maxWidth);
    // Comes last because its result leads to another rebuild(). Until the count arrives,
    // _holdsToday is 0 and the note says the hold is free.
    detach(loadHoldsToday());
}

OnHoldSheet::~OnHoldSheet()
{
    // Releasing here completes showOnHoldSheet() however the sheet goes away, also when nothing
    // was put on hold. The latch is absent when open() was called without one.
    if (_closed)
        _closed->release();
}

QDateTime OnHoldSheet::now() const { return (_deps.clock ? *_deps.clock : clock()).now(); }

QCoro::Task<> OnHoldSheet::loadHoldsToday()
{
    if (!_deps.holdsToday)
        co_return;
    QPointer<OnHoldSheet> self(this);
    // A copy in the coroutine's frame, since _deps goes away with the sheet while the read may
    // still be running.
    const std::function<QCoro::Task<int>()> read = _deps.holdsToday;
    int holds = 0;
    try {
        holds = co_await read();
    } catch (...) {
        co_return; // the note then says the hold is free
    }
    if (!self)
        co_return;
    _holdsToday = holds;
    rebuild();
}

void OnHoldSheet::choose(const QDateTime &until)
{
    _until = until;
    rebuild();
}

void OnHoldSheet::rebuild()
{
    const AppTheme &theme = currentTheme();
    const AppLocalizations &t = AppLocalizations::of(this);
    const QString language = _deps.settings->locale.value();
    // Read once, so that the end's text and the stepper's choices refer to the same moment.
    const QDateTime at = now();
    const QColor tide = AppColor::tideOn(theme.brightness);

    styleText(_title, theme.textTheme.titleLarge, theme.colors.onSurface, 600);
    _title->setText(t.holdSheetTitle());
    styleText(_subtitle, theme.textTheme.bodyMedium, theme.colors.onSurfaceVariant);
    _subtitle->setText(t.holdSheetSubtitle());

    const QString labels[] = {t.holdSheetThirtyMinutes(), t.holdSheetOneHour(), t.holdSheetTwoHours(),
                              t.holdSheetRestOfDay()};
    for (int i = 0; i < 4; ++i) {
        // The cast holds because the constructor puts only PresetChip objects into _presets, in
        // the order of these labels.
        auto *chip = static_cast<PresetChip *>(_presets[i]);
        chip->setLabel(labels[i]);
        chip->setColour(tide);
    }

    styleText(_untilCaption, theme.textTheme.labelMedium, theme.colors.onSurfaceVariant, 600);
    _untilCaption->setText(QLocale(language).toUpper(t.holdSheetUntil()));
    styleText(_untilText, theme.textTheme.displaySmall, tide, 300, true);
    _untilText->setText(formatHoldUntil(_until, language, at));
    // The values go in before the value: _choices() has put _until among them, so the stepper can
    // find it.
    _stepper->setValues(_choices(at, _until));
    _stepper->setValue(_until);

    // Only the day's first hold is free; from one earlier hold on, the note warns of the cost in
    // amber.
    const bool free = _holdsToday == 0;
    const QColor noteColour = free ? AppColor::balmOn(theme.brightness) : AppColor::amberOn(theme.brightness);
    static_cast<NoteIcon *>(_noteIcon)->show(free ? QStringLiteral("circleCheck") : QStringLiteral("triangleAlert"),
                                             noteColour);
    styleText(_note, theme.textTheme.bodySmall, noteColour);
    _note->setText(free ? t.holdSheetFreeNote() : t.holdSheetCostNote());

    _hold->setLabel(t.holdSheetConfirm());
    _hold->setColour(tide);
    place();
}

QCoro::Task<> OnHoldSheet::_confirm()
{
    // A second press while the hold is being written would write a second row.
    if (_confirming)
        co_return;
    _confirming = true;
    // The button does nothing while the write runs; _confirming also stops calls that do not come
    // from the button.
    _hold->setOnPressed({});
    QPointer<OnHoldSheet> self(this);
    // Copied for the same reason as the QPointer above: the sheet may be closed and destroyed
    // during the wait.
    const std::function<QCoro::Task<>(QDateTime)> putOnHold = _deps.putOnHold;
    std::exception_ptr failure;
    try {
        co_await putOnHold(_until);
    } catch (...) {
        failure = std::current_exception();
    }
    // The handler is put back first so that the user can try again; the sheet stays open with its
    // chosen end. The error then goes on to the caller, even when the sheet is gone.
    if (failure) {
        if (self) {
            _confirming = false;
            _hold->setOnPressed([this] { detach(_confirm()); });
        }
        std::rethrow_exception(failure);
    }
    if (self)
        close();
}

bool OnHoldSheet::eventFilter(QObject *watched, QEvent *event)
{
    // A language change on the parent window refreshes the texts that rebuild() sets; the event
    // still goes on to the base class.
    if (watched == parentWidget() && event->type() == QEvent::LanguageChange)
        rebuild();
    return ModalBarrier::eventFilter(watched, event);
}

QCoro::Task<> showOnHoldSheet(QWidget *context, OnHoldSheet::Deps deps)
{
    // Shared with the sheet, so the latch outlives whichever of the two finishes first.
    auto closed = std::make_shared<Latch>();
    OnHoldSheet::open(context, std::move(deps), closed);
    co_await closed->wait();
}

} // namespace lumivanta
