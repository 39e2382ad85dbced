#!/usr/bin/env bash
# GNOME Shell 43 (Debian 12) or 48 (Debian 13) headless on Wayland (a virtual monitor) under
# gnome-session, the ornament through XWayland. Mutter gives XWayland the lowest free display and has no option for it, so the whole
# session runs in mount and network namespaces of its own with a private /tmp (this run's folder
# and the program's bound back in); X clients join them through nsenter. xdotool reaches only X clients there, not
# the compositor, so input goes through Mutter's RemoteDesktop interface (remote_input.py) and
# screenshots through gnome-screenshot.
DESKTOP=gnome-wayland
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/gnome.sh"
# Only the item shows here, and GNOME's extension activates an item at a double click.
TRAY_DOUBLE_CLICK=1  # see tray_click

# gnome-session starts the shell from org.gnome.Shell.desktop: here, the headless one.
mkdir -p "$RUN_DIR/data/applications"
sed 's|^Exec=.*|Exec=gnome-shell --headless --wayland --virtual-monitor 1280x800|' \
  /usr/share/applications/org.gnome.Shell.desktop >"$RUN_DIR/data/applications/org.gnome.Shell.desktop"

cat >"$RUN_DIR/private-tmp" <<'EOF2'
#!/usr/bin/env bash
# Inside the new namespaces: a private /tmp with this run's folder, the program's folder and the
# test helpers' folder (when they lie in /tmp) bound back in, then the command.
set -e
mount --bind /tmp /mnt
mount -t tmpfs -o mode=1777 tmpfs /tmp
mkdir -m 1777 /tmp/.X11-unix /tmp/.ICE-unix
for folder in "$GLIMMER_DESKTOP_RUN" "$(dirname "$GLIMMER_PROGRAM")" "$DESKTOPS_DIR"; do
  case $folder in
    /tmp/*) mkdir -p "$folder" && mount --bind "/mnt${folder#/tmp}" "$folder" ;;
  esac
done
umount /mnt
exec "$@"
EOF2
chmod +x "$RUN_DIR/private-tmp"

# X clients run in the session's namespaces, on XWayland's :0 with mutter's authority file. Entering
# a mount namespace moves to its root, which in a chroot is not the session's: keep the session's.
x() {
  local auth
  auth=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* 2>/dev/null | head -1)
  $(quick_limit "$1") nsenter -t "$SESSION_PID" -m -n --root --wd env DISPLAY=:0 XAUTHORITY="$auth" "$@"
}
shot() {
  rm -f "$RUN_DIR/shot.png"
  x gnome-screenshot -f "$RUN_DIR/shot.png" >>"$LOG" 2>&1 && convert "$RUN_DIR/shot.png" -depth 8 "ppm:$1"
}

# Input through remote_input.py: one command, one reply.
send() {
  local reply
  (trap '' PIPE; echo "$*" >&"$INPUT_COMMANDS") || why "remote input '$*': the helper is gone" || return 1
  read -r -t 10 reply <&"$INPUT_REPLIES"
  [ "$reply" = ok ] || why "remote input '$*': $reply"
}
pointer_to() { send move "$1" "$2"; }
button() { send "${1#mouse}" "$2"; }
double_click() { send double 1; }
key() {
  local -A keysyms=([Escape]=ff1b [Down]=ff54 [Return]=ff0d)
  send key "${keysyms[$1]}"
}

desktop_login() {
  export XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE=wayland
  gnome_buses || return 1
  XDG_CONFIG_DIRS=$RUN_DIR/config-dirs XDG_DATA_DIRS=$RUN_DIR/data:/usr/local/share:/usr/share \
    DESKTOPS_DIR=$DESKTOPS_DIR spawn unshare --mount --net --propagation private "$RUN_DIR/private-tmp" \
    "${GNOME_SESSION[@]}"
  SESSION_PID=$LAST_PID
  wait_for 60 on_bus org.gnome.Mutter.RemoteDesktop || why "the shell did not start" || return 1
  [ -z "${INPUT_COMMANDS:-}" ] || exec {INPUT_COMMANDS}>&- {INPUT_REPLIES}<&-
  rm -f "$RUN_DIR/input-commands" "$RUN_DIR/input-replies"
  mkfifo "$RUN_DIR/input-commands" "$RUN_DIR/input-replies"
  spawn /usr/bin/python3 "$DESKTOPS_DIR/remote_input.py" "$RUN_DIR/input-commands" "$RUN_DIR/input-replies"
  exec {INPUT_COMMANDS}>"$RUN_DIR/input-commands" {INPUT_REPLIES}<"$RUN_DIR/input-replies"
  wait_for 60 gnome_ready || why "GNOME did not come up" || return 1
}

run_matrix
