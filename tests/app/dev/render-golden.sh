#!/usr/bin/env bash
# hotel-dev render: the draw list of a scene after some frames is the golden one.
# usage: render-golden.sh HOTEL_DEV SCENE.json GOLDEN FRAMES
# With HOTEL_UPDATE_GOLDEN=1 the golden file is rewritten instead when it differs.
set -euo pipefail
. "$(dirname "$0")/../golden.sh"
dev=$1
scene=$2
golden=$3
frames=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$dev" render "$scene" --frames "$frames" --draw-list "$work/drawlist"
golden_check "$golden" "$work/drawlist"
