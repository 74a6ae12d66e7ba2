#!/usr/bin/env bash
# hotel-dev render: the draw list of a scene after some frames is the golden one.
# usage: render-golden.sh HOTEL_DEV SCENE.json GOLDEN FRAMES
# With HOTEL_UPDATE_GOLDEN=1 the golden file is written instead.
set -euo pipefail
dev=$1
scene=$2
golden=$3
frames=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$dev" render "$scene" --frames "$frames" --draw-list "$work/drawlist"
if [ "${HOTEL_UPDATE_GOLDEN:-}" = 1 ]; then
  cp "$work/drawlist" "$golden"
  echo "updated $golden"
  exit 0
fi
diff -u "$golden" "$work/drawlist"
echo "draw list matches $(basename "$golden") ($(wc -l < "$golden") quads)"
