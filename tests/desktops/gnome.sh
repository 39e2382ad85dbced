# What GNOME on X11 and on Wayland share: the settings the shell reads at its start, a session of
# gnome-session that holds the shell only (plus the autostart entries of this home), a private
# system bus, and the overview the shell starts in.
source "$(dirname "${BASH_SOURCE[0]}")/session-manager.sh"
hide_system_autostart
mkdir -p "$XDG_CONFIG_HOME/gnome-session/sessions" "$RUN_DIR/config-dirs"
cat >"$XDG_CONFIG_HOME/gnome-session/sessions/e2e.session" <<'EOF'
[GNOME Session]
Name=e2e
RequiredComponents=org.gnome.Shell;
EOF

# gnome-session 43 runs its own service manager only when asked to; 48 no longer takes --builtin
# and falls back to its own without a systemd user manager.
GNOME_SESSION=(gnome-session --session=e2e --disable-acceleration-check)
[ "$DEBIAN_RELEASE" != 12 ] || GNOME_SESSION+=(--builtin)

gnome_settings() {
  gsettings set org.gnome.shell enabled-extensions "['ubuntu-appindicators@ubuntu.com']" &&
    gsettings set org.gnome.shell welcome-dialog-last-shown-version '999' &&
    gsettings set org.gnome.desktop.interface enable-hot-corners false &&
    gsettings set org.gnome.desktop.interface enable-animations false &&
    gsettings set org.gnome.desktop.background picture-options none &&
    gsettings set org.gnome.desktop.background color-shading-type solid &&
    gsettings set org.gnome.desktop.background primary-color '#3a6e4f' &&
    gsettings set org.gnome.desktop.session idle-delay 0 &&
    gsettings set org.gnome.mutter dynamic-workspaces false &&
    gsettings set org.gnome.desktop.wm.preferences num-workspaces 2
}

# The buses: the session's, and a second one standing in for the system bus (the shell gives up
# without logind's).
gnome_buses() {
  # The shell drops this guard a minute after its start; one ended sooner (here, after the first
  # login) would leave the extensions off at the next login.
  rm -f "$XDG_RUNTIME_DIR/gnome-shell-disable-extensions"
  start_bus DBUS_SESSION_BUS_ADDRESS bus || return 1
  start_bus DBUS_SYSTEM_BUS_ADDRESS system-bus || return 1
  export DBUS_SESSION_BUS_ADDRESS DBUS_SYSTEM_BUS_ADDRESS
  gnome_settings || why "gsettings failed"
}

overview() {
  gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
    --method org.freedesktop.DBus.Properties."$@"
}
# The shell says when its start is complete (on its output, which goes to the log); the overview
# it opens during its start is open by then and stays so until it is closed.
shell_started() { [ "$(grep -c 'GNOME Shell started at' "$LOG")" -ge "$LOGIN_NUMBER" ]; }
# The shell is up with its tray host and without its overview.
shell_ready() {
  shell_started || return 1
  on_bus org.gnome.Shell && on_bus org.kde.StatusNotifierWatcher || return 1
  if overview Get org.gnome.Shell OverviewActive | grep -q true; then
    overview Set org.gnome.Shell OverviewActive '<false>' >/dev/null
    return 1
  fi
}
# Ready: gnome-session runs the session (until then it may still start autostart entries), and
# the screen settled with the overview closed.
gnome_ready() { session_running && shell_ready && desktop_drawn && shell_ready; }

desktop_logout() { session_logout gnome-session-quit --logout --no-prompt; }
