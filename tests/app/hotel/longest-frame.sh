#!/usr/bin/env bash
# A whole level played in the window (offscreen, software renderer) draws every frame
# of the running level, the camera's zoom at its start included, within BOUND_MS. The
# bound is about two frames of a 60 Hz display, so a loaded machine passes; a frame
# that stretches every sprite smoothly or decodes an atlas page does not.
# usage: longest-frame.sh HOTEL HOTEL_ID:LEVEL BOUND_MS
set -euo pipefail
hotel=$1
id=${2%%:*}
num=${2##*:}
bound=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$hotel" --software --hotel "$id" --level "$num" --seed 1 \
  --one-level --frame-times "$work/times" > /dev/null
awk -F'\t' -v bound="$bound" '
  NR > 1 && $3 == 1 { n++; if ($2 > max) { max = $2; at = $1 } }
  END {
    if (n == 0) { print "no frame of a running level"; exit 1 }
    printf "%d level frames, the longest %.1f ms (frame %d)\n", n, max, at
    exit max < bound ? 0 : 1
  }' "$work/times"
