#!/usr/bin/env bash
# hotel-dev lesson: guests who reach the reception (or the valet point) while the
# lesson's step before is still being activated (its delay or its balloon) raise their
# triggers into no step; the next step finds them waiting all the same and the lesson
# completes. Hotel 4's colour-room lesson (410) shows its opening balloon 5.5 s after
# planning its three guests, who all reach the desk meanwhile; lesson 520's guest spawns
# as the fourth balloon closes and reaches the desk during the next step's 3.5 s delay;
# lesson 440's car reaches the valet point while its first balloon waits its 2.5 s, and
# lesson 560's guest reaches the desk while the souvenir rack's balloon waits its 5 s.
# usage: lesson-guest-early-at-desk.sh HOTEL_DEV
set -euo pipefail
dev=$1

play() {  # lesson id, class name, step, trigger, how often it is raised while the step activates
  local status=0 out
  out=$(HOTEL_LESSON_TRACE=1 "$dev" lesson "$1" 2>&1) || status=$?
  fail() { echo "FAILED: lesson $1: $*" >&2; echo "$out" >&2; exit 1; }
  [ "$(grep -c "^frame [0-9]*: $4 raised while step $3 activates" <<< "$out")" = "$5" ] ||
    fail "$4 raised $5 times while step $3 activates"
  grep -q "^completed $2 lastCompleted=$2" <<< "$out" || fail "the lesson completes"
  [ "$status" -eq 0 ] || fail "hotel-dev lesson exits with $status"
}
play 410 tutorialLesson_37_ColoredRooms 5 guestWaitForCheckIn 3
play 520 tutorialLesson_46_RoomsAndGarbage 8 guestWaitForCheckIn 1
play 440 tutorialLesson_40_Parking 5 guestWaitForValetParking 1
play 560 tutorialLesson_50_Souvenirs 5 guestWaitForCheckIn 1
echo "lesson-guest-early-at-desk: passed"
