#!/usr/bin/env bash
# Russian chosen in the window, then the game played in it (offscreen): a new player types
# a nick and picks Russian in the settings' language popup, opens the bank and wins the
# first level (language-road.clicks); a player past hotel 1 level 18 picks Russian, puts
# Zev's Bellhop suit on in the wardrobe and plays his level to its end
# (language-wardrobe-road.clicks). Each run takes every step, the player file
# keeps Russian (and the nick, the suit), and the frames of the settings, the bank, the
# hotel view, the wardrobe, the start-level popup, the level and the win and lose popups
# are saved. Set KEEP_SHOTS=DIR to keep the pictures.
# usage: language-road.sh HOTEL HOTEL_DEV LANGUAGE_CLICKS WARDROBE_CLICKS SUIT_PLAYER
set -euo pipefail
hotel=$1
dev=$2
language_clicks=$3
wardrobe_clicks=$4
suit_player=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run() {  # NAME CLICKS [PLAYER_FIXTURE]
  local dir="$work/$1"
  mkdir -p "$dir/data"
  [ -z "${3:-}" ] || cp "$3" "$dir/data/Player.json"
  (cd "$dir" && SDL_VIDEODRIVER=offscreen HOTEL_DATA_DIR="$dir/data" HOTEL_ROAD_PICTURES="$dir" "$hotel" --software \
    --seed 1 --clicks "$2") > "$dir/out" 2> "$dir/err" || true
  cat "$dir/out"
  if grep -q "missed" "$dir/err" || ! grep -q "view step lang-ru" "$dir/err"; then
    echo "$1: a step was missed"
    cat "$dir/err"
    exit 1
  fi
  "$dev" player show "$dir/data/Player.json" > "$dir/player.json"
}
pictures() {  # NAME PICTURE...
  local name=$1
  shift
  for picture in "$@"; do
    [ "$(head -c 8 "$work/$name/$picture" 2>/dev/null | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
      { echo "$name: no picture $picture"; exit 1; }
  done
}

run language "$language_clicks"
grep -q "^hotel 1 level 1: won, back in the hotel view" "$work/language/out"
pictures language settings-en.png nick.png languages.png settings-ru.png bank-ru.png hotel-view-ru.png level-ru.png win-1.png
python3 - "$work/language/player.json" <<'PY'
import json, sys
player = json.load(open(sys.argv[1]))
assert player["settings"]["lang"] == "ru", player["settings"]
assert player["social"]["nick"] == "Jules Verne", player["social"]
PY

run wardrobe "$wardrobe_clicks" "$suit_player"
grep -q "^hotel 1 level 20: [a-z]*, back in the hotel view" "$work/wardrobe/out"
pictures wardrobe hotel-view-ru.png wardrobe-ru.png wardrobe-bellhop-ru.png hotel-view-bellhop-ru.png \
  start-level-1.png level-bellhop-ru.png
python3 - "$work/wardrobe/player.json" <<'PY'
import json, sys
player = json.load(open(sys.argv[1]))
assert player["settings"]["lang"] == "ru", player["settings"]
assert "Zev/Top/Bellhop" in player["skins"]["zevDressed"], player["skins"]
PY

if [ -n "${KEEP_SHOTS:-}" ]; then
  for name in language wardrobe; do
    mkdir -p "$KEEP_SHOTS/$name"
    cp "$work/$name"/*.png "$KEEP_SHOTS/$name"/
  done
fi
echo "ok"
