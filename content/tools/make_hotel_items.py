#!/usr/bin/env python3
"""Writes the item pictures of the eight hotels by tier and the sets that show them.

Each hotel's items (those of its prefix, and the guests' bags where it has a luggage
rack) are drawn at every tier the upgrades that govern them can give (the policies of
src/level/planning/upgrades/ItemToUpgrade.cpp, the tiers of content/secure/upgrades.csv)
by hotel_items_art.py, as SVG under content/art/sprites/hotels/hNN/items/, listed in
content/art/sheets/hotel-NN-items.json. In each hotel scene this writes:
- the root's item sprite set "Hotel/ItemSprites" (hidden; hands, bubbles, clouds and the
  luggage ghost copy from it): one object per item, one child per tier named by its
  number, and for an item of two upgrades one grandchild per tier of the second;
- the item sets of the stations that make items (a FactoryObj's "Items", a conveyor's
  "InItems" and "OutItems"), in place of the single pictures they had, where they were;
- the table displays of the dishes that an upgrade reveals (the root's
  "...UpgradeItem" fields), hidden until the upgrade's effect shows them;
- the animator every set shows and hides itself with (bool "Visible").

The scene files are edited in place as text (scene_text.py); nothing else moves.

Run from anywhere, after make_hotel_places.py: python3 content/tools/make_hotel_items.py
"""
import csv
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import hotel_items_art as art  # noqa: E402
import hotel_places_art  # noqa: E402
import scene_text  # noqa: E402
import tool_files  # noqa: E402

CONTENT = os.path.dirname(HERE)
REPO = os.path.dirname(CONTENT)
SCENES = os.path.join(CONTENT, "resources", "Hotels")
SPRITES = os.path.join(CONTENT, "art", "sprites")
SHEETS = os.path.join(CONTENT, "art", "sheets")
ANIMATORS = os.path.join(CONTENT, "resources", "Animators", "Items")
VISIBLE_CONTROLLER = "Animators/Items/ItemSpritesVisible"
VISIBLE_CLIPS = "Animators/Items/ItemSpritesVisibleClips"
POLICIES = os.path.join(REPO, "src", "level", "planning", "upgrades", "ItemToUpgrade.cpp")

HOTEL_FILES = {
    1: "Hotel-01-Zorod", 2: "Hotel-02-RoZaze", 3: "Hotel-03-DododudCastle", 4: "Hotel-04-RovOvaraz",
    5: "Hotel-05-ZudevIdadid", 6: "Hotel-06-RazavozaRuzada", 7: "Hotel-07-ZirarEzorev", 8: "Hotel-08-Zadivirerevu",
}
PREFIX = {1: "es", 2: "ll", 3: "bc", 4: "rp", 5: "ri", 6: "nl", 7: "mb", 8: "tr"}
# The luggage upgrade of the hotels with a luggage rack: a bag's picture is capped at its tier 1.
LUGGAGE = {6: "nlLuggageRack", 7: "mbLuggageRack", 8: "trLuggageRack"}
BAGS = ["guestBagGeneric", "guestBagAfroPilot", "guestBagBaseball", "guestBagGeekHigh", "guestBagAsiaAdventurer",
        "guestBagSportGirl"]

# The stations that show the items they make, by their object's path below "Stations":
# the item of their "Items" sets, or of a conveyor's "InItems" and "OutItems".
STATION_ITEMS = {
    1: {"CoffeeMaker": "esCoffee"}, 2: {"SangriaPot": "llSangria"}, 3: {"MulledWinePot": "bcMulledWine"},
    4: {"Tandoor": "rpChicken"}, 5: {"Blender": "riSmoothie"},
    6: {"CoffeeMachine": "nlCoffee", "Oven": "nlMeatballs"},
    7: {"MilkshakeMaker": "mbBatido", "SnackRack/Storage": "mbArepa",
        "Kitchen/Oven": ("mbLobster", "mbBakedLobster")},
    8: {"BeverageMachine": "trCocktail"},
}
STATION_ITEM_SCALE = 0.5

