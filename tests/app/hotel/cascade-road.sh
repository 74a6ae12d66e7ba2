#!/usr/bin/env bash
# The cascade played in the window (offscreen), in English and in Russian, against
# hotel-server serving the shipped live events: a player at hotel 2 level 23 whose last
# won level collected 12 rooms of their guests' colour for the room colours cascade. On
# the hotel view (the gold kitty's popup seen today) the bar's icons fly in and it fills, slot 1 (10 rooms) is full and its
# reward bounces, the gift screen pays its confetti, the bar shows slot 2 with the 2
# rooms to spare; the bar's tap opens the main popup, its info the start popup. Each
# showing is saved as a picture (in PICTURES, when given, by language).
# usage: cascade-road.sh HOTEL CLICKS PLAYER HAPPENINGS [PICTURES]
set -uo pipefail
hotel=$1
clicks=$2
player=$3
happenings=$4
work=$(mktemp -d)
pictures=${5:-$work/pictures}
server_pid=""
trap '[ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null; rm -rf "$work"' EXIT
server="$(dirname "$hotel")/hotel-server"
dev="$(dirname "$hotel")/hotel-dev"
"$server" --db "$work/db.sqlite" --port 0 --happenings "$happenings" > "$work/server.out" 2>/dev/null &
server_pid=$!
for _ in $(seq 100); do grep -q "^listening on" "$work/server.out" && break; sleep 0.05; done
port=$(sed -n 's/^listening on .*://p' "$work/server.out")
[ -n "$port" ] || { echo "FAILED: hotel-server did not start"; exit 1; }

fail() { echo "FAILED: $*" >&2; cat "$work/out" "$work/err" >&2; exit 1; }
for lang in en ru; do
  rm -rf "$work/data"
  mkdir -p "$work/data"
  # The cascade's record as a won level left it: 12 collected, the start popup seen.
  python3 - "$player" "$lang" "$work/data/Player.json" <<'PY'
import json, sys, time
player = json.load(open(sys.argv[1]))
player["settings"]["lang"] = sys.argv[2]
player["userId"] += "-" + sys.argv[2]
now = int(time.time() * 1000)
player["happenings"]["happenings"] = [{
    "id": 304, "activated": now - 60_000, "lastPopupShownDate": now // 1000 - 60,
    "cascade": {"currentSlotId": 0, "lastCollectedTargetCount": 12, "lastSavedTargetCount": 0,
                "lastStartPopupShownDate": now - 60_000, "notAppliedRewards": []}},
    # The gold kitty's popup was seen today: it does not open by itself.
    {"id": 302, "activated": now - 60_000, "lastPopupShownDate": now // 1000 - 60, "lastPopupState": 1}]
json.dump(player, open(sys.argv[3], "w"))
PY
  env SDL_VIDEODRIVER=offscreen HOTEL_DATA_DIR="$work/data" HOTEL_ROAD_CASCADE="$pictures/$lang" "$hotel" --software \
    --seed 1 --clicks "$clicks" --server "http://127.0.0.1:$port" > "$work/out" 2> "$work/err"
  grep -q "^the cascade's road done" "$work/out" || fail "$lang: the cascade's road"
  from=0
  for step in "the cascade's bar on the hotel view, its target's icons flying in" "the cascade's bar filling" \
    "the filled slot's reward bouncing" "the gift screen of the filled slot, opened" "the slot's reward, claimed" \
    "the cascade's bar at the next slot, tapped" "the cascade's main popup, its info tapped" \
    "the cascade's start popup, closed" "back on the hotel view"; do
    n=$(tail -n +"$((from + 1))" "$work/err" | grep -n -m1 -F "hotel: season road: $step" | cut -d: -f1)
    [ -n "$n" ] || fail "$lang: no step \"$step\" after line $from"
    from=$((from + n))
  done
  ! grep -q "hotel: season road: error" "$work/err" || fail "$lang: errors on the road"
  for picture in 1-bar-icons-flying.png 2-bar-filling.png 3-reward-bounce.png 4-gift-screen.png 5-reward-claimed.png \
    6-bar-next-slot.png 7-main-popup.png 8-start-popup.png; do
    [ "$(head -c 8 "$pictures/$lang/$picture" 2>/dev/null | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
      fail "$lang: no picture $picture"
  done
  # Slot 1 filled and paid; slot 2 holds the 2 to spare.
  "$dev" player show "$work/data/Player.json" > "$work/player.json" || fail "$lang: the saved player"
  python3 - "$work/player.json" <<'PY' || fail "$lang: the cascade's state"
import json, sys
player = json.load(open(sys.argv[1]))
cascade = next(h for h in player["happenings"]["happenings"] if h["id"] == 304)["cascade"]
assert cascade["currentSlotId"] == 1 and cascade["lastSavedTargetCount"] == 2, cascade
assert cascade.get("lastCollectedTargetCount", 0) == 0 and cascade["notAppliedRewards"] == [], cascade
items = {i["id"]: i["amount"] for i in player["items"]}
assert items.get("confetti") == 1, items
PY
done
echo "cascade road: passed"
