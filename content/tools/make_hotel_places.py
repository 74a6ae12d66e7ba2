#!/usr/bin/env python3
"""Writes the drawn places of the eight hotels. In each hotel scene the rooms, sleep
capsules, order places, reception desk and stations get their tap targets (a child
"Clickable" with a box collider), one tier object per upgrade tier with its
pictures, the marks, doors, dirt and effects their views switch, and the animators
the views drive; the hotel root gets its misc sprites (the icons of Zidudi's
bubbles). The pictures are SVG under content/art/sprites/hotels/hNN/, listed in
content/art/sheets/hotel-NN-places.json; the shared ones (marks, sparkles) under
hotels/common/ in hotel-places-common.json; the animators under
content/resources/Animators/Places/.

The scene files (content/resources/Hotels/) are edited in place as text: only the
places' objects and the root's misc sprites change, the rest of each file stays as
written. Nothing placed by hand is moved and the walkable area is left alone.

Run from anywhere: python3 content/tools/make_hotel_places.py
"""
import csv
import json
import os

import hotel_places_art as art
import scene_text
import tool_files

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.dirname(HERE)
SCENES = os.path.join(CONTENT, "resources", "Hotels")
SPRITES = os.path.join(CONTENT, "art", "sprites")
SHEETS = os.path.join(CONTENT, "art", "sheets")
ANIMATORS = os.path.join(CONTENT, "resources", "Animators", "Places")
ANIMATOR_PATH = "Animators/Places/"

HOTEL_FILES = {
    1: "Hotel-01-Zorod", 2: "Hotel-02-RoZaze", 3: "Hotel-03-DododudCastle", 4: "Hotel-04-RovOvaraz",
    5: "Hotel-05-ZudevIdadid", 6: "Hotel-06-RazavozaRuzada", 7: "Hotel-07-ZirarEzorev", 8: "Hotel-08-Zadivirerevu",
}

# The tutorial's highlight id of the station that lost the level.
LOSE_LEVEL_ENTITY = 80001

STATION_TYPES = {"CommonEntityObj", "FactoryObj", "ConveyorObj", "FireplaceObj", "LuggageRackObj", "ShowObj",
                 "SleepCapsuleButtonObj", "StockpileEntityObj", "ValetParkingObj", "CameraEntityObj"}

# Stations a lesson points at before they are bought: their tier 0 shows the spot where
# they will stand (hotel 1's kitchen, the sandwich maker, before it is delivered).
SPOTS = {1: {"SandwichMaker"}}

# Each station view by its object's path below "Stations": what it is drawn as, the
# upgrade whose tier it shows (its tier 0 is drawn only when that upgrade is there
# from the start) and how many tier objects it has.
STATIONS = {
    1: {"CoffeeMaker": ("coffee", "esCoffeeMaker", 4), "SandwichMaker": ("sandwich", "esSandwichMaker", 4),
        "Laundry": ("laundry", "esCleaner", 4)},
    2: {"SangriaPot": ("sangria", "llSangriaPot", 4), "Kitchen": ("paella", "llKitchen", 4),
        "BathrobeCupboard": ("robes", "llBathrobe", 4), "Laundry": ("laundry", "llCleaner", 4),
        "TaxiStand": ("taxi", "llTaxi", 4)},
    3: {"Fireplace": ("fireplace", "bcFireplace", 4), "Firebox": ("firebox", "bcFireplace", 4),
        "MulledWinePot": ("cauldron", "bcMulledWinePot", 4),
        "MulledWineFruits": ("fruits", "bcIngredientsWine", 4), "MulledWineCupcake": ("cupcake", "bcIngredientsWine", 4),
        "MulledWineCake": ("cake", "bcIngredientsWine", 4), "ChickenFreezer": ("chicken", "bcKitchen", 2),
        "Kitchen": ("stove", "bcKitchen", 4), "CheeseStorage": ("cheese", "bcKitchen", 2),
        "Woodpile": ("woodpile", "bcFireplace", 4), "Laundry": ("laundry", "bcCleaner", 4)},
    4: {"Tandoor": ("tandoor", "rpTandoor", 4), "ChickenRice": ("rice", "rpAdditionals", 4),
        "ChickenSalad": ("salad", "rpAdditionals", 4), "TeaMaker": ("tea", "rpTeaMaker", 4),
        "MasalaSource": ("masala", "rpTeaMaker", 2), "GingerSource": ("ginger", "rpTeaMaker", 2),
        "Laundry": ("laundry", "rpCleaner", 4), "Show": ("show", "rpShow", 4), "Parking": ("parking", "rpParking", 4)},
    5: {"SouvenirRack": ("souvenirs", "riSouvenirRack", 4), "Blender": ("blender", "riBlender", 4),
        "CoconutBasket": ("coconut", "riIngredientsDrinks", 4), "WatermelonBasket": ("watermelon", "riIngredientsDrinks", 4),
        "TunaBasket": ("tuna", "riGrill", 2), "Grill": ("grill", "riGrill", 4),
        "GarbageRecycling": ("recycling", "riGarbageRecycling", 4)},
    6: {"LuggageRack": ("luggage", "nlLuggageRack", 4), "CoffeeMachine": ("coffee", "nlCoffeeMachine", 4),
        "WafflesTable": ("waffles", "nlWaffles", 4), "BunsTable": ("buns", "nlBuns", 4),
        "Oven": ("oven", "nlOven", 4), "Kitchen": ("backkitchen", "nlKitchen", 4),
        "TomatoKitchen": ("tomato", "nlKitchen", 2), "CreamKitchen": ("cream", "nlKitchen", 2),
        "Laundry": ("laundry", "nlCleaner", 4), "SleepCapsuleButton": ("button", "nlSleepCapsules", 2)},
    7: {"LuggageRack": ("luggage", "mbLuggageRack", 4), "MilkshakeMaker": ("milkshake", "mbMilkshakeMaker", 4),
        "KneadingMachine": ("kneading", "mbKneadingMachine", 4), "Aquarium": ("aquarium", "mbAquarium", 2),
        "Laundry": ("laundry", "mbCleaner", 4), "Kitchen/Oven": ("conveyor", "mbOven", 4),
        "Kitchen/Storage": ("lobsters", "mbOven", 4), "SnackRack/Table": ("snacktable", "mbSnackRack", 4),
        "SnackRack/Storage": ("snackshelf", "mbSnackRack", 4)},
    8: {"LuggageRack": ("luggage", "trLuggageRack", 4), "PhotoCamera": ("camera", "trCamera", 4),
        "BeverageMachine": ("beverage", "trBeverageMachine", 4),
        "MarshmallowSource": ("marshmallow", "trMarshmallow", 4), "Oven": ("burgeroven", "trOven", 4),
        "MustardSource": ("mustard", "trMustard", 4), "Laundry": ("laundry", "trCleaner", 4)},
}

