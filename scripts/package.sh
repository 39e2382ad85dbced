#!/usr/bin/env bash
# Builds the Debian package glimmerpine_<version>_<arch>.deb in build-package/ (or
# $PACKAGE_BUILD_DIR) with Debian's hardening flags, and checks it with lintian: any error
# fails. Prints the package's path on the last line. Honours SOURCE_DATE_EPOCH, taken from the
# last commit when unset.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh" build package
build_dir=${PACKAGE_BUILD_DIR:-$root/build-package}

# Reproducible: two builds of one commit give the same bytes. The times in the package are the
# last commit's (or $SOURCE_DATE_EPOCH's), and the binary names its sources relative to the
# source and build folders, wherever they are.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct 2>/dev/null) ||
    SOURCE_DATE_EPOCH=$(stat -c %Y "$root/dist/changelog")
fi
export SOURCE_DATE_EPOCH
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
prefix_maps="-ffile-prefix-map=$root=. -ffile-prefix-map=$build_dir=build-package"
CFLAGS="$(dpkg-buildflags --get CFLAGS) $(dpkg-buildflags --get CPPFLAGS) $prefix_maps"
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS) $prefix_maps"
LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
export CFLAGS CXXFLAGS LDFLAGS

# The flags are given on every configure: CMake reads CFLAGS and the others only into a new cache.
cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
  -DGLIMMER_TESTS=OFF -DGLIMMER_SANITIZE=OFF -DCMAKE_C_FLAGS="$CFLAGS" \
  -DCMAKE_CXX_FLAGS="$CXXFLAGS" -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" >/dev/null
cmake --build "$build_dir" -j"$(nproc)"
rm -f "$build_dir"/glimmerpine_*.deb
(cd "$build_dir" && cpack -G DEB >/dev/null)
deb=$(echo "$build_dir"/glimmerpine_*.deb)
[ -f "$deb" ] || { echo "cpack made no package" >&2; exit 1; }

# CPack (3.31, Debian 13) counts the folders' own sizes into Installed-Size, and those differ
# between file systems (4 KiB each on ext4, less on tmpfs). The package gets dpkg's measure
# instead, which the files alone decide: each file in whole KiB, each folder or link 1 KiB.
size=$(dpkg-deb --fsys-tarfile "$deb" | tar -tv |
  awk '{ s += ($1 ~ /^-/) ? int(($3 + 1023) / 1024) : 1 } END { print s }')
unpacked=$build_dir/package-tree
rm -rf "$unpacked"
dpkg-deb -R "$deb" "$unpacked"
sed -i "s/^Installed-Size: .*/Installed-Size: $size/" "$unpacked/DEBIAN/control"
touch -h -d "@$SOURCE_DATE_EPOCH" "$unpacked/DEBIAN" "$unpacked/DEBIAN/control"
# One compressor thread: the bytes never depend on the machine's cores.
dpkg-deb --root-owner-group --threads-max=1 -Zxz -b "$unpacked" "$deb" >/dev/null
rm -rf "$unpacked"

echo "lintian $(basename "$deb"):"
lintian --fail-on error --display-info "$deb" || { echo "lintian found errors" >&2; exit 1; }
echo "$deb"
