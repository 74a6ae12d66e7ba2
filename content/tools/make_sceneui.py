#!/usr/bin/env python3
"""Writes the in-scene pieces of a level: the SVG art of the order bubbles, timers,
clouds, marks, item icons and the upgrade effect (content/art/sprites/sceneui/ and
content/art/sprites/fx/), their sprite list (content/art/sheets/sceneui.json), and the
templates the game builds them from (content/resources/SceneUI/, content/resources/Fx/,
and the heroes' queue marks in content/resources/Components/) with the timers' animator
and clips.

Run from anywhere: python3 content/tools/make_sceneui.py
"""
import json
import math
import os
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import sceneui_items as items  # noqa: E402
from sceneui_items import O, shade, svg, stroke  # noqa: E402

CONTENT = os.path.dirname(HERE)
SPRITES = os.path.join(CONTENT, "art", "sprites")
SHEET = os.path.join(CONTENT, "art", "sheets", "sceneui.json")
RESOURCES = os.path.join(CONTENT, "resources")

LAYER = 20  # the sorting layer of the in-scene pieces (View::SceneUI::sceneUiLayer)
PX = 100.0  # pixels to the scene unit

STATE_RING = {"green": "#5cc45a", "yellow": "#f5c33b", "red": "#e8513f", "gray": "#a9a39b"}
# What the elapsed part of the ring shows in each state: a pale shade of its colour.
STATE_FRONT = {"green": (0.85, 0.93, 0.83, 1), "yellow": (0.98, 0.93, 0.77, 1), "red": (0.97, 0.82, 0.79, 1),
               "gray": (0.86, 0.85, 0.83, 1)}
BUBBLE_FILL = {"zev": "#fffaf0", "zidudi": "#eaf4ff"}

sprites = {}  # key -> svg text
pivots = {}


def add(key, text, pivot=None):
    sprites[key] = text
    if pivot:
        pivots[key] = pivot


# --- Order bubbles (128 x 128, the circle in the middle so that the ring's fill turns about it)

C, R_BODY, R_RING_OUT, R_RING_IN = 64, 44, 40, 31


def circle_point(angle_deg, r=R_BODY):
    a = math.radians(angle_deg)
    return C + r * math.cos(a), C - r * math.sin(a)  # y down


def bubble_outline(tail):
    """The body circle merged with its tail: tail = (angle1, angle2, tip)."""
    a1, a2, tip = tail
    x1, y1 = circle_point(a1)
    x2, y2 = circle_point(a2)
    return (f"M{x1:.1f} {y1:.1f} L{tip[0]} {tip[1]} L{x2:.1f} {y2:.1f} "
            f"A{R_BODY} {R_BODY} 0 1 1 {x1:.1f} {y1:.1f} Z")


TAILS = {"zev": (238, 206, (10, 120)), "zidudi": (283, 257, (64, 126))}


def bubble(kind, state):
    path = bubble_outline(TAILS[kind])
    ring = STATE_RING[state]
    r_mid = (R_RING_OUT + R_RING_IN) / 2
    return svg(
        f'<path d="{path}" transform="translate(2 3)" fill="#000" opacity="0.16"/>'
        f'<path d="{path}" fill="{BUBBLE_FILL[kind]}" stroke="{O}" stroke-width="4" stroke-linejoin="round"/>'
        f'<circle cx="{C}" cy="{C}" r="{r_mid}" fill="none" stroke="{ring}" stroke-width="{R_RING_OUT - R_RING_IN}"/>'
        f'<circle cx="{C}" cy="{C}" r="{R_RING_OUT}" fill="none" stroke="{shade(ring, 0.75)}" stroke-width="1.5"/>'
        f'<circle cx="{C}" cy="{C}" r="{R_RING_IN}" fill="{BUBBLE_FILL[kind]}" stroke="{shade(ring, 0.75)}" '
        f'stroke-width="1.5"/>'
        f'<path d="M{C - 26} {C - 16} A30 30 0 0 1 {C - 10} {C - 28}" fill="none" stroke="#fff" stroke-width="4" '
        f'stroke-linecap="round" opacity="0.8"/>', 128)


def bubble_front():
    r_mid = (R_RING_OUT + R_RING_IN) / 2
    return svg(f'<circle cx="{C}" cy="{C}" r="{r_mid}" fill="none" stroke="#ffffff" '
               f'stroke-width="{R_RING_OUT - R_RING_IN - 1}"/>', 128)


def smile_badge():
    return svg(
        f'<circle cx="22" cy="23" r="18" fill="#000" opacity="0.15"/>'
        f'<circle cx="21" cy="21" r="18" fill="#ffd23f" {stroke(3)}/>'
        f'<circle cx="15" cy="17" r="2.6" fill="{O}"/><circle cx="27" cy="17" r="2.6" fill="{O}"/>'
        f'<path d="M11 24 Q21 34 31 24" fill="none" {stroke(3)}/>'
        f'<path d="M9 13 A14 14 0 0 1 17 6" fill="none" stroke="#fff6c8" stroke-width="3" stroke-linecap="round"/>', 44)


# --- Scene timers (72 x 72)

TIMERS = {
    # kind: (template name, icon, track colour, fill colour)
    "common": ("SimpleTimer", "clock", (0.22, 0.33, 0.24, 0.55), (0.36, 0.79, 0.40, 1)),
    "booster": ("TimeBoosterTimer", "booster", (0.16, 0.26, 0.42, 0.55), (0.30, 0.70, 1.0, 1)),
    "fire": ("FireTimer", "fire", (0.40, 0.20, 0.10, 0.55), (1.0, 0.58, 0.18, 1)),
    "cold": ("ColdTimer", "cold", (0.17, 0.30, 0.40, 0.55), (0.49, 0.84, 0.98, 1)),
    "sleep": ("SleepTimer", "sleep", (0.24, 0.18, 0.38, 0.55), (0.66, 0.55, 0.98, 1)),
}


def timer_plate():
    return svg(f'<circle cx="37" cy="38" r="33" fill="#000" opacity="0.16"/>'
               f'<circle cx="36" cy="36" r="33" fill="#fffaf0" {stroke(3.5)}/>', 72)


def timer_ring():
    return svg('<circle cx="36" cy="36" r="26.5" fill="none" stroke="#ffffff" stroke-width="8"/>', 72)


