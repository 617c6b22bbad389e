#!/usr/bin/env bash
# Shown by a second launch, the main window holds the home screen (title strip, rail, page) in
# the stored theme; the theme applies at start.
set -euo pipefail
source "$E2E_HELPERS"
shot() {
  local name=$1
  "$LUMIVANTA_BIN" >"$E2E_OUT/$name.log" 2>&1 &
  local pid=$!
  wait_for_log 'startup: running in the tray' 30
  timeout 20 "$LUMIVANTA_BIN" >/dev/null 2>&1 || fail "the second launch failed"
  for _ in $(seq 50); do
    xdotool search --all --onlyvisible --pid "$pid" --name '^Lumivanta$' >/dev/null 2>&1 && break
    sleep 0.1
  done
  xdotool search --all --onlyvisible --pid "$pid" --name '^Lumivanta$' >/dev/null 2>&1 || fail "no visible window ($name)"
  sleep 1
  screenshot "$name"
  kill "$pid"; wait "$pid" || true
  rm -f "$LUMIVANTA_LOG"
}
mkdir -p "$XDG_CONFIG_HOME/lumivanta"
printf '[General]\nis_first_run=false\nis_dark_mode=false\napp_locale=en\n' >"$XDG_CONFIG_HOME/lumivanta/preferences.ini"
shot home-light-en
printf '[General]\nis_first_run=false\nis_dark_mode=true\napp_locale=de\n' >"$XDG_CONFIG_HOME/lumivanta/preferences.ini"
shot home-dark-de
