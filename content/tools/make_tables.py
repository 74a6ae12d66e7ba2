#!/usr/bin/env python3
"""Writes the design tables of content/secure/ (the data bundle's sources).

    python3 content/tools/make_tables.py [OUTPUT_DIR]

The tables are derived from the hotel plans below, so a change of a plan
(when a station arrives, how many levels a hotel has) carries through every
table consistently: upgrade tiers are recommended in step with the levels,
prices follow the coins a player earns around the level where a tier is
recommended, and a level only sets the counts of a hotel feature (bathrobes,
frozen guests, valet guests, luggage...) once the upgrade behind it is in play.
The output is the same on every run.
"""

import csv
import os
import sys

# ---------------------------------------------------------------------------
# What each kind of upgrade reads from its tiers. Lists are indexed by tier.
#
#   always   the thing exists from the start (tier 0 is enabled)
#   gated    tier 0 is "not bought yet" (disabled); tier 1 arrives at the
#            upgrade's unlock level and is recommended from there
# ---------------------------------------------------------------------------

KINDS = {
    # laundry or cleaning: the time Zev needs to clean a room
    "cleaner": dict(always=True, tiers=4, time=[40, 34, 28, 22]),
    # garbage recycling (hotel 5): cleaning is carrying a bag there
    "garbage": dict(always=True, tiers=4, time=[20, 16, 12, 8]),
    # a room colour: check-in price and extra patience in the room
    "room": dict(always=True, tiers=5, price=[8, 10, 12, 14, 16], patience=[0, 15, 30, 45, 60]),
    # the reception desk: extra patience while waiting for check-in
    "reception": dict(always=True, tiers=4, patience=[0, 20, 40, 60]),
    # a dish priced by its own upgrade, made by a station of its own
    "price": dict(always=True, tiers=4, price=[6, 8, 10, 12]),
    # a station that makes items by itself
    "factory": dict(always=False, tiers=4, slots=[0, 2, 2, 3], time=[0, 80, 60, 50]),
    # a station Zev works by hand
    "manual": dict(always=False, tiers=4, time=[0, 40, 30, 22]),
    # a station turning one item into another
    "transform": dict(always=False, tiers=4, time=[0, 50, 40, 30]),
    # a conveyor oven (hotel 7)
    "conveyor": dict(always=False, tiers=4, slots=[0, 1, 2, 3], time=[0, 60, 50, 40]),
    # a cooking table with its storage (hotel 7's snack rack)
    "snack": dict(always=False, tiers=4, slots=[0, 2, 3, 4], time=[0, 50, 40, 30]),
    # a dish that becomes orderable with this upgrade and is priced by it
    "dish": dict(always=False, tiers=4, price=[7, 7, 9, 11]),
    # an extra part of a dish (fruits, additionals, waffles...): adds its price,
    # and the side stations it feeds work for `time`
    "extra": dict(always=False, tiers=4, price=[3, 3, 5, 7], time=[0, 45, 35, 25]),
    # an ingredient that only opens a variant of a dish
    "gate": dict(always=False, tiers=2),
    # services with their own queues: price of the service and extra patience
    "service": dict(always=False, tiers=4, price=[5, 5, 7, 9], patience=[0, 0, 20, 40]),
    "camera": dict(always=False, tiers=4, price=[6, 6, 8, 10], patience=[0, 0, 20, 40], time=[0, 30, 25, 20]),
    "souvenir": dict(always=False, tiers=4, price=[8, 8, 11, 14]),
    "luggage": dict(always=False, tiers=4, price=[4, 4, 6, 8]),
    # the fireplace: how long a fire burns
    "fireplace": dict(always=False, tiers=4, time=[0, 300, 400, 500]),
    # sleep capsules: check-in price, patience and how long the button powers them
    "capsules": dict(always=False, tiers=4, price=[7, 7, 9, 11], patience=[0, 0, 15, 30], time=[0, 300, 400, 500]),
}

# Kinds whose price is what a guest pays for a delivered item.
DISH_KINDS = ("price", "dish")

# ---------------------------------------------------------------------------
# The hotels. Upgrades are listed in the hotel's upgrade order; a gated upgrade
# names the level from which it is in play (where a lesson brings it in, the
# lesson's level, or later: the kneading machine's lesson of hotel 7, at level 6, sets
# the luggage rack up unbought), a "price" dish names the upgrade of
# the station that makes it (its tiers follow that station's arrival).
# ---------------------------------------------------------------------------

