#!/usr/bin/env bash
# hotel-dev career --hotels 1: a new player's first levels in the running game with the
# lessons live: each lesson of these levels starts by its own start event, once, and
# completes; no level plans an order the hotel cannot make, and the career buys no
# station itself (the lessons bring them). Three levels on, the achievement book's lesson
# completes on the hotel view of level 11: its completion is the book's own flag, not the
# last completed lesson, and nothing is passed over for it.
# usage: career-lessons.sh HOTEL_DEV
set -euo pipefail
dev=$1
out=$("$dev" career --hotels 1 --levels 9 2>&1) || { echo "$out" >&2; echo "FAILED: exit code" >&2; exit 1; }

fail() { echo "FAILED: $*" >&2; echo "$out" >&2; exit 1; }
grep -q '^lessons run (11): 10 20 30 40 50 60 65 70 80 90 95$' <<< "$out" || fail "the lessons of levels 1-10, in order"
grep -q '^levels: 9 started, 9 won' <<< "$out" || fail "nine levels won"
grep -q '^stations the career brought in itself (0)$' <<< "$out" || fail "no station bought by the career"
grep -q 'lesson 80 (tutorialLesson_08_Sandwiches) started at 1-9' <<< "$out" || fail "the sandwich lesson at level 9"
! grep -q 'cannot make' <<< "$out" || fail "an order the hotel cannot make"
grep -q '^career: every lesson on the way ran once$' <<< "$out" || fail "the summary"

out=$("$dev" career --hotels 1 --levels 12 2>&1) || { echo "$out" >&2; echo "FAILED: exit code (12 levels)" >&2; exit 1; }
grep -q '^lessons run (13): 10 20 30 40 50 60 65 70 80 90 95 100 105$' <<< "$out" || fail "the lessons of levels 1-12, in order"
grep -q 'lesson 105 (tutorialLesson_11_01_AchievementBook) completed' <<< "$out" || fail "the book's lesson completed"
! grep -q 'did not run\|without completing' <<< "$out" || fail "a lesson passed over or left"
grep -q '^career: every lesson on the way ran once$' <<< "$out" || fail "the summary (12 levels)"
echo "career with the lessons: passed"
