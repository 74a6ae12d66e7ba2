#!/usr/bin/env python3
"""Writes the confetti that bursts over a hotel when the confetti booster is used:
its pieces as SVG (content/art/sprites/fx/confetti_*.svg, keys in
content/art/sheets/confetti.json), its animator (content/resources/Fx/ConfettiAnimator.json:
"Idle", and "Burst" on the trigger "action") with its clips (Fx/ConfettiClips.json),
and in each hotel scene the object "Hotel/Confetti" (the pieces, hidden until a burst)
that the hotel root's `confettiAnimator` names.

Two party poppers at the lower corners of the game view shoot the pieces up and
inwards; the air slows them, then they flutter down, swaying and spinning, and are
out of the view when the burst ends. The burst is drawn for a view of 25.6 x 14.4
units and scaled to each hotel's game view (its interior fitted to 16:9).

Run from anywhere: python3 content/tools/make_confetti.py
"""
import json
import math
import os
import random

import scene_text
import tool_files

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.dirname(HERE)
SPRITES = os.path.join(CONTENT, "art", "sprites", "fx")
SHEET = os.path.join(CONTENT, "art", "sheets", "confetti.json")
FX = os.path.join(CONTENT, "resources", "Fx")
HOTELS = os.path.join(CONTENT, "resources", "Hotels")
OUTLINE = "#5a3b2a"

VIEW_W, VIEW_H = 25.6, 14.4  # the view the burst is drawn for
ASPECT = 16 / 9
LAYER = 30                   # over the places, the figures and their bubbles
PIECES_PER_POPPER = 48
STEP = 0.1                   # seconds between keys
DRAG = 2.6                   # the air's braking, per second
GRAVITY = 9.0                # units per second squared; falling settles at GRAVITY / DRAG
LAST_Y = -VIEW_H / 2 - 0.6   # below the view

COLOURS = {
    "red": ("#e8413a", "#b8302b"),
    "yellow": ("#f6c026", "#c99a17"),
    "teal": ("#2fb5a7", "#23877d"),
    "pink": ("#f06ea9", "#c25484"),
    "blue": ("#3f7fd9", "#2d5ea8"),
    "purple": ("#8e5bd6", "#6c43a6"),
    "green": ("#5bbf4a", "#438f37"),
    "orange": ("#f28c28", "#c26c1a"),
}
SHAPES = ("strip", "square", "disc")


def piece_svg(shape, colour, side):
    if shape == "strip":
        return f'''<svg xmlns="http://www.w3.org/2000/svg" width="28" height="53" viewBox="0 0 20 38">
  <rect x="2" y="2" width="16" height="34" rx="3" fill="{colour}" stroke="{OUTLINE}" stroke-width="1.5"/>
  <rect x="11" y="3" width="6" height="32" rx="2" fill="{side}"/>
</svg>
'''
    if shape == "square":
        return f'''<svg xmlns="http://www.w3.org/2000/svg" width="34" height="34" viewBox="0 0 26 26">
  <rect x="2" y="2" width="22" height="22" rx="3" fill="{colour}" stroke="{OUTLINE}" stroke-width="1.5"/>
  <path d="M3 16 L16 3 L23 3 Q24 3 24 4 L24 23 Q24 24 23 24 L4 24 Q3 24 3 23 Z" fill="{side}"/>
  <rect x="2" y="2" width="22" height="22" rx="3" fill="none" stroke="{OUTLINE}" stroke-width="1.5"/>
</svg>
'''
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="31" height="31" viewBox="0 0 24 24">
  <circle cx="12" cy="12" r="10" fill="{colour}" stroke="{OUTLINE}" stroke-width="1.5"/>
  <path d="M12 2 A10 10 0 0 1 12 22 Z" fill="{side}"/>
  <circle cx="12" cy="12" r="10" fill="none" stroke="{OUTLINE}" stroke-width="1.5"/>
