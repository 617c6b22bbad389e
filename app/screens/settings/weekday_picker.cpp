/*
 * Draws the day circles and turns a tap into a new set of days for the owner's callback. A tap
 * alone changes neither the picker's set nor its circles: the owner answers with setWeekdays,
 * which stores the set and passes each toggle its state. Days run from 1 to 7 and the toggle of a
 * day sits at index day - 1, so the order in which the constructor adds them matters.
 */
#include "app/screens/settings/weekday_picker.h"

#include "app/l10n/formatting.h"
#include "app/utils/theme_palette.h"
#include "app/utils/theme_style.h"
#include "app/widgets/tween.h"

#include <QDate>
#include <QHBoxLayout>
#include <QPainter>

namespace lumivanta {

// The tween starts at the end that fits the selection, so a toggle built as selected does not ease
// in when first shown.
DayToggle::DayToggle(QString label, bool selected, QColor colour, std::function<void()> onTap, QWidget *parent)
    : TapTarget(parent),
      _label(std::move(label)),
      _selected(selected),
      _colour(colour),
      _fill(new Tween(this, 120, QEasingCurve::OutCubic, selected ? 1.0 : 0.0))
{
    setFixedSize(edge, edge);
    setOnTap(std::move(onTap));
}

void DayToggle::setLabel(const QString &label)
{
    _label = label;
    update();
}

void DayToggle::setSelected(bool selected)
{
    // setWeekdays calls this on every toggle although a tap changes one day; the early return
    // keeps the others from being given a target again.
    if (selected == _selected)
        return;
    _selected = selected;
    _fill->setTarget(selected ? 1.0 : 0.0);
}

void DayToggle::setColour(const QColor &colour)
{
    _colour = colour;
    update();
}

void DayToggle::paintEvent(QPaintEvent *)
{
    const AppTheme &theme = currentTheme();
    const qreal t = _fill->toReal();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The pen is 1.2 wide and reaches 0.6 beyond the ellipse, so the inset of 1 keeps the outline
    // from being cut off at the widget's edge.
    const QRectF circle = QRectF(rect()).adjusted(1, 1, -1, -1);
    // The outline stays visible when unselected: its opacity is 0.45 at t = 0, 0.725 halfway and 1
    // at t = 1, while the fill below starts from fully transparent.
    p.setPen(QPen(withOpacity(_colour, 0.45 + 0.55 * t), 1.2));
    p.setBrush(withOpacity(_colour, t));
    p.drawEllipse(circle);
    const QColor on = theme.colors.onPrimary;
    const QColor off = theme.colors.onSurfaceVariant;
    // Mixes the label colour channel by channel with the same t, so the text turns to onPrimary in
    // step with the fill behind it.
    p.setPen(QColor::fromRgbF(off.redF() + (on.redF() - off.redF()) * t, off.greenF() + (on.greenF() - off.greenF()) * t,
                              off.blueF() + (on.blueF() - off.blueF()) * t));
    QFont font = theme.textTheme.labelMedium.font();
    font.setWeight(QFont::DemiBold);
    p.setFont(font);
    p.drawText(rect(), Qt::AlignCenter, _label);
}

WeekdayPicker::WeekdayPicker(std::set<int> weekdays, QColor colour, std::function<void(std::set<int>)> onChanged,
                             QWidget *parent)
    : QWidget(parent), _weekdays(std::move(weekdays)), _onChanged(std::move(onChanged))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 8, 16, 12);
    layout->setSpacing(8);
    for (int day = 1; day <= 7; ++day) {
        auto *toggle = new DayToggle(dayLabel(QStringLiteral("en"), day), _weekdays.count(day) > 0, colour,
                                     [this, day] { tapped(day); });
        _toggles << toggle;
        layout->addWidget(toggle);
    }
    layout->addStretch(1);
}

void WeekdayPicker::setWeekdays(std::set<int> weekdays)
{
    _weekdays = std::move(weekdays);
    for (int day = 1; day <= 7; ++day)
        _toggles[day - 1]->setSelected(_weekdays.count(day) > 0);
}

void WeekdayPicker::setColour(const QColor &colour)
{
    for (DayToggle *toggle : std::as_const(_toggles))
        toggle->setColour(colour);
}

void WeekdayPicker::setLanguage(const QString &language)
{
    for (int day = 1; day <= 7; ++day)
        _toggles[day - 1]->setLabel(dayLabel(language, day));
}

QString WeekdayPicker::dayLabel(const QString &language, int day)
{
    // 2024-01-01 is a Monday.
    return shortWeekdayName(language, QDate(2024, 1, day)).remove(QLatin1Char('.')).left(2);
}

void WeekdayPicker::tapped(int day)
{
    // Works on a copy, so a refused tap leaves nothing to undo. With {1, 3} a tap on 3 reports
    // {1}; a further tap on 1 would leave the set empty and is dropped without a callback.
    std::set<int> next = _weekdays;
    if (!next.erase(day))
        next.insert(day);
    if (!next.empty())
        _onChanged(std::move(next));
}

} // namespace lumivanta
