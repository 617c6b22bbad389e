# Shared functions of the end-to-end scripts. Each script starts with
#   set -euo pipefail; source "$E2E_HELPERS"
# harness.sh runs every script on its own X display (window manager and compositor running), its own
# session bus and its own scratch HOME/XDG folders, so scripts can run side by side. It exports
#   LUMIVANTA_BIN  the program          E2E_BIN   the build's bin folder (tray_probe, lumivanta_tests, …)
#   LUMIVANTA_LOG  the program's log    E2E_OUT   the script's pictures and outputs
#   DISPLAY HOME XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME XDG_RUNTIME_DIR
# and ends every process the script left when it is done.
#
# Waits never sleep a fixed time: they poll until their condition holds and fail the script (with
# the log) when their time runs out. Times are in seconds.
#   fail MESSAGE                         prints MESSAGE and the log, exits 1
#   wait_until SECONDS COMMAND [ARG…]    runs COMMAND every 0.1 s until it succeeds; 1 if it never did
#   start_app NAME [ARG…]                starts the program in the background (output appended to
#                                        $E2E_OUT/NAME.stdout) and sets APP_PID
#   stop_app [PID]                       SIGTERM to PID (default APP_PID), waits; sets APP_CODE
#   log_offset                           prints the log's size in bytes: a point to wait after
#   log_count REGEX [OFFSET]             prints how many log lines after byte OFFSET match REGEX
#   wait_for_log REGEX [SECONDS] [OFFSET]  waits for a log line after byte OFFSET (default: any line)
#   wait_for_window PID TITLE [SECONDS]  prints the id of a viewable window of PID whose title matches
#                                        the regex TITLE
#   window_geometry ID                   sets WIN_X WIN_Y WIN_W WIN_H (position on the screen, size)
#   click_in ID DX DY [BUTTON]           clicks DX,DY inside window ID; a negative DX/DY counts from
#                                        the right/bottom edge
#   screenshot NAME                      waits until the screen stops changing, then writes
#                                        $E2E_OUT/NAME.png
#   screenshot_cases FILTER              runs the widget cases FILTER of lumivanta_tests, which write
#                                        their pictures into $E2E_OUT (their output: $E2E_OUT/tests.log)
#   write_prefs KEY=VALUE…               replaces the preferences file
#   faked_time OFFSET                    the clock of programs started with FAKED_TIME=1 in front of
#                                        start_app: OFFSET like "+90" (seconds ahead of real time)
#   hook COMMAND…                        with the test host started on the command file $commands:
#                                        runs one command in it and waits until it is done
#   faked_time_ahead SECONDS             moves that clock on by SECONDS more
# The EXIT trap of this file ends the script's background jobs; a script that needs its own trap
# calls e2e_end_jobs from it.

fail() {
  echo "FAIL: $*" >&2
  if [ -f "$LUMIVANTA_LOG" ]; then
    echo "--- log ---" >&2
    cat "$LUMIVANTA_LOG" >&2
  fi
  exit 1
}

wait_until() {
  local limit=$1 i
  shift
  for ((i = 0; i < limit * 10; i++)); do
    "$@" && return 0
    sleep 0.1
  done
  "$@"
}

e2e_end_jobs() {
  local pids
  pids=$(jobs -p)
  [ -n "$pids" ] || return 0
  # shellcheck disable=SC2086
  kill $pids 2>/dev/null || true
  for _ in $(seq 30); do
    kill -0 $pids 2>/dev/null || return 0
    sleep 0.1
  done
  kill -KILL $pids 2>/dev/null || true
}
trap e2e_end_jobs EXIT

# The clock file read by programs started with FAKED_TIME=1 (libfaketime, re-read every second).
E2E_FAKED_TIME_FILE="$HOME/.faketime"
faked_time() { echo "$1" >"$E2E_FAKED_TIME_FILE"; }
faked_time_ahead() {
  local now=0
  [ -f "$E2E_FAKED_TIME_FILE" ] && now=$(tr -d '+' <"$E2E_FAKED_TIME_FILE")
  faked_time "+$((now + $1))"
}

hook() {
  local from line="$*"
  from=$(log_offset)
  echo "$line" >>"$commands"
  e2e_hook_ended() { [ "$(log_count "test-hook: $line (done|failed)" "$from")" -gt 0 ]; }
  wait_until 15 e2e_hook_ended || fail "hook command did not finish: $line"
  [ "$(log_count "test-hook: $line failed" "$from")" -eq 0 ] || fail "hook command failed: $line"
}

start_app() {
  local name=$1
  shift
  if [ "${FAKED_TIME:-0}" = 1 ]; then
    [ -f "$E2E_FAKED_TIME_FILE" ] || faked_time +0
    FAKETIME_TIMESTAMP_FILE="$E2E_FAKED_TIME_FILE" FAKETIME_CACHE_DURATION=1 \
      LD_PRELOAD=${E2E_LIBFAKETIME:-/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1} \
      "$LUMIVANTA_BIN" "$@" >>"$E2E_OUT/$name.stdout" 2>&1 &
  else
    "$LUMIVANTA_BIN" "$@" >>"$E2E_OUT/$name.stdout" 2>&1 &
  fi
  APP_PID=$!
}

