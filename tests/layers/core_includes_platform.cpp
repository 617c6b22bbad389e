// Must not compile: core sees no layer above it.
#include "platform/folders.h"
