/*
 * Reads the shared warning list on request; the guard itself holds no state.
 */
#include "tests/support/warning_guard.h"

#include "tests/support/test_isolation.h"

namespace lumivanta::test {

WarningGuard::WarningGuard() = default;
WarningGuard::~WarningGuard() = default;

QStringList WarningGuard::warnings() const { return qtWarningsSoFar(); }

} // namespace lumivanta::test
