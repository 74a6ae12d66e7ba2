"""The text keys the game builds from game values (upgrade, achievement, hotel,
booster and goal texts), over the design tables in content/secure and the id
lists of the code, so the texts table can be checked against them."""

import csv
import os
import re

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))

BOOSTERS = ["confetti", "superBloom", "speedBooster", "timeBooster", "moneyBooster"]
GOAL_KEYS = [
    "LevelBriefingStripPopup.goal.guests$1", "LevelBriefingStripPopup.goal.coins$1",
    "LevelBriefingStripPopup.goal.likes$1", "LevelBriefingStripPopup.goal.smiles$1",
    "LevelBriefingStripPopup.goal.rooms$1", "Tooltips.likes$1", "Tooltips.smiles$1",
]
SEASON_SKINS = ["halloween", "cabaret"]


def enum_members(relative_path):
    """The member names of the enumeration in a header, in order."""
    path = os.path.join(ROOT, relative_path)
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as header:
        return re.findall(r"^\s+(\w+) = \d+,?", header.read(), re.M)


def column(table_path, name):
    if not os.path.exists(table_path):
        return []
    with open(table_path, encoding="utf-8", newline="") as table:
        rows = csv.DictReader(table)
        return [row[name] for row in rows if row.get(name)]


def unique(values):
    seen = []
    for value in values:
        if value not in seen:
            seen.append(value)
    return seen


def builder_keys(secure_dir):
    upgrades = unique(enum_members("src/level/planning/upgrades/UpgradeId.h")
                      + column(os.path.join(secure_dir, "upgrades.csv"), "upgradeId"))
    achievements = unique(enum_members("src/services/achievements/AchievementId.h")
                          + column(os.path.join(secure_dir, "achievements.csv"), "id"))
    hotels = sorted({int(h) for h in column(os.path.join(secure_dir, "hotels.csv"), "id")} or set(range(1, 9)))

    keys = []
    for upgrade in upgrades:
        keys += ["Upgrade.%s.name" % upgrade, "Upgrade.%s.text" % upgrade]
    for achievement in achievements:
        keys += ["Achievement.%s.title" % achievement, "Achievement.%s.description$1" % achievement]
    for hotel in hotels:
        keys.append("Hotel.name.%02d" % hotel)
    # The screen after a finished hotel describes the next one; the last hotel has none.
    for hotel in hotels[:-1]:
        keys.append("NextHotelScreen.hotel%d" % hotel)
    for booster in BOOSTERS:
        keys += ["Booster.%s.name" % booster, "Booster.%s.text" % booster]
    for skin in SEASON_SKINS:
        keys += ["SeasonPassScreen.%s.title" % skin, "SeasonPass.seasonName.%s" % skin]
    return keys + GOAL_KEYS
