#!/usr/bin/env python3
"""Writes what the scene needs of Zev and Zidudi besides their skeletons (which
make_skins.py writes, with the clips of hero_motion.py): their animator controllers
(content/resources/Characters/Animators/Zev.json, Zidudi.json), their templates
(content/resources/Characters/Zev.json, Zidudi.json) and the speed-booster shades'
templates (ZevShade.json, ZidudiShade.json), and the pictures of their effects and of
the covered tray they carry for an item without a picture of its own
(content/art/sprites/characters/heroes/, listed in content/art/sheets/characters.json).

Run from anywhere: python3 content/tools/make_heroes.py (then make_guests.py, which
draws them in the line-up).
"""
import json
import os
import shutil

import hero_motion
import highlight_table
from clips import u
from figure_art import OUTLINE, svg, circle, ellipse, path, rect, shade

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.dirname(HERE)
RESOURCES = os.path.join(CONTENT, "resources")
HERO_DIR = "characters/heroes"

# The hand's place on an arm bone (the mitten's centre), in figure pixels.
HAND = 104
TOP = 376  # the top of the figure with its cap


def write_json(p, data):
    os.makedirs(os.path.dirname(p), exist_ok=True)
    with open(p, "w") as f:
        f.write(json.dumps(data, indent=1) + "\n")


def ref(p):
    return {"ref": p}


def depth(root, offset):
    return {"type": "FloorDepth", "floor": ref(root), "offset": offset}


def hand(root, name, bone):
    return {"name": name, "active": False, "components": [
        {"type": "BoneFollower", "skeleton": ref(f"{root}/Figure"), "bone": bone, "offset": [0, u(-HAND)]}],
        "children": [{"name": "Item", "scale": [0.5, 0.5, 1], "position": [0, u(34)], "components": [
            {"type": "SpriteRenderer"}, depth(root, -0.02)]}]}


def particles(root, name, position, sprite, active, **fields):
    system = {"type": "ParticleSystem", "playOnAwake": False, "loop": True}
    system.update(fields)
    return {"name": name, "active": active, "position": position, "components": [
        system, {"type": "ParticleSystemRenderer", "sprite": sprite}, depth(root, -0.03)]}


def hero_template(char):
    zev = char == "Zev"
    figure = {"name": "Figure", "components": [
        {"type": "SkeletonAnimation", "skeletonDataAsset": f"Skeletons/{char}"},
        {"type": "Animator", "controllerAsset": f"Characters/Animators/{char}"},
        depth(char, 0)], "children": []}
    view = {"type": f"{char}Obj", "agent": ref(char), "simpleTimerContainer": ref(f"{char}/SimpleTimerContainer"),
            "cloudContainer": ref(f"{char}/CloudContainer"), "animator": ref(f"{char}/Figure"),
            "magicMoveParticleSystem": ref(f"{char}/MagicMove"), "skeletonRenderer": ref(f"{char}/Figure")}
    children = [{"name": "Shadow", "scale": [0.55, 0.55, 1], "components": [
        {"type": "SpriteRenderer", "sprite": "characters/guests/shadow"}, depth(char, 0.03)]}, figure]
    if zev:
        figure["children"] += [hand(char, "LeftHand", "arm_l"), hand(char, "RightHand", "arm_r")]
        view.update({"leftHandContainer": ref(f"{char}/Figure/LeftHand"), "rightHandContainer": ref(f"{char}/Figure/RightHand"),
                     "leftHandItemSprite": ref(f"{char}/Figure/LeftHand/Item"), "rightHandItemSprite": ref(f"{char}/Figure/RightHand/Item"),
                     "bubblesParticles": ref(f"{char}/Bubbles")})
        children.append(particles(char, "Bubbles", [0.35, 1.05], f"{HERO_DIR}/bubble", True, rateOverTime=7,
                                  startLifetime=1.1, startSpeed=0.45, startSize=0.16, gravity=-0.25, shape="circle",
                                  shapeRadius=0.18, maxParticles=16, startColor=[1, 1, 1, 0.95], endColor=[1, 1, 1, 0]))
    children.append(particles(char, "MagicMove", [0, 0.7], "sparkle", False, rateOverTime=26, startLifetime=0.6,
                              startSpeed=0.35, startSize=0.2, shape="box", shapeBox=[0.7, 1.3], maxParticles=30,
                              startColor=[1, 0.95, 0.6, 1], endColor=[0.5, 0.8, 1, 0]))
    children += [{"name": "SimpleTimerContainer", "position": [0, round(u(TOP) + 0.3, 3)]},
                 {"name": "CloudContainer", "position": [0.45, round(u(TOP) + 0.25, 3)]}]
    if zev:
        # What the tutorial cuts out when a lesson points at Zev: his figure.
        children.append({"name": "Highlight.characterZev", "position": [0, 0.85],
                         "components": [highlight_table.scene_mark("characterZev", (1.3, 2.0))]})
    return {"objects": [{"name": char, "components": [{"type": "MoveAgent2D", "rotateObj": ref(f"{char}/Figure")}, view],
                         "children": children}]}


def shade_template(char):
    name = char + "Shade"
    return {"objects": [{"name": name, "components": [
        {"type": "MoveAgent2D", "rotateObj": ref(f"{name}/Figure")},
        {"type": "MoveShadeObj", "agent": ref(name), "skelAnim": ref(f"{name}/Figure"),
         "runAnimation": hero_motion.RUN[char]}],
        "children": [{"name": "Figure", "components": [
            {"type": "SkeletonAnimation", "skeletonDataAsset": f"Skeletons/{char}"}, depth(name, 0.01)]}]}]}


def art(sheet):
    folder = os.path.join(CONTENT, "art", "sprites", "characters", "heroes")
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    bubble = (circle(24, 24, 20, "#bfe9ff", stroke="#6fb7e0", sw=3, extra=' fill-opacity="0.55"')
              + ellipse(17, 16, 6, 4, "#ffffff", stroke=None) + circle(31, 32, 2.5, "#ffffff", stroke=None))
    tray = (ellipse(50, 62, 46, 10, shade("#c9d1d9", 0.8))
            + path("M 12 60 Q 14 16 50 14 Q 86 16 88 60 Z", "#dfe6ec")
            + path("M 24 50 Q 26 26 46 22", "none", stroke="#ffffff", sw=5)
            + circle(50, 12, 7, "#c9d1d9")
            + rect(6, 56, 88, 9, "#c9d1d9", r=4))
    for key, w, h, body in (("bubble", 48, 48, bubble), ("tray", 100, 74, tray)):
        with open(os.path.join(folder, key + ".svg"), "w") as f:
            f.write(svg(w, h, body))
        sheet[f"{HERO_DIR}/{key}"] = {"pivot": [0.5, 0.0]} if key == "tray" else {}


def main():
    for char in ("Zev", "Zidudi"):
        write_json(os.path.join(RESOURCES, "Characters", "Animators", char + ".json"), hero_motion.hero_controller(char))
        write_json(os.path.join(RESOURCES, "Characters", char + ".json"), hero_template(char))
        write_json(os.path.join(RESOURCES, "Characters", char + "Shade.json"), shade_template(char))
    manifest = os.path.join(CONTENT, "art", "sheets", "characters.json")
    existing = {}
    if os.path.exists(manifest):
        with open(manifest) as f:
            existing = json.load(f).get("sprites", {})
    sheet = {k: v for k, v in existing.items() if not k.startswith(HERO_DIR + "/")}
    art(sheet)
    write_json(manifest, {"sprites": dict(sorted(sheet.items()))})


if __name__ == "__main__":
    main()
