#!/usr/bin/env bash
# The Debian package as a person meets it: built with scripts/package.sh (lintian finds no
# error; a second build gives the same bytes), installed with apt-get on this machine, started by its command name with its data
# from /usr/share/glimmerpine, a skin of the user's own found in the menu and chosen, and the
# package purged: every file it brought is gone while the user's settings and skins stay.
# Needs root and a machine where no other glimmerpine is installed; exit status 77 skips.
source "$(dirname "$0")/lib.sh"

skip() { echo "skipped: $*"; exit 77; }
[ "${GLIMMER_SANITIZE:-OFF}" = OFF ] ||
  skip "the package is built from the plain build; the sanitizer pass leaves it to that one"
[ "$(id -u)" -eq 0 ] || skip "installing a package needs root"
if [ -e /usr/bin/glimmerpine ] && ! dpkg -S /usr/bin/glimmerpine 2>/dev/null | grep -q '^glimmerpine:'; then
  skip "/usr/bin/glimmerpine exists and is not from the glimmerpine package"
fi
if dpkg-query -W -f='${Status}' glimmerpine 2>/dev/null | grep -q 'ok installed'; then
  skip "the glimmerpine package is installed here, and this test would purge it"
fi

installed=0
purge_package() {
  [ "$installed" = 1 ] || return 0
  DEBIAN_FRONTEND=noninteractive bash "$GLIMMER_SOURCE_DIR/scripts/apt-get-when-free.sh" purge -y -qq \
    glimmerpine >/dev/null
  installed=0
}
# The cleanup runs whatever failed, a purge too: the test's X server and tray would otherwise
# outlive it and keep ctest waiting on their output.
end_test() {
  local status=$? purged=0
  purge_package || purged=$?
  e2e_cleanup
  [ "$purged" = 0 ] || { echo "FAIL: the purge at the end failed ($purged)" >&2; exit 1; }
  exit "$status"
}
trap end_test EXIT

PACKAGE_BUILD_DIR=${PACKAGE_BUILD_DIR:-$GLIMMER_SOURCE_DIR/build-package}
bash "$GLIMMER_SOURCE_DIR/scripts/package.sh" | tee "$E2E_DIR/package.log" ||
  fail "the package did not build or lintian found errors"
deb=$(tail -1 "$E2E_DIR/package.log")
[ "$(dirname "$deb")" = "$PACKAGE_BUILD_DIR" ] || fail "package.sh did not name its package"
# Reproducible: a second build of the same sources, in another folder and at another time, gives
# the same bytes, and every file in it carries the time of the last commit.
PACKAGE_BUILD_DIR=$E2E_DIR/build-package-again bash "$GLIMMER_SOURCE_DIR/scripts/package.sh" \
  >"$E2E_DIR/package-again.log" || fail "the second build failed: $(tail -5 "$E2E_DIR/package-again.log")"
again=$(tail -1 "$E2E_DIR/package-again.log")
cmp "$deb" "$again" || fail "two builds of one commit differ: $deb and $again"
if commit_time=$(git -C "$GLIMMER_SOURCE_DIR" log -1 --format=%ct 2>/dev/null); then
  times=$(dpkg-deb --fsys-tarfile "$deb" | tar -tv --full-time --utc | awk '{ print $4 " " $5 }' | sort -u)
  [ "$times" = "$(date -u -d "@$commit_time" '+%F %T')" ] ||
    fail "the package's file times are not the last commit's: $times"
fi
rm -rf "$E2E_DIR/build-package-again"
pass "two builds of one commit are the same bytes"

# Every file and link the package brings, as absolute paths.
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {p = $6; sub(/^\./, "", p); print p}' > "$E2E_DIR/files"
grep -qx /usr/bin/glimmerpine "$E2E_DIR/files" || fail "no /usr/bin/glimmerpine in the package"

installed=1
(cd "$PACKAGE_BUILD_DIR" && DEBIAN_FRONTEND=noninteractive bash \
  "$GLIMMER_SOURCE_DIR/scripts/apt-get-when-free.sh" install -y -qq ./"$(basename "$deb")") \
  >/dev/null || fail "apt-get install failed"
