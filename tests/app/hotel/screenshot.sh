#!/usr/bin/env bash
# hotel --screenshot: with the offscreen video driver the game opens on the player's
# current hotel, draws the frames asked for, saves the last as a PNG and exits. The
# software renderer keeps the test off the graphics drivers.
# usage: screenshot.sh HOTEL PLAYER_FIXTURE
set -euo pipefail
hotel=$1
fixture=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/data"
cp "$fixture" "$work/data/Player.json"  # its latest hotel is 2
SDL_VIDEODRIVER=offscreen HOTEL_DATA_DIR="$work/data" "$hotel" --software --screenshot "$work/frame.png" --frames 2 > "$work/out"
grep -q "hotel: frame 2 of hotel 2 saved to $work/frame.png" "$work/out"
[ "$(head -c 8 "$work/frame.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ]

# A new player (no player file) starts in the first hotel.
SDL_VIDEODRIVER=offscreen HOTEL_DATA_DIR="$work/none" "$hotel" --software --screenshot "$work/first.png" > "$work/out"
grep -q "of hotel 1 saved" "$work/out"

# A save cut before its last rename leaves only the complete temporary file: the
# game takes it, and the player file is whole again with no scratch file beside it.
mkdir -p "$work/cut"
cp "$fixture" "$work/cut/Player.json.tmp"
printf 'half a sa' > "$work/cut/Player.json.tmp.part"
SDL_VIDEODRIVER=offscreen HOTEL_DATA_DIR="$work/cut" "$hotel" --software --screenshot "$work/cut.png" > "$work/out"
grep -q "of hotel 2 saved" "$work/out"
# (the data folder holds the game server's file and the player's secret as well)
[ "$(ls "$work/cut" | grep '^Player\.json')" = Player.json ]

# A player file that cannot be read is kept aside under the time it was found,
# and a new player starts.
mkdir -p "$work/damaged"
printf '{"userId": "cut' > "$work/damaged/Player.json"
SDL_VIDEODRIVER=offscreen HOTEL_DATA_DIR="$work/damaged" "$hotel" --software --screenshot "$work/damaged.png" \
  > "$work/out" 2> "$work/err"
grep -q "of hotel 1 saved" "$work/out"
grep -q "Kept the unreadable local player file as Player.json.unreadable-[0-9]*" "$work/err"
ls "$work/damaged" | grep -qx 'Player.json.unreadable-[0-9]*'
cmp -s <(printf '{"userId": "cut') "$work/damaged"/Player.json.unreadable-*

if "$hotel" --frames 0 2> "$work/err"; then exit 1; fi
grep -q "hotel: --frames takes a positive number" "$work/err"
echo "ok"
