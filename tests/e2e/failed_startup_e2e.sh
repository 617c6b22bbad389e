#!/usr/bin/env bash
# A timed start-up step that fails is logged with its time, ends the process with a non-zero code
# and leaves no single-instance files behind, so the next start is not taken for a second launch.
set -euo pipefail
source "$E2E_HELPERS"
start_tray_watcher
mkdir -p "$XDG_CONFIG_HOME/lumivanta/preferences.ini" # a folder where the file belongs: settings cannot open

set +e
timeout 30 "$LUMIVANTA_BIN" >"$E2E_OUT/stdout.log" 2>&1
code=$?
set -e
[ "$code" -ne 0 ] && [ "$code" -ne 124 ] || fail "the failed start-up exited with $code"
grep -Eq 'INFO  \[main\] startup: settings took [0-9]+ ms$' "$LUMIVANTA_LOG" || fail "no timed settings line"
grep -Eq 'ERROR \[main\] uncaught: unhandled error: ' "$LUMIVANTA_LOG" || fail "the failure was not logged as uncaught"
grep -q 'startup: notifications took' "$LUMIVANTA_LOG" && fail "the start-up went on after the failed step"
grep -q 'running in the tray' "$LUMIVANTA_LOG" && fail "the start-up reached the tray"
[ ! -e "$XDG_RUNTIME_DIR/lumivanta/lumivanta.lock" ] || fail "the lock file was left behind"

rmdir "$XDG_CONFIG_HOME/lumivanta/preferences.ini"
start_app second
wait_for_log 'startup: running in the tray' 30
grep -q 'another instance is already running' "$LUMIVANTA_LOG" && fail "the next start was taken for a second launch"
stop_app
