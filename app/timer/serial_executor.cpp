/*
 * Chains operations through latches: each slot waits on the old tail and its own latch becomes the
 * new tail.
 */
#include "app/timer/serial_executor.h"

namespace lumivanta {

SerialExecutor::SerialExecutor() : _tail(std::make_shared<Latch>()) { _tail->release(); }

// Slots share this flag, so a waiting operation can still read it after the executor is gone.
SerialExecutor::~SerialExecutor() { *_open = false; }

SerialExecutor::Slot SerialExecutor::enqueue()
{
    Slot slot{_tail, std::make_shared<Latch>(), _open};
    _tail = slot.mine;
    return slot;
}

} // namespace lumivanta
