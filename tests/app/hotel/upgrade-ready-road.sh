#!/usr/bin/env bash
# The upgrade-ready popup on the player's road: a player at hotel 1 level 10 whose
# coffee upgrade has arrived starts the game; the popup opens by itself with the van,
# says its message, and at the receive tap brings the upgrade's picture in with the
# popup's "Receive" flare and the upgrade's name under it; continue closes it and the
# hotel view is idle again. In each language the third argument lists (en by default);
# with a folder as fourth argument the popup's two steps are pictured there
# (ready-message-LANG.png, ready-received-LANG.png).
# usage: upgrade-ready-road.sh HOTEL CLICKS [LANGS [PICTURES]]
set -euo pipefail
hotel=$1
clicks=$2
langs=${3:-en}
pictures=${4:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for lang in $langs; do
  rm -rf "$work/data" "$work/shots"
  mkdir -p "$work/data" "$work/shots"
  python3 - "$work/data/Player.json" "$lang" <<'PY'
import json, sys, time
now = int(time.time())
json.dump({"userId": "ready-player", "version": "1.0.0", "settings": {"lang": sys.argv[2]},
           "items": [{"id": "coin1", "amount": 0}, {"id": "gem", "amount": 0}],
           "progress": {"hotels": [{"id": 1, "level": 10,
                                    "upgrades": [{"id": "esCoffee", "tier": 1, "visualTier": 0}]}]},
           "dailyBonus": {"lastDayNum": 1, "lastRewardTimeSec": now}}, open(sys.argv[1], "w"))
PY
  (cd "$work/shots" && SDL_VIDEODRIVER=offscreen HOTEL_DATA_DIR="$work/data" "$hotel" --software --offline --seed 1 \
    --clicks "$clicks") > "$work/out" 2> "$work/err" || true
  fail() { echo "$lang: $1"; cat "$work/out" "$work/err"; exit 1; }
  grep -q "^hotel view steps: 6 taken, 0 missed, back in the hotel view" "$work/out" || fail "a step was missed"
  if grep -q "does not exist" "$work/err"; then fail "the popup's animator lacks a parameter"; fi
  grep -q "hotel: upgrade ready: receive tapped, the name shown \"[^\"]\+\"" "$work/err" ||
    fail "the arrived upgrade is not named"
  for shot in ready-message ready-received; do
    [ -s "$work/shots/$shot.png" ] || fail "no picture $shot"
    if [ -n "$pictures" ]; then mkdir -p "$pictures"; cp "$work/shots/$shot.png" "$pictures/$shot-$lang.png"; fi
  done
done
echo "ok"
