/*
 * Keeps a banner in step with the timer through two of its properties. A change of state runs
 * rebuild(), which decides whether the banner shows and sets its colours, texts and buttons; a
 * change of the remaining time runs only showRemaining(), which refreshes the pill. Palette and
 * language changes go through rebuild() as well. The buttons act on the timer service and leave
 * the widgets alone, so their result comes back through the same notifiers.
 */
#include "app/screens/timer/timer_status_banner.h"

#include "app/l10n/app_localizations.h"
#include "app/services/navigation_service.h"
#include "app/services/window_control.h"
#include "app/screens/timer/countdown_text.h"
#include "app/screens/timer/stop_session_dialog.h"
#include "app/timer/timer_service.h"
#include "core/detach.h"
#include "app/utils/theme_palette.h"
#include "app/utils/theme_style.h"
#include "app/widgets/glass_banner.h"
#include "app/widgets/glyph_button.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>
#include <QtMath>

namespace lumivanta {

namespace {

constexpr QMargins pillPadding{10, 4, 10, 4};

// Used for both measuring and painting, so the size hint fits the drawn text. TimePill::set()
// relies on its digits being equally wide.
QFont pillFont()
{
    return currentTheme().textTheme.labelLarge.tabularFont();
}

// The button has no parent yet; the row layout in the constructor adopts it. Without padding, the
// minimum edge of 32 keeps the control larger than its 20 pixel icon.
GlyphButton *quickControl(const QString &icon, std::function<void()> action)
{
    auto *button = new GlyphButton(icon, TimerStatusBanner::quickIconSize);
    button->setPadding(0);
    button->setMinimumEdge(TimerStatusBanner::quickMinEdge);
    button->setColourRole(&ColorScheme::onSurfaceVariant);
    button->setOnTap(std::move(action));
    return button;
}

} // namespace

TimePill::TimePill(QWidget *parent) : QWidget(parent)
{
    // With a fixed policy the size hint is the exact size, so the pill changes width only after
    // updateGeometry().
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void TimePill::set(const QString &text, const QColor &colour)
{
    if (text == _text && colour == _colour)
        return;
    // Despite its name this is true for a shorter text too. Comparing lengths spares a new layout
    // each second: from "24:59" to "24:58" the width stays and only a repaint follows.
    const bool wider = text.size() != _text.size();
    _text = text;
    _colour = colour;
    if (wider)
        updateGeometry();
    update();
}

QSize TimePill::sizeHint() const
{
    const QFontMetricsF fm(pillFont());
    // Rounded up so that no fraction of a glyph is cut off: a text 38.2 wide gives 39 + 10 + 10 =
    // 59.
    return QSize(qCeil(fm.horizontalAdvance(_text)) + pillPadding.left() + pillPadding.right(),
                 qCeil(fm.height()) + pillPadding.top() + pillPadding.bottom());
}

void TimePill::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(withOpacity(_colour, 0.12));
    // A radius of half the height makes both ends semicircles, whatever the font size.
    p.drawRoundedRect(rect(), height() / 2.0, height() / 2.0);
    p.setFont(pillFont());
    p.setPen(_colour);
    p.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, _text);
}

TimerStatusBanner::TimerStatusBanner(TimerPageServices services, QWidget *parent)
    : QWidget(parent),
      _services(services),
      _pill(new TimePill),
      _pause(quickControl(QStringLiteral("personSitting"), [this] { detach(_services.timer->takeBreak()); })),
      _stop(quickControl(QStringLiteral("circleStop"), [this] { confirmStop(); })),
      _endBreak(quickControl(QStringLiteral("skipForward"), [this] { endBreak(); }))
{
    auto *trailing = new QWidget;
    auto *row = new QHBoxLayout(trailing);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(_pill);
    row->addWidget(_pause);
    row->addWidget(_stop);
    row->addWidget(_endBreak);

    _banner = new GlassBanner(QColor(), QString(), QString(), QString(), trailing);
    _banner->setOnTap([navigation = _services.navigation] { navigation->navigateTo(NavigationItem::timer); });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_banner);

    // The notifiers below run only on later changes, so the state at construction has to be
    // applied here. Both are members, which ends their callbacks when the banner is destroyed.
    rebuild();
    _stateCell = _services.timer->_state.addNotifier([this] { rebuild(); });
    _remainingCell = _services.timer->_remainingTime.addNotifier([this] { showRemaining(); });
}

TimerStatusBanner::~TimerStatusBanner() = default;

void TimerStatusBanner::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::LanguageChange)
        rebuild();
    QWidget::changeEvent(event);
}

void TimerStatusBanner::rebuild()
{
    const TimerState state = _services.timer->_state.value();
    const bool focusing = state == TimerState::focusing;
    const bool shown = focusing || state == TimerState::breaking;
    // Showing a widget without a parent would make it a window of its own.
    if (!shown || parentWidget())
        setVisible(shown);
    // Texts and colours may go stale while hidden, because the state change that shows the banner
    // again comes through here and sets them all.
    if (!shown)
        return;

    const AppLocalizations &texts = AppLocalizations::of(this);
    const Brightness b = currentTheme().brightness;
    const QColor colour = focusing ? AppColor::tideOn(b) : AppColor::balmOn(b);
    _banner->setColour(colour);
    _banner->setIcon(focusing ? QStringLiteral("laptop") : QStringLiteral("coffee"));
    _banner->setTitle(focusing ? texts.bannerFocusTitle() : texts.bannerBreakTitle());
    _banner->setSubtitle(focusing ? texts.bannerFocusSubtitle() : texts.bannerBreakSubtitle());
    showRemaining();
    _pause->setToolTip(texts.timerTakePauseNow());
    _stop->setToolTip(texts.timerStopSession());
    _endBreak->setToolTip(texts.timerEndBreak());
    _pause->setVisible(focusing);
    _stop->setVisible(focusing);
    _endBreak->setVisible(!focusing);
}

// Reads the state itself because it also runs on its own at a tick, without rebuild().
void TimerStatusBanner::showRemaining()
{
    const TimerState state = _services.timer->_state.value();
    const Brightness b = currentTheme().brightness;
    _pill->set(countdownText(_services.timer->_remainingTime.value()),
               state == TimerState::focusing ? AppColor::tideOn(b) : AppColor::balmOn(b));
}

void TimerStatusBanner::endBreak()
{
    // Leaves the timer ready: no focus period starts from here.
    const TimerPageServices s = _services;
    s.timer->skipBreak();
    detach(s.windows->notifySubWindowsToHide());
    detach(s.navigation->navigateToTimer());
}

void TimerStatusBanner::confirmStop()
{
    const TimerPageServices s = _services;
    StopSessionDialog::open(this, StopSessionDialog::Kind::session, [s] {
        // Read on confirmation, not when the dialog opens, since a focus period may have turned
        // into a break meanwhile; and read before reset(), which changes the state. The services
        // are captured by value, so the callback needs nothing from the banner.
        const bool breaking = s.timer->_state.value() == TimerState::breaking;
        s.timer->reset();
        if (breaking)
            detach(s.windows->notifySubWindowsToHide());
    });
}

} // namespace lumivanta
