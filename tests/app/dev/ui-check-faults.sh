#!/usr/bin/env bash
# hotel-dev ui check on templates with faults: a text too long for its box (in each
# language asked), one that fits only shrunk below a readable size, one drawn past the
# tag it sits on, one whose line is broken before a number, a text key the table lacks, a sprite the sheet lacks and a broken
# reference are each one line naming the template, the object and the language; the
# sound template after them is still checked, and the exit code is 1.
# usage: ui-check-faults.sh HOTEL_DEV FIXTURES_DIR
set -euo pipefail
dev=$1
fixtures=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

passed=0
failed=0
check() {
  if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAILED: $*" >&2; fi
}

faults=$fixtures/CheckFaults.json
broken=$fixtures/CheckBrokenRef.json
set +e
"$dev" ui check "$faults" "$broken" Popups/ConnectionErrorPopup --langs en,ru > "$work/out" 2>&1
code=$?
set -e
cat "$work/out"
check test "$code" -eq 1
check grep -qF "$faults: Faults/Panel/LongText (en): the text does not fit its 220x40 rectangle" "$work/out"
check grep -qF "$faults: Faults/Panel/LongText (ru): the text does not fit its 220x40 rectangle" "$work/out"
check grep -qE "^$faults: Faults/Panel/Shrunk \(en\): the text shrinks to [0-9.]+, below the readable 18$" "$work/out"
check grep -qE "^$faults: Faults/Panel/Tag/Label \(en\): the text is drawn [0-9]+ past its frame Faults/Panel/Tag$" "$work/out"
check grep -qF "$faults: Faults/Panel/LevelLine (en): a line is broken before the number \"15\"" "$work/out"
check test "$(grep -c "Faults/Panel/LongText (en)" "$work/out")" -eq 1  # a text out of its box is told once
check grep -qF "$faults: Faults/Panel/Unknown (en): the text key \"Universal.noSuchKey\" is missing from the texts table" "$work/out"
check grep -qF "$faults: Faults/Panel: the sprite \"ui_panel_missing\" is not in the sprite sheet" "$work/out"
check grep -qF "$broken: BrokenRef: BtnText.buttonText refers to \"BrokenRef/Caption\", which does not exist" "$work/out"
check grep -qF "Popups/ConnectionErrorPopup: ok" "$work/out"
check test "$(grep -c "Retry" "$work/out")" -eq 0  # a text that fits is no problem

# Opened as the game fills them, in a process of their own each: the daily bonus's day
# labels sit inside their cards and the no-lives popup's texts fit, in the three
# languages of the first players.
SDL_VIDEODRIVER=offscreen "$dev" ui check --open Popups/DailyBonusPopup Popups/NoLivesPopup --langs en,ru,de \
  > "$work/opened" 2>&1 || { cat "$work/opened"; failed=$((failed + 1)); }
check grep -qF "Popups/DailyBonusPopup: ok" "$work/opened"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
