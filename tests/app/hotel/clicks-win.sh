#!/usr/bin/env bash
# The window played as a player plays: a new player taps play on the hotel view, clicks
# the first level through to a win with injected mouse events (offscreen), continues
# from the win screen once it has counted, and is back in the hotel view, saved at
# level 2 with the coins won; the routine chain ran at the start and after the win and
# ended each time; no frame of the level, its win screen's count and flying coins
# included, read a file; the run's analytics events are in the embedded server's database.
# usage: clicks-win.sh HOTEL HOTEL_DEV CLICKS
set -euo pipefail
hotel=$1
dev=$2
clicks=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

SDL_VIDEODRIVER=offscreen HOTEL_DATA_DIR="$work/data" "$hotel" --software --seed 1 --clicks "$clicks" > "$work/out" 2> "$work/err" || {
  cat "$work/out" "$work/err"
  exit 1
}
cat "$work/out"
grep -q "hotel 1 level 1: won, back in the hotel view with [0-9]* coins, level 2 on the play button" "$work/out"
# The routine chain ran at the start and after the win, and ended each time.
grep -q "AppRoutines: RunHotelViewRoutines - started - context: appStarted" "$work/err"
grep -q "AppRoutines: RunHotelViewRoutines - started - context: levelWin" "$work/err"
[ "$(grep -c "AppRoutines: RunHotelViewRoutines - exit" "$work/err")" -ge 2 ]
if grep -q "missed" "$work/err"; then
  cat "$work/err"
  exit 1
fi
if grep -q "a frame of the running level read" "$work/err"; then grep "a frame of the running level read" "$work/err"; exit 1; fi
"$dev" player show "$work/data/Player.json" > "$work/player.json"
python3 - "$work/player.json" <<'PY'
import json, sys
player = json.load(open(sys.argv[1]))
hotels = player["progress"]["hotels"]
first = next(h for h in hotels if h["id"] == 1)
assert first["level"] == 2, first
PY
"$(dirname "$hotel")/hotel-server" analytics --db "$work/data/server.sqlite" > "$work/analytics"
for event in launch playerLoaded loaded levelStart levelWin counters attribution; do
  grep -q "^event $event [1-9]" "$work/analytics" || { echo "no $event event on the server"; cat "$work/analytics"; exit 1; }
done
# A new player's first reward event is the items the player starts with, after playerLoaded.
python3 - "$work/data/server.sqlite" <<'PY'
import json, sqlite3, sys
events = [(t, json.loads(e)) for t, e in sqlite3.connect(sys.argv[1]).execute(
    "select event_type, event from analytics_events order by seq")]
types = [t for t, _ in events]
first_reward = next(e for t, e in events if t == "reward")
assert first_reward["eventData"]["rewardType"] == "startingItems", first_reward
assert types.index("playerLoaded") < types.index("reward"), types
PY
echo "ok"