# Tap areas of stations: (width, height, centre x, centre y) in the station's own units.
STATION_BOX = (1.5, 1.6, 0.0, 0.55)
STATION_BOXES = {
    "LuggageRack": (1.4, 1.6, 0.0, 0.5), "Show": (2.6, 2.4, 0.0, 1.0), "Parking": (2.8, 1.6, 0.0, 0.5),
    "PhotoCamera": (1.2, 1.8, 0.0, 0.7), "SleepCapsuleButton": (1.0, 1.2, 0.0, 0.4),
    "Fireplace": (1.2, 1.6, 0.0, 0.6), "Firebox": (0.9, 1.2, 0.0, 0.4),
}
# Stations that are only a look: no entity, so no tap.
LOOK_ONLY = {(6, "Kitchen")}
# Pictures that stand on the floor but lie flat: drawn before the standing ones.
FLAT_ORDER = -5


def r(x):
    return round(x, 3)


def read_upgrade_starts():
    """Which upgrades are there from the start (their tier 0 is enabled) and the
    most slots each has."""
    starts, slots = {}, {}
    with open(os.path.join(CONTENT, "secure", "upgrades.csv")) as f:
        for row in csv.DictReader(f):
            if row["tier"] == "0":
                starts[row["upgradeId"]] = row["enabled"] == "1"
            slots[row["upgradeId"]] = max(slots.get(row["upgradeId"], 0), int(row["slots"] or 0))
    return starts, slots


UPGRADE_STARTS, UPGRADE_SLOTS = read_upgrade_starts()


# ------------------------------------------------------------------ sprite sheets
class Sheet:
    """The pictures of one manifest: SVG files under one folder of the sprites."""

    def __init__(self, manifest, folder):
        self.manifest = manifest
        self.folder = folder
        self.sprites = {}

    def add(self, name, canvas):
        key = self.folder + "/" + name
        if key not in self.sprites:
            self.sprites[key] = canvas
        return key

    def write(self):
        # Pictures this script no longer draws go (only in its own folder, not below).
        tool_files.write_svgs(SPRITES, self.folder, {key: canvas.svg() for key, canvas in self.sprites.items()})
        entries = {key: {"pivot": [r(c.pivot[0]), r(c.pivot[1])]} for key, c in sorted(self.sprites.items())}
        os.makedirs(SHEETS, exist_ok=True)
        with open(os.path.join(SHEETS, self.manifest), "w") as f:
            json.dump({"sprites": entries}, f, indent=2)
            f.write("\n")


COMMON = Sheet("hotel-places-common.json", "hotels/common")


def common(name, make):
    return COMMON.add(name, make())


# ------------------------------------------------------------------ scene objects
def sprite(name, key, x, y, z, order=0, active=True, scale=None, color=None):
    obj = {"name": name, "position": [r(x), r(y), r(z)]}
    if not active:
        obj["active"] = False
    if scale:
        obj["scale"] = [r(scale[0]), r(scale[1]), 1]
    comp = {"type": "SpriteRenderer", "sprite": key}
    if order:
        comp["sortingOrder"] = order
    if color:
        comp["color"] = color
    obj["components"] = [comp]
    return obj


def group(name, children, x=0.0, y=0.0, z=0.0, active=True, components=None):
    obj = {"name": name}
    if x or y or z:
        obj["position"] = [r(x), r(y), r(z)]
    if not active:
        obj["active"] = False
    if components:
        obj["components"] = components
    obj["children"] = children
    return obj


def point(name, x, y, z=0.0):
    return {"name": name, "position": [r(x), r(y), r(z)]}


def ref(path):
    return {"ref": path}


def clickable(width, height, x, y, name="Clickable"):
    return {"name": name, "position": [r(x), r(y)],
            "components": [{"type": "BoxCollider2D", "size": [r(width), r(height)]}, {"type": "ClickableObj"}]}


def animated(controller, clips):
    return [{"type": "Animator", "controllerAsset": ANIMATOR_PATH + controller},
            {"type": "ObjectClipPlayer", "clipsAsset": ANIMATOR_PATH + clips}]


