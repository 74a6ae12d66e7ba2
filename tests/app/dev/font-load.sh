#!/usr/bin/env bash
# hotel-dev font-load: the developer's font test loads its fallback font through the
# asset service (none in the game's assets: it says so and the main font keeps no
# fallback) and clears it again; a font under the asked name becomes the only fallback.
# usage: font-load.sh HOTEL_DEV FONT_FILE
set -euo pipefail
dev=$1
font=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failed=0
expect() {  # expect PATTERN OUTPUT
  if ! grep -qF -- "$1" <<<"$2"; then
    echo "FAILED: no \"$1\" in: $2" >&2
    failed=$((failed + 1))
  fi
}

out=$("$dev" font-load)
expect "load NotoSansCJK-Medium.ttc: did not load; 0 fallbacks" "$out"
expect "cleared: 0 fallbacks" "$out"

cp "$font" "$work/NotoSansCJK-Medium.ttc"
out=$("$dev" font-load --assets "$work")
expect "load NotoSansCJK-Medium.ttc: the main font's only fallback" "$out"
expect "cleared: 0 fallbacks" "$out"
exit $failed
