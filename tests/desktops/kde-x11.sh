#!/usr/bin/env bash
# KDE Plasma 5.27 (Debian 12) or 6.3 (Debian 13) on X11 (Xvfb), started as a login starts it:
# plasma_session brings up ksmserver, KWin, kded (Plasma 5; Plasma 6's is started here),
# plasmashell (wallpaper, panel, task manager and tray) and the autostart entries.
DESKTOP=kde-x11
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/kde.sh"

desktop_login() {
  start_xvfb XDISPLAY || return 1
  CLIENT_DISPLAY=$XDISPLAY INPUT_DISPLAY=$XDISPLAY
  export DISPLAY=$XDISPLAY XDG_SESSION_TYPE=x11
  start_bus DBUS_SESSION_BUS_ADDRESS bus || return 1
  export DBUS_SESSION_BUS_ADDRESS
  kde_environment
  spawn plasma_session
  SESSION_PID=$LAST_PID
  if [ "$DEBIAN_RELEASE" != 12 ]; then
    wait_for 60 on_bus org.kde.ksmserver || why "ksmserver did not start" || return 1
    start_kded || return 1
  fi
  wait_for 60 plasma_ready || plasma_not_ready || return 1
}

run_matrix
