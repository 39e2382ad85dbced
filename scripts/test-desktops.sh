#!/usr/bin/env bash
# The ornament's essentials on the desktops people use, each brought up headless with its own
# session manager: GNOME Shell (X11, and Wayland through XWayland), KDE Plasma (KWin X11, and
# KWin Wayland: through XWayland on Plasma 5, native on Plasma 6) and Xfce (xfwm4's compositor on and off); on Debian 13 also
# sway and labwc. Installs whole desktops (see docs/desktops.md): meant for CI or a throwaway
# machine.
#   test-desktops.sh [DESKTOP...]   gnome-x11 gnome-wayland kde-x11 kde-wayland xfce-on xfce-off
#                                   (and sway labwc on Debian 13), on this machine's release;
#                                   cinnamon mate lxqt only when named (their packages too)
#   test-desktops.sh --debian 13 [DESKTOP...]
#                                   the same inside a Debian 13 root made with mmdebstrap and
#                                   kept as a cache ($GLIMMER_DESKTOPS13_ROOT)
#   test-desktops.sh --install      installs the desktops and the build dependencies, runs nothing
#   RUNS=N test-desktops.sh ...     runs each desktop N times in a row
# Prints one line per run with what held; exits non-zero if anything failed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

if [ "${1:-}" = --debian ]; then
  release=${2:?--debian needs a release: 12 or 13}
  shift 2
  # shellcheck source=/dev/null
  if [ "$release" != "$(. /etc/os-release && echo "$VERSION_ID")" ]; then
    [ "$release" = 13 ] || { echo "test-desktops.sh: --debian $release: only 13 runs in a root of its own" >&2; exit 2; }
    exec bash "$root/scripts/desktops-in-debian13.sh" "$@"
  fi
fi
install_only=false
[ "${1:-}" != --install ] || { install_only=true; shift; }

# shellcheck source=/dev/null
release=$(. /etc/os-release && echo "${VERSION_ID:-}")
checks_pkgs=(xvfb x11-utils xdotool imagemagick dbus-daemon dbus-bin util-linux python3 python3-xlib)
if [ "$release" = 12 ]; then
  all_desktops=(gnome-x11 gnome-wayland kde-x11 kde-wayland xfce-on xfce-off)
  desktop_pkgs=(
    # GNOME 43 with the AppIndicator tray
    gnome-shell mutter gnome-shell-extension-appindicator gnome-session gnome-screenshot
    # KDE Plasma 5.27
    kwin-x11 kwin-wayland plasma-workspace plasma-desktop qdbus-qt5 qtwayland5
    # Xfce 4.18
    xfwm4 xfce4-panel xfce4-session xfdesktop4 xfconf
  )
else
  all_desktops=(gnome-x11 gnome-wayland kde-x11 kde-wayland xfce-on xfce-off sway labwc)
  desktop_pkgs=(
    # GNOME 48 with the AppIndicator tray; its X11 session is a package of its own
    gnome-shell mutter gnome-shell-extension-appindicator gnome-session gnome-session-xsession
    gnome-screenshot
    # KDE Plasma 6.3
    kwin-x11 kwin-wayland plasma-workspace plasma-desktop kded6 qt6-wayland
    # Xfce 4.20
    xfwm4 xfce4-panel xfce4-session xfdesktop4 xfconf
    # sway and labwc (wlroots) with a bar for the tray, grim for screenshots, a wallpaper and a
    # terminal as the window beneath, and the layer-shell library the native ornament builds
    # against
    sway labwc waybar grim swaybg foot xwayland liblayershellqtinterface-dev
  )
fi
desktop_pkgs+=("${checks_pkgs[@]}")
# Outside the default set (CI's time): installed and run only when named.
declare -A named_pkgs=(
  [cinnamon]="cinnamon cinnamon-session nemo xapp-sn-watcher"
  [mate]="mate-session-manager mate-panel marco caja mate-settings-daemon-common"
  [lxqt]="lxqt-session lxqt-panel pcmanfm-qt openbox"
)
for desktop in "$@"; do
  # shellcheck disable=SC2206
  [ -z "${named_pkgs[$desktop]:-}" ] || desktop_pkgs+=(${named_pkgs[$desktop]})
done
missing=()
for p in "${desktop_pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing Debian packages: ${missing[*]}"
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" timeout 600 apt-get -o DPkg::Lock::Timeout=900 update -qq
  "${sudo[@]}" timeout 1800 apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

if $install_only; then
  # sway's and labwc's rows run the layer surface's end-to-end test, with the tools of the tests.
  if [ "$release" = 12 ]; then sets=(build); else sets=(build test); fi
  bash "$root/scripts/install-deps.sh" "${sets[@]}"
  exit 0
fi
export GLIMMER_PROGRAM=${GLIMMER_PROGRAM:-$root/build/glimmerpine/glimmerpine}
if [ ! -x "$GLIMMER_PROGRAM" ]; then
  bash "$root/scripts/install-deps.sh" build
  timeout 1800 bash "$root/scripts/build.sh" -DGLIMMER_TESTS=OFF
fi

# A desktop's file.
desktop_file() {
  case "$1" in
    xfce-on | xfce-off) echo "$root/tests/desktops/xfce.sh" ;;
    *) echo "$root/tests/desktops/$1.sh" ;;
  esac
}
desktops=("$@")
[ ${#desktops[@]} -gt 0 ] || desktops=("${all_desktops[@]}")
status=0
for desktop in "${desktops[@]}"; do
  command=(bash "$(desktop_file "$desktop")")
  case "$desktop" in xfce-on | xfce-off) command+=("${desktop#xfce-}") ;; esac
  if [ ! -f "${command[1]}" ]; then
    echo "$desktop: not run: there is no such desktop"
    status=1
    continue
  fi
  for ((run = 1; run <= ${RUNS:-1}; run++)); do
    "${command[@]}" || status=1
  done
done
exit $status
