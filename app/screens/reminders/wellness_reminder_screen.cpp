/*
 * Lays out one popup card and passes what happens on it to callbacks, each of which may be left
 * empty. An event filter on the card turns enter and leave into hover changes, and size or layout
 * events into a height report. That report waits for a later turn of the event loop and is sent
 * when the height differs from the last one sent. The first show also prepares the icon's gesture,
 * which starts after a short delay and stops when the popup is hidden.
 */
#include "app/screens/reminders/wellness_reminder_screen.h"

#include "app/l10n/app_localizations.h"
#include "app/screens/paragraph_text.h"
#include "app/screens/reminders/reminder_card_parts.h"
#include "app/screens/theme_colour.h"
#include "app/utils/theme_style.h"
#include "app/widgets/elided_label.h"
#include "app/widgets/glass_panel.h"
#include "app/widgets/glyph_button.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace lumivanta {

namespace {
QColor toneColour(const ReminderPopupData &data) { return data.tone.on(currentTheme().brightness); }
} // namespace

WellnessReminderScreen::WellnessReminderScreen(ReminderPopupData data, Callbacks callbacks, QWidget *parent)
    : QWidget(parent), _data(std::move(data)), _callbacks(std::move(callbacks)), _card(new GlassPanel(GlassLevel::panel))
{
    setAttribute(Qt::WA_TranslucentBackground);
    const QColor tone = toneColour(_data);
    _card->setBorderRadius(CornerRadii::all(0));
    _card->setShowBorder(true);
    _card->setTint(tone);
    _card->setPadding(QMargins(14, 12, 10, 12));
    _card->setAttribute(Qt::WA_Hover);
    // Hover and height are those of the card, not of the screen, which can be taller; hence a
    // filter instead of the screen's own event handlers.
    _card->installEventFilter(this);

    auto *row = new QWidget;
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(12);
    _icon = new ReminderIconBox(_data.icon, tone);
    rowLayout->addWidget(_icon, 0, Qt::AlignVCenter);

    auto *texts = new QWidget;
    auto *column = new QVBoxLayout(texts);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    _title = new ElidedLabel(&TextTheme::titleSmall);
    _title->setText(_data.title);
    column->addWidget(_title);
    _message = new ParagraphText(&TextTheme::bodySmall);
    _message->setMaxLines(2);
    _message->setColour(mutedColour);
    _message->setText(_data.message);
    // A hidden label takes no room in the layout, so without a message the title stands alone.
    _message->setVisible(!_data.message.isEmpty());
    column->addWidget(_message);
    rowLayout->addWidget(texts, 1, Qt::AlignVCenter);

    _doneButton = new ReminderDoneButton(tone, [this] { _markDone(); });
    rowLayout->addWidget(_doneButton, 0, Qt::AlignVCenter);
    _close = new GlyphButton(QStringLiteral("x"), 14);
    _close->setColourRole(&ColorScheme::onSurfaceVariant);
    _close->setPadding(6);
    _close->setOnTap([this] {
        if (_callbacks.onDismiss)
            _callbacks.onDismiss();
    });
    rowLayout->addWidget(_close, 0, Qt::AlignVCenter);
    _card->setChild(row);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Aligned to the top with a stretch below, the card keeps the height its content asks for,
    // whatever the window's height. That is the height reported to the runtime.
    layout->addWidget(_card, 0, Qt::AlignTop);
    layout->addStretch(1);
    retranslate();
}

WellnessReminderScreen::~WellnessReminderScreen() = default;

// Takes effect once. The flag is set before the callback, so a second press, or a call made from
// within onDone, returns at the top, and done() is already true for the receiver.
void WellnessReminderScreen::_markDone()
{
    if (_done)
        return;
    _done = true;
    _doneButton->markDone();
    if (_callbacks.onDone)
        _callbacks.onDone();
}

// Reports changes only: two enter events in a row lead to one onHover(true).
void WellnessReminderScreen::_setHovered(bool hovered)
{
    if (hovered == _hovered)
        return;
    _hovered = hovered;
    update();
    if (_callbacks.onHover)
        _callbacks.onHover(hovered);
}

bool WellnessReminderScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _card) {
        switch (event->type()) {
        case QEvent::Enter:
            _setHovered(true);
            break;
        case QEvent::Leave:
            _setHovered(false);
            break;
        // The filter sees these events before the card handles them, so the height is read later,
        // once the layout has had its turn.
        case QEvent::Resize:
        case QEvent::LayoutRequest:
            scheduleHeightReport();
            break;
        default:
            break;
        }
    }
    // The events are watched, not consumed; the card still handles them.
    return QWidget::eventFilter(watched, event);
}

void WellnessReminderScreen::scheduleHeightReport()
{
    if (_heightReportPending)
        return;
    _heightReportPending = true;
    QTimer::singleShot(0, this, [this] {
        _heightReportPending = false;
        _reportCardHeight();
    });
}

void WellnessReminderScreen::_reportCardHeight()
{
    // Nothing is recorded while the popup is hidden or the card has no height, and showEvent()
    // asks for a report again. Heights of 64, 64 and 80 in turn are sent as 64 and 80.
    if (!isVisible() || _card->height() <= 0)
        return;
    const double height = _card->height();
    if (_lastHeight && *_lastHeight == height)
        return;
    _lastHeight = height;
    if (_callbacks.onHeight)
        _callbacks.onHeight(height);
}

void WellnessReminderScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    scheduleHeightReport();
    // An existing animation marks that the popup was shown before; a later show asks for the
    // height report and does no more.
    if (_gesture)
        return;
    _gesture = std::make_unique<QVariantAnimation>();
    _gesture->setStartValue(0.0);
    _gesture->setEndValue(1.0);
    _gesture->setDuration(gestureMs);
    _gesture->setEasingCurve(QEasingCurve::Linear);
    connect(_gesture.get(), &QVariantAnimation::valueChanged, _icon,
            [icon = _icon](const QVariant &t) { icon->setGesture(t.toReal()); });
    // The gesture begins 350 ms after the first show and runs for 1600 ms, so it ends after about
    // 1950 ms. Progress is linear: 400 ms into it the icon receives 0.25.
    QTimer::singleShot(gestureDelayMs, this, [this] { _actOut(); });
}

void WellnessReminderScreen::_actOut()
{
    // The popup may have been hidden during the delay, in which case nothing is played.
    if (isVisible() && _gesture)
        _gesture->start();
}

void WellnessReminderScreen::hideEvent(QHideEvent *event)
{
    if (_gesture)
        _gesture->stop();
    QWidget::hideEvent(event);
}

void WellnessReminderScreen::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// The tooltip is the one text this class itself takes from the translations; title and message are
// shown as they came in the data.
void WellnessReminderScreen::retranslate() { _close->setToolTip(AppLocalizations::of(this).reminderPopupClose()); }

} // namespace lumivanta
