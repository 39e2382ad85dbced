#!/usr/bin/env bash
# Builds the Debian package glimmerpine_<version>_<arch>.deb in build-package/ (or
# $PACKAGE_BUILD_DIR) with Debian's hardening flags, and checks it with lintian: any error
# fails. Prints the package's path on the last line.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh" build package
build_dir=${PACKAGE_BUILD_DIR:-$root/build-package}

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CFLAGS="$(dpkg-buildflags --get CFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
export CFLAGS CXXFLAGS LDFLAGS

cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
  -DGLIMMER_TESTS=OFF -DGLIMMER_SANITIZE=OFF >/dev/null
cmake --build "$build_dir" -j"$(nproc)"
rm -f "$build_dir"/glimmerpine_*.deb
(cd "$build_dir" && cpack -G DEB >/dev/null)
deb=$(echo "$build_dir"/glimmerpine_*.deb)
[ -f "$deb" ] || { echo "cpack made no package" >&2; exit 1; }

echo "lintian $(basename "$deb"):"
lintian --fail-on error --display-info "$deb" || { echo "lintian found errors" >&2; exit 1; }
echo "$deb"