# ------------------------------------------------------------------ animators
def write_animators():
    """The state machines the views drive and the clips they show on plain objects."""
    os.makedirs(ANIMATORS, exist_ok=True)

    def trigger_once(param, clip, seconds):
        return {"parameters": [{"name": param, "type": "trigger"}], "defaultState": "Idle",
                "states": [{"name": "Idle", "duration": 1, "loop": True, "animation": "idle"},
                           {"name": "Play", "duration": seconds, "loop": False, "animation": clip}],
                "transitions": [{"from": "any", "to": "Play", "conditions": [{"parameter": param, "mode": "if"}]},
                                {"from": "Play", "to": "Idle", "exitTime": 1}]}

    def bool_switch(param, on_clip, off_clip, seconds=0.8, extra=()):
        return {"parameters": [{"name": param, "type": "bool"}] + list(extra), "defaultState": "Off",
                "states": [{"name": "Off", "duration": seconds, "loop": False, "animation": off_clip},
                           {"name": "On", "duration": seconds, "loop": True, "animation": on_clip}],
                "transitions": [{"from": "Off", "to": "On", "conditions": [{"parameter": param, "mode": "if"}]},
                                {"from": "On", "to": "Off", "conditions": [{"parameter": param, "mode": "ifNot"}]}]}

    pop = [[0, 0.3], [0.25, 1.15], [0.45, 1.0], [0.9, 1.0], [1.1, 0.2]]
    files = {
        # A room's or capsule's clean and super-bloom: the effect pops up over the place.
        "PlaceAction": trigger_once("action", "action", 1.1),
        "PlaceActionClips": {"clips": [
            {"name": "idle", "curves": [{"path": "Fx", "property": "active", "keys": [[0, 0]]}]},
            {"name": "action", "duration": 1.1, "curves": [
                {"path": "Fx", "property": "active", "keys": [[0, 1], [1.05, 0]]},
                {"path": "Fx", "property": "scaleX", "keys": pop},
                {"path": "Fx", "property": "scaleY", "keys": pop},
                {"path": "Fx", "property": "y", "keys": [[0, 0], [1.1, 0.5]]}]}]},
        # The do-not-disturb plate swings when the door closes on a check-in.
        "DndPlate": trigger_once("dnd", "swing", 0.9),
        "DndPlateClips": {"clips": [
            {"name": "idle", "curves": [{"path": "", "property": "rotation", "keys": [[0, 0]]}]},
            {"name": "swing", "duration": 0.9, "curves": [
                {"path": "", "property": "rotation", "keys": [[0, 0], [0.15, 22], [0.35, -16], [0.55, 9],
                                                              [0.75, -4], [0.9, 0]]}]}]},
        # A station at work: its steam or fire shows and breathes.
        "StationWorking": bool_switch("working", "working", "idle", 0.8),
        "StationWorkingClips": {"clips": [
            {"name": "idle", "curves": [{"path": "Working", "property": "active", "keys": [[0, 0]]}]},
            {"name": "working", "duration": 0.8, "curves": [
                {"path": "Working", "property": "active", "keys": [[0, 1]]},
                {"path": "Working", "property": "scaleX", "keys": [[0, 0.9], [0.4, 1.1], [0.8, 0.9]]},
                {"path": "Working", "property": "scaleY", "keys": [[0, 0.95], [0.4, 1.15], [0.8, 0.95]]}]}]},
        # The photo camera: posing while it works, a flash when the photo is taken.
        "PhotoCamera": {
            "parameters": [{"name": "tier", "type": "int"}, {"name": "working", "type": "bool"},
                           {"name": "flash", "type": "trigger"}],
            "defaultState": "Idle",
            "states": [{"name": "Idle", "duration": 1, "loop": True, "animation": "idle"},
                       {"name": "Posing", "duration": 1, "loop": True, "animation": "posing"},
                       {"name": "Flash", "duration": 0.4, "loop": False, "animation": "flash"}],
            "transitions": [{"from": "any", "to": "Flash", "conditions": [{"parameter": "flash", "mode": "if"}]},
                            {"from": "Idle", "to": "Posing", "conditions": [{"parameter": "working", "mode": "if"}]},
                            {"from": "Posing", "to": "Idle", "conditions": [{"parameter": "working", "mode": "ifNot"}]},
                            {"from": "Flash", "to": "Idle", "exitTime": 1}]},
        "PhotoCameraClips": {"clips": [
            {"name": "idle", "curves": [{"path": "Flash", "property": "active", "keys": [[0, 0]]}]},
            {"name": "posing", "duration": 1, "curves": [
                {"path": "Flash", "property": "active", "keys": [[0, 0]]},
                {"path": "Tiers", "property": "scaleY", "keys": [[0, 1], [0.5, 1.02], [1, 1]]}]},
            {"name": "flash", "duration": 0.4, "curves": [
                {"path": "Flash", "property": "active", "keys": [[0, 1], [0.35, 0]]},
                {"path": "Flash", "property": "scaleX", "keys": [[0, 0.4], [0.12, 1.3], [0.35, 0.8]]},
                {"path": "Flash", "property": "scaleY", "keys": [[0, 0.4], [0.12, 1.3], [0.35, 0.8]]}]}]},
        # The valet parking's barrier lifts while someone holds it open.
        "Barrier": bool_switch("Open", "open", "close", 0.4),
        "BarrierClips": {"clips": [
            {"name": "close", "duration": 0.4, "curves": [
                {"path": "Arm", "property": "rotation", "keys": [[0, 80], [0.4, 0]]}]},
            {"name": "open", "duration": 0.4, "curves": [
                {"path": "Arm", "property": "rotation", "keys": [[0, 0], [0.4, 80]]}]}]},
        # A powered capsule glows.
        "Capsule": bool_switch("CapsuleActive", "on", "off", 1.2, [{"name": "GuestInCapsule", "type": "bool"}]),
        "CapsuleClips": {"clips": [
            {"name": "off", "curves": [{"path": "Glow", "property": "active", "keys": [[0, 0]]}]},
            {"name": "on", "duration": 1.2, "curves": [
                {"path": "Glow", "property": "active", "keys": [[0, 1]]},
                {"path": "Glow", "property": "scaleX", "keys": [[0, 0.95], [0.6, 1.05], [1.2, 0.95]]}]}]},
        # The show stage: its spotlights shine while a show runs.
        "Show": {
            "parameters": [{"name": "show_num", "type": "int"}, {"name": "working", "type": "bool"}],
            "defaultState": "Idle",
            "states": [{"name": "Idle", "duration": 1, "loop": True, "animation": "idle"},
                       {"name": "Playing", "duration": 1.2, "loop": True, "animation": "playing"}],
            "transitions": [{"from": "Idle", "to": "Playing",
                             "conditions": [{"parameter": "show_num", "mode": "greater", "threshold": 0}]},
                            {"from": "Playing", "to": "Idle",
                             "conditions": [{"parameter": "show_num", "mode": "equals", "threshold": 0}]}]},
        "ShowClips": {"clips": [
            {"name": "idle", "curves": [{"path": "Working", "property": "active", "keys": [[0, 0]]}]},
            {"name": "playing", "duration": 1.2, "curves": [
                {"path": "Working", "property": "active", "keys": [[0, 1]]},
                {"path": "Working", "property": "rotation", "keys": [[0, -8], [0.6, 8], [1.2, -8]]}]}]},
        # Hotel 5's fisher: a strike, the rod pulled up and a fish out of the water.
        "Fisher": trigger_once("Fishing", "fishing", 2.4),
        "FisherClips": {"clips": [
            {"name": "idle", "curves": [{"path": "Rod", "property": "rotation", "keys": [[0, 0]]},
                                        {"path": "Fish", "property": "active", "keys": [[0, 0]]}]},
            {"name": "fishing", "duration": 2.4, "curves": [
                {"path": "Rod", "property": "rotation", "keys": [[0, 0], [0.3, -6], [0.6, 14], [1.4, 18], [2.0, 4],
                                                                 [2.4, 0]]},
                {"path": "Fish", "property": "active", "keys": [[0, 0], [0.6, 1], [2.1, 0]]},
                {"path": "Fish", "property": "x", "keys": [[0.6, 1.65], [1.4, 1.45], [2.1, 1.2]]},
                {"path": "Fish", "property": "y", "keys": [[0.6, -1.05], [1.4, 0.15], [2.1, 0.35]]},
                {"path": "Fish", "property": "rotation", "keys": [[0.6, -30], [1.0, 20], [1.4, -20], [1.8, 15],
                                                                  [2.1, 0]]}]}]},
        # The audience claps.
        "Audience": trigger_once("Applause", "applause", 0.9),
        "AudienceClips": {"clips": [
            {"name": "idle", "curves": [{"path": "", "property": "y", "keys": [[0, 0]]}]},
            {"name": "applause", "duration": 0.9, "curves": [
                {"path": "", "property": "y", "keys": [[0, 0], [0.15, 0.12], [0.3, 0], [0.45, 0.12], [0.6, 0],
                                                      [0.75, 0.1], [0.9, 0]]}]}]},
    }
    for name, data in files.items():
        tool_files.write_if_changed(os.path.join(ANIMATORS, name + ".json"), json.dumps(data, indent=1) + "\n")


