#!/usr/bin/env bash
# hotel-dev lesson: a lesson played headless completes, and its step dump is the golden one.
# usage: lesson-golden.sh HOTEL_DEV LESSON_ID GOLDEN
# With HOTEL_UPDATE_GOLDEN=1 the golden file is rewritten instead when it differs.
set -euo pipefail
. "$(dirname "$0")/../golden.sh"
dev=$1
lesson=$2
golden=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
"$dev" lesson "$lesson" --dump > "$work/dump" || status=$?
if golden_updating; then
  golden_rewrite "$golden" "$work/dump"
  exit 0
fi
diff -u "$golden" "$work/dump" || exit 1
test "$status" -eq 0
echo "lesson $lesson matches $(basename "$golden") ($(grep -c '^step' "$golden") steps)"
