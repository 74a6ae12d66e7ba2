#!/usr/bin/env bash
# A new player's first win in the window, tapped in haste: the level's clicks, then taps
# on the win screen's continue button while it still pops in. The screen stays, counts
# the reward and is continued once it has counted; no tap skips it and nothing is
# reported as a failure. Each of its six cards shows its label and a number. With a folder as fourth argument the win screen is pictured
# there (win-LANG.png) in each language the fifth argument lists (the device's language:
# en by default).
# usage: win-screen-road.sh HOTEL HOTEL_DEV CLICKS [PICTURES LANGS]
set -euo pipefail
hotel=$1
dev=$2
clicks=$3
pictures=${4:-}
langs=${5:-en}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat "$clicks" > "$work/hasty.clicks"
printf '0.5 win:continue\n0.6 win:continue\n0.7 win:continue\n0.8 win:continue\n0.9 win:continue\n' >> "$work/hasty.clicks"

for lang in $langs; do
  rm -rf "$work/data" "$work/shots"
  mkdir -p "$work/data"
  LANG=$lang LC_ALL= LC_MESSAGES= SDL_VIDEODRIVER=offscreen HOTEL_DATA_DIR="$work/data" HOTEL_ROAD_PICTURES="$work/shots" \
    "$hotel" --software --seed 1 --clicks "$work/hasty.clicks" > "$work/out" 2> "$work/err" || {
    cat "$work/out" "$work/err"
    exit 1
  }
  cat "$work/out"
  fail() { echo "$lang: $1"; cat "$work/err"; exit 1; }
  grep -q "hotel 1 level 1: won, back in the hotel view" "$work/out" || fail "the level was not won"
  [ "$(grep -c "hotel: win screen tapped on continue" "$work/err")" = 5 ] || fail "the hasty taps were not all made"
  if grep -q "could not be shown\|ended without an answer\|hotel: closed" "$work/err"; then fail "the win screen was cut short"; fi
  grep -q "hotel: win screen continued after counting [1-9][0-9]* coins" "$work/err" || fail "the win screen did not count"
  # Each of the six cards names what it counts and shows a number.
  cards=$(grep -o "its cards: .*" "$work/err" | head -1)
  [ "$(grep -oE "\[[^] 0-9][^]]* [0-9]+\]" <<< "$cards" | wc -l)" = 6 ] || fail "a card without its label or number: $cards"
  if [ -n "$pictures" ]; then
    mkdir -p "$pictures"
    cp "$work/shots"/win-*.png "$pictures/win-$lang.png"
  fi
done
echo "ok"
