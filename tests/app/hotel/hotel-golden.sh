#!/usr/bin/env bash
# hotel --hotel H: the drawn frame of a hotel at its level 20, playing itself from the
# same seed, is the golden draw list; the frame itself, at half size, is kept beside
# it as hotel-H.png for whoever reviews a change of the draw list.
# usage: hotel-golden.sh HOTEL ID GOLDEN FRAMES
# With HOTEL_UPDATE_GOLDEN=1 the draw list and the picture are rewritten instead
# where they differ.
set -euo pipefail
here=$(dirname "$0")
. "$here/../golden.sh"
hotel=$1
id=$2
golden=$3
frames=$4
picture=${golden%.drawlist}.png
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

SDL_VIDEODRIVER=offscreen "$hotel" --software --hotel "$id" --seed 1 --screenshot "$work/frame.png" \
  --frames "$frames" --draw-list "$work/drawlist" > /dev/null
if golden_updating; then
  "$here/half-png.py" "$work/frame.png" "$work/half.png"
  golden_rewrite "$picture" "$work/half.png"
fi
golden_check "$golden" "$work/drawlist"
if [ ! -f "$picture" ]; then
  echo "no $(basename "$picture") beside the draw list: HOTEL_UPDATE_GOLDEN=1 writes it" >&2
  exit 1
fi
