#!/usr/bin/env bash
# The game's start in the window for a player past hotel 1 level 5 whose hotel is not
# fully upgraded: with too few coins for the recommended upgrade the upgrades popup
# does not open by itself; with the coins for it, it does. Each start twice, as a
# player who comes back does.
# usage: upgrades-at-start.sh HOTEL PLAYER_FIXTURE
set -euo pipefail
hotel=$1
fixture=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

start() {  # COINS: two starts of a player at hotel 1 level 10 with that many coins
  rm -rf "$work/data"
  mkdir -p "$work/data"
  python3 - "$fixture" "$work/data/Player.json" "$1" <<'PY'
import json, sys, time
player = json.load(open(sys.argv[1]))
player["lives"] = {}
player["dailyBonus"] = {"lastDayNum": 1, "lastRewardTimeSec": int(time.time())}  # today's gift taken
player["items"] = [{"id": "coin1", "amount": int(sys.argv[3])}, {"id": "gem", "amount": 0}]
player["progress"]["hotels"][0]["level"] = 10
player["tutorial"] = {"lastCompletedLessonId": 100}  # the lessons up to level 10 behind the player
json.dump(player, open(sys.argv[2], "w"))
PY
  : > "$work/err"
  for _ in 1 2; do
    SDL_VIDEODRIVER=offscreen HOTEL_DATA_DIR="$work/data" "$hotel" --software --offline \
      --screenshot "$work/frame.png" --frames 120 > "$work/out" 2>> "$work/err" || { cat "$work/out" "$work/err"; exit 1; }
  done
  grep -c "UpgradesPopupCtl: The upgrades popup opens by itself" "$work/err" || true
}

[ "$(start 0)" = 0 ] || { echo "the upgrades popup opened by itself with nothing to buy"; cat "$work/err"; exit 1; }
[ "$(start 100000)" = 2 ] || { echo "the upgrades popup did not open with the coins for the recommended upgrade"; cat "$work/err"; exit 1; }
echo "ok"
