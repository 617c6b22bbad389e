#!/usr/bin/env bash
# Focus 1 min and break 1 min with the automatic start: the transition log of one cycle, and the
# rows of the completed focus period and of its break. The program's clock is moved ahead past
# the quiet stretches of each period.
set -euo pipefail
source "$E2E_HELPERS"
db="$XDG_DATA_HOME/lumivanta/lumivanta.db"
write_prefs is_first_run=false idle_detection_enabled=false autostart_enabled=true \
  focus_duration_minutes=1 break_duration_minutes=1

FAKED_TIME=1 start_app stdout
wait_for_log 'timer: ready -> focusing \(session 1\)' 30
faked_time +45 # 15 s of the focus period left
wait_for_log 'timer: break in 10s, showing the snooze prompt' 20
wait_for_log 'timer: focusing \(session 1\) -> break \(session 1\)' 30
faked_time +95 # 10 s of the break left
wait_for_log 'timer: ready -> focusing \(session 2\)' 30
stop_app

expected=(
  'start -> ready'
  'focus session 1 started, 60s'
  'ready -> focusing (session 1)'
  'break in 10s, showing the snooze prompt'
  'focus session complete'
  'focusing (session 1) -> break (session 1)'
  'break complete'
  'break (session 1) -> ready'
  'focus session 2 started, 60s'
  'ready -> focusing (session 2)'
)
got=$(sed -n 's/^.* INFO  \[main\] timer: //p' "$LUMIVANTA_LOG")
[ "$got" = "$(printf '%s\n' "${expected[@]}")" ] || fail "timer lines differ:
$got"

row=$(sqlite3 "$db" 'SELECT was_completed, was_interrupted, points_earned, notes IS NULL FROM focus_sessions WHERE id = 1')
[ "$row" = "1|0|0|1" ] || fail "focus row 1: $row"
actual=$(sqlite3 "$db" 'SELECT actual_duration_seconds FROM focus_sessions WHERE id = 1')
[ "$actual" -ge 59 ] && [ "$actual" -le 61 ] || fail "focus row 1 lasted $actual s"
row=$(sqlite3 "$db" 'SELECT focus_session_id, planned_duration_seconds, break_type, is_long_break, was_completed FROM break_sessions')
[ "$row" = "1|60|short|0|1" ] || fail "break rows: $row"
