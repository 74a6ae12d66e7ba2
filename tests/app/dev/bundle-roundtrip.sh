#!/usr/bin/env bash
# hotel-dev bundle pack / list / cat: every file of the source folder comes back
# byte for byte, and a missing name fails with its message.
# usage: bundle-roundtrip.sh HOTEL_DEV SOURCE_DIR
set -euo pipefail
dev=$1
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$dev" bundle pack "$src" "$work/Bundle.bytes"
"$dev" bundle list "$work/Bundle.bytes" > "$work/list"

passed=0
failed=0
check() {
  if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAILED: $*" >&2; fi
}

while IFS= read -r -d '' file; do
  name=${file#"$src"/}
  case "/$name" in */.*) continue ;; esac
  "$dev" bundle cat "$work/Bundle.bytes" "$name" > "$work/out"
  check cmp -s "$file" "$work/out"
  check grep -qE "^ *$(stat -c %s "$file")  $(printf '%s' "$name" | sed 's/[][\.*^$]/\\&/g')\$" "$work/list"
done < <(find "$src" -type f -print0)

if "$dev" bundle cat "$work/Bundle.bytes" no-such-file.csv > /dev/null 2> "$work/err"; then
  check false
else
  check grep -q "File no-such-file.csv not found in $work/Bundle.bytes" "$work/err"
fi
"$dev" bundle --help | grep -q "bundle pack" && check true || check false

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
