#!/usr/bin/env bash
# hotel with a player who has no lives: the start is refused, so no level plays (none
# to win a life back with), the console says why, and the player file stays as it was.
# usage: no-lives.sh HOTEL PLAYER_FIXTURE
set -euo pipefail
hotel=$1
fixture=$2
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
cmp "$fixture" "$work/data/Player.json"
echo "ok"
