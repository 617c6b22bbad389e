#!/usr/bin/env bash
# Pictures of the snooze prompt (460 x 140) and the full-screen break (1280 x 800), light and dark,
# English and German, in tests/e2e/out/break_screens_e2e/. The widget case that draws them also
# checks what they show.
set -euo pipefail
source "$E2E_HELPERS"
screenshot_cases 'BreakScreenTest.screenshots_*'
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