HOTELS = [
    dict(id=1, region=1, levels=60, upgrades=[
        ("esCleaner", "cleaner"), ("esRoom", "room"), ("esReception", "reception"),
        ("esCoffeeMaker", "factory", 3), ("esCoffee", "price", "esCoffeeMaker"),
        ("esSandwichMaker", "manual", 9), ("esSandwich", "price", "esSandwichMaker"),
    ]),
    dict(id=2, region=1, levels=60, upgrades=[
        ("llCleaner", "cleaner"), ("llRoomRed", "room"), ("llRoomGreen", "room"), ("llRoomYellow", "room"),
        ("llReception", "reception"), ("llSangriaPot", "factory", 1), ("llSangria", "price", "llSangriaPot"),
        ("llKitchen", "manual", 4), ("llPaella", "price", "llKitchen"), ("llTaxi", "service", 12),
        ("llBathrobe", "dish", 18),
    ], features=dict(certainOrders="llBathrobe")),
    dict(id=3, region=1, levels=70, upgrades=[
        ("bcCleaner", "cleaner"), ("bcRoomBlue", "room"), ("bcRoomGreen", "room"), ("bcRoomMagenta", "room"),
        ("bcReception", "reception"), ("bcCupcake", "gate", 26), ("bcCake", "gate", 36), ("bcFruits", "gate", 10),
        ("bcMulledWinePot", "factory", 1), ("bcMulledWine", "price", "bcMulledWinePot"),
        ("bcFireplace", "fireplace", 15), ("bcKitchen", "transform", 5), ("bcRaclette", "dish", 5),
        ("bcIngredientsWine", "extra", 10), ("bcCordonBlue", "dish", 21),
    ], features=dict(specialGuests="bcFireplace")),
    dict(id=4, region=1, levels=70, upgrades=[
        ("rpCleaner", "cleaner"), ("rpReception", "reception"), ("rpRoomTurquoise", "room"),
        ("rpRoomOrange", "room"), ("rpRoomYellow", "room"), ("rpRice", "gate", 9), ("rpSalad", "gate", 24),
        ("rpTandoor", "factory", 1), ("rpChicken", "price", "rpTandoor"), ("rpTeaMaker", "transform", 5),
        ("rpGingerTea", "dish", 5), ("rpParking", "service", 13), ("rpShow", "service", 30),
        ("rpMasalaTea", "dish", 19), ("rpAdditionals", "extra", 9),
    ], features=dict(specialGuests="rpParking", specialNumber="rpShow")),
    dict(id=5, region=2, levels=70, upgrades=[
        ("riGarbageRecycling", "garbage"), ("riRoomBlue", "room"), ("riRoomPink", "room"),
        ("riRoomGreen", "room"), ("riReception", "reception"), ("riBlender", "factory", 1),
        ("riSmoothie", "price", "riBlender"), ("riGrill", "transform", 5), ("riGrilledTuna", "price", "riGrill"),
        ("riSouvenirRack", "souvenir", 13), ("riIngredientsDrinks", "extra", 9), ("riCoconutSmoothie", "gate", 9),
        ("riWatermelonSmoothie", "gate", 22),
    ], features=dict(certainOrders="riSouvenirRack", specialNumber=10)),
    dict(id=6, region=2, levels=70, upgrades=[
        ("nlReception", "reception"), ("nlCleaner", "cleaner"), ("nlRoomBlue", "room"), ("nlRoomRed", "room"),
        ("nlRoomGreen", "room"), ("nlLuggageRack", "luggage", 4), ("nlSleepCapsules", "capsules", 2),
        ("nlCoffeeMachine", "factory", 3), ("nlCoffee", "price", "nlCoffeeMachine"), ("nlOven", "factory", 6),
        ("nlKitchen", "transform", 6), ("nlTomatoMeatballs", "dish", 6), ("nlCreamyMeatballs", "dish", 20),
        ("nlWaffles", "extra", 12), ("nlBuns", "extra", 17),
    ], features=dict(specialGuests="nlSleepCapsules", specialNumber="nlLuggageRack")),
    dict(id=7, region=2, levels=70, upgrades=[
        ("mbReception", "reception"), ("mbCleaner", "cleaner"), ("mbRoomViolet", "room"), ("mbRoomBeige", "room"),
        ("mbRoomBlue", "room"), ("mbMilkshakeMaker", "factory", 3), ("mbBatido", "dish", 3),
        ("mbRumbaba", "dish", 6), ("mbKneadingMachine", "manual", 6), ("mbOven", "conveyor", 9),
        ("mbBakedLobster", "dish", 9), ("mbSnackRack", "snack", 12), ("mbArepa", "dish", 12),
        ("mbLuggageRack", "luggage", 14), ("mbAquarium", "gate", 9),
    ], features=dict(specialNumber="mbLuggageRack")),
    dict(id=8, region=2, levels=70, upgrades=[
        ("trReception", "reception"), ("trCleaner", "cleaner"), ("trRoomGrey", "room"), ("trRoomBlue", "room"),
        ("trRoomBlack", "room"), ("trLuggageRack", "luggage", 2), ("trBeverageMachine", "factory", 3),
        ("trCocktail", "dish", 3), ("trOven", "manual", 6), ("trBlackBurger", "dish", 6),
        ("trCamera", "camera", 8), ("trMarshmallow", "extra", 12), ("trMustard", "extra", 14),
    ], features=dict(specialNumber="trLuggageRack", specialGuests="trCamera", certainOrders=12)),
]

# Food items of each hotel come from these upgrades (the level's food-order
# counts matter only once one of them is in play).
FOOD_UPGRADES = {
    1: ["esSandwichMaker"], 2: ["llKitchen"], 3: ["bcRaclette", "bcCordonBlue"],
    4: ["rpTandoor"], 5: ["riGrill"], 6: ["nlTomatoMeatballs", "nlCreamyMeatballs"],
    7: ["mbRumbaba", "mbBakedLobster", "mbArepa"], 8: ["trBlackBurger"],
}

# Hotel 6's special guests come with the capsules, luggage guests among them; a
# level counts luggage guests only from the luggage rack's level on, so the rack may
# come after the capsules (never before them).

# Hotels whose rooms come in one colour only.
SINGLE_COLOUR_HOTELS = {1}


def price_factor(hotel_id):
    return 1.0 + 0.2 * (hotel_id - 1)


def nice(value):
    """A price a designer would write: steps of 5, 10 or 50."""
    value = max(0, value)
    step = 5 if value < 100 else 10 if value < 1000 else 50
    return int(round(value / step)) * step


def loop_start(hotel):
    """The first row repeated past the end of the level table."""
    return int(round(0.72 * hotel["levels"])) + 1


# ---------------------------------------------------------------------------
# Upgrade tiers
# ---------------------------------------------------------------------------

PURCHASES_PER_LEVEL = 2