def timer_icon(kind):
    if kind == "clock":
        body = (f'<circle cx="18" cy="18" r="12" fill="#ffffff" {stroke(2.5)}/>'
                f'<path d="M18 10 L18 18 L24 21" fill="none" {stroke(2.5)}/>')
    elif kind == "booster":
        body = (f'<circle cx="18" cy="18" r="12" fill="#ffffff" {stroke(2.5)}/>'
                f'<path d="M20 8 L12 20 L18 20 L15 29 L25 15 L19 15 Z" fill="#4db3ff" {stroke(2)}/>')
    elif kind == "fire":
        body = (f'<path d="M18 31 Q7 30 8 20 Q9 13 14 8 Q14 14 18 15 Q17 9 22 4 Q24 12 27 16 Q30 22 27 27 Q24 31 18 31 Z" '
                f'fill="#ff8a2a" {stroke(2.5)}/>'
                f'<path d="M18 29 Q13 28 14 23 Q15 19 18 17 Q19 21 22 22 Q23 27 18 29 Z" fill="#ffd54a"/>')
    elif kind == "cold":
        arms = "".join(
            f'<path d="M18 18 L{18 + 12 * math.cos(math.radians(a)):.1f} {18 - 12 * math.sin(math.radians(a)):.1f}" '
            f'fill="none" stroke="{O}" stroke-width="5" stroke-linecap="round"/>'
            f'<path d="M18 18 L{18 + 12 * math.cos(math.radians(a)):.1f} {18 - 12 * math.sin(math.radians(a)):.1f}" '
            f'fill="none" stroke="#bfeaff" stroke-width="2.5" stroke-linecap="round"/>' for a in (90, 30, 330, 270, 210, 150))
        body = arms + f'<circle cx="18" cy="18" r="3.5" fill="#ffffff" {stroke(2)}/>'
    else:  # sleep
        body = (f'<path d="M22 6 A12 12 0 1 0 30 24 A10 10 0 1 1 22 6 Z" fill="#ffe27a" {stroke(2.5)}/>'
                f'<text x="23" y="15" font-family="DejaVu Sans" font-weight="bold" font-size="9" fill="{O}">z</text>')
    return svg(body, 36)


def timer_pause():
    return svg(f'<circle cx="12" cy="12" r="10" fill="#8e8a84" {stroke(2.5)}/>'
               f'<path d="M9 7.5 L9 16.5 M15 7.5 L15 16.5" stroke="#ffffff" stroke-width="3" stroke-linecap="round"/>', 24)


# --- Clouds

def thought_cloud():
    puffs = [(34, 46, 22), (58, 34, 26), (86, 34, 24), (108, 48, 20), (92, 64, 22), (62, 68, 24), (38, 64, 20)]
    shapes = "".join(f'<circle cx="{x}" cy="{y}" r="{r}"/>' for x, y, r in puffs)
    outlines = "".join(f'<circle cx="{x}" cy="{y}" r="{r + 3}"/>' for x, y, r in puffs)
    return svg(
        f'<g transform="translate(3 4)" fill="#000" opacity="0.15">{shapes}'
        f'<circle cx="26" cy="94" r="9"/><circle cx="12" cy="108" r="5"/></g>'
        f'<g fill="{O}">{outlines}'
        f'<circle cx="26" cy="92" r="11"/><circle cx="12" cy="106" r="7"/></g>'
        f'<g fill="#ffffff">{shapes}<circle cx="26" cy="92" r="8"/><circle cx="12" cy="106" r="4"/></g>'
        '<path d="M34 34 A14 14 0 0 1 48 26" fill="none" stroke="#e9f2f6" stroke-width="4" stroke-linecap="round"/>'
        '<path d="M52 80 Q72 86 96 76" fill="none" stroke="#dfe8ee" stroke-width="4" stroke-linecap="round"/>', 140)


def cross(cx, cy, r=11):
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#e8513f" {stroke(2.5)}/>'
            f'<path d="M{cx - 5} {cy - 5} L{cx + 5} {cy + 5} M{cx + 5} {cy - 5} L{cx - 5} {cy + 5}" stroke="#fff" '
            f'stroke-width="3" stroke-linecap="round"/>')


def bed(blanket, cx=34, cy=40, symbol=""):
    return (f'<rect x="{cx - 26}" y="{cy - 20}" width="8" height="34" rx="3" fill="#a8683a" {stroke(2.5)}/>'
            f'<rect x="{cx - 20}" y="{cy - 2}" width="48" height="14" rx="4" fill="#c98a52" {stroke(2.5)}/>'
            f'<rect x="{cx - 16}" y="{cy - 12}" width="14" height="10" rx="4" fill="#ffffff" {stroke(2.5)}/>'
            f'<path d="M{cx - 2} {cy - 8} L{cx + 26} {cy - 8} Q{cx + 30} {cy - 8} {cx + 30} {cy - 4} L{cx + 30} {cy + 4} '
            f'L{cx - 2} {cy + 4} Z" fill="{blanket}" {stroke(2.5)}/>' + symbol)


def no_room_icon():
    return svg(bed("#7fb3e0", 34, 44) + cross(62, 22), 80)


def busy_hands_icon():
    mitten = ('<path d="M0 0 Q-2 -18 8 -20 Q16 -21 17 -12 L18 -4 Q24 -10 27 -5 Q29 -2 24 4 L18 12 Q12 18 4 14 '
              'Q-1 10 0 0 Z" fill="#ffd9b8" stroke="#5a3a2a" stroke-width="2.5" stroke-linejoin="round"/>')
    box = f'<rect x="-12" y="-34" width="22" height="16" rx="3" fill="#f5c33b" {stroke(2.5)}/>'
    return svg(f'<g transform="translate(14 50)">{box}{mitten}</g>'
               f'<g transform="translate(66 50) scale(-1 1)">{box}{mitten}</g>' + cross(40, 22, 10), 80)


def gear(cx, cy, r, teeth, colour):
    pts = []
    for i in range(teeth * 2):
        a = math.pi * i / teeth
        rr = r if i % 2 == 0 else r * 0.78
        for da in (-0.22, 0.22):
            pts.append((cx + rr * math.cos(a + da * math.pi / teeth), cy + rr * math.sin(a + da * math.pi / teeth)))
    d = "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in pts) + " Z"
    return (f'<path d="{d}" fill="{colour}" {stroke(2.5)}/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r * 0.32:.1f}" fill="#ffffff" {stroke(2.5)}/>')


