#pragma once
// Reactive value cells on top of Qt's bindable properties.
// QProperty<T> does not notify on an equal value; EveryWriteCell<T> notifies on every write by
// pairing the value with a write counter.
#include <QProperty>
#include <cstdint>

namespace lumivanta {

template<typename T>
struct Stamped
{
    T value{};
    std::uint64_t writes = 0;
    bool operator==(const Stamped &other) const { return writes == other.writes; }
};

template<typename T>
class EveryWriteCell
{
public:
    EveryWriteCell() = default;
    explicit EveryWriteCell(T initial) : _cell(Stamped<T>{std::move(initial), 0}) {}

    const T &value() const { return _cell.value().value; }
    T operator*() const { return value(); }
    std::uint64_t writes() const { return _cell.value().writes; }

    void set(T v)
    {
        const std::uint64_t next = _cell.value().writes + 1;
        _cell.setValue(Stamped<T>{std::move(v), next});
    }

    // Effects: called on every write (and, for subscribe, once at once).
    template<typename F>
    [[nodiscard]] QPropertyNotifier addNotifier(F f) { return _cell.addNotifier(std::move(f)); }
    template<typename F>
    [[nodiscard]] auto onValueChanged(F f) { return _cell.onValueChanged(std::move(f)); }
    template<typename F>
    [[nodiscard]] auto subscribe(F f) { return _cell.subscribe(std::move(f)); }

    QBindable<Stamped<T>> bindable() { return QBindable<Stamped<T>>(&_cell); }

private:
    QProperty<Stamped<T>> _cell;
};

} // namespace lumivanta
