#!/usr/bin/env bash
# A new player's start in the window with no server at all (--offline, and the
# no-server-sync flag file the same): the hotel view comes up without waiting on the
# live events' download, no host of the deployment is asked (live events,
# segmentation, analytics), and half a minute on the hotel view logs no warning of a
# failed download, let alone one every few seconds.
# usage: offline-start.sh HOTEL
set -euo pipefail
hotel=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

start() {  # ARGS...: a fresh data folder, 900 frames (30 s) from the start
  rm -rf "$work/data"
  mkdir -p "$work/data"
  [ "${1:-}" = flag ] && { : > "$work/data/no-server-sync"; shift; }
  SDL_VIDEODRIVER=offscreen HOTEL_DATA_DIR="$work/data" "$hotel" --software --screenshot "$work/frame.png" \
    --frames 900 "$@" > "$work/out" 2> "$work/err" || { cat "$work/out" "$work/err"; exit 1; }
  fail() { echo "$1"; cat "$work/err"; exit 1; }
  grep -q "AppLoader: The hotel view is up" "$work/err" || fail "the hotel view did not come up"
  # From the hotel's load to the main controller's start: the events' first attempt ends
  # at once (before, three tries a second apart: over 2 s).
  delay=$(sed -n 's/^AppLoader: Start-up took .* start delay \([0-9]*\) ms$/\1/p' "$work/err")
  [ -n "$delay" ] && [ "$delay" -lt 1000 ] || fail "the start waited ${delay:-?} ms on the live events"
  for quiet in "Meta is not downloaded!" "Maximum retries reached" "SegmentationModuleImpl" "localhost:8443" \
    "Cannot connect" "not sent: the push address"; do
    if grep -q -F "$quiet" "$work/err"; then fail "an offline start logged \"$quiet\""; fi
  done
}

start --offline
start flag
echo "ok"
