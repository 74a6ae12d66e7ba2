#!/usr/bin/env bash
# Whole levels played in the window (offscreen, software renderer) read every file
# before their first frame: no frame of a running level warns that it read one. The
# frame times file lists the level's frames.
# usage: no-frame-reads.sh HOTEL HOTEL_ID:LEVEL...
set -euo pipefail
hotel=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for level in "$@"; do
  id=${level%%:*}
  num=${level##*:}
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$hotel" --software --hotel "$id" --level "$num" --seed 1 \
    --one-level --frame-times "$work/times" > "$work/out" 2> "$work/err" || true
  cat "$work/out"
  if grep -q "a frame of the running level read" "$work/err"; then
    cat "$work/err"
    exit 1
  fi
  grep -q "hotel $id level $num: " "$work/out"
  head -1 "$work/times" | grep -q "^frame	ms	level	shown$"
  awk -F'\t' 'NR > 1 && $3 == 1 { n++ } END { exit n > 0 ? 0 : 1 }' "$work/times"
done
echo "ok"
