#!/usr/bin/env bash
# A year of history seeded into the database: the timer page's day overview, the health page and
# the reminder page of the real program, light and dark, English and German, in
# tests/e2e/out/history_pages_e2e/. Today's seeded rows score 90 (two completed breaks +4, three
# 50-minute sessions -12, one snooze -2); the score card says so on standard output.
set -euo pipefail
source "$E2E_HELPERS"
start_tray_watcher
db="$XDG_DATA_HOME/lumivanta/lumivanta.db"
repo=$(cd "$E2E_DIR/../.." && pwd)
write_prefs is_first_run=false is_dark_mode=false app_locale=en
start_app first
wait_for_log 'startup: running in the tray' 30
stop_app
python3 "$repo/scripts/seed-history" "$db"
for combo in "false en" "true de"; do
  set -- $combo
  rm -f "$LUMIVANTA_LOG"
  write_prefs is_first_run=false is_dark_mode="$1" app_locale="$2"
  start_app "main-$1-$2"
  wait_for_log 'startup: running in the tray' 30
  timeout 20 "$LUMIVANTA_BIN" >/dev/null 2>&1 || fail "the second launch failed"
  win=$(wait_for_window "$APP_PID" '^Lumivanta$')
  screenshot "timer-$1-$2"
  click_in "$win" 40 140 # the rail's Health entry
  wait_until 10 grep -q 'Health Score: 90, Progress Width Factor: 0.9' "$E2E_OUT/main-$1-$2.stdout" \
    || fail "no score of 90 on the health page"
  screenshot "health-$1-$2"
  click_in "$win" 40 200 # the rail's Reminder entry
  screenshot "reminders-$1-$2"
  stop_app
done
