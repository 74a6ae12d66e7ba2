#!/usr/bin/env python3
"""Writes the wardrobe: the skeletons of Zev and Zidudi (one 512x512 atlas page each),
the "skins" catalogue with every outfit of content/secure/skins.csv plus Default and
Casual, the region pictures of every skin as SVG (content/art/skins/) and their PNG
renderings and previews under content/assets/ (rasterised with rsvg-convert).

Run from anywhere: python3 content/tools/make_skins.py
"""
import csv
import json
import os
import shutil
import subprocess

import hero_motion

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.dirname(HERE)
SVG_DIR = os.path.join(CONTENT, "art", "skins")
ASSETS = os.path.join(CONTENT, "assets")
SKIN_ROOT = "Assets/App/Characters/Skins"
PX_PER_UNIT = 200.0
OUTLINE = "#5a3a2a"
PAGE = 512

# Regions: name -> (width, height, centre x, centre y on the figure in px, y up from the feet).
REGIONS = {
    "arm_r": (28, 96, 56, 160), "hand_r": (30, 30, 56, 104), "glove_r": (34, 34, 56, 104),
    "sleeve_r": (36, 66, 56, 178),
    "leg_l": (34, 100, -19, 60), "leg_r": (34, 100, 19, 60),
    "pants_l": (42, 92, -20, 70), "pants_r": (42, 92, 20, 70),
    "shoe_l": (50, 26, -24, 12), "shoe_r": (50, 26, 24, 12),
    "torso": (88, 110, 0, 160), "top": (106, 124, 0, 158),
    "head": (120, 116, 0, 262), "lips": (40, 20, 0, 232), "eyes": (80, 30, 0, 262),
    "brows": (80, 16, 0, 286), "glasses": (96, 32, 0, 262), "hair": (132, 76, 0, 302),
    "hat": (140, 84, 0, 334),
    "arm_l": (28, 96, -56, 160), "hand_l": (30, 30, -56, 104), "glove_l": (34, 34, -56, 104),
    "sleeve_l": (36, 66, -56, 178),
}
SLOT_ORDER = ["arm_r", "hand_r", "glove_r", "sleeve_r", "leg_l", "leg_r", "pants_l", "pants_r", "shoe_l",
              "shoe_r", "torso", "top", "head", "lips", "eyes", "brows", "glasses", "hair", "hat", "arm_l",
              "hand_l", "glove_l", "sleeve_l"]
# Bones: name -> (parent, x, y in px on the figure).
BONES = {"root": (None, 0, 0), "body": ("root", 0, 110), "head": ("body", 0, 206),
         "arm_l": ("body", -56, 208), "arm_r": ("body", 56, 208),
         "leg_l": ("root", -19, 110), "leg_r": ("root", 19, 110)}
REGION_BONE = {}
for r in REGIONS:
    if r.endswith("_l") or r.endswith("_r"):
        side = r[-1]
        REGION_BONE[r] = ("arm_" if r.split("_")[0] in ("arm", "hand", "glove", "sleeve") else "leg_") + side
    elif r in ("torso", "top"):
        REGION_BONE[r] = "body"
    else:
        REGION_BONE[r] = "head"


def pack_regions():
    """Shelf packing into the page; y counted up from the bottom row, as skeletons do."""
    placed, x, top, shelf = {}, 2, PAGE - 2, 0
    for name in sorted(REGIONS, key=lambda n: (-REGIONS[n][1], n)):
        w, h = REGIONS[name][:2]
        if x + w + 2 > PAGE:
            x, top, shelf = 2, top - shelf - 2, 0
        placed[name] = (x, top - h, w, h)
        x += w + 2
        shelf = max(shelf, h)
    return placed


def bone_world(name):
    parent, x, y = BONES[name]
    return x, y