while read -r file; do [ -e "$file" ] || fail "$file is missing after the install"; done < "$E2E_DIR/files"
[ "$(command -v glimmerpine)" = /usr/bin/glimmerpine ] || fail "glimmerpine is not on PATH"
pass "the package builds, passes lintian and installs $(wc -l < "$E2E_DIR/files") files"

# The user's own skin, in the folder the program reads but never makes.
unset XDG_DATA_HOME
user_skins=$HOME/.local/share/glimmerpine/skins
mkdir -p "$user_skins"
convert -size 160x120 xc:'#ff00ff' "PNG32:$user_skins/Aurora.png"
# Stars off, so that the skin on the screen is the file's pixels alone.
mkdir -p "$(dirname "$(settings_file)")"
printf '[MainForm]\nShowRandomStars1_Checked=False\n' > "$(settings_file)"

start_desktop
GLIMMER_PROGRAM=glimmerpine
start_program
window_geometry "$WIN"
skin=/usr/share/glimmerpine/skins/nice4.png
read -r skin_w skin_h < <(identify -format '%w %h\n' "$skin")
centre=$((WIDTH / 2 > 5 ? WIDTH / 2 : 5))
left=$((X + centre - skin_w / 2))
# The skin's opaque pixels over the wallpaper, against the same pixels on the screen.
convert "$skin" -alpha extract -threshold 99.9% "$E2E_DIR/mask.png"
[ "$(convert "$E2E_DIR/mask.png" -format '%[fx:mean > 0.1]' info:)" = 1 ] || fail "$skin is mostly clear"
convert -size "${skin_w}x$skin_h" "xc:$WALLPAPER" "$skin" -composite "$E2E_DIR/mask.png" \
  -compose multiply -composite "$E2E_DIR/expected.png"
skin_on_screen() {
  screenshot "$E2E_DIR/shot.png"
  convert "$E2E_DIR/shot.png" -crop "${skin_w}x$skin_h+$left+$Y" +repage "$E2E_DIR/mask.png" \
    -compose multiply -composite "$E2E_DIR/actual.png"
  [ "$(compare -metric AE -fuzz 2% "$E2E_DIR/actual.png" "$E2E_DIR/expected.png" null: 2>&1)" = 0 ]
}
wait_for 10 skin_on_screen || fail "the default skin from $skin is not on the screen"
grep -qx 'Exec="/usr/bin/glimmerpine"' "$XDG_CONFIG_HOME/autostart/glimmerpine.desktop" ||
  fail "the autostart entry does not name /usr/bin/glimmerpine"
pass "the installed program draws its default skin from /usr/share/glimmerpine"

# Skins > the first item: the user's skin sorts before every shipped one.
opaque_point "$WIN"
open_menu_at "$PX" "$PY"
menu_keys Down Down Down Down Down Down Right Return
aurora_on_screen() {
  window_geometry "$WIN"
  screen_shows $((X + WIDTH / 2)) $((Y + 60)) "255 0 255"
}
wait_for 5 aurora_on_screen || fail "choosing the first skin did not draw the user's Aurora"
pass "a skin in ~/.local/share/glimmerpine/skins is in the menu and is drawn"

program_exited() { ! ps -o stat= -p "$PROGRAM_PID" | grep -qv Z; }
opaque_point "$WIN"
open_menu_at "$PX" "$PY"
menu_keys Up Return # Exit
wait_for 10 program_exited || fail "Exit did not end the program"
[ "$(ini_value sSkinName)" = Aurora ] || fail "the choice of skin was not saved"

purge_package
while read -r file; do [ ! -e "$file" ] || fail "$file is left after the purge"; done < "$E2E_DIR/files"
[ ! -e /usr/share/glimmerpine ] || fail "/usr/share/glimmerpine is left after the purge"
[ "$(ini_value sSkinName)" = Aurora ] || fail "the purge touched the user's settings"
[ -f "$user_skins/Aurora.png" ] || fail "the purge touched the user's skins"
pass "the purge removes every file of the package and keeps the user's settings and skins"
