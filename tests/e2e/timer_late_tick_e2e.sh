#!/usr/bin/env bash
# A process stopped past the end of its focus period starts the break at the first tick after it
# continues, without the prompt; with an interval of 1 that break is long. The row holds no more
# than the period could: 60 s, not the 90 s that passed.
set -euo pipefail
source "$E2E_HELPERS"
db="$XDG_DATA_HOME/lumivanta/lumivanta.db"
write_prefs is_first_run=false idle_detection_enabled=false autostart_enabled=true focus_duration_minutes=1 \
  long_break_enabled=true long_break_interval_sessions=1 long_break_duration_minutes=2

# While stopped, the program's clock moves ahead so that it continues 90 s into the period.
FAKED_TIME=1 start_app stdout
wait_for_log 'timer: ready -> focusing \(session 1\)' 30
kill -STOP "$APP_PID"
faked_time +88
sleep 1.2 # longer than the program keeps its clock file: it reads the new time when it continues
kill -CONT "$APP_PID"
wait_for_log 'timer: focusing \(session 1\) -> break \(session 1\)' 15
stop_app

! grep -q 'showing the snooze prompt' "$LUMIVANTA_LOG" || fail "the prompt was raised"
grep -q 'INFO  \[main\] timer: focus session complete' "$LUMIVANTA_LOG" || fail "no 'focus session complete'"
actual=$(sqlite3 "$db" 'SELECT actual_duration_seconds FROM focus_sessions WHERE id = 1')
[ "$actual" = 60 ] || fail "focus row 1 lasted $actual s"
row=$(sqlite3 "$db" 'SELECT focus_session_id, planned_duration_seconds, break_type, is_long_break FROM break_sessions')
[ "$row" = "1|120|long|1" ] || fail "break rows: $row"
