#!/usr/bin/env bash
# Pictures of the timer page in each state, of the status banner and of the stop dialogs on the
# X server (window manager, compositor), light and dark, English and German, in
# tests/e2e/out/timer_page_screens_e2e/. The widget cases that draw them also check what they show.
set -euo pipefail
source "$E2E_HELPERS"
screenshot_cases 'TimerPageScreenshots.*'
for theme in light dark; do
  for lang in en de; do
    for shot in ready focusing break hold schedule away stop-dialog banner-focusing banner-break banner-dialog; do
      [ -s "$E2E_OUT/timer-$shot-$theme-$lang.png" ] || fail "no timer-$shot-$theme-$lang.png"
    done
  done
done
