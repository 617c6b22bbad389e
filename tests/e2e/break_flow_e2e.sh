#!/usr/bin/env bash
# The user's road to a break with the real screens: Start on the timer page starts a focus period
# (a row appears), the snooze prompt comes up in the floating panel in the last ten seconds, its
# "start the break" path fills the screen with the break, and the break ends into the next focus.
# The program's clock is moved ahead past the quiet stretches of each period.
set -euo pipefail
source "$E2E_HELPERS"
start_tray_watcher
db="$XDG_DATA_HOME/lumivanta/lumivanta.db"
write_prefs is_first_run=false idle_detection_enabled=false autostart_enabled=false \
  focus_duration_minutes=1 break_duration_minutes=1

FAKED_TIME=1 start_app stdout
wait_for_log 'startup: running in the tray' 30
timeout 20 "$LUMIVANTA_BIN" >/dev/null 2>&1 # a second launch shows the window
main=$(wait_for_window "$APP_PID" '^Lumivanta$')
screenshot timer-ready

# Start sits under the dial in the left column (one click: the same place is "take a break" next).
click_in "$main" 360 -62
wait_for_log 'timer: ready -> focusing \(session 1\)' 10
[ "$(sqlite3 "$db" 'SELECT COUNT(*) FROM focus_sessions')" = 1 ] || fail "no focus row"
screenshot timer-focusing

faked_time +45 # 15 s of the focus period left
wait_for_log 'timer: break in 10s, showing the snooze prompt' 20
wait_for_log 'window: showWindowSnooze done' 10
screenshot snooze-prompt
wait_for_log 'timer: focusing \(session 1\) -> break \(session 1\)' 30
wait_for_log 'window: showWindowBreak done' 10
screenshot break
faked_time +95 # 10 s of the break left
wait_for_log 'timer: ready -> focusing \(session 2\)' 30
[ "$(sqlite3 "$db" 'SELECT COUNT(*) FROM break_sessions WHERE was_completed = 1')" = 1 ] || fail "no completed break row"
