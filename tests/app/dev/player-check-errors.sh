#!/usr/bin/env bash
# hotel-dev player check on damaged files: it fails with the place of the damage
# and never prints what it read (a crafted enciphered file deciphers to a cut
# string made of the cipher key; a cut plain file ends inside the user id).
# usage: player-check-errors.sh HOTEL_DEV FIXTURES_DIR KEYS_JSON
set -euo pipefail
dev=$1
fixtures=$2
key=$(sed -n 's/.*"alienMessage": *"\(.*\)",*$/\1/p' "$3")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

passed=0
failed=0
check() {
  if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAILED: $*" >&2; fi
}

for name in quotes-the-key cut-at-the-user-id; do
  if "$dev" player check "$fixtures/$name.player" > "$work/out" 2>&1; then
    check false
  else
    check grep -q "not valid JSON (at byte" "$work/out"
    check test "$(grep -cF -e "${key:1:12}" -e "5e1f9c02" "$work/out")" -eq 0
  fi
  cat "$work/out"
done

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
