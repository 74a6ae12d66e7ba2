#!/usr/bin/env bash
# Every lesson of the first hotel in the window (offscreen) in English, Russian and German,
# each bubble kept as a picture to be looked at: lesson-pictures.sh per lesson and language.
# Not a test (it takes minutes): run it by hand after changing a lesson or its texts.
# usage: hotel-one-lesson-pictures.sh HOTEL_DEV PICTURES_DIR [LESSON...]
set -uo pipefail
dev=$1
pictures=$2
shift 2
lessons=("$@")
[ ${#lessons[@]} -gt 0 ] || lessons=(10 20 30 40 50 60 65 70 80 90 95 100 110 120 130 135 140 150 160 170 180 190)
here=$(dirname "$0")
status=0
for lesson in "${lessons[@]}"; do
  for lang in en ru de; do
    "$here/lesson-pictures.sh" "$dev" "$lesson" "$lang" "$pictures" || { echo "lesson $lesson ($lang) FAILED"; status=1; }
  done
done
exit $status
