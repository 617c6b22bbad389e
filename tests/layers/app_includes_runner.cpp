// Must not compile: the application library does not see the runner.
#include "runner/main_window.h"
