#!/usr/bin/env bash
# Help, version and a wrong command line answer on the terminal, with no display at all.
source "$(dirname "$0")/lib.sh"
unset DISPLAY

# run_program ARGS...: sets STATUS, OUT and ERR; a program that waits for a display fails here.
run_program() {
  STATUS=0
  timeout 20 "$GLIMMER_PROGRAM" "$@" >"$E2E_DIR/out" 2>"$E2E_DIR/err" || STATUS=$?
  OUT=$(cat "$E2E_DIR/out") ERR=$(cat "$E2E_DIR/err")
}

run_program --help
[ "$STATUS" = 0 ] || fail "--help: exit status $STATUS, stderr: $ERR"
[[ "$OUT" == "Usage: glimmerpine "* ]] || fail "--help printed: $OUT"
[[ "$OUT" == *--version* ]] || fail "--help does not list --version: $OUT"
[ -z "$ERR" ] || fail "--help wrote to stderr: $ERR"
pass "--help prints the usage and exits 0"

run_program --version
[ "$STATUS" = 0 ] || fail "--version: exit status $STATUS"
[[ "$OUT" =~ ^glimmerpine\ [0-9]+\.[0-9]+ ]] || fail "--version printed: $OUT"
[ -z "$ERR" ] || fail "--version wrote to stderr: $ERR"
pass "--version prints the version and exits 0"

for args in "--bogus" "stray" "--help=1" "--version extra"; do
  # shellcheck disable=SC2086
  run_program $args
  [ "$STATUS" = 2 ] || fail "$args: exit status $STATUS"
  [ -z "$OUT" ] || fail "$args wrote to stdout: $OUT"
  [ "$(wc -l <"$E2E_DIR/err")" = 1 ] || fail "$args: not one line on stderr: $ERR"
  [[ "$ERR" == glimmerpine:* ]] || fail "$args: stderr: $ERR"
done
pass "a wrong command line gives one line on stderr and exit status 2"
