#pragma once
// A cell that everyone may read and watch, and only its owner writes or binds.
#include <QProperty>

namespace lumivanta {

template<typename T, typename Owner>
class ReadCell
{
public:
    ReadCell() = default;
    explicit ReadCell(T initial) : _cell(std::move(initial)) {}
    ReadCell(const ReadCell &) = delete;
    ReadCell &operator=(const ReadCell &) = delete;

    T value() const { return _cell.value(); }

    template<typename F>
    [[nodiscard]] QPropertyNotifier addNotifier(F f) const { return _cell.addNotifier(std::move(f)); }
    template<typename F>
    [[nodiscard]] auto onValueChanged(F f) const { return _cell.onValueChanged(std::move(f)); }
    template<typename F>
    [[nodiscard]] auto subscribe(F f) const { return _cell.subscribe(std::move(f)); }

    // A binding that follows this cell, for a cell of the reader's own.
    QPropertyBinding<T> makeBinding() const
    {
        const QProperty<T> *cell = &_cell;
        return Qt::makePropertyBinding([cell] { return cell->value(); });
    }

private:
    friend Owner;
    mutable QProperty<T> _cell;
};

} // namespace lumivanta
