#!/usr/bin/env bash
# The marathon played in the window (offscreen), in English and in Russian, against
# hotel-server serving the shipped live events (a likes marathon running from today):
# a player of hotel 1 at level 22 meets the marathon's first lesson, which opens the
# qualification popup; its play button takes the player to the level's start, and the
# hotel view shows the marathon's button with the qualification bar. A player who has
# the likes to qualify takes the qualification's gift, is placed by the server into a
# group of 50 or more (its real players beside 49 others), and the marathon's lesson shows the main popup with the group's table,
# portraits and the own row, and the leagues' screen from the league badge.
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
"$server" --db "$work/db.sqlite" --port 0 --happenings "$happenings" --for-tests > "$work/server.out" 2>/dev/null &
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
run() {  # ROAD_VARIABLE FOLDER
  env SDL_VIDEODRIVER=offscreen HOTEL_DATA_DIR="$work/data" "$1=$2" HOTEL_ROAD_LESSON_PICTURES="$2/lesson" "$hotel" --software \
    --seed 1 --clicks "$work/road.clicks" --server "http://127.0.0.1:$port" > "$work/out" 2> "$work/err"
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
# The server placed both qualified players into the marathon's one open group.
[ "$("$server" marathon --db "$work/db.sqlite" | grep -c '^group .* marathon 303 .* players 2$')" = 1 ] || fail "the server's group"
echo "ok"
