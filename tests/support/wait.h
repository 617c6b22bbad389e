#pragma once
// Runs a task to completion in a nested event loop and rethrows its failure
// (QCoro::waitFor hangs when the task throws).
#include <QCoroTask>
#include <exception>
#include <optional>

namespace lumivanta::test {

namespace detail {
template<typename T>
QCoro::Task<std::optional<T>> capture(QCoro::Task<T> task, std::exception_ptr *error)
{
    try {
        co_return co_await std::move(task);
    } catch (...) {
        *error = std::current_exception();
        co_return std::nullopt;
    }
}
inline QCoro::Task<bool> captureVoid(QCoro::Task<> task, std::exception_ptr *error)
{
    try {
        co_await std::move(task);
    } catch (...) {
        *error = std::current_exception();
    }
    co_return true;
}
} // namespace detail

template<typename T>
T wait(QCoro::Task<T> task)
{
    std::exception_ptr error;
    std::optional<T> result = QCoro::waitFor(detail::capture(std::move(task), &error));
    if (error)
        std::rethrow_exception(error);
    return std::move(*result);
}

inline void wait(QCoro::Task<> task)
{
    std::exception_ptr error;
    QCoro::waitFor(detail::captureVoid(std::move(task), &error));
    if (error)
        std::rethrow_exception(error);
}

} // namespace lumivanta::test
