#!/usr/bin/env bash
# A station lesson of a later hotel in the window (offscreen): a player at the lesson's
# level, with the upgrades its admin set-up gives, starts the level from the hotel view;
# the lesson starts on that start, and the scripted player answers its bubbles as
# hotel-dev lesson does. Every bubble step is saved as a picture and none of them misses
# its highlighted element. (The road's taps know hotel 1's stations only: the level the
# lesson hands over is not expected to be won.)
# usage: station-lesson.sh HOTEL HOTEL_DEV LANG LESSON_ID [PICTURES_DIR]
set -euo pipefail
hotel=$1
dev=$2
lang=$3
lesson=$4
pictures=${5:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/data"
"$dev" player new --id "station-$lesson" --out "$work/new.json" --plain
python3 - "$work/new.json" "$work/data/Player.json" "$lang" "$lesson" <<'PY'
import json, sys
source, target, lang, lesson = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
HOTEL1 = [("esCleaner", 2), ("esRoom", 2), ("esReception", 1), ("esCoffeeMaker", 1), ("esCoffee", 2),
          ("esSandwichMaker", 1), ("esSandwich", 1)]
HOTEL3 = [("bcCleaner", 1), ("bcRoomBlue", 1), ("bcRoomGreen", 1), ("bcRoomMagenta", 1), ("bcReception", 1),
          ("bcMulledWinePot", 1), ("bcMulledWine", 1)]
HOTEL4 = [("rpCleaner", 2), ("rpReception", 2), ("rpRoomTurquoise", 2), ("rpRoomOrange", 2), ("rpRoomYellow", 2),
          ("rpTandoor", 2), ("rpChicken", 2), ("rpTeaMaker", 1), ("rpGingerTea", 1)]
HOTEL5 = ["riGarbageRecycling", "riRoomBlue", "riRoomPink", "riRoomGreen", "riReception"]
# lesson: hotel, level, predecessor, the hotel's upgrade tiers
LESSONS = {
    330: (3, 4, 320, HOTEL3),
    440: (4, 7, 430, HOTEL4),
    450: (4, 9, 440, HOTEL4 + [("rpParking", 1)]),
    540: (5, 4, 530, [(u, 1) for u in HOTEL5] + [("riBlender", 1), ("riSmoothie", 1), ("riGrilledTuna", 1)]),
    560: (5, 9, 550, [(u, 1) for u in HOTEL5] + [("riBlender", 1), ("riSmoothie", 1), ("riGrill", 1),
                                                  ("riGrilledTuna", 1)]),
    250: (2, 6, 240, [("llCleaner", 1), ("llRoomRed", 1), ("llRoomGreen", 1), ("llRoomYellow", 1), ("llReception", 1),
                      ("llSangriaPot", 1), ("llSangria", 1), ("llPaella", 1)]),
    300: (2, 10, 260, [("llCleaner", 1), ("llRoomRed", 1), ("llRoomGreen", 1), ("llRoomYellow", 1), ("llReception", 1),
                       ("llSangriaPot", 1), ("llSangria", 1), ("llPaella", 1)]),
    280: (2, 14, 270, [("llCleaner", 1), ("llRoomRed", 1), ("llRoomGreen", 1), ("llRoomYellow", 1), ("llReception", 1),
                       ("llSangriaPot", 1), ("llSangria", 1), ("llKitchen", 1), ("llPaella", 1)]),
    530: (5, 3, 520, [(u, 1) for u in HOTEL5] + [("riSmoothie", 1), ("riGrilledTuna", 1)]),
    550: (5, 7, 540, [(u, 1) for u in HOTEL5] + [("riBlender", 1), ("riSmoothie", 1), ("riGrilledTuna", 1)]),
    570: (5, 13, 560, [(u, 1) for u in HOTEL5] + [("riBlender", 1), ("riSmoothie", 1), ("riGrill", 1),
                                                   ("riGrilledTuna", 1), ("riSouvenirRack", 1), ("riIngredientsDrinks", 1)]),
    580: (5, 20, 570, [(u, 1) for u in HOTEL5] + [("riBlender", 1), ("riSmoothie", 1), ("riGrill", 1),
                                                   ("riGrilledTuna", 1), ("riSouvenirRack", 1), ("riIngredientsDrinks", 1),
                                                   ("riCoconutSmoothie", 1)]),
}
hotel, level, predecessor, tiers = LESSONS[lesson]
player = json.load(open(source))
hotels = [{"id": 1, "level": 41, "chapterLevel": 41, "upgrades": [{"id": u, "tier": t} for u, t in HOTEL1]}]
hotels += [{"id": h, "level": 81, "chapterLevel": 81} for h in range(2, hotel)]
hotels.append({"id": hotel, "level": level, "chapterLevel": level, "upgrades": [{"id": u, "tier": t} for u, t in tiers]})
player["progress"]["hotels"] = hotels
player["tutorial"] = {"lastCompletedLessonId": predecessor, "achievementBookComplete": True, "wardrobeFirstSuit": True,
                      "wardrobeAvatars": True}
player["settings"]["lang"] = lang
player["items"] = [{"id": "coin1", "amount": 900}, {"id": "gem", "amount": 50}]
json.dump(player, open(target, "w"))
PY
: > "$work/empty.clicks"
# The window's exit code tells the level's end, which is not asked here.
(cd "$work" && SDL_VIDEODRIVER=offscreen HOTEL_DATA_DIR="$work/data" HOTEL_ROAD_LESSON_PICTURES="$work/pics" LANG="$lang" \
  "$hotel" --software --offline --clicks "$work/empty.clicks") > "$work/out" 2> "$work/err" || true
grep -q "back in the hotel view" "$work/out" || { cat "$work/out" "$work/err"; exit 1; }
if grep -q "its element is not on screen" "$work/err"; then
  grep "its element is not on screen" "$work/err"
  exit 1
fi
# The steps with a bubble, from the lesson's own dump.
steps=$("$dev" lesson "$lesson" --dump 2>/dev/null | sed -n 's/^step \([0-9]*\):.* overlay=Tutor.*/\1/p')
# The show's final steps come when the handed-back level brings the show, which an empty
# tap script does not decide (a run on a loaded machine did not reach it).
if [ "$lesson" = 450 ]; then steps=$(tr ' ' '\n' <<< "$steps" | grep -vx '8\|9' | tr '\n' ' '); fi
test -n "$steps"
for step in $steps; do
  test -s "$work/pics/lesson-$lesson-step-$step.png" || { echo "no bubble of lesson $lesson step $step"; ls "$work/pics"; exit 1; }
done
if [ -n "$pictures" ]; then
  mkdir -p "$pictures"
  for step in $steps; do cp "$work/pics/lesson-$lesson-step-$step.png" "$pictures/lesson-$lesson-step-$step-$lang.png"; done
fi
echo "lesson $lesson: $(echo $steps | wc -w) bubbles in the window ($lang)"
