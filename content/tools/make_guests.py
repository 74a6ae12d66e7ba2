#!/usr/bin/env python3
"""Writes the nineteen guest looks: the SVG of every cut-out part
(content/art/sprites/characters/guests/LOOK/, with the bags and the floor shadow),
their sprite list (content/art/sheets/characters.json, with the heroes' extra
pictures), one skeleton per look (content/resources/Skeletons/Guests/), the guests'
animator controllers (content/resources/Characters/Animators/) and one template per
look (content/resources/Characters/LOOK.json), plus the scenes that show them all
(content/resources/Scenes/CharacterLineup.json, CharacterPoses.json).

Run from anywhere: python3 content/tools/make_guests.py
"""
import json
import os
import shutil

import guest_parts as P
from clips import Clip, PX, u
from figure_art import svg
from guest_looks import BAGS, LOOKS
import guest_motion
import highlight_table

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.dirname(HERE)
SPRITES = os.path.join(CONTENT, "art", "sprites")
RESOURCES = os.path.join(CONTENT, "resources")
GUEST_DIR = "characters/guests"
# The tutorial's highlight id of the guest that lost the level.
LOSE_LEVEL_GUEST = 80000
# The bag a luggage guest brings (the luggage lessons).
LUGGAGE_BUBBLE = highlight_table.value("hotelLuggageBubble")


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def write_json(path, data):
    write(path, json.dumps(data, indent=1) + "\n")


# --- Layout of one look: regions (size and centre on the figure, y up from the feet) and bones

HAIR_FRONT = {"short": (138, 80, 36), "crew": (134, 70, 38), "under_hat": (136, 62, 30), "slick": (136, 72, 38),
              "bob": (142, 96, 26), "long": (142, 96, 26), "afro": (156, 74, 42), "curly": (150, 76, 50),
              "bun": (140, 110, 44), "ponytail": (138, 92, 38), "sport": (138, 92, 38), "manbun": (138, 104, 42),
              "perm": (156, 84, 46), "balding": (134, 70, 26), "sides": (134, 64, 18)}
HAIR_BACK = {"afro": (204, 192, 16), "long": (150, 190, -32), "bob": (148, 128, -4), "ponytail": (150, 150, -14),
             "sport": (150, 150, -14), "perm": (164, 140, -6)}
HATS = {"safari": (186, 94, 76), "pilot": (150, 92, 62), "bucket": (164, 82, 68), "baseball": (150, 86, 66),
        "tophat": (150, 134, 96), "fedora": (172, 92, 72)}