</svg>
'''


def fly(rng, popper_x, delay):
    """One piece's path: (time, x, y, rotation, scaleX) at each key, from its launch
    out of the popper until it has fallen below the view."""
    inwards = -1 if popper_x > 0 else 1
    angle = math.radians(rng.uniform(6, 50))
    speed = rng.uniform(26, 46)
    vx, vy = inwards * speed * math.sin(angle), speed * math.cos(angle)
    x, y = popper_x, -VIEW_H / 2 + 0.4
    sway, sway_rate, sway_phase = rng.uniform(0.25, 0.6), rng.uniform(3.0, 5.5), rng.uniform(0, 2 * math.pi)
    spin = rng.uniform(260, 520) * rng.choice((-1, 1))
    flutter, flutter_phase = rng.uniform(6, 10), rng.uniform(0, 2 * math.pi)
    rotation = rng.uniform(0, 360)
    keys = [(0.0, x, y, rotation, 1.0)]
    t, dt = 0.0, 0.02
    falling_for = 0.0
    next_key = STEP
    while True:
        vx += -DRAG * vx * dt
        vy += (-GRAVITY - DRAG * vy) * dt
        x += vx * dt
        y += vy * dt
        t += dt
        if vy < 0:
            falling_for += dt
        rotation += spin * dt * (0.4 + 0.6 * math.exp(-t))
        if t + 1e-9 >= next_key:
            # The sway grows in as the piece starts to fall.
            grown = min(1.0, falling_for / 0.6)
            sx = x + grown * sway * math.sin(sway_rate * t + sway_phase)
            keys.append((t, sx, y, rotation, math.cos(flutter * t + flutter_phase)))
            next_key += STEP
            if y < LAST_Y:
                break
    return [(k[0] + delay,) + k[1:] for k in keys]


def burst():
    """The pieces (name, sprite, paths) of both poppers; the same every run."""
    rng = random.Random(7)
    pieces = []
    names = [(shape, colour) for shape in SHAPES for colour in COLOURS]
    for side, popper_x in (("L", -VIEW_W / 2 + 1.2), ("R", VIEW_W / 2 - 1.2)):
        for i in range(PIECES_PER_POPPER):
            shape, colour = names[(i * 5 + (3 if side == "R" else 0)) % len(names)]
            delay = rng.uniform(0, 0.18) + (0.08 if side == "R" else 0)
            pieces.append(("%s%02d" % (side, i + 1), "fx/confetti_%s_%s" % (shape, colour), fly(rng, popper_x, delay)))
    return pieces


def clips(pieces):
    end = round(max(p[2][-1][0] for p in pieces) + STEP, 2)
    curves = [{"path": "Burst", "property": "active", "keys": [[0, 1], [end, 0]]}]
    for name, _, path in pieces:
        start = path[0][0]
        # Each piece waits hidden for its launch, and hides once it is out of the view.
        curves.append({"path": "Burst/" + name, "property": "active",
                       "keys": [[0, 0], [round(start, 3), 1], [round(path[-1][0], 3), 0]]})
        for prop, index in (("x", 1), ("y", 2), ("rotation", 3), ("scaleX", 4)):
            curves.append({"path": "Burst/" + name, "property": prop,
                           "keys": [[round(k[0], 3), round(k[index], 3)] for k in path]})
    idle = {"name": "idle", "curves": [{"path": "Burst", "property": "active", "keys": [[0, 0]]}]}
    return {"clips": [idle, {"name": "burst", "duration": end, "curves": curves}]}, end


def controller(duration):
    return {
        "parameters": [{"name": "action", "type": "trigger"}],
        "defaultState": "Idle",
        "states": [
            {"name": "Idle", "duration": 1, "loop": True, "animation": "idle"},
            {"name": "Burst", "duration": duration, "loop": False, "animation": "burst"},
        ],
        "transitions": [
            {"from": "any", "to": "Burst", "conditions": [{"parameter": "action", "mode": "if"}]},
            {"from": "Burst", "to": "Idle", "exitTime": 1},
        ],
    }


def clips_text(data):
    """One curve to a line: the clips are long."""
    lines = ['{"clips": [']
    for ci, clip in enumerate(data["clips"]):
        head = {k: v for k, v in clip.items() if k != "curves"}
        lines.append(" " + json.dumps(head)[:-1] + ', "curves": [')
        for i, curve in enumerate(clip["curves"]):
            lines.append("  " + json.dumps(curve, separators=(",", ":")) + ("," if i + 1 < len(clip["curves"]) else ""))
        lines.append(" ]}" + ("," if ci + 1 < len(data["clips"]) else ""))
    lines.append("]}")
    return "\n".join(lines) + "\n"


def game_view(scene):
    """The centre and the width of the hotel's game view: its interior fitted to 16:9."""
    for obj in scene["objects"][0]["children"]:
        if obj["name"] == "CameraBounds":
            for bound in obj["children"]:
                if bound["name"] == "Interior":
                    (w, h), (x, y) = bound["rect"]["sizeDelta"], bound["rect"]["anchoredPosition"]
                    return (x, y), max(w, h * ASPECT)
    raise KeyError("the scene has no CameraBounds/Interior")


def confetti_object(pieces, centre, width):
    scale = round(width / VIEW_W, 4)
    children = []
    for name, sprite, path in pieces:
        _, x, y, rotation, _ = path[0]
        children.append({"name": name, "active": False, "position": [round(x, 3), round(y, 3), 0],
                         "components": [{"type": "SpriteRenderer", "sprite": sprite, "sortingLayer": LAYER}]})
    return {
        "name": "Confetti",
        "position": [centre[0], centre[1], -1],
        "scale": [scale, scale, 1],
        "components": [{"type": "Animator", "controllerAsset": "Fx/ConfettiAnimator"},
                       {"type": "ObjectClipPlayer", "clipsAsset": "Fx/ConfettiClips"}],
        "children": [{"name": "Burst", "active": False, "children": children}],
    }


write = tool_files.write_if_changed


def main():
    sheet = {}
    for shape in SHAPES:
        for colour, (fill, side) in COLOURS.items():
            name = "confetti_%s_%s" % (shape, colour)
            write(os.path.join(SPRITES, name + ".svg"), piece_svg(shape, fill, side))
            sheet["fx/" + name] = {}
    write(SHEET, json.dumps({"sprites": sheet}, indent=2) + "\n")

    pieces = burst()
    data, duration = clips(pieces)
    write(os.path.join(FX, "ConfettiClips.json"), clips_text(data))
    write(os.path.join(FX, "ConfettiAnimator.json"), json.dumps(controller(duration), indent=1) + "\n")

    for name in sorted(os.listdir(HOTELS)):
        if not name.startswith("Hotel-0") or not name.endswith(".json"):
            continue
        path = os.path.join(HOTELS, name)
        with open(path, encoding="utf-8") as f:
            original = f.read()
        centre, width = game_view(json.loads(original))
        scene = scene_text.SceneText(original)
        scene.set_child("Hotel", confetti_object(pieces, centre, width))
        root_type = json.loads(original)["objects"][0]["components"][0]["type"]
        scene.set_field("Hotel", root_type, "confettiAnimator", {"ref": "Hotel/Confetti"})
        json.loads(scene.text)
        write(path, scene.text)
    print("make_confetti: %d pieces, a burst of %.1f s, in %d hotels" % (len(pieces), duration, 8))


if __name__ == "__main__":
    main()
