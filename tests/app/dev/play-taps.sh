#!/bin/sh
# hotel-dev play --taps: the scripted taps of hotel 1 check five guests in and out,
# deliver three orders and clean a room; the counters show each of them.
set -e
dev="$1"
taps="$2"
out=$("$dev" play --hotel 1 --level 5 --seed 1 --taps "$taps")
echo "$out"
echo "$out" | head -1 | grep -q "^hotel 1 level 5 seed 1: won (goal coins 124 of 80 reached)"
echo "$out" | grep -q "^coins 124, likes 0, smiles 0, guests checked in 5, rooms colour-matched 0$"
echo "$out" | grep -q "^food served 3, rooms cleaned 1$"
echo "$out" | grep -q "^fails: banish 0, trash 0, expire 0$"
! echo "$out" | grep -q "^tap missed"
# A target of an unknown kind is refused when the file is read.
printf '1.0 lamp:3\n' > "${TMPDIR:-/tmp}/hotel-bad.taps"
if "$dev" play --hotel 1 --level 5 --seed 1 --taps "${TMPDIR:-/tmp}/hotel-bad.taps" 2>/dev/null; then exit 1; fi
