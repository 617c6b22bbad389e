#pragma once
// Seven round day toggles, Monday first, in a wrapping row. A tap adds or removes its day; the
// last selected day cannot be removed.
#include "app/widgets/tap_target.h"

#include <QColor>
#include <QList>
#include <functional>
#include <set>

namespace lumivanta {

class Tween;

// A circle with a day label: filled in the colour when selected, else outlined with a muted
// label; the change eases over 120 ms.
class DayToggle : public TapTarget
{
    Q_OBJECT
public:
    DayToggle(QString label, bool selected, QColor colour, std::function<void()> onTap, QWidget *parent = nullptr);
    void setLabel(const QString &label);
    void setSelected(bool selected);
    void setColour(const QColor &colour);
    QString label() const { return _label; }
    bool isSelected() const { return _selected; }
    QSize sizeHint() const override { return {edge, edge}; }

    static constexpr int edge = 36;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString _label;
    bool _selected;
    QColor _colour;
    Tween *_fill; // 0 outlined, 1 filled
};

class WeekdayPicker : public QWidget
{
    Q_OBJECT
public:
    // `onChanged` gets the new, never empty, set.
    WeekdayPicker(std::set<int> weekdays, QColor colour, std::function<void(std::set<int>)> onChanged,
                  QWidget *parent = nullptr);
    void setWeekdays(std::set<int> weekdays);
    void setColour(const QColor &colour);
    // Relabels the days in the language ("en" or "de").
    void setLanguage(const QString &language);
    const std::set<int> &weekdays() const { return _weekdays; }
    DayToggle *toggle(int day) const { return _toggles.at(day - 1); }

    // The first two letters of the language's short name of day d (1 = Monday), dots removed.
    static QString dayLabel(const QString &language, int day);

private:
    void tapped(int day);

    std::set<int> _weekdays;
    std::function<void(std::set<int>)> _onChanged;
    QList<DayToggle *> _toggles;
};

} // namespace lumivanta
