#!/bin/sh
# balance --hosts through SSH to 127.0.0.1: an sshd of the test's own (its
# own port, host key and client key) takes the rounds, sharing this build,
# and with --transfer (the player and package sent, where rsync is
# installed); both give the rows of a local run. Skipped (77) without
# sshd, ssh or parallel, or when not root (sshd needs /run/sshd).
# Usage: BalanceSsh.sh BALANCE PLAYER DIR FIXTURES
set -u
balance=$1 player=$2 dir=$3 fixtures=$4
fail() { echo "$*"; exit 1; }
for tool in /usr/sbin/sshd ssh ssh-keygen parallel; do
  command -v "$tool" >/dev/null 2>&1 || { echo "no $tool: skipped"; exit 77; }
done
[ "$(id -u)" -eq 0 ] || { echo "not root: skipped"; exit 77; }
rm -rf "$dir"
mkdir -p "$dir" /run/sshd
ssh-keygen -q -t ed25519 -N '' -f "$dir/host_key" || fail "no host key"
ssh-keygen -q -t ed25519 -N '' -f "$dir/client_key" || fail "no client key"
cp "$dir/client_key.pub" "$dir/authorized_keys"
# A port of its own: another run may hold one; sshd exits when it cannot bind.
started=
for attempt in 1 2 3 4 5 6 7 8; do
  port=$((20000 + ($$ * 7 + attempt * 1543) % 30000))
  cat >"$dir/sshd_config" <<CONFIG
Port $port
ListenAddress 127.0.0.1
HostKey $dir/host_key
AuthorizedKeysFile $dir/authorized_keys
PasswordAuthentication no
KbdInteractiveAuthentication no
PermitRootLogin prohibit-password
StrictModes no
UsePAM no
PidFile $dir/sshd.pid
CONFIG
  rm -f "$dir/sshd.pid"
  /usr/sbin/sshd -f "$dir/sshd_config" -E "$dir/sshd.log" || continue
  for wait in 1 2 3 4 5 6 7 8 9 10; do
    [ -s "$dir/sshd.pid" ] && break
    sleep 0.2
  done
  kill -0 "$(cat "$dir/sshd.pid" 2>/dev/null)" 2>/dev/null && { started=1; break; }
done
[ -n "$started" ] || fail "sshd did not start: $(cat "$dir/sshd.log")"
trap 'kill "$(cat "$dir/sshd.pid" 2>/dev/null)" 2>/dev/null' EXIT
login="ssh -p $port -i $dir/client_key -o BatchMode=yes -o StrictHostKeyChecking=no -o UserKnownHostsFile=$dir/known_hosts 127.0.0.1"
for try in 1 2 3 4 5 6 7 8 9 10; do
  $login true 2>/dev/null && break
  sleep 0.3
done
$login true || fail "no SSH login to 127.0.0.1:$port"
echo "2/$login" >"$dir/hosts"

run() {
  name=$1
  shift
  "$balance" --rounds 2 --seconds 25 --mode difficult --out "$dir/$name" --player "$player" \
    --variant gun2="$fixtures/variant-gun2.lua" "$@" >"$dir/$name.out" 2>&1 ||
    { cat "$dir/$name.out"; fail "balance $name $* failed"; }
  sed 's/,[0-9]*$//' "$dir/$name/balance.csv" >"$dir/$name.rows"
}
run local --jobs 2
run shared --hosts "$dir/hosts"
cmp "$dir/local.rows" "$dir/shared.rows" || fail "the rows through SSH differ"
grep -q "127.0.0.1" "$dir/shared/parallel-joblog.txt" || fail "no round ran through SSH"
if command -v rsync >/dev/null 2>&1; then
  run transfer --hosts "$dir/hosts" --transfer
  cmp "$dir/local.rows" "$dir/transfer.rows" || fail "the rows of the transferred package differ"
else
  echo "rsync is not installed: --transfer not checked"
fi
echo "balance: the rounds through SSH are those of a local run"