def gears_icon():
    return svg(gear(32, 44, 20, 8, "#9fb3c8") + gear(56, 26, 14, 6, "#f5c33b"), 80)


def say_body():
    return svg(f'<rect x="4" y="6" width="56" height="54" rx="18" fill="#000" opacity="0.15"/>'
               f'<rect x="2" y="2" width="56" height="54" rx="18" fill="#ffffff" {stroke(3.5)}/>', 64)


def say_tail():
    return svg(f'<path d="M2 0 L30 0 L12 22 Z" fill="#ffffff"/>'
               f'<path d="M2 1 L12 22 L30 1" fill="none" {stroke(3.5)}/>', 32)


# --- Marks

def attention_ring():
    return svg('<circle cx="60" cy="60" r="50" fill="none" stroke="#fff3b0" stroke-width="14" opacity="0.45"/>'
               '<circle cx="60" cy="60" r="50" fill="none" stroke="#ffd23f" stroke-width="7"/>'
               '<circle cx="60" cy="60" r="50" fill="none" stroke="#fffbe6" stroke-width="2"/>', 120)


def luggage_spot():
    return svg('<ellipse cx="50" cy="30" rx="44" ry="22" fill="#ffffff" opacity="0.25"/>'
               '<ellipse cx="50" cy="30" rx="44" ry="22" fill="none" stroke="#ffffff" stroke-width="4" '
               'stroke-dasharray="10 7" stroke-linecap="round" opacity="0.9"/>', 100).replace(
        'width="100" height="100" viewBox="0 0 100 100"', 'width="100" height="60" viewBox="0 0 100 60"')


# --- Zidudi's service icons (80 x 80)

def key_icon():
    return svg(items.shadow(40, 72, 22, 4) +
               f'<circle cx="26" cy="30" r="14" fill="#ffd23f" {stroke()}/>'
               f'<circle cx="26" cy="30" r="5" fill="#eaf4ff" {stroke(2.5)}/>'
               f'<path d="M36 40 L60 64 M50 54 L56 48 M56 60 L62 54" fill="none" {stroke(7)}/>'
               f'<path d="M36 40 L60 64 M50 54 L56 48 M56 60 L62 54" fill="none" stroke="#ffd23f" stroke-width="3.5" '
               f'stroke-linecap="round"/>'
               f'<path d="M44 14 L66 14 L66 30 L44 30 L38 22 Z" fill="#ffffff" {stroke(2.5)}/>'
               f'<circle cx="44" cy="22" r="2" fill="{O}"/>', 80)


def check_out_icon():
    return svg(f'<g transform="translate(-8 6) scale(0.85)">{items.suitcase("#b0703a")}</g>'
               f'<path d="M46 40 L70 40 M60 30 L70 40 L60 50" fill="none" {stroke(9)}/>'
               f'<path d="M46 40 L70 40 M60 30 L70 40 L60 50" fill="none" stroke="#5cc45a" stroke-width="5" '
               f'stroke-linecap="round" stroke-linejoin="round"/>', 80)


def taxi_icon():
    return svg(items.shadow(40, 70, 32, 5) +
               f'<path d="M10 50 L14 36 Q16 30 24 30 L56 30 Q64 30 66 36 L70 50 Z" fill="#ffd23f" {stroke()}/>'
               f'<rect x="6" y="46" width="68" height="16" rx="6" fill="#ffd23f" {stroke()}/>'
               f'<path d="M20 44 L23 35 L38 35 L38 44 Z M42 35 L57 35 L60 44 L42 44 Z" fill="#bfe3f5" {stroke(2)}/>'
               f'<rect x="30" y="20" width="20" height="9" rx="2" fill="#ffffff" {stroke(2.5)}/>'
               f'<path d="M6 54 L74 54" stroke="{O}" stroke-width="2" stroke-dasharray="5 4"/>'
               f'<circle cx="22" cy="62" r="7" fill="#3b3b3b" {stroke(2.5)}/><circle cx="58" cy="62" r="7" fill="#3b3b3b" {stroke(2.5)}/>'
               '<circle cx="22" cy="62" r="2.5" fill="#c8c8c8"/><circle cx="58" cy="62" r="2.5" fill="#c8c8c8"/>', 80)


def fireplace_icon():
    return svg(items.shadow(40, 72, 30, 5) +
               f'<rect x="10" y="14" width="60" height="56" rx="4" fill="#9a8a7a" {stroke()}/>'
               f'<rect x="6" y="10" width="68" height="10" rx="3" fill="#7a5a3a" {stroke()}/>'
               f'<path d="M20 70 L20 42 Q20 30 40 30 Q60 30 60 42 L60 70 Z" fill="#3a2620" {stroke()}/>'
               f'<path d="M40 66 Q26 64 28 52 Q30 44 36 38 Q36 46 40 46 Q40 38 46 32 Q48 42 52 48 Q56 58 50 63 Q46 66 40 66 Z" '
               f'fill="#ff8a2a" {stroke(2)}/>'
               '<path d="M40 64 Q34 62 35 56 Q36 52 40 49 Q41 54 45 56 Q46 62 40 64 Z" fill="#ffd54a"/>'
               '<path d="M14 30 L20 30 M14 44 L20 44 M60 30 L66 30 M60 44 L66 44 M60 58 L66 58 M14 58 L20 58" '
               'stroke="#7a6a5a" stroke-width="2"/>', 80)


def parking_icon():
    return svg(items.shadow(40, 72, 18, 4) +
               f'<path d="M40 44 L40 68" {stroke(7)}/><path d="M40 44 L40 68" stroke="#c8c8c8" stroke-width="3"/>'
               f'<rect x="16" y="8" width="48" height="42" rx="10" fill="#3f7fd9" {stroke()}/>'
               f'<rect x="21" y="13" width="38" height="32" rx="7" fill="none" stroke="#ffffff" stroke-width="2.5"/>'
               '<path d="M33 40 L33 19 L42 19 Q50 19 50 26 Q50 33 42 33 L33 33" fill="none" stroke="#ffffff" '
               'stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>', 80)