def layout(s):
    width = s.get("width", 1.0) * (1.45 if s.get("fat") else 1.0)
    legs = s.get("legs", 1.0)
    tscale = s.get("torsoScale", 1.0)
    hip = round(104 * legs)
    leg_x = round(18 * width, 1)
    leg_w = 36 if s.get("fat") else 32
    torso_w, torso_h = round(96 * width), round(104 * tscale)
    torso_bottom = hip - 16
    top = torso_bottom + torso_h
    neck = top - 4
    hcy = neck + 54
    sh_x, sh_y = round(torso_w / 2 - 12, 1), top - 18
    elbow, wrist = sh_y - 46, sh_y - 90
    R = {}  # name -> (w, h, cx, cy, bone)
    if s["hair"] in HAIR_BACK:
        w, h, dy = HAIR_BACK[s["hair"]]
        R["hair_back"] = (w, h, 0, hcy + dy, "head")
    for side, sx in (("b", -1), ("f", 1)):
        R[f"arm_{side}"] = (30, 62, sx * sh_x, sh_y - 22, f"arm_{side}")
        R[f"fore_{side}"] = (28, 56, sx * sh_x, elbow - 20, f"fore_{side}")
        R[f"hand_{side}"] = (36, 36, sx * sh_x, wrist - 8, f"hand_{side}")
        R[f"leg_{side}"] = (leg_w, hip - 8, sx * leg_x, 16 + (hip - 8) / 2, f"leg_{side}")
        R[f"shoe_{side}"] = (52, 28, sx * (leg_x + 4), 14, f"foot_{side}")
    if s["bottom"] == "skirt":
        R["skirt"] = (torso_w + 16, 70, 0, hip - 40, "hips")
    R["torso"] = (torso_w, torso_h, 0, torso_bottom + torso_h / 2, "body")
    R["head"] = (126, 118, 0, hcy, "head")
    if s.get("beard"):
        R["beard"] = (118, 76, 0, hcy - 34, "head")
    for kind in P.EYES:
        R[f"eyes_{kind}"] = (88, 36, 0, hcy + 2, "head")
    for kind in P.BROWS:
        R[f"brows_{kind}"] = (92, 24, 0, hcy + 26, "head")
    for kind in P.MOUTHS:
        R[f"mouth_{kind}"] = (50, 30, 0, hcy - 28, "head")
    if s.get("moustache"):
        R["moustache"] = (66, 26, 0, hcy - 17, "head")
    if s.get("glasses"):
        R["glasses"] = (110, 44, 0, hcy + 2, "head")
    w, h, dy = HAIR_FRONT[s["hair"]]
    R["hair"] = (w, h, 0, hcy + dy, "head")
    if s.get("hat"):
        w, h, dy = HATS[s["hat"][0]]
        R["hat"] = (w, h, 0, hcy + dy, "head")
    B = {"root": (None, 0, 0), "hips": ("root", 0, hip), "body": ("hips", 0, hip), "head": ("body", 0, neck)}
    for side, sx in (("b", -1), ("f", 1)):
        B[f"arm_{side}"] = ("body", sx * sh_x, sh_y)
        B[f"fore_{side}"] = (f"arm_{side}", sx * sh_x, elbow)
        B[f"hand_{side}"] = (f"fore_{side}", sx * sh_x, wrist)
        B[f"leg_{side}"] = ("hips", sx * leg_x, hip)
        B[f"foot_{side}"] = (f"leg_{side}", sx * leg_x, 22)
    return R, B


# Slots in draw order: slot -> its regions (the first is shown in the setup pose).
def slot_list(R, s):
    slots = []
    def add(slot, regions, setup=None):
        regions = [r for r in regions if r in R]
        if regions:
            slots.append((slot, regions, setup if setup is not None else regions[0]))
    add("hair_back", ["hair_back"])
    for part in ("arm_b", "fore_b", "hand_b"):
        add(part, [part])
    for part in ("leg_b", "leg_f", "shoe_b", "shoe_f"):
        add(part, [part])
    add("skirt", ["skirt"])
    add("torso", ["torso"])
    add("head", ["head"])
    add("beard", ["beard"])
    add("eyes", [f"eyes_{k}" for k in P.EYES])
    add("brows", [f"brows_{k}" for k in P.BROWS])
    add("mouth", [f"mouth_{k}" for k in P.MOUTHS])
    add("moustache", ["moustache"])
    add("glasses", ["glasses"])
    add("hair", ["hair"])
    add("hat", ["hat"])
    for part in ("arm_f", "fore_f", "hand_f"):
        add(part, [part])
    return slots


def draw_region(name, w, h, s):
    if name == "head":
        return P.head(w, h, s)
    if name.startswith("eyes_"):
        kind = name[5:]
        if kind == "open" and s.get("eyesKind"):
            kind = s["eyesKind"]
        return P.eyes(w, h, s, kind)
    if name.startswith("brows_"):
        return P.brows(w, h, s, name[6:])
    if name.startswith("mouth_"):
        return P.mouth(w, h, s, name[6:])
    table = {"hair": P.hair_front, "hair_back": P.hair_back, "hat": P.hat, "glasses": P.glasses, "beard": P.beard,
             "moustache": P.moustache, "torso": P.torso, "skirt": P.skirt}
    if name in table:
        return table[name](w, h, s)
    part = name[:-2]
    return {"arm": P.upper_arm, "fore": P.fore_arm, "hand": P.hand, "leg": P.leg, "shoe": P.shoe}[part](w, h, s)


