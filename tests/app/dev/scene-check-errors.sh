#!/usr/bin/env bash
# hotel-dev scene check on broken hotel scenes: each problem is one line naming
# the file and the object path, and the files after a broken one are checked too; a
# guest placed on its bed, which is drawn over it, is caught.
# usage: scene-check-errors.sh HOTEL_DEV HOTEL_SCENE
set -euo pipefail
dev=$1
hotel=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 - "$hotel" "$work" <<'PY'
import json, sys
source, work = sys.argv[1], sys.argv[2]
def scene():
    return json.load(open(source))
def find(objects, path):
    name, _, rest = path.partition("/")
    found = next(o for o in objects if o["name"] == name)
    return find(found["children"], rest) if rest else found
s = scene()
del find(s["objects"], "Hotel/Rooms/Room1")["components"][0]["guestPoint"]
json.dump(s, open(work + "/no-guest-point.json", "w"))
s = scene()
del find(s["objects"], "Hotel")["components"][0]["receptionDesk"]
json.dump(s, open(work + "/no-reception.json", "w"))
s = scene()
find(s["objects"], "Hotel/Rooms/Room1")["components"][0]["rightDeliveryPoint"] = [s["objects"][0]["components"][0]["zevStandPoint"]]
json.dump(s, open(work + "/list-for-one.json", "w"))
s = scene()
find(s["objects"], "Hotel/Queues/CheckOut")["components"][0]["orderTypes"] = ["checkOut", "checkIn"]
json.dump(s, open(work + "/two-checkin-queues.json", "w"))
s = scene()
find(s["objects"], "Hotel/Rooms/Room1/Guest")["position"] = [-0.6, 0.8]
json.dump(s, open(work + "/guest-on-the-bed.json", "w"))
open(work + "/overflow.json", "w").write(open(source).read().replace('"rotation": 0', '"rotation": 1e400', 1)
                                         if '"rotation": 0' in open(source).read()
                                         else '{"objects": [{"name": "Hotel", "rotation": 1e400}]}')
PY

passed=0
failed=0
check() {
  if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAILED: $*" >&2; fi
}

set +e
"$dev" scene check "$work/no-guest-point.json" "$work/no-reception.json" "$work/list-for-one.json" \
  "$work/overflow.json" "$work/two-checkin-queues.json" "$work/guest-on-the-bed.json" "$hotel" > "$work/out" 2>&1
code=$?
set -e
cat "$work/out"
check test "$code" -eq 1
check grep -qF "$work/no-guest-point.json: Hotel/Rooms/Room1: RoomObj.guestPoint is missing" "$work/out"
check grep -qE "^$work/no-reception.json: Hotel: " "$work/out"
check grep -qF "$work/list-for-one.json: Hotel/Rooms/Room1: RoomObj.rightDeliveryPoint must be a reference or null" "$work/out"
check grep -qF "$work/overflow.json: not valid JSON (a number beyond the range of a double)" "$work/out"
check grep -qF "$work/two-checkin-queues.json: Hotel: guestQueueInfos[1] serves checkIn, which guestQueueInfos[0] serves already" "$work/out"
check grep -qF "$work/guest-on-the-bed.json: Hotel: rooms[0] (Hotel/Rooms/Room1): the guest point lies under Tiers/Tier0/Bed, drawn in front of the guest" "$work/out"
check grep -qF "$hotel: ok" "$work/out"
# The bed of every tier covers the guest there.
check test "$(grep -c "^$work/guest-on-the-bed.json: " "$work/out")" -eq 5
check test "$(grep -vc ": ok$" "$work/out")" -eq 10

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
