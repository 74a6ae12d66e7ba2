#!/usr/bin/env bash
# The game's start against a game server on loopback, headless: the start-up's steps
# in order up to the hotel view, the player created by the server and its file and secret written, the
# same player on a restart, a server order applied once and never again, a lost
# secret that does not lock the player out, the local file alone when the server is
# down and the upload once it is back, and the embedded server of the default start.
# usage: startup.sh HOTEL HOTEL_SERVER HOTEL_DEV
set -euo pipefail
hotel=$1
server=$2
dev=$3
work=$(mktemp -d)
server_pid=
stop_server() {
  if [ -n "$server_pid" ]; then kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true; fi
  server_pid=
}
trap 'stop_server; rm -rf "$work"' EXIT

start_server() {  # [PORT]
  "$server" --db "$work/server.sqlite" --port "${1:-0}" > "$work/server.out" 2> "$work/server.err" &
  server_pid=$!
  for _ in $(seq 100); do
    grep -q "^listening on " "$work/server.out" && break
    sleep 0.05
  done
  url="http://127.0.0.1:$(sed -n 's/^listening on .*:\([0-9]*\)$/\1/p' "$work/server.out")"
}

play() {  # DATA_DIR ARGS...: a short headless run; the console in $work/out and $work/err
  local data=$1
  shift
  SDL_VIDEODRIVER=offscreen HOTEL_DATA_DIR="$data" "$hotel" --software --screenshot "$work/frame.png" --frames 5 "$@" \
    > "$work/out" 2> "$work/err"
}

gems() { "$dev" player show "$1/Player.json" | python3 -c 'import json,sys; print(next(i["amount"] for i in json.load(sys.stdin)["items"] if i["id"] == "gem"))'; }

# A new player: every step of the start-up, in order.
start_server
play "$work/data" --server "$url"
grep -o -E "AppLoader: (StaticInit started|App created|Player loaded|Hotel loaded|StartGame|The hotel view is up)" \
  "$work/err" > "$work/steps"
diff <(printf '%s\n' "AppLoader: StaticInit started" "AppLoader: App created" "AppLoader: Player loaded" \
  "AppLoader: Hotel loaded" "AppLoader: StartGame" "AppLoader: The hotel view is up") "$work/steps"
grep -q "Running GetPlayerFromServer" "$work/err"
grep -q "hotel: frame 5 of hotel 1 saved" "$work/out"
player=$(sed -n 's/^hotel: player \(.*\) loaded$/\1/p' "$work/err")
[ -n "$player" ]
[ -s "$work/data/Player.json" ] && [ -s "$work/data/Player.secret" ]
"$dev" player show "$work/data/Player.json" | grep -q "\"userId\":\"$player\""
# The server knows the player: an order for it is queued (an unknown player is refused).
"$server" order --db "$work/server.sqlite" "$player" rewardItems '{"gem": 5}' > /dev/null
before=$(gems "$work/data")

# A restart loads the same player, merged with the server, and runs the order once.
play "$work/data" --server "$url"
grep -q "Running MergePlayerWithServer" "$work/err"
grep -q "^hotel: player $player loaded$" "$work/err"
[ "$(gems "$work/data")" = $((before + 5)) ]
play "$work/data" --server "$url"
[ "$(gems "$work/data")" = $((before + 5)) ]

# A lost secret file: the player file's own copy restores it, and the sync goes on.
cp "$work/data/Player.secret" "$work/secret"
rm "$work/data/Player.secret"
play "$work/data" --server "$url"
grep -q "Restored the player's secret from the player file" "$work/err"
if grep -q "refused the secret" "$work/err"; then exit 1; fi
grep -q "^hotel: player $player loaded$" "$work/err"
[ -s "$work/data/Player.secret" ]
# The player file keeps the secret, which the developer tool does not show.
"$dev" player show "$work/data/Player.json" | grep -q '"serverSecret":"(kept, not shown)"'
# Nor the secret file's own.
"$dev" player show "$work/data/Player.secret" | grep -q '"secret":"(kept, not shown)"'

# The server down: the local file alone, the game starts all the same, and its progress
# goes up once the server is back on its port.
stop_server
port=${url##*:}
SDL_VIDEODRIVER=offscreen HOTEL_DATA_DIR="$work/data" "$hotel" --software --screenshot "$work/frame.png" --frames 3000 \
  --server "$url" > "$work/out" 2> "$work/err" &
game_pid=$!
for _ in $(seq 600); do
  grep -q "Connection error in MergePlayerWithServer" "$work/err" && break
  sleep 0.05
done
start_server "$port"
wait "$game_pid"
grep -q "Connection error in MergePlayerWithServer" "$work/err"
grep -q "^hotel: player $player loaded$" "$work/err"
grep -q "AppLoader: StartGame" "$work/err"
# (after the failed load: the upload, or its retry every 5 s, finds the server back)
sed -n '/Connection error in MergePlayerWithServer/,$p' "$work/err" | grep -q "Player progress saved to server"
stop_server

# --offline asks no server at all.
play "$work/data" --offline
grep -q "hotel: offline: playing from the local file" "$work/err"
if grep -q "Running MergePlayerWithServer" "$work/err"; then exit 1; fi
grep -q "^hotel: player $player loaded$" "$work/err"

# The default: hotel-server started beside the game, its file in the data folder,
# stopped when the game ends.
play "$work/fresh"
embedded=$(sed -n 's/^hotel: game server started on \(.*\)$/\1/p' "$work/err")
[ -n "$embedded" ]
[ -s "$work/fresh/server.sqlite" ] && [ -s "$work/fresh/Player.secret" ]
grep -q "AppLoader: StartGame" "$work/err"
if python3 -c 'import socket,sys; socket.create_connection((sys.argv[1], int(sys.argv[2])), 1)' \
  127.0.0.1 "${embedded##*:}" 2> /dev/null; then
  echo "the embedded server still runs"; exit 1
fi
echo "ok"
