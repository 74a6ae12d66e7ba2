#!/usr/bin/env bash
# hotel-dev career --hotels 1-LAST: a new player through the first hotels with the
# lessons live: every lesson of these hotels starts by its own event, once, in the
# order the levels bring it, and completes; the first second chance's lesson comes
# with the first second chance offered and completes with its record of its own.
# usage: career-hotels.sh HOTEL_DEV LAST_HOTEL
set -euo pipefail
dev=$1 last=$2
out=$("$dev" career --hotels "1-$last" 2>&1) || { echo "$out" >&2; echo "FAILED: exit code" >&2; exit 1; }

fail() { echo "FAILED: $*" >&2; echo "$out" >&2; exit 1; }
# The chain of the game's hotel lessons, hotel by hotel; a career through LAST hotels
# runs those below hotel LAST+1.
all="10 20 30 40 50 60 65 70 80 90 95 100 105 110 120 130 135 140 150 160 170 180 190 210 220 230 240 250 260 270 280 290
310 320 330 340 350 360 370 380 410 420 430 440 450 460 470 480 510 520 530 540 550 560 570 580
610 620 630 640 650 660 670 710 720 730 740 750 760 810 820 830 840 850 860 870 880"
expected=$(tr ' ' '\n' <<< "$all" | tr -s '\n' | awk -v below=$(((last + 1) * 100)) '$1 < below' | paste -sd' ')
run=$(grep '^lessons run' <<< "$out") || fail "the lessons run"
# The chain's lessons in order, the second chance's wherever the first loss puts it.
chain=$(sed 's/^lessons run ([0-9]*): //; s/ 300 / /; s/ 11200 / /' <<< "$run")
[ "$chain" = "$expected" ] || fail "the chain's lessons in order: $chain"
grep -qE "lesson 300 \(tutorialLesson_28_SecondChancePopup\) started at (1-[1-9][0-9]|[2-$last]-[0-9]+)$" <<< "$out" ||
  fail "the second chance's lesson at the first second chance, from level 1-10 on"
grep -q 'lesson 300 (tutorialLesson_28_SecondChancePopup) completed' <<< "$out" || fail "the second chance's lesson completed"
! grep -q 'without completing' <<< "$out" || fail "a lesson ended without completing"
grep -q '^career: every lesson on the way ran once$' <<< "$out" || fail "the summary"
grep '^levels:' <<< "$out"
echo "career through hotels 1 to $last with the lessons: passed"
