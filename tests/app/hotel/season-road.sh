#!/usr/bin/env bash
# The season pass and the gold kitty played in the window (offscreen), in English and in
# Russian, against hotel-server serving a season open from hotel 1 on: the season pass
# icon on the hotel view opens its screen; the first level won with clicks counts its
# tokens on the icon; the screen's golden ticket opens the gold screen, the purchase goes
# through the test store, the purchase-done screen and the perks follow, and the screen
# shows the gold row open. A player in hotel 2 with a full kitty opens it from its icon
# and buys it through the test store: its score is paid as gems and the kitty is empty.
# Each showing is saved as a picture (in PICTURES, when given, by language).
# usage: season-road.sh HOTEL CLICKS SEASON_PLAYER KITTY_PLAYER HAPPENINGS [PICTURES]
set -uo pipefail
hotel=$1
clicks=$2
season_player=$3
kitty_player=$4
happenings=$5
work=$(mktemp -d)
pictures=${6:-$work/pictures}
server_pid=""
trap '[ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null; rm -rf "$work"' EXIT
server="$(dirname "$hotel")/hotel-server"
dev="$(dirname "$hotel")/hotel-dev"
# A server for tests, whose test store's key the game finds in its data folder.
echo '{"receiptKeys":{"test":"season-road-test-store-key-of-forty-chars"}}' > "$work/store-keys.json"
"$server" --db "$work/db.sqlite" --port 0 --happenings "$happenings" --store-keys "$work/store-keys.json" --for-tests \
  > "$work/server.out" 2>/dev/null &
server_pid=$!
for _ in $(seq 100); do grep -q "^listening on" "$work/server.out" && break; sleep 0.05; done
port=$(sed -n 's/^listening on .*://p' "$work/server.out")
[ -n "$port" ] || { echo "FAILED: hotel-server did not start"; exit 1; }

fail() { echo "FAILED: $*" >&2; cat "$work/out" "$work/err" >&2; exit 1; }
# The player file in a data folder of its own, in the language asked.
player_in() {
  rm -rf "$work/data"
  mkdir -p "$work/data"
  cp "$work/store-keys.json" "$work/data/server-store-keys.json"
  python3 - "$1" "$2" "$work/data/Player.json" <<'PY'
import json, sys
player = json.load(open(sys.argv[1]))
player["settings"]["lang"] = sys.argv[2]
# A player of its own on the server for each language.
player["userId"] += "-" + sys.argv[2]
json.dump(player, open(sys.argv[3], "w"))
PY
}
# Each step in its order, its picture a PNG.
steps_in_order() {
  local from=0 n
  for step in "$@"; do
    n=$(tail -n +"$((from + 1))" "$work/err" | grep -n -m1 -F "hotel: season road: $step" | cut -d: -f1)
    [ -n "$n" ] || fail "$lang: no step \"$step\" after line $from"
    from=$((from + n))
  done
  ! grep -q "did not come" "$work/err" || fail "$lang: a screen did not come"
}
pictures_made() {  # FOLDER PICTURE...
  local folder=$1
  shift
  for picture in "$@"; do
    [ "$(head -c 8 "$folder/$picture" 2>/dev/null | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$lang: no picture $picture"
  done
}
run() {  # ROAD_VARIABLE FOLDER
  env SDL_VIDEODRIVER=offscreen HOTEL_DATA_DIR="$work/data" "$1=$2" "$hotel" --software --seed 1 --clicks "$clicks" \
    --server "http://127.0.0.1:$port" > "$work/out" 2> "$work/err"
}

for lang in en ru; do
  player_in "$season_player" "$lang"
  run HOTEL_ROAD_SEASON "$pictures/$lang/season"
  [ $? = 0 ] || fail "$lang: the season pass's run"
  grep -q "^hotel 1 level 1: won, back in the hotel view" "$work/out" || fail "$lang: the level won"
  steps_in_order "the season pass icon on the hotel view, tapped" "the season pass screen, opened by the icon, closed" \
    "the win's tokens counted on the icon: + 10" "the season pass screen after the win, its golden ticket tapped" \
    "the gold screen, its purchase tapped" "the test store asks for the purchase, and buys" \
    "the purchase done screen, closed" "the golden pass's perks, claimed" \
    "the season pass screen with the gold row open, closed" "back on the hotel view"
  pictures_made "$pictures/$lang/season" 1-hotel-view-icon.png 2-season-pass-screen.png 3-win-tokens-1.png \
    4-season-pass-after-win.png 5-gold-screen.png 6-test-store.png 7-purchase-done.png 8-golden-pass-perks.png 9-gold-row.png

  player_in "$kitty_player" "$lang"
  run HOTEL_ROAD_KITTY "$pictures/$lang/kitty"  # no level is played: its exit is not a win
  grep -q "^the gold kitty's road done" "$work/out" || fail "$lang: the kitty's road"
  steps_in_order "the gold kitty icon on the hotel view, tapped" "the full kitty, its purchase tapped" \
    "the test store asks for the purchase, and buys" "the kitty bought, its gems given" "back on the hotel view with the gems"
  pictures_made "$pictures/$lang/kitty" 1-hotel-view-kitty.png 2-kitty-full.png 3-test-store.png 4-kitty-bought.png \
    5-hotel-view-gems.png
  # Bought once: the kitty's 1000 paid out on top of the 60 gems, the kitty empty.
  "$dev" player show "$work/data/Player.json" > "$work/player.json" || fail "$lang: the saved player"
  python3 - "$work/player.json" <<'PY' || fail "$lang: the kitty's gems"
import json, sys
items = {i["id"]: i["amount"] for i in json.load(open(sys.argv[1]))["items"]}
assert items.get("gem") == 1060, items
assert items.get("piggyScore5", 0) == 0, items
PY
done
echo "season road: passed"
