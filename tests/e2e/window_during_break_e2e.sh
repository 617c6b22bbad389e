#!/usr/bin/env bash
# The window opened during a break, from the menu's Settings and by a second launch, is a normal
# window at its own size: out of the break's maximised full screen, its content laid out over the
# whole window, and the desktop beside it not covered by what the break screen left behind.
set -euo pipefail
source "$E2E_HELPERS"
probe="$(dirname "$LUMIVANTA_BIN")/tray_probe"
app=""
trap '[ -n "$app" ] && kill -KILL "$app" 2>/dev/null || true' EXIT
"$probe" watch >"$E2E_OUT/watcher.log" 2>&1 &
for _ in $(seq 50); do grep -q '^watching$' "$E2E_OUT/watcher.log" && break; sleep 0.1; done

pixel() { convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | tail -1 | grep -o '#[0-9A-F]\{6\}'; }
screenshot desktop
beside=$(pixel "$E2E_OUT/desktop.png" 8 400)

write_prefs is_first_run=false autostart_enabled=true focus_duration_minutes=1 break_duration_minutes=5
"$LUMIVANTA_BIN" >"$E2E_OUT/stdout.log" 2>&1 &
app=$!
wait_for_log 'startup: running in the tray' 30
main=$(xdotool search --all --pid "$app" --name '^Lumivanta$' | head -1)

# shown_normally <name>: the window is 1200x800 on the 1280x800 screen, not maximised or full
# screen, and the desktop shows beside it.
shown_normally() {
  local name=$1 geometry state
  sleep 1
  geometry=$(xwininfo -id "$main" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
  state=$(xprop -id "$main" _NET_WM_STATE)
  screenshot "$name"
  [ "$geometry" = 1200x800 ] || fail "$name: the window is $geometry"
  case "$state" in *MAXIMIZED*|*FULLSCREEN*) fail "$name: the window is still $state" ;; esac
  [ "$(pixel "$E2E_OUT/$name.png" 8 400)" = "$beside" ] || fail "$name: stale pixels beside the window"
}
breaks=0
await_break() {
  breaks=$((breaks + 1))
  for _ in $(seq 900); do
    [ "$(grep -c 'window: showWindowBreak done' "$LUMIVANTA_LOG")" -ge "$breaks" ] && return 0
    sleep 0.1
  done
  fail "break $breaks did not start"
}
shows() { grep -c 'window: showWindow done' "$LUMIVANTA_LOG" || true; }
await_show() {
  local before=$1
  for _ in $(seq 100); do [ "$(shows)" -gt "$before" ] && return 0; sleep 0.1; done
  fail "the window was not shown"
}

await_break
before=$(shows)
"$probe" click "Settings"
await_show "$before"
shown_normally settings_during_break

# Again in a new run, opened by a second launch.
kill "$app"; wait "$app" || true
: >"$LUMIVANTA_LOG"
breaks=0
"$LUMIVANTA_BIN" >>"$E2E_OUT/stdout.log" 2>&1 &
app=$!
wait_for_log 'startup: running in the tray' 30
main=$(xdotool search --all --pid "$app" --name '^Lumivanta$' | head -1)
await_break
before=$(shows)
timeout 20 "$LUMIVANTA_BIN" >>"$E2E_OUT/second.log" 2>&1
await_show "$before"
shown_normally second_launch_during_break