stop_app() {
  local pid=${1:-$APP_PID}
  kill -TERM "$pid" 2>/dev/null || true
  set +e
  wait "$pid"
  APP_CODE=$?
  set -e
}

log_offset() { if [ -f "$LUMIVANTA_LOG" ]; then stat -c %s "$LUMIVANTA_LOG"; else echo 0; fi; }

log_count() {
  local offset=${2:-0}
  [ -f "$LUMIVANTA_LOG" ] || { echo 0; return 0; }
  tail -c +$((offset + 1)) "$LUMIVANTA_LOG" | grep -Ec -- "$1" || true
}

wait_for_log() {
  local pattern=$1 limit=${2:-15} offset=${3:-0}
  e2e_log_has() { [ -f "$LUMIVANTA_LOG" ] && tail -c +$((offset + 1)) "$LUMIVANTA_LOG" | grep -Eq -- "$pattern"; }
  wait_until "$limit" e2e_log_has || fail "no log line matching: $pattern"
}

wait_for_window() {
  local pid=$1 title=$2 limit=${3:-10} id=""
  e2e_find_window() { id=$(xdotool search --all --onlyvisible --pid "$pid" --name "$title" 2>/dev/null | head -1) && [ -n "$id" ]; }
  wait_until "$limit" e2e_find_window || fail "no window of $pid named $title"
  echo "$id"
}

window_geometry() {
  read -r WIN_X WIN_Y WIN_W WIN_H < <(xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF }
    /Absolute upper-left Y/ { y = $NF } /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }')
}

click_in() {
  local dx=$2 dy=$3
  window_geometry "$1"
  [ "$dx" -ge 0 ] || dx=$((WIN_W + dx))
  [ "$dy" -ge 0 ] || dy=$((WIN_H + dy))
  xdotool mousemove $((WIN_X + dx)) $((WIN_Y + dy)) click "${4:-1}"
}

screenshot() {
  local last="" now i
  for ((i = 0; i < 30; i++)); do
    now=$(xwd -root -silent | md5sum)
    [ "$now" = "$last" ] && break
    last=$now
    sleep 0.2
  done
  import -window root "$E2E_OUT/$1.png"
}

screenshot_cases() {
  local tests
  tests="$(dirname "$LUMIVANTA_BIN")/lumivanta_tests"
  [ -x "$tests" ] || fail "no test program beside $LUMIVANTA_BIN"
  LUMIVANTA_SCREENSHOT_DIR="$E2E_OUT" DBUS_SESSION_BUS_ADDRESS=disabled: \
    "$tests" --gtest_filter="$1" >"$E2E_OUT/tests.log" 2>&1 \
    || { cat "$E2E_OUT/tests.log" >&2; fail "the screenshot cases failed"; }
}

write_prefs() {
  local file="$XDG_CONFIG_HOME/lumivanta/preferences.ini"
  mkdir -p "$(dirname "$file")"
  { echo '[General]'; printf '%s\n' "$@"; } >"$file"
}

# Used by harness.sh: the window manager and the compositor of the display, running when it returns.
start_desktop() {
  local compositor try
  openbox >"$E2E_OUT/openbox.log" 2>&1 &
  e2e_wm_runs() {
    local wm
    wm=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -o '0x[0-9a-f]*$') || return 1
    xprop -id "$wm" _NET_WM_NAME 2>/dev/null | grep -q Openbox
  }
  e2e_compositor_runs() { xdotool search --name '^xcompmgr$' >/dev/null 2>&1; }
  wait_until 20 e2e_wm_runs || fail "the window manager did not start"
  # Started again when a start fails to reach the display.
  for try in 1 2 3; do
    xcompmgr >>"$E2E_OUT/xcompmgr.log" 2>&1 &
    compositor=$!
    e2e_compositor_up() { e2e_compositor_runs || ! kill -0 "$compositor" 2>/dev/null; }
    wait_until 10 e2e_compositor_up || true
    e2e_compositor_runs && return 0
  done
  fail "the compositor did not start"
}

# start_tray_watcher: a StatusNotifierWatcher with a host on the test's bus, so the program finds a
# system tray (without one it shows its window at start).
start_tray_watcher() {
  local probe out
  probe="${E2E_BIN:-$(dirname "$LUMIVANTA_BIN")}/tray_probe"
  out="$E2E_OUT/tray_watcher.log"
  "$probe" watch >"$out" 2>&1 &
  for _ in $(seq 50); do grep -q '^watching$' "$out" 2>/dev/null && return 0; sleep 0.1; done
  fail "the tray watcher did not start"
}
