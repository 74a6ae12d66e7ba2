#!/usr/bin/env bash
# hotel-dev play --analytics: three levels played headless leave their events in
# hotel-server's database, and a game killed (SIGKILL) in the middle of a run,
# while the server is down, loses none of the events it had queued: the next run
# sends them once the server is back.
# usage: play-analytics.sh HOTEL_DEV HOTEL_SERVER
set -uo pipefail
dev="$1"
server="$2"
work=$(mktemp -d)
server_pid=""
stop_server() {
  if [ -n "$server_pid" ]; then kill -KILL "$server_pid" 2>/dev/null; wait "$server_pid" 2>/dev/null; server_pid=""; fi
}
trap 'stop_server; rm -rf "$work"' EXIT
export HOTEL_DATA_DIR="$work/data"

start_server() {
  : > "$work/server.out"
  "$server" --db "$work/db.sqlite" --port 0 > "$work/server.out" 2>/dev/null &
  server_pid=$!
  for _ in $(seq 100); do grep -q "^listening on" "$work/server.out" && break; sleep 0.05; done
  port=$(sed -n 's/^listening on .*://p' "$work/server.out")
  [ -n "$port" ] || { echo "FAILED: hotel-server did not start"; exit 1; }
}
count() { "$server" analytics --db "$work/db.sqlite" | sed -n "s/^event $1 //p"; }

# Three levels, each with its start and its win.
start_server
"$dev" play --hotel 1 --level 1 --seeds 1-3 --autoplay --analytics "http://127.0.0.1:$port/api/v1/push" > "$work/play1.out" \
  || { echo "FAILED: play"; cat "$work/play1.out"; exit 1; }
grep -q "^analytics: success, 0 batches left" "$work/play1.out" || { echo "FAILED: queue not drained"; cat "$work/play1.out"; exit 1; }
[ "$(count levelStart)" = 3 ] && [ "$(count levelWin)" = 3 ] || { echo "FAILED: after three levels"; "$server" analytics --db "$work/db.sqlite"; exit 1; }

# The server goes away; the game is killed once its first level has ended.
dead="http://127.0.0.1:$port/api/v1/push"
stop_server
"$dev" play --hotel 1 --level 2 --seeds 1-3 --autoplay --analytics "$dead" > "$work/play2.out" 2>/dev/null &
game=$!
for _ in $(seq 400); do grep -q "^seed 1:" "$work/play2.out" && break; sleep 0.05; done
kill -KILL "$game" 2>/dev/null; wait "$game" 2>/dev/null
grep -q "^seed 1:" "$work/play2.out" || { echo "FAILED: the second run did not play"; exit 1; }

# Back up on another port: the next run sends what the killed one had queued.
start_server
"$dev" play --hotel 1 --level 3 --seed 1 --autoplay --analytics "http://127.0.0.1:$port/api/v1/push" > "$work/play3.out" \
  || { echo "FAILED: play after the kill"; cat "$work/play3.out"; exit 1; }
grep -q "^analytics: success, 0 batches left" "$work/play3.out" || { echo "FAILED: queue not drained"; cat "$work/play3.out"; exit 1; }
starts=$(count levelStart)
wins=$(count levelWin)
# 3 + at least the killed run's first level + the last run's level.
if [ "$starts" -lt 5 ] || [ "$wins" -lt 5 ] || [ "$starts" -gt 7 ]; then
  echo "FAILED: events lost across the kill: $starts starts, $wins wins"; "$server" analytics --db "$work/db.sqlite"; exit 1
fi
echo "ok: $starts level starts, $wins wins"
