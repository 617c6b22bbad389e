#!/usr/bin/env bash
# A stored manual hold is restored at launch and no focus period starts; outside the working hours
# the timer holds until the next working start and stores nothing.
set -euo pipefail
source "$E2E_HELPERS"
start_tray_watcher
db="$XDG_DATA_HOME/lumivanta/lumivanta.db"

# run <regex>: starts the program, waits for the timer's decision at launch (a log line), stops it.
run() {
  start_app stdout
  wait_for_log 'startup: running in the tray' 30
  wait_for_log "$1" 15
  stop_app
}

# 1. The schema, then an open hold that ends in an hour and an older one whose end has passed.
write_prefs is_first_run=false idle_detection_enabled=false autostart_enabled=true
run 'timer: ready -> focusing \(session 1\)'
sqlite3 "$db" 'DELETE FROM focus_sessions'
now=$(date +%s)
sqlite3 "$db" "INSERT INTO on_holds (start_time, planned_until) VALUES ($((now - 900)), $((now - 600)))"
sqlite3 "$db" "INSERT INTO on_holds (start_time, planned_until) VALUES ($((now - 300)), $((now + 3600)))"
until=$(date -d "@$((now + 3600))" '+%Y-%m-%d %H:%M:%S')
: >"$LUMIVANTA_LOG"
run 'hold: hold restored until'
grep -q "INFO  \[main\] hold: hold restored until $until.000" "$LUMIVANTA_LOG" || fail "no 'hold restored until $until.000'"
[ "$(sqlite3 "$db" 'SELECT COUNT(*) FROM focus_sessions')" = 0 ] || fail "a focus period started during the hold"
[ "$(sqlite3 "$db" "SELECT ended_at FROM on_holds WHERE planned_until = $((now - 600))")" = "$((now - 600))" ] \
  || fail "the passed hold was not closed at its planned end"

# 2. Today is no working day: a schedule hold until tomorrow's start, nothing stored.
sqlite3 "$db" 'DELETE FROM on_holds'
tomorrow=$(date -d tomorrow +%u)
write_prefs is_first_run=false idle_detection_enabled=false autostart_enabled=true working_hours_enabled=true \
  "working_hours_days=$tomorrow" working_hours_start_minute=480 working_hours_end_minute=1080
: >"$LUMIVANTA_LOG"
run 'hold: on hold \(schedule\) until'
[ "$(grep -c "INFO  \[main\] hold: on hold (schedule) until $(date -d tomorrow +%F) 08:00:00.000" "$LUMIVANTA_LOG")" = 1 ] \
  || fail "no single schedule hold until tomorrow 08:00"
[ "$(sqlite3 "$db" 'SELECT COUNT(*) FROM focus_sessions')" = 0 ] || fail "a focus period started outside the working hours"
[ "$(sqlite3 "$db" 'SELECT COUNT(*) FROM on_holds')" = 0 ] || fail "a schedule hold was stored"
