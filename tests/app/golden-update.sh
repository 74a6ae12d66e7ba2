#!/usr/bin/env bash
# The golden tests' comparison: only HOTEL_UPDATE_GOLDEN=1 rewrites a golden file,
# and an update says what it rewrote; the hotel golden writes its picture beside the
# draw list when it rewrites.
# usage: golden-update.sh HOTEL HOTEL_GOLDEN_DIR
set -euo pipefail
here=$(dirname "$0")
. "$here/golden.sh"
hotel=$1
goldens=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for value in unset "" 0 yes 1; do
  printf 'old\n' > "$work/golden"
  printf 'new\n' > "$work/new"
  code=0
  if [ "$value" = unset ]; then
    (unset HOTEL_UPDATE_GOLDEN; golden_check "$work/golden" "$work/new") > "$work/out" || code=$?
  else
    HOTEL_UPDATE_GOLDEN=$value golden_check "$work/golden" "$work/new" > "$work/out" || code=$?
  fi
  if [ "$value" = 1 ]; then
    [ "$code" -eq 0 ] && cmp -s "$work/golden" "$work/new" && grep -q "^rewrote $work/golden " "$work/out" \
      || { echo "FAILED: HOTEL_UPDATE_GOLDEN=1 did not rewrite"; cat "$work/out"; exit 1; }
  else
    [ "$code" -ne 0 ] && [ "$(cat "$work/golden")" = old ] \
      || { echo "FAILED: HOTEL_UPDATE_GOLDEN=$value rewrote or passed"; cat "$work/out"; exit 1; }
  fi
done

# An update of a hotel golden whose draw list changed writes the frame beside it.
printf 'an older draw list\n' > "$work/hotel-1.drawlist"
HOTEL_UPDATE_GOLDEN=1 "$here/hotel/hotel-golden.sh" "$hotel" 1 "$work/hotel-1.drawlist" 300 > "$work/out"
cat "$work/out"
grep -q "^rewrote $work/hotel-1.drawlist " "$work/out"
grep -q "^rewrote $work/hotel-1.png " "$work/out"
cmp "$work/hotel-1.drawlist" "$goldens/hotel-1.drawlist"
[ "$(head -c 24 "$work/hotel-1.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a0000000d494844520000028000000168 ]
echo "ok"
