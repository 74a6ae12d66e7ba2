# The comparison of the golden tests, sourced by their scripts.
#
#   golden_check GOLDEN NEW
# compares the new output with the golden file (a diff and exit code 1 when they
# differ). With HOTEL_UPDATE_GOLDEN=1 (that value only) it writes the new output
# over the golden file instead when they differ, and says what it rewrote.
golden_updating() { [ "${HOTEL_UPDATE_GOLDEN:-}" = 1 ]; }

golden_rewrite() {
  local golden=$1 new=$2
  if [ -f "$golden" ] && cmp -s "$golden" "$new"; then
    echo "unchanged $golden"
    return
  fi
  local was="new"
  [ -f "$golden" ] && was="was $(wc -c < "$golden") bytes"
  cp "$new" "$golden"
  echo "rewrote $golden ($(wc -c < "$golden") bytes, $was)"
}

golden_check() {
  local golden=$1 new=$2
  if golden_updating; then
    golden_rewrite "$golden" "$new"
    return
  fi
  diff -u "$golden" "$new" || return 1
  echo "draw list matches $(basename "$golden") ($(wc -l < "$golden") quads)"
}
