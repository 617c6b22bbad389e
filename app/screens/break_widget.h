#pragma once
// The break panel: a 1000 x 700 glass panel with the title, the countdown ring with the time
// left, the break activities in a scrolling column and the button that ends the break.
#include "app/widgets/glass_panel.h"

#include <functional>

class QScrollArea;

namespace lumivanta {

class BreakActivities;
class CountdownRing;
class ElidedLabel;
class OutlinedButton;

class BreakWidget : public GlassPanel
{
    Q_OBJECT
public:
    static constexpr QSize panelSize{1000, 700};
    static constexpr qreal cornerRadius = 28;

    explicit BreakWidget(QWidget *parent = nullptr);

    void setRemainingText(const QString &text);
    // The fraction of the break still to go: 1 at its start, 0 at its end.
    void setProgress(qreal progress);
    void setOnEndBreak(std::function<void()> onEndBreak);

    QString remainingText() const;
    qreal progress() const;

    ElidedLabel *title() const { return _title; }
    CountdownRing *ring() const { return _ring; }
    BreakActivities *activities() const { return _activities; }
    QScrollArea *activitiesArea() const { return _scroll; }
    OutlinedButton *endButton() const { return _end; }

    QSize sizeHint() const override { return panelSize; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    std::function<void()> _onEndBreak;
    ElidedLabel *_title;
    CountdownRing *_ring;
    BreakActivities *_activities;
    QScrollArea *_scroll;
    OutlinedButton *_end;
};

} // namespace lumivanta
