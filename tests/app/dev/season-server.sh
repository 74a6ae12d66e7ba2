#!/usr/bin/env bash
# hotel-dev season against hotel-server serving the shipped season: over 30 days the
# moments of the season pass come in their order, each on its day (the activation and
# the start screen, the double wins, the three golden-ticket discounts at their lowering
# prices, the season-ends-soon screen), and the season's end hands the road's rewards
# out in gift screens of five before the season over screen.
# usage: season-server.sh HOTEL_DEV HOTEL_SERVER HAPPENINGS_JSON
set -uo pipefail
dev=$1
server=$2
happenings=$3
work=$(mktemp -d)
server_pid=""
trap '[ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null; rm -rf "$work"' EXIT
"$server" --db "$work/db.sqlite" --port 0 --happenings "$happenings" > "$work/server.out" 2>/dev/null &
server_pid=$!
for _ in $(seq 100); do grep -q "^listening on" "$work/server.out" && break; sleep 0.05; done
port=$(sed -n 's/^listening on .*://p' "$work/server.out")
[ -n "$port" ] || { echo "FAILED: hotel-server did not start"; exit 1; }

out=$("$dev" season --server "http://127.0.0.1:$port" --days 30)
code=$?
fail() { echo "FAILED: $*" >&2; echo "$out" >&2; exit 1; }
[ "$code" = 0 ] || fail "exit $code"

# The line number of the first line matching, after line $2 (0 by default).
at() {
  local n
  n=$(tail -n +"$((${2:-0} + 1))" <<< "$out" | grep -n -m1 -F -- "$1" | cut -d: -f1)
  [ -n "$n" ] || fail "no \"$1\" after line ${2:-0}"
  echo $((n + ${2:-0}))
}
line=$(at "log HappeningModuleImpl: Happenings json loaded.")
line=$(at "the game starts with 5 live events" "$line")
for moment in "day 0: activated 301:cabaret season" "day 0: season start screen" "day 1: season pass offer screen" \
  "day 2: double win" "day 7: golden ticket discount: qv.golden_ticket_5 -25%" \
  "day 16: golden ticket discount: qv.golden_ticket_3 -50%" "day 17: double win" \
  "day 24: golden ticket discount: qv.golden_ticket_2 -75%" "day 26: season ends soon screen" "day 26: double win" \
  "day 30: gift screen \"SeasonPass.endSeason.giftScreen.title\": 5 rewards: unlimitedLives 15, coin1 150"; do
  line=$(at "$moment" "$line")
done
first_gift=$line
# Each moment once: none of them comes back on another day.
for once in "season start screen" "season ends soon screen" "season pass offer screen" "season over screen"; do
  [ "$(grep -c -F ": $once" <<< "$out")" = 1 ] || fail "\"$once\" more than once"
done
[ "$(grep -c ': golden ticket discount: ' <<< "$out")" = 3 ] || fail "three discounts"
[ "$(grep -c ': double win' <<< "$out")" -ge 3 ] || fail "three double wins at least"
# The gift screens of the end, one after the other: five rewards each but the last,
# then the over screen, all on day 30.
gifts=$(grep -F 'gift screen "SeasonPass.endSeason.giftScreen.title"' <<< "$out" | sed 's/.*: \([0-9]*\) rewards:.*/\1/')
[ "$(wc -l <<< "$gifts")" -ge 2 ] || fail "more than one gift screen at the end"
[ -z "$(head -n -1 <<< "$gifts" | grep -v '^5$')" ] || fail "gift screens of five"
last=$(tail -n 1 <<< "$gifts")
[ "$last" -ge 1 ] && [ "$last" -le 5 ] || fail "the last gift screen holds 1 to 5"
over=$(at "day 30: season over screen" "$first_gift")
[ "$(sed -n "${first_gift},${over}p" <<< "$out" | grep -vc 'gift screen "SeasonPass')" = 1 ] ||
  fail "the gift screens come one after the other, then the over screen"
# Tokens count twice while a double win runs (the first win of a day with one).
grep -q '^day 2: level .* won at attempt 1; season pass +20 tokens' <<< "$out" || fail "a double win's 20 tokens"
grep -q '^day 3: level .* won at attempt 1; season pass +20 tokens' <<< "$out" || fail "the double win lasts into day 3"
grep -q '^day 5: level .* won at attempt 1; season pass +10 tokens' <<< "$out" || fail "10 tokens without a double win"
grep -qE '^season over: [0-9]+ levels won' <<< "$out" || fail "the summary"
# A player who pays for nothing keeps the gold kitty full from its day on.
grep -q ': gold kitty popup (opens by itself): 1000 of 1000, full' <<< "$out" || fail "the kitty fills"
! grep -q 'gold kitty bought' <<< "$out" || fail "a kitty bought unasked"

# A player who buys the kitty when it is full: its score paid out as gems, the kitty
# empty again and filling anew; a paying player from then on, with no discount before
# the last days.
out=$("$dev" season --server "http://127.0.0.1:$port" --days 20 --buy-kitty)
[ $? = 0 ] || fail "exit with --buy-kitty"
line=$(at ": gold kitty popup (opens by itself): 1000 of 1000, full")
line=$(at ": gold kitty bought: 1000 gems, the kitty at 0" "$line")
line=$(at ": gold kitty popup (opens by itself): 0 of 1000, accumulate" "$line")
[ "$(grep -c ': golden ticket discount: ' <<< "$out")" = 1 ] || fail "the day-7 discount alone for a payer"
echo "season against the server: passed"
