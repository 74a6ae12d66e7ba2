#!/usr/bin/env bash
# A gem pack bought in the window as a player buys it (offscreen): the gems pane
# opens the bank, the pack's buy button the test store's window, whose buy button
# pays; the gems are credited and saved, the bank closes by itself, and the frames
# of the open bank, the store's window, the gems' flight and the view after it are
# saved. Set KEEP_SHOTS=DIR to keep the pictures.
# usage: bank-road.sh HOTEL HOTEL_DEV CLICKS
set -euo pipefail
hotel=$1
dev=$2
clicks=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$work" && SDL_VIDEODRIVER=offscreen HOTEL_DATA_DIR="$work/data" "$hotel" --software --clicks "$clicks") \
  > "$work/out" 2> "$work/err" || {
  cat "$work/out" "$work/err"
  exit 1
}
cat "$work/out"
grep -q "hotel view steps: 8 taken, 0 missed, back in the hotel view with [0-9]* gems" "$work/out"
if grep -q "missed" "$work/err"; then
  cat "$work/err"
  exit 1
fi
for shot in bank store gems-flying gems-landing after; do
  [ -s "$work/$shot.png" ] || { echo "no picture $shot.png"; exit 1; }
done
if [ -n "${KEEP_SHOTS:-}" ]; then
  mkdir -p "$KEEP_SHOTS"
  cp "$work"/*.png "$KEEP_SHOTS"/
fi
"$dev" player show "$work/data/Player.json" > "$work/player.json"
python3 - "$work/player.json" "$work/out" <<'PY'
import json, re, sys
player = json.load(open(sys.argv[1]))
shown = int(re.search(r"with (\d+) gems", open(sys.argv[2]).read()).group(1))
gems = next((i["amount"] for i in player["items"] if i["id"] == "gem"), 0)
assert gems == shown, (gems, shown)
assert gems > 1, "a new player has 1 gem; the pack gives more: %d" % gems
assert player.get("inAppProducts", {}).get("latestTransactions"), "the purchase's transaction is kept"
PY
echo "ok"
