#!/usr/bin/env bash
# The admin panel in the window (offscreen) as a developer reaches it: a first run
# makes the player on the game server, hotel-server admin-grant gives that player the
# developer tools, and the next run's initial load carries the grant: the hotel
# view's admin button opens the panel and each tab of its toolbar is tapped and its
# frame saved; then the tutorial tab starts the item and the skins lessons, one run each,
# and their test panes over the level are saved. Set KEEP_SHOTS=DIR to keep the pictures.
# usage: adm-road.sh HOTEL HOTEL_DEV HOTEL_SERVER CLICKS
set -euo pipefail
hotel=$1
dev=$2
server=$3
clicks=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run() {
  (cd "$work" && SDL_VIDEODRIVER=offscreen HOTEL_DATA_DIR="$work/data" "$hotel" --software "$@")
}

run --screenshot "$work/first.png" --frames 30 > "$work/out0" 2> "$work/err0" || { cat "$work/out0" "$work/err0"; exit 1; }

player=$("$dev" player show "$work/data/Player.json" | python3 -c "import json, sys; print(json.load(sys.stdin)['userId'])")
"$server" admin-grant --db "$work/data/server.sqlite" "$player" --hours 1

run --clicks "$clicks" > "$work/out" 2> "$work/err" || true
if grep -q "missed:" "$work/err"; then
  cat "$work/out" "$work/err"
  exit 1
fi
grep -q "hotel view steps: 34 taken, 0 missed" "$work/out" || { cat "$work/out" "$work/err"; exit 1; }
for tab in main main-sections start-level happenings happenings-edit popups integrations tutorial achievements achievements-edit tutorial-set lesson-demo; do
  [ -s "$work/adm-$tab.png" ] || { echo "no picture adm-$tab.png"; exit 1; }
done
[ -s "$work/test-safe-area.png" ] || { echo "no picture test-safe-area.png"; exit 1; }
# The developer lessons' test panes over the loop level each starts from the tutorial tab.
for pane in item skins; do
  run --clicks "$(dirname "$clicks")/adm-$pane-pane-road.clicks" > "$work/out-$pane" 2> "$work/err-$pane" || true
  grep -q "hotel view steps: 4 taken, 0 missed" "$work/out-$pane" || { cat "$work/out-$pane" "$work/err-$pane"; exit 1; }
  [ -s "$work/adm-$pane-pane.png" ] || { echo "no picture adm-$pane-pane.png"; exit 1; }
done
# The presses reached the player file: the daily bonus's day, the last lesson set from
# the lesson's row, the achievement book's flag.
"$dev" player show "$work/data/Player.json" | python3 -c "
import json, sys
player = json.load(sys.stdin)
tutorial = player.get('tutorial', {})
bonus = player.get('dailyBonus', {})
sys.exit(0 if tutorial.get('lastCompletedLessonId') == 20 and tutorial.get('achievementBookComplete')
         and bonus.get('lastDayNum') == 3 else 1)" ||
  { echo "the panel's presses did not reach the player file"; "$dev" player show "$work/data/Player.json"; exit 1; }
if [ -n "${KEEP_SHOTS:-}" ]; then
  mkdir -p "$KEEP_SHOTS"
  cp "$work"/adm-*.png "$work"/test-*.png "$KEEP_SHOTS"/
fi
echo "ok"
