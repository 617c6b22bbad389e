#!/usr/bin/env bash
# Ten launches started at the same moment leave exactly one running instance; the others exit 0.
set -euo pipefail
source "$E2E_HELPERS"
run="$XDG_RUNTIME_DIR/lumivanta"
pids=()
trap 'for p in "${pids[@]}"; do kill -KILL "$p" 2>/dev/null || true; done' EXIT

for i in $(seq 10); do
  "$LUMIVANTA_BIN" >"$E2E_OUT/launch$i.log" 2>&1 &
  pids+=($!)
done
alive() { local p n=0; for p in "${pids[@]}"; do kill -0 "$p" 2>/dev/null && n=$((n + 1)); done; echo "$n"; }
for _ in $(seq 300); do [ "$(alive)" -le 1 ] && break; sleep 0.1; done
sleep 2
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

kill -TERM "$instance"
set +e; wait "$instance"; code=$?; set -e
pids=()
[ "$code" -eq 0 ] || fail "SIGTERM ended the instance with $code"
[ ! -e "$run/lumivanta.lock" ] || fail "the lock file is left after SIGTERM"