def pack(R, page):
    placed, x, top, shelf = {}, 2, page - 2, 0
    for name in sorted(R, key=lambda n: (-R[n][1], n)):
        w, h = R[name][:2]
        if x + w + 2 > page:
            x, top, shelf = 2, top - shelf - 2, 0
        placed[name] = (x, top - h, w, h)
        x += w + 2
        shelf = max(shelf, h)
    if min(y for _, y, _, _ in placed.values()) < 0:
        return None
    return placed


def skeleton(look, s, R, B):
    page_size = 512
    page = pack(R, page_size) or pack(R, page_size * 2)
    if page is None or page_size * 2 < 0:
        raise ValueError(look)
    if pack(R, page_size) is None:
        page_size *= 2
    bones = []
    for name, (parent, x, y) in B.items():
        bone = {"name": name}
        if parent:
            px, py = B[parent][1:]
            bone.update({"parent": parent, "x": u(x - px), "y": u(y - py)})
        bones.append(bone)
    slots, attachments = [], {}
    for slot, regions, setup in slot_list(R, s):
        bone = R[regions[0]][4]
        bx, by = B[bone][1:]
        slots.append({"name": slot, "bone": bone, "attachment": setup})
        attachments[slot] = {}
        for r in regions:
            w, h, cx, cy, _ = R[r]
            attachments[slot][r] = {"region": r, "x": u(cx - bx), "y": u(cy - by), "width": u(w), "height": u(h)}
    known_bones = set(B)
    known_slots = {name for name, _, _ in slot_list(R, s)}
    animations = [c.data(known_bones, known_slots) for c in guest_motion.guest_clips(s, R, B)]
    return {"name": look, "atlasPage": f"{GUEST_DIR}/{look.lower()}", "atlasWidth": page_size, "atlasHeight": page_size,
            "regions": [{"name": n, "x": x, "y": y, "width": w, "height": h} for n, (x, y, w, h) in sorted(page.items())],
            "bones": bones, "slots": slots, "skins": [{"name": "default", "attachments": attachments}],
            "animations": animations}


# --- Templates

def ref(path):
    return {"ref": path}


def feet_depth(root, offset):
    return {"type": "FloorDepth", "floor": ref(root), "offset": offset}


