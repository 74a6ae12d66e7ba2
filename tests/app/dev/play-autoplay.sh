#!/bin/sh
# hotel-dev play --autoplay: the level replays its plan and wins, on every hotel's
# first and last level, and on the first level of each special guest kind and
# station: taxi guests (2:12), frozen guests at the fireplace (3:15), valet guests
# (4:13), souvenir guests (5:13), luggage and capsule guests (6:9), luggage guests
# (7:14), photo and luggage guests (8:15); the show stage plays in 4:57, and 7:36
# waits at the oven for a lobster loaded late. The sweep over every level is
# scripts/autoplay-sweep.
set -e
dev="$1"
for case in 1:1 1:60 2:1 2:12 2:60 3:1 3:15 3:70 4:1 4:13 4:57 4:70 5:1 5:13 5:70 6:1 6:9 6:70 7:1 7:14 7:36 7:70 8:1 8:15 8:70; do
    hotel=${case%%:*}
    level=${case##*:}
    out=$("$dev" play --hotel "$hotel" --level "$level" --seeds 1-5 --autoplay)
    summary=$(echo "$out" | tail -1)
    echo "hotel $hotel level $level: $summary"
    echo "$summary" | grep -q "^summary: 5 of 5 won"
done
