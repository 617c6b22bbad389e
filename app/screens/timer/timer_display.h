#pragma once
// The left column's upper part on the timer page: the header and the tick dial with its readout,
// following the timer's cells. Today's focus and break counts are loaded when the display is
// first shown and again whenever the timer's state or the sessions-changed stamp moves.
#include "app/screens/timer/timer_display_content.h"

#include <QCoroTask>
#include <QProperty>
#include <QWidget>

namespace lumivanta {

class DatabaseService;
class TickDial;
class TimerHeader;
class TimerService;

class TimerDisplay : public QWidget
{
    Q_OBJECT
public:
    TimerDisplay(TimerService &timer, DatabaseService &database, QWidget *parent = nullptr);
    ~TimerDisplay() override;

    // Today's focus rows and today's short and long break rows; 0 until loaded.
    int sessionsToday() const { return _sessionsToday; }
    int breaksToday() const { return _breaksToday; }
    // Finished loads of the counts (tests).
    int countLoads() const { return _countLoads; }

    const TimerDisplayContent &content() const { return _content; }
    TimerHeader *header() const { return _header; }
    TickDial *dial() const { return _dial; }

    // Height at the bottom that the dial leaves free (the controls lie over it); the waves
    // still reach into it.
    void setBottomInset(int inset);

    static constexpr QMargins headerMargins{28, 28, 28, 0};
    static constexpr int dialSpacing = 12;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void refresh();
    void layoutChildren();
    void startCountsWatcher();
    QCoro::Task<> loadCounts();

    TimerService &_timer;
    DatabaseService &_database;
    TimerHeader *_header;
    TickDial *_dial;
    int _bottomInset = 0;
    int _sessionsToday = 0;
    int _breaksToday = 0;
    int _countLoads = 0;
    TimerDisplayContent _content;

    std::vector<QPropertyNotifier> _cells;
    std::vector<QPropertyNotifier> _countTriggers;
};

} // namespace lumivanta
