#!/usr/bin/env bash
# Runs apt-get with the given arguments once no other package manager holds its locks. A fresh
# machine's unattended upgrades, or another apt-get, hold them for minutes at a time: this waits
# up to $GLIMMER_APT_WAIT seconds (300 by default), saying once what it waits for, then runs
# apt-get, which waits out the rest of that time itself if the lock is taken again meanwhile.
# $GLIMMER_APT_ROOT (default /) is where the lock files are looked for, for tests.
set -euo pipefail
wait_seconds=${GLIMMER_APT_WAIT:-300}
root=${GLIMMER_APT_ROOT:-}
locks=("$root/var/lib/dpkg/lock-frontend" "$root/var/lib/dpkg/lock"
  "$root/var/lib/apt/lists/lock" "$root/var/cache/apt/archives/lock")

# Prints "FILE PID" for the first lock file some process holds a lock on (apt's fcntl locks and
# flock alike: the kernel lists both in /proc/locks by device and inode).
held_lock() {
  local file id pid
  for file in "${locks[@]}"; do
    [ -e "$file" ] || continue
    id=$(stat -L -c '%Hd %Ld %i' "$file" | awk '{ printf "%02x:%02x:%s", $1, $2, $3 }')
    # Lines of processes blocked on a lock ("->") name waiters, not holders.
    pid=$(awk -v id="$id" '$2 != "->" && $6 == id { print $5; exit }' /proc/locks)
    if [ -n "$pid" ]; then
      echo "$file $pid"
      return 0
    fi
  done
  return 1
}

deadline=$((SECONDS + wait_seconds))
told=0
while holder=$(held_lock); do
  if [ "$told" = 0 ]; then
    read -r file pid <<<"$holder"
    name=$(cat "/proc/$pid/comm" 2>/dev/null || echo "?")
    echo "Waiting up to $wait_seconds s for another package manager to finish: process $pid" \
      "($name) holds $file" >&2
    told=1
  fi
  [ $SECONDS -lt $deadline ] || break
  sleep 1
done
left=$((deadline - SECONDS))
exec apt-get -o DPkg::Lock::Timeout=$((left > 0 ? left : 0)) "$@"
