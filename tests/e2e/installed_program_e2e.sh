#!/usr/bin/env bash
# The program installed into a fresh prefix finds its libraries and starts; nothing of the
# end-to-end command hook is in what is installed.
set -euo pipefail
source "$E2E_HELPERS"
start_tray_watcher
prefix="$HOME/prefix"
cmake --install "$(dirname "$E2E_BIN")" --prefix "$prefix" >"$E2E_OUT/install.txt"
[ -x "$prefix/bin/lumivanta" ] || fail "no program installed"
installed=("$prefix/bin/lumivanta" "$prefix"/lib*/liblumivanta-*.so)
if nm -C "${installed[@]}" | grep -q 'TestHook' || strings "${installed[@]}" | grep -q 'TEST_HOST_COMMANDS'; then
  fail "the installed program carries the test hook"
fi
LUMIVANTA_BIN="$prefix/bin/lumivanta"
start_app installed
wait_for_log 'startup: Lumivanta 1\.0\.0\+1 \(production\) pid [0-9]+, args \[\], exe .*/prefix/bin/lumivanta'
wait_for_log 'startup: running in the tray'
stop_app
