#!/usr/bin/env bash
# The main window's shapes and the quiet panels, on the real program under openbox and xcompmgr,
# checked with xwininfo, xprop and xdotool. The shapes are driven from a command file through the
# test host, the program's main runtime built with the tests.
set -euo pipefail
source "$E2E_HELPERS"
start_tray_watcher
write_prefs is_first_run=false autostart_enabled=false idle_detection_enabled=false

commands="$E2E_OUT/commands"
: >"$commands"
xlogo -geometry 200x200+10+10 >/dev/null 2>&1 &
TEST_HOST_COMMANDS="$commands" LUMIVANTA_BIN="$E2E_BIN/lumivanta_test_host" start_app stdout
pid=$APP_PID
wait_for_log 'startup: running in the tray' 30

window_of() { hook ids; grep -o "windows .*" "$LUMIVANTA_LOG" | tail -1 | grep -o "$1 0x[0-9a-f]*" | cut -d' ' -f2; }
map_state() { xwininfo -id "$1" | sed -n 's/.*Map State: //p'; }
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /Width/{w=$NF} /Height/{h=$NF} END{print x","y" "w"x"h}'
}
states() { xprop -id "$1" _NET_WM_STATE; }
expect() { [ "$2" = "$3" ] || fail "$1: expected '$3', got '$2'"; }
map_state_is() { [ "$(map_state "$1")" = "$2" ]; }
expect_has() { case "$2" in *"$3"*) ;; *) fail "$1: '$2' lacks '$3'";; esac; }
expect_lacks() { case "$2" in *"$3"*) fail "$1: '$2' has '$3'";; esac; }
focus_on_xlogo() {
  xlogo_runs() { xlogo_window=$(xdotool search --class xlogo | tail -1) && [ -n "$xlogo_window" ]; }
  wait_until 10 xlogo_runs || fail "xlogo has no window"
  xdotool windowactivate --sync "$xlogo_window" >/dev/null 2>&1 || true
  expect "xlogo focused" "$(xdotool getwindowfocus)" "$xlogo_window"
}

hook content
main=$(window_of main)
expect "main window at start" "$(map_state "$main")" IsUnMapped

# Normal shape: 1200 x 800 in the middle of the work area, no window-manager frame.
hook show
expect "normal shape mapped" "$(map_state "$main")" IsViewable
expect "normal shape geometry" "$(geometry "$main")" "40,0 1200x800"
xprop -id "$main" _NET_FRAME_EXTENTS | grep -q '= 0, 0, 0, 0' || fail "the main window has a frame"
xprop -id "$main" WM_NORMAL_HINTS | grep -q 'minimum size: 400 by 300' || fail "minimum size not 400 x 300"
expect_lacks "normal shape states" "$(states "$main")" SKIP_TASKBAR
screenshot normal

# Closing the window (the window manager's close key) hides it; the process lives on.
xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
xdotool key alt+F4
wait_for_log 'window: hideWindow done in [0-9]+ ms'
wait_until 5 map_state_is "$main" IsUnMapped || true
expect "closed window" "$(map_state "$main")" IsUnMapped
kill -0 "$pid" || fail "closing the window ended the process"

# Prompt shape: the content moves into a 460 x 140 panel 20 px from the right and bottom edges,
# on every desktop, above, off the taskbar, and the keyboard focus stays where it was.
focus_on_xlogo
hook prompt
panel=$(window_of prompt)
expect "prompt panel mapped" "$(map_state "$panel")" IsViewable
expect "prompt panel geometry" "$(geometry "$panel")" "800,640 460x140"
panel_states=$(states "$panel")
for s in SKIP_TASKBAR SKIP_PAGER ABOVE; do expect_has "prompt panel states" "$panel_states" "_NET_WM_STATE_$s"; done
xprop -id "$panel" _NET_WM_DESKTOP | grep -q '= 4294967295' || fail "the prompt panel is not on every desktop"
expect "main window during the prompt" "$(map_state "$main")" IsUnMapped
expect "focus after the prompt" "$(xdotool getwindowfocus)" "$xlogo_window"
screenshot prompt
window_geometry "$panel"
click_in "$panel" $((WIN_W / 2)) $((WIN_H / 2))
sleep 0.3 # time for the window manager to move the focus, were it to
expect "focus after clicking the panel" "$(xdotool getwindowfocus)" "$xlogo_window"

# Break shape: the window manager's full screen, above, off the taskbar; the panel is gone.
hook break
expect "break shape mapped" "$(map_state "$main")" IsViewable
expect "break shape geometry" "$(geometry "$main")" "0,0 1280x800"
main_states=$(states "$main")
for s in FULLSCREEN ABOVE SKIP_TASKBAR; do expect_has "break shape states" "$main_states" "_NET_WM_STATE_$s"; done
expect "prompt panel during the break" "$(map_state "$panel")" IsUnMapped
screenshot break

# Hiding, minimising and restoring leave the window hidden, not iconified.
hook hide
hook minimize
hook restore-view
unmanaged() { xprop -id "$main" WM_STATE | grep -q 'not found'; }
wait_until 5 map_state_is "$main" IsUnMapped || true
wait_until 5 unmanaged || true
expect "window after the break" "$(map_state "$main")" IsUnMapped
xprop -id "$main" WM_STATE | grep -q 'not found' || fail "the hidden window is still managed: $(xprop -id "$main" WM_STATE)"
expect_lacks "window after the break" "$(states "$main")" HIDDEN

# A reminder popup's panel: shown transparent, faded in, closed; the focus stays.
hook "popup-show 400 12 480 97"
popup=$(window_of popup)
expect "popup geometry" "$(geometry "$popup")" "400,12 480x97"
xprop -id "$popup" _NET_WM_WINDOW_OPACITY | grep -q '= 0$' || fail "the popup panel does not start transparent"
hook "popup-fade 1 300"
xprop -id "$popup" _NET_WM_WINDOW_OPACITY | grep -q '= 4294967295' || fail "the popup panel did not fade in"
expect "focus with the popup" "$(xdotool getwindowfocus)" "$xlogo_window"
screenshot popup
hook popup-close
popup_gone() { ! xwininfo -id "$popup" >/dev/null 2>&1 || ! map_state_is "$popup" IsViewable; }
wait_until 5 popup_gone || true
xwininfo -id "$popup" >/dev/null 2>&1 && [ "$(map_state "$popup")" = IsViewable ] && fail "the popup panel is still shown"

# A prompt raised while the window is on screen waits for a drawn frame, then moves the content.
hook show
hook prompt
expect "prompt from the normal shape" "$(map_state "$panel")" IsViewable
expect "main window behind the prompt" "$(map_state "$main")" IsUnMapped
grep -q 'no frame within 500 ms' "$LUMIVANTA_LOG" && fail "no frame was drawn before the prompt"
hook hide
expect "prompt after hiding" "$(map_state "$panel")" IsUnMapped

grep -q 'took the foreground' "$LUMIVANTA_LOG" && fail "a panel took the foreground"
kill -0 "$pid" || fail "the program ended"
echo "host windows: ok"
