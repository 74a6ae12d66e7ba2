#!/usr/bin/env bash
# The frames of the moments a player notices, in the window (offscreen, software
# renderer): a new player's game from its start, the bank opened and closed on the
# hotel view, hotel 1's first level clicked to a win and its win screen; a player at
# hotel 8's level 69 the same way, the bank opened and closed on the hotel view and the
# level played through the window as a player taps it (offline: that far on, the live
# events' own popups would open over the hotel view first); then hotel 8's level 69
# shown from its start. Each run's frame times are read by kind of frame (the `shown`
# column of --frame-times); the figures are the medians over the runs.
# usage: bench/frame-moments.sh HOTEL [RUNS]
set -euo pipefail
hotel=$1
runs=${2:-5}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
{
  echo "1.0 view:bank"
  echo "4.0 view:close"
  grep -v '^#' "$here/../tests/app/hotel/hotel1-level1-seed1.clicks"
} > "$work/bank-level1.clicks"
# The player at hotel 8 level 69 with the tiers the level recommends, every lesson before
# it done and the day's gift taken.
hotel8_player() {
  mkdir -p "$1"
  python3 - "$1/Player.json" <<'PY'
import json, sys, time
tiers = [("trReception", 3), ("trCleaner", 3), ("trRoomGrey", 4), ("trRoomBlue", 4), ("trRoomBlack", 4),
         ("trLuggageRack", 3), ("trBeverageMachine", 3), ("trCocktail", 3), ("trOven", 3), ("trBlackBurger", 3),
         ("trCamera", 3), ("trMarshmallow", 3), ("trMustard", 3)]
json.dump({"userId": "bench-hotel8", "version": "1.0.0", "settings": {"lang": "en"},
           "items": [{"id": "coin1", "amount": 500}, {"id": "gem", "amount": 1}],
           "progress": {"hotels": [{"id": h, "level": 81, "chapterLevel": 81} for h in range(1, 8)] + [
               {"id": 8, "level": 69, "chapterLevel": 69, "upgrades": [{"id": u, "tier": t} for u, t in tiers]}]},
           "tutorial": {"lastCompletedLessonId": 860, "secondChanceTutorialComplete": True,
                        "achievementBookComplete": True, "wardrobeAvatars": True, "wardrobeFirstSuit": True,
                        "seasonPassStart": True, "marathonStartComplete": True, "marathonQualifiedComplete": True},
           "dailyBonus": {"lastDayNum": 1, "lastRewardTimeSec": int(time.time())}}, open(sys.argv[1], "w"))
PY
}
for ((i = 1; i <= runs; i++)); do
  (cd "$work" && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy HOTEL_DATA_DIR="$work/data$i" "$hotel" --software \
    --clicks "$work/bank-level1.clicks" --seed 1 --frame-times "$work/clicks$i.tsv") > /dev/null 2>&1
  hotel8_player "$work/data8-$i"
  (cd "$work" && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy HOTEL_DATA_DIR="$work/data8-$i" "$hotel" --software \
    --offline --clicks "$here/hotel8-level69-bank.clicks" --seed 1 --frame-times "$work/bank-h8l69-$i.tsv") > /dev/null 2>&1
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$hotel" --software --hotel 8 --level 69 --seed 1 --one-level \
    --frame-times "$work/h8l69-$i.tsv" > /dev/null 2>&1
done
python3 - "$work" "$runs" <<'PY'
import statistics, sys
work, runs = sys.argv[1], int(sys.argv[2])
def rows(path):
    with open(path) as f:
        next(f)
        return [(int(r[0]), float(r[1]), r[3]) for r in (line.rstrip("\n").split("\t") for line in f)]
def report(title, files):
    kinds, moments = {}, {}
    for path in files:
        frames = rows(path)
        moments.setdefault("the window's first frame", []).append(frames[0][1])
        loading = [ms for _, ms, shown in frames if shown == "loading screen"]
        if loading:
            moments.setdefault("start-up to the game (summed)", []).append(sum(loading))
        seen, previous = {}, None
        for number, ms, shown in frames[1:]:
            kinds.setdefault(shown, {}).setdefault(path, []).append(ms)
            if shown != previous:
                seen[shown] = seen.get(shown, 0) + 1
                if seen[shown] == 1:
                    moments.setdefault(shown + ": its first frame", []).append(ms)
            previous = shown
    print(title)
    for name, values in moments.items():
        print("  %-32s median %7.1f ms (%s)" % (name, statistics.median(values), " ".join("%.1f" % v for v in values)))
    for shown, per in kinds.items():
        p50, p99, top, over = [], [], [], []
        for values in per.values():
            s = sorted(values)
            p50.append(statistics.median(s))
            p99.append(s[min(len(s) - 1, int(len(s) * 0.99))])
            top.append(s[-1])
            over.append(sum(v > 16.7 for v in s))
        print("  %-14s frames %4d  median %5.2f  p99 %6.2f  longest %6.2f  over 16.7 ms %d" %
              (shown, len(next(iter(per.values()))), statistics.median(p50), statistics.median(p99),
               statistics.median(top), statistics.median(over)))
report("hotel 1 level 1 with the bank (%d runs, medians)" % runs, ["%s/clicks%d.tsv" % (work, i) for i in range(1, runs + 1)])
report("hotel 8 level 69 with the bank (%d runs, medians)" % runs, ["%s/bank-h8l69-%d.tsv" % (work, i) for i in range(1, runs + 1)])
report("hotel 8 level 69 shown (%d runs, medians)" % runs, ["%s/h8l69-%d.tsv" % (work, i) for i in range(1, runs + 1)])
PY
