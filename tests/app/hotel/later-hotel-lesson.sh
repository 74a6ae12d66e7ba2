#!/usr/bin/env bash
# A lesson of hotels 6 to 8 in the window (offscreen), on its own road: a player who has
# reached the lesson's hotel and level with the lesson before it completed presses Play,
# the level's start starts the lesson, and the scripted player answers its bubbles as
# hotel-dev lesson does (an empty tap script). Every bubble up to the hand-back is shown
# with its highlighted element on screen; the pictures of the bubbles are kept.
# usage: later-hotel-lesson.sh HOTEL HOTEL_DEV LESSON_ID LANG [PICTURES_DIR]
set -euo pipefail
source "$(dirname "$0")/lesson-bubbles.sh"
hotel=$(realpath "$1")
dev=$(realpath "$2")
lesson=$3
lang=$4
pictures=${5:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/data" "$work/pics"
"$dev" player new --id lessons --out "$work/new.json" --plain > /dev/null
# The player the lesson meets: the hotels before it finished, the lesson's hotel at its
# level with the upgrades its admin set-up owns, and the lesson's predecessor completed.
python3 - "$work/new.json" "$work/data/Player.json" "$lesson" "$lang" <<'PY'
import json, sys
h6 = ["nlReception", "nlCleaner", "nlRoomBlue", "nlRoomRed", "nlRoomGreen", "nlCoffeeMachine", "nlOven", "nlKitchen",
      "nlTomatoMeatballs", "nlCreamyMeatballs", "nlWaffles", "nlBuns", "nlSleepCapsules", "nlLuggageRack"]
h7 = ["mbReception", "mbCleaner", "mbRoomViolet", "mbRoomBeige", "mbRoomBlue", "mbMilkshakeMaker", "mbRumbaba", "mbBatido",
      "mbKneadingMachine", "mbBakedLobster", "mbArepa", "mbOven", "mbLuggageRack", "mbSnackRack"]
h8 = ["trReception", "trCleaner", "trRoomGrey", "trRoomBlue", "trRoomBlack", "trLuggageRack", "trBeverageMachine",
      "trCocktail", "trMarshmallow", "trOven", "trBlackBurger", "trMustard", "trCamera"]
# lesson: hotel, level, predecessor, upgrades, those not owned yet
lessons = {
    610: (6, 1, 580, h6, {"nlCoffeeMachine", "nlOven", "nlWaffles", "nlBuns", "nlSleepCapsules", "nlLuggageRack"}),
    620: (6, 2, 610, h6, {"nlCoffeeMachine", "nlOven", "nlWaffles", "nlBuns", "nlSleepCapsules", "nlLuggageRack"}),
    640: (6, 4, 630, h6, {"nlOven", "nlWaffles", "nlBuns", "nlLuggageRack"}),
    650: (6, 6, 640, h6, {"nlOven", "nlKitchen", "nlWaffles", "nlBuns"}),
    710: (7, 1, 670, h7, {"mbMilkshakeMaker", "mbKneadingMachine", "mbOven", "mbSnackRack", "mbLuggageRack"}),
    730: (7, 4, 720, h7, {"mbKneadingMachine", "mbOven", "mbLuggageRack", "mbSnackRack"}),
    810: (8, 1, 760, h8, {"trLuggageRack", "trBeverageMachine", "trMarshmallow", "trOven", "trMustard", "trCamera"}),
    820: (8, 2, 810, h8, {"trLuggageRack", "trBeverageMachine", "trMarshmallow", "trOven", "trMustard", "trCamera"}),
    840: (8, 4, 830, h8, {"trMarshmallow", "trOven", "trMustard", "trCamera"}),
    860: (8, 8, 850, h8, {"trMarshmallow", "trMustard", "trCamera"}),
}
new, out, lesson, lang = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
hotel, level, predecessor, upgrades, notYet = lessons[lesson]
player = json.load(open(new))
player["progress"]["hotels"] = [{"id": h, "level": 81} for h in range(1, hotel)] + [
    {"id": hotel, "level": level, "chapterLevel": level,
     "upgrades": [{"id": u, "tier": 1} for u in upgrades if u not in notYet]}]
player["tutorial"] = {"lastCompletedLessonId": predecessor, "secondChanceTutorialComplete": True,
                      "achievementBookComplete": True, "wardrobeAvatars": True, "wardrobeFirstSuit": True,
                      "seasonPassStart": True, "marathonStartComplete": True, "marathonQualifiedComplete": True}
player["settings"]["lang"] = lang
json.dump(player, open(out, "w"))
PY
: > "$work/empty.clicks"
# The bubbles up to the hand-back, by the lesson's step numbers.
declare -A bubbles=(
  [610]="4 5 6 7 8 9 10 11" [620]="5 6 7 8 9 10 11 12 13 14 15 16" [640]="5 6 7 8 9 10 11 12 13 14"
  [650]="6 7 8 9 10 12 14 15 16 17 18" [710]="4 5 6 7 8 9 10 11" [730]="9" [810]="4 5 6 7 8 9 10 11" [820]="9"
  [840]="3 4 5 6 8" [860]="4 6 7 8")
# The level after the hand-back is not this test's: the run ends once the last bubble
# has been pictured (bounded at ten minutes), and how it ends does not count.
run_lesson_bubbles "$work/empty.clicks" 1200 lesson
echo "ok: lesson $lesson ($lang), $(echo ${bubbles[$lesson]} | wc -w) bubbles shown"
