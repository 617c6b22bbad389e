/*
 * Gathers the timer's values and today's counts into one input, turns it into display content and
 * passes that to the header and the dial. Every watched timer value leads to the same refresh(),
 * which recomputes everything and lets the content's key decide between a cross-fade and a change
 * in place. The counts come from the database asynchronously, from the first show on, and reach
 * the screen through another refresh().
 */
#include "app/screens/timer/timer_display.h"

#include "app/l10n/app_localizations.h"
#include "app/services/database_service.h"
#include "app/screens/timer/tick_dial.h"
#include "app/screens/timer/timer_header.h"
#include "app/timer/timer_service.h"
#include "core/clock.h"
#include "core/console.h"
#include "core/detach.h"
#include "app/utils/theme_style.h"

#include <QEvent>
#include <QPointer>
#include <algorithm>

namespace lumivanta {

TimerDisplay::TimerDisplay(TimerService &timer, DatabaseService &database, QWidget *parent)
    : QWidget(parent), _timer(timer), _database(database), _header(new TimerHeader(this)), _dial(new TickDial(this))
{
    _dial->raise(); // the waves lie over the header
    const auto refreshOnChange = [this] { refresh(); };
    _cells.push_back(_timer._state.addNotifier(refreshOnChange));
    _cells.push_back(_timer._remainingTime.addNotifier(refreshOnChange));
    _cells.push_back(_timer._totalSeconds.addNotifier(refreshOnChange));
    _cells.push_back(_timer._suspendedUntilSignal.addNotifier(refreshOnChange));
    _cells.push_back(_timer._holdReasonSignal.addNotifier(refreshOnChange));
    refresh();
}

TimerDisplay::~TimerDisplay() = default;

void TimerDisplay::setBottomInset(int inset)
{
    _bottomInset = inset;
    layoutChildren();
}

void TimerDisplay::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The triggers are added once, at the first show; on later shows the list is no longer empty
    // and the watcher is not started twice.
    if (_countTriggers.empty())
        startCountsWatcher();
}

void TimerDisplay::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutChildren();
}

void TimerDisplay::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::LanguageChange)
        refresh();
    QWidget::changeEvent(event);
}

void TimerDisplay::layoutChildren()
{
    const QRect inner = rect().marginsRemoved(headerMargins);
    _header->setGeometry(inner.left(), inner.top(), inner.width(), _header->sizeHint().height());
    // The dial covers the whole widget so that its waves can overflow, while the fit area set
    // below keeps the round face between header and bottom inset.
    _dial->setGeometry(rect());
    // QRect::bottom() is the last row inside the rectangle, hence the 1: a header at 10 with
    // height 50 has its bottom at 59 and ends at 60.
    const int top = _header->geometry().bottom() + 1 + dialSpacing;
    // When there is too little room the area shrinks to height 0 rather than a negative one, and
    // the dial scales to nothing.
    const int bottom = std::max(top, height() - _bottomInset - dialSpacing);
    _dial->setFitArea(QRectF(0, top, width(), bottom - top));
}

void TimerDisplay::refresh()
{
    TimerDisplayInput in;
    in.state = _timer._state.value();
    in.remaining = _timer._remainingTime.value();
    in.total = _timer._totalSeconds.value();
    in.suspendedUntil = _timer._suspendedUntilSignal.value();
    in.holdReason = _timer._holdReasonSignal.value();
    if (in.state == TimerState::none)
        in.focusDurationSeconds = _timer.focusDurationSeconds();
    in.sessionsToday = _sessionsToday;
    in.breaksToday = _breaksToday;
    in.now = clock().now();

    // The key is copied before the content is replaced. It is empty on the first refresh, which
    // therefore sets the face without a fade.
    const QString shownKey = _content.key;
    _content = timerDisplayContent(in, AppLocalizations::of(this), currentTheme());
    _header->set(_content.title, _content.titleColour, _content.subtitle);
    const DialFace face = DialFace::of(_content);
    if (!shownKey.isEmpty() && shownKey != _content.key)
        _dial->crossFadeTo(face);
    else
        _dial->setFace(face);
}

void TimerDisplay::startCountsWatcher()
{
    const auto reload = [this] { detach(loadCounts()); };
    _countTriggers.push_back(_timer._state.addNotifier(reload));
    _countTriggers.push_back(_database.sessionUpdate.addNotifier(reload));
    reload();
}

QCoro::Task<> TimerDisplay::loadCounts()
{
    // The widget may be destroyed while the query is pending, so no member is touched after the
    // await until this pointer has been checked. The failure branch uses no members at all and
    // leaves the earlier counts standing.
    const QPointer<TimerDisplay> self(this);
    DatabaseService &database = _database;
    try {
        const DailyStats stats = co_await database.getTodayStats();
        if (!self)
            co_return;
        _sessionsToday = int(stats.focusSessions.size());
        // Breaks of type "natural" are left out: three breaks with one of them natural count as 2.
        _breaksToday = int(std::count_if(stats.breakSessions.begin(), stats.breakSessions.end(),
                                         [](const BreakSession &b) { return b.breakType != QLatin1String("natural"); }));
        ++_countLoads;
        refresh();
    } catch (...) {
        consoleLine(QStringLiteral("TimerDisplay: failed to count sessions: ") + errorText(std::current_exception()));
    }
}

} // namespace lumivanta
