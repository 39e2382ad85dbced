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
  # ksmserver tells no state of the session; plasma_session tells the splash screen each stage of
  # the start, "ready" once it has started the autostart entries (the ornament's own, written by
  # the first start, among them). No splash screen runs here: a monitor reads the calls.
  STAGES=$RUN_DIR/stages.$LOGIN_NUMBER
  dbus-monitor --session "type='method_call',interface='org.kde.KSplash',member='setStage'" >"$STAGES" 2>&1 &
  PIDS+=($!)
  wait_for 10 test -s "$STAGES" || why "dbus-monitor did not start" || return 1
  spawn plasma_session
  SESSION_PID=$LAST_PID
  if [ "$DEBIAN_RELEASE" != 12 ]; then
    wait_for 60 on_bus org.kde.ksmserver || why "ksmserver did not start" || return 1
    start_kded || return 1
  fi
  wait_for 60 grep -q 'string "ready"' "$STAGES" ||
    why "plasma_session did not finish its start (stages: $(grep -o 'string ".*"' "$STAGES" | tr '\n' ' '))" || return 1
  wait_for 60 plasma_ready || plasma_not_ready || return 1
}

run_matrix
