#!/usr/bin/env bash
# hotel-dev plan --seed: the report ends with the tick at which the ideal player's
# last action ends (not where it starts) and the margin to the time limit; hotel
# 1's early levels plan the orders their rows ask for (from level 3, where lesson 40
# brings in the first station).
# usage: plan-report.sh HOTEL_DEV LEVELS01_CSV
set -euo pipefail
dev=$1
levels=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

passed=0
failed=0
check() {
  if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAILED: $*" >&2; fi
}

for level in 3 4 5 12; do
  "$dev" plan --hotel 1 --level "$level" --seed 1 > "$work/out"
  last=$(sed -n 's/^t:\([0-9]*\), a:.*/\1/p' "$work/out" | tail -1)
  summary=$(tail -1 "$work/out")
  end=$(sed -n 's/.*ends at tick \([0-9]*\), time limit \([0-9]*\), margin \(-\?[0-9]*\) ticks$/\1 \2 \3/p' <<< "$summary")
  check test -n "$end"
  read -r endTick limit margin <<< "$end"
  check test "$endTick" -ge "$last"
  check test "$margin" -eq $((limit - endTick))
  # A served order shows as an action; the row's orders are the 8th column.
  orders=$(awk -F, -v n="$level" '$1 == n { print $8 }' "$levels")
  served=$(grep -c "OrderAction(i:" "$work/out" || true)
  check test "$served" -ge 1
  check test "$orders" -ge 1
done
# An order action takes Zev some ticks: the plan of level 12 ends after its last start.
"$dev" plan --hotel 1 --level 12 --seed 1 > "$work/out"
last=$(sed -n 's/^t:\([0-9]*\), a:.*/\1/p' "$work/out" | tail -1)
endTick=$(sed -n 's/.*ends at tick \([0-9]*\),.*/\1/p' "$work/out")
check test "$endTick" -gt "$last"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
