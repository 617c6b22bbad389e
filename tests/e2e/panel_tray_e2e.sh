#!/usr/bin/env bash
# On a real panel that hosts StatusNotifierItems (xfce4-panel's tray, at the bottom edge), on
# screens of 1280x800 and 1366x768: the panel's menu follows the timer after rebuilds and its
# entries act (a hold, resuming, the submenu again after the menu changed shape, Settings), and
# the window opened from it fits the area the panel leaves free.
set -euo pipefail
source "$E2E_HELPERS"
command -v xfce4-panel >/dev/null || fail "xfce4-panel is not installed (scripts/test installs it)"
base_home=$HOME
# The panel's settings come from xfconfd, which the session bus starts in the harness's home.
mkdir -p "$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml"
cp "$E2E_DIR/fixtures/xfce4-panel.xml" "$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml/"
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; }
trap cleanup EXIT

workarea() { xprop -root _NET_WORKAREA 2>/dev/null | sed 's/.*= //' | awk -F', ' '{ print $1, $2, $3, $4 }'; }

# run_on <width>x<height>: a screen of that size with openbox and the panel, and a fresh home.
run_on() {
  local size=$1
  export HOME="$base_home/$size" XDG_DATA_HOME="$base_home/$size/.local/share" XDG_CONFIG_HOME="$base_home/$size/.config"
  export XDG_CACHE_HOME="$base_home/$size/.cache" LUMIVANTA_LOG="$base_home/$size/.local/share/lumivanta/logs/lumivanta.log"
  Xvfb -displayfd 1 -screen 0 "${size}x24" -nolisten tcp >"$E2E_OUT/display-$size" 2>/dev/null &
  pids+=($!)
  for _ in $(seq 50); do [ -s "$E2E_OUT/display-$size" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -1 "$E2E_OUT/display-$size")"
  openbox >/dev/null 2>&1 &
  pids+=($!)
  xfce4-panel >"$E2E_OUT/panel-$size.log" 2>&1 &
  pids+=($!)
  # Ready once its tray watches for items and its strut narrowed the free area.
  for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
      string:org.kde.StatusNotifierWatcher 2>/dev/null | grep -q 'boolean true' &&
      [ "$(workarea | awk '{ print $4 }')" -lt "${size#*x}" ] 2>/dev/null && break
    sleep 0.1
  done
  screen_height=${size#*x}
}

# menu <keys…>: opens the panel's menu of the icon (bottom left) and types the keys.
menu() {
  xdotool mousemove 12 $((screen_height - 16)) click 3
  sleep 0.8
  for key in "$@"; do xdotool key "$key"; sleep 0.2; done
}
menu_logged() { wait_for_log "INFO  \[main\] tray: menu $1" 5; }

for size in 1280x800 1366x768; do
  run_on "$size"
  write_prefs is_first_run=false autostart_enabled=true
  "$LUMIVANTA_BIN" >"$E2E_OUT/stdout-$size.log" 2>&1 &
  app=$!
  pids+=($app)
  wait_for_log 'startup: running in the tray' 30
  wait_for_log 'timer: ready -> focusing' 5
  sleep 1

  to_settings=(Down Down Down Down)
  if [ "$size" = 1280x800 ]; then
    # The menu fetched by the panel once, after the first rebuild: On hold > 1 hour.
    menu Down Down Down Right Down
    screenshot "panel_menu_focusing"
    xdotool key Return
    menu_logged disable_1h
    # The on-hold shape: Resume now.
    menu Down Down
    screenshot "panel_menu_on_hold"
    xdotool key Return
    menu_logged resume_suspend
    # Back in the first shape, its submenu works again: On hold > 30 minutes.
    menu Down Down Down Right Return
    menu_logged disable_30m
    to_settings=(Down Down Down) # on hold: Open, Resume now, Settings
  fi

  menu "${to_settings[@]}" Return
  menu_logged go_settings
  wait_for_log 'window: showWindow done' 10
  sleep 1
  main=$(xdotool search --all --onlyvisible --pid "$app" --name '^Lumivanta$' | head -1)
  [ -n "$main" ] || fail "$size: no window after Settings"
  read -r ax ay aw ah <<<"$(workarea)"
  read -r x y w h <<<"$(xwininfo -id "$main" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
    /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }')"
  screenshot "window_$size"
  expected_w=$((aw < 1200 ? aw : 1200)) expected_h=$((ah < 800 ? ah : 800))
  [ "$w" -eq "$expected_w" ] && [ "$h" -eq "$expected_h" ] ||
    fail "$size: window ${w}x$h, not ${expected_w}x$expected_h in the free area ${aw}x$ah"
  [ "$x" -ge "$ax" ] && [ "$y" -ge "$ay" ] && [ $((x + w)) -le $((ax + aw)) ] && [ $((y + h)) -le $((ay + ah)) ] ||
    fail "$size: window at $x,$y ${w}x$h runs out of the free area $ax,$ay ${aw}x$ah"
  cleanup
  pids=()
done
