#pragma once
// The timer page: on the left the display with the controls under it, on the right a scrolling
// column with the day's overview while the timer is ready or focusing, and the break activities
// while the user is away or on a break.
#include "app/screens/timer/timer_page_services.h"
#include "app/timer/timer_state.h"

#include <QPointer>
#include <QProperty>
#include <QWidget>
#include <functional>

class QScrollArea;

namespace lumivanta {

class ContentArea;
class TimerControl;
class TimerDisplay;

// The page's start action: a focus period of the configured length, not awaited.
void startFocusSession(TimerService &timer);
// The page's end-break action: ends the break and starts the next focus period at once, then
// shows the timer page; nothing awaited.
void endBreakAndRefocus(TimerService &timer, NavigationService &navigation);

class TimerScreen : public QWidget
{
    Q_OBJECT
public:
    // Builds a view of the right column; absent or returning null leaves the column empty.
    using ColumnFactory = std::function<QWidget *()>;
    struct RightColumn
    {
        ColumnFactory dayOverview;     // while ready or focusing
        ColumnFactory breakActivities; // while away or on a break
    };

    explicit TimerScreen(TimerPageServices services, RightColumn column = {}, QWidget *parent = nullptr);
    ~TimerScreen() override;

    TimerDisplay *display() const { return _display; }
    TimerControl *controls() const { return _controls; }
    QWidget *leftColumn() const { return _left; }
    ContentArea *rightColumn() const { return _right; }
    // The view the right column shows now (an empty one while its factory is absent).
    QWidget *rightColumnView() const;
    // True while the right column shows the break activities.
    bool showsBreakActivities() const { return _showsActivities; }

    static constexpr int leftMinWidth = 400;
    static constexpr int leftMaxWidth = 600;
    static constexpr int rightTopSpacing = 50;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateRightColumn(bool force);
    void layoutLeft();

    TimerPageServices _services;
    RightColumn _column;
    QWidget *_left;
    TimerDisplay *_display;
    TimerControl *_controls;
    ContentArea *_right;
    QScrollArea *_scroll;
    QPointer<QWidget> _rightView;
    bool _showsActivities = false;
    QPropertyNotifier _stateCell;
};

} // namespace lumivanta
