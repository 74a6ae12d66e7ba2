#!/usr/bin/env python3
"""Writes what the stations show while they work, into the eight hotel scenes: the
anchor of the work timer over each machine and oven ("TimerContainer", the field
simpleTimerContainer), the anchor of the fireplace's fire timer ("FireTimerContainer",
fireTimerContainer), and the sleep-capsule button's power gauge ("WorkingTimer": a
halftone timer that dissolves as the power runs out, the field workingTimer). The timers
themselves are the templates under content/resources/SceneUI/Timers/.

Also draws the pictures the stations' animations use: the power gauge and the shadow a
bag lands on when a guest drops it onto a luggage rack. They are SVG under
content/art/sprites/stations/, listed in content/art/sheets/station-fx.json.

The scene files are edited in place as text (scene_text.py): only these anchors and
fields change; nothing placed by hand is moved and the walkable area is left alone.

Run from anywhere: python3 content/tools/make_station_fx.py
"""
import json
import os
import re

import scene_text
from svg_art import Canvas, shade, tint

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.dirname(HERE)
SCENES = os.path.join(CONTENT, "resources", "Hotels")
SPRITES = os.path.join(CONTENT, "art", "sprites")
SHEET = os.path.join(CONTENT, "art", "sheets", "station-fx.json")
FOLDER = "stations"

HOTEL_FILES = ["Hotel-01-Zorod", "Hotel-02-RoZaze", "Hotel-03-DododudCastle", "Hotel-04-RovOvaraz",
               "Hotel-05-ZudevIdadid", "Hotel-06-RazavozaRuzada", "Hotel-07-ZirarEzorev", "Hotel-08-Zadivirerevu"]

# The timers float this far above the top of the station's tallest tier picture (the
# timer's plate is 0.72 units across); the wide conveyor oven has its
# timer over the middle of its belt. The fire timer hangs beside the chimney, clear of
# the frozen guests' own timers over their heads in the queue on its left.
TIMER_ABOVE = 0.38
# The power gauge hangs on the wall right of the button's panel, under the window.
GAUGE_AT = (0.72, 0.8)
TIMER_OFFSET = {"ConveyorObj": (0.75, 0.0), "FireplaceObj": (0.85, -0.55)}
SCENE_UI_LAYER = 20
OUTLINE = "#3a2f3f"


# ------------------------------------------------------------------ pictures
def bag_shadow():
    """The soft shadow on the rack's shelf under a bag."""
    c = Canvas(0.6, 0.16, (0.5, 0.5), OUTLINE)
    c.shadow(0, 0, 0.28, 0.07, opacity=0.45)
    return c


def power_gauge():
    """The capsules' power: a glowing round badge with a moon and stars; the halftone
    timer dissolves it into dots as the power runs out."""
    c = Canvas(0.62, 0.62, (0.5, 0.5), OUTLINE)
    glow = "#5fd1ff"
    c.circle(0, 0, 0.29, tint(glow, 0.55), width=4)
    c.circle(0, 0, 0.22, "#1f3a5a", stroke=glow, width=5)
    # A crescent: the moon less a disc of the night.
    c.circle(-0.02, 0.0, 0.13, "#ffe27a", stroke=False)
    c.circle(0.04, 0.045, 0.11, "#1f3a5a", stroke=False)
    for x, y, r in ((0.1, -0.08, 0.028), (0.13, 0.09, 0.02), (-0.1, 0.13, 0.018)):
        c.poly([(x, y + r * 2), (x + r * 0.6, y + r * 0.6), (x + r * 2, y), (x + r * 0.6, y - r * 0.6),
                (x, y - r * 2), (x - r * 0.6, y - r * 0.6), (x - r * 2, y), (x - r * 0.6, y + r * 0.6)],
               "#fff7d6", stroke=False)
    c.circle(0, 0, 0.29, None, stroke=shade(glow, 0.55), width=3)
    return c


PICTURES = {"bag_shadow": bag_shadow, "power_gauge": power_gauge}


