#!/usr/bin/env bash
# scripts/install-deps.sh with the package manager busy: a process holds a lock file of a
# throwaway root (GLIMMER_APT_ROOT), and stand-ins for dpkg-query, apt-get and sudo on PATH
# record what would run. It waits, saying what for, and goes on when the lock is released; it
# runs at once when nothing holds a lock; after its time it lets apt-get try. It names the
# packages of the root's release, and refuses a release whose names it does not know.
source "$(dirname "$0")/lib.sh"

root=$E2E_DIR/root
mkdir -p "$root/var/lib/dpkg" "$root/var/lib/apt/lists" "$root/var/cache/apt/archives" \
  "$root/etc" "$E2E_DIR/bin"
printf 'ID=debian\nVERSION_ID="12"\nVERSION_CODENAME=bookworm\n' >"$root/etc/os-release"
touch "$root/var/lib/dpkg/lock-frontend" "$root/var/lib/dpkg/lock" \
  "$root/var/lib/apt/lists/lock" "$root/var/cache/apt/archives/lock"
cat >"$E2E_DIR/bin/dpkg-query" <<'STUB'
#!/bin/sh
exit 1
STUB
cat >"$E2E_DIR/bin/apt-get" <<STUB
#!/bin/sh
echo "\$*" >>"$E2E_DIR/apt.log"
STUB
cat >"$E2E_DIR/bin/sudo" <<'STUB'
#!/bin/sh
exec "$@"
STUB
chmod +x "$E2E_DIR/bin/"*
export PATH=$E2E_DIR/bin:$PATH GLIMMER_APT_ROOT=$root

# Holds a lock as apt does (fcntl) until it is ended.
hold_lock() {
  spawn python3 -c 'import fcntl, sys, time
f = open(sys.argv[1], "w")
fcntl.lockf(f, fcntl.LOCK_EX)
open(sys.argv[2], "w").close()
time.sleep(600)' "$1" "$E2E_DIR/held"
  HOLDER=$LAST_PID
  wait_for 10 test -e "$E2E_DIR/held" || fail "the test could not take the lock"
  rm -f "$E2E_DIR/held"
}
install_deps() {
  rm -f "$E2E_DIR/apt.log"
  spawn bash "$GLIMMER_SOURCE_DIR/scripts/install-deps.sh" "${@:-build}" >"$E2E_DIR/out" 2>&1
  INSTALLER=$LAST_PID
}
said_waiting() { grep -q "^Waiting up to .* process $HOLDER (python3) holds $1\$" "$E2E_DIR/out"; }
installer_done() { ! kill -0 "$INSTALLER" 2>/dev/null; }

hold_lock "$root/var/lib/dpkg/lock-frontend"
install_deps
wait_for 10 said_waiting "$root/var/lib/dpkg/lock-frontend" ||
  fail "no line about the held lock: $(cat "$E2E_DIR/out")"
sleep 2
[ ! -e "$E2E_DIR/apt.log" ] || fail "apt-get ran while the lock was held: $(cat "$E2E_DIR/apt.log")"
[ "$(grep -c '^Waiting' "$E2E_DIR/out")" = 1 ] || fail "more than one line about waiting"
kill "$HOLDER"
wait_for 10 installer_done || fail "install-deps.sh did not go on once the lock was free"
wait "$INSTALLER" || fail "install-deps.sh failed: $(cat "$E2E_DIR/out")"
grep -q '^-o DPkg::Lock::Timeout=[0-9]* update -qq$' "$E2E_DIR/apt.log" &&
  grep -q '^-o DPkg::Lock::Timeout=[0-9]* install -y -qq --no-install-recommends cmake ' \
    "$E2E_DIR/apt.log" || fail "apt-get was not run as before: $(cat "$E2E_DIR/apt.log")"
pass "it waits for a held lock, says what for, and installs once it is released"

install_deps
wait_for 10 installer_done || fail "install-deps.sh waited with no lock held"
wait "$INSTALLER" || fail "install-deps.sh failed: $(cat "$E2E_DIR/out")"
! grep -q Waiting "$E2E_DIR/out" || fail "it said it waited with no lock held"
[ "$(wc -l <"$E2E_DIR/apt.log")" = 2 ] || fail "apt-get did not run twice: $(cat "$E2E_DIR/apt.log")"
pass "with no lock held it installs at once"

# Time up: apt-get itself tries, and reports the lock as it always did.
hold_lock "$root/var/lib/apt/lists/lock"
GLIMMER_APT_WAIT=1 install_deps
wait_for 10 installer_done || fail "install-deps.sh went on waiting after its time"
wait "$INSTALLER" || true
said_waiting "$root/var/lib/apt/lists/lock" || fail "no line about the lists lock: $(cat "$E2E_DIR/out")"
grep -q '^-o DPkg::Lock::Timeout=0 update -qq$' "$E2E_DIR/apt.log" ||
  fail "apt-get was not left to try: $(cat "$E2E_DIR/apt.log")"
kill "$HOLDER"
pass "after its time it leaves apt-get to try"

# Each release's own names, from the root's os-release: "VERSION_ID/CODENAME|set|wanted".
while IFS='|' read -r release set wanted; do
  IFS=/ read -r id codename <<<"$release"
  { echo ID=debian; [ -z "$id" ] || echo "VERSION_ID=\"$id\""; echo "VERSION_CODENAME=$codename"; } \
    >"$root/etc/os-release"
  install_deps "$set"
  wait_for 10 installer_done || fail "install-deps.sh $set did not end on $release"
  wait "$INSTALLER" || fail "install-deps.sh $set failed on $release: $(cat "$E2E_DIR/out")"
  grep -q "^-o DPkg::Lock::Timeout=[0-9]* install .* $wanted\( \|\$\)" "$E2E_DIR/apt.log" ||
    fail "$set on $release did not install $wanted: $(cat "$E2E_DIR/apt.log")"
done <<'CASES'
12/bookworm|fuzz|libclang-rt-14-dev
13/trixie|fuzz|libclang-rt-dev
/trixie|fuzz|libclang-rt-dev
CASES
pass "it installs the sanitizer runtime each release names"

printf 'ID=debian\nVERSION_CODENAME=forky\n' >"$root/etc/os-release"
install_deps build
wait_for 10 installer_done || fail "install-deps.sh did not end on an unknown release"
! wait "$INSTALLER" || fail "install-deps.sh went on with a release it does not know"
grep -q "knows the packages of Debian 12 and 13, not of /forky" "$E2E_DIR/out" ||
  fail "no word on the unknown release: $(cat "$E2E_DIR/out")"
[ ! -e "$E2E_DIR/apt.log" ] || fail "apt-get ran for an unknown release: $(cat "$E2E_DIR/apt.log")"
pass "it refuses a release whose package names it does not know"
