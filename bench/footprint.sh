#!/usr/bin/env bash
# The main runtime's cost over one minute of focus: CPU time with the window hidden and with the
# timer page shown, and its resident memory. Runs the real program under Xvfb with a compositor.
# usage: bench/footprint.sh [path to lumivanta] [seconds per phase, default 60]
set -euo pipefail
bin=${1:-build/bin/lumivanta}
seconds=${2:-60}
bin=$(realpath "$bin")
scratch=$(mktemp -d /tmp/lumivanta-footprint-XXXXXX)
export HOME="$scratch/home" XDG_DATA_HOME="$scratch/home/.local/share" XDG_CONFIG_HOME="$scratch/home/.config"
export XDG_RUNTIME_DIR="$scratch/run" QT_QPA_PLATFORM=xcb
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME/lumivanta"; chmod 700 "$XDG_RUNTIME_DIR"
printf '[General]\nis_first_run=false\nautostart_enabled=true\nfocus_duration_minutes=120\n' >"$XDG_CONFIG_HOME/lumivanta/preferences.ini"
log="$XDG_DATA_HOME/lumivanta/logs/lumivanta.log"

for n in $(seq 150 190); do [ -e "/tmp/.X11-unix/X$n" ] || { export DISPLAY=":$n"; break; }; done
Xvfb "$DISPLAY" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $app $xvfb 2>/dev/null; rm -rf "$scratch"' EXIT
sleep 0.5
openbox >/dev/null 2>&1 & xcompmgr >/dev/null 2>&1 &

DBUS_SESSION_BUS_ADDRESS=disabled: "$bin" >/dev/null 2>&1 &
app=$!
for _ in $(seq 100); do grep -q 'focusing (session 1)' "$log" 2>/dev/null && break; sleep 0.1; done
grep -q 'focusing (session 1)' "$log" || { echo "no focus period started" >&2; exit 1; }

ticks() { awk '{print $14 + $15}' "/proc/$app/stat"; }
rss() { awk '/VmRSS/ {print $2}' "/proc/$app/status"; }
hz=$(getconf CLK_TCK)
phase() {
  local start end
  start=$(ticks); sleep "$seconds"; end=$(ticks)
  printf '%-22s cpu %6.2f s over %d s (%.2f %%), rss %d KiB\n' "$1" \
    "$(echo "($end - $start) / $hz" | bc -l)" "$seconds" "$(echo "($end - $start) / $hz / $seconds * 100" | bc -l)" "$(rss)"
}
phase "window hidden"
DBUS_SESSION_BUS_ADDRESS=disabled: timeout 20 "$bin" >/dev/null 2>&1 # a second launch shows the window
sleep 1
phase "timer page shown"