def camera_icon():
    return svg(items.shadow(40, 70, 30, 5) +
               f'<rect x="8" y="24" width="64" height="40" rx="8" fill="#4a4f5a" {stroke()}/>'
               f'<path d="M26 24 L30 16 L50 16 L54 24 Z" fill="#4a4f5a" {stroke()}/>'
               f'<circle cx="40" cy="44" r="14" fill="#d9dde3" {stroke()}/>'
               f'<circle cx="40" cy="44" r="8" fill="#3f7fd9" {stroke(2.5)}/>'
               '<circle cx="37" cy="41" r="2.5" fill="#ffffff"/>'
               f'<rect x="58" y="30" width="8" height="5" rx="2" fill="#ffd23f" {stroke(1.5)}/>', 80)


def souvenir_rack_icon():
    return svg(items.souvenirs(), 80)


# The rooms' colours with a sign of their own, for players who tell colours apart badly.
ROOM_COLOURS = {
    "red": ("#e8513f", "heart"), "green": ("#5cc45a", "leaf"), "yellow": ("#f5c33b", "star"),
    "blue": ("#3f7fd9", "drop"), "magenta": ("#d94aa8", "diamond"), "turquoise": ("#2fbfb0", "wave"),
    "orange": ("#ff8a2a", "sun"), "pink": ("#f59ac0", "flower"), "violet": ("#8a5ad9", "moon"),
    "beige": ("#d9c29a", "square"), "grey": ("#9aa0a8", "circle"), "black": ("#3a3a3f", "triangle"),
}


def room_symbol(sign, cx, cy):
    w = 'fill="#ffffff" stroke="#5a3a2a" stroke-width="1.5" stroke-linejoin="round"'
    shapes = {
        "heart": f'<path d="M{cx} {cy + 5} Q{cx - 8} {cy - 1} {cx - 4} {cy - 5} Q{cx} {cy - 6} {cx} {cy - 2} '
                 f'Q{cx} {cy - 6} {cx + 4} {cy - 5} Q{cx + 8} {cy - 1} {cx} {cy + 5} Z" {w}/>',
        "leaf": f'<path d="M{cx - 6} {cy + 5} Q{cx - 6} {cy - 6} {cx + 6} {cy - 6} Q{cx + 6} {cy + 5} {cx - 6} {cy + 5} Z" {w}/>',
        "star": f'<path d="M{cx} {cy - 6} L{cx + 2} {cy - 2} L{cx + 6} {cy - 1} L{cx + 3} {cy + 2} L{cx + 4} {cy + 6} '
                f'L{cx} {cy + 4} L{cx - 4} {cy + 6} L{cx - 3} {cy + 2} L{cx - 6} {cy - 1} L{cx - 2} {cy - 2} Z" {w}/>',
        "drop": f'<path d="M{cx} {cy - 7} Q{cx + 6} {cy} {cx + 4} {cy + 3} Q{cx} {cy + 8} {cx - 4} {cy + 3} '
                f'Q{cx - 6} {cy} {cx} {cy - 7} Z" {w}/>',
        "diamond": f'<path d="M{cx} {cy - 6} L{cx + 6} {cy} L{cx} {cy + 6} L{cx - 6} {cy} Z" {w}/>',
        "wave": f'<path d="M{cx - 7} {cy} q3.5 -5 7 0 q3.5 5 7 0" fill="none" stroke="#ffffff" stroke-width="3" '
                f'stroke-linecap="round"/>',
        "sun": f'<circle cx="{cx}" cy="{cy}" r="4" {w}/>' + "".join(
            f'<path d="M{cx + 5.5 * math.cos(a):.1f} {cy + 5.5 * math.sin(a):.1f} L{cx + 7.5 * math.cos(a):.1f} '
            f'{cy + 7.5 * math.sin(a):.1f}" stroke="#ffffff" stroke-width="2" stroke-linecap="round"/>'
            for a in [i * math.pi / 4 for i in range(8)]),
        "flower": "".join(f'<circle cx="{cx + 3.5 * math.cos(a):.1f}" cy="{cy + 3.5 * math.sin(a):.1f}" r="2.8" {w}/>'
                          for a in [i * 2 * math.pi / 5 for i in range(5)]) + f'<circle cx="{cx}" cy="{cy}" r="2" fill="#ffd23f"/>',
        "moon": f'<path d="M{cx + 2} {cy - 6} A6 6 0 1 0 {cx + 5} {cy + 4} A5 5 0 1 1 {cx + 2} {cy - 6} Z" {w}/>',
        "square": f'<rect x="{cx - 5}" y="{cy - 5}" width="10" height="10" rx="1.5" {w}/>',
        "circle": f'<circle cx="{cx}" cy="{cy}" r="5.5" {w}/>',
        "triangle": f'<path d="M{cx} {cy - 6} L{cx + 6} {cy + 5} L{cx - 6} {cy + 5} Z" {w}/>',
    }
    return shapes[sign]


def room_icon(colour, sign):
    # A bed with the room's blanket, and the door key's tag in the same colour.
    return svg(items.shadow(40, 68, 30, 5) + bed(colour, 30, 48, room_symbol(sign, 44, 46)) +
               f'<path d="M50 10 L70 10 L70 26 L50 26 L44 18 Z" fill="{colour}" {stroke(2.5)}/>' +
               room_symbol(sign, 60, 18), 80)


# --- The upgrade effect

def particle_white():
    return svg('<circle cx="8" cy="8" r="7" fill="#ffffff" opacity="0.35"/><circle cx="8" cy="8" r="4.5" fill="#ffffff"/>',
               16)


def star():
    return svg('<path d="M16 1 Q18 14 31 16 Q18 18 16 31 Q14 18 1 16 Q14 14 16 1 Z" fill="#fff6b0" '
               'stroke="#ffd23f" stroke-width="1.5" stroke-linejoin="round"/>'
               '<circle cx="16" cy="16" r="3" fill="#ffffff"/>', 32)


def smoke_puff():
    puffs = [(50, 92, 34), (90, 74, 42), (132, 90, 34), (72, 110, 30), (112, 112, 30), (92, 44, 28), (56, 56, 24),
             (128, 52, 24)]
    base = "".join(f'<circle cx="{x}" cy="{y}" r="{r}"/>' for x, y, r in puffs)
    light = "".join(f'<circle cx="{x - r * 0.2:.0f}" cy="{y - r * 0.25:.0f}" r="{r * 0.72:.0f}"/>' for x, y, r in puffs)
    outlines = "".join(f'<circle cx="{x}" cy="{y}" r="{r + 3}"/>' for x, y, r in puffs)
    return svg(f'<g fill="{O}" opacity="0.9">{outlines}</g>'
               f'<g fill="#d7dbe0">{base}</g><g fill="#f4f6f8">{light}</g>', 180).replace(
        'width="180" height="180" viewBox="0 0 180 180"', 'width="180" height="150" viewBox="0 0 180 150"')


