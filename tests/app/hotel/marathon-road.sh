#!/usr/bin/env bash
# The marathon played in the window (offscreen), in English and in Russian, against
# hotel-server serving the shipped live events (a likes marathon running from today):
# a player of hotel 1 at level 22 meets the marathon's first lesson, which opens the
# qualification popup; its play button takes the player to the level's start, and the
# hotel view shows the marathon's button with the qualification bar. A player who has
# the likes to qualify takes the qualification's gift, is placed by the server into a
# group of 50 (its real players and generated competitors in the places they leave), and
# the marathon's lesson shows the main popup with the group's table,
# portraits and the own row, and the leagues' screen from the league badge. A day of the
# server's clock later, another qualified player joins that group, reads the table,
# wins level 22 with clicks, and watches the own row walk up the table after the win.
# Each showing is saved as a picture (in PICTURES, when given, by language).
# usage: marathon-road.sh HOTEL PLAYER HAPPENINGS [PICTURES]
set -uo pipefail
hotel=$1
player=$2
happenings=$3
work=$(mktemp -d)
pictures=${4:-$work/pictures}
server_pid=""
trap '[ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null; rm -rf "$work"' EXIT
server="$(dirname "$hotel")/hotel-server"
clicks="$(dirname "$0")/hotel1-level22-taps.clicks"
"$server" --db "$work/db.sqlite" --port 0 --happenings "$happenings" --for-tests --dev-clock > "$work/server.out" 2>/dev/null &
server_pid=$!
for _ in $(seq 100); do grep -q "^listening on" "$work/server.out" && break; sleep 0.05; done
port=$(sed -n 's/^listening on .*://p' "$work/server.out")
[ -n "$port" ] || { echo "FAILED: hotel-server did not start"; exit 1; }
# No taps of its own: the lessons run, the road taps the marathon's screens.
echo "# the marathon's road taps its own screens" > "$work/road.clicks"

fail() { echo "FAILED: $*" >&2; cat "$work/out" "$work/err" >&2; exit 1; }
# The player in a data folder of its own, in the language asked; QUALIFIED gives it the
# likes of the marathon's qualification and the first lesson done.
player_in() {  # LANG ROAD QUALIFIED
  rm -rf "$work/data"
  mkdir -p "$work/data"
  python3 - "$player" "$1" "$2" "$3" "$work/data/Player.json" <<'PY'
import json, sys, time
player = json.load(open(sys.argv[1]))
lang, road, qualified = sys.argv[2], sys.argv[3], sys.argv[4] == "1"
player["settings"]["lang"] = lang
player["userId"] += "-" + road + "-" + lang
player["dailyBonus"] = {"lastDayNum": 1, "lastRewardTimeSec": int(time.time())}
if road == "win":
    # The tiers level 22 is planned with, so that the clicks win it.
    player["progress"]["hotels"][0]["upgrades"] = [{"id": name, "tier": tier} for name, tier in [
        ("esCleaner", 1), ("esRoom", 2), ("esReception", 1), ("esCoffeeMaker", 2), ("esCoffee", 1),
        ("esSandwichMaker", 2), ("esSandwich", 1)]]
if qualified:
    player["tutorial"]["marathonStartComplete"] = True
    player["marathons"] = {"active": [{"id": 303, "score": 40}]}
json.dump(player, open(sys.argv[5], "w"))
PY
}
steps_in_order() {
  local from=0 n
  for step in "$@"; do
    n=$(tail -n +"$((from + 1))" "$work/err" | grep -n -m1 -F "hotel: season road: $step" | cut -d: -f1)
    [ -n "$n" ] || fail "$lang: no step \"$step\" after line $from"
    from=$((from + n))
  done
}
pictures_made() {  # FOLDER PICTURE...
  local folder=$1
  shift
  for picture in "$@"; do
    [ "$(head -c 8 "$folder/$picture" 2>/dev/null | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$lang: no picture $picture"
  done
}
run() {  # ROAD_VARIABLE FOLDER [CLICKS]
  env SDL_VIDEODRIVER=offscreen HOTEL_DATA_DIR="$work/data" "$1=$2" HOTEL_ROAD_LESSON_PICTURES="$2/lesson" "$hotel" --software \
    --seed 1 --clicks "${3:-$work/road.clicks}" --server "http://127.0.0.1:$port" > "$work/out" 2> "$work/err"
}

for lang in en ru; do
  player_in "$lang" qualifying 0
  run HOTEL_ROAD_MARATHON "$pictures/$lang/qualifying"
  grep -q "^the marathon's road done" "$work/out" || fail "$lang: the qualifying road"
  steps_in_order "the qualification popup, its play tapped" "the start-level popup, closed" \
    "the hotel view with the marathon's button"
  pictures_made "$pictures/$lang/qualifying" 1-qualification-popup.png 2-hotel-view-marathon-button.png \
    lesson/lesson-11100-step-2.png

  player_in "$lang" table 1
  run HOTEL_ROAD_MARATHON_TABLE "$pictures/$lang/table"
  grep -q "^the marathon's road done" "$work/out" || fail "$lang: the table's road"
  steps_in_order "the qualification's gift, opened" "the qualification's gift, claimed" \
    "the qualification done popup, continued" "the hotel view with the marathon's place, its button tapped" \
    "the main popup with the group's table, its league badge tapped" "a table of 5" "the leagues' screen, tapped away" \
    "the leagues' screen gone, the main popup closed" "back on the hotel view"
  pictures_made "$pictures/$lang/table" 1-welcome-gift.png 2-qualified.png 3-hotel-view-place.png 4-main-popup-table.png \
    5-leagues.png lesson/lesson-11000-step-2.png
done

# A day on: the group's competitors have climbed, and a player joining it stands among them.
curl -sf -X POST -d '{"advanceSeconds": 86400}' "http://127.0.0.1:$port/api/v1/dev/clock" > /dev/null || fail "the server's clock"
for lang in en ru; do
  player_in "$lang" win 1
  run HOTEL_ROAD_MARATHON_WIN "$pictures/$lang/win" "$clicks"
  grep -q "^hotel 1 level 22: won, back in the hotel view" "$work/out" || fail "$lang: the level won"
  ! grep -q "did not come" "$work/err" || fail "$lang: a screen did not come"
  steps_in_order "the qualification's gift, claimed" "the qualification done popup, continued" \
    "the main popup with the own row before the level, closed" "the marathon's button after the win, tapped" \
    "the own row at its old place" "the own row walking up" "the own row at its new place, the main popup closed" \
    "the own row walked from place" "back on the hotel view"
  pictures_made "$pictures/$lang/win" 4-table-before.png 5-after-win.png 6-walk-from.png 7-walk-on.png 8-walk-done.png
done
# The server placed the four qualified players into the marathon's one open group of 50.
[ "$("$server" marathon --db "$work/db.sqlite" | grep -c '^group .* marathon 303 .* size 50 players 4$')" = 1 ] ||
  fail "the server's group"
[ "$("$server" marathon --db "$work/db.sqlite" | grep -c $'^  [0-9]*\t')" = 50 ] || fail "the group's table of 50"
echo "ok"
