#!/usr/bin/env bash
# The menu's "Custom…" opens the on-hold sheet over the timer page; "Hold" stores one hold with
# the chosen end, the page says "On hold" and a restart restores it. Pictures of the sheet in
# both themes and languages.
set -euo pipefail
source "$E2E_HELPERS"
probe="$E2E_BIN/tray_probe"
[ -x "$probe" ] || fail "tray_probe is not built next to $LUMIVANTA_BIN"
db="$XDG_DATA_HOME/lumivanta/lumivanta.db"
sql() { sqlite3 "$db" "$1"; }

"$probe" watch >"$E2E_OUT/watcher.log" 2>&1 &
watching() { grep -q '^watching$' "$E2E_OUT/watcher.log"; }
wait_until 5 watching || fail "the watcher did not start"

# open_sheet NAME ENTRY: starts the program, opens the sheet from the menu's ENTRY and takes its
# picture.
open_sheet() {
  local from entry=$2
  from=$(log_offset)
  start_app stdout
  wait_for_log 'startup: running in the tray' 30 "$from"
  menu_ready() { "$probe" menu 2>/dev/null | grep -qF "$entry"; }
  wait_until 10 menu_ready || fail "the menu has no $entry entry"
  "$probe" click "$entry"
  wait_for_log 'tray: menu hold_custom' 5 "$from"
  win=$(wait_for_window "$APP_PID" '^Lumivanta$')
  sleep 0.5
  screenshot "$1"
}

write_prefs is_first_run=false is_dark_mode=true app_locale=de
open_sheet sheet-dark-de "Eigene Dauer …"
# Cancel (left of Hold) changes nothing.
click_in "$win" 607 567
sleep 0.5
[ "$(sql 'SELECT COUNT(*) FROM on_holds')" = 0 ] || fail "Cancel stored a hold"
stop_app

write_prefs is_first_run=false is_dark_mode=false app_locale=en
open_sheet sheet-light-en "Custom…"
# One step later than the sheet's first end, then Hold twice: one hold.
click_in "$win" 555 464
from=$(log_offset)
click_in "$win" 730 554
click_in "$win" 730 554
wait_for_log 'INFO  \[main\] hold: on hold \(manual\) until ' 5 "$from"
until=$(grep -o 'hold: on hold (manual) until .*' "$LUMIVANTA_LOG" | tail -1 | sed 's/.*until //; s/\.000$//')
sleep 1
[ "$(sql 'SELECT COUNT(*) FROM on_holds')" = 1 ] || fail "not one on_holds row: $(sql 'SELECT * FROM on_holds')"
[ "$(sql 'SELECT planned_until FROM on_holds')" = "$(date -d "$until" +%s)" ] || fail "the row does not end at $until"
case "$until" in *:00:00|*:15:00|*:30:00|*:45:00) ;; *) fail "the end $until is not a quarter hour" ;; esac
screenshot timer-on-hold-light-en
stop_app

from=$(log_offset)
start_app stdout
wait_for_log "INFO  \[main\] hold: hold restored until $until" 30 "$from"
timeout 20 "$LUMIVANTA_BIN" >/dev/null 2>&1 || fail "the second launch failed"
wait_for_window "$APP_PID" '^Lumivanta$' >/dev/null
screenshot timer-on-hold-restored
stop_app