def write_art():
    for kind in ("zev", "zidudi"):
        for state in STATE_RING:
            add(f"sceneui/bubble_{kind}_{state}", bubble(kind, state))
    add("sceneui/bubble_front", bubble_front())
    add("sceneui/smile_badge", smile_badge())
    add("sceneui/timer_plate", timer_plate())
    add("sceneui/timer_ring", timer_ring())
    for icon in ("clock", "booster", "fire", "cold", "sleep"):
        add(f"sceneui/timer_icon_{icon}", timer_icon(icon))
    add("sceneui/timer_pause", timer_pause())
    add("sceneui/cloud_thought", thought_cloud(), [0.086, 0.243])
    add("sceneui/cloud_icon_noroom", no_room_icon())
    add("sceneui/cloud_icon_busyhands", busy_hands_icon())
    add("sceneui/cloud_icon_gears", gears_icon())
    add("sceneui/say_body", say_body())
    add("sceneui/say_tail", say_tail())
    add("sceneui/attention_ring", attention_ring())
    add("sceneui/luggage_spot", luggage_spot())
    for name, draw in items.ITEMS.items():
        add(f"sceneui/items/{name}", items.svg(draw()))
    add("sceneui/orders/checkIn", key_icon())
    add("sceneui/orders/checkOut", check_out_icon())
    add("sceneui/orders/llTaxi", taxi_icon())
    add("sceneui/orders/bcFireplace", fireplace_icon())
    add("sceneui/orders/rpParking", parking_icon())
    add("sceneui/orders/riSouvenirRack", souvenir_rack_icon())
    add("sceneui/orders/trCamera", camera_icon())
    for colour, (hex_colour, sign) in ROOM_COLOURS.items():
        add(f"sceneui/orders/room_{colour}", room_icon(hex_colour, sign))
    add("fx/particle_white", particle_white())
    add("fx/star", star())
    add("fx/smoke_puff", smoke_puff())

    # "fx" is shared with other scripts (the confetti's pieces): only this script's
    # own folder is written anew from nothing.
    shutil.rmtree(os.path.join(SPRITES, "sceneui"), ignore_errors=True)
    for key, text in sprites.items():
        path = os.path.join(SPRITES, key + ".svg")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(text)
    sheet = {"sprites": {key: ({"pivot": pivots[key]} if key in pivots else {}) for key in sorted(sprites)}}
    os.makedirs(os.path.dirname(SHEET), exist_ok=True)
    with open(SHEET, "w") as f:
        json.dump(sheet, f, indent=1)
        f.write("\n")


# --- Templates

def obj(name, position=None, components=None, children=None, scale=None, active=None):
    o = {"name": name}
    if active is not None:
        o["active"] = active
    if position is not None:
        o["position"] = position
    if scale is not None:
        o["scale"] = scale
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def sprite(key, order=0, colour=None, material=None, flip=False):
    c = {"type": "SpriteRenderer", "sprite": key, "sortingLayer": LAYER, "sortingOrder": order}
    if colour:
        c["color"] = colour
    if flip:
        c["flipX"] = True
    if material:
        c["material"] = material
    return c


def ref(path):
    return {"ref": path}


def rect(anchor_min, anchor_max, pivot, size, position):
    return {"anchorMin": anchor_min, "anchorMax": anchor_max, "pivot": pivot, "sizeDelta": size,
            "anchoredPosition": position}


def ui(name, r, components=None, children=None):
    o = {"name": name, "rect": r}
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def order_timer(kind, flip):
    return {"type": "OrderTimer",
            "greenBackSprite": f"sceneui/bubble_{kind}_green", "yellowBackSprite": f"sceneui/bubble_{kind}_yellow",
            "redBackSprite": f"sceneui/bubble_{kind}_red", "grayBackSprite": f"sceneui/bubble_{kind}_gray",
            "frontSprite": "sceneui/bubble_front",
            "greenFrontColor": list(STATE_FRONT["green"]), "yellowFrontColor": list(STATE_FRONT["yellow"]),
            "redFrontColor": list(STATE_FRONT["red"]), "grayFrontColor": list(STATE_FRONT["gray"]),
            "flipXAxis": flip}


def zev_order(left):
    # The bubble opens beside the head, its tail towards the guest.
    side = -1 if left else 1
    root = "GuestZevOrderLeft" if left else "GuestZevOrder"
    timer = order_timer("zev", left)
    timer["sprite"] = ref(f"{root}/Container/Bubble")
    return obj(root, [0, 0, 0], [
        {"type": "GuestZevOrder", "orderContainer": ref(f"{root}/Container"),
         "orderTimer": ref(f"{root}/Container/Bubble"), "orderItemContainer": ref(f"{root}/Container/Item"),
         "likePos": ref(f"{root}/Container/LikePos"), "coinsPos": ref(f"{root}/Container/CoinsPos")}],
        [obj("Container", [0, 0, 0], children=[
            obj("Bubble", [0.5 * side, 0.5, 0], [sprite("sceneui/bubble_zev_green", 0, flip=left), timer]),
            obj("Item", [0.5 * side, 0.5, -0.02], scale=[0.72, 0.72, 1]),
            obj("LikePos", [0.5 * side - 0.35, 1.0, -0.03]),
            obj("CoinsPos", [0.5 * side + 0.35, 1.0, -0.03]),
        ])])


def zidudi_order():
    root = "GuestZidudiOrder"
    timer = order_timer("zidudi", False)
    timer["sprite"] = ref(f"{root}/Container/Bubble")
    return obj(root, [0, 0, 0], [
        {"type": "GuestZidudiOrder", "orderContainer": ref(f"{root}/Container"),
         "orderTimer": ref(f"{root}/Container/Bubble"), "orderSprite": ref(f"{root}/Container/Icon"),
         "smileIcon": ref(f"{root}/Container/Smile"), "likePos": ref(f"{root}/Container/LikePos"),
         "smilePos": ref(f"{root}/Container/SmilePos"), "coinsPos": ref(f"{root}/Container/CoinsPos"),
         "thankYouPos": ref(f"{root}/Container/ThankYouPos")}],
        [obj("Container", [0, 0, 0], children=[
            obj("Bubble", [0, 0.62, 0], [sprite("sceneui/bubble_zidudi_green", 0), timer]),
            obj("Icon", [0, 0.62, -0.02], [sprite("sceneui/orders/checkIn", 2)], scale=[0.72, 0.72, 1]),
            obj("Smile", [0.4, 0.98, -0.03], [sprite("sceneui/smile_badge", 3)]),
            obj("LikePos", [-0.35, 1.15, -0.04]),
            obj("SmilePos", [0.4, 1.15, -0.04]),
            obj("CoinsPos", [0, 1.25, -0.04]),
            obj("ThankYouPos", [0, 1.45, -0.04]),
        ])])