def guest_template(look, s):
    R, B = layout(s)
    hcy = R["head"][3]
    top = max(R[n][3] + R[n][1] / 2 for n in ("head", "hair", "hat") if n in R)
    has_bag = bool(s.get("bag"))
    controller = "Characters/Animators/" + ("GuestLuggage" if has_bag else "GuestCapsule" if s.get("capsule") else "Guest")
    figure = {"name": "Figure", "components": [
        {"type": "SkeletonAnimation", "skeletonDataAsset": f"Skeletons/Guests/{look}"},
        {"type": "Animator", "controllerAsset": controller},
        {"type": "GuestAnimator"},
        feet_depth(look, 0)],
        "children": [
            {"name": "HandContainer", "active": False, "components": [
                {"type": "BoneFollower", "skeleton": ref(f"{look}/Figure"), "bone": "hand_f", "offset": [0, u(4)]}],
             "children": [{"name": "HandItem", "scale": [0.5, 0.5, 1], "position": [0, u(30)], "components": [
                 {"type": "SpriteRenderer"}, feet_depth(look, -0.02)]}]}]}
    if has_bag:
        kind = BAGS[s["bag"]][0]
        hang = {"flight": 14, "backpack": 12, "duffel": 10, "messenger": 10, "gym": 10, "suitcase": 10}[kind]
        figure["children"].append({"name": "Bag", "components": [
            {"type": "BoneFollower", "skeleton": ref(f"{look}/Figure"), "bone": "hand_b", "offset": [0, 0]},
            {"type": "HighlightElementId", "elementId": LUGGAGE_BUBBLE}],
            "children": [{"name": "BagSprite", "scale": [0.5, 0.5, 1], "position": [0, u(hang)], "components": [
                {"type": "SpriteRenderer", "sprite": f"{GUEST_DIR}/bags/{s['bag']}"}, feet_depth(look, -0.01)]}]})
    view = {"type": "GuestObj", "agent": ref(look), "clickableOrder": ref(f"{look}/OrderPoint/ClickableOrder"),
            "orderPoint": ref(f"{look}/OrderPoint"), "roomColorMatchedPoint": ref(f"{look}/RoomColorMatchedPoint"),
            "orderDir": "right", "handContainer": ref(f"{look}/Figure/HandContainer"),
            "handItemSprite": ref(f"{look}/Figure/HandContainer/HandItem"),
            "animator": ref(f"{look}/Figure"), "coldTimerContainer": ref(f"{look}/ColdTimerContainer"),
            "highlightElementId": ref(f"{look}/Highlight"), "hasHat": bool(s.get("hat")),
            "canUseSleepCapsule": bool(s.get("capsule")), "hasLuggage": has_bag,
            "luggageItemId": s.get("bag", "guestBagGeneric")}
    if has_bag:
        view["luggageObject"] = ref(f"{look}/Figure/Bag")
    order_y = u(top + 40)
    return {"objects": [{
        "name": look,
        "components": [{"type": "MoveAgent2D", "rotateObj": ref(f"{look}/Figure")}, view],
        "children": [
            {"name": "Shadow", "scale": [0.5, 0.5, 1], "components": [
                {"type": "SpriteRenderer", "sprite": f"{GUEST_DIR}/shadow"}, feet_depth(look, 0.03)]},
            # The ring a lost level's highlight finds the guest by (loseLevelGuest).
            {"name": "Highlight", "active": False, "scale": [0.5, 0.5, 1], "components": [
                {"type": "SpriteRenderer", "sprite": f"{GUEST_DIR}/highlight"}, feet_depth(look, 0.02),
                {"type": "HighlightElementId", "elementId": LOSE_LEVEL_GUEST}]},
            figure,
            {"name": "OrderPoint", "position": [0, order_y], "children": [
                {"name": "ClickableOrder", "active": False, "components": [
                    {"type": "BoxCollider2D", "offset": [0, 0.62], "size": [1.15, 1.15]}, {"type": "ClickableObj"}]}]},
            {"name": "RoomColorMatchedPoint", "position": [0, u(hcy)]},
            {"name": "ColdTimerContainer", "position": [0.75, round(u(hcy) + 0.2, 3)]},
        ]}]}


def controllers():
    out = os.path.join(RESOURCES, "Characters", "Animators")
    for name, capsule, luggage in (("Guest", False, False), ("GuestCapsule", True, False), ("GuestLuggage", False, True)):
        write_json(os.path.join(out, name + ".json"), guest_motion.guest_controller(capsule, luggage))


def write_art(sheet):
    folder = os.path.join(SPRITES, "characters", "guests")
    shutil.rmtree(folder, ignore_errors=True)
    for look, s in LOOKS.items():
        R, _ = layout(s)
        for name, (w, h, _, _, _) in R.items():
            write(os.path.join(folder, look.lower(), name + ".svg"), svg(w, h, draw_region(name, w, h, s)))
            sheet[f"{GUEST_DIR}/{look.lower()}/{name}"] = {}
    for item, (kind, colour, trim) in BAGS.items():
        w, h = {"flight": (76, 112), "backpack": (84, 100), "duffel": (112, 70), "messenger": (88, 76),
                "gym": (100, 70), "suitcase": (88, 78)}[kind]
        write(os.path.join(folder, "bags", item + ".svg"), svg(w, h, P.bag(w, h, kind, colour, trim)))
        sheet[f"{GUEST_DIR}/bags/{item}"] = {"pivot": [0.5, 1.0]}
    write(os.path.join(folder, "shadow.svg"), svg(120, 40, P.shadow(120, 40)))
    sheet[f"{GUEST_DIR}/shadow"] = {}
    write(os.path.join(folder, "highlight.svg"), svg(150, 56, P.highlight(150, 56)))
    sheet[f"{GUEST_DIR}/highlight"] = {}


