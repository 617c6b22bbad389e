// Must not compile: platform sees only core.
#include "app/utils/app_log.h"
