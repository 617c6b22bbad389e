#!/usr/bin/env bash
# Shown by a second launch, the main window holds the home screen (title strip, rail, page) in
# the stored theme; the theme applies at start.
set -euo pipefail
source "$E2E_HELPERS"
start_tray_watcher
shot() {
  local name=$1
  start_app "$name"
  wait_for_log 'startup: running in the tray' 30
  timeout 20 "$LUMIVANTA_BIN" >/dev/null 2>&1 || fail "the second launch failed"
  wait_for_window "$APP_PID" '^Lumivanta$' >/dev/null
  screenshot "$name"
  stop_app
  rm -f "$LUMIVANTA_LOG"
}
write_prefs is_first_run=false is_dark_mode=false app_locale=en
shot home-light-en
write_prefs is_first_run=false is_dark_mode=true app_locale=de
shot home-dark-de
