/*
 * Puts the timer page together and keeps both its columns in step with the timer. The left column
 * is laid out by hand, because its two children overlap and a layout would set them side by side;
 * an event filter on the column triggers this at each resize. The right column holds one view at a
 * time, made by a factory and exchanged when the timer's state crosses between the two groups of
 * states.
 */
#include "app/screens/timer/timer_screen.h"

#include "app/services/navigation_service.h"
#include "app/screens/timer/timer_control.h"
#include "app/screens/timer/timer_display.h"
#include "app/timer/timer_service.h"
#include "core/detach.h"
#include "app/widgets/content_area.h"
#include "app/widgets/transparent_scroll.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QScrollArea>
#include <chrono>

namespace lumivanta {

void startFocusSession(TimerService &timer)
{
    // The length is read at the moment of the call, so a later change counts from the next start.
    detach(timer.startFocus(std::chrono::seconds(timer.focusDurationSeconds())));
}

void endBreakAndRefocus(TimerService &timer, NavigationService &navigation)
{
    timer.skipBreak();
    startFocusSession(timer);
    detach(navigation.navigateToTimer());
}

namespace {

bool isBreakColumnState(TimerState state)
{
    return state == TimerState::idle || state == TimerState::breaking;
}

// A transparent scrolling view for the column's content.
QScrollArea *scrollingView()
{
    auto *scroll = new QScrollArea;
    makeTransparentScroll(*scroll);
    return scroll;
}

} // namespace

// The left column is created before the display and the controls, which take it as their parent.
// The two callbacks hold the service pointers and not the screen, so the services have to outlive
// the controls.
TimerScreen::TimerScreen(TimerPageServices services, RightColumn column, QWidget *parent)
    : QWidget(parent),
      _services(services),
      _column(std::move(column)),
      _left(new QWidget),
      _display(new TimerDisplay(*services.timer, *services.database, _left)),
      _controls(new TimerControl(
          *services.timer, [timer = services.timer] { startFocusSession(*timer); },
          [timer = services.timer, navigation = services.navigation] { endBreakAndRefocus(*timer, *navigation); },
          _left)),
      _right(new ContentArea(nullptr, rightTopSpacing)),
      _scroll(scrollingView())
{
    _left->setMinimumWidth(leftMinWidth);
    _left->setMaximumWidth(leftMaxWidth);
    _left->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    _left->installEventFilter(this);
    // The controls share their area with the display, so they must be the upper sibling to be seen
    // and clicked.
    _controls->raise();
    _right->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    _right->setChild(_scroll);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(_left, 1);
    row->addWidget(_right, 1);

    // Forced, because _showsActivities starts as false: a timer that is ready would otherwise look
    // unchanged and the first view would not be built.
    updateRightColumn(true);
    _stateCell = _services.timer->_state.addNotifier([this] { updateRightColumn(false); });
}

TimerScreen::~TimerScreen() = default;

QWidget *TimerScreen::rightColumnView() const
{
    return _rightView;
}

void TimerScreen::updateRightColumn(bool force)
{
    const bool activities = isBreakColumnState(_services.timer->_state.value());
    // Going from ready to focusing, or from away to a break, stays within one group and keeps the
    // view that is there.
    if (!force && activities == _showsActivities)
        return;
    _showsActivities = activities;
    const ColumnFactory &factory = activities ? _column.breakActivities : _column.dayOverview;
    QWidget *view = factory ? factory() : nullptr;
    // The view it replaces may be the one whose change led here: delete it later.
    if (QWidget *old = _scroll->takeWidget()) {
        // takeWidget() has handed the old view over, so setWidget() below cannot delete it on the
        // spot.
        old->hide();
        old->deleteLater();
    }
    // An empty widget stands in when there is no view, so the scroll area is not given a null
    // pointer.
    _rightView = view ? view : new QWidget;
    _scroll->setWidget(_rightView);
    // Has to follow setWidget(), which turns the background filling on.
    _rightView->setAutoFillBackground(false); // the page's background shows through
}

bool TimerScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _left && event->type() == QEvent::Resize)
        layoutLeft();
    return QWidget::eventFilter(watched, event);
}

void TimerScreen::layoutLeft()
{
    // The display spans the whole column so that the waves reach behind the controls; the
    // controls lie over its bottom.
    const int controlsHeight = _controls->sizeHint().height();
    _display->setGeometry(_left->rect());
    _display->setBottomInset(controlsHeight);
    // With a column 800 px high and controls of 200 px, the controls start at y = 600, while the
    // display keeps all 800 px with a bottom inset of 200.
    _controls->setGeometry(0, _left->height() - controlsHeight, _left->width(), controlsHeight);
}

} // namespace lumivanta
