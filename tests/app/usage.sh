#!/usr/bin/env bash
# --help of each program prints its usage on stdout and exits 0; an argument it does
# not know is refused with the usage on stderr and exit code 2.
# usage: usage.sh PROGRAM...
set -uo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failed=0
for program in "$@"; do
  name=$(basename "$program")
  for help in --help -h; do
    "$program" "$help" > "$work/out" 2> "$work/err"
    code=$?
    if [ "$code" -ne 0 ] || ! grep -q "^usage: $name " "$work/out" || [ -s "$work/err" ]; then
      echo "FAILED: $name $help exited $code with:"; cat "$work/out" "$work/err"; failed=1
    fi
  done
  "$program" --no-such-option > "$work/out" 2> "$work/err"
  code=$?
  if [ "$code" -ne 2 ] || ! grep -q "usage: $name " "$work/err"; then
    echo "FAILED: $name --no-such-option exited $code with:"; cat "$work/out" "$work/err"; failed=1
  fi
done
[ "$failed" -eq 0 ] && echo "ok"
