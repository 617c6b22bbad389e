#!/usr/bin/env bash
# Without the session's runtime folder the single-instance files live in the user's cache folder;
# the program started from another path counts as the running instance; a runtime folder that is
# not the user's own ends the launch with a clear message instead of running unguarded. The files
# the program keeps are the user's alone.
set -euo pipefail
source "$E2E_HELPERS"
start_tray_watcher
unset XDG_RUNTIME_DIR
run="$XDG_CACHE_HOME/lumivanta"
prefs="$XDG_CONFIG_HOME/lumivanta/preferences.ini"
mode() { stat -c %a "$1"; }

start_app first
first=$APP_PID
wait_for_log 'INFO  \[main\] startup: running in the tray' 30
[ "$(cat "$run/lumivanta.lock")" = "$first" ] || fail "no lock file of the instance in $run"
[ "$(mode "$run")" = 700 ] || fail "the runtime folder is $(mode "$run")"
# A first run opens the window; closing it stores the last-active time, the first preference.
main=$(wait_for_window "$first" '^Lumivanta$' 15)
xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
xdotool key alt+F4
wait_until 10 test -f "$prefs" || fail "no preferences written"
for entry in "$XDG_DATA_HOME/lumivanta" "$XDG_CONFIG_HOME/lumivanta"; do
  [ "$(mode "$entry")" = 700 ] || fail "$entry is $(mode "$entry")"
done
for entry in "$XDG_DATA_HOME/lumivanta/lumivanta.db" "$prefs"; do
  [ "$(mode "$entry")" = 600 ] || fail "$entry is $(mode "$entry")"
done

# The same program installed in another folder: a second launch, not a second timer.
mkdir -p "$HOME/opt/bin"
ln "$LUMIVANTA_BIN" "$HOME/opt/bin/lumivanta" 2>/dev/null || cp "$LUMIVANTA_BIN" "$HOME/opt/bin/lumivanta"
set +e
timeout 20 "$HOME/opt/bin/lumivanta" >"$E2E_OUT/other_path.log" 2>&1
code=$?
set -e
[ "$code" -eq 0 ] || fail "the launch from another path exited with $code"
grep -q 'INFO  \[main\] startup: another instance is already running' "$LUMIVANTA_LOG" ||
  fail "the launch from another path did not find the running instance"
[ "$(grep -c 'startup: settings took' "$LUMIVANTA_LOG")" -eq 1 ] || fail "a second instance started its services"
[ "$(cat "$run/lumivanta.lock")" = "$first" ] || fail "the lock changed"
stop_app "$first"

# A runtime folder this user cannot trust (a link to elsewhere): no guard, so no start.
rm -rf "$run"
mkdir -p "$HOME/elsewhere"
ln -s "$HOME/elsewhere" "$run"
offset=$(log_offset)
set +e
timeout 20 "$LUMIVANTA_BIN" >"$E2E_OUT/unguarded.log" 2>&1
code=$?
set -e
[ "$code" -eq 1 ] || fail "the unguarded launch exited with $code"
grep -q 'cannot make sure it runs only once' "$E2E_OUT/unguarded.log" || fail "no message on the console: $(cat "$E2E_OUT/unguarded.log")"
[ "$(log_count 'ERROR \[main\] startup: single-instance lock failed, exiting: ' "$offset")" -eq 1 ] || fail "no error line"
[ "$(log_count 'running anyway|settings took' "$offset")" -eq 0 ] || fail "the launch went on without a guard"
[ -z "$(ls -A "$HOME/elsewhere")" ] || fail "files were written into the untrusted folder"
