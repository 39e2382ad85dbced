#!/usr/bin/env bash
# Cinnamon 5.6 (Debian 12) under cinnamon-session: the cinnamon shell (muffin, panel, tray),
# nemo drawing the desktop, and xapp-sn-watcher, which the tray's StatusNotifierItems need.
DESKTOP=cinnamon
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/session-manager.sh"

hide_system_autostart
rm -f "$XDG_CONFIG_HOME/autostart/xapp-sn-watcher.desktop"

cinnamon_settings() {
  gsettings set org.cinnamon.desktop.wm.preferences num-workspaces 2 &&
    gsettings set org.cinnamon desktop-effects false &&
    gsettings set org.cinnamon.desktop.interface enable-animations false &&
    gsettings set org.nemo.preferences treat-root-as-normal true  # else nemo-desktop refuses root
}

cinnamon_ready() {
  session_running &&
    x xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' &&
    on_bus org.kde.StatusNotifierWatcher && on_bus org.Cinnamon &&
    x xdotool search --onlyvisible --class nemo-desktop >/dev/null && desktop_drawn
}
# What kept the desktop from being ready.
cinnamon_not_ready() {
  why "Cinnamon did not come up: session running $(session_running && echo yes || echo no)," \
    "window manager $(x xprop -root _NET_SUPPORTING_WM_CHECK | grep -c 'window id')," \
    "watcher $(on_bus org.kde.StatusNotifierWatcher && echo yes || echo no)," \
    "shell $(on_bus org.Cinnamon && echo yes || echo no)," \
    "nemo's desktop $(x xdotool search --onlyvisible --class nemo-desktop | wc -l)," \
    "settled $(settled && echo yes || echo no)"
}

desktop_login() {
  start_xvfb XDISPLAY || return 1
  CLIENT_DISPLAY=$XDISPLAY INPUT_DISPLAY=$XDISPLAY
  export DISPLAY=$XDISPLAY XDG_CURRENT_DESKTOP=X-Cinnamon XDG_SESSION_TYPE=x11
  start_bus DBUS_SESSION_BUS_ADDRESS bus || return 1
  # Without a system bus the printers applet fails to load, and the shell's notice of it, moved
  # into the panel seconds later, shifts the tray icons while the checks click them.
  start_bus DBUS_SYSTEM_BUS_ADDRESS system-bus || return 1
  export DBUS_SESSION_BUS_ADDRESS DBUS_SYSTEM_BUS_ADDRESS
  cinnamon_settings || why "gsettings failed"
  spawn cinnamon-session --session cinnamon
  SESSION_PID=$LAST_PID
  wait_for 60 cinnamon_ready || cinnamon_not_ready || return 1
}

desktop_logout() { session_logout cinnamon-session-quit --logout --no-prompt; }

run_matrix
