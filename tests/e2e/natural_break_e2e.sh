#!/usr/bin/env bash
# Idle detection on the real X server: with a 5 s threshold and no input, the focus period is cut
# short and a natural break row is opened from the last input; a mouse move completes it and a new
# focus period starts. Left idle past the end of the working hours, the natural break is closed
# at the start of the schedule hold.
set -euo pipefail
source "$E2E_HELPERS"
db="$XDG_DATA_HOME/lumivanta/lumivanta.db"
q() { sqlite3 "$db" "$1"; }
# log_seconds <regex>: the Unix time of the first log line matching.
log_seconds() { date -d "$(grep -E -m1 -- "$1" "$LUMIVANTA_LOG" | cut -c1-19)" +%s; }
near() { [ "$1" -ge $(($2 - $3)) ] && [ "$1" -le $(($2 + $3)) ]; }
x=10
move() { x=$((x == 10 ? 20 : 10)); xdotool mousemove "$x" "$x"; }

# 1. A natural break within a focus period and the return from it.
minute=$((10#$(date +%H) * 60 + 10#$(date +%M)))
[ "$minute" -lt 1430 ] || { echo "skipped: too close to midnight"; exit 0; }
write_prefs is_first_run=false autostart_enabled=true focus_duration_minutes=1 idle_detection_enabled=true \
  idle_threshold_seconds=5 working_hours_enabled=true "working_hours_days=$(date +%u)" working_hours_start_minute=0 \
  "working_hours_end_minute=$((minute + 3))"
move
"$LUMIVANTA_BIN" >"$E2E_OUT/stdout.log" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
wait_for_log 'timer: focus session 1 started' 20
sleep 2
move
left=$(date +%s)
wait_for_log 'idle: away for [0-9]+s while TimerFocusing' 20
wait_for_log 'timer: focusing \(session 1\) -> idle' 5
sleep 1
[ "$(q 'SELECT COUNT(*) FROM focus_sessions WHERE id = 1')" = 0 ] || fail "the focus row of a few seconds was kept"
row=$(q "SELECT planned_duration_seconds, focus_session_id IS NULL, end_time IS NULL, notes FROM break_sessions WHERE break_type = 'natural'")
[ "$row" = "0|1|1|Natural break detected by system" ] || fail "natural row while away: $row"
start=$(q "SELECT start_time FROM break_sessions WHERE break_type = 'natural'")
near "$start" "$left" 1 || fail "the natural break starts at $start, the last input was at $left"
grep -q 'idle: monitoring started, threshold 5s' "$LUMIVANTA_LOG" || fail "no 'monitoring started, threshold 5s'"

sleep 4
move
back=$(date +%s)
wait_for_log 'idle: back after [0-9]+s' 10
wait_for_log 'timer: idle -> ready' 5
wait_for_log 'timer: ready -> focusing \(session 2\)' 5
sleep 1
row=$(q "SELECT was_completed, notes FROM break_sessions WHERE break_type = 'natural'")
[ "$row" = "1|Natural break - system detected idle time" ] || fail "natural row after the return: $row"
actual=$(q "SELECT actual_duration_seconds FROM break_sessions WHERE break_type = 'natural'")
near "$actual" $((back - start)) 2 || fail "the natural break lasted $actual s, away $((back - start)) s"
[ "$(q "SELECT natural_breaks_count FROM daily_summaries")" = 1 ] || fail "the day's natural break count"

# 2. Away again until the working hours end: the natural row closes at the hold's start. (One move
# after the new start dates the absence inside the new focus period.)
sleep 1
move
wait_for_log 'idle: away for [0-9]+s while TimerFocusing' 30
wait_for_log 'hold: on hold \(schedule\) until' 240
held=$(log_seconds 'hold: on hold \(schedule\) until')
sleep 1
row=$(q "SELECT was_completed, notes, end_time FROM break_sessions WHERE break_type = 'natural' ORDER BY id DESC LIMIT 1")
[ "${row%|*}" = "1|Natural break - system detected idle time" ] || fail "second natural row at the hold: $row"
near "${row##*|}" "$held" 1 || fail "the natural row ends at ${row##*|}, the hold began at $held"
kill "$pid"; wait "$pid" || true
