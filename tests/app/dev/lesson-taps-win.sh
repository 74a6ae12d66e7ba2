#!/usr/bin/env bash
# The level a lesson hands back is won by the taps alone, without the run's admin win,
# over several plans of its rest: the plan is not harder than the hand-back player.
# usage: lesson-taps-win.sh HOTEL_DEV LESSON_ID FIRST_SEED LAST_SEED
set -uo pipefail
dev=$1 lesson=$2 first=$3 last=$4
failed=0
for seed in $(seq "$first" "$last"); do
  out=$(HOTEL_LESSON_SEED=$seed HOTEL_LESSON_NO_ADMIN_WIN=1 "$dev" lesson "$lesson" 2>&1)
  if ! grep -q '^completed ' <<< "$out"; then
    echo "FAILED: lesson $lesson with plan seed $seed was not won by the taps" >&2
    echo "$out" | grep -v '^AppLoader\|^AppRoutines\|^SyncProgress' >&2
    failed=$((failed + 1))
  fi
done
[ "$failed" -eq 0 ] || exit 1
echo "lesson $lesson won by the taps with plan seeds $first-$last: passed"
