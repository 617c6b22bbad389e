#!/usr/bin/env bash
# Pictures of the six onboarding pages on the X server (window manager, compositor), light and
# dark, English and German, in tests/e2e/out/onboarding_screens_e2e/.
set -euo pipefail
source "$E2E_HELPERS"
tests="$(dirname "$LUMIVANTA_BIN")/lumivanta_tests"
[ -x "$tests" ] || fail "no test program beside $LUMIVANTA_BIN"
LUMIVANTA_SCREENSHOT_DIR="$E2E_OUT" DBUS_SESSION_BUS_ADDRESS=disabled: \
  "$tests" --gtest_filter='Onboarding.screenshots_*' >"$E2E_OUT/tests.log" 2>&1 \
  || { cat "$E2E_OUT/tests.log" >&2; fail "the screenshot cases failed"; }
for theme in light dark; do
  for lang in en de; do
    for page in 1 2 3 4 5 6; do
      [ -s "$E2E_OUT/onboarding-$page-$theme-$lang.png" ] || fail "no onboarding-$page-$theme-$lang.png"
    done
  done
done