# ------------------------------------------------------------------ one hotel
class Hotel:
    def __init__(self, hotel_id):
        self.id = hotel_id
        self.pal = art.PALETTES[hotel_id]
        self.path = os.path.join(SCENES, HOTEL_FILES[hotel_id] + ".json")
        with open(self.path) as f:
            self.original = f.read()
        self.scene = scene_text.SceneText(self.original)
        self.data = json.loads(self.original)
        self.root = self.data["objects"][0]
        self.root_component = self.root["components"][0]
        self.sheet = Sheet("hotel-%02d-places.json" % hotel_id, "hotels/h%02d" % hotel_id)
        # The room kinds in the order the hotel lists them: the index is the colour's shape.
        self.room_kinds = []
        for path in self.refs("rooms") + self.refs("sleepCapsules"):
            kind = self.component_at(path)[1]["upgradeId"]
            if kind not in self.room_kinds:
                self.room_kinds.append(kind)

    def refs(self, field):
        return [v["ref"] for v in self.root_component.get(field) or []]

    def object_at(self, path):
        """The object at the path and its world position."""
        names = path.split("/")
        obj, x, y = None, 0.0, 0.0
        level = self.data["objects"]
        for name in names:
            obj = next(o for o in level if o["name"] == name)
            pos = obj.get("position", [0, 0])
            x, y = x + pos[0], y + pos[1]
            level = obj.get("children", [])
        return obj, (x, y)

    def component_at(self, path):
        obj, _ = self.object_at(path)
        return obj, obj["components"][0]

    def objects_with(self, types):
        found = []

        def walk(obj, path):
            for comp in obj.get("components", []):
                if comp["type"] in types:
                    found.append((path, obj, comp))
            for child in obj.get("children", []):
                walk(child, path + "/" + child["name"])

        walk(self.root, self.root["name"])
        return found

    def add(self, name, canvas):
        return self.sheet.add(name, canvas)

    def write(self):
        json.loads(self.scene.text)
        self.sheet.write()
        if self.scene.text != self.original:
            with open(self.path, "w") as f:
                f.write(self.scene.text)
            return True
        return False


# ------------------------------------------------------------------ rooms
# The furniture of a room, which stands on the side away from the guest's place.
ROOM_FURNITURE = {"Bed", "Nightstand", "Rug", "Painting", "Plant", "Window", "Armchair", "Wardrobe"}


def mirrored_furniture(children):
    """The room the other way round: its furniture swapped from side to side, so the bed
    stays clear of a guest point on the left (a bed drawn over the guest hides it)."""
    for child in children:
        if child["name"] in ROOM_FURNITURE:
            child["position"][0] = r(-child["position"][0])
    return children


def room_tier_children(hotel, tier, kind, world_y):
    pal = hotel.pal
    colour = art.ROOM_COLOURS[kind]
    shape = hotel.room_kinds.index(kind) % 3
    y0 = world_y
    style = 0 if tier == 0 else (1 if tier < 4 else 2)
    wall = hotel.add("room_wall_%s" % ("fancy" if tier >= 2 else "plain"), art.room_wall(pal, tier >= 2))
    side = hotel.add("room_side_wall", art.room_side_wall(pal))
    front = hotel.add("room_front_wall", art.room_front_wall(pal))
    post = hotel.add("room_door_post", art.door_post(pal))
    bed = hotel.add("bed_%d_%s" % (style, kind), art.bed(pal, colour, style, shape))
    children = [
        sprite("Wall", wall, 0, 2.0, y0 + 2.1),
        sprite("Bed", bed, -0.5, 0.3, y0 + 0.3),
    ]
    if tier >= 1:
        children.append(sprite("Nightstand", hotel.add("nightstand", art.nightstand(pal, pal["accent2"])), 0.5, 1.5,
                               y0 + 1.5))
    if tier >= 2:
        children.append(sprite("Rug", hotel.add("rug_%s" % kind, art.rug(pal, colour)), 0.3, -0.85, y0 + 2.05,
                               order=FLAT_ORDER, scale=(1.2, 1.2)))
        children.append(sprite("Painting", hotel.add("painting", art.painting(pal, pal["plant"])), -0.5, 3.22,
                               y0 + 2.08))
    if tier in (2, 3):
        children.append(sprite("Plant", hotel.add("plant", art.plant(pal)), 1.02, 1.15, y0 + 1.15))
    if tier >= 3:
        children.append(sprite("Window", hotel.add("window", art.window(pal)), 0.5, 3.05, y0 + 2.08))
        children.append(sprite("Armchair", hotel.add("armchair", art.chair(pal, 1, scale=0.72)), -0.85, -1.2,
                               y0 - 1.2))
    if tier >= 4:
        children.append(sprite("Wardrobe", hotel.add("wardrobe", art.wardrobe(pal)), 1.05, 1.8, y0 + 1.8,
                               scale=(0.85, 1.0)))
        children.append(sprite("Plant", hotel.add("plant_tall", art.plant(pal, tall=True)), 1.05, -1.35, y0 - 1.35))
    children += [
        sprite("SideLeft", side, -1.45, -1.85, y0 - 1.84),
        sprite("SideRight", side, 1.45, -1.85, y0 - 1.84),
        sprite("FrontLeft", front, -1.0, -1.85, y0 - 1.85),
        sprite("FrontRight", front, 1.0, -1.85, y0 - 1.85),
        sprite("PostLeft", post, -0.55, -1.88, y0 - 1.88),
        sprite("PostRight", post, 0.55, -1.88, y0 - 1.88),
    ]
    door = hotel.add("door_%s" % kind, art.room_door(pal, colour, shape))
    plate = hotel.add("dnd_plate", art.dnd_plate(pal))
    children.append(group("Door", [
        sprite("Leaf", door, 0, 0, 0),
        group("Plate", [sprite("Hanger", plate, 0, 0, -0.01)], x=0.3, y=1.35, z=-0.01,
              components=animated("DndPlate", "DndPlateClips")),
    ], x=0, y=-1.87, z=y0 - 1.87, active=False))
    dirt = hotel.add("room_dirt", art.room_dirt(pal))
    children.append(sprite("Dirty", dirt, 0, 0.3, y0 + 0.25, active=False))
    allow = common("check_allow", lambda: art.check_mark(True))
    deny = common("check_deny", lambda: art.check_mark(False))
    children.append(sprite("CheckInAllow", allow, 0, -1.85, y0 - 1.95, active=False, order=5))
    children.append(sprite("CheckInDeny", deny, 0, -1.85, y0 - 1.95, active=False, order=5))
    return children


def room_fx(name, key, y0):
    """A clean or super-bloom effect: sparkles (or flowers) that pop up over the room."""
    spots = [(-0.7, 0.9), (0.3, 1.3), (-0.2, 0.3), (0.8, 0.6), (-0.9, -0.4), (0.4, -0.6)]
    fx = [sprite("S%d" % (i + 1), key, x, y, -0.01, order=8) for i, (x, y) in enumerate(spots)]
    return group(name, [group("Fx", fx, active=False)], z=y0 - 2.0, components=animated("PlaceAction",
                                                                                         "PlaceActionClips"))


