#pragma once
// A stepper over a fixed list of values: a minus button, the current value's text and a plus
// button in a pill. A button steps to the neighbouring value of the list; a value that is not
// in the list disables both. The stepper keeps no value: `onChanged` reports the step and the
// screen sets the new value.
#include "app/widgets/elided_label.h"

#include <QList>
#include <QWidget>
#include <functional>

namespace lumivanta {

class GlyphButton;

// The view, independent of the value type.
class ValueStepperBase : public QWidget
{
    Q_OBJECT
public:
    explicit ValueStepperBase(int minLabelWidth, QWidget *parent = nullptr);

    GlyphButton *minusButton() const { return _minus; }
    GlyphButton *plusButton() const { return _plus; }
    ElidedLabel *label() const { return _label; }

    static constexpr int buttonEdge = 36;
    static constexpr int iconSize = 16;

protected:
    // An absent step disables its button.
    void display(const QString &text, std::function<void()> down, std::function<void()> up);
    void paintEvent(QPaintEvent *event) override;

private:
    GlyphButton *_minus;
    GlyphButton *_plus;
    ElidedLabel *_label;
};

template<typename T>
class ValueStepper : public ValueStepperBase
{
public:
    using Formatter = std::function<QString(const T &)>;
    using OnChanged = std::function<void(T)>;

    ValueStepper(QList<T> values, T value, Formatter formatter, OnChanged onChanged, int minLabelWidth = 0,
                 QWidget *parent = nullptr)
        : ValueStepperBase(minLabelWidth, parent),
          _values(std::move(values)),
          _value(std::move(value)),
          _formatter(std::move(formatter)),
          _onChanged(std::move(onChanged))
    {
        refresh();
    }

    void setValue(T value)
    {
        _value = std::move(value);
        refresh();
    }
    void setValues(QList<T> values)
    {
        _values = std::move(values);
        refresh();
    }
    const T &value() const { return _value; }
    const QList<T> &values() const { return _values; }

private:
    void refresh()
    {
        const qsizetype i = _values.indexOf(_value);
        const auto stepTo = [this](qsizetype at) -> std::function<void()> {
            return [this, to = _values.at(at)] { _onChanged(to); };
        };
        display(_formatter(_value), i >= 1 ? stepTo(i - 1) : nullptr,
             i >= 0 && i < _values.size() - 1 ? stepTo(i + 1) : nullptr);
    }

    QList<T> _values;
    T _value;
    Formatter _formatter;
    OnChanged _onChanged;
};

} // namespace lumivanta
