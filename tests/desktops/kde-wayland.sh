#!/usr/bin/env bash
# KDE Plasma 5.27 (Debian 12) or 6.3 (Debian 13) on Wayland: KWin's Wayland compositor nested in
# an Xvfb window, kded with the tray's watcher, plasmashell and ksmserver. On Plasma 5 the
# ornament runs through XWayland (Debian 12 has no layer-shell for Qt 6); on Plasma 6 it is
# KWin's native layer surface, checked from the screen (kde-layer-surface.sh). KWin's output fills the Xvfb screen, so xdotool and screenshots on Xvfb are the
# compositor's own input and picture.
DESKTOP=kde-wayland
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/kde.sh"

# The installed kwin_wayland carries a file capability, which a container may refuse to exec;
# a copy has none.
cp /usr/bin/kwin_wayland "$RUN_DIR/kwin_wayland"

# XWayland's display: KWin takes the first free one and holds its lock. KWin 5 starts Xwayland at
# once; KWin 6 only listens, and starts it at the first X client.
xwayland_display() {
  local lock pid
  for lock in /tmp/.X*-lock; do
    [ "$(tr -d ' \n' <"$lock" 2>/dev/null)" = "$KWIN_PID" ] || continue
    lock=${lock#/tmp/.X}
    echo ":${lock%-lock}"
    return 0
  done
  for pid in $(pgrep -P "$KWIN_PID" Xwayland); do
    tr '\0' '\n' <"/proc/$pid/cmdline" | grep -m1 '^:[0-9]*$' && return 0
  done
  return 1
}
xwayland_pid() { pgrep -P "$KWIN_PID" Xwayland | head -1; }

desktop_login() {
  start_xvfb HOST_DISPLAY || return 1
  INPUT_DISPLAY=$HOST_DISPLAY
  start_bus DBUS_SESSION_BUS_ADDRESS bus || return 1
  export DBUS_SESSION_BUS_ADDRESS XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=glimmer-kwin-$$
  DISPLAY=$HOST_DISPLAY QT_QPA_PLATFORM=xcb spawn "$RUN_DIR/kwin_wayland" --x11-display "$HOST_DISPLAY" \
    --socket "$WAYLAND_DISPLAY" --xwayland --width 1280 --height 800
  KWIN_PID=$LAST_PID
  wait_for 30 xwayland_display || why "KWin started no XWayland" || return 1
  CLIENT_DISPLAY=$(xwayland_display)
  wait_for 30 x xdpyinfo || why "XWayland $CLIENT_DISPLAY does not answer" || return 1
  DISPLAYS+=("${CLIENT_DISPLAY#:}=$KWIN_PID" "${CLIENT_DISPLAY#:}=$(xwayland_pid)")
  export DISPLAY=$CLIENT_DISPLAY QT_QPA_PLATFORM=wayland
  kde_environment WAYLAND_DISPLAY
  start_kded || return 1
  spawn plasmashell --no-respawn
  rm -f "$XDG_RUNTIME_DIR"/KSMserver* "$XDG_RUNTIME_DIR"/iceauth_*
  spawn ksmserver --no-lockscreen
  SESSION_PID=$LAST_PID
  wait_for 60 plasma_ready || plasma_not_ready || return 1
  export QT_QPA_PLATFORM=xcb
}
# No Plasma Wayland login (startplasma-wayland) here to start the autostart entries: the second
# login starts the ornament as that would, as a client of ksmserver.
AUTOSTART_CHECK=start-in-session
desktop_autostart() {
  local file auth
  file=$(ls "$XDG_RUNTIME_DIR"/KSMserver* 2>/dev/null | head -1)
  [ -n "$file" ] || why "ksmserver wrote no address" || return 1
  # ksmserver 6 keeps its ICE cookies in a file of its own and hands its name to what it starts
  # (ksmserver 5 uses ~/.ICEauthority); without them the program cannot join the session.
  auth=$(ls "$XDG_RUNTIME_DIR"/iceauth_* 2>/dev/null | head -1)
  x env SESSION_MANAGER="$(head -1 "$file")" ${auth:+ICEAUTHORITY="$auth"} "$GLIMMER_PROGRAM" >>"$LOG" 2>&1 &
  PIDS+=($!)
  wait_for 30 ornament_window
}
x() { DISPLAY=$CLIENT_DISPLAY QT_QPA_PLATFORM=xcb $(quick_limit "$1") "$@"; }

if [ "$DEBIAN_RELEASE" = 12 ]; then
  run_matrix
else
  source "$(dirname "$0")/kde-layer-surface.sh"
  run_native_matrix
fi
