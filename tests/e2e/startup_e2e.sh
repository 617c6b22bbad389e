#!/usr/bin/env bash
# The program starts in its main role and writes its start-up lines to the shared log.
set -euo pipefail
source "$E2E_HELPERS"
"$LUMIVANTA_BIN" >"$E2E_OUT/stdout.log" 2>&1 &
pid=$!
wait_for_log 'INFO  \[main\] startup: Lumivanta 1\.0\.0\+1 \(production\) pid [0-9]+'
wait_for_log 'startup: logging to .*/lumivanta/logs'
kill "$pid"; wait "$pid" || true
