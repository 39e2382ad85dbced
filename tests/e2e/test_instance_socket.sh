#!/usr/bin/env bash
# A later start never waits for nothing: a folder that took the socket's name is moved aside by
# the running ornament, idle peers on its socket neither use up its descriptors nor keep a later
# start out, and a running ornament that does not answer (stopped) is said to be so at once.
# The ornament runs with 128 descriptors, few enough that peers it kept would use them up.
source "$(dirname "$0")/lib.sh"

start_desktop
socket=$XDG_RUNTIME_DIR/glimmerpine-${DISPLAY/:/_}.socket
mkdir "$socket"
echo "something" >"$socket/note"

spawn prlimit --nofile=128 "$CLOCKED" "$GLIMMER_PROGRAM" 2>"$E2E_DIR/first.err"
PROGRAM_PID=$LAST_PID
wait_for 30 program_window || fail "the ornament window did not appear: $(cat "$E2E_DIR/first.err")"
[ -S "$socket" ] || fail "no socket at $socket: $(ls -la "$socket")"
aside=$(ls -d "$socket".aside-*) || fail "the folder was not moved aside: $(ls -A "$XDG_RUNTIME_DIR")"
[ "$(cat "$aside/note")" = something ] || fail "what the folder held was not kept"

# later_start EXPECTED-STATUS: a second start, which must end as expected within 15 s (the
# answer time is 2 s; a wait of 30 s was the fault).
later_start() {
  local status=0 started=$SECONDS
  running
  timeout 60 "$GLIMMER_PROGRAM" 2>"$E2E_DIR/later.err" || status=$?
  # A later start that finds the lock free (the running one ended meanwhile) runs the ornament
  # itself, until the timeout: that is told as what it is.
  kill -0 "$PROGRAM_PID" 2>/dev/null ||
    fail "the ornament ended while a later start ran (status $status): $(cat "$E2E_DIR/first.err")"
  [ "$status" = "$1" ] || fail "a later start ended with status $status: $(cat "$E2E_DIR/later.err")"
  [ $((SECONDS - started)) -lt 15 ] || fail "a later start took $((SECONDS - started)) s"
}
running() { kill -0 "$PROGRAM_PID" || fail "the ornament ended: $(cat "$E2E_DIR/first.err")"; }
hide_ornament() {
  click_window "$(tray_icon)" 1
  wait_for 10 ornament_hidden || fail "the tray click did not hide the ornament"
  running
}
hide_ornament
later_start 0
wait_for 10 ornament_visible || fail "the later start did not show the ornament"
pass "a folder at the socket path is moved aside with what it held; a later start hands over at once"

fds() { find "/proc/$PROGRAM_PID/fd" -mindepth 1 | wc -l; }
before=$(fds)
spawn timeout 120 python3 "$(dirname "$0")/idle_peers.py" "$socket" 200 >"$E2E_DIR/peers.out"
peers=$LAST_PID
wait_for 30 grep -q '^connected 200$' "$E2E_DIR/peers.out" || fail "the idle peers did not connect: $(cat "$E2E_DIR/peers.out")"
held=$(fds)
[ "$held" -le $((before + 20)) ] || fail "the ornament holds $held descriptors with 200 idle peers, $before before"
hide_ornament
later_start 0
wait_for 10 ornament_visible || fail "the later start did not show the ornament past the idle peers"
wait_for 30 grep -q '^dropped' "$E2E_DIR/peers.out" || fail "the idle peers were never dropped"
grep -q '^dropped 200$' "$E2E_DIR/peers.out" || fail "idle peers left: $(cat "$E2E_DIR/peers.out")"
wait "$peers" || fail "the idle peers' script failed"
pass "200 idle peers: the ornament holds $held descriptors ($before before), drops them all, and a later start hands over"

kill -STOP "$PROGRAM_PID"
later_start 1
expected="glimmerpine: the running ornament (process $PROGRAM_PID) did not answer within 2 seconds"
[ "$(cat "$E2E_DIR/later.err")" = "$expected" ] || fail "a start past a stopped ornament said: $(cat "$E2E_DIR/later.err")"
kill -CONT "$PROGRAM_PID"
hide_ornament
later_start 0
wait_for 10 ornament_visible || fail "the later start did not show the ornament once it ran again"
pass "a stopped ornament: a later start says so and leaves with status 1; once it runs again a start hands over"

kill -TERM "$PROGRAM_PID"
wait "$PROGRAM_PID" || fail "SIGTERM: the program did not end cleanly"
