#!/usr/bin/env bash
# Xfce 4.18 (Debian 12) or 4.20 (Debian 13) under xfce4-session (xfwm4, xfce4-panel with its
# systray, xfdesktop), with xfwm4's compositor on or off: xfce.sh on|off.
COMPOSITOR=${1:?on or off}
DESKTOP=xfce-compositor-$COMPOSITOR
source "$(dirname "$0")/lib.sh"

channels=$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml
mkdir -p "$channels" "$XDG_DATA_HOME/dbus-1/services"
# The stock panel layout, so that the panel asks nothing at its first start.
cp /etc/xdg/xfce4/panel/default.xml "$channels/xfce4-panel.xml"
[ "$COMPOSITOR" = on ] && compositing=true || compositing=false
cat >"$channels/xfwm4.xml" <<EOF
<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfwm4" version="1.0">
  <property name="general" type="empty">
    <property name="use_compositing" type="bool" value="$compositing"/>
    <property name="workspace_count" type="int" value="2"/>
  </property>
</channel>
EOF
# No saved session: what starts at login is the autostart entries.
cat >"$channels/xfce4-session.xml" <<EOF
<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-session" version="1.0">
  <property name="general" type="empty">
    <property name="SaveOnExit" type="bool" value="false"/>
  </property>
</channel>
EOF
# xfdesktop would activate whatever file manager is installed (and xfce4-session 4.18.1 crashed
# when that was nemo).
printf '[D-BUS Service]\nName=org.freedesktop.FileManager1\nExec=/bin/false\n' \
  >"$XDG_DATA_HOME/dbus-1/services/org.freedesktop.FileManager1.service"
hide_system_autostart

# The session manager's state: 0 while it starts the session's clients, 1 once idle. A logout
# asked for before it is idle is refused (xfce4-session-logout then shows a box), and until then
# it may still launch the autostart entries: the ornament's own, written by the first start, is
# then a second start that shows or hides the ornament in the middle of a check.
session_state() {
  timeout -k 2 10 dbus-send --session --print-reply --reply-timeout=5000 --dest=org.xfce.SessionManager \
    /org/xfce/SessionManager org.xfce.Session.Manager.GetState 2>/dev/null | awk '/uint32/ {print $2}'
}
session_idle() { [ "$(session_state)" = 1 ]; }

xfce_ready() {
  session_idle &&
    x xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' &&
    x /usr/bin/python3 "$DESKTOPS_DIR/selection_owner.py" _NET_SYSTEM_TRAY_S0 &&
    on_bus org.kde.StatusNotifierWatcher &&
    x xdotool search --onlyvisible --class xfdesktop >/dev/null && desktop_drawn &&
    { [ "$COMPOSITOR" = off ] || x /usr/bin/python3 "$DESKTOPS_DIR/selection_owner.py" _NET_WM_CM_S0; }
}

desktop_login() {
  start_xvfb XDISPLAY || return 1
  CLIENT_DISPLAY=$XDISPLAY INPUT_DISPLAY=$XDISPLAY
  export DISPLAY=$XDISPLAY XDG_CURRENT_DESKTOP=XFCE XDG_SESSION_TYPE=x11
  start_bus DBUS_SESSION_BUS_ADDRESS bus || return 1
  export DBUS_SESSION_BUS_ADDRESS
  spawn xfce4-session
  SESSION_PID=$LAST_PID
  wait_for 60 xfce_ready || why "xfce did not come up" || return 1
  if [ "$COMPOSITOR" = off ] && x /usr/bin/python3 "$DESKTOPS_DIR/selection_owner.py" _NET_WM_CM_S0; then
    why "xfwm4 composites although it was told not to"
  fi
}

desktop_logout() {
  wait_for 60 session_idle || why "xfce4-session is not idle (state $(session_state))" || return 1
  # It asks the session over D-Bus and waits for the answer; a session that opens a box instead
  # would keep it waiting for ever.
  local status=0
  timeout 30 xfce4-session-logout --logout >>"$LOG" 2>&1 || status=$?
  if [ "$status" != 0 ]; then
    shot "$RUN_DIR/logout.ppm"
    why "xfce4-session-logout failed ($status); windows: $(visible_windows)"
    return 1
  fi
  wait_for 30 exited "$SESSION_PID" || why "xfce4-session did not end at the logout"
}

run_matrix