def write_pictures():
    folder = os.path.join(SPRITES, FOLDER)
    os.makedirs(folder, exist_ok=True)
    entries = {}
    for name, make in sorted(PICTURES.items()):
        canvas = make()
        path = os.path.join(folder, name + ".svg")
        text = canvas.svg()
        if not os.path.exists(path) or open(path).read() != text:
            with open(path, "w") as f:
                f.write(text)
        entries[FOLDER + "/" + name] = {"pivot": [round(canvas.pivot[0], 3), round(canvas.pivot[1], 3)]}
    with open(SHEET, "w") as f:
        json.dump({"sprites": entries}, f, indent=2)
        f.write("\n")


# ------------------------------------------------------------------ scenes
def ref(path):
    return {"ref": path}


def point(name, at):
    return {"name": name, "position": [round(at[0], 3), round(at[1], 3)]}


def pivots():
    """The pivot of every sprite of the sheets, by key."""
    found = {}
    folder = os.path.join(CONTENT, "art", "sheets")
    for name in os.listdir(folder):
        if name.endswith(".json"):
            with open(os.path.join(folder, name)) as f:
                for key, entry in json.load(f)["sprites"].items():
                    found[key] = entry.get("pivot", [0.5, 0.5])
    return found


PIVOTS = pivots()


def station_top(obj):
    """The height over the station's origin of the top of its tallest tier picture."""
    top = 0.0
    for child in obj.get("children", []):
        if child["name"] != "Tiers":
            continue
        for tier in child.get("children", []):
            for part in tier.get("children", []):
                if part["name"] != "Body":
                    continue
                key = part["components"][0]["sprite"]
                with open(os.path.join(SPRITES, key + ".svg")) as f:
                    height = float(re.search(r'height="([0-9.]+)"', f.read()).group(1)) / 100
                scale = part.get("scale", [1, 1])[1]
                top = max(top, part["position"][1] + (1 - PIVOTS.get(key, [0.5, 0.5])[1]) * height * scale)
    return top


def gauge(station, at):
    """The button's halftone timer: whole at a press, gone when the power is out."""
    return {"name": "WorkingTimer", "active": False, "position": [round(at[0], 3), round(at[1], 3)],
            "components": [{"type": "SpriteRenderer", "sprite": FOLDER + "/power_gauge",
                            "sortingLayer": SCENE_UI_LAYER, "sortingOrder": 0,
                            "material": {"shader": "Hotel/HalftoneFade"}},
                           {"type": "UberHalftoneTimer", "sprite": ref(station + "/WorkingTimer"),
                            "minProgress": 0.0, "maxProgress": 1.0}]}


def stations(data):
    """(path, object, component) of every station view in the scene."""
    found = []

    def walk(obj, path):
        for comp in obj.get("components", []):
            if comp["type"] in ("FactoryObj", "ConveyorObj", "FireplaceObj", "SleepCapsuleButtonObj"):
                found.append((path, obj, comp))
        for child in obj.get("children", []):
            walk(child, path + "/" + child["name"])

    for root in data["objects"]:
        walk(root, root["name"])
    return found


def edit_scene(name):
    path = os.path.join(SCENES, name + ".json")
    with open(path) as f:
        original = f.read()
    scene = scene_text.SceneText(original)
    for station, obj, comp in stations(json.loads(original)):
        kind = comp["type"]
        top = station_top(obj)
        dx, dy = TIMER_OFFSET.get(kind, (0.0, 0.0))
        timer_at = (dx, top + TIMER_ABOVE + dy)
        if kind in ("FactoryObj", "ConveyorObj"):
            scene.set_child(station, point("TimerContainer", timer_at))
            scene.set_field(station, kind, "simpleTimerContainer", ref(station + "/TimerContainer"))
        elif kind == "FireplaceObj":
            scene.set_child(station, point("FireTimerContainer", timer_at))
            scene.set_field(station, kind, "fireTimerContainer", ref(station + "/FireTimerContainer"))
        elif kind == "SleepCapsuleButtonObj":
            scene.set_child(station, gauge(station, GAUGE_AT))
            scene.set_field(station, kind, "workingTimer", ref(station + "/WorkingTimer"))
    json.loads(scene.text)
    if scene.text != original:
        with open(path, "w") as f:
            f.write(scene.text)
        return True
    return False


def main():
    write_pictures()
    for name in HOTEL_FILES:
        print("%s: %s" % (name, "written" if edit_scene(name) else "unchanged"))


if __name__ == "__main__":
    main()
