#!/usr/bin/env bash
# hotel-dev player check and show on damaged files: they fail with the place of the
# damage and never print what they read (a crafted enciphered file deciphers to a
# cut string made of the cipher key; a cut plain file ends inside the user id; an
# enciphered file of nothing but zero bytes deciphers to the key itself).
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

# The tag byte of an enciphered file, then as many zero bytes as the key is long.
{ printf '\001'; head -c "${#key}" /dev/zero; } > "$work/zero-bytes.player"

for action in check show; do
  for file in "$fixtures/quotes-the-key.player" "$fixtures/cut-at-the-user-id.player" "$work/zero-bytes.player"; do
    if "$dev" player "$action" "$file" > "$work/out" 2>&1; then
      check false
    else
      check grep -q "not valid JSON (at byte" "$work/out"
      check test "$(grep -cF -e "${key:1:12}" -e "5e1f9c02" "$work/out")" -eq 0
    fi
    echo "player $action $(basename "$file"):"
    cat "$work/out"
  done
done

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
