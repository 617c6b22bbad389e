/*
 * Shows the upcoming-break prompt and passes the user's choice to callbacks set by the owner. Text
 * changes go through retranslate, while a change to what is allowed or to the snooze length
 * recreates the action row in buildActions. The countdown animation starts with the first showing,
 * pauses while the prompt is hidden and feeds the bar through countdown(). Its end triggers
 * nothing here: starting the break or closing the prompt is left to the owner.
 */
#include "app/screens/snooze_widget.h"

#include "app/l10n/app_localizations.h"
#include "app/screens/outlined_button.h"
#include "app/screens/paragraph_text.h"
#include "app/utils/theme_style.h"
#include "app/widgets/corner_radii.h"
#include "app/widgets/elided_label.h"
#include "app/widgets/glyph.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace lumivanta {

namespace {

constexpr int barHeight = 4;

// The round badge with the coffee cup.
class CoffeeBadge : public QWidget
{
public:
    CoffeeBadge() { setFixedSize(SnoozeWidget::badgeSize, SnoozeWidget::badgeSize); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF box = rect();
        QLinearGradient fill(box.topLeft(), box.bottomRight());
        fill.setColorAt(0, hexColor(0x17A184));
        fill.setColorAt(1, hexColor(0x0F7D68));
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawEllipse(box);
        drawGlyph(p, box, QStringLiteral("coffee"), 18, Qt::white);
    }
};

// The bar that empties over the prompt's ten seconds.
class CountdownBar : public QWidget
{
public:
    // Just stores the pointer. The bar is created in the prompt's initialiser list before
    // _countdown exists, so countdown() must not be called from here; painting comes later.
    explicit CountdownBar(const SnoozeWidget *prompt) : _prompt(prompt)
    {
        setFixedHeight(barHeight);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const AppTheme &theme = currentTheme();
        const CornerRadii round = CornerRadii::all(barHeight / 2.0);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(roundedPath(rect(), round), theme.divider);
        // At the full panel width the bar has 460 - 32 = 428 pixels, so after 2.5 s, with
        // countdown() at 0.75, 321 of them are filled.
        const qreal filled = width() * _prompt->countdown();
        if (filled > 0)
            p.fillPath(roundedPath(QRectF(0, 0, filled, height()), round), AppColor::balmOn(theme.brightness));
    }

private:
    const SnoozeWidget *_prompt;
};

} // namespace

SnoozeWidget::SnoozeWidget(QWidget *parent)
    : QWidget(parent),
      _title(new ElidedLabel(&TextTheme::titleMedium)),
      _subtitle(new ElidedLabel(&TextTheme::bodySmall)),
      _bar(new CountdownBar(this)),
      _actions(new QHBoxLayout),
      _countdown(new QVariantAnimation(this))
{
    setMaximumSize(panelSize);
    _countdown->setDuration(countdownMs);
    _countdown->setStartValue(1.0);
    _countdown->setEndValue(0.0);
    _countdown->setEasingCurve(QEasingCurve::Linear);
    // The bar reads the value itself when it paints, so the signal needs to do no more than
    // request a repaint. qOverload picks the update() without arguments.
    connect(_countdown, &QVariantAnimation::valueChanged, _bar, qOverload<>(&QWidget::update));

    _title->setTabular(true); // the time in the title must not jitter
    _subtitle->setColourRole(&ColorScheme::onSurfaceVariant);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(12);
    header->addWidget(new CoffeeBadge);
    auto *texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(2);
    texts->addWidget(_title);
    texts->addWidget(_subtitle);
    header->addLayout(texts, 1);

    _actions->setContentsMargins(0, 0, 0, 0);
    _actions->setSpacing(8);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 14, 16, 14);
    column->setSpacing(0);
    column->addLayout(header);
    // This stretch and the equal one after the bar share the spare height, which centres the bar
    // between header and actions and gives way when button labels need two lines.
    column->addStretch(1);
    column->addWidget(_bar);
    column->addStretch(1);
    column->addLayout(_actions);

    retranslate();
    buildActions();
}

void SnoozeWidget::setRemainingText(const QString &text)
{
    // A new time touches the labels alone. The buttons are not recreated, so a press in progress
    // is not lost.
    if (text == _remainingText)
        return;
    _remainingText = text;
    retranslate();
}

void SnoozeWidget::setCanSkip(bool canSkip)
{
    // This and the next two setters return early on an unchanged value, since buildActions
    // replaces every button, including one that is being pressed or has the focus.
    if (canSkip == _canSkip)
        return;
    _canSkip = canSkip;
    buildActions();
}

void SnoozeWidget::setCanSnooze(bool canSnooze)
{
    if (canSnooze == _canSnooze)
        return;
    _canSnooze = canSnooze;
    buildActions();
}

void SnoozeWidget::setSnoozeMinutes(int minutes)
{
    if (minutes == _snoozeMinutes)
        return;
    _snoozeMinutes = minutes;
    buildActions();
}

QList<OutlinedButton *> SnoozeWidget::buttons() const
{
    QList<OutlinedButton *> out;
    // The list also holds the note, which the cast filters out, and a view deleted elsewhere reads
    // as null and is skipped.
    for (const QPointer<QWidget> &view : _actionViews)
        if (auto *button = qobject_cast<OutlinedButton *>(view.data()))
            out << button;
    return out;
}

ParagraphText *SnoozeWidget::note() const
{
    return _note;
}

