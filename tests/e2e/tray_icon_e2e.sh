#!/usr/bin/env bash
# The icon in an XEmbed system tray (trayer): a right press opens the menu, captured in a
# screenshot (with the on-hold submenu in a second one); choosing "1 hour" stores a hold; a left
# press shows the main window.
set -euo pipefail
source "$E2E_HELPERS"
app=""
trap '[ -n "$app" ] && kill -KILL "$app" 2>/dev/null || true' EXIT

trayer --edge top --align right --widthtype request --height 24 --SetDockType true --transparent false \
  --tint 0x303030 >"$E2E_OUT/trayer.log" 2>&1 &
for _ in $(seq 50); do xdotool search --class trayer >/dev/null 2>&1 && break; sleep 0.1; done

"$LUMIVANTA_BIN" >"$E2E_OUT/stdout.log" 2>&1 &
app=$!
wait_for_log 'startup: running in the tray' 30

# The icon is the program's window embedded in the tray's panel.
icon=""
for _ in $(seq 50); do
  icon=$(xwininfo -root -tree | awk '/"panel": \("panel" "trayer"\)/ { inpanel = 1; next } inpanel && /"lumivanta"/ && !found { print $1; found = 1 }')
  [ -n "$icon" ] && break
  sleep 0.1
done
[ -n "$icon" ] || fail "no icon in the tray"
read -r x y w h < <(xwininfo -id "$icon" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
  /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }')
cx=$((x + w / 2)); cy=$((y + h / 2))

# A viewable window of the program that is neither the main window nor the icon: the menu.
menu_open() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$app" '' 2>/dev/null); do
    xwininfo -id "$w" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } /Map State: IsViewable/ { v = 1 }
      END { exit !(v && w > 60 && w < 400 && h > 60 && h < 400) }' && return 0
  done
  return 1
}
menu_open && fail "a menu is open before the right press"
xdotool mousemove "$cx" "$cy" click 3
for _ in $(seq 30); do menu_open && break; sleep 0.1; done
menu_open || fail "a right press on the icon did not open the menu"
sleep 0.3
screenshot tray_menu_open
xdotool key Down Down Down Right
sleep 0.5
screenshot tray_menu_on_hold
xdotool key Down Return
wait_for_log 'INFO  \[main\] tray: menu disable_1h' 5
for _ in $(seq 30); do menu_open || break; sleep 0.1; done
menu_open && fail "the menu stayed open after a choice"
for _ in $(seq 50); do
  [ "$(sqlite3 "$XDG_DATA_HOME/lumivanta/lumivanta.db" 'SELECT COUNT(*) FROM on_holds WHERE ended_at IS NULL')" = 1 ] && break
  sleep 0.1
done
[ "$(sqlite3 "$XDG_DATA_HOME/lumivanta/lumivanta.db" 'SELECT COUNT(*) FROM on_holds WHERE ended_at IS NULL')" = 1 ] \
  || fail "choosing \"1 hour\" stored no hold"

xdotool mousemove "$cx" "$cy" click 1
wait_for_log 'INFO  \[main\] tray: icon clicked' 5
wait_for_log 'INFO  \[main\] window: showWindow done in' 10
kill "$app"; wait "$app" || true; app=""
