#!/usr/bin/env bash
# The program as a desktop citizen: installed, its desktop entry, icons and metainfo pass the
# desktop's validators; the tray item carries the display name and, with the icons installed,
# the icon's name; the login entry it writes has an icon and a comment; in a Wayland session it
# runs on X11 by itself; without an X display it says so in one line and exits 1.
set -euo pipefail
source "$E2E_HELPERS"
start_tray_watcher
probe="$(dirname "$LUMIVANTA_BIN")/tray_probe"
build=$(cd "$(dirname "$LUMIVANTA_BIN")/.." && pwd)
app=""
trap '[ -n "$app" ] && kill -KILL "$app" 2>/dev/null || true' EXIT

# Installed into the scratch home's prefix, where the icon theme is searched too.
prefix="$HOME/.local"
cmake --install "$build" --prefix "$prefix" >"$E2E_OUT/install.log"
share="$prefix/share"
desktop-file-validate "$share/applications/lumivanta.desktop" || fail "the desktop entry does not validate"
appstreamcli validate --no-net "$share/metainfo/org.lumivanta.Lumivanta.metainfo.xml" >"$E2E_OUT/appstream.log" 2>&1 ||
  { cat "$E2E_OUT/appstream.log" >&2; fail "the metainfo does not validate"; }
[ -f "$share/icons/hicolor/scalable/apps/lumivanta.svg" ] || fail "no scalable icon"
for n in 16 22 24 32 48 64 128 256; do
  [ "$(identify -format '%wx%h' "$share/icons/hicolor/${n}x$n/apps/lumivanta.png")" = "${n}x$n" ] || fail "no ${n}x$n icon"
done

# A Wayland session: no platform asked for, a Wayland display named.
write_prefs is_first_run=false autostartup_enabled=true
env -u QT_QPA_PLATFORM WAYLAND_DISPLAY=wayland-0 XDG_SESSION_TYPE=wayland \
  "$LUMIVANTA_BIN" >"$E2E_OUT/stdout.log" 2>&1 &
app=$!
wait_for_log 'startup: running in the tray' 30
grep -qi 'wayland' "$E2E_OUT/stdout.log" && fail "it tried Wayland: $(grep -i wayland "$E2E_OUT/stdout.log")"
for _ in $(seq 50); do [ "$("$probe" property Title 2>/dev/null)" = Lumivanta ] && break; sleep 0.1; done
[ "$("$probe" property Title)" = Lumivanta ] || fail "the tray item's title is \"$("$probe" property Title)\""
[ "$("$probe" property IconName)" = lumivanta ] || fail "the tray item's icon name is \"$("$probe" property IconName)\""
wmclass=$(xprop -id "$(xdotool search --all --pid "$app" --name '^Lumivanta$' | head -1)" WM_CLASS)
grep -q "^StartupWMClass=$(echo "$wmclass" | sed 's/.*, "\(.*\)"/\1/')\$" "$share/applications/lumivanta.desktop" ||
  fail "StartupWMClass does not match the window's $wmclass"
entry="$XDG_CONFIG_HOME/autostart/lumivanta.desktop"
wait_for_log 'autostart: login entry written' 10
desktop-file-validate "$entry" || fail "the login entry does not validate"
grep -q '^Icon=lumivanta$' "$entry" && grep -q '^Comment=' "$entry" || fail "the login entry lacks Icon or Comment"
kill "$app"; wait "$app" || true; app=""

# No X display, or one that cannot be opened: one line, exit 1.
for display in "" ":4242"; do
  set +e
  env -u QT_QPA_PLATFORM DISPLAY="$display" timeout 10 "$LUMIVANTA_BIN" >"$E2E_OUT/nodisplay.out" 2>"$E2E_OUT/nodisplay.err"
  code=$?
  set -e
  [ "$code" -eq 1 ] || fail "DISPLAY=\"$display\": exit code $code"
  [ "$(wc -l <"$E2E_OUT/nodisplay.err")" -eq 1 ] && grep -q '^lumivanta: .*X11 display' "$E2E_OUT/nodisplay.err" ||
    fail "DISPLAY=\"$display\": said $(cat "$E2E_OUT/nodisplay.err")"
done