def simple_timer(kind):
    name, icon, back, front = TIMERS[kind]
    return obj(name, [0, 0, 0], [
        {"type": "SimpleTimer", "animator": ref(name), "greenBack": list(back), "greenFront": list(front),
         "greenFrontInactive": [0.62, 0.62, 0.6, 1], "inactiveObj": ref(f"{name}/Pause"),
         "sprite": ref(f"{name}/Ring")},
        {"type": "Animator", "controllerAsset": "SceneUI/Timers/SimpleTimerAnimator"},
        {"type": "ObjectClipPlayer", "clipsAsset": "SceneUI/Timers/SimpleTimerClips"}],
        [obj("Plate", [0, 0, 0], [sprite("sceneui/timer_plate", 0)]),
         obj("Ring", [0, 0, -0.01], [sprite("sceneui/timer_ring", 1, material={"shader": "Hotel/RadialTimer"})]),
         obj("Icon", [0, 0, -0.02], [sprite(f"sceneui/timer_icon_{icon}", 2)]),
         obj("Pause", [0.25, -0.25, -0.03], [sprite("sceneui/timer_pause", 3)], active=False)],
        scale=[0, 0, 1])


def thought_cloud_template(name, component, icon_children, extra=None):
    comp = {"type": component}
    if extra:
        comp.update(extra)
    # The cloud grows out of its last small puff, which sits on the container.
    return obj(name, [0, 0, 0], [comp],
               [obj("Cloud", [0, 0, 0], [sprite("sceneui/cloud_thought", 0)])] + icon_children)


def say_cloud():
    root = "SayCloud"
    p = f"{root}/Root/Content"
    return ui(root, rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]), [
        {"type": "Canvas", "overrideSorting": True, "sortingOrder": 10},
        {"type": "CanvasScaler", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5},
        {"type": "SayCloud", "messageTxt": ref(f"{p}/Message"), "root": ref(f"{root}/Root"), "content": ref(p),
         "cornerContainerRect": ref(f"{p}/CornerContainer"), "cornerRect": ref(f"{p}/CornerContainer/Corner"),
         "anchor": ref(f"{p}/CornerContainer/Corner/Anchor")}],
        [ui("Root", rect([0, 0], [0, 0], [0.5, 0], [10, 10], [0, 0]), children=[
            ui("Content", rect([0.5, 0], [0.5, 0], [0.5, 0], [300, 80], [0, 40]), [
                {"type": "Image", "sprite": "sceneui/say_body", "imageType": "sliced", "border": [24, 24, 24, 24],
                 "raycastTarget": False},
                {"type": "VerticalLayoutGroup", "padding": [22, 22, 16, 16], "childControlWidth": True,
                 "childControlHeight": True, "childForceExpandWidth": True, "childForceExpandHeight": False},
                {"type": "ContentSizeFitter", "verticalFit": "preferredSize"}], [
                ui("Message", rect([0, 1], [1, 1], [0.5, 1], [0, 40], [0, 0]), [
                    {"type": "Text", "text": "", "fontSize": 22, "color": [0.29, 0.18, 0.14, 1],
                     "alignment": "center", "verticalAlignment": "middle", "wrap": True, "raycastTarget": False}]),
                ui("CornerContainer", rect([0, 0], [1, 0], [0, 1], [-60, 24], [30, 3]), [
                    {"type": "LayoutElement", "ignoreLayout": True}], [
                    ui("Corner", rect([0, 1], [0, 1], [0.5, 1], [32, 24], [0, 0]), [
                        {"type": "Image", "sprite": "sceneui/say_tail", "raycastTarget": False}], [
                        ui("Anchor", rect([0.35, 0], [0.35, 0], [0.5, 0.5], [2, 2], [0, 0]))])])])])])


# The numbered marks of the heroes' queued steps: a round plate in the hero's colour
# over the target, drawn on the screen, that widens to hold "1+3".
QUEUE_MARK_TINT = {"Zev": [1.0, 0.80, 0.46, 1], "Zidudi": [0.70, 0.85, 1.0, 1]}
QUEUE_MARK_TEXT = [0.353, 0.227, 0.165, 1]  # the art's warm dark outline


def queue_step_overlay(hero):
    root = f"{hero}QueueStepOverlay"
    box = f"{root}/Root/Container"

    def text(name, value, width):
        return ui(name, rect([0, 0.5], [0, 0.5], [0.5, 0.5], [width, 36], [0, 0]), [
            {"type": "Text", "text": value, "fontSize": 28, "color": QUEUE_MARK_TEXT, "alignment": "center",
             "verticalAlignment": "middle", "wrap": False, "raycastTarget": False}])

    return ui(root, rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]), [
        {"type": "Canvas", "overrideSorting": True, "sortingOrder": 5},
        {"type": "CanvasScaler", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5},
        {"type": "CharQueueStepOverlay", "root": ref(f"{root}/Root"), "container": ref(box),
         "digitTxt": ref(f"{box}/Digit"), "plusTxt": ref(f"{box}/Plus")}],
        [ui("Root", rect([0, 0], [0, 0], [0.5, 0], [10, 10], [0, 0]), children=[
            ui("Container", rect([0.5, 0], [0.5, 0], [0.5, 0], [48, 48], [0, 0]), [
                {"type": "Image", "sprite": "sceneui/timer_plate", "imageType": "sliced", "border": [35, 35, 35, 35],
                 "color": QUEUE_MARK_TINT[hero], "raycastTarget": False},
                {"type": "HorizontalLayoutGroup", "padding": [9, 9, 6, 6], "spacing": 0,
                 "childAlignment": "middleCenter", "childControlWidth": True, "childControlHeight": True,
                 "childForceExpandWidth": False, "childForceExpandHeight": False},
                {"type": "ContentSizeFitter", "horizontalFit": "preferredSize"}], [
                # The patterns' own boxes hold their sign (the row sizes the copies).
                text("Digit", "1", 18),
                text("Plus", "+", 24)])])])