def skeleton(char):
    page = pack_regions()
    bones = []
    for name, (parent, x, y) in BONES.items():
        bone = {"name": name}
        if parent:
            px, py = bone_world(parent)
            bone.update({"parent": parent, "x": round((x - px) / PX_PER_UNIT, 3), "y": round((y - py) / PX_PER_UNIT, 3)})
        bones.append(bone)
    slots, attachments = [], {}
    for region in SLOT_ORDER:
        w, h, cx, cy = REGIONS[region]
        bone = REGION_BONE[region]
        bx, by = bone_world(bone)
        slots.append({"name": region, "bone": bone, "attachment": region})
        attachments[region] = {region: {"region": region, "x": round((cx - bx) / PX_PER_UNIT, 3),
                                        "y": round((cy - by) / PX_PER_UNIT, 3),
                                        "width": round(w / PX_PER_UNIT, 3), "height": round(h / PX_PER_UNIT, 3)}}
    for slot, bone, after, extra in hero_motion.extra_slots():
        bx, by = bone_world(bone)
        index = next(i for i, sl in enumerate(slots) if sl["name"] == after) + 1
        slots.insert(index, {"name": slot, "bone": bone})
        attachments[slot] = {name: {"region": region, "x": round((cx - bx) / PX_PER_UNIT, 3),
                                    "y": round((cy - by) / PX_PER_UNIT, 3), "width": round(w / PX_PER_UNIT, 3),
                                    "height": round(h / PX_PER_UNIT, 3)}
                             for name, (region, cx, cy, w, h) in extra.items()}
    for slot, extra in hero_motion.extra_attachments().items():
        for name, (region, flip) in extra.items():
            a = dict(attachments[slot][region])
            if flip:
                a["height"] = -a["height"]
            attachments[slot][name] = a
    known_slots = {sl["name"] for sl in slots}
    animations = [c.data(set(BONES), known_slots) for c in hero_motion.hero_clips(char)]
    return {"name": char, "atlasPage": "characters/" + char.lower(), "atlasWidth": PAGE, "atlasHeight": PAGE,
            "regions": [{"name": n, "x": x, "y": y, "width": w, "height": h} for n, (x, y, w, h) in sorted(page.items())],
            "bones": bones, "slots": slots, "skins": [{"name": "default", "attachments": attachments}],
            "animations": animations}


def shade(hex_colour, factor):
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(c * factor))) for c in (r, g, b))


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f'{body}</svg>\n')


def rect(x, y, w, h, fill, r=6, stroke=OUTLINE):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{fill}" stroke="{stroke}" stroke-width="2"/>'