def lineup_scenes():
    """A row of every look with Zev and Zidudi (their templates as they are), and a
    grid of one look per animation."""
    objects = [{"name": "Main Camera", "position": [11.0, 1.9, -10], "components": [
        {"type": "Camera", "orthographicSize": 3.9, "backgroundColor": [0.16, 0.13, 0.12, 1]}]},
        {"name": "Room", "children": [
            {"name": "Wall", "position": [-1, 3.4, 20], "scale": [25, 2, 1],
             "components": [{"type": "SpriteRenderer", "sprite": "wall_01", "sortingLayer": -10}]},
            {"name": "Floor", "position": [-1, -1.3, 20], "scale": [25, 4.8, 1],
             "components": [{"type": "SpriteRenderer", "sprite": "floor_01", "sortingLayer": -20}]}]}]
    heroes = []
    for hero in ("Zev", "Zidudi"):
        p = os.path.join(RESOURCES, "Characters", hero + ".json")
        if os.path.exists(p):
            with open(p) as f:
                heroes.append(json.load(f)["objects"][0])
    figures = heroes[:1] + [guest_template(look, s)["objects"][0] for look, s in LOOKS.items()] + heroes[1:]
    for i, obj in enumerate(figures):
        row = i % 2
        obj = json.loads(json.dumps(obj))
        obj["position"] = [round(0.2 + i * 0.98, 2), 1.55 if row == 0 else 0.2, 0]
        objects.append(obj)
    write_json(os.path.join(RESOURCES, "Scenes", "CharacterLineup.json"), {"objects": objects})

    # Every clip once, on looks in turn, then the heroes' clips.
    looks = list(LOOKS)
    cells = []
    s0 = LOOKS[looks[0]]
    for i, clip in enumerate(guest_motion.guest_clips(s0, *layout(s0))):
        cells.append((f"Skeletons/Guests/{looks[(i * 5) % len(looks)]}", clip.name))
    for hero in ("Zev", "Zidudi"):
        with open(os.path.join(RESOURCES, "Skeletons", hero + ".json")) as f:
            for a in json.load(f)["animations"]:
                cells.append((f"Skeletons/{hero}", a["name"]))
    columns = 12
    poses = [{"name": "Main Camera", "position": [5.5, 2.6, -10], "components": [
        {"type": "Camera", "orthographicSize": 5.0, "backgroundColor": [0.91, 0.85, 0.75, 1]}]}]
    for i, (skeleton_path, clip) in enumerate(cells):
        x, y = (i % columns) * 1.0, 7.0 - (i // columns) * 2.4
        poses.append({"name": f"{clip} {i}", "position": [x, y, y], "components": [
            {"type": "SkeletonAnimation", "skeletonDataAsset": skeleton_path, "animationName": clip, "loop": True}]})
    write_json(os.path.join(RESOURCES, "Scenes", "CharacterPoses.json"), {"objects": poses})


def main():
    manifest_path = os.path.join(CONTENT, "art", "sheets", "characters.json")
    sheet = {}
    write_art(sheet)
    skel_dir = os.path.join(RESOURCES, "Skeletons", "Guests")
    shutil.rmtree(skel_dir, ignore_errors=True)
    tmpl_dir = os.path.join(RESOURCES, "Characters")
    for look, s in LOOKS.items():
        R, B = layout(s)
        write_json(os.path.join(skel_dir, look + ".json"), skeleton(look, s, R, B))
        write_json(os.path.join(tmpl_dir, look + ".json"), guest_template(look, s))
    controllers()
    existing = {}
    if os.path.exists(manifest_path):
        with open(manifest_path) as f:
            existing = json.load(f).get("sprites", {})
    merged = {k: v for k, v in existing.items() if not k.startswith(GUEST_DIR + "/")}
    merged.update(sheet)
    write_json(manifest_path, {"sprites": dict(sorted(merged.items()))})
    lineup_scenes()


if __name__ == "__main__":
    main()
