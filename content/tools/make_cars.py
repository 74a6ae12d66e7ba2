#!/usr/bin/env python3
"""Writes the cars: their pictures as SVG (content/art/sprites/cars/, listed in
content/art/sheets/cars.json), their templates (content/resources/Cars/): the cars
that valet guests drive in and Zev drives to the garage (a CarWithDriverObj each) and
the taxi (a CarObj, moved by whoever drives it), the cars' animator
(content/resources/Animators/Cars/Car.json with CarClips.json): parked, or driving
while the bool "Drive" is on, when the body bounces on its springs and puffs of
exhaust rise behind; and the two cars that drive past hotel 1 now and then
("Hotel/AmbientCars" in its scene, with the animator Animators/Cars/AmbientCars.json:
"LeftDrive" sends one car along the far lane to the left, "RightDrive" the other
along the near lane to the right, one drive at a time).

A car is seen from the side facing right, 2.4 units long: a shadow, the body, and two
wheels with spokes, so that their turning shows.

Run from anywhere: python3 content/tools/make_cars.py
"""
import json
import os

import scene_text

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.dirname(HERE)
SPRITES = os.path.join(CONTENT, "art", "sprites", "cars")
SHEET = os.path.join(CONTENT, "art", "sheets", "cars.json")
TEMPLATES = os.path.join(CONTENT, "resources", "Cars")
SHOWCASE = os.path.join(CONTENT, "resources", "Scenes", "CarsShowcase.json")
ANIMATORS = os.path.join(CONTENT, "resources", "Animators", "Cars")
HOTEL_1 = os.path.join(CONTENT, "resources", "Hotels", "Hotel-01-Zorod.json")
OUTLINE = "#4a2e22"
PX = 100.0  # pixels per scene unit

# name: (body, darker side, kind)
CARS = {
    "CarRed": ("#d9503f", "#a83a2d", "car"),
    "CarBlue": ("#3f7fd9", "#2d5ea8", "car"),
    "CarGreen": ("#4fae6a", "#3a8550", "car"),
    "Taxi": ("#f2c230", "#c99a1c", "taxi"),
}
WIDTH, HEIGHT = 240, 104
WHEEL_X = 72          # wheel centres, px either side of the middle
WHEEL_R = 19
WHEEL_Y = 0.19        # wheel centre above the ground, units
BODY_Y = 0.06         # the body picture's bottom above the ground, units
EXHAUST = (-1.24, 0.17)  # the exhaust pipe's end, units from the car's middle on the ground
DRIVE_CYCLE = 0.6     # seconds of one bounce and two puffs


def body_svg(colour, shade, kind):
    sign = ""
    if kind == "taxi":
        sign = (f'<rect x="98" y="0" width="44" height="14" rx="4" fill="#fff6d8" stroke="{OUTLINE}" stroke-width="2"/>'
                f'<rect x="106" y="4" width="28" height="6" rx="2" fill="{shade}"/>')
    top = 14 if kind == "taxi" else 8
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" viewBox="0 0 {WIDTH} {HEIGHT}">
  {sign}
  <path d="M62 {top + 42} L84 {top + 6} Q88 {top} 96 {top} L156 {top} Q164 {top} 169 {top + 6} L194 {top + 42} Z"
        fill="{colour}" stroke="{OUTLINE}" stroke-width="2.5" stroke-linejoin="round"/>
  <path d="M74 {top + 40} L91 {top + 11} Q93 {top + 8} 97 {top + 8} L120 {top + 8} L120 {top + 40} Z" fill="#bfe3f2"
        stroke="{OUTLINE}" stroke-width="2"/>
  <path d="M128 {top + 40} L128 {top + 8} L152 {top + 8} Q157 {top + 8} 160 {top + 12} L181 {top + 40} Z" fill="#bfe3f2"
        stroke="{OUTLINE}" stroke-width="2"/>
  <path d="M88 {top + 12} L80 {top + 30}" stroke="#ffffff" stroke-width="3" stroke-linecap="round" opacity="0.7"/>
  <rect x="6" y="48" width="228" height="44" rx="16" fill="{colour}" stroke="{OUTLINE}" stroke-width="2.5"/>
  <rect x="8" y="74" width="224" height="16" rx="8" fill="{shade}"/>
  <path d="M124 50 L124 86" stroke="{shade}" stroke-width="2.5"/>
  <rect x="104" y="58" width="14" height="4" rx="2" fill="{OUTLINE}"/>
  <rect x="140" y="58" width="14" height="4" rx="2" fill="{OUTLINE}"/>
  <path d="M222 56 Q232 58 232 66 L222 66 Z" fill="#fff3b0" stroke="{OUTLINE}" stroke-width="2"/>
  <rect x="6" y="56" width="9" height="10" rx="3" fill="#e8413a" stroke="{OUTLINE}" stroke-width="1.5"/>
  <rect x="0" y="80" width="22" height="9" rx="4" fill="#9aa0a6" stroke="{OUTLINE}" stroke-width="1.5"/>
  <rect x="218" y="80" width="22" height="9" rx="4" fill="#9aa0a6" stroke="{OUTLINE}" stroke-width="1.5"/>
  <path d="M{WIDTH / 2 - WHEEL_X - 27} 92 A27 27 0 0 1 {WIDTH / 2 - WHEEL_X + 27} 92 Z" fill="#3a2a24"/>
  <path d="M{WIDTH / 2 + WHEEL_X - 27} 92 A27 27 0 0 1 {WIDTH / 2 + WHEEL_X + 27} 92 Z" fill="#3a2a24"/>
