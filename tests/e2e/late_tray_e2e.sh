#!/usr/bin/env bash
# Without a system tray the first launch shows its window and says why; a StatusNotifierWatcher
# that starts later (panels often start after autostarted programs) gets the icon, with its menu.
set -euo pipefail
source "$E2E_HELPERS"
probe="$(dirname "$LUMIVANTA_BIN")/tray_probe"
app=""
trap '[ -n "$app" ] && kill -KILL "$app" 2>/dev/null || true' EXIT

"$LUMIVANTA_BIN" >"$E2E_OUT/stdout.log" 2>&1 &
app=$!
wait_for_log 'WARN  \[main\] startup: no system tray to show the icon in: showing the window' 30
grep -q 'startup: running in the tray' "$LUMIVANTA_LOG" && fail "it claims to run in the tray"
wait_for_log 'window: showWindow done' 10
for _ in $(seq 50); do
  xdotool search --all --onlyvisible --pid "$app" --name '^Lumivanta$' >/dev/null 2>&1 && break
  sleep 0.1
done
xdotool search --all --onlyvisible --pid "$app" --name '^Lumivanta$' >/dev/null 2>&1 || fail "no visible window"
screenshot no_tray

"$probe" watch >"$E2E_OUT/watcher.log" 2>&1 &
wait_for_log 'INFO  \[main\] tray: a system tray appeared; the icon is in it' 10
for _ in $(seq 50); do grep -q '^item ' "$E2E_OUT/watcher.log" && break; sleep 0.1; done
grep -q '^item ' "$E2E_OUT/watcher.log" || fail "the icon did not register with the watcher"
for _ in $(seq 50); do "$probe" menu 2>/dev/null | grep -q '^Open Lumivanta$' && break; sleep 0.1; done
"$probe" menu >"$E2E_OUT/menu.txt" 2>&1 || true
grep -q "^Open Lumivanta$" "$E2E_OUT/menu.txt" || fail "the registered icon has no menu: $(cat "$E2E_OUT/menu.txt")"
