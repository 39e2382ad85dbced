#!/usr/bin/env bash
# GNOME Shell 43 (Debian 12) or 48 (Debian 13) on X11 (Xvfb) under gnome-session, with the
# AppIndicator extension as the tray, which hosts the ornament's XEmbed icon there.
DESKTOP=gnome-x11
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/gnome.sh"
TRAY_MENU=1  # the icon is an XEmbed one: the shell hands it the right click

desktop_login() {
  start_xvfb XDISPLAY || return 1
  CLIENT_DISPLAY=$XDISPLAY INPUT_DISPLAY=$XDISPLAY
  export DISPLAY=$XDISPLAY XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE=x11
  gnome_buses || return 1
  # Only this home's autostart entries: the system's folders are kept out.
  XDG_CONFIG_DIRS=$RUN_DIR/config-dirs spawn "${GNOME_SESSION[@]}"
  SESSION_PID=$LAST_PID
  wait_for 60 gnome_ready || why "GNOME did not come up" || return 1
}

run_matrix