# The table displays: root field, item, the station it is presented over and where, in
# scene units from the station's position (over its top, side by side for two).
DISPLAYS = {
    1: [("sandwichUpgradeItem", "esSandwich", "SandwichMaker", (0.0, 1.95))],
    2: [("paellaUpgradeItem", "llPaella", "Kitchen", (0.0, 1.95))],
    3: [("racletteUpgradeItem", "bcRaclette", "Kitchen", (-0.45, 1.95)),
        ("cordonBlueUpgradeItem", "bcCordonBlue", "Kitchen", (0.45, 1.95))],
    4: [("masalaTeaUpgradeItem", "rpMasalaTea", "TeaMaker", (-0.45, 1.95)),
        ("gingerTeaUpgradeItem", "rpGingerTea", "TeaMaker", (0.45, 1.95))],
    5: [("grilledTunaUpgradeItem", "riGrilledTuna", "Grill", (0.0, 1.95))],
    6: [("tomatoMeatballsUpgradeItem", "nlTomatoMeatballs", "TomatoKitchen", (0.0, 1.95)),
        ("creamyMeatballsUpgradeItem", "nlCreamyMeatballs", "CreamKitchen", (0.0, 1.95)),
        ("coffeeWafflesUpgradeItem", "nlCoffeeWaffles", "WafflesTable", (0.0, 1.95)),
        ("coffeeBunsUpgradeItem", "nlCoffeeBuns", "BunsTable", (0.0, 1.95))],
    7: [("rumbabaUpgradeItem", "mbRumbaba", "KneadingMachine", (0.0, 1.95)),
        ("backedLobsterUpgradeItem", "mbBakedLobster", "Kitchen/Storage", (0.0, 1.95)),
        ("arepaUpgradeItem", "mbArepa", "SnackRack/Table", (0.0, 1.95))],
    8: [("blackBurgerUpgradeItem", "trBlackBurger", "Oven", (0.0, 1.95))],
}
DISPLAY_SCALE = 1.0
# Drawn over the stations, like what they make.
DISPLAY_ORDER = 5
ITEM_ORDER = 5

EFFECT_CONFIG = {"particleNum": 400, "particleSize": 0.5, "starShapeScale": [0.6, 0.6, 1], "starEmissionRate": 8}


def r(x):
    return round(x, 3)


# ------------------------------------------------------------------ what the tiers are
def read_max_tiers():
    tiers = {}
    with open(os.path.join(CONTENT, "secure", "upgrades.csv")) as f:
        for row in csv.DictReader(f):
            tiers[row["upgradeId"]] = max(tiers.get(row["upgradeId"], 0), int(row["tier"]))
    return tiers


def read_policies():
    """Item -> (first upgrade, its cap or None, second upgrade or None, its cap or None)."""
    text = open(POLICIES).read()
    policies = {}
    for item, kind, args in re.findall(r"\{I::(\w+), T::(\w+)\(([^)]*)\)\}", text):
        parts = [a.strip() for a in args.split(",")]
        ups = [p[3:] for p in parts if p.startswith("U::")]
        nums = [None if p == "std::nullopt" else int(p) for p in parts if not p.startswith("U::")]
        if kind == "OneToOne":
            policies[item] = (ups[0], None, None, None)
        elif kind == "Capped":
            policies[item] = (ups[0], nums[0], None, None)
        elif kind == "Composite":
            policies[item] = (ups[0], None, ups[1], None)
        elif kind == "Capped2":
            policies[item] = (ups[0], nums[0], ups[1], nums[1])
        else:
            raise SystemExit("unknown item policy %s in %s" % (kind, POLICIES))
    if not policies:
        raise SystemExit("no item policies found in " + POLICIES)
    return policies


MAX_TIERS = read_max_tiers()
POLICIES_BY_ITEM = read_policies()


def tier_range(upgrade, cap):
    top = MAX_TIERS[upgrade]
    return list(range(0, (min(cap, top) if cap is not None else top) + 1))


def item_tiers(hotel_id, item):
    """The item's tiers: a list of (tier, None), or of (tier, [second tiers])."""
    if item in BAGS:
        return [(t, None) for t in tier_range(LUGGAGE[hotel_id], 1)]
    u1, cap1, u2, cap2 = POLICIES_BY_ITEM[item]
    second = tier_range(u2, cap2) if u2 else None
    return [(t, second) for t in tier_range(u1, cap1)]


def hotel_items(hotel_id):
    items = [i for i in POLICIES_BY_ITEM if i.startswith(PREFIX[hotel_id])]
    return items + (BAGS if hotel_id in LUGGAGE else [])


