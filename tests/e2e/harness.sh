#!/usr/bin/env bash
# Runs one end-to-end script against the real program: a scratch home, Xvfb with a window
# manager and a compositor, and a private session bus.
# usage: harness.sh <script> <path to lumivanta>
set -euo pipefail
script=$1
export LUMIVANTA_BIN=$2
export E2E_DIR=$(cd "$(dirname "$0")" && pwd)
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

# Find a free display number.
for n in $(seq 90 140); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=":$n"; break; }
done
export DISPLAY=$display
Xvfb "$DISPLAY" -screen 0 1280x800x24 -nolisten tcp >"$E2E_OUT/xvfb.log" 2>&1 &
xvfb=$!
cleanup() {
  pkill -P $$ >/dev/null 2>&1 || true
  kill "$xvfb" >/dev/null 2>&1 || true
  rm -rf "$scratch"
}
trap cleanup EXIT
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

export E2E_HELPERS="$E2E_DIR/lib.sh"
dbus-run-session -- bash -c 'openbox >/dev/null 2>&1 & xcompmgr >/dev/null 2>&1 & sleep 0.3; exec bash "$0"' "$script"
