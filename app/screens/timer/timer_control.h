#pragma once
// The buttons under the dial: start (or resume from a hold), take a pause now and stop, or end
// the break. The row slides up into place over 480 ms when first shown and at every change of
// the timer's state; entering or leaving a hold only relabels it.
#include "app/timer/timer_state.h"

#include <QProperty>
#include <QWidget>
#include <functional>
#include <optional>

namespace lumivanta {

class ControlButton;
class RoundButton;
class TimerService;
class Tween;

class TimerControl : public QWidget
{
    Q_OBJECT
public:
    // `onStart` starts a focus period; `onSkipBreak` ends the break and starts the next one.
    TimerControl(TimerService &timer, std::function<void()> onStart, std::function<void()> onSkipBreak,
                 QWidget *parent = nullptr);
    ~TimerControl() override;

    ControlButton *mainButton() const { return _main; }
    // Shown only while focusing.
    RoundButton *stopButton() const { return _stop; }
    // The slide's offset as a fraction of the row's height: 1 below its place, 0 in it.
    qreal slideOffset() const;
    bool isSliding() const;

    static constexpr int slideMs = 480;
    static constexpr QMargins padding{16, 12, 16, 36};
    static constexpr int spacing = 12;

    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void rebuild(bool stateChanged);
    void slideIn();
    void placeRow();
    void confirmStop();

    TimerService &_timer;
    std::function<void()> _onStart;
    std::function<void()> _onSkipBreak;
    QWidget *_row;
    ControlButton *_main;
    RoundButton *_stop;
    Tween *_slide;
    std::optional<TimerState> _lastState;
    bool _shownOnce = false;
    QPropertyNotifier _stateCell;
    QPropertyNotifier _holdCell;
};

} // namespace lumivanta
