#!/usr/bin/env bash
# The recipes of docs/many-machines.md, run across hosts made on this machine: three network
# namespaces, each with its own address and an sshd, joined by a bridge in a fourth namespace,
# from which GNU parallel sends the shares of over 100000 lines to the hosts with --sshlogin.
# The output must be byte-identical to one sudoku-batch on the whole, also when a host fails in
# the middle of the run (its link down, its sshd and sessions killed; parallel's --retries
# answers its blocks elsewhere), and so must the shares of an array job (--shard K/N), one per
# host, joined.
#
# Every address exists only inside the test's own namespaces: the machine's own network is not
# touched, and nothing is sent anywhere else. Every wait is bounded; everything made (the
# namespaces with their bridge and links, the sshd processes, the keys, the files) is removed at
# the end, whether the test passes or not. Without root, ip netns, sshd or parallel the test is
# skipped (status 77) and says why.
#   distributed_test.sh SUDOKU-BATCH PUZZLES-DIR
set -uo pipefail
batch=$1
puzzles=$2

skip() {
  echo "skipped: $*"
  exit 77
}
[ "$(id -u)" -eq 0 ] || skip "needs root for network namespaces"
for tool in ip sshd ssh ssh-keygen parallel; do
  command -v "$tool" >/dev/null 2>&1 || PATH=$PATH:/usr/sbin command -v "$tool" >/dev/null 2>&1 ||
    skip "$tool is missing (apt-get install iproute2 openssh-server openssh-client parallel)"
done
sshd=$(PATH=$PATH:/usr/sbin command -v sshd)

tag=sdk$$
client=$tag-client
hosts=(h1 h2 h3)
work=$(mktemp -d /tmp/sudoku-distributed.XXXXXX)
made_run_sshd=0
declare -A listener  # the sshd of each host, a child of this shell

# Ends the processes in the host's namespace, all the test's own: the sessions first, which
# their sshd then reaps, and the sshd last.
end_host() {
  local ns=$tag-$1
  for pid in $(ip netns pids "$ns" 2>/dev/null); do
    [ "$pid" = "${listener[$1]:-}" ] || kill -9 "$pid" 2>/dev/null
  done
  sleep 0.2
  if [ -n "${listener[$1]:-}" ]; then
    kill -9 "${listener[$1]}" 2>/dev/null
    wait "${listener[$1]}" 2>/dev/null
    listener[$1]=
  fi
}

cleanup() {
  for host in "${hosts[@]}"; do end_host "$host"; done
  for ns in "${hosts[@]/#/$tag-}" "$client"; do
    if ip netns list | grep -qw "$ns"; then
      for pid in $(ip netns pids "$ns"); do kill -9 "$pid" 2>/dev/null; done
      ip netns delete "$ns"
    fi
  done
  # The directory stays while any other sshd (another run of this test, say) may need it.
  if [ $made_run_sshd -eq 1 ] && ! pgrep -x sshd >/dev/null; then
    rmdir /run/sshd 2>/dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAILED: $*"
  exit 1
}

ip netns add "$client" 2>/dev/null || skip "ip netns add does not work here"
in_client() { ip netns exec "$client" "$@"; }
in_client ip link set lo up
in_client ip link add br0 type bridge
in_client ip addr add 10.77.0.1/24 dev br0
in_client ip link set br0 up

ssh-keygen -q -t ed25519 -N '' -f "$work/host_key" || fail "no host key"
ssh-keygen -q -t ed25519 -N '' -f "$work/client_key" || fail "no client key"
cp "$work/client_key.pub" "$work/authorized_keys"
chmod 600 "$work/authorized_keys"
if [ ! -d /run/sshd ]; then  # sshd's privilege separation directory
  mkdir -m 755 /run/sshd && made_run_sshd=1
fi
home=$(getent passwd "$(id -un)" | cut -d: -f6)
: >"$work/ssh_config"
number=10
for host in "${hosts[@]}"; do
  number=$((number + 1))
  ns=$tag-$host
  address=10.77.0.$number
  ip netns add "$ns" || fail "no namespace $ns"
  ip netns exec "$ns" ip link set lo up
  # One end of the link in the host, the other on the client's bridge.
  in_client ip link add "veth-$host" type veth peer name eth0 netns "$ns" || fail "no link"
  in_client ip link set "veth-$host" master br0 up
  ip netns exec "$ns" ip addr add "$address/24" dev eth0
  ip netns exec "$ns" ip link set eth0 up
  cat >"$work/sshd_$host.conf" <<EOF
ListenAddress $address
HostKey $work/host_key
PidFile $work/sshd_$host.pid
AuthorizedKeysFile $work/authorized_keys
PermitRootLogin prohibit-password
PasswordAuthentication no
KbdInteractiveAuthentication no
UsePAM no
StrictModes no
MaxStartups 100
MaxSessions 100
EOF
  # Each host starts with an empty home, as a fresh machine would: the shell that runs a remote
  # command reads none of this machine's login files (a shell set-up that waits on a lock, say).
  ip netns exec "$ns" sh -c 'mount -t tmpfs home "$0" && exec "$@"' "$home" \
    "$sshd" -D -f "$work/sshd_$host.conf" -E "$work/sshd_$host.log" &
  listener[$host]=$!
  cat >>"$work/ssh_config" <<EOF