# Region drawings. Each takes the region's size and a style dictionary; coordinates are
# SVG pixels with y down.
def draw_limb(w, h, s):
    return rect(3, 2, w - 6, h - 4, s["skin"], r=(w - 6) // 2)


def draw_hand(w, h, s):
    return f'<circle cx="{w/2}" cy="{h/2}" r="{min(w,h)/2-3}" fill="{s["skin"]}" stroke="{OUTLINE}" stroke-width="2"/>'


def draw_torso(w, h, s):
    return rect(4, 2, w - 8, h - 4, s["skin"], r=18)


def draw_head(w, h, s):
    return (f'<ellipse cx="{w/2}" cy="{h/2}" rx="{w/2-3}" ry="{h/2-3}" fill="{s["skin"]}" stroke="{OUTLINE}" stroke-width="2"/>'
            f'<ellipse cx="{w/2}" cy="{h*0.66}" rx="{w*0.1}" ry="{h*0.05}" fill="{shade(s["skin"], 0.85)}"/>')


def draw_eyes(w, h, s):
    return (f'<ellipse cx="{w*0.3}" cy="{h/2}" rx="6" ry="8" fill="{s["eyes"]}"/>'
            f'<ellipse cx="{w*0.7}" cy="{h/2}" rx="6" ry="8" fill="{s["eyes"]}"/>'
            f'<circle cx="{w*0.3+2}" cy="{h/2-3}" r="2" fill="#ffffff"/><circle cx="{w*0.7+2}" cy="{h/2-3}" r="2" fill="#ffffff"/>')


def draw_brows(w, h, s):
    c = s["hairColour"]
    return (f'<path d="M {w*0.16} {h*0.7} Q {w*0.3} {h*0.1} {w*0.44} {h*0.6}" stroke="{c}" stroke-width="5" fill="none" stroke-linecap="round"/>'
            f'<path d="M {w*0.56} {h*0.6} Q {w*0.7} {h*0.1} {w*0.84} {h*0.7}" stroke="{c}" stroke-width="5" fill="none" stroke-linecap="round"/>')


def draw_lips(w, h, s):
    return f'<path d="M 6 5 Q {w/2} {h+4} {w-6} 5" stroke="{s["lips"]}" stroke-width="4" fill="none" stroke-linecap="round"/>'


def draw_hair(w, h, s):
    c = s["hairColour"]
    if s.get("long"):
        return (f'<path d="M 6 {h} Q 2 8 {w/2} 6 Q {w-2} 8 {w-6} {h} L {w-22} {h} Q {w/2} 26 22 {h} Z" '
                f'fill="{c}" stroke="{OUTLINE}" stroke-width="2"/>'
                f'<circle cx="{w-14}" cy="{h*0.45}" r="12" fill="{c}" stroke="{OUTLINE}" stroke-width="2"/>')
    return (f'<path d="M 8 {h-6} Q 4 10 {w/2} 8 Q {w-4} 10 {w-8} {h-6} Q {w*0.7} {h*0.45} {w/2} {h*0.55} '
            f'Q {w*0.3} {h*0.45} 8 {h-6} Z" fill="{c}" stroke="{OUTLINE}" stroke-width="2"/>')


def draw_top(w, h, s):
    c, t = s["top"], s["trim"]
    body = rect(3, 3, w - 6, h - 6, c, r=16)
    kind = s.get("topKind", "jacket")
    if kind == "jacket":
        body += (f'<path d="M {w/2-20} 4 L {w/2} {h*0.45} L {w/2+20} 4" fill="{t}" stroke="{OUTLINE}" stroke-width="2"/>'
                 + "".join(f'<circle cx="{w/2}" cy="{h*0.55+i*14}" r="3.5" fill="{s["button"]}"/>' for i in range(3)))
    elif kind == "stripes":
        body += "".join(f'<rect x="4" y="{14+i*22}" width="{w-8}" height="9" fill="{t}"/>' for i in range(5))
    elif kind == "sash":
        body += f'<path d="M 8 10 L {w-8} {h-20} L {w-8} {h-4} L 8 26 Z" fill="{t}"/>'
    elif kind == "vest":
        body += (f'<rect x="{w/2-14}" y="4" width="28" height="{h-8}" fill="{t}"/>'
                 f'<path d="M {w/2-14} 4 L {w/2} 30 L {w/2+14} 4" fill="#ffffff" stroke="{OUTLINE}" stroke-width="2"/>')
    elif kind == "flowers":
        body += "".join(f'<circle cx="{18+(i%3)*34}" cy="{22+(i//3)*34}" r="8" fill="{t}"/>' for i in range(9))
    elif kind == "cape":
        body += f'<path d="M 4 8 L {w/2} {h*0.3} L {w-4} 8" fill="none" stroke="{t}" stroke-width="6"/>'
    body += f'<rect x="3" y="{h-16}" width="{w-6}" height="12" rx="4" fill="{shade(c, 0.75)}"/>'
    return body


def draw_sleeve(w, h, s):
    return (rect(2, 2, w - 4, h - 4, s["top"], r=10)
            + f'<rect x="2" y="{h-14}" width="{w-4}" height="10" rx="4" fill="{s["trim"]}"/>')


def draw_pants(w, h, s):
    c = s["pants"]
    body = rect(3, 2, w - 6, h - 4, c, r=8)
    if s.get("shorts"):
        body = rect(3, 2, w - 6, h * 0.45, c, r=8)
    body += f'<rect x="{w/2-2}" y="6" width="4" height="{h*0.35}" fill="{shade(c, 0.8)}"/>'
    return body


def draw_shoe(w, h, s):
    c = s["shoes"]
    return (f'<path d="M 4 {h-4} L 4 8 Q 4 3 12 3 L {w*0.55} 3 Q {w-3} 6 {w-3} {h-8} L {w-3} {h-4} Z" '
            f'fill="{c}" stroke="{OUTLINE}" stroke-width="2"/>'
            f'<rect x="4" y="{h-8}" width="{w-7}" height="4" fill="{shade(c, 0.6)}"/>')


def draw_glove(w, h, s):
    return f'<circle cx="{w/2}" cy="{h/2}" r="{min(w,h)/2-3}" fill="{s["gloves"]}" stroke="{OUTLINE}" stroke-width="2"/>'


def draw_glasses(w, h, s):
    c = s["glasses"]
    return (f'<circle cx="{w*0.3}" cy="{h/2}" r="12" fill="{c}" fill-opacity="0.45" stroke="{OUTLINE}" stroke-width="3"/>'
            f'<circle cx="{w*0.7}" cy="{h/2}" r="12" fill="{c}" fill-opacity="0.45" stroke="{OUTLINE}" stroke-width="3"/>'
            f'<path d="M {w*0.3+12} {h/2} L {w*0.7-12} {h/2}" stroke="{OUTLINE}" stroke-width="3"/>')


def draw_hat(w, h, s):
    c, t, kind = s["hat"], s.get("hatTrim", "#ffffff"), s["hatKind"]
    dark = shade(c, 0.75)
    if kind == "cap":
        return (f'<path d="M 24 {h-14} Q 24 16 {w/2} 16 Q {w-24} 16 {w-24} {h-14} Z" fill="{c}" stroke="{OUTLINE}" stroke-width="2"/>'
                f'<rect x="14" y="{h-20}" width="{w-28}" height="12" rx="5" fill="{dark}" stroke="{OUTLINE}" stroke-width="2"/>'
                f'<rect x="{w/2-14}" y="{h-40}" width="28" height="12" rx="3" fill="{t}"/>')
    if kind == "pillbox":
        return (rect(34, 26, w - 68, h - 40, c, r=6) + f'<rect x="34" y="{h-26}" width="{w-68}" height="8" fill="{t}"/>')
    if kind == "brim":
        return (f'<ellipse cx="{w/2}" cy="{h-16}" rx="{w/2-4}" ry="12" fill="{dark}" stroke="{OUTLINE}" stroke-width="2"/>'
                + rect(38, 20, w - 76, h - 36, c, r=4) + f'<rect x="38" y="{h-34}" width="{w-76}" height="8" fill="{t}"/>')
    if kind == "feather":
        return (f'<path d="M 18 {h-14} Q 30 18 {w/2} 20 Q {w-30} 18 {w-18} {h-14} Z" fill="{c}" stroke="{OUTLINE}" stroke-width="2"/>'
                f'<path d="M {w-44} {h-30} Q {w-10} 30 {w-20} 4" stroke="{t}" stroke-width="6" fill="none" stroke-linecap="round"/>')
    if kind == "beanie":
        return (f'<path d="M 22 {h-12} Q 22 18 {w/2} 18 Q {w-22} 18 {w-22} {h-12} Z" fill="{c}" stroke="{OUTLINE}" stroke-width="2"/>'
                f'<rect x="20" y="{h-24}" width="{w-40}" height="14" rx="5" fill="{t}"/>'
                f'<circle cx="{w/2}" cy="14" r="11" fill="{t}" stroke="{OUTLINE}" stroke-width="2"/>')
    if kind == "turban":
        return (f'<ellipse cx="{w/2}" cy="{h-30}" rx="{w/2-16}" ry="{h/2-12}" fill="{c}" stroke="{OUTLINE}" stroke-width="2"/>'
                f'<path d="M 26 {h-34} Q {w/2} {h-70} {w-26} {h-24}" stroke="{dark}" stroke-width="5" fill="none"/>'
                f'<circle cx="{w/2}" cy="{h-40}" r="8" fill="{t}" stroke="{OUTLINE}" stroke-width="2"/>')
    if kind == "band":
        return f'<rect x="20" y="{h-26}" width="{w-40}" height="14" rx="6" fill="{c}" stroke="{OUTLINE}" stroke-width="2"/>'
    if kind == "wreath":
        return "".join(f'<circle cx="{26+i*15}" cy="{h-20-(6 if i%2 else 0)}" r="9" fill="{(c, t)[i%2]}" stroke="{OUTLINE}" stroke-width="1.5"/>' for i in range(7))
    if kind == "bucket":
        return (f'<path d="M 10 {h-10} L 34 24 L {w-34} 24 L {w-10} {h-10} Z" fill="{c}" stroke="{OUTLINE}" stroke-width="2"/>'
                f'<rect x="30" y="{h-34}" width="{w-60}" height="8" fill="{t}"/>')
    if kind == "horns":
        return (f'<path d="M 30 {h-10} Q 30 22 {w/2} 22 Q {w-30} 22 {w-30} {h-10} Z" fill="{c}" stroke="{OUTLINE}" stroke-width="2"/>'
                f'<path d="M 32 {h-30} Q 4 {h-40} 12 8 Q 24 {h-50} 40 {h-40} Z" fill="{t}" stroke="{OUTLINE}" stroke-width="2"/>'
                f'<path d="M {w-32} {h-30} Q {w-4} {h-40} {w-12} 8 Q {w-24} {h-50} {w-40} {h-40} Z" fill="{t}" stroke="{OUTLINE}" stroke-width="2"/>')
    if kind == "fedora":
        return (f'<ellipse cx="{w/2}" cy="{h-14}" rx="{w/2-10}" ry="10" fill="{dark}" stroke="{OUTLINE}" stroke-width="2"/>'
                f'<path d="M 36 {h-16} L 42 24 Q {w/2} 36 {w-42} 24 L {w-36} {h-16} Z" fill="{c}" stroke="{OUTLINE}" stroke-width="2"/>'
                f'<rect x="37" y="{h-30}" width="{w-74}" height="9" fill="{t}"/>')
    if kind == "captain":
        return (f'<ellipse cx="{w/2}" cy="{h-38}" rx="{w/2-10}" ry="20" fill="#ffffff" stroke="{OUTLINE}" stroke-width="2"/>'
                f'<rect x="28" y="{h-32}" width="{w-56}" height="18" rx="4" fill="{c}" stroke="{OUTLINE}" stroke-width="2"/>'
                f'<path d="M 30 {h-14} Q {w/2} {h} {w-30} {h-14} Z" fill="#222a3a"/>'
                f'<circle cx="{w/2}" cy="{h-24}" r="6" fill="{t}"/>')
    if kind == "tophat":
        return (f'<rect x="12" y="{h-18}" width="{w-24}" height="10" rx="4" fill="{c}" stroke="{OUTLINE}" stroke-width="2"/>'
                + rect(38, 4, w - 76, h - 20, c, r=3) + f'<rect x="38" y="{h-32}" width="{w-76}" height="9" fill="{t}"/>')
    if kind == "nightcap":
        return (f'<path d="M 24 {h-12} Q {w/2} 0 {w-10} 30 Q {w-40} 30 {w-24} {h-12} Z" fill="{c}" stroke="{OUTLINE}" stroke-width="2"/>'
                f'<circle cx="{w-12}" cy="30" r="9" fill="{t}" stroke="{OUTLINE}" stroke-width="2"/>'
                f'<rect x="22" y="{h-22}" width="{w-44}" height="12" rx="5" fill="{t}"/>')
    raise ValueError(kind)


DRAW = {"arm_l": draw_limb, "arm_r": draw_limb, "leg_l": draw_limb, "leg_r": draw_limb,
        "hand_l": draw_hand, "hand_r": draw_hand, "torso": draw_torso, "head": draw_head,
        "eyes": draw_eyes, "brows": draw_brows, "lips": draw_lips, "hair": draw_hair,
        "top": draw_top, "sleeve_l": draw_sleeve, "sleeve_r": draw_sleeve,
        "pants_l": draw_pants, "pants_r": draw_pants, "shoe_l": draw_shoe, "shoe_r": draw_shoe,
        "glove_l": draw_glove, "glove_r": draw_glove, "glasses": draw_glasses, "hat": draw_hat}

GROUP_REGIONS = {"Skin": ["head", "torso", "arm_l", "arm_r", "hand_l", "hand_r", "leg_l", "leg_r"],
                 "Eyes": ["eyes"], "Brows": ["brows"], "Lips": ["lips"], "Hair": ["hair"], "Hats": ["hat"],
                 "Top": ["top", "sleeve_l", "sleeve_r"], "Bottom": ["pants_l", "pants_r"],
                 "Shoes": ["shoe_l", "shoe_r"], "Gloves": ["glove_l", "glove_r"], "Glasses": ["glasses"]}

CHARS = {
    "Zev": {"skin": "#f0c49c", "eyes": "#3a2a20", "lips": "#b5544a", "hairColour": "#6b3f22",
            "top": "#2a9d8f", "trim": "#f4e3c1", "button": "#e9c46a", "pants": "#3d405b", "shoes": "#5a3a2a"},
    "Zidudi": {"skin": "#c98a5e", "eyes": "#2a1d16", "lips": "#a83e50", "hairColour": "#2b1b12", "long": True,
               "top": "#e76f51", "trim": "#f4e3c1", "button": "#e9c46a", "pants": "#264653", "shoes": "#7a2e2e"},
}

# Outfits: suit -> groups it dresses, with the look of each piece.
SUITS = {
    "Default": {"Hats": {"hatKind": "cap", "hat": "#2a9d8f", "hatTrim": "#e9c46a"}},
    "Casual": {"Top": {"topKind": "stripes", "top": "#f1faee", "trim": "#457b9d"},
               "Bottom": {"pants": "#4a6fa5"}, "Shoes": {"shoes": "#e63946"}},
    "Classic": {"Top": {"topKind": "jacket", "top": "#264653", "trim": "#ffffff", "button": "#e9c46a"},
                "Bottom": {"pants": "#1d2d3a"}, "Shoes": {"shoes": "#1b1b1b"}},
    "Bellhop": {"Hats": {"hatKind": "pillbox", "hat": "#c1121f", "hatTrim": "#e9c46a"},
                "Top": {"topKind": "jacket", "top": "#c1121f", "trim": "#e9c46a", "button": "#e9c46a"},
                "Bottom": {"pants": "#222222"}, "Gloves": {"gloves": "#ffffff"}},
    "Flamenco": {"Hats": {"hatKind": "brim", "hat": "#1b1b1b", "hatTrim": "#c1121f"},
                 "Top": {"topKind": "sash", "top": "#1b1b1b", "trim": "#c1121f"},
                 "Bottom": {"pants": "#1b1b1b"}, "Shoes": {"shoes": "#7a2e2e"}},
    "Matador": {"Hats": {"hatKind": "horns", "hat": "#1b1b1b", "hatTrim": "#1b1b1b"},
                "Top": {"topKind": "vest", "top": "#e9c46a", "trim": "#c1121f"},
                "Bottom": {"pants": "#e9c46a"}, "Shoes": {"shoes": "#c1121f"}},
    "Alpine": {"Hats": {"hatKind": "feather", "hat": "#386641", "hatTrim": "#bc4749"},
               "Top": {"topKind": "vest", "top": "#f1faee", "trim": "#386641"},
               "Bottom": {"pants": "#6f4518", "shorts": True}, "Shoes": {"shoes": "#432818"}},
    "Skier": {"Hats": {"hatKind": "beanie", "hat": "#3a86ff", "hatTrim": "#ffbe0b"},
              "Top": {"topKind": "stripes", "top": "#3a86ff", "trim": "#ffbe0b"},
              "Bottom": {"pants": "#1d3557"}, "Glasses": {"glasses": "#ff9f1c"}, "Gloves": {"gloves": "#ffbe0b"}},
    "Maharaja": {"Hats": {"hatKind": "turban", "hat": "#f4a261", "hatTrim": "#2a9d8f"},
                 "Top": {"topKind": "jacket", "top": "#fefae0", "trim": "#e9c46a", "button": "#c1121f"},
                 "Bottom": {"pants": "#fefae0"}, "Shoes": {"shoes": "#e9c46a"}},
    "Silk": {"Hats": {"hatKind": "band", "hat": "#9b5de5"},
             "Top": {"topKind": "sash", "top": "#f15bb5", "trim": "#fee440"},
             "Bottom": {"pants": "#9b5de5"}, "Shoes": {"shoes": "#fee440"}},
    "Surfer": {"Top": {"topKind": "flowers", "top": "#00bbf9", "trim": "#fee440"},
               "Bottom": {"pants": "#f15bb5", "shorts": True}, "Shoes": {"empty": True},
               "Glasses": {"glasses": "#1b1b1b"}},
    "Islander": {"Hats": {"hatKind": "wreath", "hat": "#ff006e", "hatTrim": "#ffbe0b"},
                 "Top": {"topKind": "flowers", "top": "#06d6a0", "trim": "#ff006e"},
                 "Bottom": {"pants": "#f4a261", "shorts": True}, "Shoes": {"empty": True}},
    "Fisher": {"Hats": {"hatKind": "bucket", "hat": "#e9c46a", "hatTrim": "#6f4518"},
               "Top": {"topKind": "vest", "top": "#e9c46a", "trim": "#606c38"},
               "Bottom": {"pants": "#283618"}, "Shoes": {"shoes": "#1d3557"}},
    "Viking": {"Hats": {"hatKind": "horns", "hat": "#adb5bd", "hatTrim": "#fefae0"},
               "Top": {"topKind": "cape", "top": "#7f5539", "trim": "#c1121f"},
               "Bottom": {"pants": "#5e503f"}, "Shoes": {"shoes": "#3d2c22"}, "Gloves": {"gloves": "#7f5539"}},
    "Salsa": {"Hats": {"hatKind": "fedora", "hat": "#fefae0", "hatTrim": "#c1121f"},
              "Top": {"topKind": "sash", "top": "#c1121f", "trim": "#fefae0"},
              "Bottom": {"pants": "#1b1b1b"}, "Shoes": {"shoes": "#fefae0"}},
    "Captain": {"Hats": {"hatKind": "captain", "hat": "#1d3557", "hatTrim": "#e9c46a"},
                "Top": {"topKind": "jacket", "top": "#1d3557", "trim": "#f1faee", "button": "#e9c46a"},
                "Bottom": {"pants": "#f1faee"}, "Shoes": {"shoes": "#1b1b1b"}},
    "Phantom": {"Hats": {"hatKind": "tophat", "hat": "#1b1b1b", "hatTrim": "#9d0208"},
                "Top": {"topKind": "cape", "top": "#1b1b1b", "trim": "#9d0208"},
                "Bottom": {"pants": "#1b1b1b"}, "Gloves": {"gloves": "#ffffff"}, "Glasses": {"glasses": "#ffffff"}},
    "Moonlight": {"Hats": {"hatKind": "nightcap", "hat": "#3a0ca3", "hatTrim": "#fee440"},
                  "Top": {"topKind": "stripes", "top": "#4361ee", "trim": "#b8c0ff"},
                  "Bottom": {"pants": "#4361ee"}, "Shoes": {"shoes": "#b8c0ff"}},
}
BASE_GROUPS = ["Skin", "Eyes", "Brows", "Lips", "Hair", "Top", "Bottom", "Shoes"]


def rasterise(svg_path, png_path, w, h):
    os.makedirs(os.path.dirname(png_path), exist_ok=True)
    subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h), "-o", png_path, svg_path], check=True)