def luggage_icon():
    root = "LuggageForRoomIcon"
    return obj(root, [0, 0, 0], [
        {"type": "LuggageForRoomIcon", "itemContainer": ref(f"{root}/Container/Item"),
         "itemMaterial": {"shader": "Sprites/Default"}, "appearDuration": 0.15, "hideDuration": 0.15,
         "ghostOpacity": 0.5}],
        [obj("Container", [0, 0, 0], children=[
            obj("Spot", [0, -0.3, 0.01], [sprite("sceneui/luggage_spot", 0, colour=[1, 1, 1, 0.8])]),
            obj("Item", [0, 0, 0], scale=[0.8, 0.8, 1])])])


def upgrade_effect():
    root = "UpgradeEntityEffect"
    return obj(root, [0, 0, -0.5], [
        {"type": "UpgradeEntityEffect", "upgradeWhiteParticles": ref(f"{root}/WhiteParticles"),
         "upgradeStarParticles": ref(f"{root}/StarParticles"), "smokeDisappear": ref(f"{root}/SmokeDisappear")}],
        [obj("WhiteParticles", [0, 0, 0], [
            {"type": "ParticleSystem", "loop": True, "playOnAwake": False, "startLifetime": 0.6, "startSpeed": 0.35,
             "startSize": 0.12, "startColor": [1, 1, 1, 1], "endColor": [1, 1, 0.9, 0], "gravity": -0.4,
             "maxParticles": 1000, "rateOverTime": 1000, "shape": "box", "shapeBox": [1, 1]},
            {"type": "ParticleSystemRenderer", "sprite": "fx/particle_white", "sortingLayer": LAYER, "sortingOrder": 5}]),
         obj("StarParticles", [0, 0, -0.01], [
             {"type": "ParticleSystem", "loop": True, "playOnAwake": False, "startLifetime": 0.9, "startSpeed": 0.9,
              "startSize": 0.3, "startColor": [1, 0.97, 0.7, 1], "endColor": [1, 0.85, 0.3, 0], "maxParticles": 60,
              "rateOverTime": 10, "shape": "circle", "shapeRadius": 0.9},
             {"type": "ParticleSystemRenderer", "sprite": "fx/star", "sortingLayer": LAYER, "sortingOrder": 6}]),
         obj("SmokeDisappear", [0, 0, -0.02], [
             {"type": "Animator", "controllerAsset": "Fx/SmokePuffAnimator"},
             {"type": "ObjectClipPlayer", "clipsAsset": "Fx/SmokePuffClips"}],
             [obj("Puff", [0, 0, 0], [sprite("fx/smoke_puff", 7)])])])


def timer_animator():
    states = [
        {"name": "Appear", "duration": 0.25, "animation": "TimerShow"},
        {"name": "Working", "duration": 1, "loop": True, "animation": "TimerIdle"},
        {"name": "Paused", "duration": 1, "loop": True, "animation": "TimerIdle"},
        {"name": "Hidden", "duration": 0.25, "animation": "TimerHide"},
    ]

    def state_is(value):
        return [{"parameter": "state", "mode": "equals", "threshold": value}]

    return {
        "parameters": [{"name": "state", "type": "int", "default": 1}],
        "defaultState": "Appear",
        "states": states,
        "transitions": [
            {"from": "any", "to": "Hidden", "conditions": state_is(0)},
            {"from": "Appear", "to": "Working", "exitTime": 1, "conditions": state_is(1)},
            {"from": "Appear", "to": "Paused", "exitTime": 1, "conditions": state_is(2)},
            {"from": "Working", "to": "Paused", "conditions": state_is(2)},
            {"from": "Paused", "to": "Working", "conditions": state_is(1)},
        ],
    }


def scale_curve(keys):
    return [{"path": "", "property": "scaleX", "keys": keys}, {"path": "", "property": "scaleY", "keys": keys}]


def timer_clips():
    return {"clips": [
        {"name": "TimerShow", "duration": 0.25, "curves": scale_curve([[0, 0], [0.16, 1.12], [0.25, 1]])},
        {"name": "TimerIdle", "duration": 1, "curves": scale_curve([[0, 1], [1, 1]])},
        {"name": "TimerHide", "duration": 0.25, "curves": scale_curve([[0, 1], [0.08, 1.12], [0.25, 0]])},
    ]}


def smoke_animator():
    return {"parameters": [], "defaultState": "Puff",
            "states": [{"name": "Puff", "duration": 1.3, "animation": "SmokePuff"}], "transitions": []}


def smoke_clips():
    keys = [[0, 0.3], [0.25, 1.15], [0.6, 1.0], [1.3, 0]]
    return {"clips": [{"name": "SmokePuff", "duration": 1.3, "curves": [
        {"path": "Puff", "property": "scaleX", "keys": keys}, {"path": "Puff", "property": "scaleY", "keys": keys},
        {"path": "Puff", "property": "y", "keys": [[0, 0], [1.3, 0.35]]}]}]}