def sleep_particles(name, x, y, z, key):
    return {"name": name, "position": [r(x), r(y), r(z)], "active": False,
            "components": [{"type": "ParticleSystem", "loop": True, "playOnAwake": True, "startLifetime": 2.2,
                            "startSpeed": 0.35, "startSize": 0.3, "startColor": [1, 1, 1, 1],
                            "endColor": [1, 1, 1, 0], "gravity": -0.05, "maxParticles": 6, "rateOverTime": 1.4,
                            "shape": "circle", "shapeRadius": 0.1},
                           {"type": "ParticleSystemRenderer", "sprite": key, "sortingOrder": 9}]}


def make_room(hotel, path):
    obj, (x, y) = hotel.object_at(path)
    kind = obj["components"][0]["upgradeId"]
    # Rooms whose guest stands on the left (placed by hand) have their bed on the right.
    guest, _ = hotel.object_at(path + "/Guest")
    mirror = guest["position"][0] < 0
    scene = hotel.scene
    tier_refs = []
    tiers = []
    for tier in range(5):
        name = "Tier%d" % tier
        base = path + "/Tiers/" + name
        tier_refs.append(ref(base))
        comp = {"type": "RoomTierObj", "door": ref(base + "/Door"), "dirty": ref(base + "/Dirty"),
                "upgradeMask": ref(base + "/Bed"), "plateDndAnimator": ref(base + "/Door/Plate"),
                "checkInAllow": ref(base + "/CheckInAllow"), "checkInDeny": ref(base + "/CheckInDeny")}
        children = room_tier_children(hotel, tier, kind, y)
        if mirror:
            children = mirrored_furniture(children)
        tiers.append(group(name, children, active=tier == 0, components=[comp]))
    scene.set_child(path, group("Tiers", tiers))
    sparkle = common("sparkle", art.sparkle)
    flower = common("flower", art.flower_burst)
    scene.set_child(path, room_fx("CleanFx", sparkle, y))
    scene.set_child(path, room_fx("BloomFx", flower, y))
    # Over the bed's pillow.
    scene.set_child(path, sleep_particles("Sleep", 0.55 if mirror else -0.55, 1.5, y - 0.2,
                                          common("sleep_z", art.sleep_z)))
    scene.set_child(path, point("Attention", 0.0, 2.4))
    scene.set_child(path, point("Luggage", 0.55, 2.75))
    # The room's floor (2.6 x 3.8 around its origin) and its back wall above.
    scene.set_child(path, clickable(2.6, 5.8, 0.0, 0.7))
    fields = {"clickableBox": ref(path + "/Clickable"), "tiers": tier_refs, "attentionContainer": ref(path + "/Attention"),
              "luggagePoint": ref(path + "/Luggage"), "sleepParticles": ref(path + "/Sleep"),
              "roomCleanAnimator": ref(path + "/CleanFx"), "superBloomAnimator": ref(path + "/BloomFx"),
              "upgradeEntityEffectConfig": {"particleNum": 900, "particleSize": 0.9, "starShapeScale": [2.4, 3.4, 1],
                                            "starEmissionRate": 12}}
    for key, value in fields.items():
        scene.set_field(path, "RoomObj", key, value)


def make_capsule(hotel, path):
    obj, (x, y) = hotel.object_at(path)
    kind = obj["components"][0]["upgradeId"]
    pal = hotel.pal
    scene = hotel.scene
    cx = -0.25  # the pod lies against the hall's side wall
    tiers, tier_refs = [], []
    for tier in range(4):
        name = "Tier%d" % tier
        base = path + "/Tiers/" + name
        tier_refs.append(ref(base))
        shell = hotel.add("capsule_shell_%d" % tier, art.capsule(pal, tier, "shell"))
        children = [
            sprite("Shell", shell, cx, 0.0, y),
            sprite("Hood", hotel.add("capsule_hood", art.capsule(pal, tier, "hood")), cx, 0.0, y - 0.02, active=False),
            sprite("Dark", hotel.add("capsule_dark", art.capsule(pal, tier, "dark")), cx, 0.0, y - 0.01),
            sprite("Reserved", hotel.add("capsule_reserved", art.capsule(pal, tier, "reserved")), cx, 0.0, y - 0.03,
                   active=False),
            sprite("Dirty", hotel.add("capsule_dirty", art.capsule(pal, tier, "dirty")), cx, 0.0, y - 0.025,
                   active=False),
            sprite("CheckInAllow", common("capsule_allow", lambda: art.capsule_mark(True)), cx, 0.0, y - 0.05,
                   active=False, order=5),
            sprite("CheckInDeny", common("capsule_deny", lambda: art.capsule_mark(False)), cx, 0.0, y - 0.05,
                   active=False, order=5),
        ]
        comp = {"type": "SleepCapsuleTierObj", "reserved": ref(base + "/Reserved"), "door": ref(base + "/Hood"),
                "dirty": ref(base + "/Dirty"), "lightDisabled": ref(base + "/Dark"), "upgradeMask": ref(base + "/Shell"),
                "checkInAllow": ref(base + "/CheckInAllow"), "checkInDeny": ref(base + "/CheckInDeny")}
        tiers.append(group(name, children, active=tier == 0, components=[comp]))
    scene.set_child(path, group("Tiers", tiers))
    scene.set_child(path, group("Power", [
        sprite("Glow", hotel.add("capsule_glow_light", art.capsule(pal, 2, "hood")), cx, 0.02, -0.04, active=False,
               color=[0.6, 0.9, 1.0, 0.45], order=2)], z=y, components=animated("Capsule", "CapsuleClips")))
    scene.set_child(path, sprite("CableOn", hotel.add("capsule_cable_on", art.capsule_cable(True)), 0.62, 0.1, y - 0.06))
    scene.set_child(path, sprite("CableOff", hotel.add("capsule_cable_off", art.capsule_cable(False)), 0.62, 0.1,
                                 y - 0.06, active=False))
    sparkle = common("sparkle", art.sparkle)
    flower = common("flower", art.flower_burst)
    scene.set_child(path, group("CleanFx", [group("Fx", [sprite("S%d" % i, sparkle, -0.6 + i * 0.4, 0.5 + (i % 2) * 0.3,
                                                                 -0.01, order=8) for i in range(4)], active=False)],
                                z=y - 0.1, components=animated("PlaceAction", "PlaceActionClips")))
    scene.set_child(path, group("BloomFx", [group("Fx", [sprite("S%d" % i, flower, -0.6 + i * 0.4, 0.5 + (i % 2) * 0.3,
                                                                 -0.01, order=8) for i in range(4)], active=False)],
                                z=y - 0.1, components=animated("PlaceAction", "PlaceActionClips")))
    scene.set_child(path, sleep_particles("Sleep", -0.2, 0.9, y - 0.1, common("sleep_z", art.sleep_z)))
    scene.set_child(path, point("Attention", 0.0, 1.6))
    scene.set_child(path, clickable(1.9, 1.6, cx, 0.7))
    fields = {"clickableBox": ref(path + "/Clickable"), "tiers": tier_refs, "attentionContainer": ref(path + "/Attention"),
              "sleepParticles": ref(path + "/Sleep"), "capsuleAnimator": ref(path + "/Power"),
              "roomCleanAnimator": ref(path + "/CleanFx"), "superBloomAnimator": ref(path + "/BloomFx"),
              "cableOn": ref(path + "/CableOn"), "cableOff": ref(path + "/CableOff"),
              "upgradeEntityEffectConfig": {"particleNum": 700, "particleSize": 0.8, "starShapeScale": [1.8, 1.2, 1],
                                            "starEmissionRate": 10}}
    for key, value in fields.items():
        scene.set_field(path, "SleepCapsuleObj", key, value)


