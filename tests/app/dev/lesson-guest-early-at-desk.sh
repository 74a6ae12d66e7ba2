#!/usr/bin/env bash
# hotel-dev lesson: a guest who reaches the reception while the lesson's step before the
# check-in is still being activated (its delay or its balloon) raises its trigger into no
# step; the check-in step finds the guest waiting all the same and the lesson completes.
# Lesson 520's guest spawns as the fourth balloon closes and reaches the desk during the
# next step's 3.5 s delay.
# usage: lesson-guest-early-at-desk.sh HOTEL_DEV
set -euo pipefail
dev=$1
status=0
out=$(HOTEL_LESSON_TRACE=1 "$dev" lesson 520 2>&1) || status=$?

fail() { echo "FAILED: $*" >&2; echo "$out" >&2; exit 1; }
grep -q '^frame [0-9]*: guestWaitForCheckIn raised while step 8 activates' <<< "$out" ||
  fail "the guest reaches the desk while step 8 activates"
grep -q '^completed tutorialLesson_46_RoomsAndGarbage lastCompleted=tutorialLesson_46_RoomsAndGarbage' <<< "$out" ||
  fail "the lesson completes"
[ "$status" -eq 0 ] || fail "hotel-dev lesson exits with $status"
echo "lesson-guest-early-at-desk: passed"
