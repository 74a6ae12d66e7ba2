#!/bin/sh
# hotel-dev play --taps: the scripted taps of hotel 1 check five guests in and out,
# deliver three coffees and clean a room; the counters show each of them. Taps after
# the level's end are reported as missed; lines that are no tap are refused.
set -e
dev="$1"
taps="$2"
out=$("$dev" play --hotel 1 --level 5 --seed 1 --taps "$taps")
echo "$out"
echo "$out" | head -1 | grep -q "^hotel 1 level 5 seed 1: won (goal coins 118 of 75 reached)"
echo "$out" | grep -q "^coins 118, likes 0, smiles 0, guests checked in 5, rooms colour-matched 0$"
echo "$out" | grep -q "^food served 0, rooms cleaned 1$"
echo "$out" | grep -q "^fails: banish 0, trash 0, expire 0$"
echo "$out" | grep -q "guests failed 0, failed orders 0$"
! echo "$out" | grep -q "^tap missed"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A tap timed after the level's end is reported as missed, not dropped.
cp "$taps" "$work/late.taps"
printf '9999 desk:checkIn\n' >> "$work/late.taps"
out=$("$dev" play --hotel 1 --level 5 --seed 1 --taps "$work/late.taps")
echo "$out" | grep -q "^tap missed: 9999 desk:checkIn: after the level's end$"
[ "$(echo "$out" | grep -c "^tap missed")" -eq 1 ]
# Lines that are no tap are refused when the file is read, naming the line.
for line in '1.0 lamp:3' '1.0 desk:checkIn desk:checkOut' '1.0 guest:2 # a comment' ; do
  printf '0.5 desk:checkIn\n%s\n' "$line" > "$work/bad.taps"
  code=0
  "$dev" play --hotel 1 --level 5 --seed 1 --taps "$work/bad.taps" > /dev/null 2> "$work/err" || code=$?
  cat "$work/err"
  case "$line" in
    *comment) [ "$code" -eq 0 ] ;;
    *) [ "$code" -eq 2 ] && grep -q "bad.taps:2: " "$work/err" ;;
  esac
done