# ------------------------------------------------------------------ desk and order places
def make_desk(hotel, path):
    obj, (x, y) = hotel.object_at(path)
    points = {c["name"]: c["position"] for c in obj.get("children", []) if "position" in c}
    scene = hotel.scene
    centre = (points["CheckIn"][0] + points["CheckOut"][0]) / 2
    tiers, refs = [], []
    for tier in range(4):
        key = hotel.add("reception_desk_%d" % tier, art.reception_desk(hotel.pal, tier))
        tiers.append(group("Tier%d" % tier, [sprite("Desk", key, centre, 0.25, y + 0.25)], active=tier == 0))
        refs.append(ref(path + "/Tiers/Tier%d" % tier))
    scene.set_child(path, group("Tiers", tiers))
    for side, name in (("CheckInBox", "CheckIn"), ("CheckOutBox", "CheckOut")):
        px, py = points[name]
        scene.set_child(path, clickable(1.8, 2.4, px, py - 0.5, side))
    masks = [ref(path + "/Tiers/Tier%d/Desk" % t) for t in range(4)]
    fields = {"tiers": refs, "upgradeMasks": masks, "checkInClickableBox": ref(path + "/CheckInBox"),
              "checkOutClickableBox": ref(path + "/CheckOutBox"),
              "upgradeEntityEffectConfig": {"particleNum": 1000, "particleSize": 1.0, "starShapeScale": [3.6, 1.2, 1],
                                            "starEmissionRate": 14}}
    for key, value in fields.items():
        scene.set_field(path, "ReceptionDeskObj", key, value)


def make_order_place(hotel, path):
    obj, (x, y) = hotel.object_at(path)
    scene = hotel.scene
    if obj["name"] == "Pool":
        # The basin is the backdrop's; the place draws the water in front of the bather
        # standing at its guest point, who shows from the waist up.
        guest, (_, guest_y) = hotel.object_at(path + "/Guest")
        gx, gy = guest["position"][0], guest["position"][1]
        scene.set_child(path, sprite("Look", hotel.add("pool_front", art.pool_front(hotel.pal)), gx, gy,
                                     guest_y - 0.05))
        box = (3.0, 2.6, 0.0, -0.6)
        attention = (0.0, 0.5)
    else:
        scene.set_child(path, sprite("Look", hotel.add("chair", art.chair(hotel.pal, 2)), 0, 0.55, y + 0.55))
        box = (1.4, 1.8, 0.0, 0.5)
        attention = (0.0, 2.0)
    scene.set_child(path, point("Attention", *attention))
    scene.set_child(path, clickable(*box))
    scene.set_field(path, "OrderPlaceObj", "clickableBox", ref(path + "/Clickable"))
    scene.set_field(path, "OrderPlaceObj", "attentionContainer", ref(path + "/Attention"))


# ------------------------------------------------------------------ stations
def station_picture(hotel, kind, tier):
    """The station's picture at the tier: (name, canvas)."""
    pal = hotel.pal
    draw = {
        "coffee": lambda: art.machine_coffee(pal, tier),
        "sandwich": lambda: art.machine_sandwich(pal, tier),
        "laundry": lambda: art.laundry(pal, tier),
        "recycling": lambda: art.recycling(pal, tier),
        "sangria": lambda: art.pot_station(pal, tier, "#b8203a"),
        "cauldron": lambda: art.pot_station(pal, tier, "#8a1a2a", cauldron=True),
        "paella": lambda: art.stove(pal, tier),
        "stove": lambda: art.stove(pal, tier, "#f2d08a"),
        "robes": lambda: art.cupboard(pal, tier),
        "taxi": lambda: art.taxi_stand(pal, tier),
        "fireplace": lambda: art.fireplace(pal, tier, fire=False),
        "firebox": lambda: art.firebox(pal, tier, -1),
        "woodpile": lambda: art.woodpile(pal, tier),
        "fruits": lambda: art.food_stand(pal, tier, "fruits"),
        "cupcake": lambda: art.food_stand(pal, tier, "cupcake"),
        "cake": lambda: art.food_stand(pal, tier, "cake"),
        "chicken": lambda: art.food_stand(pal, 1, "chicken"),
        "cheese": lambda: art.food_stand(pal, 1, "cheese"),
        "tandoor": lambda: art.tandoor(pal, tier),
        "rice": lambda: art.food_stand(pal, tier, "rice"),
        "salad": lambda: art.food_stand(pal, tier, "salad"),
        "tea": lambda: art.tea_maker(pal, tier),
        "masala": lambda: art.food_stand(pal, 1, "masala"),
        "ginger": lambda: art.food_stand(pal, 1, "ginger"),
        "show": lambda: art.show_stage(pal, tier),
        "parking": lambda: art.parking(pal, tier),
        "souvenirs": lambda: art.souvenir_rack(pal, tier),
        "blender": lambda: art.blender(pal, tier),
        "coconut": lambda: art.food_stand(pal, tier, "coconut"),
        "watermelon": lambda: art.food_stand(pal, tier, "watermelon"),
        "tuna": lambda: art.food_stand(pal, 1, "tuna"),
        "grill": lambda: art.grill(pal, tier),
        "luggage": lambda: art.luggage_rack(pal, tier),
        "waffles": lambda: art.waffles_table(pal, tier, "waffles"),
        "buns": lambda: art.waffles_table(pal, tier, "buns"),
        "oven": lambda: art.oven(pal, tier, "#8a4a2a"),
        "backkitchen": lambda: art.back_kitchen(pal, tier),
        "tomato": lambda: art.pot_station(pal, 1, "#d8443a", fruits=False),
        "cream": lambda: art.pot_station(pal, 1, "#f6ead2", fruits=False),
        "button": lambda: art.sleep_button(pal, "panel"),
        "milkshake": lambda: art.milkshake(pal, tier),
        "kneading": lambda: art.kneading(pal, tier),
        "aquarium": lambda: art.aquarium(pal, 1),
        "conveyor": lambda: art.conveyor_oven(pal, tier),
        "lobsters": lambda: art.food_stand(pal, tier, "lobster"),
        "snacktable": lambda: art.snack_table(pal, tier),
        "snackshelf": lambda: art.snack_shelf(pal, tier),
        "camera": lambda: art.camera(pal, tier),
        "beverage": lambda: art.beverage_machine(pal, tier),
        "marshmallow": lambda: art.food_stand(pal, tier, "marshmallow"),
        "burgeroven": lambda: art.oven(pal, tier, "#2a2a2a"),
        "mustard": lambda: art.food_stand(pal, tier, "mustard"),
    }[kind]
    return "%s_%d" % (kind, tier), draw()


