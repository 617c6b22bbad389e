#!/usr/bin/env bash
# The user's road to a break with the real screens: Start on the timer page starts a focus period
# (a row appears), the snooze prompt comes up in the floating panel in the last ten seconds, its
# "start the break" path fills the screen with the break, and the break ends into the next focus.
set -euo pipefail
source "$E2E_HELPERS"
db="$XDG_DATA_HOME/lumivanta/lumivanta.db"
write_prefs is_first_run=false idle_detection_enabled=false autostart_enabled=false \
  focus_duration_minutes=1 break_duration_minutes=1

"$LUMIVANTA_BIN" >"$E2E_OUT/stdout.log" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
wait_for_log 'startup: running in the tray' 30
timeout 20 "$LUMIVANTA_BIN" >/dev/null 2>&1 # a second launch shows the window
main=""
for _ in $(seq 50); do
  main=$(xdotool search --all --onlyvisible --pid "$pid" --name '^Lumivanta$' 2>/dev/null | head -1) && [ -n "$main" ] && break
  sleep 0.1
done
[ -n "$main" ] || fail "the window did not show"
sleep 1
screenshot timer-ready

# Start sits under the dial in the left column (one click: the same place is "take a break" next).
eval "$(xdotool getwindowgeometry --shell "$main")"
xdotool mousemove $((X + 360)) $((Y + HEIGHT - 62)) click 1
wait_for_log 'timer: ready -> focusing \(session 1\)' 5
[ "$(sqlite3 "$db" 'SELECT COUNT(*) FROM focus_sessions')" = 1 ] || fail "no focus row"
sleep 1
screenshot timer-focusing

wait_for_log 'timer: break in 10s, showing the snooze prompt' 70
sleep 1.5
screenshot snooze-prompt
wait_for_log 'timer: focusing \(session 1\) -> break \(session 1\)' 20
sleep 1.5
screenshot break
wait_for_log 'timer: ready -> focusing \(session 2\)' 80
[ "$(sqlite3 "$db" 'SELECT COUNT(*) FROM break_sessions WHERE was_completed = 1')" = 1 ] || fail "no completed break row"
