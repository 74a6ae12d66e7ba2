#!/usr/bin/env bash
# A new player at hotel 1 level 2, whose hotel has no sandwich maker yet, taps the
# guests' sandwich orders in the window: Zev goes, shows that he cannot, and the level
# goes on to its end; no tap raises a task error.
# usage: unmakeable-order-road.sh HOTEL CLICKS
set -euo pipefail
hotel=$1
clicks=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/data"
python3 - "$work/data/Player.json" <<'PY'
import json, sys, time
json.dump({"userId": "second-level-player", "version": "1.0.0", "settings": {"lang": "en"},
           "items": [{"id": "coin1", "amount": 0}], "progress": {"hotels": [{"id": 1, "level": 2}]},
           "dailyBonus": {"lastDayNum": 1, "lastRewardTimeSec": int(time.time())}}, open(sys.argv[1], "w"))
PY
SDL_VIDEODRIVER=offscreen HOTEL_DATA_DIR="$work/data" "$hotel" --software --offline --seed 1 --clicks "$clicks" \
  > "$work/out" 2> "$work/err" || true
cat "$work/out"
grep -q "^hotel 1 level 2: \(won\|lost\), back in the hotel view" "$work/out" || { cat "$work/err"; exit 1; }
if grep -q "Unobserved task error" "$work/err"; then grep "Unobserved task error" "$work/err" | sort | uniq -c; exit 1; fi
echo "ok"
