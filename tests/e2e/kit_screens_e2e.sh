#!/usr/bin/env bash
# Pictures of the visual kit and the home shell on the X server (window manager, compositor),
# light and dark, English and German, in tests/e2e/out/kit_screens_e2e/. The widget cases that
# draw them also check what they show.
set -euo pipefail
source "$E2E_HELPERS"
screenshot_cases 'KitScreenshots.*:HomeScreen.screenshots_*'
for theme in light dark; do
  [ -s "$E2E_OUT/kit-$theme.png" ] || fail "no kit-$theme.png"
  for lang in en de; do
    for page in timer health-focusing settings-break; do
      [ -s "$E2E_OUT/home-$page-$theme-$lang.png" ] || fail "no home-$page-$theme-$lang.png"
    done
  done
done
