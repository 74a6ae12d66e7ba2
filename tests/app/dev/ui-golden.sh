#!/usr/bin/env bash
# hotel-dev ui render: the draw list of an interface template in a language is the
# golden one. usage: ui-golden.sh HOTEL_DEV TEMPLATE LANG GOLDEN [RENDER OPTION...]
# With HOTEL_UPDATE_GOLDEN=1 the golden file is rewritten instead when it differs.
set -euo pipefail
. "$(dirname "$0")/../golden.sh"
dev=$1
template=$2
lang=$3
golden=$4
shift 4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$dev" ui render "$template" --lang "$lang" --draw-list "$work/drawlist" "$@"
golden_check "$golden" "$work/drawlist"
