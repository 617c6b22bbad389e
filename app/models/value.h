#pragma once
// Values on their way into SQLite: the stored forms and the companion's absent-or-present value.
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace lumivanta {

// A value as SQLite stores it: NULL, integer, real or text.
using SqlValue = std::variant<std::nullptr_t, std::int64_t, double, QString>;

// The stored form of a date-time: whole seconds since the epoch, the fraction dropped.
inline SqlValue sqlSeconds(const QDateTime &t) { return SqlValue(std::int64_t(t.toSecsSinceEpoch())); }

// One column of a companion record: absent (not written) or present. For a nullable column `T` is
// std::optional<…>, and a present std::nullopt writes NULL.
template<typename T>
class Value
{
public:
    Value() = default;

    template<typename U>
        requires(!std::is_same_v<std::remove_cvref_t<U>, Value> && std::is_constructible_v<T, U &&>)
    Value(U &&value) : _value(std::in_place, std::forward<U>(value))
    {
    }

    static Value absent() { return Value(); }

    bool present() const { return _value.has_value(); }
    const T &operator*() const { return *_value; }
    const T *operator->() const { return &*_value; }

    bool operator==(const Value &) const = default;

private:
    std::optional<T> _value;
};

} // namespace lumivanta
