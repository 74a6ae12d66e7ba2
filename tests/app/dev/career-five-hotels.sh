#!/usr/bin/env bash
# hotel-dev career --hotels 1-5: a new player through the first five hotels with the
# lessons live: every lesson of these hotels starts by its own event, once, in the
# order the levels bring it, and completes; the first second chance's lesson comes
# with the first second chance offered and completes with its record of its own.
# usage: career-five-hotels.sh HOTEL_DEV
set -euo pipefail
dev=$1
out=$("$dev" career --hotels 1-5 2>&1) || { echo "$out" >&2; echo "FAILED: exit code" >&2; exit 1; }

fail() { echo "FAILED: $*" >&2; echo "$out" >&2; exit 1; }
run=$(grep '^lessons run' <<< "$out") || fail "the lessons run"
# The chain's lessons in order, the second chance's wherever the first loss puts it.
chain=$(sed 's/^lessons run ([0-9]*): //; s/ 300 / /; s/ 11200 / /' <<< "$run")
[ "$chain" = "10 20 30 40 50 60 65 70 80 90 95 100 105 110 120 130 135 140 150 160 170 180 190 210 220 230 240 250 260 270 280 290 310 320 330 340 350 360 370 380 410 420 430 440 450 460 470 480 510 520 530 540 550 560 570 580" ] ||
  fail "the chain's lessons in order: $chain"
grep -qE 'lesson 300 \(tutorialLesson_28_SecondChancePopup\) started at (1-[1-9][0-9]|[2-5]-[0-9]+)$' <<< "$out" ||
  fail "the second chance's lesson at the first second chance, from level 1-10 on"
grep -q 'lesson 300 (tutorialLesson_28_SecondChancePopup) completed' <<< "$out" || fail "the second chance's lesson completed"
! grep -q 'without completing' <<< "$out" || fail "a lesson ended without completing"
grep -q '^career: every lesson on the way ran once$' <<< "$out" || fail "the summary"
echo "career through five hotels with the lessons: passed"
