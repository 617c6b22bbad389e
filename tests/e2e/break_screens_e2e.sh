#!/usr/bin/env bash
# Pictures of the snooze prompt (460 x 140) and the full-screen break (1280 x 800), light and dark,
# English and German, in tests/e2e/out/break_screens_e2e/. The widget case that draws them also
# checks what they show.
set -euo pipefail
source "$E2E_HELPERS"
tests="$(dirname "$LUMIVANTA_BIN")/lumivanta_tests"
[ -x "$tests" ] || fail "no test program beside $LUMIVANTA_BIN"
LUMIVANTA_SCREENSHOT_DIR="$E2E_OUT" DBUS_SESSION_BUS_ADDRESS=disabled: \
  "$tests" --gtest_filter='BreakScreenTest.screenshots_*' >"$E2E_OUT/tests.log" 2>&1 \
  || { cat "$E2E_OUT/tests.log" >&2; fail "the screenshot case failed"; }
for theme in light dark; do
  for lang in en de; do
    for face in prompt full; do
      [ -s "$E2E_OUT/break-$face-$theme-$lang.png" ] || fail "no break-$face-$theme-$lang.png"
    done
  done
done
for lang in en de; do
  [ -s "$E2E_OUT/break-prompt-note-light-$lang.png" ] || fail "no break-prompt-note-light-$lang.png"
done
