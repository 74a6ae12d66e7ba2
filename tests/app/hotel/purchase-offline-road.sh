#!/usr/bin/env bash
# A paid purchase is never lost: a new player buys a gem pack in the window once the
# game server has gone away; the store takes the payment, nothing is credited yet and a
# message tells the player the purchase waits for its check. At the next start, with
# the game server there, the purchase is checked and credited once, and the store's
# ledger holds nothing unconfirmed any more; a start after that credits nothing again.
# usage: purchase-offline-road.sh HOTEL HOTEL_DEV CLICKS
set -euo pipefail
hotel=$1
dev=$2
clicks=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data"
gems() { "$dev" player show "$work/data/Player.json" | python3 -c 'import json,sys; print(next((i["amount"] for i in json.load(sys.stdin)["items"] if i["id"] == "gem"), 0))'; }
fail() { echo "$1"; cat "$work/out" "$work/err"; exit 1; }

# The game starts with its server (the test store takes its key from it); the server
# goes away once the shop is open, so the purchase's receipt finds no one to check it.
(cd "$work" && SDL_VIDEODRIVER=offscreen HOTEL_DATA_DIR="$work/data" exec "$hotel" --software --clicks "$clicks") \
  > "$work/out" 2> "$work/err" &
game=$!
for _ in $(seq 600); do
  grep -q "hotel: view step bank" "$work/err" && break
  sleep 0.05
done
server=$(pgrep -P "$game" -f hotel-server || true)
[ -n "$server" ] || { kill "$game"; fail "no game server beside the game"; }
kill "$server"
wait "$game" || true
cat "$work/out"
grep -q "hotel view steps: 7 taken, 0 missed, back in the hotel view" "$work/out" || fail "offline: a step was missed"
grep -q "hotel: message closed: \"Your purchase is paid and waits for its check" "$work/err" || fail "offline: no word of the pending purchase"
before=$(gems)
grep -q '"pending": false' "$work/data/test-store.json" || fail "offline: the store holds no paid purchase"

for run in credited again; do
  SDL_VIDEODRIVER=offscreen HOTEL_DATA_DIR="$work/data" "$hotel" --software --screenshot "$work/frame.png" --frames 150 \
    > "$work/out" 2> "$work/err" || fail "online: the start failed"
  after=$(gems)
  if [ "$run" = credited ]; then
    [ "$after" -gt "$before" ] || fail "online: the purchase was not credited ($before gems, then $after)"
    if grep -q '"productId"' "$work/data/test-store.json"; then fail "online: the store still holds the purchase"; fi
    credited=$after
  else
    [ "$after" = "$credited" ] || fail "online: the purchase was credited twice ($credited gems, then $after)"
  fi
done
echo "ok: $before gems offline, $credited once checked"