def make_station(hotel, path, obj, comp, spec):
    kind, upgrade, tier_count = spec[0], spec[1], spec[2]
    _, (x, y) = hotel.object_at(path)
    scene = hotel.scene
    pal = hotel.pal
    type_name = comp["type"]
    drawn_from = 0 if UPGRADE_STARTS.get(upgrade, False) and tier_count == 4 else 1
    tiers, refs, masks = [], [], []
    for tier in range(tier_count):
        children = []
        if tier >= drawn_from:
            shown = tier if tier_count == 4 else 1
            name, canvas = station_picture(hotel, kind, shown)
            if kind == "backkitchen":
                # The floor behind the two cooking counters, where Zev works.
                children.append(sprite("Body", hotel.add(name, canvas), 0, 0.9, y + 1.5, order=FLAT_ORDER))
            else:
                children.append(sprite("Body", hotel.add(name, canvas), 0, 0, y))
            if kind == "conveyor":
                belt = hotel.add("conveyor_belt", art.conveyor_oven(pal, tier, "belt"))
                children.append(sprite("Belt", belt, 1.55, 0.55, y + 0.55, order=1))
        masks.append(ref(path + "/Tiers/Tier%d/Body" % tier) if children else None)
        if tier < drawn_from and path.split("/Stations/", 1)[1] in SPOTS.get(hotel.id, ()):
            children.append(sprite("Spot", hotel.add("station_spot", art.station_spot(pal)), 0, 0, y,
                                   order=FLAT_ORDER))
        tiers.append(group("Tier%d" % tier, children, active=tier == 0))
        refs.append(ref(path + "/Tiers/Tier%d" % tier))
    scene.set_child(path, group("Tiers", tiers))
    fields = {"tiers": refs, "upgradeMasks": masks, "attentionContainer": ref(path + "/Attention"),
              "upgradeEntityEffectConfig": {"particleNum": 800, "particleSize": 0.8, "starShapeScale": [1.4, 1.4, 1],
                                            "starEmissionRate": 10}}
    scene.set_child(path, point("Attention", 0.0, 2.0))
    components = None
    # What shows while it works.
    if kind in ("fireplace",):
        scene.set_child(path, sprite("Working", common("flames", art.flames), 0, 0.08, y - 0.01, active=False, order=2))
        components = animated("StationWorking", "StationWorkingClips")
    elif kind == "show":
        scene.set_child(path, sprite("Working", common("sparkle", art.sparkle), 0, 2.0, y - 0.01, active=False,
                                     order=3, scale=(2.5, 2.5)))
        components = animated("Show", "ShowClips")
    elif kind == "camera":
        scene.set_child(path, sprite("Flash", common("camera_flash", art.camera_flash), 0.0, 1.45, y - 0.02,
                                     active=False, order=4))
        components = animated("PhotoCamera", "PhotoCameraClips")
    elif kind not in ("luggage", "parking", "button", "backkitchen", "firebox", "woodpile", "robes", "taxi",
                      "souvenirs", "aquarium", "snackshelf") and kind not in ("chicken", "cheese", "masala", "ginger",
                                                                              "tuna", "coconut", "watermelon",
                                                                              "fruits", "recycling"):
        scene.set_child(path, sprite("Working", common("steam", art.steam), -0.1, 1.35, y - 0.01, active=False, order=3))
        components = animated("StationWorking", "StationWorkingClips")
    if components:
        # The animator wakes before the view, which sets its parameters when it wakes.
        for c in reversed(components):
            scene.add_component(path, c, first=True)
        fields["animator"] = ref(path)
    if type_name == "FactoryObj":
        slot_count = max(UPGRADE_SLOTS.get(upgrade, 3), 1)
        coaster = hotel.add("slot", art.slot_coaster(pal))
        top = 0.94 if kind != "cauldron" else 0.3
        slots = []
        for i in range(slot_count):
            sx = 0.55 - i * 0.0 if kind == "cauldron" else -0.55 + i * 0.26
            sy = top if kind != "cauldron" else 0.02 + i * 0.25
            if kind in ("tandoor",):
                sx, sy = 0.62, 0.02 + i * 0.22
            if kind in ("snackshelf",):
                sx, sy = -0.35 + (i % 2) * 0.45, 0.5 + (i // 2) * 0.5
            if kind in ("oven",):
                sx, sy = -0.75 + i * 0.0, 0.02 + i * 0.25
            if kind == "cauldron":
                sx = 0.62
            sx, sy = sx * art.STATION_SCALE, sy * art.STATION_SCALE
            slots.append(sprite("Slot%d" % (i + 1), coaster, sx, sy, y - 0.03 - 0.001 * i, active=False, order=4))
        scene.set_child(path, group("Slots", slots))
        fields["slots"] = [ref(path + "/Slots/Slot%d" % (i + 1)) for i in range(slot_count)]
        # The item sets on the slots ("Items") are make_hotel_items.py's.
    if type_name == "StockpileEntityObj":
        levels = [sprite("Fill%d" % n, hotel.add("firebox_logs_%d" % n, art.firebox(pal, 1, n)), 0, 0, y - 0.02,
                         active=False, order=2) for n in (1, 2, 3)]
        scene.set_child(path, group("FillLevels", levels))
        fields["fillLevels"] = [ref(path + "/FillLevels/Fill%d" % n) for n in (1, 2, 3)]
    if type_name == "LuggageRackObj":
        places = [point("Place%d" % (i + 1), -0.4 + i * 0.4, 0.28, y - 0.05 - i * 0.001) for i in range(3)]
        scene.set_child(path, group("BagPlaces", places))
        scene.set_child(path, group("Bags", []))
        fields["bagPlaces"] = [ref(path + "/BagPlaces/Place%d" % (i + 1)) for i in range(3)]
        fields["bagContainer"] = ref(path + "/Bags")
    if type_name == "SleepCapsuleButtonObj":
        parts = {"ButtonOn": ("on", True), "ButtonOff": ("off", False), "CableOn": ("cable_on", True),
                 "CableOff": ("cable_off", False)}
        for name, (part, working) in parts.items():
            scene.set_child(path, sprite(name, hotel.add("button_%s" % part, art.sleep_button(pal, part)), 0, 0,
                                         y - 0.02, active=not working, order=2))
            fields[name[0].lower() + name[1:]] = ref(path + "/" + name)
    if type_name == "ShowObj":
        audience = hotel.add("show_audience", art.show_stage(pal, 1, "audience"))
        scene.set_child(path, group("Audience", [sprite("People", audience, 0, -1.0, y - 1.05)], active=False,
                                    components=animated("Audience", "AudienceClips")))
        scene.set_child(path, point("Order", -0.6, 2.6))
        # The ring a lost level's highlight finds the stage by (loseLevelEntity), on the
        # floor behind it while a show request has timed out.
        ring = sprite("LoseHighlight", common("lose_ring", art.lose_ring), 0, 0.05, y + 0.02, active=False)
        ring["components"].append({"type": "HighlightElementId", "elementId": LOSE_LEVEL_ENTITY})
        scene.set_child(path, ring)
        fields["loseReasonHighlightElementId"] = ref(path + "/LoseHighlight")
        fields.update({"orderPoint": ref(path + "/Order"), "maxShowNum": 3, "finalShowNum": 4,
                       "audienceContainer": ref(path + "/Audience"), "audienceAnimators": [ref(path + "/Audience")],
                       "audienceMasks": [ref(path + "/Audience/People")]})
    if type_name == "ValetParkingObj":
        arm = hotel.add("parking_arm", art.parking(pal, 1, "arm"))
        scene.set_child(path, group("Barrier", [sprite("Arm", arm, 0.0, 0.0, -0.01, order=2)], x=0.45, y=0.5,
                                    z=y - 0.05, components=animated("Barrier", "BarrierClips")))
        fields["barrierAnim"] = ref(path + "/Barrier")
    # A conveyor's item sets ("InItems", "OutItems") are make_hotel_items.py's.
    if (hotel.id, obj["name"]) not in LOOK_ONLY:
        scene.set_child(path, clickable(*STATION_BOXES.get(obj["name"], STATION_BOX)))
        fields["clickableBox"] = ref(path + "/Clickable")
    for key, value in fields.items():
        scene.set_field(path, type_name, key, value)


# ------------------------------------------------------------------ misc sprites
QUEUE_ICONS = {"checkIn": "checkIn", "checkOut": "checkOut", "llTaxi": "taxi", "bcFireplace": "fireplace",
               "rpParking": "parking", "riSouvenirRack": "souvenir", "trCamera": "photo"}


def make_misc_sprites(hotel):
    pal = hotel.pal
    children = []
    kinds = set()
    for path, obj, comp in hotel.objects_with({"GuestSimpleQueueInfo", "GuestAdvancedQueueInfo"}):
        kinds.update(comp.get("orderTypes", []))
    for kind in ["checkIn", "checkOut"] + sorted(k for k in kinds if k not in ("checkIn", "checkOut")):
        key = hotel.add("icon_%s" % kind, art.misc_icon(pal, QUEUE_ICONS[kind]))
        children.append(sprite(kind, key, 0, 0, 0))
    for index, kind in enumerate(hotel.room_kinds):
        key = hotel.add("icon_%s" % kind, art.misc_icon(pal, "room", art.ROOM_COLOURS[kind], index % 3))
        children.append(sprite(kind, key, 0, 0, 0))
    if hotel.id == 4:
        for n in (1, 2, 3, 4):
            children.append(sprite("show%d" % n, hotel.add("icon_show%d" % n, art.misc_icon(pal, "show", number=n)),
                                   0, 0, 0))
    hotel.scene.set_child("Hotel", group("MiscSprites", children, active=False,
                                         components=[{"type": "HotelMiscSprites"}]))
    hotel.scene.set_field("Hotel", hotel.root_component["type"], "miscSprites", ref("Hotel/MiscSprites"))


def make_places(hotel):
    for path in hotel.refs("rooms"):
        make_room(hotel, path)
    for path in hotel.refs("sleepCapsules"):
        make_capsule(hotel, path)
    for path in hotel.refs("orderPlaces"):
        make_order_place(hotel, path)
    make_desk(hotel, hotel.root_component["receptionDesk"]["ref"])
    for path, obj, comp in hotel.objects_with(STATION_TYPES):
        below = path.split("/Stations/", 1)[1]
        make_station(hotel, path, obj, comp, STATIONS[hotel.id][below])
    if hotel.id == 1:
        _, (x, y) = hotel.object_at("Hotel/Stations/SandwichMaker")
        deco = hotel.add("spread_and_berries", art.spread_and_berries(hotel.pal))
        hotel.scene.set_child("Hotel/Stations", sprite("NutellaWithBerry", deco, x + 1.05, y, y, active=False))
        hotel.scene.set_field("Hotel", "Hotel_01_Zorod", "nutellaWithBerry", ref("Hotel/Stations/NutellaWithBerry"))
    if hotel.id == 5:
        make_fisher(hotel)
    make_misc_sprites(hotel)


# Where hotel 5's fisher sits: on the sand at the water's edge, right of the loungers.
FISHER_AT = (31.0, -1.0)


def make_fisher(hotel):
    x, y = FISHER_AT
    pal = hotel.pal
    parts = [sprite("Body", hotel.add("fisher", art.fisher(pal, "body")), 0, 0, y),
             group("Rod", [sprite("Pole", hotel.add("fisher_rod", art.fisher(pal, "rod")), 0, 0, 0)],
                   0.3, 0.55, y - 0.02),
             group("Fish", [sprite("Catch", hotel.add("fisher_fish", art.fisher(pal, "fish")), 0, 0, 0)],
                   1.65, -1.05, y - 0.03, active=False)]
    components = animated("Fisher", "FisherClips") + [{"type": "Hotel05_FisherObj", "animator": ref("Hotel/Fisher")}]
    hotel.scene.set_child("Hotel", group("Fisher", parts, x, y, components=components))
    hotel.scene.set_field("Hotel", hotel.root_component["type"], "fisher", ref("Hotel/Fisher"))


def main():
    write_animators()
    for hotel_id in sorted(HOTEL_FILES):
        hotel = Hotel(hotel_id)
        make_places(hotel)
        changed = hotel.write()
        print("%s: %s" % (HOTEL_FILES[hotel_id], "written" if changed else "unchanged"))
    COMMON.write()


if __name__ == "__main__":
    main()
