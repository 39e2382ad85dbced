#!/usr/bin/env bash
# The desktop matrix inside a Debian 13 root (test-desktops.sh --debian 13 [DESKTOP...]): makes
# the root with mmdebstrap, or reuses the one made before ($GLIMMER_DESKTOPS13_ROOT), puts a clean
# clone of this repository's HEAD into it, installs the desktops and the build dependencies
# there, builds the program there and runs each desktop's test inside. The root shares the
# machine's /tmp, so that its X servers and the machine's pick display numbers from one set of
# locks. Prints the time of each stage; exits non-zero if anything failed.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
ROOT=${GLIMMER_DESKTOPS13_ROOT:-/var/cache/glimmerpine/desktops13-root}
[ "$(id -u)" -eq 0 ] || { echo "desktops-in-debian13.sh: needs root (mmdebstrap, mount, chroot)" >&2; exit 2; }

stage_start=0
stage() { stage_start=$SECONDS; echo "== $*"; }
stage_done() { echo "== $1: $((SECONDS - stage_start)) s"; }

# The machine's own mirrors, as apt lists them.
mirror_of() {  # mirror_of SUITE_PATTERN DEFAULT
  local uri
  uri=$(grep -h -A3 -E "^(URIs|deb)" /etc/apt/sources.list.d/*.sources /etc/apt/sources.list 2>/dev/null |
    grep -o -E 'https?://[^ ]*' | grep -E "$1" | head -1) || true
  echo "${uri:-$2}"
}
mirror=$(mirror_of '/debian/?$' http://deb.debian.org/debian)
security=$(mirror_of 'debian-security' http://deb.debian.org/debian-security)

# ---- The root, made once and kept ----
# A root is complete once mmdebstrap has finished in a folder beside it and that folder was
# renamed: a half-made one is never reused.
if [ ! -f "$ROOT/etc/debian_version" ]; then
  stage "making a Debian 13 root in $ROOT"
  mkdir -p "$(dirname "$ROOT")"
  rm -rf "$ROOT.new"
  timeout 900 mmdebstrap --variant=apt trixie "$ROOT.new" "deb $mirror trixie main" \
    "deb $mirror trixie-updates main" "deb $security trixie-security main"
  mv "$ROOT.new" "$ROOT"
  stage_done "root"
fi

# ---- Mounts, undone at the end whatever happens ----
mounted=()
unmount_all() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    timeout 60 umount -R "${mounted[i]}" || timeout 60 umount -R -l "${mounted[i]}" || echo "could not unmount ${mounted[i]}" >&2
  done
  mounted=()
}
trap unmount_all EXIT
if mountpoint -q "$ROOT"; then
  echo "$ROOT is mounted already: is another run using this root?" >&2
  exit 1
fi
# The root bound onto itself is a mount of its own, whose propagation a namespace can change
# (the GNOME Wayland run's unshare does).
mount --bind "$ROOT" "$ROOT" && mounted+=("$ROOT")
mount --make-private "$ROOT"
mount -t proc proc "$ROOT/proc" && mounted+=("$ROOT/proc")
for point in sys dev tmp; do
  mount --rbind "/$point" "$ROOT/$point" && mounted+=("$ROOT/$point")
  mount --make-rslave "$ROOT/$point"
done
cp /etc/resolv.conf "$ROOT/etc/resolv.conf"

in_root() {  # in_root SECONDS COMMAND: a shell command in the root with a clean environment
  timeout --kill-after=30 "$1" chroot "$ROOT" env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin RUNS="${RUNS:-1}" \
    bash -c "$2"
}

# ---- This repository's HEAD, cloned clean ----
stage "cloning HEAD ($(git -C "$repo" rev-parse --short HEAD))"
[ -z "$(git -C "$repo" status --porcelain --untracked-files=no)" ] ||
  echo "note: uncommitted changes are not in the root; it tests HEAD"
src=/root/glimmerpine
rm -rf "${ROOT:?}$src"
timeout 300 git clone -q --no-checkout "$repo" "$ROOT$src"
timeout 300 git -C "$ROOT$src" checkout -q --detach "$(git -C "$repo" rev-parse HEAD)"
stage_done "clone"

stage "installing the build dependencies and the desktops"
in_root 3600 "cd $src && GLIMMER_APT_WAIT=600 bash scripts/test-desktops.sh --install"
stage_done "install"

stage "building"
in_root 1800 "cd $src && bash scripts/build.sh -DGLIMMER_TESTS=OFF >/tmp/glimmer-desktops13-build.log 2>&1 || { tail -30 /tmp/glimmer-desktops13-build.log; exit 1; }"
stage_done "build"

desktops=("$@")
if [ ${#desktops[@]} -eq 0 ]; then
  desktops=(gnome-x11 gnome-wayland kde-x11 kde-wayland xfce-on xfce-off)
  # Written on a branch of their own; run once they are here.
  for name in sway labwc; do
    if [ -f "$ROOT$src/tests/desktops/$name.sh" ]; then desktops+=("$name"); else echo "$name: not run: tests/desktops/$name.sh is not in this commit"; fi
  done
fi
status=0
for desktop in "${desktops[@]}"; do
  stage "$desktop"
  # A run's own waits are bounded; this bounds what they cannot (a step that hangs).
  in_root $((900 * ${RUNS:-1})) "cd $src && bash scripts/test-desktops.sh $desktop" || status=1
  stage_done "$desktop"
done
exit $status