# ------------------------------------------------------------------ the pictures
class ItemArt:
    """One hotel's item pictures: a key per tier, the same key for equal pictures."""

    def __init__(self, hotel_id):
        self.folder = "hotels/h%02d/items" % hotel_id
        self.manifest = "hotel-%02d-items.json" % hotel_id
        self.pal = hotel_places_art.PALETTES[hotel_id]
        self.svgs = {}  # key -> svg
        self.by_svg = {}  # svg -> key
        self.keys = {}  # (item, tier, tier2) -> key
        for item in hotel_items(hotel_id):
            for tier, second in item_tiers(hotel_id, item):
                for tier2 in (second or [None]):
                    self.draw(item, tier, tier2)

    def draw(self, item, tier, tier2):
        text = art.picture(self.pal, item, tier, tier2)
        key = self.by_svg.get(text)
        if key is None:
            key = "%s/%s_%d%s" % (self.folder, item, tier, "" if tier2 is None else "_%d" % tier2)
            self.by_svg[text] = key
            self.svgs[key] = text
        self.keys[(item, tier, tier2)] = key

    def write(self):
        tool_files.write_svgs(SPRITES, self.folder, self.svgs)
        with open(os.path.join(SHEETS, self.manifest), "w") as f:
            json.dump({"sprites": {key: {} for key in sorted(self.svgs)}}, f, indent=2)
            f.write("\n")


# ------------------------------------------------------------------ scene objects
def ref(path):
    return {"ref": path}


def leaf(name, key, order, z=0.0):
    obj = {"name": name}
    if z:
        obj["position"] = [0, 0, r(z)]
    comp = {"type": "SpriteRenderer", "sprite": key}
    if order:
        comp["sortingOrder"] = order
    obj["components"] = [comp]
    return obj


def item_object(hotel_id, pictures, item, order=0, scale=1.0, y=0.0, shown_tier=None):
    """The item with one child per tier (and per second tier). With shown_tier only that
    tier's picture is active (a set in the scene); without, all are (the hidden registry)."""
    children = []
    for tier, second in item_tiers(hotel_id, item):
        active = shown_tier is None or tier == shown_tier
        if second is None:
            child = leaf(str(tier), pictures.keys[(item, tier, None)], order)
        else:
            child = {"name": str(tier), "children": [
                dict(leaf(str(t2), pictures.keys[(item, tier, t2)], order),
                     **({} if shown_tier is None or t2 == second[-1] else {"active": False})) for t2 in second]}
        if not active:
            child["active"] = False
        children.append(child)
    obj = {"name": item}
    if y:
        obj["position"] = [0, r(y)]
    if scale != 1.0:
        obj["scale"] = [r(scale), r(scale), 1]
    obj["children"] = children
    return obj


def item_set(path, name, x, y, z, content, active=True):
    """A set object with its animator; `content` are its item objects, under its container
    "Items". It starts shrunk to nothing with its container hidden, as its animator holds
    it until it is shown, so a hidden set draws nothing."""
    obj = {"name": name, "position": [r(x), r(y), r(z)], "scale": [0, 0, 1]}
    if not active:
        obj["active"] = False
    obj["components"] = [
        {"type": "Animator", "controllerAsset": VISIBLE_CONTROLLER},
        {"type": "ObjectClipPlayer", "clipsAsset": VISIBLE_CLIPS},
        {"type": "HotelItemSprites", "container": ref(path + "/Items"), "animator": ref(path),
         "upgradeEntityEffectConfig": EFFECT_CONFIG},
    ]
    obj["children"] = [{"name": "Items", "active": False, "children": content}]
    return obj


def write_animators():
    """The sets' show and hide: a pop to full size, a quick shrink to nothing."""
    os.makedirs(ANIMATORS, exist_ok=True)
    files = {
        "ItemSpritesVisible": {
            "parameters": [{"name": "Visible", "type": "bool"}], "defaultState": "Off",
            "states": [{"name": "Off", "duration": 1, "loop": True, "animation": "off"},
                       {"name": "Shown", "duration": 0.25, "loop": False, "animation": "show"},
                       {"name": "Hidden", "duration": 0.12, "loop": False, "animation": "hide"}],
            "transitions": [{"from": "Off", "to": "Shown", "conditions": [{"parameter": "Visible", "mode": "if"}]},
                            {"from": "Hidden", "to": "Shown", "conditions": [{"parameter": "Visible", "mode": "if"}]},
                            {"from": "Shown", "to": "Hidden",
                             "conditions": [{"parameter": "Visible", "mode": "ifNot"}]}]},
        "ItemSpritesVisibleClips": {"clips": [
            {"name": "off", "duration": 1, "curves": [
                {"path": "", "property": p, "keys": [[0, 0]]} for p in ("scaleX", "scaleY")] + [
                {"path": "Items", "property": "active", "keys": [[0, 0]]}]},
            {"name": "hide", "duration": 0.12, "curves": [
                {"path": "", "property": p, "keys": [[0, 1], [0.12, 0]]} for p in ("scaleX", "scaleY")] + [
                {"path": "Items", "property": "active", "keys": [[0, 1], [0.12, 0]]}]},
            {"name": "show", "duration": 0.25, "curves": [
                {"path": "", "property": p, "keys": [[0, 0], [0.15, 1.15], [0.25, 1]]} for p in ("scaleX", "scaleY")] + [
                {"path": "Items", "property": "active", "keys": [[0, 1]]}]},
        ]},
    }
    for name, data in files.items():
        tool_files.write_if_changed(os.path.join(ANIMATORS, name + ".json"), json.dumps(data, indent=1) + "\n")


