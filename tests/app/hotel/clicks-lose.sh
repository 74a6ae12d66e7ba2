#!/usr/bin/env bash
# The lose road played in the window: a player at hotel 1 level 12 with 5 lives and 60
# gems taps play and the start popup's play, checks one guest in and lets the level
# run out, takes the second chance (20 gems), runs out again, gives it up, closes the
# lose popup and is back in the hotel view with one life fewer and 40 gems, still at
# level 12; the player file says so.
# usage: clicks-lose.sh HOTEL HOTEL_DEV PLAYER_FIXTURE
set -euo pipefail
hotel=$1
dev=$2
fixture=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/data"
cp "$fixture" "$work/data/Player.json"
echo "1.0 desk:checkIn" > "$work/taps"
status=0
SDL_VIDEODRIVER=offscreen HOTEL_DATA_DIR="$work/data" "$hotel" --software --seed 1 --clicks "$work/taps" \
  --second-chances 1 > "$work/out" 2> "$work/err" || status=$?
cat "$work/out"
[ "$status" = 1 ] || { cat "$work/err"; exit 1; }  # a lost level is the run's failure
grep -q "hotel 1 level 12: lost, back in the hotel view with [0-9]* coins, level 12 on the play button, 4 lives (5 before), 1 second chances taken" "$work/out" || { cat "$work/err"; exit 1; }
grep -q "second chance 1 taken" "$work/err"
if grep -q "a frame of the running level read" "$work/err"; then grep "a frame of the running level read" "$work/err"; exit 1; fi
"$dev" player show "$work/data/Player.json" > "$work/player.json"
python3 - "$work/player.json" <<'PY'
import json, sys
player = json.load(open(sys.argv[1]))
first = next(h for h in player["progress"]["hotels"] if h["id"] == 1)
assert first["level"] == 12, first
gems = next(i["amount"] for i in player["items"] if i["id"] == "gem")
assert gems == 40, gems
assert player["lives"].get("livesRefillTimeEnd", 0) > 0, player["lives"]
PY
echo "ok"
