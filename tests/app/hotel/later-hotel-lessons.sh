#!/usr/bin/env bash
# The new-station and new-dish lessons of hotels 6 to 8 in the window (offscreen): a player
# at the lesson's hotel and level, its upgrades as the lesson's admin set-up leaves them and
# the previous lesson completed, presses play; the lesson takes the level over and the
# scripted player answers its bubbles, every highlighted element on screen, and plays on
# with the window's taps (the road's line says how the level ended: the taps know no
# dishes, which hotel-dev lesson makes). Each bubble is saved as a picture, and one step
# of each lesson is copied out per language.
# usage: later-hotel-lessons.sh HOTEL HOTEL_DEV LANG PICTURES_DIR [LESSON...]
set -euo pipefail
hotel=$1
dev=$2
lang=$3
pictures=$4
shift 4
h6="nlReception nlCleaner nlRoomBlue nlRoomRed nlRoomGreen nlCoffeeMachine nlOven nlKitchen nlTomatoMeatballs nlCreamyMeatballs nlWaffles nlBuns nlSleepCapsules nlLuggageRack"
h7="mbReception mbCleaner mbRoomViolet mbRoomBeige mbRoomBlue mbMilkshakeMaker mbRumbaba mbBatido mbKneadingMachine mbBakedLobster mbArepa mbOven mbLuggageRack mbSnackRack"
h8="trReception trCleaner trRoomGrey trRoomBlue trRoomBlack trLuggageRack trBeverageMachine trCocktail trMarshmallow trOven trBlackBurger trMustard trCamera"
# lesson: hotel level previous step-pictured tier-0 upgrades
declare -A lessons=(
  [630]="6 3 620 6 nlCoffeeMachine,nlOven,nlWaffles,nlBuns,nlLuggageRack"
  [660]="6 12 650 9 nlWaffles,nlBuns"
  [670]="6 17 660 9 nlBuns"
  [720]="7 3 710 8 mbMilkshakeMaker,mbKneadingMachine,mbOven,mbLuggageRack,mbSnackRack"
  [740]="7 6 730 8 mbKneadingMachine,mbOven,mbLuggageRack,mbSnackRack"
  [750]="7 9 740 10 mbOven,mbSnackRack"
  [760]="7 12 750 5 mbSnackRack"
  [830]="8 3 820 6 trBeverageMachine,trMarshmallow,trOven,trMustard,trCamera"
  [850]="8 6 840 8 trMarshmallow,trOven,trMustard,trCamera"
  [870]="8 12 860 9 trMarshmallow,trMustard"
  [880]="8 14 870 9 trMarshmallow,trMustard"
)
ids=("$@")
[ ${#ids[@]} -gt 0 ] || ids=(630 660 670 720 740 750 760 830 850 870 880)
mkdir -p "$pictures"
status=0
for id in "${ids[@]}"; do
  read -r h level previous step tier0 <<< "${lessons[$id]}"
  upgrades=h$h
  work=$(mktemp -d)
  mkdir -p "$work/data"
  "$dev" player new --id "lesson$id" --out "$work/data/Player.json" --plain
  python3 - "$work/data/Player.json" "$lang" "$h" "$level" "$previous" "$tier0" ${!upgrades} <<'PY'
import json, sys
path, lang, hotel, level, previous, tier0 = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4]), int(sys.argv[5]), sys.argv[6]
zero = set(tier0.split(","))
player = json.load(open(path))
hotels = [{"id": h, "level": 60} for h in range(1, hotel)]
hotels.append({"id": hotel, "level": level, "chapterLevel": level,
               "upgrades": [{"id": u, "tier": 0 if u in zero else 1} for u in sys.argv[7:]]})
player["progress"]["hotels"] = hotels
player.setdefault("tutorial", {})["lastCompletedLessonId"] = previous
# The first hotel's feature lessons (the achievement book, the wardrobe) are behind the player.
player["tutorial"].update(achievementBookComplete=True, wardrobeFirstSuit=True, wardrobeAvatars=True)
player.setdefault("settings", {})["lang"] = lang
json.dump(player, open(path, "w"))
PY
  : > "$work/empty.clicks"
  # The exit code tells the level's end, which the taps need not reach.
  (cd "$work" && SDL_VIDEODRIVER=offscreen HOTEL_DATA_DIR="$work/data" HOTEL_ROAD_LESSON_PICTURES="$work/pics" \
    LANG="$lang" "$hotel" --software --offline --clicks "$work/empty.clicks") > "$work/out" 2> "$work/err" || true
  if grep -q "hotel $h level $level: " "$work/out" && ! grep -q "its element is not on screen" "$work/err" &&
     test -s "$work/pics/lesson-$id-step-$step.png"; then
    cp "$work/pics/lesson-$id-step-$step.png" "$pictures/lesson-$id-step-$step-$lang.png"
    echo "lesson $id: $(grep "hotel $h level" "$work/out")"
  else
    echo "lesson $id FAILED:"; tail -n 1 "$work/out"; grep "not on screen" "$work/err" || true; ls "$work/pics" 2>/dev/null | tr "\n" " " || true; echo
    status=1
  fi
  [ -n "${KEEP:-}" ] && echo "kept $work" || rm -rf "$work"
done
exit $status