</svg>
'''


def wheel_svg():
    size = 2 * WHEEL_R + 4
    c = size / 2
    spokes = "".join(
        f'<rect x="{c - 2}" y="{c - 10}" width="4" height="20" rx="2" fill="#8b949b" transform="rotate({a} {c} {c})"/>'
        for a in (0, 60, 120))
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 {size} {size}">
  <circle cx="{c}" cy="{c}" r="{WHEEL_R}" fill="#2b2b2e" stroke="{OUTLINE}" stroke-width="2"/>
  <circle cx="{c}" cy="{c}" r="{WHEEL_R - 6}" fill="#d3d8dc" stroke="#6d747a" stroke-width="1.5"/>
  {spokes}
  <circle cx="{c}" cy="{c}" r="4" fill="#6d747a"/>
  <circle cx="{c + 6}" cy="{c - 8}" r="2" fill="#f4f6f7"/>
</svg>
'''


def shadow_svg():
    return '''<svg xmlns="http://www.w3.org/2000/svg" width="250" height="28" viewBox="0 0 250 28">
  <defs><radialGradient id="s"><stop offset="0" stop-color="#000" stop-opacity="0.35"/>
  <stop offset="1" stop-color="#000" stop-opacity="0"/></radialGradient></defs>
  <ellipse cx="125" cy="14" rx="124" ry="13" fill="url(#s)"/>
</svg>
'''


def sprite(name, key, at, order, scale=None):
    obj = {"name": name, "position": [round(at[0], 3), round(at[1], 3), 0],
           "components": [{"type": "SpriteRenderer", "sprite": key, "sortingOrder": order}]}
    if scale:
        obj["scale"] = scale
    return obj


def animator():
    """Parked, or driving while "Drive" is on."""
    return {
        "parameters": [{"name": "Drive", "type": "bool"}],
        "defaultState": "Park",
        "states": [
            {"name": "Park", "duration": 1, "loop": True, "animation": "park"},
            {"name": "Drive", "duration": DRIVE_CYCLE, "loop": True, "animation": "drive"},
        ],
        "transitions": [
            {"from": "Park", "to": "Drive", "conditions": [{"parameter": "Drive", "mode": "if"}]},
            {"from": "Drive", "to": "Park", "conditions": [{"parameter": "Drive", "mode": "ifNot"}]},
        ],
    }


def clips():
    """Parked the body rests and no exhaust shows; driving, the body bounces twice a
    cycle with a slight rock, and two puffs take turns drifting back from the pipe,
    growing until they are gone."""
    c = DRIVE_CYCLE
    body = [[0, BODY_Y], [c / 4, BODY_Y + 0.018], [c / 2, BODY_Y], [3 * c / 4, BODY_Y + 0.012], [c, BODY_Y]]
    rock = [[0, 0], [c / 4, 0.6], [c / 2, 0], [3 * c / 4, -0.4], [c, 0]]
    ex, ey = EXHAUST

    def puff(path, start):
        """A puff born at the pipe `start` seconds into the cycle: its age is the time
        since, wrapped, and it drifts back, rises and grows with its age."""
        if start:
            ages = [(0, c - start), (start - 1e-3, c), (start, 0), (c, c - start)]
        else:
            ages = [(0, 0), (c, c)]

        def keys(at, grow):
            return [[round(t, 4), round(at + grow * age / c, 3)] for t, age in ages]

        size = keys(0.06, 0.16)
        return [{"path": path, "property": "x", "keys": keys(ex, -0.45)},
                {"path": path, "property": "y", "keys": keys(ey, 0.12)},
                {"path": path, "property": "scaleX", "keys": size},
                {"path": path, "property": "scaleY", "keys": size},
                {"path": path, "property": "active", "keys": [[0, 1]]}]

    park = [{"path": "Flip/Body", "property": "y", "keys": [[0, BODY_Y]]},
            {"path": "Flip/Body", "property": "rotation", "keys": [[0, 0]]},
            {"path": "Flip/Puff1", "property": "active", "keys": [[0, 0]]},
            {"path": "Flip/Puff2", "property": "active", "keys": [[0, 0]]}]
    drive = ([{"path": "Flip/Body", "property": "y", "keys": body},
              {"path": "Flip/Body", "property": "rotation", "keys": rock}]
             + puff("Flip/Puff1", 0) + puff("Flip/Puff2", c / 2))
    return {"clips": [{"name": "park", "duration": 1, "curves": park},
                      {"name": "drive", "duration": c, "curves": drive}]}


