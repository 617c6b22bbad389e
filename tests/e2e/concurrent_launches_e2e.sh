#!/usr/bin/env bash
# Ten launches started at the same moment leave exactly one running instance; the others exit 0.
set -euo pipefail
source "$E2E_HELPERS"
start_tray_watcher
run="$XDG_RUNTIME_DIR/lumivanta"
pids=()
for i in $(seq 10); do
  start_app "launch$i"
  pids+=("$APP_PID")
done
alive() { local p n=0; for p in "${pids[@]}"; do kill -0 "$p" 2>/dev/null && n=$((n + 1)); done; echo "$n"; }
one_alive() { [ "$(alive)" -le 1 ]; }
wait_until 30 one_alive || fail "$(alive) launches are running, expected one"
# The nine others have given up; the one left is the instance once it runs in the tray.
wait_for_log 'startup: running in the tray' 30
[ "$(alive)" -eq 1 ] || fail "$(alive) launches are running, expected one"

instance=""
for p in "${pids[@]}"; do
  if kill -0 "$p" 2>/dev/null; then
    instance=$p
  else
    set +e; wait "$p"; code=$?; set -e
    [ "$code" -eq 0 ] || fail "launch $p exited with $code"
  fi
done
[ "$(cat "$run/lumivanta.lock")" = "$instance" ] || fail "the lock file does not hold the running instance's pid"
[ "$(grep -c 'startup: another instance is already running' "$LUMIVANTA_LOG")" -eq 9 ] ||
  fail "expected nine launches to find the running instance"

stop_app "$instance"
[ "$APP_CODE" -eq 0 ] || fail "SIGTERM ended the instance with $APP_CODE"
[ ! -e "$run/lumivanta.lock" ] || fail "the lock file is left after SIGTERM"