def write_piece(char, group, skin_name, style, regions):
    """Writes the SVGs and PNGs of one skin; returns its catalogue entry."""
    folder = f"{SKIN_ROOT}/{char}/{group}/{skin_name}"
    entry = {"name": skin_name, "path": folder}
    if style.get("empty"):
        entry["empty"] = regions
        regions = []
    else:
        entry["regions"] = regions
    pieces = []
    for region in regions:
        w, h = REGIONS[region][:2]
        svg_path = os.path.join(SVG_DIR, char, group, skin_name, region + ".svg")
        os.makedirs(os.path.dirname(svg_path), exist_ok=True)
        with open(svg_path, "w") as f:
            f.write(svg(w, h, DRAW[region](w, h, style)))
        rasterise(svg_path, os.path.join(ASSETS, folder, region + ".png"), w, h)
        pieces.append(region)
    preview = figure_svg(char, {region: style for region in pieces}, only=pieces) if pieces else \
        svg(96, 96, rect(8, 8, 80, 80, "#f4e3c1") + f'<path d="M 24 24 L 72 72 M 72 24 L 24 72" stroke="{OUTLINE}" stroke-width="6"/>')
    write_preview(os.path.join(SVG_DIR, char, group, skin_name, "_preview.svg"), os.path.join(ASSETS, folder, "_preview.png"), preview)
    return entry


