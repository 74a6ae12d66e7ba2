#!/usr/bin/env bash
# hotel --hotel H: the drawn frame of a hotel at its level 20, playing itself from the
# same seed, is the golden draw list.
# usage: hotel-golden.sh HOTEL ID GOLDEN FRAMES
# With HOTEL_UPDATE_GOLDEN=1 the golden file is written instead.
set -euo pipefail
hotel=$1
id=$2
golden=$3
frames=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

SDL_VIDEODRIVER=offscreen "$hotel" --software --hotel "$id" --seed 1 --screenshot "$work/frame.png" \
  --frames "$frames" --draw-list "$work/drawlist" > /dev/null
if [ "${HOTEL_UPDATE_GOLDEN:-}" = 1 ]; then
  cp "$work/drawlist" "$golden"
  echo "updated $golden"
  exit 0
fi
diff -u "$golden" "$work/drawlist"
echo "draw list matches $(basename "$golden") ($(wc -l < "$golden") quads)"