def template(name, kind):
    car_type = "CarObj" if kind == "taxi" else "CarWithDriverObj"
    component = {"type": car_type, "animator": {"ref": name},
                 "wheels": [{"ref": f"{name}/Flip/WheelBack"}, {"ref": f"{name}/Flip/WheelFront"}]}
    if car_type == "CarWithDriverObj":
        component["flipScaleObj"] = {"ref": f"{name}/Flip"}
    wheel_dx = WHEEL_X / PX
    puffs = []
    for i in (1, 2):
        puff = sprite(f"Puff{i}", "fx/smoke_puff", EXHAUST, 0, scale=[0.1, 0.1, 1])
        puff["active"] = False
        puffs.append(puff)
    return {"objects": [{
        "name": name,
        "components": [{"type": "Animator", "controllerAsset": "Animators/Cars/Car"},
                       {"type": "ObjectClipPlayer", "clipsAsset": "Animators/Cars/CarClips"},
                       component],
        "children": [{
            "name": "Flip",
            "children": [
                sprite("Shadow", "cars/car_shadow", (0, 0.02), 0),
            ] + puffs + [
                sprite("Body", f"cars/{name.lower()}_body", (0, BODY_Y), 1),
                sprite("WheelBack", "cars/car_wheel", (-wheel_dx, WHEEL_Y), 2),
                sprite("WheelFront", "cars/car_wheel", (wheel_dx, WHEEL_Y), 2),
            ],
        }],
    }]}


# The cars that drive past hotel 1: (name, car, lane's ground line, from x, to x).
AMBIENT = [("LeftCar", "CarBlue", -1.72, 33.5, -8.5), ("RightCar", "CarRed", -2.62, -8.5, 33.5)]
AMBIENT_SPEED = 6.5  # units per second


def ambient_drive_time(start, end):
    return round(abs(end - start) / AMBIENT_SPEED, 2)


def ambient_animator():
    """Waiting, or one car's drive; a trigger set during the other car's drive waits
    for its end."""
    states = [{"name": "Idle", "duration": 1, "loop": True, "animation": "idle"}]
    transitions = []
    for name, _, _, start, end in AMBIENT:
        trigger = name.replace("Car", "Drive")
        states.append({"name": trigger, "duration": ambient_drive_time(start, end), "loop": False,
                       "animation": trigger})
        transitions.append({"from": "Idle", "to": trigger, "conditions": [{"parameter": trigger, "mode": "if"}]})
        transitions.append({"from": trigger, "to": "Idle", "exitTime": 1})
    return {"parameters": [{"name": n.replace("Car", "Drive"), "type": "trigger"} for n, *_ in AMBIENT],
            "defaultState": "Idle", "states": states, "transitions": transitions}


def ambient_clips():
    hidden = [{"path": name, "property": "active", "keys": [[0, 0]]} for name, *_ in AMBIENT]
    clips = [{"name": "idle", "duration": 1, "curves": hidden}]
    for name, _, _, start, end in AMBIENT:
        time = ambient_drive_time(start, end)
        curves = [{"path": other, "property": "active", "keys": [[0, 1 if other == name else 0]]}
                  for other, *_ in AMBIENT]
        curves.append({"path": name, "property": "x", "keys": [[0, start], [time, end]]})
        clips.append({"name": name.replace("Car", "Drive"), "duration": time, "curves": curves})
    return {"clips": clips}


