#!/usr/bin/env bash
# The main runtime's idle cost beside a floor (build/bin/tray_floor: a bare Qt tray icon and a
# 400 ms timer), both Release builds, measured over the same window of time. Each program runs
# alone on a desktop of its own (Xvfb, openbox, trayer, a session bus) with a fresh home. Phases:
#   hidden, focusing      the window never shown, a focus period running
#   timer page shown      after a second launch showed the window
#   after show+hide       after the window manager's close key hid it again
#   full-screen break     a second instance (focus 1 min) in its break
# Per phase and program: resident memory, CPU time in % of one core (the scheduler's run time of
# every thread) and wake-ups per second (context switches of every thread), then the ratios to
# the floor. Last, the time from exec to the tray icon being mapped, three launches each.
# Threads that start or end within a phase are left out. CPU % on a loaded machine carries
# others' noise; the wake-ups do not.
# usage: bench/footprint.sh [lumivanta] [tray_floor] [seconds per phase, default 60]
set -euo pipefail
bin=$(realpath "${1:-build/bin/lumivanta}")
floor=$(realpath "${2:-$(dirname "$bin")/tray_floor}")
seconds=${3:-60}
scratch=$(mktemp -d /tmp/lumivanta-footprint-XXXXXX)
started=()
cleanup() {
  [ ${#started[@]} -eq 0 ] || kill "${started[@]}" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

# desktop NAME: a display, window manager, tray and session bus of its own; the environment
# for programs on it is in $scratch/NAME/env.
desktop() {
  local name=$1 n dir bus pid
  dir="$scratch/$name"
  for n in $(seq 150 250); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || break
  done
  mkdir -p "$dir/home/.config/lumivanta" "$dir/home/.local/share" "$dir/run"
  chmod 700 "$dir/run"
  Xvfb ":$n" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
  started+=($!)
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
  { read -r bus; read -r pid; } < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
  started+=("$pid")
  cat >"$dir/env" <<EOF
export DISPLAY=:$n HOME=$dir/home XDG_CONFIG_HOME=$dir/home/.config XDG_DATA_HOME=$dir/home/.local/share
export XDG_CACHE_HOME=$dir/home/.cache XDG_RUNTIME_DIR=$dir/run DBUS_SESSION_BUS_ADDRESS=$bus QT_QPA_PLATFORM=xcb
unset TZ SESSION_MANAGER XDG_SESSION_TYPE WAYLAND_DISPLAY
EOF
  (source "$dir/env"; exec openbox) >/dev/null 2>&1 &
  started+=($!)
  sleep 0.5
  (source "$dir/env"; exec trayer --edge top --align right --widthtype request --height 24) >/dev/null 2>&1 &
  started+=($!)
  sleep 0.5
}

# launch NAME PROGRAM [ARG…]: starts PROGRAM on NAME's desktop; sets PID.
launch() {
  local name=$1
  shift
  (source "$scratch/$name/env"; exec "$@") >>"$scratch/$name/out" 2>&1 &
  PID=$!
  started+=("$PID")
}

prefs() { printf '[General]\nis_first_run=false\nautostart_enabled=true\n%s\n' "$2" >"$scratch/$1/home/.config/lumivanta/preferences.ini"; }
log_of() { echo "$scratch/$1/home/.local/share/lumivanta/logs/lumivanta.log"; }
await_log() { # NAME REGEX SECONDS
  for _ in $(seq $(($3 * 10))); do grep -Eq "$2" "$(log_of "$1")" 2>/dev/null && return 0; sleep 0.1; done
  echo "no log line '$2' in $1" >&2
  exit 1
}

# threads PID: a line per thread: its id, run time in ns, context switches.
threads() {
  local t
  for t in /proc/"$1"/task/*; do
    printf '%s %s %s\n' "${t##*/}" "$(cut -d' ' -f1 "$t/schedstat" 2>/dev/null)" \
      "$(awk '/ctxt_switches/ { s += $2 } END { print s + 0 }' "$t/status" 2>/dev/null)"
  done
}
# delta BEFORE AFTER: run time and switches added by the threads alive at both ends.
delta() {
  awk 'NR == FNR { ns[$1] = $2; sw[$1] = $3; next } ($1 in ns) { n += $2 - ns[$1]; s += $3 - sw[$1] }
       END { printf "%.0f %.0f\n", n, s }' <(echo "$1") <(echo "$2")
}
rss_kib() { awk '/VmRSS/ { print $2 }' "/proc/$1/status"; }

# measure PHASE LABEL:PID…: every program over the same $seconds; prints a row each and the
# ratios of the last to the first.
measure() {
  local phase=$1 spec label pid i
  shift
  local -a labels=() pids=() before=() rows=()
  for spec in "$@"; do
    labels+=("${spec%%:*}")
    pids+=("${spec##*:}")
  done
  for i in "${!pids[@]}"; do before[i]=$(threads "${pids[i]}"); done
  sleep "$seconds"
  for i in "${!pids[@]}"; do
    read -r ns sw < <(delta "${before[i]}" "$(threads "${pids[i]}")")
    rows[i]=$(awk -v ns="$ns" -v sw="$sw" -v rss="$(rss_kib "${pids[i]}")" -v s="$seconds" \
      'BEGIN { printf "%.1f %.4f %.2f", rss / 1024, ns / s / 1e7, sw / s }')
    # shellcheck disable=SC2086
    printf '%-20s %-10s %9s %12s %12s\n' "$phase" "${labels[i]}" ${rows[i]}
    phase=""
  done
  local last=$(( ${#pids[@]} - 1 ))
  # shellcheck disable=SC2086
  awk -v a="${rows[0]}" -v b="${rows[last]}" 'BEGIN {
    split(a, x, " "); split(b, y, " ")
    r = "";
    for (i = 1; i <= 3; i++) r = r sprintf(" %11.2fx", x[i] > 0 ? y[i] / x[i] : 0)
    printf "%-20s %-10s%s\n", "", "ratio", r }'
}

# tray_ms NAME PROGRAM: milliseconds from exec until PROGRAM has a mapped window in the tray.
# It runs in a subshell, so it ends what it started itself.
tray_ms() {
  local name=$1 program=$2 t0 t1 pid first=${#started[@]}
  desktop "$name"
  prefs "$name" "focus_duration_minutes=120"
  t0=$(date +%s%N)
  launch "$name" "$program"
  pid=$PID
  for _ in $(seq 2000); do
    (source "$scratch/$name/env"; xdotool search --all --onlyvisible --pid "$pid" --name '' 2>/dev/null) | grep -q . && break
  done
  t1=$(date +%s%N)
  kill "${started[@]:first}" 2>/dev/null || true
  echo $(( (t1 - t0) / 1000000 ))
}

desktop floor
desktop app
desktop brk
prefs app "focus_duration_minutes=120"
prefs brk "focus_duration_minutes=1
break_duration_minutes=30"
launch floor "$floor"
floor_pid=$PID
launch app "$bin"
app_pid=$PID
launch brk "$bin"
brk_pid=$PID
await_log app 'focusing \(session 1\)' 30
await_log brk 'focusing \(session 1\)' 30
sleep 5

printf 'Release builds, %d s per phase; CPU %% of one core; wake-ups as context switches\n' "$seconds"
printf '%-20s %-10s %9s %12s %12s\n' phase program "RSS MiB" "CPU %" "wake-ups/s"
measure "hidden, focusing" floor:$floor_pid lumivanta:$app_pid

launch app "$bin" # a second launch shows the window and ends
await_log app 'window: showWindow done' 20
sleep 2
measure "timer page shown" floor:$floor_pid lumivanta:$app_pid

(source "$scratch/app/env"; xdotool key alt+F4)
await_log app 'window: hideWindow done' 20
sleep 2
measure "after show+hide" floor:$floor_pid lumivanta:$app_pid

await_log brk 'window: showWindowBreak done' 120
sleep 2
measure "full-screen break" floor:$floor_pid lumivanta:$brk_pid

kill "$floor_pid" "$app_pid" "$brk_pid" 2>/dev/null || true
for program in floor lumivanta; do
  path=$floor
  [ "$program" = lumivanta ] && path=$bin
  times=""
  for i in 1 2 3; do times="$times $(tray_ms "tray-$program-$i" "$path")"; done
  printf 'tray icon after exec  %-10s%s ms\n' "$program" "$times"
done
