#pragma once
// The banner under the pages other than the timer page while a focus period or a break runs:
// what runs, the time left, quick controls, and a tap anywhere else returns to the timer page.
// Ending the break here leaves the timer ready; ending or stopping a break here also hides the
// break overlays on the other displays. In the other states it is hidden and takes no space.
#include "app/screens/timer/timer_page_services.h"

#include <QProperty>
#include <QWidget>

namespace lumivanta {

class GlassBanner;
class GlyphButton;

// The remaining time on a pill tinted with the banner's colour.
class TimePill : public QWidget
{
    Q_OBJECT
public:
    explicit TimePill(QWidget *parent = nullptr);

    void set(const QString &text, const QColor &colour);
    QString text() const { return _text; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString _text;
    QColor _colour;
};

class TimerStatusBanner : public QWidget
{
    Q_OBJECT
public:
    explicit TimerStatusBanner(TimerPageServices services, QWidget *parent = nullptr);
    ~TimerStatusBanner() override;

    GlassBanner *banner() const { return _banner; }
    TimePill *timePill() const { return _pill; }
    // Focusing: take a pause now, stop.
    GlyphButton *pauseButton() const { return _pause; }
    GlyphButton *stopButton() const { return _stop; }
    // On a break: end the break.
    GlyphButton *endBreakButton() const { return _endBreak; }

    static constexpr int quickIconSize = 20;
    static constexpr int quickMinEdge = 32;

protected:
    void changeEvent(QEvent *event) override;

private:
    void rebuild();
    void showRemaining();
    void confirmStop();
    void endBreak();

    TimerPageServices _services;
    GlassBanner *_banner;
    TimePill *_pill;
    GlyphButton *_pause;
    GlyphButton *_stop;
    GlyphButton *_endBreak;
    QPropertyNotifier _stateCell;
    QPropertyNotifier _remainingCell;
};

} // namespace lumivanta
