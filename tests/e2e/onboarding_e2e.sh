#!/usr/bin/env bash
# A first run on a fresh home: the window opens on the welcome page; the choices made on the pages
# (German, a focus length, one reminder) reach preferences.ini and the reminders table as they are
# made and survive a kill half-way, after which the onboarding starts again; "Get Started" shows
# the home screen, and the next start goes to the tray with the chosen settings.
set -euo pipefail
source "$E2E_HELPERS"
start_tray_watcher
ini="$XDG_CONFIG_HOME/lumivanta/preferences.ini"
db="$XDG_DATA_HOME/lumivanta/lumivanta.db"
[ ! -e "$ini" ] || fail "the home is not fresh"

prefs_has() { [ -f "$ini" ] && grep -qx -- "$1" "$ini"; }
wait_pref() { wait_until 5 prefs_has "$1" || fail "preferences.ini has no line $1"; }
sql() { sqlite3 "$db" "$1"; }
enabled_of() { [ "$(sql "SELECT enabled FROM reminders WHERE id = '$1'")" = "$2" ]; }
mapped() { [ "$(xwininfo -id "$1" | sed -n 's/.*Map State: //p')" = IsViewable ]; }
# The bar's right-hand button, then the time for the pages to slide.
next_page() { click_in "$win" -70 -30; sleep 0.6; }

start_app first
pid=$APP_PID
win=$(wait_for_window "$pid" '^Lumivanta$' 30)
wait_for_log 'window: showWindow done'
[ "$(log_count 'window: hideWindow done')" -eq 0 ] || fail "a first run hid the window"
# The built-in reminders are stored when the onboarding is first shown.
seeded() { [ "$(sql 'SELECT COUNT(*) FROM reminders' 2>/dev/null)" = 4 ]; }
wait_until 10 seeded || fail "the built-in reminders were not stored"
screenshot welcome-en

# Page 1: the language picker at the top right; "Deutsch" is its second item.
click_in "$win" -69 35
sleep 0.4
xdotool key Down Return
wait_pref app_locale=de
screenshot welcome-de

# Page 2: the focus slider's handle, then one step to the right (20 to 25 minutes).
next_page
click_in "$win" 480 175
xdotool key Right
wait_pref focus_duration_minutes=25
screenshot timer-de

# Page 5: the second card's switch turns "Blink Your Eyes" on.
next_page; next_page; next_page
enabled_of blinking 0 || fail "blinking starts enabled"
click_in "$win" 844 257
wait_until 5 enabled_of blinking 1 || fail "the reminder switch did not store the flag"
screenshot reminders-de

# A kill half-way keeps every choice; the first run is not over.
kill -KILL "$pid"
wait "$pid" 2>/dev/null || true
prefs_has app_locale=de && prefs_has focus_duration_minutes=25 || fail "a choice was lost: $(cat "$ini")"
grep -q '^is_first_run=false' "$ini" && fail "the first run ended without Get Started"
enabled_of blinking 1 || fail "the reminder flag was lost"

# The next start shows the onboarding again from its first page, in German.
start_app second
pid=$APP_PID
win=$(wait_for_window "$pid" '^Lumivanta$' 30)
sleep 0.5
screenshot welcome-again-de
for _ in 1 2 3 4 5; do next_page; done
screenshot behavior-de
click_in "$win" -70 -30
wait_pref is_first_run=false
sleep 0.8
screenshot home-de
mapped "$win" || fail "the window closed after Get Started"
stop_app "$pid"

# From now on the program starts in the tray, with the chosen settings in force.
from=$(log_offset)
start_app third
wait_for_log 'startup: running in the tray' 30 "$from"
wait_for_log 'window: hideWindow done' 15 "$from"
sleep 0.5
xdotool search --all --onlyvisible --pid "$APP_PID" --name '^Lumivanta$' >/dev/null 2>&1 && fail "the window is shown after the first run"
# A second launch shows the window: the timer page, in German, ready with 25 minutes.
timeout 20 "$LUMIVANTA_BIN" >/dev/null 2>&1 || fail "the second launch failed"
win=$(wait_for_window "$APP_PID" '^Lumivanta$' 15)
sleep 0.8
screenshot timer-page-de
echo "onboarding: ok"
