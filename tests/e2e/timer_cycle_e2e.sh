#!/usr/bin/env bash
# Focus 1 min and break 1 min with the automatic start: the transition log of one cycle, and the
# rows of the completed focus period and of its break.
set -euo pipefail
source "$E2E_HELPERS"
db="$XDG_DATA_HOME/lumivanta/lumivanta.db"
write_prefs is_first_run=false idle_detection_enabled=false autostart_enabled=true \
  focus_duration_minutes=1 break_duration_minutes=1

"$LUMIVANTA_BIN" >"$E2E_OUT/stdout.log" 2>&1 &
pid=$!
wait_for_log 'timer: ready -> focusing \(session 2\)' 150
kill "$pid"; wait "$pid" || true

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
