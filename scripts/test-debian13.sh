#!/usr/bin/env bash
# Runs the README's test command, `bash scripts/test.sh`, on Debian 13 in a root of its own: the
# root is made with mmdebstrap from this machine's Debian mirrors, the commit at HEAD is cloned
# into it afresh (a clean clone: nothing of the working tree), and the tests run there with
# nothing of this environment but CI. Extra arguments go to ctest. Needs root.
# The root is kept in $GLIMMER_DEBIAN13_ROOT (/var/cache/glimmerpine/debian13-root) with its
# packages for the next run, which tops them up through install-deps.sh;
# GLIMMER_DEBIAN13_FRESH=1 makes it anew. One run at a time uses a root.
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
root=$(realpath -m "${GLIMMER_DEBIAN13_ROOT:-/var/cache/glimmerpine/debian13-root}")
commit=$(git -C "$src" rev-parse HEAD)
[ "$(id -u)" -eq 0 ] || { echo "test-debian13.sh needs root (mmdebstrap, mount, chroot)" >&2; exit 2; }

# Prints the URI of this machine's first deb source for its own release's suite with the
# ending $1 ("" or "-security"), or else $2.
deb_source() {
  local f suite
  suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")$1
  {
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
      [ -f "$f" ] || continue
      sed 's/\[[^]]*\]//' "$f" | awk '$1 == "deb" { print $2, $3 }'
    done
    for f in /etc/apt/sources.list.d/*.sources; do
      [ -f "$f" ] || continue
      # deb822: one stanza a paragraph; a stanza may name several URIs and suites.
      awk 'BEGIN { RS = ""; FS = "\n" }
        { t = u = s = ""; on = 1
          for (i = 1; i <= NF; i++) {
            if ($i ~ /^Types:/) t = $i; else if ($i ~ /^URIs:/) u = $i
            else if ($i ~ /^Suites:/) s = $i; else if ($i ~ /^Enabled: *no/) on = 0 }
          if (!on || t !~ /[ \t]deb([ \t]|$)/) next
          nu = split(u, us, /[ \t]+/); ns = split(s, ss, /[ \t]+/)
          for (a = 2; a <= nu; a++) for (b = 2; b <= ns; b++) print us[a], ss[b] }' "$f"
    done
  } | awk -v suite="$suite" '$2 == suite { print $1; exit }' | grep . || echo "$2"
}

mounted_under() { awk -v d="$1" '$5 == d || index($5, d "/") == 1 { f = 1 } END { exit !f }' \
  /proc/self/mountinfo; }
# Removes a tree, never through a live mount.
remove_tree() {
  if mounted_under "$1"; then
    echo "$1 has a live mount under it; not removing it" >&2
    return 1
  fi
  rm -rf "$1"
}

# Every process whose root is the Debian 13 root was started by this run: end them by PID.
end_processes_in_root() {
  local pid pids=()
  for pid in /proc/[0-9]*; do
    [ "$(readlink "$pid/root" 2>/dev/null)" = "$root" ] && pids+=("${pid#/proc/}")
  done
  [ ${#pids[@]} -gt 0 ] || return 0
  echo "ending ${#pids[@]} processes left in the root: ${pids[*]}" >&2
  kill -TERM "${pids[@]}" 2>/dev/null || true
  sleep 2
  kill -KILL "${pids[@]}" 2>/dev/null || true
}
unmount_root() {
  local m
  for m in tmp sys dev proc; do
    mountpoint -q "$root/$m" || continue
    timeout 60 umount -R "$root/$m" || timeout 60 umount -R -l "$root/$m"
  done
}
# Each stage runs in the background under a time limit, so that a signal is handled at once.
job=
stage() {
  timeout --kill-after=30 "$@" &
  job=$!
  wait "$job"
}
cleanup() {
  [ -z "$job" ] || kill -TERM "$job" 2>/dev/null || true
  end_processes_in_root
  unmount_root
}

mkdir -p "$(dirname "$root")"
exec 8>"$root.lock"
timeout 7200 flock 8 || { echo "another run held $root.lock for two hours" >&2; exit 1; }
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
# A run that was killed may have left its mounts and processes.
cleanup

if [ "${GLIMMER_DEBIAN13_FRESH:-0}" = 1 ] || [ ! -e "$root/.glimmerpine-root" ]; then
  remove_tree "$root"
  remove_tree "$root.new"
  mirror=$(deb_source "" http://deb.debian.org/debian)
  security=$(deb_source -security http://deb.debian.org/debian-security)
  echo "making a Debian 13 root in $root from $mirror and $security"
  stage 1200 mmdebstrap --variant=apt --include=git,ca-certificates trixie "$root.new" \
    "deb $mirror trixie main" "deb $mirror trixie-updates main" \
    "deb $security trixie-security main"
  touch "$root.new/.glimmerpine-root"
  mv "$root.new" "$root"
fi

remove_tree "$root/root/glimmerpine"
stage 300 git clone -q --no-checkout "$src" "$root/root/glimmerpine"
stage 300 git -C "$root/root/glimmerpine" fetch -q "$src" "$commit"
stage 300 git -C "$root/root/glimmerpine" checkout -q --detach "$commit"
echo "testing $(git -C "$root/root/glimmerpine" log -1 --format='%h %s' | cut -c1-80) on Debian 13"

mount -t proc proc "$root/proc"
mount --rbind /dev "$root/dev"
mount --make-rslave "$root/dev"
mount --rbind /sys "$root/sys"
mount --make-rslave "$root/sys"
mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
cp /etc/resolv.conf "$root/etc/resolv.conf"

in_root=(chroot "$root" env -i HOME=/root LANG=C.UTF-8 TERM=dumb ${CI:+CI=$CI}
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin bash -c)
# The packages, with the network; the tests then run without it, in a network namespace of their
# own, so their X servers' abstract sockets never meet this machine's.
stage 2400 "${in_root[@]}" \
  'cd /root/glimmerpine && bash scripts/install-deps.sh build test package'
stage 3600 unshare --net bash -c 'ip link set lo up && exec "$@"' - \
  "${in_root[@]}" 'cd /root/glimmerpine && exec bash scripts/test.sh "$@"' - "$@"