Host $host
  HostName $address
  User root
  IdentityFile $work/client_key
  IdentitiesOnly yes
  BatchMode yes
  StrictHostKeyChecking no
  UserKnownHostsFile /dev/null
  LogLevel ERROR
  ConnectTimeout 5
  ServerAliveInterval 2
  ServerAliveCountMax 3
EOF
done
ssh_command="ssh -F $work/ssh_config"
for host in "${hosts[@]}"; do
  for _ in $(seq 50); do  # up to 5 s for the sshd to listen
    in_client timeout 10 $ssh_command "$host" true 2>/dev/null && continue 2
    sleep 0.1
  done
  fail "no ssh to $host: $(cat "$work/sshd_$host.log")"
done

# Over 100000 lines of every size, from the puzzles kept in the repository.
blocks="--block 3x2 --block 4x3"
for _ in $(seq 41); do
  cat "$puzzles"/6x6-x3y2-unique.txt "$puzzles"/12x12-x4y3-unique.txt "$puzzles"/9x9-*.txt \
    "$puzzles"/16x16-goomii-3000.txt "$puzzles"/16x16-vu-kr.txt
done >"$work/puzzles.txt"
lines=$(wc -l <"$work/puzzles.txt")
[ "$lines" -ge 100000 ] || fail "only $lines lines"
"$batch" $blocks "$work/puzzles.txt" >"$work/expected.txt" || fail "sudoku-batch on one machine"

export HOME=$work  # parallel keeps its own files under HOME
export TMPDIR=$work  # and its ssh control sockets in folders of TMPDIR
# The recipe of docs/many-machines.md, one sudoku-batch of two threads per host, blocks small
# enough that each host answers several.
distribute() {
  in_client timeout 300 parallel --will-cite --pipe -k -j 1 --block 128k --retries 3 -M \
    --joblog "$work/$1.joblog" --ssh "$ssh_command" -S h1,h2,h3 \
    "$batch" -j 2 $blocks <"$work/puzzles.txt" >"$work/$1.txt" 2>"$work/$1.err"
}
distribute all-hosts || fail "parallel: $(tail -n 5 "$work/all-hosts.err")"
cmp "$work/expected.txt" "$work/all-hosts.txt" || fail "the output across hosts differs"
for host in "${hosts[@]}"; do
  awk -v host="$host" '$2 == host' "$work/all-hosts.joblog" | grep -q . ||
    fail "$host answered nothing"
done
echo "$lines lines across ${#hosts[*]} hosts: the same output (${SECONDS} s)"

# The same with h3 failing in the middle of the run: its link down and its sshd and sessions
# killed once it has answered a block, while it answers another if that is seen within a few
# blocks more. The joblog keeps only the try that succeeded, so a block h3 was answering shows
# as answered by another host.
distribute failing-host &
run=$!
deadline=$((SECONDS + 60))
answered() { awk '$2 == "h3"' "$work/failing-host.joblog" 2>/dev/null | wc -l; }
while kill -0 $run 2>/dev/null && [ $SECONDS -lt $deadline ]; do
  if [ "$(answered)" -ge 1 ]; then
    ip netns pids "$tag-h3" | xargs -r ps -o comm= -p | grep -q sudoku-batch && break
    [ "$(answered)" -lt 4 ] || break
  fi
  sleep 0.02
done
kill -0 $run 2>/dev/null || fail "the run ended before h3 could fail"
done_before=$(($(wc -l <"$work/failing-host.joblog") - 1))
# As a machine that crashes: its link goes first, so that nothing it does reaches the client
# any more, then everything on it.
ip netns exec "$tag-h3" ip link set eth0 down
end_host h3
wait $run || fail "parallel with a failing host: $(tail -n 5 "$work/failing-host.err")"
cmp "$work/expected.txt" "$work/failing-host.txt" || fail "the output with a failing host differs"
done_after=$(($(wc -l <"$work/failing-host.joblog") - 1))
[ "$done_after" -gt "$done_before" ] || fail "no block was answered after h3 failed"
echo "with h3 failing mid-run ($done_before of $done_after blocks answered): the same output (${SECONDS} s)"

# An array job: task K of N answers its share, on host K; the shares joined are the whole.
: >"$work/shares.txt"
for k in 1 2; do
  in_client timeout 120 $ssh_command "h$k" "$batch" $blocks --shard "$k/2" "$work/puzzles.txt" \
    >>"$work/shares.txt" || fail "share $k/2"
done
cmp "$work/expected.txt" "$work/shares.txt" || fail "the shares joined differ"
echo "shares 1/2 and 2/2 on two hosts, joined: the same output (${SECONDS} s)"
