#!/usr/bin/env bash
# Kills the real program at random points, over and over, with its clock sped up so that focus
# periods and breaks complete between the kills, and checks after every kill that the database is
# whole, no completed row was lost and nothing had to be set aside as corrupt.
# usage: bench/kill_soak.sh [kills, default 40] [path to lumivanta, default build/bin/lumivanta]
set -euo pipefail
kills=${1:-40}
bin=$(realpath "${2:-build/bin/lumivanta}")
speed=30
faketime_lib=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1

scratch=$(mktemp -d /tmp/lumivanta-soak-XXXXXX)
export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/run"
export XDG_DATA_HOME="$HOME/.local/share" XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache"
export QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=disabled:
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME/lumivanta"
chmod 700 "$XDG_RUNTIME_DIR"
db="$XDG_DATA_HOME/lumivanta/lumivanta.db"
log="$XDG_DATA_HOME/lumivanta/logs/lumivanta.log"
printf '[General]\nis_first_run=false\nidle_detection_enabled=false\nautostart_enabled=true\nfocus_duration_minutes=1\nbreak_duration_minutes=1\n' \
  >"$XDG_CONFIG_HOME/lumivanta/preferences.ini"

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$scratch/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$scratch"' EXIT
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$scratch/display")"

query() { sqlite3 -cmd '.timeout 3000' "$db" "$1"; }
completed() { [ -f "$db" ] && query "SELECT 'f' || id FROM focus_sessions WHERE was_completed = 1 UNION ALL
                                     SELECT 'b' || id FROM break_sessions WHERE was_completed = 1 ORDER BY 1" || true; }

fake=$(date +%s) # the program's clock never goes back from one run to the next
lost=0 corrupt=0 signals=(KILL KILL KILL KILL TERM SEGV)
for i in $(seq "$kills"); do
  started=$(date +%s.%N)
  FAKETIME="@$(date -d "@$fake" '+%Y-%m-%d %H:%M:%S') x$speed" LD_PRELOAD=$faketime_lib "$bin" >>"$scratch/stdout" 2>&1 &
  pid=$!
  sleep "$(awk -v r=$RANDOM 'BEGIN { printf "%.2f", 0.5 + r % 700 / 100 }')"
  before=$(completed)
  signal=${signals[RANDOM % ${#signals[@]}]}
  kill -"$signal" "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  fake=$(awk -v f="$fake" -v s="$started" -v n="$(date +%s.%N)" -v k=$speed 'BEGIN { printf "%d", f + (n - s) * k + 2 }')

  after=$(completed)
  missing=$(comm -23 <(echo "$before") <(echo "$after") | grep -c . || true)
  lost=$((lost + missing))
  check=$(query 'PRAGMA integrity_check;' 2>&1 || true)
  aside=$(find "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" -name '*.corrupt-*' | wc -l)
  [ "$check" = ok ] || corrupt=$((corrupt + 1))
  printf 'kill %2d: SIG%-4s after %5.2fs  completed rows %3d  lost %d  integrity %s  set aside %d\n' \
    "$i" "$signal" "$(awk -v s="$started" -v n="$(date +%s.%N)" 'BEGIN { print n - s }')" \
    "$(echo "$after" | grep -c . || true)" "$missing" "$check" "$aside"
  [ "$aside" -eq 0 ] || corrupt=$((corrupt + 1))
done
echo "crash lines in the log: $(grep -c 'crash: fatal signal' "$log" || true)"
echo "RESULT: $kills kills, $corrupt corrupt or set-aside files, $lost completed rows lost"
[ "$corrupt" -eq 0 ] && [ "$lost" -eq 0 ]
