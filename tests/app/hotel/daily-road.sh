#!/usr/bin/env bash
# The daily bonus collected in the window as a player collects it (offscreen): for a
# player due a gift the popup opens by itself at the start, its collect button is
# tapped, the gift flies to the popup's panes and the popup closes by itself; the player
# file then holds the streak one day on (day 5 stays day 5) with the day's coins and
# gems credited, and the frames of the tap, the flight and the view after it are saved.
# A broken streak is started over (the warning first) and day 1 collected.
# Set KEEP_SHOTS=DIR to keep the pictures (by the day collected).
# usage: daily-road.sh HOTEL HOTEL_DEV COLLECT_CLICKS START_OVER_CLICKS PLAYER_FIXTURE
set -euo pipefail
hotel=$1
dev=$2
collect_clicks=$3
start_over_clicks=$4
fixture=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# ROAD LAST_DAY_COLLECTED HOURS_AGO DAY_COLLECTED COINS GEMS
while read -r road last hours day coins gems; do
  if [ "$road" = collect ]; then
    clicks=$collect_clicks steps=5 shots="collect flying landing after"
  else
    clicks=$start_over_clicks steps=8 shots="warning day1 flying landing after"
  fi
  rm -rf "$work/data" "$work"/*.png
  mkdir -p "$work/data"
  python3 - "$fixture" "$work/data/Player.json" "$last" "$hours" <<'PY'
import json, sys, time
player = json.load(open(sys.argv[1]))
player["dailyBonus"] = {"lastDayNum": int(sys.argv[3]), "lastRewardTimeSec": int(time.time()) - int(sys.argv[4]) * 3600}
json.dump(player, open(sys.argv[2], "w"))
PY
  started=$(date +%s)
  status=0
  (cd "$work" && SDL_VIDEODRIVER=offscreen HOTEL_DATA_DIR="$work/data" "$hotel" --software --clicks "$clicks") \
    > "$work/out" 2> "$work/err" || status=$?
  [ "$status" = 0 ] || {
    echo "day $day: the run failed"
    cat "$work/out" "$work/err"
    exit 1
  }
  cat "$work/out"
  grep -q "hotel view steps: $steps taken, 0 missed, back in the hotel view" "$work/out" || {
    cat "$work/err"
    exit 1
  }
  for shot in $shots; do
    [ -s "$work/daily-$shot.png" ] || { echo "day $day: no picture daily-$shot.png"; exit 1; }
  done
  if [ -n "${KEEP_SHOTS:-}" ]; then
    mkdir -p "$KEEP_SHOTS/$road-day$day"
    cp "$work"/*.png "$KEEP_SHOTS/$road-day$day"/
  fi
  "$dev" player show "$work/data/Player.json" > "$work/player.json"
  python3 - "$fixture" "$work/player.json" "$started" "$day" "$coins" "$gems" <<'PY'
import json, sys
before, after = (json.load(open(path)) for path in sys.argv[1:3])
started, day, coins, gems = (int(v) for v in sys.argv[3:])
amount = lambda player, id: next((i["amount"] for i in player["items"] if i["id"] == id), 0)
bonus = after.get("dailyBonus", {})
assert bonus.get("lastDayNum") == day, ("streak", bonus, day)
assert bonus.get("lastRewardTimeSec", 0) >= started, ("collected now", bonus, started)
assert amount(after, "coin1") == amount(before, "coin1") + coins, ("coins", amount(after, "coin1"))
assert amount(after, "gem") == amount(before, "gem") + gems, ("gems", amount(after, "gem"))
PY
  echo "$road: day $day collected: +$coins coins, +$gems gems"
done <<'CASES'
collect 2 20 3 300 1
collect 5 30 5 600 2
start-over 3 50 1 200 0
CASES
echo "ok"