def ambient_cars():
    """The object of both cars under hotel 1's root, hidden until they drive; each
    drives with its exhaust puffing (its own animator, "Drive" on from the start) and
    stands at the depth of its lane."""
    driving = animator()
    driving["parameters"][0]["default"] = True
    cars = []
    for name, car_name, lane, start, end in AMBIENT:
        car = template(car_name, "car")["objects"][0]
        text = json.dumps(car).replace(f'"ref": "{car_name}/', f'"ref": "Hotel/AmbientCars/{name}/')
        car = json.loads(text.replace(f'"ref": "{car_name}"', f'"ref": "Hotel/AmbientCars/{name}"'))
        car["name"] = name
        car["active"] = False
        car["position"] = [start, lane, lane]
        left = end < start
        for component in car["components"]:
            if component["type"] == "Animator":
                component.pop("controllerAsset")
                component["controller"] = driving
            if component["type"] == "CarWithDriverObj":
                component["type"] = "CarObj"
                component.pop("flipScaleObj")
                if left:
                    component["dir"] = "left"
        if left:
            car["children"][0]["scale"] = [-1, 1, 1]
        cars.append(car)
    return {"name": "AmbientCars",
            "components": [{"type": "Animator", "controllerAsset": "Animators/Cars/AmbientCars"},
                           {"type": "ObjectClipPlayer", "clipsAsset": "Animators/Cars/AmbientCarsClips"}],
            "children": cars}


def showcase():
    """Every car on a strip of street, the last one facing left, seen by a camera."""
    objects = [{"name": "Main Camera", "position": [4.2, 1.2, -10],
                "components": [{"type": "Camera", "orthographicSize": 3.2, "backgroundColor": [0.55, 0.78, 0.86, 1]}]}]
    street = {"name": "Street", "children": []}
    for i in range(12):
        street["children"].append({"name": f"Tile{i + 1}", "position": [-2 + i, -2.2, 5], "scale": [1, 2.6, 1],
                                   "components": [{"type": "SpriteRenderer", "sprite": "floor_01", "sortingLayer": -20}]})
    objects.append(street)
    for i, (name, (_, _, kind)) in enumerate(CARS.items()):
        car = template(name, kind)["objects"][0]
        car["position"] = [i * 2.8, 0, 0]
        if i == len(CARS) - 1:
            car["children"][0]["scale"] = [-1, 1, 1]
        # Under "Cars", the references take the longer path.
        text = json.dumps(car).replace(f'"ref": "{name}/', f'"ref": "Cars/{name}/')
        street_car = json.loads(text.replace(f'"ref": "{name}"', f'"ref": "Cars/{name}"'))
        objects.append(street_car)
    cars = {"name": "Cars", "children": objects[2:]}
    return {"objects": objects[:2] + [cars]}


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def main():
    sheet = {"car_wheel": {}, "car_shadow": {"pivot": [0.5, 0.5]}}
    write(os.path.join(SPRITES, "car_wheel.svg"), wheel_svg())
    write(os.path.join(SPRITES, "car_shadow.svg"), shadow_svg())
    for name, (colour, shade, kind) in CARS.items():
        key = f"{name.lower()}_body"
        write(os.path.join(SPRITES, key + ".svg"), body_svg(colour, shade, kind))
        sheet[key] = {"pivot": [0.5, 0]}
        write(os.path.join(TEMPLATES, name + ".json"), json.dumps(template(name, kind), indent=1) + "\n")
    write(os.path.join(ANIMATORS, "Car.json"), json.dumps(animator(), indent=1) + "\n")
    write(os.path.join(ANIMATORS, "CarClips.json"), json.dumps(clips(), indent=1) + "\n")
    write(os.path.join(ANIMATORS, "AmbientCars.json"), json.dumps(ambient_animator(), indent=1) + "\n")
    write(os.path.join(ANIMATORS, "AmbientCarsClips.json"), json.dumps(ambient_clips(), indent=1) + "\n")
    scene = scene_text.SceneText(open(HOTEL_1, encoding="utf-8").read())
    scene.set_child("Hotel", ambient_cars())
    scene.set_field("Hotel", "Hotel_01_Zorod", "carsAnimator", {"ref": "Hotel/AmbientCars"})
    json.loads(scene.text)
    write(HOTEL_1, scene.text)
    write(SHOWCASE, json.dumps(showcase(), indent=1) + "\n")
    write(SHEET, json.dumps({"sprites": {f"cars/{k}": v for k, v in sorted(sheet.items())}}, indent=2) + "\n")
    print(f"make_cars: {len(CARS)} cars written")


if __name__ == "__main__":
    main()
