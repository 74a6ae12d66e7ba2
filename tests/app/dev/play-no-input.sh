#!/bin/sh
# hotel-dev play: a level played without input ends lost with every guest failed,
# and the second chance after guests ran out adds the minute and three guests.
set -e
dev="$1"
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
