#!/usr/bin/env bash
# One ornament per user also without a usable XDG_RUNTIME_DIR: the lock and socket then go to
# the user's cache folder, which no other user can make first. A /tmp name another user made,
# the user's own folder left open to others and a runtime folder too deep for a socket path
# all still leave one ornament, and a second start hands over.
source "$(dirname "$0")/lib.sh"

other=glimmer-e2e-$$
squatted=/tmp/glimmerpine-$(id -u)
cleanup_users() {
  userdel "$other" 2>/dev/null || true
  rm -rf "$squatted" || true
  e2e_cleanup
}
trap cleanup_users EXIT
useradd --no-create-home --shell /usr/sbin/nologin "$other" || fail "cannot add a user for the test"
# Another local user takes the name a start once used, open to all.
rm -rf "$squatted"
runuser -u "$other" -- mkdir -m 0777 "$squatted"

unset XDG_RUNTIME_DIR XDG_CACHE_HOME
folder=$HOME/.cache/glimmerpine
mkdir -p -m 0755 "$folder"  # the user's own, but open to others

start_desktop
start_program
first=$PROGRAM_PID
wait_for 10 ornament_visible || fail "no ornament"
[ "$(stat -c %a "$folder")" = 700 ] || fail "$folder has mode $(stat -c %a "$folder"), not 700"
ls "$folder"/glimmerpine-*.socket >/dev/null || fail "no socket in $folder: $(ls -A "$folder")"
[ -z "$(ls -A "$squatted")" ] || fail "the program wrote into the other user's folder"

click_window "$(tray_icon)" 1
wait_for 10 ornament_hidden || fail "the tray click did not hide the ornament"
status=0
timeout 60 "$GLIMMER_PROGRAM" 2>"$E2E_DIR/second.err" || status=$?
[ "$status" = 0 ] || fail "a second start ended with status $status: $(cat "$E2E_DIR/second.err")"
wait_for 10 ornament_visible || fail "the second start did not show the running ornament"
kill -0 "$first" || fail "the running ornament ended"
pass "no XDG_RUNTIME_DIR, /tmp name taken by another user: the cache folder is made private and a second start hands over"

# A runtime folder whose socket path would not fit: the cache folder serves instead.
kill -TERM "$first"
wait "$first" || fail "SIGTERM: the program did not end cleanly"
deep=$E2E_DIR/$(printf 'r%.0s' {1..90})
mkdir -m 0700 "$deep"
export XDG_RUNTIME_DIR=$deep
start_program
wait_for 10 ornament_visible || fail "no ornament with a deep runtime folder"
status=0
timeout 60 "$GLIMMER_PROGRAM" 2>"$E2E_DIR/second.err" || status=$?
[ "$status" = 0 ] || fail "a second start ended with status $status: $(cat "$E2E_DIR/second.err")"
kill -0 "$PROGRAM_PID" || fail "the running ornament ended"
[ "$(xdotool search --onlyvisible --name '^FREE Glimmerpine$' | wc -l)" = 1 ] || fail "a second ornament"
pass "a runtime folder too deep for a socket: a second start still hands over"
