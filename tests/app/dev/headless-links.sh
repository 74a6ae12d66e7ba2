#!/usr/bin/env bash
# The headless developer tool loads none of the window's or the mixer's libraries: a
# program links only the objects it calls into, and one that brought the window's code
# along loaded SDL and some eighty libraries at every start.
set -euo pipefail
needed=$(readelf -d "$1" | grep NEEDED || true)
if grep -q -E 'libSDL|libX11|libwayland|libpulse|libasound' <<<"$needed"; then
  echo "the headless tool needs the window's libraries:" >&2
  echo "$needed" >&2
  exit 1
fi
echo "needs $(wc -l <<<"$needed") libraries, none of the window's"
