#!/usr/bin/env bash
# hotel with a player who has no lives: the start is refused, so no level plays (none
# to win a life back with), the console says why, and the player's lives, items and
# progress stay as they were (the start-up itself records the visit).
# usage: no-lives.sh HOTEL PLAYER_FIXTURE HOTEL_DEV
set -euo pipefail
hotel=$1
fixture=$2
dev=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/data"
cp "$fixture" "$work/data/Player.json"
status=0
SDL_VIDEODRIVER=offscreen HOTEL_DATA_DIR="$work/data" "$hotel" --software --one-level --autoplay --seed 1 \
  --screenshot "$work/frame.png" --frames 3000 > "$work/out" 2> "$work/err" || status=$?
cat "$work/out" "$work/err"
[ "$status" = 1 ]
grep -q "^hotel 1 level 5: not started, no lives left" "$work/out"
grep -q "Cannot start level with zero lives" "$work/err"
grep -q "LevelLoop: hotel 1 level 5: not started, no lives left" "$work/err"
if grep -q "saved to" "$work/out"; then exit 1; fi  # the run ended before its last frame
"$dev" player show "$work/data/Player.json" > "$work/after.json"
python3 - "$fixture" "$work/after.json" <<'PY'
import json, sys
before, after = (json.load(open(path)) for path in sys.argv[1:])
for member in ("lives", "items", "progress"):
    assert before.get(member) == after.get(member), member
PY
echo "ok"
