#!/usr/bin/env bash
# The frame renderer's output in folders that other users write to: a link another user
# planted at its name in a sticky folder is refused and what it points to is untouched; a new
# name there is written; another user's folder that is open without a sticky bit is refused.
source "$(dirname "$0")/lib.sh"
unset DISPLAY

other=glimmer-e2e-$$
sticky=$(mktemp -d /tmp/glimmer-sticky.XXXXXX)
cleanup_users() {
  rm -rf "$sticky" || true
  userdel "$other" 2>/dev/null || true
  e2e_cleanup
}
trap cleanup_users EXIT
useradd --no-create-home --shell /usr/sbin/nologin "$other" || fail "cannot add a user for the test"
chmod 1777 "$sticky"

render() {  # render OUTPUT: sets STATUS and ERR
  STATUS=0
  timeout 60 "$GLIMMER_PROGRAM" --render-frame "$1" --skin white --at '2026-12-20 18:30:00' \
    2>"$E2E_DIR/err" || STATUS=$?
  ERR=$(cat "$E2E_DIR/err")
}

victim=$HOME/.bashrc
printf 'alias ll="ls -l"\n' >"$victim"
cp "$victim" "$E2E_DIR/bashrc.before"
runuser -u "$other" -- ln -s "$victim" "$sticky/preview.png"
[ "$(stat -c %U "$sticky/preview.png")" = "$other" ] || fail "the link is not the other user's"

render "$sticky/preview.png"
[ "$STATUS" = 2 ] || fail "rendering onto the planted link: status $STATUS, stderr: $ERR"
[ "$ERR" = "glimmerpine: cannot write \"$sticky/preview.png\": it is a symbolic link, which is not followed" ] ||
  fail "rendering onto the planted link said: $ERR"
cmp -s "$victim" "$E2E_DIR/bashrc.before" || fail "the link's target was changed: $(file "$victim")"
[ "$(readlink "$sticky/preview.png")" = "$victim" ] || fail "the link was replaced"
[ "$(ls -A "$sticky")" = preview.png ] || fail "left behind: $(ls -A "$sticky")"
pass "a link another user planted in a sticky folder: status 2 and a sentence; its target is untouched"

render "$sticky/mine.png"
[ "$STATUS" = 0 ] || fail "a new name in the sticky folder: status $STATUS, stderr: $ERR"
[ "$(file -b --mime-type "$sticky/mine.png")" = image/png ] || fail "no PNG written: $(file "$sticky/mine.png")"
[ "$(stat -c %U "$sticky/mine.png")" = "$(id -un)" ] || fail "the PNG is not the user's own"
pass "a new name in another user's sticky folder is written"

runuser -u "$other" -- mkdir -m 0777 "$sticky/open"
render "$sticky/open/frame.png"
[ "$STATUS" = 2 ] || fail "another user's open folder: status $STATUS, stderr: $ERR"
[[ "$ERR" == "glimmerpine: cannot write \"$sticky/open/frame.png\": its folder belongs to another user, who may write in it"* ]] ||
  fail "another user's open folder: $ERR"
[ -z "$(ls -A "$sticky/open")" ] || fail "written into the other user's folder: $(ls -A "$sticky/open")"
pass "another user's folder open to all without a sticky bit is refused"
