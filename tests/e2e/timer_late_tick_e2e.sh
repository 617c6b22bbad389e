#!/usr/bin/env bash
# A process stopped past the end of its focus period starts the break at the first tick after it
# continues, without the prompt; with an interval of 1 that break is long.
set -euo pipefail
source "$E2E_HELPERS"
db="$XDG_DATA_HOME/lumivanta/lumivanta.db"
write_prefs is_first_run=false idle_detection_enabled=false autostart_enabled=true focus_duration_minutes=1 \
  long_break_enabled=true long_break_interval_sessions=1 long_break_duration_minutes=2

"$LUMIVANTA_BIN" >"$E2E_OUT/stdout.log" 2>&1 &
pid=$!
wait_for_log 'timer: ready -> focusing \(session 1\)' 20
sleep 20
kill -STOP "$pid"
sleep 70
kill -CONT "$pid"
wait_for_log 'timer: focusing \(session 1\) -> break \(session 1\)' 10
kill "$pid"; wait "$pid" || true

! grep -q 'showing the snooze prompt' "$LUMIVANTA_LOG" || fail "the prompt was raised"
grep -q 'INFO  \[main\] timer: focus session complete' "$LUMIVANTA_LOG" || fail "no 'focus session complete'"
actual=$(sqlite3 "$db" 'SELECT actual_duration_seconds FROM focus_sessions WHERE id = 1')
[ "$actual" -ge 89 ] && [ "$actual" -le 92 ] || fail "focus row 1 lasted $actual s"
row=$(sqlite3 "$db" 'SELECT focus_session_id, planned_duration_seconds, break_type, is_long_break FROM break_sessions')
[ "$row" = "1|120|long|1" ] || fail "break rows: $row"
