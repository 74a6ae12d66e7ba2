#!/usr/bin/env bash
# hotel-dev ui render: the draw list of an interface template in a language is the
# golden one. usage: ui-golden.sh HOTEL_DEV TEMPLATE LANG GOLDEN [RENDER OPTION...]
# With HOTEL_UPDATE_GOLDEN=1 the golden file is written instead.
set -euo pipefail
dev=$1
template=$2
lang=$3
golden=$4
shift 4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$dev" ui render "$template" --lang "$lang" --draw-list "$work/drawlist" "$@"
if [ "${HOTEL_UPDATE_GOLDEN:-}" = 1 ]; then
  cp "$work/drawlist" "$golden"
  echo "updated $golden"
  exit 0
fi
diff -u "$golden" "$work/drawlist"
echo "draw list matches $(basename "$golden") ($(wc -l < "$golden") quads)"
