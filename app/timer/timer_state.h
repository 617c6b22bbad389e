#pragma once
// The kind of the timer's current state, as screens branch on it.

namespace lumivanta {

enum class TimerState { none, idle, focusing, breaking };

} // namespace lumivanta
