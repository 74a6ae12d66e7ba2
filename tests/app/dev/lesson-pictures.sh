#!/usr/bin/env bash
# hotel-dev lesson with its bubbles kept as pictures (drawn in an offscreen window): the
# lesson completes in the language asked, and every step with a bubble has its picture.
# usage: lesson-pictures.sh HOTEL_DEV LESSON_ID LANG [PICTURES_DIR]
set -euo pipefail
dev=$1
lesson=$2
lang=$3
pictures=${4:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

SDL_VIDEODRIVER=offscreen HOTEL_LESSON_PICTURES="$work/pics" HOTEL_LESSON_LANG="$lang" "$dev" lesson "$lesson" --dump \
  > "$work/dump" 2> "$work/err" || { cat "$work/dump" "$work/err"; exit 1; }
steps=$(sed -n 's/^step \([0-9]*\):.* overlay=\(Tutor\|"\).*/\1/p' "$work/dump")
test -n "$steps"
for step in $steps; do
  test -s "$work/pics/lesson-$lesson-step-$step-$lang.png" || { echo "no bubble of lesson $lesson step $step"; ls "$work/pics"; exit 1; }
done
if [ -n "$pictures" ]; then
  mkdir -p "$pictures"
  cp "$work/pics/"*.png "$pictures/"
fi
echo "lesson $lesson: $(echo $steps | wc -w) bubbles as pictures ($lang)"
