#!/usr/bin/env bash
# Runs one end-to-end script against the real program on a display of its own: a scratch home,
# Xvfb on a free display with a window manager and a compositor, and a private session bus. Every
# process the script starts runs in one process group, ended when the script is done, so scripts
# can run side by side.
# usage: harness.sh <script> <path to lumivanta>
set -euo pipefail
script=$1
export LUMIVANTA_BIN=$2
export E2E_BIN=$(cd "$(dirname "$LUMIVANTA_BIN")" && pwd)
export E2E_DIR=$(cd "$(dirname "$0")" && pwd)
export E2E_HELPERS="$E2E_DIR/lib.sh"
name=$(basename "$script" .sh)
export E2E_OUT="$E2E_DIR/out/$name"
rm -rf "$E2E_OUT"; mkdir -p "$E2E_OUT"

scratch=$(mktemp -d /tmp/lumivanta-e2e-XXXXXX)
export HOME="$scratch/home"
export XDG_DATA_HOME="$HOME/.local/share" XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache"
export XDG_RUNTIME_DIR="$scratch/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"; chmod 700 "$XDG_RUNTIME_DIR"
export LUMIVANTA_LOG="$XDG_DATA_HOME/lumivanta/logs/lumivanta.log"
export QT_QPA_PLATFORM=xcb

xvfb="" session=""
cleanup() {
  local signal
  for signal in TERM KILL; do
    if [ -n "$session" ]; then kill -"$signal" -- "-$session" 2>/dev/null || true; fi
    if [ -n "$xvfb" ]; then kill -"$signal" "$xvfb" 2>/dev/null || true; fi
    [ "$signal" = KILL ] || sleep 0.3
  done
  rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 143' TERM INT HUP

# The server picks a free display and writes its number once it accepts connections.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$scratch/display" >"$E2E_OUT/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
[ -s "$scratch/display" ] || { cat "$E2E_OUT/xvfb.log" >&2; echo "FAIL: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$scratch/display")"
echo "$DISPLAY" >"$E2E_OUT/display"

# A session of its own: the script, its programs and their children share one process group.
setsid dbus-run-session -- bash -c 'source "$E2E_HELPERS"; trap - EXIT; start_desktop; exec bash "$0"' "$script" &
session=$!
set +e
wait "$session"
code=$?
set -e
exit "$code"