# ------------------------------------------------------------------ one hotel
class Hotel:
    def __init__(self, hotel_id):
        self.id = hotel_id
        self.path = os.path.join(SCENES, HOTEL_FILES[hotel_id] + ".json")
        with open(self.path) as f:
            self.original = f.read()
        self.scene = scene_text.SceneText(self.original)
        self.data = json.loads(self.original)
        self.root_type = self.data["objects"][0]["components"][0]["type"]
        self.pictures = ItemArt(hotel_id)

    def object_at(self, path):
        """The object at the path and its world position."""
        obj, x, y = None, 0.0, 0.0
        level = json.loads(self.scene.text)["objects"]
        for name in path.split("/"):
            obj = next(o for o in level if o["name"] == name)
            pos = obj.get("position", [0, 0])
            x, y = x + pos[0], y + pos[1]
            level = obj.get("children", [])
        return obj, (x, y)

    def registry(self):
        items = [item_object(self.id, self.pictures, item) for item in hotel_items(self.id)]
        root = {"name": "ItemSprites", "active": False,
                "components": [{"type": "HotelItemSprites", "container": ref("Hotel/ItemSprites/Items")}],
                "children": [{"name": "Items", "children": items}]}
        self.scene.set_child("Hotel", root)
        self.scene.set_field("Hotel", self.root_type, "itemSprites", ref("Hotel/ItemSprites"))

    def station_sets(self):
        for below, made in STATION_ITEMS[self.id].items():
            path = "Hotel/Stations/" + below
            station, _ = self.object_at(path)
            type_name = next(c["type"] for c in station["components"] if c["type"] in ("FactoryObj", "ConveyorObj"))
            groups = [("Items", "items", made)] if isinstance(made, str) else [
                ("InItems", "inItems", made[0]), ("OutItems", "outItems", made[1])]
            for group_name, field, item in groups:
                group = next(c for c in station["children"] if c["name"] == group_name)
                sets = []
                for old in group["children"]:
                    x, y, z = (old.get("position", [0, 0]) + [0])[:3]
                    set_path = "%s/%s/%s" % (path, group_name, old["name"])
                    # The picture's foot where the single picture stood on its foot.
                    content = [item_object(self.id, self.pictures, item, ITEM_ORDER, STATION_ITEM_SCALE,
                                           0.32 * STATION_ITEM_SCALE, shown_tier=0)]
                    sets.append(item_set(set_path, old["name"], x, y, z, content))
                self.scene.set_child(path, {"name": group_name, "children": sets})
                self.scene.set_field(path, type_name, field,
                                     [ref("%s/%s/%s" % (path, group_name, s["name"])) for s in sets])

    def displays(self):
        _, (sx, sy) = self.object_at("Hotel/Stations")
        for field, item, station, (dx, dy) in DISPLAYS[self.id]:
            _, (x, y) = self.object_at("Hotel/Stations/" + station)
            name = field[0].upper() + field[1:]
            path = "Hotel/Stations/" + name
            content = [item_object(self.id, self.pictures, item, DISPLAY_ORDER, DISPLAY_SCALE, shown_tier=0)]
            # In front of the station it stands on (depth from its foot, the station's y).
            self.scene.set_child("Hotel/Stations", item_set(path, name, x + dx - sx, y + dy - sy, y - 0.06, content,
                                                            active=False))
            self.scene.set_field("Hotel", self.root_type, field, ref(path))

    def write(self):
        json.loads(self.scene.text)
        self.pictures.write()
        if self.scene.text != self.original:
            with open(self.path, "w") as f:
                f.write(self.scene.text)
            return True
        return False


def main():
    write_animators()
    for hotel_id in sorted(HOTEL_FILES):
        hotel = Hotel(hotel_id)
        hotel.registry()
        hotel.station_sets()
        hotel.displays()
        changed = hotel.write()
        print("%s: %d item pictures, %s" % (HOTEL_FILES[hotel_id], len(hotel.pictures.svgs),
                                            "written" if changed else "unchanged"))


if __name__ == "__main__":
    main()
