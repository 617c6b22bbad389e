#!/usr/bin/env bash
# A reminder with a one-minute interval falls due during focus: its popup is a child process at
# the top of the primary display, with no reminder text on any command line; it fades in,
# "Done" (tapped twice) records one completion and closes it; the next one closes by itself.
# A killed popup leaves the main runtime running, and another user cannot reach the hub.
set -euo pipefail
source "$E2E_HELPERS"
start_tray_watcher
db="$XDG_DATA_HOME/lumivanta/lumivanta.db"
app=""
trap '[ -n "$app" ] && kill -KILL "$app" 2>/dev/null || true' EXIT
popup() { pgrep -P "$app" -f -- '--window-id' || true; }
# wait_for_count <regex> <n> <seconds>: until the log has n matching lines.
wait_for_count() {
  for _ in $(seq $(($3 * 10))); do [ "$(grep -Ec -- "$1" "$LUMIVANTA_LOG")" -ge "$2" ] && return 0; sleep 0.1; done
  fail "fewer than $2 log lines matching: $1"
}
wait_for_popup() {
  for _ in $(seq $(($1 * 10))); do [ -n "$(popup)" ] && return 0; sleep 0.1; done
  fail "no popup process"
}

write_prefs is_first_run=false idle_detection_enabled=false autostart_enabled=false
"$LUMIVANTA_BIN" >"$E2E_OUT/stdout-first.log" 2>&1 &
app=$!
wait_for_log 'startup: running in the tray' 30
kill "$app"; wait "$app" 2>/dev/null || true
title='Tee | Pause ☕ Ärger'
sqlite3 "$db" "INSERT INTO reminders (id, enabled, interval_minutes, accumulated_seconds, icon_name, color_value, title, message, tone, hidden)
  VALUES ('custom_1', 1, 1, 55, 'eye', 0, '$title', 'Look away from the screen for twenty seconds', 'balm', 0)"

write_prefs is_first_run=false idle_detection_enabled=false autostart_enabled=true focus_duration_minutes=10
"$LUMIVANTA_BIN" >"$E2E_OUT/stdout.log" 2>&1 &
app=$!
wait_for_log 'INFO  \[main\] reminder: window for custom_1 created in [0-9]+ ms' 30
wait_for_log 'INFO  \[reminder\] reminder: window for custom_1 starting' 5
child=$(popup)
args=$(tr '\0' ' ' </proc/"$child"/cmdline)
[[ "$args" == *"lumivanta --window-id 1 " ]] || fail "unexpected command line: $args"
pgrep -af 'quick_window|Tee \| Pause' && fail "reminder data on a command line"
[ "$(sqlite3 "$db" "SELECT accumulated_seconds FROM reminders WHERE id = 'custom_1'")" = 0 ] || fail "the counter was not reset"
[ -n "$(sqlite3 "$db" "SELECT last_triggered_at FROM reminders WHERE id = 'custom_1'")" ] || fail "no trigger time"

# At the top of the primary display, 480 wide, opaque once faded in, not the active window.
win=""
for _ in $(seq 50); do
  win=$(xdotool search --onlyvisible --pid "$child" 2>/dev/null | head -1) && [ -n "$win" ] && break
  sleep 0.1
done
[ -n "$win" ] || fail "the popup window did not map"
sleep 0.8
eval "$(xdotool getwindowgeometry --shell "$win")"
[ "$X,$Y,$WIDTH" = "400,12,480" ] || fail "popup at $X,$Y width $WIDTH"
xprop -id "$win" _NET_WM_WINDOW_OPACITY | grep -q '= 4294967295' || fail "the popup did not fade in"
[ "$(xdotool getactivewindow 2>/dev/null || true)" != "$win" ] || fail "the popup took the focus"
screenshot popup

# "Done" twice: one completion, closed with the reason done.
xdotool mousemove $((X + 400)) $((Y + HEIGHT / 2)) click 1 click 1
xdotool mousemove 640 600 # off the card: a card under the pointer does not time out
wait_for_log 'INFO  \[main\] ipc: reminder_done \{id: custom_1\}' 5
sleep 0.3
screenshot popup-done
wait_for_log 'INFO  \[reminder\] reminder: closing custom_1 \(done\)' 5
for _ in $(seq 30); do [ -z "$(popup)" ] && break; sleep 0.1; done
[ -z "$(popup)" ] || fail "the popup process did not end"
[ "$(sqlite3 "$db" "SELECT COUNT(*) FROM reminder_completions WHERE reminder_id = 'custom_1'")" = 1 ] || fail "not one completion"

# Another user's process cannot reach the hub.
hub=$(ls "$XDG_RUNTIME_DIR"/lumivanta/hub-* | head -1)
# The other user runs a copy of the program: the checkout may lie in a folder only we can enter.
stranger=$(mktemp -d /tmp/lumivanta-stranger-XXXXXX)
cp "$LUMIVANTA_BIN" "$(dirname "$LUMIVANTA_BIN")"/../lib/liblumivanta-*.so "$stranger/"
chmod -R a+rX "$stranger"
if setpriv --reuid=65534 --regid=65534 --clear-groups env QT_QPA_PLATFORM=offscreen HOME=/tmp LUMIVANTA_WINDOW_HUB="$hub" \
    LD_LIBRARY_PATH="$stranger" "$stranger/lumivanta" --window-id 2 >"$E2E_OUT/stranger.log" 2>&1; then
  fail "another user's process ran as a window"
fi
rm -rf "$stranger"
grep -q 'no window hub to connect to' "$E2E_OUT/stranger.log" || fail "the stranger was not refused: $(cat "$E2E_OUT/stranger.log")"

# The next one falls due a minute later and closes by itself after eight seconds.
wait_for_count 'INFO  \[reminder\] reminder: window for custom_1 starting' 2 70
wait_for_log 'INFO  \[reminder\] reminder: closing custom_1 \(timeout\)' 12

# A killed popup leaves the main runtime running.
wait_for_popup 70
kill -KILL "$(popup)"
sleep 1
kill -0 "$app" || fail "the main runtime ended after its popup was killed"
timeout 20 "$LUMIVANTA_BIN" >/dev/null 2>&1 # a second launch: the running one shows its window
wait_for_log 'INFO  \[main\] window: showWindow done' 10
grep -q 'uncaught' "$LUMIVANTA_LOG" && fail "an uncaught error was logged"
echo "reminder popups: ok"
