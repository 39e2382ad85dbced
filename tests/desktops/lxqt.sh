#!/usr/bin/env bash
# LXQt 1.2 (Debian 12) under lxqt-session as startlxqt runs it: openbox as its window manager,
# lxqt-panel with its tray, and pcmanfm-qt drawing the wallpaper in a desktop window, with no
# compositor and no picture on the root.
DESKTOP=lxqt
source "$(dirname "$0")/lib.sh"

DESKTOP_CHECKS=("shadow shadow_not_black")
hide_system_autostart
# The session's own parts are autostart entries too.
rm -f "$XDG_CONFIG_HOME/autostart/lxqt-panel.desktop" "$XDG_CONFIG_HOME/autostart/lxqt-desktop.desktop"
mkdir -p "$XDG_CONFIG_HOME/lxqt"
printf '[General]\nwindow_manager=openbox\nleave_confirmation=false\n' >"$XDG_CONFIG_HOME/lxqt/session.conf"

lxqt_ready() {
  x xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' &&
    on_bus org.lxqt.session && on_bus org.kde.StatusNotifierWatcher &&
    x xdotool search --onlyvisible --class pcmanfm-qt >/dev/null && desktop_drawn
}

desktop_login() {
  start_xvfb XDISPLAY || return 1
  CLIENT_DISPLAY=$XDISPLAY INPUT_DISPLAY=$XDISPLAY
  export DISPLAY=$XDISPLAY XDG_SESSION_TYPE=x11
  start_bus DBUS_SESSION_BUS_ADDRESS bus || return 1
  export DBUS_SESSION_BUS_ADDRESS
  spawn startlxqt
  SESSION_PID=$LAST_PID
  wait_for 60 lxqt_ready || why "LXQt did not come up" || return 1
}

desktop_logout() {
  timeout -k 5 30 dbus-send --session --print-reply --reply-timeout=20000 --dest=org.lxqt.session \
    /LXQtSession org.lxqt.session.logout >>"$LOG" 2>&1 || why "the logout call failed ($?)" || return 1
  wait_for 30 exited "$SESSION_PID" || why "lxqt-session did not end at the logout"
}

run_matrix
