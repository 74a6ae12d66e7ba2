#!/usr/bin/env python3
"""Writes content/server/happenings.json: the live events hotel-server serves by
default. Dates are relative to the day the server starts ("day+N", UTC)."""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "server", "happenings.json")


def item(name, count):
    return {"itemId": name, "count": count}


# The free row leans on coins and boosters, the gold row on gems and longer boosts;
# every fifth level is a bigger step.
def season_levels(count):
    levels = []
    boosters = ["speedBooster", "timeBooster", "moneyBooster"]
    for i in range(count):
        goal = 40 + 10 * (i // 5)
        big = (i + 1) % 5 == 0
        free = [item("coin1", 150 + 50 * (i // 3))] if i % 2 == 0 else [item(boosters[i % 3], 1)]
        gold = [item("gem", 10 if big else 3)]
        if big:
            free.append(item("unlimitedLives", 30))
            gold.append(item(boosters[(i + 1) % 3], 2))
        levels.append({"goal": goal, "freeRewards": free, "goldRewards": gold})
    return levels


def league(num):
    top = 6 - num
    return {
        "num": num,
        "placeUp": None if num == 5 else 10,
        "placeDown": None if num == 1 else 40,
        "rewards": [
            {"placeMin": 1, "placeMax": 1, "rewards": [item("gem", 20 + 10 * num)]},
            {"placeMin": 2, "placeMax": 3, "rewards": [item("gem", 10 + 5 * num)]},
            {"placeMin": 4, "placeMax": 10, "rewards": [item("coin1", 300 * top)]},
            {"placeMin": 11, "placeMax": 50, "rewards": [item("speedBooster", 1)], "hideReward": True},
        ],
    }


EVENTS = {
    "events": [
        {
            "id": 301,
            "tpe": "seasonPass",
            "name": "cabaret season",
            "start": "day+0",
            "end": "day+30",
            "duration": {"minutes": 0, "tillEnd": True},
            "seasonPass": {
                "skin": "cabaret",
                "tokensPerLevelWin": [10, 6, 3],
                "tokensPerHardLevelWin": [20, 12, 6],
                "levels": season_levels(30),
                "goldenSafe": {"goal": 150, "rewards": [item("gem", 60), item("unlimitedLives", 120)]},
                "promo": {
                    "delayMinutes": 1440,
                    "durationMinutes": 4320,
                    "offers": [
                        {"productId": "qv.golden_ticket_offer_2",
                         "items": [item("gem", 120), item("seasonPassTokens", 150), item("unlimitedLives", 180)]},
                        {"productId": "qv.golden_ticket_offer_1",
                         "items": [item("gem", 40), item("seasonPassTokens", 60)]},
                    ],
                },
            },
        },
        {
            "id": 302,
            "tpe": "goldKitty",
            "name": "gold kitty",
            "start": "day+0",
            "end": "day+30",
            "duration": {"minutes": 0, "tillEnd": True},
            "goldKitty": {"skinId": 1, "minValue": 300, "maxValue": 1000, "scorePerLevel": 50,
                          "scorePerHardLevel": 100, "productId": "qv.piggy_for_5"},
        },
        {
            "id": 303,
            "tpe": "marathon",
            "name": "likes marathon",
            "start": "day+0",
            "pass": "day+6T20:00",
            "end": "day+7",
            "duration": {"minutes": 0, "tillEnd": True},
            "marathon": {
                "kind": 1,
                "groupSize": 50,
                "target": "likes",
                "minGoal": {"goal": 20, "rewards": [item("coin1", 200)]},
                "personalGoals": [
                    {"goal": 100, "rewards": [item("speedBooster", 1)]},
                    {"goal": 300, "rewards": [item("gem", 5)]},
                    {"goal": 600, "rewards": [item("unlimitedLives", 60)]},
                ],
                "leagues": [league(n) for n in range(1, 6)],
            },
        },
        {
            "id": 304,
            "tpe": "cascade",
            "name": "room colours cascade",
            "start": "day+0",
            "end": "day+14",
            "duration": {"minutes": 0, "tillEnd": True},
            "cascade": {"type": "monoRoomColor"},
        },
    ]
}

if __name__ == "__main__":
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "w", encoding="utf-8") as out:
        json.dump(EVENTS, out, indent=2)
        out.write("\n")
    print("wrote", os.path.relpath(OUT, ROOT))
