#!/usr/bin/env bash
# A new player's first run in the window (offscreen): the first level starts under the
# first lesson, whose bubbles the scripted player answers as hotel-dev lesson does (an
# empty tap script: the lesson leads), the level timer stands still while they wait,
# the level is handed over and won; back in the hotel view the next lesson has the player
# buy the cleaner's next tier and tap the play button, which starts level 2 under the
# coins-goal lesson; that level is won too and the player is saved at level 3 with lesson
# 30 the last recorded. The bubbles of lesson 10's steps 2, 3, 8 and 12, lesson 20's steps
# 3 and 6 and lesson 30's step 7 are saved as pictures in each language.
# usage: first-level-lesson.sh HOTEL HOTEL_DEV LANG [PICTURES_DIR]
set -euo pipefail
hotel=$1
dev=$2
lang=$3
pictures=${4:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

: > "$work/empty.clicks"
(cd "$work" && SDL_VIDEODRIVER=offscreen HOTEL_DATA_DIR="$work/data" HOTEL_ROAD_LESSON_PICTURES="$work/pics" LANG="$lang" \
  "$hotel" --software --offline --clicks "$work/empty.clicks") > "$work/out" 2> "$work/err" || {
  cat "$work/out" "$work/err"
  exit 1
}
cat "$work/out"
grep -q "hotel 1 level 1: won, back in the hotel view with [0-9]* coins, level 3 on the play button" "$work/out"
if grep -q "its element is not on screen" "$work/err"; then
  grep "its element is not on screen" "$work/err"
  exit 1
fi
for shot in 10-step-{2,3,4,6,7,8,9,11,12,13,14} 20-step-{2,3,4,6} 30-step-{5,6,7,8,9}; do
  test -s "$work/pics/lesson-$shot.png" || { echo "no bubble of lesson $shot"; ls "$work/pics"; exit 1; }
done
"$dev" player show "$work/data/Player.json" > "$work/player.json"
python3 - "$work/player.json" <<'PY'
import json, sys
player = json.load(open(sys.argv[1]))
first = next(h for h in player["progress"]["hotels"] if h["id"] == 1)
assert first["level"] == 3, first
assert player["tutorial"]["lastCompletedLessonId"] == 30, player.get("tutorial")
cleaner = next(u for u in first["upgrades"] if u["id"] == "esCleaner")
assert cleaner["tier"] == 2 or "deliveryTime" in cleaner, cleaner
PY
if [ -n "$pictures" ]; then
  mkdir -p "$pictures"
  for shot in 10-step-{2,3,8,12} 20-step-{3,6} 30-step-7; do cp "$work/pics/lesson-$shot.png" "$pictures/lesson-$shot-$lang.png"; done
fi
echo "ok"
