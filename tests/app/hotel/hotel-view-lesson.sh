#!/usr/bin/env bash
# A hotel view lesson of hotels 2 to 4 in the window (offscreen), on its own road: a player
# who has just won the chapter's last level (the level on, the chapter not yet moved on)
# with the lesson before it completed starts the game; the hotel view's routines open the
# chapter's gift, the road taps it open (and, after hotel 4's last level, goes on to the
# next hotel), the lesson starts by its own event, and the scripted player answers its
# bubbles. Every bubble is shown with its highlighted element on screen; the pictures of
# the bubbles are kept.
#   240  the money booster's card on hotel 2's gift after level 5
#   270  the token bar on hotel 2's gift after level 10
#   510  my hotels' next region, after hotel 4's last level and its next hotel screen
# usage: hotel-view-lesson.sh HOTEL HOTEL_DEV LESSON_ID LANG [PICTURES_DIR]
set -euo pipefail
source "$(dirname "$0")/lesson-bubbles.sh"
hotel=$(realpath "$1")
dev=$(realpath "$2")
lesson=$3
lang=$4
pictures=${5:-}
work=$(mktemp -d)
trap '[ -n "${KEEP:-}" ] && echo "kept $work" || rm -rf "$work"' EXIT

mkdir -p "$work/data" "$work/pics"
"$dev" player new --id "view-$lesson" --out "$work/new.json" --plain > /dev/null
python3 - "$work/new.json" "$work/data/Player.json" "$lesson" "$lang" <<'PY'
import json, sys
HOTEL1 = [("esCleaner", 2), ("esRoom", 2), ("esReception", 1), ("esCoffeeMaker", 1), ("esCoffee", 2),
          ("esSandwichMaker", 1), ("esSandwich", 1)]
HOTEL2 = [("llCleaner", 1), ("llRoomRed", 1), ("llRoomGreen", 1), ("llRoomYellow", 1), ("llReception", 1),
          ("llSangriaPot", 1), ("llSangria", 1), ("llPaella", 1), ("llTaxi", 0), ("llBathrobe", 0)]
HOTEL4 = [("rpCleaner", 2), ("rpReception", 2), ("rpRoomTurquoise", 2), ("rpRoomOrange", 2), ("rpRoomYellow", 2),
          ("rpTandoor", 2), ("rpChicken", 2), ("rpTeaMaker", 1), ("rpGingerTea", 1), ("rpParking", 1), ("rpShow", 1)]
# lesson: hotel, level now, the chapter's level before the win, predecessor, the hotel's tiers, coins, gems
LESSONS = {
    240: (2, 6, 5, 230, HOTEL2 + [("llKitchen", 0)], 740, 53),
    270: (2, 11, 10, 260, HOTEL2 + [("llKitchen", 1)], 828, 55),
    510: (4, 81, 80, 480, HOTEL4, 900, 50),
}
new, out, lesson, lang = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
hotel, level, chapter, predecessor, tiers, coins, gems = LESSONS[lesson]
player = json.load(open(new))
hotels = [{"id": 1, "level": 41, "chapterLevel": 41, "upgrades": [{"id": u, "tier": t} for u, t in HOTEL1]}]
hotels += [{"id": h, "level": 81, "chapterLevel": 81} for h in range(2, hotel)]
hotels.append({"id": hotel, "level": level, "chapterLevel": chapter,
               "upgrades": [{"id": u, "tier": t} for u, t in tiers]})
player["progress"]["hotels"] = hotels
player["tutorial"] = {"lastCompletedLessonId": predecessor, "achievementBookComplete": True, "wardrobeFirstSuit": True,
                      "wardrobeAvatars": True}
player["settings"]["lang"] = lang
player["items"] = [{"id": "coin1", "amount": coins}, {"id": "gem", "amount": gems}]
json.dump(player, open(out, "w"))
PY
# A player's run of the lesson's level: the road waits for the hotel view's routines
# before it would press play, and answers their screens as the player does.
level=$(python3 -c "import json,sys; h=json.load(open(sys.argv[1]))['progress']['hotels'][-1]; print(h['level'])" \
  "$work/data/Player.json")
echo "0 player:$level" > "$work/run.clicks"
declare -A bubbles=([240]="2" [270]="2 3 4" [510]="3 4 5")
# The run ends once the last bubble has been pictured (bounded at five minutes); what
# the player does after the lesson is not this test's.
run_lesson_bubbles "$work/run.clicks" 600 road-lesson
echo "ok: lesson $lesson ($lang) on the hotel's road, $(echo ${bubbles[$lesson]} | wc -w) bubbles shown"
