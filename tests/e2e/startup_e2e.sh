#!/usr/bin/env bash
# The program starts in its main role and writes its start-up lines to the shared log.
set -euo pipefail
source "$E2E_HELPERS"
start_app stdout
wait_for_log 'INFO  \[main\] startup: Lumivanta 1\.0\.0\+1 \(production\) pid [0-9]+'
wait_for_log 'startup: logging to .*/lumivanta/logs'
stop_app
