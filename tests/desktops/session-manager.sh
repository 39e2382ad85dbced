# What the session managers of MATE and Cinnamon share with gnome-session: the session's state
# on org.gnome.SessionManager, and a logout that asks it and waits for its end.

# Until the session manager says the session runs, it may still start the autostart entries: the
# ornament's own, written by the first start, would be a second start in the middle of a check.
session_running() {
  timeout -k 2 10 dbus-send --session --print-reply --reply-timeout=5000 --dest=org.gnome.SessionManager \
    /org/gnome/SessionManager org.gnome.SessionManager.IsSessionRunning 2>/dev/null | grep -q 'boolean true'
}

# session_logout COMMAND...: the logout command (which returns once it has asked), then the end
# of the session manager.
session_logout() {
  local status=0
  timeout -k 5 30 "$@" >>"$LOG" 2>&1 || status=$?
  [ "$status" != 124 ] && [ "$status" != 137 ] || why "$1 did not return within 30 s" || return 1
  [ "$status" = 0 ] || why "$1 failed ($status)" || return 1
  wait_for 30 exited "$SESSION_PID" || why "the session manager did not end at the logout"
}
