#!/usr/bin/env bash
# Preferences at start-up: a garbage file is set aside and the program still starts; the
# autostart entry follows `autostartup_enabled` (written, left alone when it agrees, removed).
set -euo pipefail
source "$E2E_HELPERS"
start_tray_watcher
prefs="$XDG_CONFIG_HOME/lumivanta/preferences.ini"
entry="$XDG_CONFIG_HOME/autostart/lumivanta.desktop"
exe=$(readlink -f "$LUMIVANTA_BIN")
mkdir -p "$(dirname "$prefs")"

count() { log_count "$1"; }

# run <name>: starts the program, waits until it runs in the tray, stops it.
run() {
  local from
  from=$(log_offset)
  start_app "$1"
  wait_for_log 'startup: running in the tray' 30 "$from"
  [ "$(log_count 'startup: settings took [0-9]+ ms' "$from")" -eq 1 ] || fail "$1: no settings step"
  kill -0 "$APP_PID" 2>/dev/null || fail "$1: the program did not keep running"
  stop_app
}

# 1. Garbage is set aside untouched; the defaults apply (no login entry).
head -c 4096 /dev/urandom >"$prefs"
cp "$prefs" "$E2E_OUT/garbage"
run garbage
aside=$(ls "$prefs".corrupt-* 2>/dev/null | head -n1)
[ -n "$aside" ] || fail "the garbage file was not set aside"
[[ "$aside" =~ \.corrupt-[0-9]{13}$ ]] || fail "unexpected name $aside"
cmp -s "$aside" "$E2E_OUT/garbage" || fail "the set-aside file differs from the garbage"
[ ! -e "$entry" ] || fail "an autostart entry without the preference"

# 2. The preference on and no entry: the entry is written.
printf '[General]\nautostartup_enabled=true\n' >"$prefs"
run enable
[ -f "$entry" ] || fail "no autostart entry"
grep -Fxq "Exec=\"$exe\"" "$entry" || fail "Exec line does not start $exe: $(cat "$entry")"
[ "$(count 'INFO  \[main\] autostart: login entry written')" -eq 1 ] || fail "no 'login entry written' line"

# 3. They agree: nothing under autostart.
lines=$(count 'autostart:')
run agree
[ "$(count 'autostart:')" -eq "$lines" ] || fail "an autostart line although entry and preference agree"

# 4. The preference off: the entry is removed.
printf '[General]\nautostartup_enabled=false\n' >"$prefs"
run disable
[ ! -e "$entry" ] || fail "the autostart entry is still there"
[ "$(count 'INFO  \[main\] autostart: login entry removed')" -eq 1 ] || fail "no 'login entry removed' line"
