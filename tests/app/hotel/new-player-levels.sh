#!/usr/bin/env bash
# A new player's first levels of hotel 1 in the window, as a player plays them: a fresh
# data folder, the lessons live, every level's guests, dishes and rooms tapped through
# the window, the road taken from a tap on the hotel view's play button after each win,
# each gift opened and claimed with taps. Every lesson runs in its turn (none begins with
# the one before it left undone); every level is won on its own win screen, continued
# once it has counted (none skipped, a lesson waiting for it or not);
# a new player who wins every level keeps his five lives at each step, as the hotel
# view's pane shows them; no level plans an order no station of the hotel makes, no tap
# raises a task error, and the player is saved past the last level.
# With a language the device speaks it; with a folder each popup answered is pictured there.
# usage: new-player-levels.sh HOTEL CLICKS LAST_LEVEL [LANG [PICTURES]]
set -euo pipefail
hotel=$1
clicks=$2
last=$3
lang=${4:-}
pictures=${5:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data"
shots=${pictures:-$work/shots}
# The device's language, as a new player brings it.
[ -z "$lang" ] || export LANG=$lang LC_ALL= LC_MESSAGES=
SDL_VIDEODRIVER=offscreen HOTEL_DATA_DIR="$work/data" HOTEL_ROAD_PICTURES="$shots" "$hotel" --software --seed 1 \
  --clicks "$clicks" > "$work/out" 2> "$work/err" || { cat "$work/out" "$work/err"; exit 1; }
cat "$work/out"
fail() { echo "$1"; cat "$work/err"; exit 1; }
lines=$(grep -c "^hotel 1 level " "$work/out")
[ "$(grep -c "^hotel 1 level [0-9]*: won, back in the hotel view with [0-9]* coins, level [0-9]* on the play button, 5 lives (5 before), 0 second chances taken; the lives pane shows 5; its win screen continued; orders no station makes: none$" "$work/out")" -eq "$lines" ] ||
  fail "a level was not won with five lives kept, its win screen continued and every order makeable"
grep -q "^hotel 1 level [0-9]*: won, back in the hotel view with [0-9]* coins, level $((last + 1)) on the play button" "$work/out" ||
  fail "level $last was not the last won"
# One win screen for each level, each continued.
[ "$(grep -c "^hotel: win screen continued after counting" "$work/err")" -eq "$last" ] || fail "a win screen was skipped"
for fault in "Unobserved task error" "could not be shown" "missed" "lesson uncompleted" "is not shown"; do
  if grep -q "$fault" "$work/err"; then grep "$fault" "$work/err"; fail "the run met \"$fault\""; fi
done
echo "ok"
