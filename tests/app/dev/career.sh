#!/usr/bin/env bash
# hotel-dev career: a new player goes through hotel 1's levels to the one that opens
# hotel 2, buying upgrades in the shop the routines open; the chapter gifts and the
# next hotel are received once, and the player is moved to hotel 2.
# usage: career.sh HOTEL_DEV
set -euo pipefail
dev=$1
out=$("$dev" career --hotel 1 --seeds 1 --levels 40)

fail() { echo "FAILED: $*" >&2; echo "$out" >&2; exit 1; }
[ "$(grep -c '^level ' <<< "$out")" = 40 ] || fail "40 level lines"
grep -q '^level 39: won .*gift red, nextHotel 1, moved to hotel 2, level 2-1 started by the routine' <<< "$out" ||
  fail "level 39 opens hotel 2"
[ "$(grep -c 'nextHotel' <<< "$out")" = 1 ] || fail "the next hotel once"
grep -q '; bought ' <<< "$out" || fail "upgrades bought in the shop"
grep -qE '^seed 1: 40 levels won' <<< "$out" || fail "the summary"
echo "career: passed"