qreal SnoozeWidget::countdown() const
{
    // A stopped animation is either unstarted or finished, and the current time tells which: 0
    // means the bar is still full, while after the run it is 10,000 and the end value 0 is
    // returned. A paused one keeps its current value.
    return _countdown->state() == QAbstractAnimation::Stopped && _countdown->currentTime() == 0
               ? 1.0
               : _countdown->currentValue().toReal();
}

bool SnoozeWidget::isCountingDown() const
{
    return _countdown->state() == QAbstractAnimation::Running;
}

OutlinedButton *SnoozeWidget::_buildButton(const QString &label, std::function<void()> callback, bool isPrimary,
                                           bool isDestructive)
{
    // Primary wins if both flags are set.
    const ThemeColour colour = isPrimary ? ThemeColour(&balmColour)
                               : isDestructive ? ThemeColour(&roseColour)
                                               : ThemeColour(&mutedColour);
    auto *button = new OutlinedButton(label, colour, true, std::move(callback));
    button->setSemiBold(isPrimary);
    // Widths follow the stretch factors (the primary button twice as wide as the others) down to
    // the label's longest word; a label that does not fit goes on two lines, and the row's
    // buttons share the height of the tallest.
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    // Ignored makes the layout disregard the preferred width, so that the stretch factors decide;
    // the minimum width set below then keeps a button from shrinking under its label.
    button->setSizePolicy(policy);
    button->setMinimumWidth(button->minimumSizeHint().width());
    return button;
}

void SnoozeWidget::buildActions()
{
    // Taking the views out of the layout and hiding them at once keeps old and new buttons from
    // showing side by side until the deferred deletion happens.
    for (const QPointer<QWidget> &view : std::as_const(_actionViews)) {
        if (!view)
            continue;
        _actions->removeWidget(view);
        view->hide();
        view->deleteLater(); // it may hold the button whose tap led here
    }
    _actionViews.clear();
    // The old note lives on until its deferred deletion, so the QPointer would not be null yet and
    // note() would return a view that is no longer shown.
    _note = nullptr;
    const AppLocalizations &l10n = AppLocalizations::of(this);
    const auto add = [this](QWidget *view, int stretch) {
        _actions->addWidget(view, stretch);
        _actionViews << view;
    };
    // The callbacks are looked up when the button is tapped, so the owner may set or replace them
    // after construction without a rebuild; an unset one makes the tap do nothing. With snooze and
    // skip both allowed the stretches are 2, 1, 1 and 1: of 428 pixels, 404 remain after three
    // gaps, giving the start button about 162 and the others about 81, if their minimum widths
    // permit.
    add(_buildButton(l10n.breakStartNow(), [this] { if (_onStartNow) _onStartNow(); }, true), 2);
    if (_canSnooze) {
        // Captured by value, so the button passes on the number its label shows. A later
        // setSnoozeMinutes rebuilds the row and with it both label and value.
        const int minutes = _snoozeMinutes;
        add(_buildButton(l10n.breakSnoozeBy(2), [this] { if (_onSnooze) _onSnooze(2); }), 1);
        add(_buildButton(l10n.breakSnoozeBy(minutes), [this, minutes] { if (_onSnooze) _onSnooze(minutes); }), 1);
    }
    if (_canSkip)
        add(_buildButton(l10n.breakSkip(), [this] { if (_onSkipUpcomingBreak) _onSkipUpcomingBreak(); }, false, true), 1);
    if (!_canSnooze && !_canSkip) {
        _note = new ParagraphText(&TextTheme::bodySmall);
        _note->setText(l10n.breakNoSkipsOrSnoozesLeft());
        _note->setColour(&mutedColour);
        // Two lines in English; the German sentences need a third beside the start button.
        _note->setMaxLines(3);
        _note->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        // Stretch 3 against the start button's 2 gives the note 252 of the 420 pixels left after
        // the gap, if the minimum widths permit.
        add(_note, 3);
    }
}

void SnoozeWidget::retranslate()
{
    const AppLocalizations &l10n = AppLocalizations::of(this);
    _title->setText(l10n.breakComingSoon() + QStringLiteral(" – ") + _remainingText);
    _subtitle->setText(l10n.breakTakeHealthyBreak());
}

void SnoozeWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), currentTheme().colors.surface);
}

void SnoozeWidget::showEvent(QShowEvent *event)
{
    // A finished countdown matches neither branch, as its current time is no longer 0, so showing
    // the prompt again leaves the bar empty. One hidden after 4 s resumes with 6 s to go.
    if (_countdown->state() == QAbstractAnimation::Paused)
        _countdown->resume();
    else if (_countdown->state() == QAbstractAnimation::Stopped && _countdown->currentTime() == 0)
        _countdown->start();
    QWidget::showEvent(event);
}

void SnoozeWidget::hideEvent(QHideEvent *event)
{
    // The check keeps an unstarted or finished countdown as it is, so that showEvent can still
    // tell the two apart.
    if (_countdown->state() == QAbstractAnimation::Running)
        _countdown->pause();
    QWidget::hideEvent(event);
}

void SnoozeWidget::changeEvent(QEvent *event)
{
    // Button labels and the note get their text when they are built, so a new language needs the
    // action row recreated as well as the header relabelled.
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        buildActions();
    }
    QWidget::changeEvent(event);
}

} // namespace lumivanta
