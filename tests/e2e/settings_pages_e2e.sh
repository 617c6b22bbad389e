#!/usr/bin/env bash
# The settings pages driven through their controls: each control stores its key in
# preferences.ini at once and the running timer follows (the focus length, the working hours,
# the login item); a start under a session bus with a notification server leaves the server
# alone; pictures of both pages in both themes and languages.
set -euo pipefail
source "$E2E_HELPERS"
start_tray_watcher
ini="$XDG_CONFIG_HOME/lumivanta/preferences.ini"
entry="$XDG_CONFIG_HOME/autostart/lumivanta.desktop"

prefs_has() { grep -qx -- "$1" "$ini"; }
wait_pref() { wait_until 15 prefs_has "$1" || fail "preferences.ini has no line $1"; }

# Working hours on every day but today, so switching them on holds the timer at once.
today=$(date +%u)
days=$(seq 1 7 | grep -vx "$today" | paste -sd,)
write_prefs is_first_run=false "working_hours_days=$days"
# An xdg-open that notes the address and exits with the status in $stubs/status.
stubs="$HOME/stubs"
mkdir -p "$stubs"
echo 0 >"$stubs/status"
cat >"$stubs/xdg-open" <<STUB
#!/bin/sh
echo "\$1" >>"$stubs/opened"
exit \$(cat "$stubs/status")
STUB
chmod +x "$stubs/xdg-open"
PATH="$stubs:$PATH" start_app main
wait_for_log 'startup: running in the tray' 30
grep -q 'INFO  \[main\] notifications: initialized as lumivanta: unknown' "$LUMIVANTA_LOG" \
  || fail "the notification set-up did not answer unknown"
owner=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
  org.freedesktop.DBus.NameHasOwner string:org.freedesktop.Notifications | awk '/boolean/ { print $2 }')
[ "$owner" = false ] || fail "the start activated a notification server"

timeout 20 "$LUMIVANTA_BIN" >/dev/null 2>&1 || fail "the second launch failed"
win=$(wait_for_window "$APP_PID" '^Lumivanta$')

# open_page timer|timerSettings|settings: a fresh page from the rail.
open_page() {
  case $1 in
    timer) click_in "$win" 40 70 ;;
    timerSettings) click_in "$win" 40 70; sleep 0.2; click_in "$win" 40 635 ;;
    settings) click_in "$win" 40 70; sleep 0.2; click_in "$win" 40 700 ;;
  esac
  sleep 0.3
}
# control PAGE N KEY…: the page's N-th control in the focus chain gets the keys.
control() {
  local page=$1 n=$2
  shift 2
  open_page "$page"
  click_in "$win" 700 67
  for ((i = 0; i < n; i++)); do xdotool key Tab; done
  xdotool key "$@"
}

control timerSettings 1 Home
wait_pref focus_duration_minutes=2
control timerSettings 2 End
wait_pref break_duration_minutes=30
control timerSettings 3 space
wait_pref long_break_enabled=true
# Long breaks on: their length (4) and interval (5) join the focus chain.
control timerSettings 5 Down
wait_pref long_break_interval_sessions=5
control timerSettings 3 space
wait_pref long_break_enabled=false
prefs_has long_break_interval_sessions=5 || fail "the interval went with the switch"
control timerSettings 5 Down
wait_pref skip_break_limit=3
control timerSettings 8 Up
wait_pref snooze_break_limit=2
wait_until 15 grep -q '💾 Snooze break limit: 2' "$E2E_OUT/main.stdout" || fail "no console line for the snooze limit"
control timerSettings 7 Right
wait_pref snooze_minutes=6
control timerSettings 12 Right
wait_pref idle_threshold_seconds=330
wait_until 15 grep -q '💾 Idle threshold set to: 330s' "$E2E_OUT/main.stdout" || fail "no console line for the threshold"
control timerSettings 13 space
wait_pref notification_on_idle_reset=false

