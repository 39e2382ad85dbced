# in_own_namespace SECONDS "$0" "$@": runs the test again, at most SECONDS, in a network and
# mount namespace of its own, where XWayland's display and its sockets stay private, with a
# fresh folder for X's sockets. Source before lib.sh. A chroot's root is no mount point, and its
# propagation cannot be changed there.
in_own_namespace() {
  local limit=$1 script=$2 propagation=private
  shift 2
  if [ -z "${GLIMMER_E2E_NAMESPACE:-}" ]; then
    export GLIMMER_E2E_NAMESPACE=1
    mountpoint -q / || propagation=unchanged
    exec timeout "$limit" unshare --mount --net --propagation $propagation bash "$script" "$@"
  fi
  mount -t tmpfs -o mode=1777 tmpfs /tmp/.X11-unix
}
