#!/usr/bin/env bash
# Lives on the player's road, in the window: players with full, partial, extra, no and
# unlimited lives tap play and win the first level (which costs no life) or lose level
# 12 (which costs one), and the lives they come back with, and those the hotel view's
# lives pane shows, are the rules' (a start takes one life, an extra one first; a win
# gives one back, never above five; nothing changes while lives are unlimited; the
# first levels neither take nor give one, and their play button says so, which that of
# level 12 does not). The player without lives meets the no-lives
# popup, which counts down to the next life, and buys a life for 10 gems there.
# With a folder as third argument the no-lives popup is pictured there (no-lives.png).
# usage: lives-road.sh HOTEL WIN_CLICKS [PICTURES]
set -euo pipefail
hotel=$1
win_clicks=$2
pictures=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "1.0 desk:checkIn" > "$work/lose.clicks"

# NAME LEVEL LIVES GEMS CLICKS OUTCOME AFTER BEFORE; LIVES is the stored lives record,
# NOW standing for the time of the run (Unix s). 3540 s to refill: 2 lives missing.
rows=(
  "new-player|1|{}|0|$win_clicks|won|5|5"
  "partial-first-level|1|{\"livesRefillTimeEnd\": NOW+3540}|0|$win_clicks|won|3|3"
  "full|12|{}|0|$work/lose.clicks|lost|4|5"
  "partial|12|{\"livesRefillTimeEnd\": NOW+3540}|0|$work/lose.clicks|lost|2|3"
  "extra|12|{\"extraLives\": 1}|0|$work/lose.clicks|lost|5|6"
  "unlimited|12|{\"unlimitedLivesTimeEnd\": NOW+3600}|0|$work/lose.clicks|lost|unlimited|unlimited"
  "none-bought|12|{\"livesRefillTimeEnd\": NOW+8940}|10|$work/lose.clicks|lost|0|0"
)
# The players run side by side, each in a window and a data folder of its own.
for row in "${rows[@]}"; do
  IFS='|' read -r name level lives gems clicks outcome after before <<< "$row"
  dir="$work/$name"
  mkdir -p "$dir/data"
  python3 - "$dir/data/Player.json" "$level" "$lives" "$gems" <<'PY'
import json, sys, time
out, level, lives, gems = sys.argv[1], int(sys.argv[2]), sys.argv[3], int(sys.argv[4])
now = int(time.time())
player = {"userId": "lives-player", "version": "1.0.0", "settings": {"lang": "en"},
          "items": [{"id": "coin1", "amount": 100}, {"id": "gem", "amount": gems}],
          "lives": eval(lives, {"NOW": now}),
          "progress": {"hotels": [{"id": 1, "level": level}]},
          "dailyBonus": {"lastDayNum": 1, "lastRewardTimeSec": now}}
json.dump(player, open(out, "w"))
PY
  (cd "$dir" && SDL_VIDEODRIVER=offscreen HOTEL_DATA_DIR="$dir/data" HOTEL_ROAD_PICTURES="$dir/shots" "$hotel" --software \
    --offline --seed 1 --clicks "$clicks") > "$dir/out" 2> "$dir/err" &
done
wait || true
for row in "${rows[@]}"; do
  IFS='|' read -r name level lives gems clicks outcome after before <<< "$row"
  dir="$work/$name"
  expected="hotel 1 level $level: $outcome, back in the hotel view with [0-9]* coins, level [0-9]* on the play button, $after lives ($before before), 0 second chances taken; the lives pane shows $after"
  if ! grep -q "$expected" "$dir/out"; then
    echo "$name: expected \"$expected\""
    cat "$dir/out" "$dir/err"
    exit 1
  fi
  echo "$name: $(cat "$dir/out")"
done

# Where the player decides (the play button; from level 7 on the start popup too) a
# free level says it costs no life, and a level that costs one says nothing of it (a
# level's number is held to its word by a space that does not break).
for row in "new-player|the play button for level 1: \"This level costs no life\"" \
           "full|the play button for level 12: no word of a free life" \
           "full|start-level popup \"Level.12\": no word of a free life"; do
  IFS='|' read -r name expected <<< "$row"
  grep -q "hotel: $expected" "$work/$name/err" ||
    { echo "$name: expected \"$expected\""; grep "play button\|start-level popup" "$work/$name/err"; exit 1; }
done

# The player without lives was shown the time to the next life and bought one, on a
# button that says it is one.
grep -q "hotel: no lives: \"Next life in [0-9][0-9]:[0-9][0-9]\", tapped \"One life for .* 10\"" "$work/none-bought/err" ||
  { echo "no countdown or no life to buy"; grep "no lives" "$work/none-bought/err"; exit 1; }
grep -q "hotel: road: no-lives popup pictured" "$work/none-bought/err"
if [ -n "$pictures" ]; then
  mkdir -p "$pictures"
  cp "$work/none-bought/shots"/no-lives-*.png "$pictures/no-lives.png"
fi
echo "ok"
