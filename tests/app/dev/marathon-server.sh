#!/usr/bin/env bash
# hotel-dev marathon against hotel-server serving the shipped live events with a clock
# the run may move: a new player qualifies, gets the qualification gift, asks for a
# group and is placed by the server's order, climbs a table of 50 with the personal
# goals paid in order, and after the end of scoring passes the check, takes the place
# reward and moves up a league. With the server out of reach from day 5 on, the table
# stays as it was and nothing is paid at the end.
# usage: marathon-server.sh HOTEL_DEV HOTEL_SERVER HAPPENINGS_JSON
set -uo pipefail
dev=$1
server=$2
happenings=$3
work=$(mktemp -d)
server_pid=""
trap '[ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null; rm -rf "$work"' EXIT
start_server() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
  rm -f "$work"/db.sqlite*
  "$server" --db "$work/db.sqlite" --port 0 --happenings "$happenings" --dev-clock > "$work/server.out" 2>/dev/null &
  server_pid=$!
  for _ in $(seq 100); do grep -q "^listening on" "$work/server.out" && break; sleep 0.05; done
  port=$(sed -n 's/^listening on .*://p' "$work/server.out")
  [ -n "$port" ] || { echo "FAILED: hotel-server did not start"; exit 1; }
}
fail() { echo "FAILED: $*" >&2; echo "$out" >&2; exit 1; }
at() {
  local n
  n=$(tail -n +"$((${2:-0} + 1))" <<< "$out" | grep -n -m1 -F -- "$1" | cut -d: -f1)
  [ -n "$n" ] || fail "no \"$1\" after line ${2:-0}"
  echo $((n + ${2:-0}))
}

start_server
out=$("$dev" marathon --server "http://127.0.0.1:$port" --days 7)
[ $? = 0 ] || fail "exit"
line=$(at "day 0: phase inactive => qualification, id: 303")
line=$(at "day 0: qualification popup (opens by itself)" "$line")
line=$(at "day 0: gift screen \"GiftScreen.welcomeToTheMarathon\": coin1 200" "$line")
line=$(at "day 0: phase qualification => noGroup, id: 303" "$line")
line=$(at "day 0: asks the server for a group" "$line")
line=$(at "day 0: phase noGroup => active, id: 303" "$line")
line=$(at "of 50" "$line")
line=$(at "gift screen \"GiftScreen.personalGoalAchieved\": speedBooster 1" "$line")
line=$(at "gift screen \"GiftScreen.personalGoalAchieved\": gem 5" "$line")
line=$(at "day 6: phase active => rewardingUnapproved, id: 303" "$line")
line=$(at "day 6: phase rewardingUnapproved => rewardingApproved, id: 303" "$line")
line=$(at "day 6: gift screen \"GiftScreen.thanksForYourParticipation\"" "$line")
line=$(at "day 6: league change popup: promotion, league 2" "$line")
line=$(at "day 6: FinishCompetition with leagueNum: 2, isKing: false" "$line")
line=$(at "marathon over: 4 gift screens; kind 1 league 2" "$line")
[ "$(grep -c 'welcomeToTheMarathon' <<< "$out")" = 1 ] || fail "one qualification gift"
# The server's listing holds the group with the player among its competitors.
listing=$("$server" marathon --db "$work/db.sqlite")
[ "$(grep -c '^group .* marathon 303 .* players 1$' <<< "$listing")" = 1 ] || fail "the server lists one group"
[ "$(grep -c 'cheater$' <<< "$listing")" = 3 ] || fail "three cheaters in the group"

start_server
out=$("$dev" marathon --server "http://127.0.0.1:$port" --days 7 --server-gone-from-day 5)
[ $? = 0 ] || fail "exit with the server gone"
line=$(at "day 0: phase noGroup => active, id: 303")
line=$(at "day 5: the game server is out of reach from now on" "$line")
line=$(at "day 6: phase active => rewardingUnapproved, id: 303" "$line")
! grep -q "rewardingApproved\|thanksForYourParticipation\|league change popup\|FinishCompetition" <<< "$out" ||
  fail "nothing paid without the server"
line=$(at "marathon over: 3 gift screens; kind 1 league 1" "$line")
echo "marathon against the server: passed"
