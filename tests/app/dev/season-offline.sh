#!/usr/bin/env bash
# hotel-dev season without a network and without a cached copy of the definitions: the
# module tries three times, logs "Maximum retries reached", and the game starts and goes
# on without live events.
# usage: season-offline.sh HOTEL_DEV
set -uo pipefail
dev=$1
out=$("$dev" season --offline --days 2)
code=$?
fail() { echo "FAILED: $*" >&2; echo "$out" >&2; exit 1; }
[ "$code" = 0 ] || fail "exit $code"
expected=$(printf '%s\n' "Request to URL" "Cannot download events meta, no cached events: URL" \
  "Request to URL" "Cannot download events meta, no cached events: URL" \
  "Request to URL" "Cannot download events meta, no cached events: URL" "Maximum retries reached")
logged=$(sed -n 's/^log HappeningModuleImpl: //p' <<< "$out" | sed -E "s#http[^ ]*/events/happenings.json#URL#")
[ "$logged" = "$expected" ] || fail "the start-up's log lines: $logged"
grep -qx "the game starts without live events" <<< "$out" || fail "the start without events"
# The days are played, and no live event shows.
[ "$(grep -c '^day [0-9]*: level .* won' <<< "$out")" = 6 ] || fail "two wins on each of days 0 to 2"
! grep -qE '^day [0-9]+: (activated|season|golden|double|gold kitty|gift)' <<< "$out" || fail "a live event without definitions"
grep -qE '^season over: 6 levels won, [0-9]+ attempts lost, 0 moments' <<< "$out" || fail "the summary"
echo "season offline: passed"