def figure_svg(char, styles, only=None):
    """The figure in its setup pose, each region drawn in the style given for it, in a
    square picture; `only` limits it to some regions (a piece's preview)."""
    shown = [r for r in SLOT_ORDER if r in styles and (only is None or r in only)]
    xs = [REGIONS[r][2] - REGIONS[r][0] / 2 for r in shown] + [REGIONS[r][2] + REGIONS[r][0] / 2 for r in shown]
    ys = [REGIONS[r][3] - REGIONS[r][1] / 2 for r in shown] + [REGIONS[r][3] + REGIONS[r][1] / 2 for r in shown]
    left, right, bottom, top = min(xs) - 6, max(xs) + 6, min(ys) - 6, max(ys) + 6
    size = max(right - left, top - bottom)
    cx, cy = (left + right) / 2, (bottom + top) / 2
    body = ""
    for r in shown:
        w, h, x, y = REGIONS[r]
        tx = x - w / 2 - (cx - size / 2)
        ty = (cy + size / 2) - (y + h / 2)
        body += f'<g transform="translate({tx:.1f},{ty:.1f})">{DRAW[r](w, h, styles[r])}</g>'
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 {size:.1f} {size:.1f}">{body}</svg>\n'


def write_preview(svg_path, png_path, text):
    os.makedirs(os.path.dirname(svg_path), exist_ok=True)
    with open(svg_path, "w") as f:
        f.write(text)
    rasterise(svg_path, png_path, 256, 256)


