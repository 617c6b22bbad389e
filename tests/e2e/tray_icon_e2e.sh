#!/usr/bin/env bash
# The icon in an XEmbed system tray (trayer): a right press opens the menu, captured in a
# screenshot (with the on-hold submenu in a second one); choosing "1 hour" stores a hold; a left
# press shows the main window.
set -euo pipefail
source "$E2E_HELPERS"

trayer --edge top --align right --widthtype request --height 24 --SetDockType true --transparent false \
  --tint 0x303030 >"$E2E_OUT/trayer.log" 2>&1 &
trayer_runs() { xdotool search --class trayer >/dev/null 2>&1; }
wait_until 10 trayer_runs || fail "the tray did not start"

start_app stdout
app=$APP_PID
wait_for_log 'startup: running in the tray' 30

# The icon is the program's window embedded in the tray's panel.
icon=""
find_icon() {
  icon=$(xwininfo -root -tree | awk '/"panel": \("panel" "trayer"\)/ { inpanel = 1; next } inpanel && /"lumivanta"/ && !found { print $1; found = 1 }')
  [ -n "$icon" ]
}
wait_until 10 find_icon || fail "no icon in the tray"
# The tray lays its icons out after embedding them: the place counts once it holds still.
placed=""
icon_placed() {
  window_geometry "$icon"
  local now="$WIN_X $WIN_Y $WIN_W $WIN_H"
  [ "$now" = "$placed" ] && [ "$WIN_W" -gt 1 ] && [ "$WIN_Y" -lt 24 ] && return 0
  placed=$now
  sleep 0.2
  return 1
}
wait_until 10 icon_placed || fail "the icon did not settle in the tray: $placed"
cx=$((WIN_X + WIN_W / 2)); cy=$((WIN_Y + WIN_H / 2))

# Viewable windows of the program that are neither the main window nor the icon: the menus.
menus_open() {
  local w n=0
  for w in $(xdotool search --onlyvisible --pid "$app" '' 2>/dev/null); do
    xwininfo -id "$w" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } /Map State: IsViewable/ { v = 1 }
      END { exit !(v && w > 60 && w < 400 && h > 60 && h < 400) }' && n=$((n + 1))
  done
  echo "$n"
}
menus() { [ "$(menus_open)" -eq "$1" ]; }
menus 0 || fail "a menu is open before the right press"
xdotool mousemove "$cx" "$cy" click 3
wait_until 5 menus 1 || fail "a right press on the icon did not open the menu"
screenshot tray_menu_open
xdotool key Down Down Down Right
wait_until 5 menus 2 || fail "the on-hold submenu did not open"
screenshot tray_menu_on_hold
xdotool key Down Return
wait_for_log 'INFO  \[main\] tray: menu disable_1h' 5
wait_until 5 menus 0 || fail "the menu stayed open after a choice"
one_hold() { [ "$(sqlite3 "$XDG_DATA_HOME/lumivanta/lumivanta.db" 'SELECT COUNT(*) FROM on_holds WHERE ended_at IS NULL')" = 1 ]; }
wait_until 5 one_hold || fail "choosing \"1 hour\" stored no hold"

xdotool mousemove "$cx" "$cy" click 1
wait_for_log 'INFO  \[main\] tray: icon clicked' 5
wait_for_log 'INFO  \[main\] window: showWindow done in' 10
stop_app
