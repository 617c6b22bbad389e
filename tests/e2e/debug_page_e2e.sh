#!/usr/bin/env bash
# The debug page, which no control of the program leads to, opened through the test host (the
# program's main runtime built with the tests) and its buttons clicked with the pointer: a
# built-in reminder's popup runtime whose "Done" is recorded, full screen on and off, and the
# positioning tests with their report. Also the statistics page, the other unreachable page.
set -euo pipefail
source "$E2E_HELPERS"
start_tray_watcher
write_prefs is_first_run=false autostart_enabled=false idle_detection_enabled=false
db="$XDG_DATA_HOME/lumivanta/lumivanta.db"

commands="$E2E_OUT/commands"
: >"$commands"
TEST_HOST_COMMANDS="$commands" LUMIVANTA_BIN="$E2E_BIN/lumivanta_test_host" start_app stdout
pid=$APP_PID
out="$E2E_OUT/stdout.stdout"
wait_for_log 'startup: running in the tray' 30

# press LABEL: a real click in the middle of the page's button of that label.
press() {
  hook locate "$1"
  read -r x y < <(grep -o 'test-hook: at [0-9-]* [0-9-]*' "$LUMIVANTA_LOG" | tail -1 | cut -d' ' -f3,4)
  xdotool mousemove "$x" "$y" click 1
}
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /Width/{w=$NF} /Height/{h=$NF} END{print x","y" "w"x"h}'
}
states() { xprop -id "$1" _NET_WM_STATE; }
has_state() { states "$1" | grep -q "_NET_WM_STATE_$2"; }
lacks_state() { ! has_state "$1" "$2"; }
out_has() { grep -qF -- "$1" "$out"; }

hook show
hook page statistics
main=$(wait_for_window "$pid" '^Lumivanta$' 10)
sleep 0.5
screenshot statistics
hook page debug
sleep 0.5
screenshot debug

# Full screen on and off, straight through the window control.
press Fullscreen
wait_until 5 has_state "$main" FULLSCREEN || fail "Fullscreen did not fill the screen: $(states "$main")"
press UNFullscreen
wait_until 5 lacks_state "$main" FULLSCREEN || fail "UNFullscreen left full screen on"

# Bottom right: 460 x 140, 20 px in from the right and bottom of the 1280 x 800 display, on top.
press "Bottom Right"
wait_until 5 out_has '🪟 WindowPos: bottom_right' || fail "no report on the console"
out_has '  target:  pos=(800.0, 640.0)  size=460.0x140.0' || fail "wrong target: $(cat "$out")"
out_has '  actual:  pos=(800.0, 640.0)  size=(460.0x140.0)' || fail "wrong position read back: $(cat "$out")"
out_has '  taskbar height (fullSize-visibleSize): 0.0' || fail "wrong taskbar height"
[ "$(geometry "$main")" = "800,640 460x140" ] || fail "the window is at $(geometry "$main")"
wait_until 5 has_state "$main" ABOVE || fail "the window is not kept on top"
screenshot bottom-right

# Initial, from the keyboard (the small window shows little of the page): two buttons before
# Bottom Right, which has the focus. The queued normal show undoes the corner shape.
initial_from_keyboard() {
  local from
  from=$(log_offset)
  xdotool key --delay 100 "$@" space
  wait_for_log 'window: showWindow done in [0-9]+ ms' 10 "$from"
}
initial_from_keyboard shift+Tab shift+Tab
wait_until 5 lacks_state "$main" ABOVE || fail "the window stayed on top"
[ "$(geometry "$main")" = "40,0 1200x800" ] || fail "the normal shape is $(geometry "$main")"
xprop -id "$main" WM_NORMAL_HINTS | grep -q 'minimum size: 400 by 300' || fail "minimum size not 400 x 300"
screenshot initial

press "Top Left"
wait_until 5 out_has '  target:  pos=(20.0, 20.0)  size=460.0x140.0' || fail "Top Left went elsewhere"
[ "$(geometry "$main")" = "20,20 460x140" ] || fail "Top Left put the window at $(geometry "$main")"
initial_from_keyboard shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
press "Bottom Left"
wait_until 5 out_has '  target:  pos=(20.0, 640.0)  size=460.0x140.0' || fail "Bottom Left went elsewhere"
[ "$(geometry "$main")" = "20,640 460x140" ] || fail "Bottom Left put the window at $(geometry "$main")"
initial_from_keyboard shift+Tab shift+Tab shift+Tab
press "Top Right"
wait_until 5 out_has '  target:  pos=(800.0, 20.0)  size=460.0x140.0' || fail "Top Right went elsewhere"
[ "$(geometry "$main")" = "800,20 460x140" ] || fail "Top Right put the window at $(geometry "$main")"
initial_from_keyboard shift+Tab shift+Tab shift+Tab shift+Tab

# The positioning "Fullscreen", the second of that label.
press "#2 Fullscreen"
wait_until 5 has_state "$main" FULLSCREEN || fail "the positioning Fullscreen did not fill the screen"
press UNFullscreen
wait_until 5 lacks_state "$main" FULLSCREEN || fail "still full screen"

# A built-in reminder, hidden and disabled, still opens its popup; its Done is recorded.
sqlite3 "$db" "UPDATE reminders SET hidden = 1, enabled = 0 WHERE id = 'drinking'"
press "drinking Reminder testen"
popup() { pgrep -P "$pid" -f -- '--window-id' || true; }
has_popup() { [ -n "$(popup)" ]; }
wait_until 10 has_popup || fail "no popup process"
child=$(popup)
win=""
popup_window() { win=$(xdotool search --onlyvisible --pid "$child" 2>/dev/null | head -1) && [ -n "$win" ]; }
wait_until 10 popup_window || fail "the popup window did not map"
sleep 0.8
screenshot popup
eval "$(xdotool getwindowgeometry --shell "$win")"
xdotool mousemove $((X + 400)) $((Y + HEIGHT / 2)) click 1
xdotool mousemove 640 600
done_recorded() { [ "$(sqlite3 "$db" "SELECT COUNT(*) FROM reminder_completions WHERE reminder_id = 'drinking'")" = 1 ]; }
wait_until 10 done_recorded || fail "the popup's Done was not recorded"

# The other three built-in reminders open theirs (each once the popup before it, which lies over
# the buttons, has closed by itself; a popup under the pointer stays).
no_popup() { [ -z "$(popup)" ]; }
for id in posture blinking standing; do
  wait_until 20 no_popup || fail "a popup did not close: $(ps -o pid,stat,args --ppid "$pid")"
  from=$(log_offset)
  press "$id Reminder testen"
  xdotool mousemove 640 600
  wait_for_log "INFO  \[main\] reminder: window for $id created in [0-9]+ ms" 15 "$from"
done
echo "debug page: ok"