def write_base_page(char, style, sheet):
    """The character's own atlas page, as sprites "characters/<char>/<region>": the base
    skins, and empty pictures for the regions that only clothes paint."""
    folder = os.path.join(CONTENT, "art", "sprites", "characters", char.lower())
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    based = {r for g in BASE_GROUPS for r in GROUP_REGIONS[g]}
    for region, (w, h, _, _) in REGIONS.items():
        body = DRAW[region](w, h, style) if region in based else ""
        with open(os.path.join(folder, region + ".svg"), "w") as f:
            f.write(svg(w, h, body))
        sheet["sprites"][f"characters/{char.lower()}/{region}"] = {}


def main():
    outfits = {}
    with open(os.path.join(CONTENT, "secure", "skins.csv")) as f:
        for row in csv.DictReader(f):
            char, _, suit = row["id"].split("/")
            outfits.setdefault(char, ["Default", "Casual"]).append(suit)
    for folder in (SVG_DIR, os.path.join(ASSETS, SKIN_ROOT)):
        shutil.rmtree(folder, ignore_errors=True)
    catalogue = {"chars": []}
    os.makedirs(os.path.join(CONTENT, "resources", "Skeletons"), exist_ok=True)
    sheet_path = os.path.join(CONTENT, "art", "sheet.json")
    with open(sheet_path) as f:
        sheet = json.load(f)
    for char, suits in outfits.items():
        base_style = CHARS[char]
        with open(os.path.join(CONTENT, "resources", "Skeletons", char + ".json"), "w") as f:
            json.dump(skeleton(char), f, indent=1)
            f.write("\n")
        write_base_page(char, base_style, sheet)
        groups = {}
        for group in BASE_GROUPS:
            groups.setdefault(group, []).append(write_piece(char, group, "Base", base_style, GROUP_REGIONS[group]))
        suit_names = []
        for suit in suits:
            pieces = SUITS[suit]
            if char == "Zidudi" and suit == "Default":
                pieces = {}  # Zidudi starts in her base look
            suit_names.append(suit)
            look = {}
            for group, style in pieces.items():
                merged = dict(base_style, **style)
                groups.setdefault(group, []).append(write_piece(char, group, suit, merged, GROUP_REGIONS[group]))
            for group, regions in GROUP_REGIONS.items():
                style = dict(base_style, **pieces[group]) if group in pieces else (base_style if group in BASE_GROUPS else None)
                if style and not style.get("empty"):
                    look.update({r: style for r in regions})
            look.update({r: base_style for r in GROUP_REGIONS["Skin"]})
            suit_dir = f"{SKIN_ROOT}/{char}/Suits/{suit}"
            write_preview(os.path.join(SVG_DIR, char, "Suits", suit, "_preview.svg"),
                          os.path.join(ASSETS, suit_dir, "_preview.png"), figure_svg(char, look))
        catalogue["chars"].append({"name": char, "suits": suit_names,
                                   "groups": [{"name": g, "skins": s} for g, s in groups.items()]})
    with open(sheet_path, "w") as f:
        json.dump(sheet, f, indent=2)
        f.write("\n")
    with open(os.path.join(CONTENT, "resources", "skins.json"), "w") as f:
        json.dump(catalogue, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
