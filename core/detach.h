#pragma once
// Runs a task that nobody awaits. Its failure goes to the uncaught-error handler instead of
// vanishing with the dropped task.
#include "core/errors.h"

#include <QCoroTask>

namespace lumivanta {

namespace detail {
template<typename T>
QCoro::Task<> runDetached(QCoro::Task<T> task)
{
    try {
        co_await std::move(task);
    } catch (...) {
        reportUncaught(std::current_exception());
    }
}
} // namespace detail

template<typename T>
void detach(QCoro::Task<T> task)
{
    (void)detail::runDetached(std::move(task));
}

} // namespace lumivanta
