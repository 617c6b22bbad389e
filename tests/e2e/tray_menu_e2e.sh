#!/usr/bin/env bash
# The menu-bar menu as a desktop reads it over D-Bus, through our own StatusNotifierWatcher: its
# entries in English and German, a one-hour hold from the menu stored and restored, resuming, the
# icon click, and Quit leaving with exit code 0 and the instance files in place.
set -euo pipefail
source "$E2E_HELPERS"
probe="$E2E_BIN/tray_probe"
[ -x "$probe" ] || fail "tray_probe is not built next to $LUMIVANTA_BIN"
db="$XDG_DATA_HOME/lumivanta/lumivanta.db"

"$probe" watch >"$E2E_OUT/watcher.log" 2>&1 &
watching() { grep -q '^watching$' "$E2E_OUT/watcher.log"; }
wait_until 5 watching || fail "the watcher did not start"

start() {
  local from
  from=$(log_offset)
  start_app stdout
  wait_for_log "startup: running in the tray" 30 "$from"
}
# menu_matches <file with the expected lines, regexes allowed>: waits until the menu reads so.
menu_reads() {
  "$probe" menu >"$E2E_OUT/menu.txt" 2>/dev/null || true
  [ "$(wc -l <"$E2E_OUT/menu.txt")" -eq "$(wc -l <"$1")" ] &&
    paste -d '\n' "$1" "$E2E_OUT/menu.txt" | awk 'NR % 2 == 1 { re = "^" $0 "$"; next } $0 !~ re { bad = 1 } END { exit bad }'
}
menu_matches() {
  local expected=$1
  wait_until 10 menu_reads "$expected" && return 0
  echo "--- expected ---" >&2; cat "$expected" >&2; echo "--- menu ---" >&2; cat "$E2E_OUT/menu.txt" >&2
  fail "the menu does not read as expected"
}
sql() { sqlite3 "$db" "$1"; }

# Ready, in English.
start
cat >"$E2E_OUT/ready.txt" <<'MENU'
Ready when you are \[disabled\]
---
Open Lumivanta
Take Pause Now
On hold
  30 minutes
  1 hour
  2 hours
  4 hours
  For the rest of the day
  ---
  Custom…
---
Settings
Quit
MENU
menu_matches "$E2E_OUT/ready.txt"
[ "$("$probe" tooltip)" = "Lumivanta - Health & Wellness Tool" ] || fail "wrong tooltip: $("$probe" tooltip)"

"$probe" activate
wait_for_log 'INFO  \[main\] tray: icon clicked' 5
wait_for_log 'INFO  \[main\] window: showWindow done in' 10

# On hold for one hour: a stored hold, the on-hold shape of the menu.
"$probe" click "1 hour"
wait_for_log 'INFO  \[main\] tray: menu disable_1h' 5
cat >"$E2E_OUT/on_hold.txt" <<'MENU'
On hold until [0-9][0-9]:[0-9][0-9] \[disabled\]
---
Open Lumivanta
Resume now
---
Settings
Quit
MENU
menu_matches "$E2E_OUT/on_hold.txt"
rows=$(sql "SELECT planned_until - start_time, ended_at IS NULL FROM on_holds")
case "$rows" in
  3599\|1|3600\|1) ;;
  *) fail "on_holds holds \"$rows\", not one open hold of an hour" ;;
esac

# Quit: exit code 0, the log flushed, the instance files left for the next start.
"$probe" click "Quit"
set +e
wait "$APP_PID"
code=$?
set -e
[ "$code" -eq 0 ] || fail "Quit ended the process with $code"
grep -q 'INFO  \[main\] tray: menu exit_app' "$LUMIVANTA_LOG" || fail "the log lost the Quit line"
[ -f "$XDG_RUNTIME_DIR/lumivanta/lumivanta.lock" ] || fail "Quit removed the lock file"

# A restart in German restores the hold; resuming from the menu ends it.
mkdir -p "$XDG_CONFIG_HOME/lumivanta"
printf '[General]\napp_locale=de\n' >"$XDG_CONFIG_HOME/lumivanta/preferences.ini"
start
wait_for_log 'hold restored until' 10
cat >"$E2E_OUT/on_hold_de.txt" <<'MENU'
Nicht stören bis [0-9][0-9]:[0-9][0-9] \[disabled\]
---
Lumivanta öffnen
Jetzt fortsetzen
---
Einstellungen
Beenden
MENU
menu_matches "$E2E_OUT/on_hold_de.txt"
"$probe" click "Jetzt fortsetzen"
wait_for_log 'INFO  \[main\] tray: menu resume_suspend' 5
cat >"$E2E_OUT/focusing_de.txt" <<'MENU'
Nächste Pause in [0-9]+ Min\. \[disabled\]
---
Lumivanta öffnen
Jetzt eine Pause machen
Nicht stören
  30 Minuten
  1 Stunde
  2 Stunden
  4 Stunden
  Für den Rest des Tages
  ---
  Eigene Dauer …
---
Einstellungen
Beenden
MENU
menu_matches "$E2E_OUT/focusing_de.txt"
stop_app