def write_json(path, data):
    path = os.path.join(RESOURCES, path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


def write_templates():
    # "Fx" is shared with the confetti's script, like the sprites' "fx".
    shutil.rmtree(os.path.join(RESOURCES, "SceneUI"), ignore_errors=True)
    write_json("SceneUI/Orders/GuestZevOrder.json", {"objects": [zev_order(False)]})
    write_json("SceneUI/Orders/GuestZevOrderLeft.json", {"objects": [zev_order(True)]})
    write_json("SceneUI/Orders/GuestZidudiOrder.json", {"objects": [zidudi_order()]})
    for kind in TIMERS:
        write_json(f"SceneUI/Timers/{TIMERS[kind][0]}.json", {"objects": [simple_timer(kind)]})
    write_json("SceneUI/Timers/SimpleTimerAnimator.json", timer_animator())
    write_json("SceneUI/Timers/SimpleTimerClips.json", timer_clips())
    icon = [0.56, 0.56, -0.01]
    write_json("SceneUI/Clouds/NeedItemCloud.json", {"objects": [thought_cloud_template(
        "NeedItemCloud", "NeedItemCloud", [obj("Item", icon, scale=[0.72, 0.72, 1])],
        {"itemContainer": ref("NeedItemCloud/Item")})]})
    for name, key in (("NoRoomCloud", "noroom"), ("BusyHandsCloud", "busyhands"), ("GearsCloud", "gears")):
        write_json(f"SceneUI/Clouds/{name}.json", {"objects": [thought_cloud_template(
            name, "SimpleCloud", [obj("Icon", icon, [sprite(f"sceneui/cloud_icon_{key}", 2)], scale=[0.8, 0.8, 1])])]})
    write_json("SceneUI/Clouds/SayCloud.json", {"objects": [say_cloud()]})
    write_json("SceneUI/AttentionCircle.json", {"objects": [obj("AttentionCircle", [0, 0, -0.05], [
        {"type": "AttentionCircle", "circle": ref("AttentionCircle/Circle")}],
        [obj("Circle", [0, 0, 0], [sprite("sceneui/attention_ring", 0)], scale=[0.8, 0.8, 1])])]})
    write_json("SceneUI/LuggageForRoomIcon.json", {"objects": [luggage_icon()]})
    for hero in QUEUE_MARK_TINT:
        write_json(f"Components/{hero}QueueStepOverlay.json", {"objects": [queue_step_overlay(hero)]})
    write_json("Fx/UpgradeEntityEffect.json", {"objects": [upgrade_effect()]})
    write_json("Fx/SmokePuffAnimator.json", smoke_animator())
    write_json("Fx/SmokePuffClips.json", smoke_clips())


def label(text, x, y):
    return obj(f"Label {text}", [x, y, -1], [{"type": "TextRenderer", "text": text, "fontSize": 0.22,
                                              "color": [0.29, 0.18, 0.14, 1], "sortingLayer": LAYER + 1}])


def figure(name, skeleton, x, y, flip=False):
    return obj(name, [x, y, y], [{"type": "SkeletonAnimation", "skeletonDataAsset": f"Skeletons/{skeleton}",
                                  "animationName": "idle", "loop": True}], scale=[-1 if flip else 1, 1, 1])


def write_showcase():
    """Every bubble state, cloud, timer and mark, with the effect caught mid-way at frame 30."""
    top, mid, low = 0.4, -0.9, -4.8
    figures, anchors, labels = [], [], []
    for name, x, text in (("ZevGreen", -7.6, "green"), ("ZevYellow", -5.6, "yellow"), ("ZevRedBlink", -3.6, "red, blinking"),
                          ("ZevGone", -1.6, "run out"), ("ZevLeft", 0.9, "left side")):
        figures.append(figure(f"Guest {name}", "Guest", x, top))
        anchors.append(obj(name, [x, top + 1.85, -0.1]))
        labels.append(label(text, x + (-0.5 if name == "ZevLeft" else 0.5), 3.95))
    for name, x, text in (("ZidudiSmile", 2.6, "smile"), ("ZidudiInactive", 4.4, "queued"),
                          ("ZidudiRoom", 6.2, "red room"), ("ZidudiTaxi", 8.0, "taxi")):
        figures.append(figure(f"Guest {name}", "Guest", x, top))
        anchors.append(obj(name, [x, top + 1.85, -0.1]))
        labels.append(label(text, x, 3.95))
    for i, (name, text) in enumerate((("TimerCommon", "work"), ("TimerBooster", "booster"), ("TimerFire", "fire"),
                                      ("TimerCold", "cold"), ("TimerSleep", "sleep"))):
        anchors.append(obj(name, [-7.6 + 1.05 * i, mid, -0.1]))
        labels.append(label(text, -7.6 + 1.05 * i, mid - 0.65))
    anchors.append(obj("Attention", [-1.7, mid, -0.1]))
    labels.append(label("attention", -1.7, mid - 0.65))
    anchors.append(obj("LuggageGhost", [0.0, mid, -0.1]))
    labels.append(label("bag ghost", 0.0, mid - 0.65))
    anchors.append(obj("LuggageDelivered", [1.5, mid, -0.1]))
    labels.append(label("delivered", 1.5, mid - 0.65))
    anchors.append(obj("EffectOld", [4.6, mid - 0.55, mid], [sprite("station_counter", 0)]))
    anchors.append(obj("EffectNew", [4.6, mid - 0.55, mid], [sprite("reception_desk", 0)]))
    anchors.append(obj("Effect", [0, 0, 0]))
    labels.append(label("upgrade effect", 4.6, mid + 0.75))
    for name, skeleton, x, text in (("CloudNeedItem", "Zev", -6.8, "needs an item"),
                                    ("CloudNoRoom", "Zidudi", -3.8, "no free room"),
                                    ("CloudBusyHands", "Zev", -0.8, "hands full"), ("CloudGears", "Zev", 2.2, "working"),
                                    ("CloudSay", "Zidudi", 7.4, "speaking")):
        figures.append(figure(f"{skeleton} {name}", skeleton, x, low))
        at = [x, low + 1.9, -0.1] if name == "CloudSay" else [x + 0.55, low + 2.05, -0.1]
        anchors.append(obj(name, at))
        labels.append(label(text, x + (1.05 if x < 6 else -1.15), low + 0.15))
    scene = {"objects": [
        obj("Main Camera", [0, -0.15, -10], [{"type": "Camera", "orthographicSize": 5,
                                         "backgroundColor": [0.16, 0.13, 0.12, 1]}]),
        obj("Backdrop", children=[
            obj("Wall", [-9, 2.6, 20], [{"type": "SpriteRenderer", "sprite": "wall_01", "sortingLayer": -10}],
                scale=[18, 1.3, 1]),
            obj("Floor", [-9, -5.2, 20], [{"type": "SpriteRenderer", "sprite": "floor_01", "sortingLayer": -20}],
                scale=[18, 7.8, 1])]),
        obj("Figures", children=figures),
        obj("Labels", children=labels),
        obj("Showcase", [0, 0, 0], [{"type": "SceneUiShowcase", "circleStartAt": 0.5, "effectStartAt": 0.55}],
            anchors),
    ]}
    write_json("Scenes/SceneUiShowcase.json", scene)


if __name__ == "__main__":
    write_art()
    write_templates()
    write_showcase()
    print(f"sceneui: {len(sprites)} sprites, templates under {RESOURCES}/SceneUI and /Fx")
