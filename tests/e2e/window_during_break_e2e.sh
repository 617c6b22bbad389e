#!/usr/bin/env bash
# The window opened during a break, from the menu's Settings and by a second launch, is a normal
# window at its own size: out of the break's maximised full screen, its content laid out over the
# whole window, and the desktop beside it not covered by what the break screen left behind.
set -euo pipefail
source "$E2E_HELPERS"
probe="$E2E_BIN/tray_probe"
"$probe" watch >"$E2E_OUT/watcher.log" 2>&1 &
watching() { grep -q '^watching$' "$E2E_OUT/watcher.log"; }
wait_until 5 watching || fail "the watcher did not start"

pixel() { convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | tail -1 | grep -o '#[0-9A-F]\{6\}'; }
screenshot desktop
beside=$(pixel "$E2E_OUT/desktop.png" 8 400)

write_prefs is_first_run=false autostart_enabled=true focus_duration_minutes=1 break_duration_minutes=5

# run_to_break: starts the program and moves its clock on to the break; sets main and from.
run_to_break() {
  from=$(log_offset)
  FAKED_TIME=1 start_app stdout
  wait_for_log 'startup: running in the tray' 30 "$from"
  main=$(xdotool search --all --pid "$APP_PID" --name '^Lumivanta$' | head -1)
  wait_for_log 'timer: ready -> focusing' 30 "$from"
  faked_time_ahead 55
  wait_for_log 'window: showWindowBreak done' 30 "$from"
}

# shown_normally <name>: the window is 1200x800 on the 1280x800 screen, not maximised or full
# screen, and the desktop shows beside it.
geometry() { xwininfo -id "$main" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'; }
normal() { [ "$(geometry)" = 1200x800 ] && ! xprop -id "$main" _NET_WM_STATE | grep -Eq 'MAXIMIZED|FULLSCREEN'; }
shown_normally() {
  local name=$1
  wait_until 5 normal || true
  screenshot "$name"
  [ "$(geometry)" = 1200x800 ] || fail "$name: the window is $(geometry)"
  case "$(xprop -id "$main" _NET_WM_STATE)" in *MAXIMIZED*|*FULLSCREEN*) fail "$name: the window is still maximised or full screen" ;; esac
  [ "$(pixel "$E2E_OUT/$name.png" 8 400)" = "$beside" ] || fail "$name: stale pixels beside the window"
}

run_to_break
shown=$(log_offset)
"$probe" click "Settings"
wait_for_log 'window: showWindow done' 10 "$shown"
shown_normally settings_during_break

# Again in a new run, opened by a second launch.
stop_app
run_to_break
shown=$(log_offset)
timeout 20 "$LUMIVANTA_BIN" >>"$E2E_OUT/second.log" 2>&1
wait_for_log 'window: showWindow done' 10 "$shown"
shown_normally second_launch_during_break
