#!/usr/bin/env bash
# A break on two monitors of a real X server: the main window full screen on the first, an overlay
# process full screen on the second, both off the screen at the break's end; with the switch off no
# overlay process exists. Pictures of the break in both themes and both languages.
set -euo pipefail
source "$E2E_HELPERS"

# Xvfb cannot split its screen into monitors Qt sees: Xorg's dummy driver drives one 2880x900
# screen, split by RandR into two 1440x900 monitors, the left one primary.
mkdir -p "$E2E_OUT/xorg.conf.d"
cat >"$E2E_OUT/xorg.conf" <<'CONF'
Section "Device"
  Identifier "card"
  Driver "dummy"
  VideoRam 65536
EndSection
Section "Monitor"
  Identifier "wide"
  HorizSync 5.0-1000.0
  VertRefresh 5.0-200.0
  Modeline "2880x900" 100.0 2880 2888 2896 2904 900 901 902 903
EndSection
Section "Screen"
  Identifier "screen"
  Device "card"
  Monitor "wide"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Virtual 2880 900
    Modes "2880x900"
  EndSubSection
EndSection
Section "ServerFlags"
  Option "AutoAddDevices" "false"
  Option "DontVTSwitch" "true"
EndSection
CONF
Xorg -displayfd 3 -config "$E2E_OUT/xorg.conf" -configdir "$E2E_OUT/xorg.conf.d" -noreset -nolisten tcp \
  -novtswitch -sharevts -logfile "$E2E_OUT/xorg.log" 3>"$E2E_OUT/xorg.display" >"$E2E_OUT/xorg.stdout" 2>&1 &
wait_until 20 test -s "$E2E_OUT/xorg.display" || fail "Xorg did not start: $(cat "$E2E_OUT/xorg.stdout")"
export DISPLAY=":$(head -n1 "$E2E_OUT/xorg.display")"
xrandr --setmonitor left 1440/381x900/238+0+0 DUMMY0 >/dev/null
xrandr --setmonitor right 1440/381x900/238+1440+0 none >/dev/null
[ "$(xrandr --listmonitors | head -1)" = "Monitors: 2" ] || fail "no two monitors: $(xrandr --listmonitors)"
start_desktop
start_tray_watcher

children() { pgrep -P "$APP_PID" -f -- '--window-id' || true; }
# on_screen ID X Y W H: window ID is viewable at that place and size
on_screen() {
  xwininfo -id "$1" | grep -q 'Map State: IsViewable' || return 1
  window_geometry "$1"
  [ "$WIN_X $WIN_Y $WIN_W $WIN_H" = "$2 $3 $4 $5" ]
}
# same_countdown PICTURE: the countdown's digits in the middle of the ring read alike on both monitors
# (a few edge pixels differ over the two backgrounds; one digit apart is hundreds).
same_countdown() {
  local x
  for x in 370 1810; do
    convert "$1" -crop 160x60+$x+405 +repage -colorspace gray -threshold 50% "$E2E_OUT/countdown-$x.png"
  done
  [ "$(compare -metric AE "$E2E_OUT/countdown-370.png" "$E2E_OUT/countdown-1810.png" null: 2>&1)" -lt 50 ]
}
off_screen() { ! xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
prefs=(is_first_run=false idle_detection_enabled=false autostart_enabled=true
  focus_duration_minutes=1 break_duration_minutes=1)

# break_on_both NAME LOCALE DARK: one break with the switch on, its picture in $E2E_OUT/NAME.png
break_on_both() {
  local name=$1 from main overlay child
  write_prefs "${prefs[@]}" show_break_reminders_on_all_displays=true app_locale="$2" is_dark_mode="$3"
  from=$(log_offset)
  FAKED_TIME=1 start_app "$name"
  wait_for_log 'break: created 1 overlay windows for 2 displays' 30 "$from"
  wait_for_log 'break: overlay for monitor 1 registered' 10 "$from"
  [ "$(children | wc -w)" = 1 ] || fail "$name: expected one overlay process, got: $(children)"
  child=$(children)
  faked_time_ahead 55
  wait_for_log 'window: showWindowBreak done' 30 "$from"
  wait_for_log 'break: overlay for monitor 1 shown' 5 "$from"
  main=$(wait_for_window "$APP_PID" '^Lumivanta$' 5)
  overlay=$(wait_for_window "$child" '' 5)
  wait_until 5 on_screen "$main" 0 0 1440 900 || fail "$name: the main window is at $WIN_X,$WIN_Y ${WIN_W}x$WIN_H"
  wait_until 5 on_screen "$overlay" 1440 0 1440 900 || fail "$name: the overlay is at $WIN_X,$WIN_Y ${WIN_W}x$WIN_H"
  xprop -id "$main" _NET_WM_STATE | grep -q FULLSCREEN || fail "$name: the main window is not full screen"
  xprop -id "$overlay" _NET_WM_STATE | grep -q FULLSCREEN || fail "$name: the overlay is not full screen"
  sleep 2 # a few ticks of both countdowns
  local try
  for try in 1 2 3; do # a picture taken between the two windows' redraws of one tick is taken again
    screenshot "$name"
    same_countdown "$E2E_OUT/$name.png" && break
    [ "$try" != 3 ] || fail "$name: the countdowns differ (see $name.png)"
    sleep 0.3
  done
  faked_time_ahead 60
  wait_for_log 'timer: break \(session [0-9]+\) -> ready' 40 "$from"
  wait_until 10 off_screen "$overlay" || fail "$name: the overlay stayed on the screen after the break"
  wait_until 10 off_screen "$main" || fail "$name: the main window stayed on the screen after the break"
  kill -0 "$child" || fail "$name: the overlay process ended instead of hiding"
  stop_app
}

break_on_both light_en en false
break_on_both dark_en en true
break_on_both light_de de false
break_on_both dark_de de true

# Switch off: the break covers the first monitor only, with no overlay process.
write_prefs "${prefs[@]}" show_break_reminders_on_all_displays=false
from=$(log_offset)
FAKED_TIME=1 start_app off
wait_for_log 'timer: ready -> focusing' 30 "$from"
sleep 4 # past the moment overlays are created
[ -z "$(children)" ] || fail "an overlay process exists with the switch off"
faked_time_ahead 55
wait_for_log 'window: showWindowBreak done' 30 "$from"
[ -z "$(children)" ] || fail "an overlay process exists during a break with the switch off"
[ "$(log_count 'overlay windows for' "$from")" = 0 ] || fail "overlays were created with the switch off"
stop_app
echo "break on two monitors: ok"
