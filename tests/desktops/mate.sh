#!/usr/bin/env bash
# MATE 1.26 (Debian 12) under mate-session: marco (its compositor as set by default), mate-panel
# with its notification area, and caja drawing the desktop.
DESKTOP=mate
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/session-manager.sh"

hide_system_autostart
# Started as the stock entry says (plain "caja"), caja ends at once with status 0 in this
# session, and mate-session starts it again and again; told to draw the desktop, it stays.
mkdir -p "$XDG_DATA_HOME/applications"
sed 's/^Exec=.*/Exec=caja -n --force-desktop/' /usr/share/applications/caja.desktop >"$XDG_DATA_HOME/applications/caja.desktop"

mate_ready() {
  session_running &&
    x xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' &&
    x /usr/bin/python3 "$DESKTOPS_DIR/selection_owner.py" _NET_SYSTEM_TRAY_S0 &&
    x xdotool search --onlyvisible --class caja >/dev/null && desktop_drawn
}

# What kept the desktop from being ready.
mate_not_ready() {
  why "MATE did not come up: session running $(session_running && echo yes || echo no)," \
    "window manager $(x xprop -root _NET_SUPPORTING_WM_CHECK | grep -c 'window id')," \
    "tray $(x /usr/bin/python3 "$DESKTOPS_DIR/selection_owner.py" _NET_SYSTEM_TRAY_S0 && echo yes || echo no)," \
    "caja's desktop $(x xdotool search --onlyvisible --class caja | wc -l), settled $(settled && echo yes || echo no)"
}

desktop_login() {
  start_xvfb XDISPLAY || return 1
  CLIENT_DISPLAY=$XDISPLAY INPUT_DISPLAY=$XDISPLAY
  export DISPLAY=$XDISPLAY XDG_CURRENT_DESKTOP=MATE XDG_SESSION_TYPE=x11
  start_bus DBUS_SESSION_BUS_ADDRESS bus || return 1
  export DBUS_SESSION_BUS_ADDRESS
  gsettings set org.mate.Marco.general num-workspaces 2
  spawn mate-session --disable-acceleration-check
  SESSION_PID=$LAST_PID
  wait_for 60 mate_ready || mate_not_ready || return 1
}

desktop_logout() { session_logout mate-session-save --logout; }

run_matrix
