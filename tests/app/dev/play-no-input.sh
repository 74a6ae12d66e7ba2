#!/bin/sh
# hotel-dev play: a level played without input ends lost with every guest failed,
# and the second chance after guests ran out adds the minute and three guests.
# Arguments outside the tables are refused.
set -e
dev="$1"
err=$(mktemp)
trap 'rm -f "$err"' EXIT
out=$("$dev" play --hotel 1 --level 3 --seed 7 --no-input)
echo "$out"
echo "$out" | head -1 | grep -q "^hotel 1 level 3 seed 7: lost (no guest left to come, every guest failed"
echo "$out" | grep -q "^| Command: GameLoseCommand(level: 3"
out=$("$dev" play --hotel 1 --level 3 --seed 7 --second-chance auto)
echo "$out"
echo "$out" | grep -q "^SecondChance 1 at tick [0-9]*: time left \([0-9.]*\) s -> .* s, guests waiting 0 -> 3"
echo "$out" | grep -q "^SecondChance 3 "
"$dev" play --hotel 1 --level 3 --seeds 1-3 | tail -1 | grep -q "^summary: 0 of 3 won"
# Served by nobody, every guest of hotel 1's level 5 leaves the reception unserved.
out=$("$dev" play --hotel 1 --level 5 --seed 3 --no-input)
echo "$out" | head -1 | grep -q "^hotel 1 level 5 seed 3: lost"
echo "$out" | grep -q "^fails: banish 5, trash 0, expire 0$"
# Hotel 2's guests fail their check-in and then their taxi: guests are counted once,
# their failed orders apart.
out=$("$dev" play --hotel 2 --level 15 --seed 1 --no-input)
echo "$out" | head -1 | grep -q "^hotel 2 level 15 seed 1: lost (no guest left to come, every guest failed"
echo "$out" | grep "^time left" | awk -F', ' '{
  split($3, spawned, " "); split($4, failed, " "); split($5, orders, " ");
  exit !(spawned[3] > 0 && failed[3] == spawned[3] && orders[3] > failed[3]) }'
# A hotel or level outside the tables is a wrong argument that names the range.
for wrong in "--hotel 9 --level 1" "--hotel 0 --level 1" "--hotel x --level 1" "--hotel 1 --level 0"; do
  code=0
  # shellcheck disable=SC2086
  "$dev" play $wrong --seed 1 2> "$err" || code=$?
  cat "$err"
  [ "$code" -eq 2 ]
  grep -q -e "--hotel is a hotel id from 1 to 8" -e "--level is a level number from 1" "$err"
done