# Launch at login: the autostart entry is written and valid.
control timerSettings 10 space
wait_pref autostartup_enabled=true
wait_for_log 'INFO  \[main\] autostart: enabled by the user' 5
[ -f "$entry" ] || fail "no autostart entry"
desktop-file-validate "$entry" || fail "the autostart entry does not validate"
grep -q "^Exec=\"$LUMIVANTA_BIN\"" "$entry" || grep -q "^Exec=.*lumivanta" "$entry" || fail "the entry does not start the program"

# The next focus period has the new length.
from=$(log_offset)
open_page timer
click_in "$win" 360 738
wait_for_log 'timer: focus session [0-9]+ started, 120s' 10 "$from"
# While focusing, a new threshold restarts the idle watch with it at once.
from=$(log_offset)
control timerSettings 12 Right
wait_pref idle_threshold_seconds=360
wait_for_log 'idle: monitoring started, threshold 360s' 5 "$from"

# Working hours that exclude today hold the running timer at once.
from=$(log_offset)
control timerSettings 14 space
wait_pref working_hours_enabled=true
wait_for_log 'hold: on hold \(schedule\) until' 5 "$from"
grep -Eqx "working_hours_days=\"?$days\"?" "$ini" || fail "the weekdays were not stored"
prefs_has working_hours_start_minute=480 || fail "the start minute was not stored"
screenshot timer-settings-hours-light-en
control timerSettings 14 space
wait_pref working_hours_enabled=false

control timerSettings 11 space
wait_pref idle_detection_enabled=false
wait_until 15 grep -q '🔄 Idle settings updated' "$E2E_OUT/main.stdout" || fail "the timer did not take up the idle settings"
control timerSettings 9 space
wait_pref autostart_enabled=true

# Pictures: light English, then dark German through the page's own controls.
open_page timerSettings
screenshot timer-settings-light-en
open_page settings
screenshot settings-light-en

# Links: opened when xdg-open exits with 0, else copied with a message.
click_in "$win" 640 400
opened() { grep -qx 'https://lumivanta.app' "$stubs/opened" 2>/dev/null; }
wait_until 5 opened || fail "the home page was not opened"
launched() { grep -q '✅ Successfully launched: https://lumivanta.app' "$E2E_OUT/main.stdout"; }
wait_until 5 launched || fail "no console line for the opened link"
echo 3 >"$stubs/status"
click_in "$win" 640 461
refused() { grep -q '❌ Failed to launch URL: xdg-open exited with status 3' "$E2E_OUT/main.stdout"; }
wait_until 5 refused || fail "a failed xdg-open was not reported"
sleep 0.3
import -window root "$E2E_OUT/settings-copied-light-en.png"
grep -q 'Successfully launched: https://lumivanta.app/terms' "$E2E_OUT/main.stdout" && fail "a failed link counted as opened"
# One display: switching the overlays on stores the choice and creates no window.
from=$(log_offset)
control settings 2 space
wait_pref show_break_reminders_on_all_displays=true
wait_for_log 'break: created 0 overlay windows for 1 displays' 5 "$from"
control settings 1 Down
wait_pref app_locale=de
click_in "$win" 40 -36
wait_pref is_dark_mode=true
open_page settings
screenshot settings-dark-de
open_page timerSettings
screenshot timer-settings-dark-de
# Focus from the page's top scrolls to the idle switch (11), then to the working-hours days.
click_in "$win" 700 67
for ((i = 0; i < 11; i++)); do xdotool key Tab; done
screenshot timer-settings-idle-dark-de
xdotool key Tab Tab Tab
screenshot timer-settings-hours-dark-de

# A kill right after a change loses nothing.
control timerSettings 10 space
entry_gone() { [ ! -e "$entry" ]; }
wait_until 5 entry_gone || fail "the autostart entry is still there"
kill -KILL "$APP_PID"
wait "$APP_PID" 2>/dev/null || true
prefs_has autostartup_enabled=false || fail "the last change was lost"
