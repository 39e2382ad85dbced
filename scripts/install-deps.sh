#!/usr/bin/env bash
# Installs the Debian packages this project needs. Idempotent: returns at once
# when everything is already there.
#   install-deps.sh build   - what building and running the ornament needs
#   install-deps.sh test    - plus the headless desktop, audio server and tools the tests drive
#   install-deps.sh bench   - plus what the benchmarks compare against
#   install-deps.sh assets  - plus what renders the skins and chimes from their sources
#   install-deps.sh fuzz    - plus the compiler and runtime of the fuzz targets
#   install-deps.sh package - plus what builds, checks and validates the Debian package
# Waits for another package manager that holds the locks (up to $GLIMMER_APT_WAIT seconds, 300
# by default) instead of failing at once: see apt-get-when-free.sh.
set -euo pipefail

build_pkgs=(
  cmake g++ make pkg-config clang-format xdg-utils
  qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libgl-dev libxcb1-dev libxcb-shape0-dev libxcb-xfixes0-dev libxcb-composite0-dev libxcb-damage0-dev
  libpng-dev zlib1g-dev libfontconfig-dev
  libsdl2-dev libsdl2-mixer-dev
  fonts-dseg fonts-dejavu-core
)
test_pkgs=(
  libgtest-dev libgmock-dev
  xvfb xauth xcompmgr openbox xfwm4 trayer hsetroot xdotool x11-utils x11-xserver-utils imagemagick
  pulseaudio pulseaudio-utils sox libsox-fmt-mp3 faketime libfaketime procps python3 xclip
  dbus-daemon dbus-bin python3-gi gir1.2-glib-2.0 python3-xlib passwd desktop-file-utils
  weston xwayland qt6-wayland
  at-spi2-core python3-pyatspi locales
)
bench_pkgs=(libbenchmark-dev libopencv-imgproc-dev valgrind linux-perf)
asset_pkgs=(librsvg2-bin sox libsox-fmt-mp3 lame python3)
fuzz_pkgs=(clang)
package_pkgs=(dpkg-dev file lintian desktop-file-utils appstream)

# What each release names otherwise or has alone: add a release's own packages to its sets here.
# The release is that of the root apt-get works on (see apt-get-when-free.sh).
release=$(. "${GLIMMER_APT_ROOT:-}/etc/os-release" && echo "${VERSION_ID:-}/${VERSION_CODENAME:-}")
case "$release" in
  12/* | */bookworm)
    fuzz_pkgs+=(libclang-rt-14-dev)
    ;;
  13/* | */trixie)
    fuzz_pkgs+=(libclang-rt-dev)
    # LayerShellQt for Qt 6 and the native Wayland window (Debian 12 has LayerShellQt for Qt 5
    # alone), the wlroots compositors its end-to-end test runs, and Plasma 6's platform theme
    # for Qt 6, whose own tray item test_theme_tray counts.
    build_pkgs+=(liblayershellqtinterface-dev qt6-wayland libwayland-dev)
    test_pkgs+=(sway labwc swaybg grim foot util-linux mount plasma-integration)
    ;;
  *)
    echo "install-deps.sh knows the packages of Debian 12 and 13, not of $release" >&2
    exit 2
    ;;
esac

want=("${build_pkgs[@]}")
locales=()  # generated when missing, as LANG=<locale>.UTF-8
for kind in "$@"; do
  case "$kind" in
    build) ;;
    test) want+=("${test_pkgs[@]}"); locales+=(de_DE) ;;
    bench) want+=("${bench_pkgs[@]}") ;;
    assets) want+=("${asset_pkgs[@]}") ;;
    fuzz) want+=("${fuzz_pkgs[@]}") ;;
    package) want+=("${package_pkgs[@]}") ;;
    *) echo "unknown package set: $kind" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${want[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing Debian packages: ${missing[*]}"
  # Another package manager at work (a fresh machine's unattended upgrades) is waited for.
  apt_get=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive GLIMMER_APT_WAIT="${GLIMMER_APT_WAIT:-300}"
    GLIMMER_APT_ROOT="${GLIMMER_APT_ROOT:-}" bash "$(dirname "$0")/apt-get-when-free.sh")
  "${apt_get[@]}" update -qq
  "${apt_get[@]}" install -y -qq --no-install-recommends "${missing[@]}"
fi
# The tests run the program in another language than English.
for l in ${locales[@]+"${locales[@]}"}; do
  locale -a | grep -qx "$l.utf8" || "${sudo[@]}" localedef -i "$l" -f UTF-8 "$l.UTF-8"
done
