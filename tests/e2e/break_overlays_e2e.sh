#!/usr/bin/env bash
# Break overlays on a second display, each a child process of its own: created hidden three
# seconds after the start, registered, shown at the break's start and hidden at its end; a child
# that stops answering is ended and a killed one leaves the main runtime running; with the switch
# off no child exists. Two displays come from the offscreen platform's screen list (this Xvfb has
# no way to split its screen into two monitors Qt would see); processes and socket are real.
set -euo pipefail
source "$E2E_HELPERS"
cat >"$E2E_OUT/screens.json" <<'JSON'
{ "screens": [ { "name": "A", "x": 0, "y": 0, "width": 1440, "height": 900, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 },
               { "name": "B", "x": 1440, "y": 0, "width": 1440, "height": 900, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 },
               { "name": "C", "x": 2880, "y": 0, "width": 1280, "height": 800, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] }
JSON
export QT_QPA_PLATFORM="offscreen:configfile=$E2E_OUT/screens.json"
app=""
trap '[ -n "$app" ] && kill -KILL "$app" 2>/dev/null || true' EXIT
children() { pgrep -P "$app" -f -- '--window-id' || true; }
child_of_monitor() { # the process whose stdout line names the monitor: the hub numbers windows in creation order
  pgrep -P "$app" -f -- "--window-id $1\$" || true
}

# Switch off: no overlay process, nothing created.
write_prefs is_first_run=false idle_detection_enabled=false autostart_enabled=false
"$LUMIVANTA_BIN" >"$E2E_OUT/stdout-off.log" 2>&1 &
app=$!
wait_for_log 'startup: (running in the tray|no system tray)' 30
sleep 4
[ -z "$(children)" ] || fail "an overlay process exists with the switch off"
grep -q 'overlay windows for' "$LUMIVANTA_LOG" && fail "overlays were created with the switch off"
kill "$app"; wait "$app" 2>/dev/null || true
: >"$LUMIVANTA_LOG"

write_prefs is_first_run=false idle_detection_enabled=false autostart_enabled=true \
  focus_duration_minutes=1 break_duration_minutes=1 show_break_reminders_on_all_displays=true
FAKED_TIME=1 start_app stdout # its clock is moved on past the quiet stretches of each period
app=$APP_PID
wait_for_log 'INFO  \[main\] break: created 2 overlay windows for 3 displays' 30
wait_for_log 'INFO  \[break\] break: overlay for monitor 1 at \(1440, 0\) starting' 5
wait_for_log 'INFO  \[break\] break: overlay for monitor 2 at \(2880, 0\) starting' 5
wait_for_log 'INFO  \[main\] break: overlay for monitor 2 registered' 5
[ "$(children | wc -w)" = 2 ] || fail "expected two overlay processes, got: $(children)"
for child in $(children); do
  args=$(tr '\0' ' ' </proc/"$child"/cmdline)
  [[ "$args" == *"lumivanta --window-id "[12]" " ]] || fail "unexpected command line: $args"
  [[ "$args" != *multi_window* ]] || fail "the window argument is on the command line: $args"
done
grep -q 'Arguments: multi_window|1440.0,0.0|1|en|light' "$E2E_OUT/stdout.stdout" || fail "no argument line for monitor 1"
grep -q 'Arguments: multi_window|2880.0,0.0|2|en|light' "$E2E_OUT/stdout.stdout" || fail "no argument line for monitor 2"

# A killed overlay leaves the list: the break shows only the other one, without a failure.
kill -KILL "$(child_of_monitor 2)"
faked_time_ahead 50
wait_for_log 'timer: focusing \(session 1\) -> break \(session 1\)' 40
wait_for_log 'INFO  \[break\] break: overlay for monitor 1 shown' 3
sleep 1
grep -q 'overlay for monitor 2 shown' "$LUMIVANTA_LOG" && fail "the killed overlay showed"
grep -Eq 'uncaught|did not answer' "$LUMIVANTA_LOG" && fail "the killed overlay was still asked to show"

# One that stops answering is ended when the break's end hides it; the main runtime runs on.
kill -STOP "$(child_of_monitor 1)"
faked_time_ahead 50
wait_for_log 'timer: break \(session 1\) -> ready' 40
wait_for_log 'timer: ready -> focusing \(session 2\)' 10
wait_for_log 'WARN  \[main\] window: window 1 did not answer, ending it' 10
for _ in $(seq 50); do [ -z "$(children)" ] && break; sleep 0.1; done
[ -z "$(children)" ] || fail "the hung overlay process was not ended"
kill -0 "$app" || fail "the main runtime ended"
[ "$(grep -c 'overlay for monitor 1 shown' "$LUMIVANTA_LOG")" = 1 ] || fail "the overlay logged its first show twice"
echo "break overlays: ok"
