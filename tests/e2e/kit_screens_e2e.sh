#!/usr/bin/env bash
# Pictures of the visual kit and the home shell on the X server (window manager, compositor),
# light and dark, English and German, in tests/e2e/out/kit_screens_e2e/. The widget cases that
# draw them also check what they show.
set -euo pipefail
source "$E2E_HELPERS"
tests="$(dirname "$LUMIVANTA_BIN")/lumivanta_tests"
[ -x "$tests" ] || fail "no test program beside $LUMIVANTA_BIN"
LUMIVANTA_SCREENSHOT_DIR="$E2E_OUT" DBUS_SESSION_BUS_ADDRESS=disabled: \
  "$tests" --gtest_filter='KitScreenshots.*:HomeScreen.screenshots_*' >"$E2E_OUT/tests.log" 2>&1 \
  || { cat "$E2E_OUT/tests.log" >&2; fail "the screenshot cases failed"; }
for theme in light dark; do
  [ -s "$E2E_OUT/kit-$theme.png" ] || fail "no kit-$theme.png"
  for lang in en de; do
    for page in timer health-focusing settings-break; do
      [ -s "$E2E_OUT/home-$page-$theme-$lang.png" ] || fail "no home-$page-$theme-$lang.png"
    done
  done
done
