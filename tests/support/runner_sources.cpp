// The host program's classes, compiled in for the tests; the program's entry point and its
// end-to-end test hook stay out.
#include "runner/child_runtime.cpp"
#include "runner/frame_arguments.cpp"
#include "runner/main_window.cpp"
#include "runner/platform_registration.cpp"
#include "runner/quiet_panel.cpp"
#include "runner/reminder_popup.cpp"
#include "runner/runtime_window.cpp"
#include "runner/snooze_prompt.cpp"
