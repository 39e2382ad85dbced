# What KDE Plasma on X11 and on Wayland share: settings read at the start, the environment the
# session's D-Bus-activated services need, and the logout through ksmserver.
# Two workspaces; an empty session at each login, so that what starts is the autostart entries.
mkdir -p "$XDG_CONFIG_HOME"
# No animations: a workspace slide would show the old workspace for a moment after the switch.
printf '[Desktops]\nNumber=2\nRows=1\n\n[Plugins]\nslideEnabled=false\n' >"$XDG_CONFIG_HOME/kwinrc"
printf '[KDE]\nAnimationDurationFactor=0\n' >"$XDG_CONFIG_HOME/kdeglobals"
printf '[General]\nloginMode=emptySession\n' >"$XDG_CONFIG_HOME/ksmserverrc"
printf '[KSplash]\nEngine=none\nTheme=None\n' >"$XDG_CONFIG_HOME/ksplashrc"
# A crash would otherwise start drkonqi, which crashes too.
export KDE_DEBUG=1 KDE_FULL_SESSION=true XDG_CURRENT_DESKTOP=KDE KWIN_COMPOSE=O2
# Plasma 5.27 (Debian 12) or 6.3 (Debian 13).
if [ "$DEBIAN_RELEASE" = 12 ]; then
  export KDE_SESSION_VERSION=5
  KDED=kded5
  PANEL_Y=795  # a row of the panel along the bottom
else
  export KDE_SESSION_VERSION=6
  KDED=kded6
  PANEL_Y=772  # the panel floats a few pixels above the bottom
fi

kde_environment() {
  dbus-update-activation-environment DISPLAY XDG_SESSION_TYPE QT_QPA_PLATFORM KDE_DEBUG \
    LIBGL_ALWAYS_SOFTWARE HOME XDG_CONFIG_HOME XDG_RUNTIME_DIR XDG_DATA_HOME XDG_CACHE_HOME \
    XDG_STATE_HOME XDG_CURRENT_DESKTOP KDE_FULL_SESSION KDE_SESSION_VERSION GLIMMER_DESKTOP_RUN \
    KWIN_COMPOSE "$@" >>"$LOG" 2>&1
}

# kded with the tray's watcher, which only ksmserver's second phase would load (Plasma 6's
# plasma_session starts no kded at all: a systemd unit would).
start_kded() {
  on_bus "org.kde.$KDED" || spawn "$KDED"
  wait_for 30 on_bus "org.kde.$KDED" || why "$KDED did not start" || return 1
  dbus-send --session --print-reply --dest="org.kde.$KDED" /kded "org.kde.$KDED.loadModule" \
    string:statusnotifierwatcher >>"$LOG" 2>&1 || why "$KDED did not load the tray's watcher"
}

kwin_compositing() {
  dbus-send --session --print-reply --dest=org.kde.KWin /Compositor org.freedesktop.DBus.Properties.Get \
    string:org.kde.kwin.Compositing string:active 2>/dev/null | grep -q 'boolean true'
}
# The shell's tray host is on the bus, ksmserver and the compositor run, and the screen has settled
# with the wallpaper and the panel drawn (the screen is black until the shell draws the wallpaper,
# and the panel at the bottom is light grey); the shell draws its parts one by one, so the
# settling is judged over a second.
drawn_by_plasma() {
  local -a panel
  SETTLE_GAP=1 settled || return 1
  [ "$(pixel "$RUN_DIR/settle-b.ppm" 640 100)" != "0 0 0" ] || return 1
  panel=($(pixel "$RUN_DIR/settle-b.ppm" 640 "$PANEL_Y"))
  [ "${panel[0]}" -gt 200 ] && [ "${panel[1]}" -gt 200 ] && [ "${panel[2]}" -gt 200 ]
}
plasma_ready() {
  bus_names | grep -q '"org.kde.StatusNotifierHost-' && on_bus org.kde.ksmserver && kwin_compositing &&
    { [ "$LOGIN_NUMBER" = 2 ] || drawn_by_plasma; }
}

# ksmserver ends once every client has saved and gone (plasma_session itself stays, as it waits for
# plasma-shutdown, which waits for a splash screen that never shows here).
ksmserver_gone() { ! on_bus org.kde.ksmserver; }
# Plasma 6's ksmserver leaves the logout to plasma-shutdown, which calls closeSession: its answer
# (true) comes once every client has saved and gone. ksmserver itself stays, as it would for
# plasma-shutdown to end the rest; that is ended by PID.
desktop_logout() {
  local answer
  if [ "$DEBIAN_RELEASE" = 12 ]; then
    dbus-send --session --type=method_call --dest=org.kde.ksmserver /KSMServer \
      org.kde.KSMServerInterface.logout int32:0 int32:0 int32:0 || why "the logout call failed" || return 1
    wait_for 30 ksmserver_gone || why "ksmserver did not end at the logout"
  else
    answer=$(timeout 60 dbus-send --session --print-reply --reply-timeout=45000 --dest=org.kde.ksmserver \
      /KSMServer org.kde.KSMServerInterface.closeSession 2>&1)
    echo "$answer" | grep -q 'boolean true' || why "closeSession answered: $answer"
  fi
}

# What kept the desktop from being ready.
plasma_not_ready() {
  why "not ready: tray host $(bus_names | grep -c '"org.kde.StatusNotifierHost-'), ksmserver $(on_bus org.kde.ksmserver && echo up), compositing $(kwin_compositing && echo on), screen at 640,100 $(pixel "$RUN_DIR/settle-b.ppm" 640 100), panel $(pixel "$RUN_DIR/settle-b.ppm" 640 "$PANEL_Y")"
}
