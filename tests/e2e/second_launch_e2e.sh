#!/usr/bin/env bash
# A second launch logs its lines, asks the running instance to show its window and exits 0 without
# starting services; SIGTERM then ends the instance with exit 0 and removes both instance files.
set -euo pipefail
source "$E2E_HELPERS"
start_tray_watcher
run="$XDG_RUNTIME_DIR/lumivanta"
write_prefs is_first_run=false

start_app first
first=$APP_PID
wait_for_log 'INFO  \[main\] startup: running in the tray' 30
[ "$(cat "$run/lumivanta.lock")" = "$first" ] || fail "the lock file does not hold the instance's pid"
visible() { xdotool search --all --onlyvisible --pid "$first" --name '^Lumivanta$' >/dev/null 2>&1; }
visible && fail "the window is visible before the second launch"

set +e
timeout 20 "$LUMIVANTA_BIN" >"$E2E_OUT/second.log" 2>&1
code=$?
set -e
[ "$code" -eq 0 ] || fail "the second launch exited with $code"
for line in 'another instance is already running' 'asking it to show its window' 'exiting'; do
  grep -Eq "INFO  \[main\] startup: $line\$" "$LUMIVANTA_LOG" || fail "missing log line: $line"
done
[ "$(grep -c 'startup: settings took' "$LUMIVANTA_LOG")" -eq 1 ] || fail "the second launch went on with the start-up"
[ "$(cat "$run/lumivanta.lock")" = "$first" ] || fail "the second launch touched the lock file"

wait_for_log 'INFO  \[main\] ipc: signal "show_window"' 5
wait_for_window "$first" '^Lumivanta$' >/dev/null
[ ! -e "$run/lumivanta.signal" ] || fail "the signal file was not deleted"

stop_app "$first"
[ "$APP_CODE" -eq 0 ] || fail "SIGTERM ended the instance with $APP_CODE"
[ ! -e "$run/lumivanta.lock" ] || fail "the lock file is left after SIGTERM"
[ ! -e "$run/lumivanta.signal" ] || fail "the signal file is left after SIGTERM"
