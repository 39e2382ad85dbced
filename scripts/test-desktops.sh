#!/usr/bin/env bash
# The ornament's essentials on the desktops people use, each brought up headless with its own
# session manager: GNOME Shell (X11, and Wayland through XWayland), KDE Plasma (KWin X11, and
# KWin Wayland through XWayland) and Xfce (xfwm4's compositor on and off). Installs whole
# desktops (see docs/desktops.md): meant for CI or a throwaway machine.
#   test-desktops.sh [DESKTOP...]   gnome-x11 gnome-wayland kde-x11 kde-wayland xfce-on xfce-off
#   RUNS=N test-desktops.sh ...     runs each desktop N times in a row
# Prints one line per run with what held; exits non-zero if anything failed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

desktop_pkgs=(
  # GNOME 43 with the AppIndicator tray
  gnome-shell mutter gnome-shell-extension-appindicator gnome-session gnome-screenshot
  # KDE Plasma 5.27
  kwin-x11 kwin-wayland plasma-workspace plasma-desktop qdbus-qt5 qtwayland5
  # Xfce 4.18
  xfwm4 xfce4-panel xfce4-session xfdesktop4 xfconf
  # the checks
  xvfb x11-utils xdotool imagemagick dbus-daemon dbus-bin util-linux python3
)
missing=()
for p in "${desktop_pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing Debian packages: ${missing[*]}"
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=900 update -qq
  "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

export GLIMMER_PROGRAM=${GLIMMER_PROGRAM:-$root/build/glimmerpine/glimmerpine}
if [ ! -x "$GLIMMER_PROGRAM" ]; then
  bash "$root/scripts/install-deps.sh" build
  bash "$root/scripts/build.sh" -DGLIMMER_TESTS=OFF
fi

desktops=("$@")
[ ${#desktops[@]} -gt 0 ] || desktops=(gnome-x11 gnome-wayland kde-x11 kde-wayland xfce-on xfce-off)
status=0
for desktop in "${desktops[@]}"; do
  case "$desktop" in
    xfce-on | xfce-off) command=(bash "$root/tests/desktops/xfce.sh" "${desktop#xfce-}") ;;
    *) command=(bash "$root/tests/desktops/$desktop.sh") ;;
  esac
  for ((run = 1; run <= ${RUNS:-1}; run++)); do
    "${command[@]}" || status=1
  done
done
exit $status
