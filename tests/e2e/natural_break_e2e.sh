#!/usr/bin/env bash
# Idle detection on the real X server: with a 5 s threshold and no input, the focus period is cut
# short and a natural break row is opened from the last input; a mouse move completes it and a new
# focus period starts. Left idle until the working hours end, the natural break is closed at the
# start of the schedule hold (the program's clock is moved on to it).
set -euo pipefail
source "$E2E_HELPERS"
db="$XDG_DATA_HOME/lumivanta/lumivanta.db"
q() { sqlite3 "$db" "$1"; }
near() { [ "$1" -ge $(($2 - $3)) ] && [ "$1" -le $(($2 + $3)) ]; }
x=10
move() { x=$((x == 10 ? 20 : 10)); xdotool mousemove "$x" "$x"; }
naturals() { q "SELECT COUNT(*) FROM break_sessions WHERE break_type = 'natural'"; }

minute=$((10#$(date +%H) * 60 + 10#$(date +%M)))
[ "$minute" -lt 1436 ] || { echo "skipped: the working hours would end after midnight"; exit 0; }
write_prefs is_first_run=false autostart_enabled=true focus_duration_minutes=1 idle_detection_enabled=true \
  idle_threshold_seconds=5 working_hours_enabled=true "working_hours_days=$(date +%u)" working_hours_start_minute=0 \
  "working_hours_end_minute=$((minute + 2))"

# 1. A natural break within a focus period, and the return from it.
move
FAKED_TIME=1 start_app natural
wait_for_log 'idle: monitoring started, threshold 5s' 20
wait_for_log 'timer: ready -> focusing \(session 1\)' 5
sleep 2 # at work for a moment
move
left=$(date +%s)
wait_for_log 'idle: away for [0-9]+s while TimerFocusing' 20
wait_for_log 'timer: focusing \(session 1\) -> idle' 5
one_natural() { [ "$(naturals)" = 1 ]; }
wait_until 5 one_natural || fail "no natural break row while away"
[ "$(q 'SELECT COUNT(*) FROM focus_sessions WHERE id = 1')" = 0 ] || fail "the focus row of a few seconds was kept"
row=$(q "SELECT planned_duration_seconds, focus_session_id IS NULL, end_time IS NULL, notes FROM break_sessions WHERE break_type = 'natural'")
[ "$row" = "0|1|1|Natural break detected by system" ] || fail "natural row while away: $row"
start=$(q "SELECT start_time FROM break_sessions WHERE break_type = 'natural'")
near "$start" "$left" 1 || fail "the natural break starts at $start, the last input was at $left"

sleep 4 # away a while longer
move
back=$(date +%s)
wait_for_log 'idle: back after [0-9]+s' 10
wait_for_log 'timer: idle -> ready' 5
wait_for_log 'timer: ready -> focusing \(session 2\)' 5
completed() { [ "$(q "SELECT was_completed FROM break_sessions WHERE break_type = 'natural'")" = 1 ]; }
wait_until 5 completed || fail "the natural break was not completed on return"
row=$(q "SELECT notes, actual_duration_seconds FROM break_sessions WHERE break_type = 'natural'")
[ "${row%|*}" = "Natural break - system detected idle time" ] || fail "natural row after the return: $row"
near "${row##*|}" $((back - start)) 2 || fail "the natural break lasted ${row##*|} s, away $((back - start)) s"
[ "$(q 'SELECT natural_breaks_count FROM daily_summaries')" = 1 ] || fail "the day's natural break count"

# 2. Away again until the working hours end: the natural row is closed at the hold's start. (One
# move after the new start dates the absence inside the new focus period.)
sleep 1
move
wait_for_log 'idle: away for [0-9]+s while TimerFocusing' 20
two_naturals() { [ "$(naturals)" = 2 ]; }
wait_until 5 two_naturals || fail "no second natural break row"
faked_time_ahead 150 # the program's clock moves past the end of the working hours
wait_for_log 'hold: on hold \(schedule\) until' 60
held=$(date -d "$(grep -E -m1 'hold: on hold \(schedule\) until' "$LUMIVANTA_LOG" | cut -c1-19)" +%s)
closed() { [ "$(q "SELECT was_completed FROM break_sessions WHERE break_type = 'natural' ORDER BY id DESC LIMIT 1")" = 1 ]; }
wait_until 5 closed || fail "the natural row stayed open into the hold"
row=$(q "SELECT notes, end_time FROM break_sessions WHERE break_type = 'natural' ORDER BY id DESC LIMIT 1")
[ "${row%|*}" = "Natural break - system detected idle time" ] || fail "second natural row at the hold: $row"
near "${row##*|}" "$held" 1 || fail "the natural row ends at ${row##*|}, the hold began at $held"
[ "$(log_count 'timer: idle -> ready')" = 2 ] || fail "no 'idle -> ready' at the hold"
stop_app
cp "$LUMIVANTA_LOG" "$E2E_OUT/lumivanta.log"
sqlite3 "$db" "SELECT * FROM break_sessions; SELECT * FROM focus_sessions" >"$E2E_OUT/rows.txt"