def upgrade_plans(hotel):
    """For every upgrade: its kind and the recommend level of each tier.

    A new station arrives at its own level. The other tiers are spread evenly
    between the start and the loop, at most PURCHASES_PER_LEVEL new tiers a
    level, each after the tier below it."""
    last = loop_start(hotel) - 2
    arrival = {}
    for entry in hotel["upgrades"]:
        name, kind = entry[0], entry[1]
        if not KINDS[kind]["always"]:
            arrival[name] = entry[2]
    plans = []
    wanted = []  # (desired level, order, plan index, tier)
    taken = {}
    for index, entry in enumerate(hotel["upgrades"]):
        name, kind = entry[0], entry[1]
        spec = KINDS[kind]
        tiers = spec["tiers"]
        stagger = index % 3
        levels = [0] * tiers
        if spec["always"]:
            start = arrival.get(entry[2], 1) if kind == "price" else 1
            first = start + 3 + stagger
            steps = tiers - 1
            gap = max(4, (last - first) // max(1, steps - 1)) if steps > 1 else 0
            for t in range(1, tiers):
                wanted.append((first + gap * (t - 1), index, len(plans), t))
        else:
            unlock = entry[2]
            levels[1] = unlock
            taken[unlock] = taken.get(unlock, 0) + 1
            steps = tiers - 1
            gap = max(5, (last - unlock - stagger) // max(1, steps)) if steps > 1 else 0
            for t in range(2, tiers):
                wanted.append((unlock + stagger + gap * (t - 1), index, len(plans), t))
        plans.append(dict(name=name, kind=kind, levels=levels))
    for desired, _, plan_index, tier in sorted(wanted):
        levels = plans[plan_index]["levels"]
        level = max(desired, levels[tier - 1] + 1)
        while taken.get(level, 0) >= PURCHASES_PER_LEVEL:
            level += 1
        taken[level] = taken.get(level, 0) + 1
        levels[tier] = level
    return plans


def recommended_tier(plan, level):
    tier = 0
    for t, rec in enumerate(plan["levels"]):
        if t > 0 and rec != 0 and level >= rec:
            tier = t
    return tier


def tier_value(kind, field, tier, hotel_id):
    values = KINDS[kind].get(field)
    if not values:
        return 0
    value = values[min(tier, len(values) - 1)]
    if field == "price":
        return int(round(value * price_factor(hotel_id)))
    return value


def is_enabled(kind, tier):
    return KINDS[kind]["always"] or tier >= 1


def estimated_coins(hotel, plans, level, guests, orders):
    """Coins an ideal player earns in a level: every check-in and check-out at
    the room price, every order at the average price of what is on offer."""
    room_prices = [tier_value(p["kind"], "price", recommended_tier(p, level), hotel["id"])
                   for p in plans if p["kind"] == "room"]
    dish_prices = []
    extras = []
    for p in plans:
        tier = recommended_tier(p, level)
        if p["kind"] in DISH_KINDS and is_enabled(p["kind"], tier):
            station = next((e for e in hotel["upgrades"] if e[0] == p["name"]), None)
            if p["kind"] == "price":
                station_plan = next(q for q in plans if q["name"] == station[2])
                if recommended_tier(station_plan, level) < 1:
                    continue
            dish_prices.append(tier_value(p["kind"], "price", tier, hotel["id"]))
        elif p["kind"] == "extra" and tier >= 1:
            extras.append(tier_value("extra", "price", tier, hotel["id"]))
    room = sum(room_prices) / len(room_prices)
    dish = sum(dish_prices) / len(dish_prices) if dish_prices else 0
    if extras:
        dish += 0.3 * sum(extras) / len(extras)
    return guests * 2 * room + orders * dish


# Tiers a lesson buys with the coins its player holds: lesson 20 buys the cleaner's first
# tier with the coins of the first level (124, its admin set-up).
LESSON_COSTS = {1: {("esCleaner", 1): 120}}


def upgrade_rows(hotel, plans, level_rows):
    coins_at = {row["num"]: row["_coins"] for row in level_rows}
    rows = []
    for plan in plans:
        kind = plan["kind"]
        spec = KINDS[kind]
        for tier, rec in enumerate(plan["levels"]):
            enabled = is_enabled(kind, tier)
            if tier == 0:
                cost = 0
                delivery = 0
            else:
                income = coins_at[max(1, rec)]
                cost = LESSON_COSTS.get(hotel["id"], {}).get((plan["name"], tier), nice(income * (0.6 + 0.5 * tier)))
                delivery = nice([0, 5, 30, 120, 240][tier] * (1 + 0.1 * (hotel["id"] - 1)))
                if tier == 1 and rec == 1:
                    delivery = 2  # what the first level of a hotel needs arrives at once, nearly
            gems = 0
            if tier == spec["tiers"] - 1 and kind in ("room", "reception"):
                gems = 5 + 2 * hotel["id"]
            unlock = rec if (tier == 1 and not spec["always"] and rec > 1) else 0
            priority = rec if (tier == 1 and not spec["always"]) else 0
            rows.append(dict(
                upgradeId=plan["name"], tier=tier, enabled=1 if enabled else 0, hidden=0,
                costCoins=cost, costGems=gems, deliveryTime=delivery, recommendLevel=rec,
                unlockAtLevel=unlock, priorityAtLevel=priority,
                itemPrice=tier_value(kind, "price", tier, hotel["id"]),
                patience=tier_value(kind, "patience", tier, hotel["id"]),
                slots=tier_value(kind, "slots", tier, hotel["id"]),
                time=tier_value(kind, "time", tier, hotel["id"]),
            ))
    return rows


# ---------------------------------------------------------------------------
# Levels
# ---------------------------------------------------------------------------

RESTRICTIONS = ("noExpire", "noBanish", "noTrash")

# Levels whose lesson teaches their goal: the coins goal (lesson 30), likes
# (lesson 50) and smiles (lesson 120).
LESSON_GOALS = {1: {2: "coins", 6: "likes", 21: "smiles"}}
# Levels played with the lesson's own guests only, and how many of them check in: lesson
# 40 feeds level 3 three coffee guests, the first of them straight into a room.
LESSON_GUESTS = {1: {3: 2}}
# Levels whose start popup's lesson points at their restriction: no banish (lesson
# 110), no trash (lesson 120) and no expire (lesson 150).
LESSON_RESTRICTIONS = {1: {13: "noBanish", 16: "noTrash", 27: "noExpire"}}


def feature_level(hotel, feature, plans):
    """The first level at which a hotel feature is in play, or None."""
    source = hotel.get("features", {}).get(feature)
    if source is None:
        return None
    if isinstance(source, int):
        return source
    return next(p["levels"][1] for p in plans if p["name"] == source)


def common_item_level(hotel, plans):
    """The first level at which a guest can order an item that is neither food
    nor a certain order: before it, every order of a level is a food order."""
    food = set(FOOD_UPGRADES[hotel["id"]])
    certain = hotel.get("features", {}).get("certainOrders")
    levels = []
    for entry in hotel["upgrades"]:
        name, kind = entry[0], entry[1]
        if kind not in DISH_KINDS:
            continue
        source = entry[2] if kind == "price" else name
        if source in food or name == certain:
            continue
        plan = next(p for p in plans if p["name"] == source)
        levels.append(1 if KINDS[plan["kind"]]["always"] else plan["levels"][1])
    return min(levels)


def level_rows(hotel, plans):
    hotel_id = hotel["id"]
    count = hotel["levels"]
    loop_row = loop_start(hotel)
    food_from = min(next(p["levels"][1] if not KINDS[p["kind"]]["always"] else 1
                         for p in plans if p["name"] == name) for name in FOOD_UPGRADES[hotel_id])
    common_from = common_item_level(hotel, plans)
    station_from = min(p["levels"][1] for p in plans if p["kind"] in ("factory", "manual"))
    specials = {f: feature_level(hotel, f, plans) for f in ("certainOrders", "specialGuests", "specialNumber")}
    rows = []
    goal_cycle = ["coins", "guests", "coins", "likes", "coins", "smiles"]
    for num in range(1, count + 1):
        p = (num - 1) / (count - 1)
        hard = num >= 7 and num % 8 == 7
        guests = 5 + hotel_id // 2 + int(round(7 * p)) + (1 if num % 3 == 0 else 0) + (2 if hard else 0)
        if hotel_id == 1 and num <= 4:
            guests = 2 + num
        ratio = 0.6 + 0.8 * p
        orders = int(round(guests * ratio))
        if hotel_id == 1:
            orders = 0 if num == 1 else min(orders, 2 * (num - 1)) if num <= 5 else orders
        # No orders before the first station a lesson brings in (hotel 1's coffee maker,
        # the bars of hotels 6 to 8).
        orders = 0 if num < station_from else orders

        likes = hotel_id > 1 or num >= 6
        smiles = hotel_id > 1 and num >= 4 or num >= 16
        colours = hotel_id not in SINGLE_COLOUR_HOTELS and (hotel_id > 2 or num >= 3)

        # goal
        if num in LESSON_GOALS.get(hotel_id, {}):
            goal_type = LESSON_GOALS[hotel_id][num]
        elif num <= 3:
            goal_type = "guests"
        elif hard:
            goal_type = "coins"
        else:
            goal_type = goal_cycle[num % len(goal_cycle)]
            if goal_type == "likes" and not likes or goal_type == "smiles" and not smiles:
                goal_type = "coins"

        # features of the hotel, in play from their level on
        def in_play(feature):
            start = specials.get(feature)
            return start is not None and num >= start

        certain = (1, 2 + (1 if p > 0.6 else 0)) if in_play("certainOrders") else (0, 0)
        special_guests = (1, 2 + (1 if p > 0.6 else 0)) if in_play("specialGuests") else (0, 0)
        if in_play("specialNumber"):
            special_number = (1, 1 + (1 if p > 0.5 else 0) + (1 if hotel_id in (5, 7) and p > 0.7 else 0))
        else:
            special_number = (0, 0)
        if hotel_id == 4 and in_play("specialNumber"):
            special_number = (1, 1 + (1 if p > 0.8 else 0))  # shows per level

        if num < food_from:
            food = (0, 0)
        elif num < common_from:
            food = (orders, orders)  # the food station is the only one that makes what guests order
        else:
            food = (int(round(orders * 0.2)), int(round(orders * 0.35)))
        sleepers = (0, 1) if p < 0.3 else (1, 2)
        non_coloured = (0, 1 + (1 if p > 0.5 else 0)) if colours else (0, 0)
        unwanted = (0, 0) if p < 0.15 else (0, 1) if p < 0.6 else (1, 2)

        difficulty = 0 if (hotel_id == 1 and num <= 5) else int(round(1 + 5 * p)) + hotel_id // 3
        if hard:
            difficulty += 2
        difficulty = min(10, difficulty)
        double_action = 0 if (hotel_id == 1 and num <= 5) else int(round(10 + 30 * p))

        restriction = ""
        if not hard and num >= 10 and num % 5 == 0:
            restriction = RESTRICTIONS[(num // 5 + hotel_id) % 3]
        restriction = LESSON_RESTRICTIONS.get(hotel_id, {}).get(num, restriction)
        # The ideal player lets an unplanned order run out, which a no-expire level
        # counts as its lost restriction: such a level has none.
        if restriction == "noExpire":
            unwanted = (0, 0)

        # Zev serves the orders and cleans the rooms one after the other; the limit
        # leaves him room for a run and a cleaning per guest and a run per order.
        extra_guests = special_guests[1] + special_number[1] + certain[1]
        time_limit = nice(45 + guests * 8 + orders * 8 + extra_guests * 6)

        coins = estimated_coins(hotel, plans, num, guests, orders)
        if goal_type == "guests":
            goal_value = guests if num <= 10 else guests - 1
            goal_value = LESSON_GUESTS.get(hotel_id, {}).get(num, goal_value)
        elif goal_type == "coins":
            goal_value = nice(coins * (0.75 if hard else 0.65))
        elif goal_type == "likes":
            goal_value = max(3, int(round(0.6 * orders)))
        else:
            goal_value = max(2, int(round(0.5 * guests)))

        rows.append(dict(
            num=num, ver=1, startLoop=1 if num == loop_row else 0,
            tutorialLife=1 if (num == 1 or (hotel_id == 1 and num <= 3)) else 0,
            goalType=goal_type, goalValue=goal_value, guests=guests, orders=orders,
            hard="hard" if hard else "", timeLimit=time_limit,
            noBanish="noBanish" if restriction == "noBanish" else "",
            noTrash="noTrash" if restriction == "noTrash" else "",
            noExpire="noExpire" if restriction == "noExpire" else "",
            difficulty=difficulty, likesEnabled=1 if likes else 0, smilesEnabled=1 if smiles else 0,
            roomColorsEnabled=1 if colours else 0,
            startGuests=1 + (1 if guests >= 8 else 0) + (1 if guests >= 13 else 0),
            minGuests=1 + (1 if p > 0.3 else 0) + (1 if p > 0.7 else 0),
            spawnProbability=35 + int(round(30 * p)),
            sleepTime=120 + 10 * int(round(8 * p)),
            sleepers=sleepers, doubleActionProbability=double_action, nonColoredGuests=non_coloured,
            foodOrders=food, certainOrders=certain, unwantedOrders=unwanted,
            specialGuests=special_guests, specialNumber=special_number, _coins=coins,
        ))
    return rows


LEVEL_COLUMNS = [
    "num", "ver", "startLoop", "tutorialLife", "goalType", "goalValue", "guests", "orders", "hard", "timeLimit",
    "noBanish", "noTrash", "noExpire", "difficulty", "likesEnabled", "smilesEnabled", "roomColorsEnabled",
    "startGuests", "minGuests", "spawnProbability", "sleepTime", ("sleepers",), "doubleActionProbability",
    ("nonColoredGuests",), ("foodOrders",), ("certainOrders",), ("unwantedOrders",), ("specialGuests",),
    ("specialNumber",),
]


def level_table(rows):
    header = []
    for column in LEVEL_COLUMNS:
        if isinstance(column, tuple):
            header += [column[0], column[0] + "Max"]
        else:
            header.append(column)
    table = [header]
    for row in rows:
        cells = []
        for column in LEVEL_COLUMNS:
            if isinstance(column, tuple):
                cells += list(row[column[0]])
            else:
                cells.append(row[column])
        table.append(cells)
    return table


# ---------------------------------------------------------------------------
# Chapters
# ---------------------------------------------------------------------------

def chapter_sizes(count):
    sizes, size = [], 6
    while sum(sizes) + size < count:
        sizes.append(size)
        size = min(14, size + 2)
    sizes.append(count - sum(sizes))
    if sizes[-1] < 6:  # fold a short tail into the chapter before it
        tail = sizes.pop()
        sizes[-1] += tail
    return sizes


def booster_gift(hotel_id, level, chapter):
    """A booster that is already available at that level (hotel 1 opens them one by one)."""
    available = []
    if hotel_id > 1 or level >= 7:
        available.append("speedBooster")
    if hotel_id > 1 or level >= 10:
        available.append("confetti")
    if hotel_id > 1 or level >= 24:
        available.append("superBloom")
    if hotel_id > 1 or level >= 28:
        available.append("timeBooster")
    if hotel_id > 2 or hotel_id == 2 and level >= 6:
        available.append("moneyBooster")
    return available[chapter % len(available)] if available else None


CHAPTER_COLUMNS = ["chapterId", "level", "unlimitedLives", "gem", "superBloom", "confetti", "speedBooster",
                   "timeBooster", "moneyBooster", "speedBoosterToken", "timeBoosterToken", "moneyBoosterToken"]


# Hotel 1's first four chapters are laid out by hand around its lessons: the
# gift-screen lessons wait on the hotel view after the wins of levels 6, 9, 23
# and 27 for a gift whose second card is the booster they name (speed booster,
# confetti, super bloom, time booster), and the next-hotel warm-up lessons of
# levels 38 and 39 come before the end of chapter 4, which opens hotel 2.
HOTEL1_CHAPTERS = [
    (6, [(2, dict(timeBoosterToken=3)), (4, dict(gem=3)), (6, dict(gem=3, speedBooster=3))]),
    (8, [(9, dict(gem=2, confetti=3)), (11, dict(speedBoosterToken=4)), (14, dict(unlimitedLives=60, gem=10))]),
    (9, [(17, dict(speedBoosterToken=4)), (20, dict(gem=4)), (23, dict(gem=5, superBloom=3))]),
    (16, [(27, dict(gem=5, timeBooster=3)), (31, dict(speedBoosterToken=5)), (35, dict(speedBooster=2)),
          (39, dict(unlimitedLives=60, gem=14))]),
]

# Hotel 2's first two chapters are laid out by hand too: its gift-screen lessons
# wait on the hotel view after the wins of levels 5 and 10, the money booster
# lesson for a gift whose third card is the money booster, the booster token
# lesson for one whose second card is a token card.
HOTEL2_CHAPTERS = [
    (5, [(2, dict(timeBoosterToken=3)), (4, dict(confetti=1)), (5, dict(unlimitedLives=30, gem=9, moneyBooster=1))]),
    (9, [(7, dict(superBloom=1)), (10, dict(gem=3, moneyBoosterToken=4)), (14, dict(unlimitedLives=60, gem=11))]),
]

HAND_MADE_CHAPTERS = {1: HOTEL1_CHAPTERS, 2: HOTEL2_CHAPTERS}


def hand_made_chapter_rows(hotel_id):
    rows = []
    for chapter, (_, gifts) in enumerate(HAND_MADE_CHAPTERS.get(hotel_id, []), start=1):
        for level, counts in gifts:
            row = {column: 0 for column in CHAPTER_COLUMNS}
            row.update(chapterId=chapter, level=level, **counts)
            rows.append(row)
    return rows


# Hotels that open the next one after a level of their own rather than near two
# thirds of their levels: hotel 4 moves the player to the next region after
# level 80, where the region move lesson waits; its chapters run on past its
# last level (its levels repeat) to a chapter ending there.
NEXT_HOTEL_AFTER = {4: 80}


def hotel_chapter_sizes(hotel):
    if hotel["id"] == 2:
        # the hand-made chapters cover the levels of the first two generated ones
        return [size for size, _ in HOTEL2_CHAPTERS] + chapter_sizes(hotel["levels"])[2:]
    if hotel["id"] != 1:
        sizes = chapter_sizes(hotel["levels"])
        last = NEXT_HOTEL_AFTER.get(hotel["id"])
        if last and last > hotel["levels"]:
            sizes.append(last - hotel["levels"])
        return sizes
    sizes = [size for size, _ in HOTEL1_CHAPTERS]
    rest = hotel["levels"] - sum(sizes)
    return sizes + [14, rest - 14]


def chapter_rows(hotel):
    rows = hand_made_chapter_rows(hotel["id"])
    hand_made = len(HAND_MADE_CHAPTERS.get(hotel["id"], []))
    begin = 1
    for chapter, size in enumerate(hotel_chapter_sizes(hotel), start=1):
        if chapter <= hand_made:
            begin += size
            continue
        end = begin + size - 1
        gifts = [begin + size // 3 - 1, begin + (2 * size) // 3 - 1, end]
        for index, level in enumerate(gifts):
            row = {column: 0 for column in CHAPTER_COLUMNS}
            row["chapterId"] = chapter
            row["level"] = level
            if index == 0:
                token = ["speedBoosterToken", "timeBoosterToken", "moneyBoosterToken"][chapter % 3]
                if token == "moneyBoosterToken" and hotel["id"] == 1:
                    token = "speedBoosterToken"
                row[token] = 3 + chapter // 2
            elif index == 1:
                booster = booster_gift(hotel["id"], level, chapter)
                if booster:
                    row[booster] = 1 + (1 if chapter >= 4 else 0)
                else:
                    row["gem"] = 3
            else:
                row["gem"] = 5 + 2 * min(chapter, 5) + hotel["id"]
                row["unlimitedLives"] = 30 if chapter % 2 else 60
            rows.append(row)
        begin = end + 1
    return rows


def next_hotel_chapter(hotel):
    """The chapter whose end opens the next hotel: the one ending nearest to
    two thirds of the hotel's levels, or the one ending at the hotel's own
    next-hotel level."""
    if hotel["id"] in NEXT_HOTEL_AFTER:
        end = 0
        for chapter, size in enumerate(hotel_chapter_sizes(hotel), start=1):
            end += size
            if end == NEXT_HOTEL_AFTER[hotel["id"]]:
                return chapter
        raise ValueError(f"no chapter of hotel {hotel['id']} ends at level {NEXT_HOTEL_AFTER[hotel['id']]}")
    target = int(hotel["levels"] * 0.67)
    best, end = 1, 0
    best_distance = None
    for chapter, size in enumerate(hotel_chapter_sizes(hotel), start=1):
        end += size
        distance = abs(end - target)
        if best_distance is None or distance < best_distance:
            best, best_distance = chapter, distance
    return best


# ---------------------------------------------------------------------------
# Hotels, skins, avatars, achievements
# ---------------------------------------------------------------------------

HOTEL_COLUMNS = ["id", "regionId", "earningsValue", "earningsPeriod", "nextHotelChapterId", "rateUsPopup",
                 "requestNotifications", "unlimitedLives", "gem", "superBloom", "confetti", "speedBooster",
                 "timeBooster", "moneyBooster", "coin2"]


def hotel_rows():
    rows = []
    for hotel in HOTELS:
        h = hotel["id"]
        rows.append(dict(
            id=h, regionId=hotel["region"], earningsValue=nice(60 + 40 * h),
            earningsPeriod=[4, 6, 8, 8, 10, 10, 12, 12][h - 1],
            nextHotelChapterId=next_hotel_chapter(hotel) if h < len(HOTELS) else 0,
            rateUsPopup="12,30,55" if h == 1 else "20" if h in (2, 5) else "",
            requestNotifications="5,15" if h == 1 else "",
            unlimitedLives=60 + 15 * h, gem=20 + 5 * h, superBloom=1 + h // 3, confetti=2,
            speedBooster=1 + h // 4, timeBooster=1 if h >= 3 else 0, moneyBooster=1 if h >= 2 else 0,
            coin2=500 if h == 4 else 0,
        ))
    return rows


CHARACTERS = ("Zev", "Zidudi")
SUITS = {
    1: ["Classic", "Bellhop"], 2: ["Flamenco", "Matador"], 3: ["Alpine", "Skier"], 4: ["Maharaja", "Silk"],
    5: ["Surfer", "Islander"], 6: ["Fisher", "Viking"], 7: ["Salsa", "Captain"], 8: ["Phantom", "Moonlight"],
}


def skin_rows():
    rows = []
    for hotel_id, suits in SUITS.items():
        for character in CHARACTERS:
            for index, suit in enumerate(suits):
                # the first outfit of the first hotel is what the heroes wear from the start
                kind = 0 if hotel_id == 1 and index == 0 else 1
                rows.append(dict(id=f"{character}/Suits/{suit}", type=kind, hotel=hotel_id))
    return rows


def avatar_rows():
    rows = []
    for number in range(1, 25):
        price = 0 if number <= 4 else 10 * ((number - 1) // 4)
        rows.append(dict(id=f"avatar{number:02}", priceGems=price))
    return rows


# id, type, stages: one goal (single stage 0) or three goals (stages 1-3);
# restricted to a hotel when `hotel` is set.
ACHIEVEMENTS = [
    ("cleanWork", "winLevelWithCleanRooms", [5, 20, 50]),
    ("thrifty", "dontDropItem", [10, 30, 80]),
    ("bestService", "winLevelWithoutLoseGuest", [10, 40, 100]),
    ("gifts", "presentReceived", [5, 20, 50]),
    ("warmWelcome", "wins", [10, 50, 150]),
    ("happyGuests", "smilesCount", [50, 250, 1000]),
    ("allAtOnce", "useConfetti", [3, 15, 50]),
    ("likeTheWind", "useSuperStaff", [3, 15, 50]),
    ("bang", "useSuperBloom", [3, 15, 50]),
    ("magicTrick", "guestInHat", [5, 25, 100]),
    ("errorsOfSuccess", "loseStreak", [3]),
    ("winningStreak", "winLevelsInARow", [3, 5, 10]),
    ("pureChance", "matchKeyCount", [10, 50, 150]),
    ("jeweler", "spendCrystalsOnUpgrades", [20, 100, 300]),
    ("secondChance", "useSecondChance", [1, 5, 20]),
    ("wealthOfParisEs", "esEarnCoinsBySandwich", [300, 1500, 5000], 1),
    ("wellFedGuestsEs", "esCompleteSandwichOrder", [20, 100, 300], 1),
    ("coffeeManiaEs", "esCompleteCoffeeOrder", [20, 100, 300], 1),
    ("inComfortEs", "esUpgradeRooms", [1, 2, 4], 1),
    ("businessSharkEs", "esEarnCoinsByCoffee", [300, 1500, 5000], 1),
    ("upTheAvenueEs", "esMaxUpgrades", [1], 1),
    ("spanishHolidayLL", "llCompleteBathrobeOrder", [10, 50, 150], 2),
    ("goldOfSpainLL", "llEarnCoinsByPaella", [400, 2000, 6000], 2),
    ("bestInSpainLL", "llMaxUpgrades", [1], 2),
    ("bonAppetiteLL", "llCompletePaellaOrder", [20, 100, 300], 2),
    ("priceOfVigorLL", "llEarnCoinsBySangria", [400, 2000, 6000], 2),
    ("myOwnChefEs", "esUpgradeKitchen", [1, 2, 3], 1),
    ("doubleIncome", "useDoubleIncome", [3, 15, 50]),
    ("paellaFactoryLL", "llUpgradeKitchen", [1, 2, 3], 2),
    ("soborViewLL", "llCompleteSangriaOrder", [20, 100, 300], 2),
    ("spanishComfortLL", "llUpgradeRooms", [1, 4, 8], 2),
    ("taxiLL", "llCompleteTaxiOrder", [10, 50, 150], 2),
    ("timeMachine", "useTimeMachine", [3, 15, 50]),
    ("alpineTreasuresBC", "bcEarnCoinsByRaclette", [500, 2500, 7500], 3),
    ("alpineFreshBC", "bcCompleteOrderMulledWine", [20, 100, 300], 3),
    ("cheesemakerBC", "bcCompleteOrderRaclette", [20, 100, 300], 3),
    ("freshlyFrozenBC", "bcTripleWarm", [1, 5, 15], 3),
    ("frostyCapriceBC", "bcKeepFireplace", [3, 10, 30], 3),
    ("highComfortBC", "bcUpgradeRooms", [1, 4, 8], 3),
    ("kuhmeisterBC", "bcCompleteOrderCordonBleu", [20, 100, 300], 3),
    ("mountainRecipeBC", "bcUpgradeKitchen", [1, 2, 3], 3),
    ("mouseHauntBC", "bcEarnLikesWithRaclette", [20, 100, 300], 3),
    ("peakConquerorBC", "bcMaxUpgrades", [1], 3),
    ("spotlessBC", "bcUpgradeSoap", [1, 2, 3], 3),
    ("sweetToothBC", "bcCompleteOrderDessertsWithMulledWine", [10, 50, 150], 3),
    ("warmFireplaceBC", "bcEarnCoinsByMulledWine", [500, 2500, 7500], 3),
    ("everyday", "playEveryDayStreak", [3, 7, 30]),
    ("fashionSeason", "likesCount", [100, 500, 2000]),
    ("whimOfLuxuryRP", "rpUpgradeRooms", [1, 4, 8], 4),
    ("pathOfGloryRP", "rpMaxUpgrades", [1], 4),
    ("costOfSuccess", "spendCoinsOnUpgrades", [1000, 10000, 50000]),
    ("allBetsPlacedRP", "earnCoinsOnLevel", [600], 4, 48),
    ("autopartyRP", "rpEarnCoinsOnParking", [300, 1500, 5000], 4),
    ("finestHourRP", "rpShowAllStarts", [3, 15, 50], 4),
    ("juicyChickenRP", "rpEarnLikesServedChicken", [20, 100, 300], 4),
    ("openAllDoorsRP", "wins", [10, 30, 60], 4),
    ("outOfSightRP", "rpDropTeaIngredients", [10, 50, 150], 4),
    ("teaMasterRP", "rpEarnCoinsBySortsOfTea", [400, 2000, 6000], 4),
    ("heavenOnEarthRI", "riMaxUpgrades", [1], 5),
    ("memoryMerchantRI", "riEarnCoinsBySouvenir", [300, 1500, 5000], 5),
    ("donBeachcomberRI", "riUpgradeRooms", [1, 4, 8], 5),
    ("fiveStarsRI", "winLevelWithoutLoseGuest", [5, 20, 50], 5),
    ("naturePreserverRI", "riUpgradeSoap", [1, 2, 3], 5),
    ("fruitTornadoRI", "riSmoothiesOrderWithCoconutOrWatermelon", [20, 100, 300], 5),
    ("grillardinRI", "riUpgradeGrill", [1, 2, 3], 5),
    ("leviathanRI", "riUpgradeTuna", [1, 2, 3], 5),
    ("fishMenuRI", "riTunaOrder", [20, 100, 300], 5),
    ("colorsFlavorsRI", "riUpgradeCoconutAndWatermelon", [1, 2, 3], 5),
    ("specialLikeRI", "riSpecialGuestLike", [10, 50, 150], 5),
    ("attentiveHotelierRI", "likesCount", [100, 400, 1200], 5),
    ("highNoonRI", "riUpgradeSmoothies", [1, 2, 3], 5),
    ("treasureIslandRI", "earnCoinsOnLevel", [800], 5),
    ("usefulUpgrades", "spendCoinsOnUpgrades", [500, 5000, 25000]),
    ("bestInNorwayNL", "nlMaxUpgrades", [1], 6),
    ("norwegianComfortNL", "nlUpgradeRooms", [1, 4, 8], 6),
    ("creamBathNL", "nlEarnLikesWithCreamMeatballs", [20, 100, 300], 6),
    ("meatHeavenNL", "nlEarnCoinsByTomatoMeatballs", [500, 2500, 7500], 6),
    ("healthyDreamNL", "nlEarnSmilesWithCapsuleGuests", [10, 50, 150], 6),
    ("luggageNL", "earnCoinsByLuggage", [200, 1000, 3000], 6),
    ("berryPauseNL", "nlEarnLikesWithCoffeeAndWaffles", [20, 100, 300], 6),
    ("europeanDesertNL", "nlEarnCoinsByCoffeeAndBuns", [400, 2000, 6000], 6),
    ("viewOfFjordsNL", "wins", [10, 30, 60], 6),
    ("tyrNL", "winLevelWithCleanRooms", [5, 15, 40], 6),
    ("kingOfCoastMB", "mbMaxUpgrades", [1], 7),
    ("chicServiceMB", "mbUpgradeRooms", [1, 4, 8], 7),
    ("raisinsInRumMB", "mbEarnLikesWithRumbaba", [20, 100, 300], 7),
    ("carribbeanCuisineMB", "mbEarnCoinsWithArepa", [500, 2500, 7500], 7),
    ("milkIcebergMB", "mbEarnLikesWithBatido", [20, 100, 300], 7),
    ("releaseKrakenMB", "mbEarnCoinsWithBakedLobster", [500, 2500, 7500], 7),
    ("oceanViewMB", "wins", [10, 30, 60], 7),
    ("endlessServiceMB", "winLevelsInARow", [3, 5, 10], 7),
    ("expressDeliveryMB", "earnCoinsByLuggage", [300], 7, 72),
    ("neonSmileMB", "mbEarnSmilesAfterNeonRoom", [10, 50, 150], 7),
    ("zadivirerevuHotelTR", "trMaxUpgrades", [1], 8),
    ("silverKeyTR", "trUpgradeRooms", [1, 4, 8], 8),
    ("misticPhotoTR", "trEarnLikesByPhoto", [20, 100, 300], 8),
    ("cookFingerTR", "trEarnLikesByBurger", [20, 100, 300], 8),
    ("sugarGhostTR", "trEarnCoinsByMarshmallowCocktail", [500, 2500, 7500], 8),
    ("telepatTR", "winLevelWithoutLoseGuest", [5, 20, 50], 8),
    ("monsterTR", "earnCoinsOnLevel", [1200], 8, 96),
    ("terriblyCleanTR", "winLevelWithCleanRooms", [5, 15, 40], 8),
    ("portalTR", "wins", [10, 30, 60], 8),
]

ACHIEVEMENT_COLUMNS = ["id", "type", "stage", "goal", "restricted", "hotels", "hotelsMax", "levels", "levelsMax",
                       "timeLimitHours", "reward", "rewardCount", "icon"]

STAGE_REWARDS = [("gem", 5), ("gem", 10), ("gem", 20)]
STAGE_BONUS = ["speedBoosterToken", "confetti", "superBloom"]


def achievement_rows():
    rows = []
    for number, entry in enumerate(ACHIEVEMENTS):
        achievement_id, kind, goals = entry[0], entry[1], entry[2]
        hotel = entry[3] if len(entry) > 3 else None
        hours = entry[4] if len(entry) > 4 else 0
        stages = [0] if len(goals) == 1 else [1, 2, 3]
        for stage, goal in zip(stages, goals):
            if stage == 0:
                reward = ("gem", 15)
            elif stage == 3 and number % 4 == 0:
                reward = (STAGE_BONUS[number % 3], 2)
            else:
                reward = STAGE_REWARDS[stage - 1]
            rows.append(dict(
                id=achievement_id, type=kind, stage=stage, goal=goal, restricted=1 if hotel else 0,
                hotels=hotel or "", hotelsMax=hotel or "", levels="", levelsMax="",
                timeLimitHours=hours, reward=reward[0], rewardCount=reward[1],
                icon=f"{achievement_id}{stage}" if stage else achievement_id,
            ))
    return rows


# ---------------------------------------------------------------------------

def write_csv(path, columns, rows):
    with open(path, "w", newline="", encoding="utf-8") as out:
        writer = csv.writer(out, lineterminator="\n")
        if isinstance(rows[0], dict):
            writer.writerow(columns)
            for row in rows:
                writer.writerow([row[c] for c in columns])
        else:
            writer.writerows(rows)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "secure")
    os.makedirs(out_dir, exist_ok=True)

    upgrade_table = []
    for hotel in HOTELS:
        plans = upgrade_plans(hotel)
        levels = level_rows(hotel, plans)
        upgrade_table += upgrade_rows(hotel, plans, levels)
        write_csv(os.path.join(out_dir, f"levels{hotel['id']:02}.csv"), None, level_table(levels))
        write_csv(os.path.join(out_dir, f"chapters{hotel['id']:02}.csv"), CHAPTER_COLUMNS, chapter_rows(hotel))

    write_csv(os.path.join(out_dir, "upgrades.csv"),
              ["upgradeId", "tier", "enabled", "hidden", "costCoins", "costGems", "deliveryTime", "recommendLevel",
               "unlockAtLevel", "priorityAtLevel", "itemPrice", "patience", "slots", "time"], upgrade_table)
    write_csv(os.path.join(out_dir, "hotels.csv"), HOTEL_COLUMNS, hotel_rows())
    write_csv(os.path.join(out_dir, "skins.csv"), ["id", "type", "hotel"], skin_rows())
    write_csv(os.path.join(out_dir, "avatars.csv"), ["id", "priceGems"], avatar_rows())
    write_csv(os.path.join(out_dir, "achievements.csv"), ACHIEVEMENT_COLUMNS, achievement_rows())


if __name__ == "__main__":
    main()
