"""The drawings of the hotels' places: per-hotel palettes and materials, the parts of
a room (back wall, bed, furniture, door, dirt, check-in marks), sleep capsules, the
reception desk, order places, every station by kind and tier, and the hotels' misc
icons. Every function returns a Canvas (svg_art); the tier makes the same object
richer: tier 0 plain, then trim, lamps, plants and gold.
"""
import math

from svg_art import Canvas, mix, shade, tint

# --- Palettes: what each hotel is made of.
PALETTES = {
    # A small friendly town hotel: warm creams, teal and wood.
    1: dict(outline="#4a3226", wood="#b9804f", woodDark="#8a5a35", body="#f1e3c6", top="#2f9c95", accent="#2f9c95",
            accent2="#e8a84a", metal="#c9cfd2", gold="#e6b54a", wall="#f4e6cc", wallTrim="#2f9c95",
            fabric="#f7f1e6", plant="#5a9e4b", motif="stripes"),
    # A Spanish seaside house: white stucco, terracotta, azure tiles and sunny yellow.
    2: dict(outline="#4b2a1f", wood="#a8643d", woodDark="#7a4327", body="#fbf4ea", top="#c8613b", accent="#2e7fc1",
            accent2="#f2c230", metal="#d3d7d8", gold="#f0b93a", wall="#fdf6ec", wallTrim="#2e7fc1",
            fabric="#fff8ef", plant="#4f9a3f", motif="tiles"),
    # A castle of stone and fire: grey stone, dark oak, iron and red banners.
    3: dict(outline="#2e2522", wood="#7a5233", woodDark="#553620", body="#a9a39a", top="#6f5a4a", accent="#a8322d",
            accent2="#e2862c", metal="#6b6f73", gold="#d6a53f", wall="#bdb6aa", wallTrim="#8a2b27",
            fabric="#efe6d6", plant="#5f7f3c", motif="stone"),
    # A palace of spices: saffron, magenta, carved wood and gold.
    4: dict(outline="#4a2530", wood="#9c5a2e", woodDark="#6e3b1c", body="#f5c26b", top="#b5336a", accent="#b5336a",
            accent2="#2f8f83", metal="#d8c8a8", gold="#e8b23a", wall="#f7dca8", wallTrim="#b5336a",
            fabric="#fff1d8", plant="#4e8f3a", motif="arches"),
    # A tropical island: bamboo, palm green, sand and lagoon turquoise.
    5: dict(outline="#3d2f1f", wood="#c9a062", woodDark="#9a7442", body="#efdcae", top="#1fa7a8", accent="#1fa7a8",
            accent2="#f27b54", metal="#cfd8d6", gold="#f0c24a", wall="#f3e6c2", wallTrim="#4f9d52",
            fabric="#fffaf0", plant="#3f9a48", motif="bamboo"),
    # A Nordic capsule hall: white, birch, light blue and soft grey.
    6: dict(outline="#2f3a44", wood="#d8b98a", woodDark="#b39163", body="#f4f6f7", top="#5b9bd5", accent="#5b9bd5",
            accent2="#f2c14e", metal="#c3cdd6", gold="#f2c14e", wall="#eef2f4", wallTrim="#5b9bd5",
            fabric="#ffffff", plant="#5aa05a", motif="panels"),
    # A Caribbean harbour house: coral, mint, aqua glass and pastel wood.
    7: dict(outline="#3b2b33", wood="#c9875f", woodDark="#955a3b", body="#bfe8dc", top="#ef7a6a", accent="#ef7a6a",
            accent2="#3fb6c9", metal="#d2dde0", gold="#f3c55a", wall="#fde8d6", wallTrim="#3fb6c9",
            fabric="#fffaf4", plant="#3f9a5a", motif="waves"),
    # A night-life loft with a photo terrace: slate, chrome and neon pink and cyan.
    8: dict(outline="#1f1b2b", wood="#5b4a6b", woodDark="#3f3250", body="#3b3f52", top="#ff4f9a", accent="#ff4f9a",
            accent2="#35d6e8", metal="#aeb7c4", gold="#f5d06a", wall="#4a4e63", wallTrim="#35d6e8",
            fabric="#e9e6f2", plant="#4fb07a", motif="neon"),
}

# The room kinds' colours: strong distinct hues on the door and the bed cover.
ROOM_COLOURS = {
    "esRoom": "#e07a4f",
    "llRoomRed": "#d83a3a", "llRoomGreen": "#3fa34d", "llRoomYellow": "#f2c028",
    "bcRoomBlue": "#3a67c9", "bcRoomGreen": "#3d9a47", "bcRoomMagenta": "#c33a9a",
    "rpRoomTurquoise": "#1fb3a9", "rpRoomOrange": "#f08a24", "rpRoomYellow": "#f2c92c",
    "riRoomBlue": "#2f7fd8", "riRoomPink": "#f06aa6", "riRoomGreen": "#45ad4f",
    "nlRoomBlue": "#3b7dd8", "nlRoomRed": "#d9443c", "nlRoomGreen": "#47a54e",
    "mbRoomViolet": "#8a52c8", "mbRoomBeige": "#d8b88a", "mbRoomBlue": "#3a86cf",
    "trRoomGrey": "#8c93a0", "trRoomBlue": "#3f7fe0", "trRoomBlack": "#2b2b33",
    "nlSleepCapsules": "#5b9bd5",
}

# Stations are drawn this much bigger than their measures, so they read at phone size.
STATION_SCALE = 1.15

WHITE = "#ffffff"
GREEN = "#42b35a"
RED = "#e0473c"


def emblem(c, kind, cx, cy, r, color, outline=True):
    """The room colour's shape, so colours read without telling hues apart."""
    if kind == 0:
        c.circle(cx, cy, r, color, stroke=outline)
    elif kind == 1:
        c.poly([(cx, cy + r), (cx + r, cy - r * 0.8), (cx - r, cy - r * 0.8)], color, stroke=outline)
    else:
        c.rect(cx - r * 0.85, cy - r * 0.85, r * 1.7, r * 1.7, color, r=0.02, stroke=outline)


# ---------------------------------------------------------------- rooms
ROOM_W = 2.6
WALL_H = 1.7


def room_wall(pal, fancy):
    """The room's back wall in the hotel's own material; from tier 2 on richer: a
    wainscot, tiles, a banner, carved arches, palm leaves, a porthole, neon."""
    c = Canvas(ROOM_W + 0.1, WALL_H + 0.1, (0.5, 0.0), pal["outline"])
    w, h = ROOM_W, WALL_H
    x0 = -w / 2
    wall, trim, motif = pal["wall"], pal["wallTrim"], pal["motif"]
    c.rect(x0, 0, w, h, wall, r=0.0)
    if motif == "stripes":
        for i in range(0, 13, 2):
            c.rect(x0 + i * 0.2, 0, 0.2, h, tint(trim, 0.8), r=0.0, stroke=False)
    elif motif == "tiles":
        rows = 3 if fancy else 1
        for j in range(rows):
            for i in range(13):
                c.rect(x0 + i * 0.2 + 0.01, 0.1 + j * 0.2, 0.18, 0.18, trim if (i + j) % 2 else tint(trim, 0.55),
                       r=0.02, stroke=False)
    elif motif == "stone":
        for j in range(6):
            for i in range(6):
                bx = x0 + i * 0.45 - (0.22 if j % 2 else 0.0)
                c.rect(max(bx, x0), j * 0.28, min(0.43, x0 + w - max(bx, x0)), 0.26,
                       shade(wall, 0.94 - 0.05 * ((i + j) % 3)), r=0.03, stroke=shade(wall, 0.7), width=2.5)
        if fancy:
            c.poly([(-0.25, h - 0.1), (0.25, h - 0.1), (0.25, 0.75), (0.0, 0.6), (-0.25, 0.75)], pal["accent"])
            c.circle(0.0, 1.15, 0.1, pal["gold"], width=3)
    elif motif == "arches":
        for i in range(4):
            ax = x0 + 0.33 + i * 0.65
            c.path([("M", ax - 0.2, 0.35), ("L", ax - 0.2, 1.05), ("Q", ax, 1.4, ax + 0.2, 1.05), ("L", ax + 0.2, 0.35),
                    ("Z",)], tint(trim, 0.7) if fancy else shade(wall, 0.9), stroke=shade(wall, 0.7), width=3)
    elif motif == "bamboo":
        for i in range(13):
            bx = x0 + 0.1 + i * 0.2
            c.rect(bx - 0.08, 0, 0.16, h, shade(pal["wood"], 1.05 - 0.06 * (i % 2)), r=0.03, stroke=shade(pal["wood"], 0.7),
                   width=2)
            for j in (0.45, 1.05, 1.55):
                c.line(bx - 0.08, j + (i % 3) * 0.05, bx + 0.08, j + (i % 3) * 0.05, shade(pal["wood"], 0.7), 2)
        if fancy:
            for side in (-1, 1):
                c.path([("M", side * 1.15, 1.6), ("Q", side * 0.7, 1.5, side * 0.45, 1.05),
                        ("Q", side * 0.8, 1.2, side * 1.15, 1.45), ("Z",)], pal["plant"])
    elif motif == "panels":
        for i in range(4):
            c.rect(x0 + 0.08 + i * 0.63, 0.12, 0.55, h - 0.3, tint(wall, 0.4), r=0.05, stroke=shade(wall, 0.82), width=3)
        c.rect(x0, h - 0.18, w, 0.1, pal["wood"], r=0.0, stroke=False)
    elif motif == "waves":
        for j in range(3):
            c.path([("M", x0, 0.25 + j * 0.22)] + [("Q", x0 + 0.1 + k * 0.4, 0.35 + j * 0.22, x0 + 0.2 + k * 0.4,
                                                    0.25 + j * 0.22) for k in range(7)],
                   None, stroke=tint(trim, 0.3) if j == 1 else tint(trim, 0.6), width=5)
        if fancy:
            c.circle(0.85, 1.1, 0.22, pal["metal"], width=5)
            c.circle(0.85, 1.1, 0.15, "#9fdcef", width=3)
    elif motif == "neon":
        c.line(x0 + 0.1, 1.45, x0 + w - 0.1, 1.45, trim, 6)
        if fancy:
            c.poly([(x0 + 0.2, 0.5), (x0 + 0.6, 0.9), (x0 + 1.0, 0.5), (x0 + 1.4, 0.9), (x0 + 1.8, 0.5),
                    (x0 + 2.2, 0.9), (x0 + 2.5, 0.6)], None, stroke=pal["accent"], width=6, closed=False)
    if fancy and motif not in ("stone", "tiles", "neon"):
        c.rect(x0, 0, w, 0.5, shade(wall, 0.86), r=0.0, stroke=False)
        c.line(x0, 0.5, x0 + w, 0.5, trim, 5)
    c.rect(x0, h - 0.1, w, 0.1, trim, r=0.0, stroke=False)
    c.rect(x0, 0, w, 0.08, shade(pal["wood"], 0.9), r=0.0, stroke=False)
    c.rect(x0, 0, w, h, None, r=0.0)
    return c


def room_side_wall(pal):
    """A partition beside the room, seen from above: its top and its front end."""
    c = Canvas(0.3, 3.8 + WALL_H * 0.4 + 0.1, (0.5, 0.0), pal["outline"])
    h = 3.8
    c.rect(-0.1, 0.0, 0.2, h + WALL_H * 0.4, shade(pal["wall"], 0.8), r=0.0)
    c.rect(-0.1, 0.0, 0.2, 0.35, shade(pal["wall"], 0.68), r=0.0)
    return c


def room_front_wall(pal):
    """The low front wall of the room on one side of its doorway."""
    c = Canvas(0.95, 0.5, (0.5, 0.0), pal["outline"])
    c.rect(-0.45, 0, 0.9, 0.32, shade(pal["wall"], 0.82), r=0.03)
    c.rect(-0.45, 0.32, 0.9, 0.1, tint(pal["wall"], 0.2), r=0.03)
    return c


def door_post(pal):
    c = Canvas(0.2, 0.75, (0.5, 0.0), pal["outline"])
    c.rect(-0.07, 0, 0.14, 0.66, pal["woodDark"], r=0.03)
    return c


def bed(pal, colour, style, shape):
    """A bed against the back wall, headboard up: basic, comfy (with a second pillow
    and a quilted cover) or deluxe (tall carved headboard in gold)."""
    c = Canvas(1.45, 2.05, (0.5, 0.0), pal["outline"], scale=1.25)
    w = 1.25
    c.shadow(0, 0.12, 0.7, 0.12)
    head_h = {0: 0.55, 1: 0.7, 2: 0.95}[style]
    frame = pal["wood"] if style < 2 else pal["woodDark"]
    # Headboard against the wall.
    c.rect(-w / 2, 1.45, w, head_h, frame, r=0.12)
    if style == 2:
        c.rect(-w / 2 + 0.1, 1.55, w - 0.2, head_h - 0.2, pal["gold"], r=0.1)
        c.rect(-w / 2 + 0.18, 1.62, w - 0.36, head_h - 0.34, tint(colour, 0.25), r=0.08)
    # Mattress seen from above and its front side.
    c.rect(-w / 2, 0.12, w, 0.32, shade(frame, 0.85), r=0.05)
    c.rect(-w / 2 + 0.04, 0.3, w - 0.08, 1.3, pal["fabric"], r=0.1)
    # Pillows.
    pillows = 1 if style == 0 else 2
    for i in range(pillows):
        px = 0 if pillows == 1 else (-0.28 + i * 0.56)
        c.rect(px - 0.24, 1.22, 0.48, 0.26, WHITE, r=0.1)
    # The cover in the room's colour.
    cover = colour
    c.rect(-w / 2 + 0.02, 0.24, w - 0.04, 0.9, cover, r=0.1)
    c.rect(-w / 2 + 0.02, 0.24, w - 0.04, 0.22, shade(cover, 0.8), r=0.06)
    if style >= 1:
        for i in range(3):
            c.line(-w / 2 + 0.15, 0.55 + i * 0.2, w / 2 - 0.15, 0.55 + i * 0.2, shade(cover, 0.82), 3)
    c.line(-w / 2 + 0.06, 1.02, w / 2 - 0.06, 1.02, tint(cover, 0.45), 6)
    emblem(c, shape, 0.0, 0.72, 0.11, tint(cover, 0.6))
    # Feet.
    c.rect(-w / 2, 0.0, 0.12, 0.16, shade(frame, 0.7), r=0.02)
    c.rect(w / 2 - 0.12, 0.0, 0.12, 0.16, shade(frame, 0.7), r=0.02)
    return c


def nightstand(pal, lamp_colour):
    c = Canvas(0.6, 1.1, (0.5, 0.0), pal["outline"])
    c.shadow(0, 0.05, 0.3, 0.07)
    c.rect(-0.24, 0.0, 0.48, 0.42, pal["wood"], r=0.05)
    c.rect(-0.24, 0.42, 0.48, 0.12, tint(pal["wood"], 0.2), r=0.04)
    c.line(-0.12, 0.24, 0.12, 0.24, pal["woodDark"], 4)
    # A lamp.
    c.rect(-0.03, 0.54, 0.06, 0.22, pal["metal"], r=0.02)
    c.poly([(-0.18, 0.74), (0.18, 0.74), (0.11, 0.98), (-0.11, 0.98)], lamp_colour)
    c.ellipse(0, 0.86, 0.26, 0.2, "#fff3b0", stroke=False, opacity=0.35)
    return c


def rug(pal, colour):
    c = Canvas(1.5, 0.8, (0.5, 0.5), pal["outline"])
    c.ellipse(0, 0, 0.7, 0.34, tint(colour, 0.35))
    c.ellipse(0, 0, 0.52, 0.22, None, stroke=tint(colour, 0.75), width=4)
    c.ellipse(0, 0, 0.3, 0.1, tint(colour, 0.6), stroke=False)
    return c


def painting(pal, motif_colour):
    c = Canvas(0.8, 0.6, (0.5, 0.5), pal["outline"])
    c.rect(-0.34, -0.24, 0.68, 0.48, pal["gold"], r=0.03)
    c.rect(-0.27, -0.17, 0.54, 0.34, "#bfe3f2", r=0.02, stroke=False)
    c.poly([(-0.27, -0.17), (-0.08, 0.05), (0.05, -0.05), (0.27, 0.1), (0.27, -0.17)], motif_colour, stroke=False)
    c.circle(0.14, 0.08, 0.05, "#ffe07a", stroke=False)
    c.rect(-0.27, -0.17, 0.54, 0.34, None, r=0.02, width=2.5)
    return c


def window(pal):
    c = Canvas(1.0, 0.95, (0.5, 0.5), pal["outline"])
    c.rect(-0.32, -0.3, 0.64, 0.62, "#a8dcf2", r=0.04)
    c.line(0, -0.3, 0, 0.32, WHITE, 6)
    c.line(-0.32, 0.02, 0.32, 0.02, WHITE, 6)
    c.rect(-0.32, -0.3, 0.64, 0.62, None, r=0.04)
    for side in (-1, 1):
        c.path([("M", side * 0.32, 0.38), ("Q", side * 0.5, 0.0, side * 0.36, -0.4), ("L", side * 0.46, -0.4),
                ("Q", side * 0.6, 0.0, side * 0.46, 0.38), ("Z",)], pal["accent"])
    c.rect(-0.46, 0.32, 0.92, 0.09, pal["woodDark"], r=0.03)
    return c


def plant(pal, tall=False):
    h = 1.1 if tall else 0.8
    c = Canvas(0.7, h + 0.1, (0.5, 0.0), pal["outline"])
    c.shadow(0, 0.04, 0.25, 0.06)
    c.poly([(-0.16, 0.0), (0.16, 0.0), (0.2, 0.3), (-0.2, 0.3)], pal["accent2"])
    leaf = pal["plant"]
    for ang, ln in ((-60, 0.45), (-25, 0.6), (10, 0.65), (45, 0.5), (80, 0.42)):
        a = math.radians(90 - ang)
        tipx, tipy = math.cos(a) * 0.3, 0.3 + math.sin(a) * (h - 0.3) * ln / 0.65
        c.path([("M", 0, 0.3), ("Q", tipx * 0.2 - 0.08, (0.3 + tipy) / 2, tipx, tipy),
                ("Q", tipx * 0.2 + 0.08, (0.3 + tipy) / 2, 0, 0.3), ("Z",)], leaf)
    return c


def wardrobe(pal):
    c = Canvas(0.8, 1.55, (0.5, 0.0), pal["outline"])
    c.shadow(0, 0.04, 0.38, 0.07)
    c.rect(-0.34, 0.0, 0.68, 1.4, pal["woodDark"], r=0.05)
    c.rect(-0.3, 0.06, 0.29, 1.26, pal["wood"], r=0.04)
    c.rect(0.01, 0.06, 0.29, 1.26, pal["wood"], r=0.04)
    c.circle(-0.06, 0.7, 0.03, pal["gold"])
    c.circle(0.06, 0.7, 0.03, pal["gold"])
    c.rect(-0.38, 1.36, 0.76, 0.1, pal["gold"], r=0.03)
    return c


def room_door(pal, colour, shape):
    """The closed door in the doorway, in the room's colour with its emblem."""
    c = Canvas(1.05, 1.8, (0.5, 0.0), pal["outline"])
    c.rect(-0.48, 0.0, 0.96, 1.7, pal["woodDark"], r=0.06)
    c.rect(-0.41, 0.04, 0.82, 1.6, colour, r=0.05)
    c.rect(-0.33, 0.9, 0.66, 0.62, shade(colour, 0.88), r=0.05)
    c.rect(-0.33, 0.14, 0.66, 0.62, shade(colour, 0.88), r=0.05)
    emblem(c, shape, 0.0, 1.2, 0.14, tint(colour, 0.7))
    c.circle(0.3, 0.85, 0.05, pal["gold"])
    return c


def dnd_plate(pal):
    """The do-not-disturb plate: a hanger with a moon."""
    c = Canvas(0.4, 0.55, (0.5, 1.0), pal["outline"])
    c.line(0, 0, -0.1, -0.12, pal["outline"], 3)
    c.line(0, 0, 0.1, -0.12, pal["outline"], 3)
    c.rect(-0.15, -0.5, 0.3, 0.38, "#fff4d8", r=0.05)
    c.circle(-0.01, -0.31, 0.1, "#f2c23a")
    c.circle(0.04, -0.28, 0.085, "#fff4d8", stroke=False)
    return c


def room_dirt(pal):
    """A used room: crumpled sheets and a pillow off its place on the bed, a dropped
    shirt and towel, a stain and crumbs on the floor."""
    c = Canvas(2.6, 2.9, (0.5, 0.55), pal["outline"])
    sheet = "#f2f2ee"
    # On the bed (its left half of the room).
    c.path([("M", -1.15, 0.7), ("Q", -0.9, 1.25, -0.6, 0.9), ("Q", -0.35, 1.3, -0.05, 0.8),
            ("Q", -0.3, 0.5, -0.7, 0.6), ("Z",)], sheet)
    c.path([("M", -0.95, 0.85), ("Q", -0.75, 1.05, -0.52, 0.86)], None, stroke=shade(sheet, 0.7), width=3)
    c.rect(-0.45, 1.05, 0.4, 0.22, WHITE, r=0.09)
    # On the floor.
    c.poly([(0.3, -0.95), (0.75, -0.88), (0.86, -1.1), (0.7, -1.38), (0.38, -1.36), (0.22, -1.15)], "#7fb3e0")
    c.line(0.42, -1.0, 0.55, -1.25, shade("#7fb3e0", 0.75), 3)
    c.rect(-0.55, -0.75, 0.5, 0.16, tint(pal["accent"], 0.45), r=0.06)
    c.ellipse(-0.1, -1.3, 0.3, 0.1, "#b59b6b", stroke=False, opacity=0.55)
    c.path([("M", 0.95, -0.4), ("Q", 1.05, -0.2, 1.12, -0.42), ("Q", 1.05, -0.35, 0.95, -0.4)], "#f2d23a", width=3)
    for x, y in ((0.1, -0.55), (0.25, -0.68), (-0.45, -1.0), (0.6, -0.35), (-0.2, -0.45)):
        c.circle(x, y, 0.03, "#8a6a45", stroke=False)
    return c


def check_mark(allow):
    """The marks of check-in mode: a glowing frame on the floor with a tick or a cross."""
    color = GREEN if allow else RED
    c = Canvas(2.7, 3.95, (0.5, 0.0), "#2a2a2a")
    c.rect(-1.25, 0.05, 2.5, 3.8, None, r=0.2, stroke=color, width=14)
    c.rect(-1.25, 0.05, 2.5, 3.8, color, r=0.2, stroke=False, opacity=0.16)
    cx, cy = 0.0, 2.1
    c.circle(cx, cy, 0.34, color, stroke=WHITE, width=8)
    if allow:
        c.poly([(cx - 0.17, cy), (cx - 0.05, cy - 0.13), (cx + 0.18, cy + 0.14)], None, stroke=WHITE, width=12,
               closed=False)
    else:
        c.line(cx - 0.14, cy - 0.14, cx + 0.14, cy + 0.14, WHITE, 12)
        c.line(cx - 0.14, cy + 0.14, cx + 0.14, cy - 0.14, WHITE, 12)
    return c


def lose_ring():
    """The red floor ring under a station that lost the level, wider than the stage."""
    c = Canvas(3.6, 0.8, (0.5, 0.5), RED)
    c.ellipse(0, 0, 1.74, 0.34, RED, stroke=False, opacity=0.35)
    c.ellipse(0, 0, 1.7, 0.32, None, stroke=RED, width=10)
    return c


def sleep_z():
    c = Canvas(0.4, 0.4, (0.5, 0.5), "#3a4a7a")
    c.poly([(-0.12, 0.12), (0.12, 0.12), (-0.1, -0.12), (0.12, -0.12)], None, stroke="#ffffff", width=9,
           closed=False)
    c.poly([(-0.12, 0.12), (0.12, 0.12), (-0.1, -0.12), (0.12, -0.12)], None, stroke="#6a86d8", width=4,
           closed=False)
    return c


def sparkle(color="#fff4a0"):
    c = Canvas(0.4, 0.4, (0.5, 0.5), "#c09030")
    c.poly([(0, 0.18), (0.05, 0.05), (0.18, 0), (0.05, -0.05), (0, -0.18), (-0.05, -0.05), (-0.18, 0),
            (-0.05, 0.05)], color, width=3)
    return c


def flower_burst():
    c = Canvas(0.5, 0.5, (0.5, 0.5), "#7a3a5a")
    for i in range(5):
        a = math.radians(i * 72 + 90)
        c.circle(math.cos(a) * 0.1, math.sin(a) * 0.1, 0.08, "#f58ab8", width=3)
    c.circle(0, 0, 0.07, "#ffd84a", width=3)
    return c


# ---------------------------------------------------------------- sleep capsules
def capsule(pal, tier, part):
    """A sleep pod seen from the front, lying along x: the shell, its open or closed
    hood, its reserved light, its dark look without power and its dirt."""
    c = Canvas(1.9, 1.5, (0.5, 0.0), pal["outline"])
    shell = {0: "#e9eef2", 1: "#f4f7fa", 2: "#ffffff", 3: "#ffffff"}[min(tier, 3)]
    if part == "shell":
        c.shadow(0, 0.06, 0.85, 0.1)
        c.rect(-0.85, 0.0, 1.7, 0.28, shade(pal["wood"], 0.9) if tier < 2 else pal["metal"], r=0.06)
        c.rect(-0.82, 0.22, 1.64, 1.0, shell, r=0.45)
        c.rect(-0.7, 0.32, 1.3, 0.72, "#2d3b4d", r=0.34)
        c.rect(-0.64, 0.38, 1.18, 0.3, "#f7f7f2", r=0.14)
        c.rect(-0.6, 0.66, 0.3, 0.16, WHITE, r=0.07)
        if tier >= 2:
            c.line(-0.74, 1.1, 0.74, 1.1, pal["accent"], 6)
        if tier >= 3:
            c.circle(0.7, 0.4, 0.06, pal["gold"])
            c.circle(0.7, 0.6, 0.06, pal["gold"])
    elif part == "hood":
        c.rect(-0.72, 0.3, 1.34, 0.76, mix("#9fd4f0", pal["accent"], 0.3), r=0.35, opacity=0.92)
        c.path([("M", -0.55, 0.85), ("Q", -0.2, 1.0, 0.2, 0.92)], None, stroke=WHITE, width=6)
    elif part == "dark":
        c.rect(-0.7, 0.32, 1.3, 0.72, "#141a24", r=0.34, stroke=False, opacity=0.35)
    elif part == "reserved":
        c.circle(0.72, 1.0, 0.1, "#ffb43a", stroke=WHITE, width=4)
    elif part == "dirty":
        c.path([("M", -0.5, 0.45), ("Q", -0.3, 0.75, -0.05, 0.5), ("Q", 0.2, 0.7, 0.4, 0.45), ("Z",)], "#f1f1ea")
        c.ellipse(0.2, 0.38, 0.15, 0.05, "#b59b6b", stroke=False, opacity=0.6)
        c.circle(-0.6, 1.05, 0.05, "#9b9b9b", stroke=False)
    return c


def capsule_mark(allow):
    color = GREEN if allow else RED
    c = Canvas(2.0, 1.55, (0.5, 0.0), "#2a2a2a")
    c.rect(-0.9, 0.05, 1.8, 1.35, None, r=0.4, stroke=color, width=12)
    c.rect(-0.9, 0.05, 1.8, 1.35, color, r=0.4, stroke=False, opacity=0.18)
    return c


def capsule_cable(on):
    c = Canvas(0.5, 1.2, (0.5, 0.0), "#2a2a2a")
    color = "#5fd1ff" if on else "#55606b"
    c.path([("M", 0.0, 0.1), ("Q", 0.2, 0.5, 0.0, 0.8), ("Q", -0.15, 1.0, 0.05, 1.15)], None, stroke="#2a2a2a",
           width=12)
    c.path([("M", 0.0, 0.1), ("Q", 0.2, 0.5, 0.0, 0.8), ("Q", -0.15, 1.0, 0.05, 1.15)], None, stroke=color,
           width=6)
    return c


# ---------------------------------------------------------------- counters and stations
def counter(c, pal, w=1.3, tier=1, h=0.62, depth=0.32, body=None):
    """The cabinet a station stands on: its front, its top seen from above, and what
    the tier adds (a coloured band, then gold handles)."""
    body = body or pal["body"]
    c.shadow(0, 0.05, w * 0.55, 0.1)
    c.rect(-w / 2, 0.0, w, h, body, r=0.05)
    c.rect(-w / 2, h, w, depth, pal["top"] if tier >= 1 else shade(body, 0.9), r=0.05)
    c.line(-w / 2 + 0.05, h + 0.04, w / 2 - 0.05, h + 0.04, shade(pal["top"], 0.8), 3)
    if tier >= 2:
        c.rect(-w / 2 + 0.02, h - 0.16, w - 0.04, 0.1, pal["accent2"], r=0.02, stroke=False)
        for x in (-w / 4, w / 4):
            c.rect(x - 0.16, 0.12, 0.32, 0.3, None, r=0.04, stroke=shade(body, 0.7), width=3)
    if tier >= 3:
        for x in (-w / 4, w / 4):
            c.rect(x - 0.06, 0.36, 0.12, 0.04, pal["gold"], r=0.02, width=2)
        c.rect(-w / 2, 0.0, w, 0.06, pal["gold"], r=0.02, width=2)
    return h + depth


def tier_flourish(c, pal, tier, x, y):
    """What the best tier adds on top: a little plant pot."""
    if tier >= 3:
        c.poly([(x - 0.08, y), (x + 0.08, y), (x + 0.1, y + 0.12), (x - 0.1, y + 0.12)], pal["accent2"], width=3)
        for dx in (-0.06, 0.0, 0.06):
            c.ellipse(x + dx, y + 0.2, 0.05, 0.09, pal["plant"], width=3)


def mug(c, x, y, color, s=1.0, steam=False):
    c.rect(x - 0.08 * s, y, 0.16 * s, 0.16 * s, color, r=0.03 * s, width=3)
    c.path([("M", x + 0.08 * s, y + 0.12 * s), ("Q", x + 0.15 * s, y + 0.08 * s, x + 0.08 * s, y + 0.03 * s)],
           None, width=3)
    if steam:
        c.path([("M", x, y + 0.2 * s), ("Q", x + 0.05 * s, y + 0.27 * s, x, y + 0.34 * s)], None, stroke="#ffffff",
               width=4)


def machine_coffee(pal, tier):
    c = Canvas(1.5, 1.9, (0.5, 0.0), pal["outline"], scale=STATION_SCALE)
    top = counter(c, pal, tier=tier)
    body = {1: pal["metal"], 2: pal["accent"], 3: pal["accent"]}.get(tier, pal["metal"])
    c.rect(-0.42, top - 0.05, 0.62, 0.8, body, r=0.08)
    c.rect(-0.36, top + 0.5, 0.5, 0.18, shade(body, 0.8), r=0.04)
    c.circle(-0.24, top + 0.59, 0.04, "#ff6b5a" if tier < 3 else pal["gold"], width=2)
    c.circle(-0.1, top + 0.59, 0.04, "#7be07b", width=2)
    c.rect(-0.2, top + 0.2, 0.16, 0.12, "#3a3a3a", r=0.02)
    c.rect(-0.34, top + 0.02, 0.44, 0.06, shade(body, 0.7), r=0.02)
    if tier >= 2:
        c.rect(-0.42, top + 0.72, 0.62, 0.08, pal["gold"] if tier >= 3 else tint(body, 0.4), r=0.03)
    tier_flourish(c, pal, tier, 0.45, top - 0.02)
    return c


def machine_sandwich(pal, tier):
    c = Canvas(1.5, 1.5, (0.5, 0.0), pal["outline"], scale=STATION_SCALE)
    top = counter(c, pal, tier=tier)
    c.rect(-0.5, top - 0.04, 0.6, 0.12, pal["wood"], r=0.04)
    c.rect(-0.42, top + 0.06, 0.44, 0.1, "#f3d08a", r=0.05)
    c.rect(-0.44, top + 0.13, 0.48, 0.05, "#5fb14d", r=0.02, width=2)
    c.rect(-0.42, top + 0.17, 0.44, 0.1, "#e9b86a", r=0.06)
    c.ellipse(0.28, top + 0.05, 0.14, 0.07, "#f4e2b8")
    c.ellipse(0.28, top + 0.09, 0.12, 0.05, "#d9534f")
    if tier >= 2:
        c.rect(0.35, top - 0.03, 0.06, 0.35, pal["metal"], r=0.02, width=2)
    tier_flourish(c, pal, tier, 0.5, top - 0.02)
    return c


def station_spot(pal, w=1.3, depth=0.94):
    """The floor where a station not bought yet will stand: a pale patch the size of its
    counter, its outline dashed, a plus in the middle."""
    c = Canvas(1.5, 1.5, (0.5, 0.0), pal["outline"], scale=STATION_SCALE)
    c.rect(-w / 2, 0.02, w, depth, "#fff6e0", r=0.1, stroke=False, opacity=0.55)
    c.items.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" fill="none" stroke="%s" '
                   'stroke-width="4" stroke-dasharray="12 9" stroke-linecap="round" opacity="0.8"/>'
                   % (c.X(-w / 2), c.Y(0.02 + depth), c.L(w), c.L(depth), c.L(0.1), pal["outline"]))
    mid = 0.02 + depth / 2
    for x1, y1, x2, y2 in ((-0.16, mid, 0.16, mid), (0, mid - 0.16, 0, mid + 0.16)):
        c.line(x1, y1, x2, y2, pal["outline"], 6)
    return c


def laundry(pal, tier):
    c = Canvas(1.5, 1.8, (0.5, 0.0), pal["outline"], scale=STATION_SCALE)
    c.shadow(0, 0.05, 0.7, 0.1)
    body = WHITE if tier < 2 else tint(pal["accent"], 0.7)
    c.rect(-0.6, 0.0, 0.78, 1.02, body, r=0.08)
    c.rect(-0.6, 0.86, 0.78, 0.16, shade(body, 0.9), r=0.06)
    c.circle(-0.21, 0.44, 0.27, pal["metal"])
    c.circle(-0.21, 0.44, 0.2, "#9fd3ef")
    c.path([("M", -0.35, 0.42), ("Q", -0.21, 0.55, -0.07, 0.42)], None, stroke=WHITE, width=4)
    c.circle(0.05, 0.94, 0.03, pal["accent"], width=2)
    # A basket of fresh towels.
    c.poly([(0.22, 0.0), (0.66, 0.0), (0.72, 0.38), (0.16, 0.38)], pal["wood"])
    c.rect(0.2, 0.36, 0.5, 0.1, "#f7f7f7", r=0.05)
    c.rect(0.24, 0.44, 0.42, 0.1, tint(pal["accent"], 0.5), r=0.05)
    if tier >= 1:
        c.rect(0.26, 0.52, 0.38, 0.1, tint(pal["accent2"], 0.4), r=0.05)
    if tier >= 3:
        c.rect(-0.6, 1.02, 0.78, 0.06, pal["gold"], r=0.02, width=2)
        tier_flourish(c, pal, tier, -0.35, 1.06)
    return c


def recycling(pal, tier):
    c = Canvas(1.5, 1.5, (0.5, 0.0), pal["outline"], scale=STATION_SCALE)
    c.shadow(0, 0.05, 0.7, 0.1)
    colours = ["#3f9a48", "#f2b233", "#2f7fd8"][:2 + min(tier, 1)]
    n = len(colours)
    for i, col in enumerate(colours):
        x = -0.55 + i * (1.1 / n) + 0.55 / n
        c.poly([(x - 0.2, 0.0), (x + 0.2, 0.0), (x + 0.23, 0.7), (x - 0.23, 0.7)], col)
        c.rect(x - 0.26, 0.68, 0.52, 0.1, shade(col, 0.8), r=0.04)
        c.path([("M", x - 0.07, 0.35), ("L", x, 0.45), ("L", x + 0.07, 0.35)], None, stroke=WHITE, width=4)
    if tier >= 2:
        c.rect(-0.65, 0.0, 1.3, 0.08, pal["wood"], r=0.03)
    tier_flourish(c, pal, tier, 0.55, 0.8)
    return c


def pot_station(pal, tier, liquid, fruits=True, cauldron=False):
    c = Canvas(1.5, 1.8, (0.5, 0.0), pal["outline"], scale=STATION_SCALE)
    top = counter(c, pal, tier=tier) if not cauldron else 0.0
    if cauldron:
        # Stands on the floor over a fire.
        c.shadow(0, 0.05, 0.6, 0.1)
        for x in (-0.3, 0.0, 0.3):
            c.ellipse(x, 0.12, 0.12, 0.08, "#f2862c", width=3)
        c.ellipse(0, 0.12, 0.06, 0.12, "#ffd23a", stroke=False)
        c.line(-0.45, 0.05, -0.35, 0.45, pal["metal"], 6)
        c.line(0.45, 0.05, 0.35, 0.45, pal["metal"], 6)
        top = 0.25
    pot = pal["metal"] if not cauldron else "#3a3a3e"
    c.path([("M", -0.45, top + 0.55), ("Q", -0.5, top - 0.05, 0.0, top - 0.02), ("Q", 0.5, top - 0.05, 0.45,
                                                                                   top + 0.55), ("Z",)], pot)
    c.ellipse(0, top + 0.55, 0.46, 0.1, shade(pot, 0.8))
    c.ellipse(0, top + 0.55, 0.4, 0.07, liquid, width=3)
    if fruits:
        c.circle(-0.15, top + 0.58, 0.06, "#f29a2a", width=2)
        c.circle(0.12, top + 0.57, 0.05, "#e8d43a", width=2)
    c.line(0.2, top + 0.55, 0.42, top + 0.95, pal["woodDark"], 7)
    if tier >= 2:
        c.ellipse(0, top + 0.25, 0.47, 0.06, None, stroke=pal["gold"] if tier >= 3 else pal["accent"], width=6)
    if not cauldron:
        tier_flourish(c, pal, tier, 0.55, top - 0.02)
    return c


def stove(pal, tier, pan_food="#f2b63a", pan=True):
    c = Canvas(1.5, 1.7, (0.5, 0.0), pal["outline"], scale=STATION_SCALE)
    body = pal["metal"] if tier < 2 else tint(pal["accent"], 0.25)
    top = counter(c, pal, tier=tier, body=body)
    c.rect(-0.5, 0.12, 1.0, 0.34, shade(body, 0.75), r=0.05)
    c.rect(-0.42, 0.18, 0.84, 0.22, "#3a3030", r=0.04)
    for x in (-0.3, 0.3):
        c.ellipse(x, top - 0.14, 0.18, 0.06, "#2a2a2a", width=3)
    if pan:
        c.ellipse(-0.1, top - 0.08, 0.36, 0.11, "#2f2f33")
        c.ellipse(-0.1, top - 0.06, 0.3, 0.08, pan_food, width=3)
        for x, y in ((-0.25, -0.05), (-0.05, -0.04), (0.05, -0.08)):
            c.circle(x, top + y, 0.035, "#e0523a", width=2)
        c.line(0.24, top - 0.05, 0.55, top + 0.02, "#2f2f33", 8)
    if tier >= 3:
        c.rect(0.3, top + 0.25, 0.2, 0.32, pal["woodDark"], r=0.04)
    return c


def cupboard(pal, tier, robes=True):
    c = Canvas(1.4, 2.0, (0.5, 0.0), pal["outline"], scale=STATION_SCALE)
    c.shadow(0, 0.05, 0.65, 0.1)
    c.rect(-0.58, 0.0, 1.16, 1.75, pal["woodDark"], r=0.06)
    c.rect(-0.5, 0.08, 1.0, 1.55, shade(pal["woodDark"], 0.8), r=0.04)
    c.line(-0.48, 1.45, 0.48, 1.45, pal["metal"], 5)
    if robes:
        colours = [WHITE, tint(pal["accent"], 0.6), tint(pal["accent2"], 0.5)][:1 + tier]
        for i, col in enumerate(colours):
            x = -0.32 + i * 0.32
            c.poly([(x - 0.15, 1.42), (x + 0.15, 1.42), (x + 0.18, 0.55), (x - 0.18, 0.55)], col)
            c.poly([(x - 0.06, 1.42), (x, 1.25), (x + 0.06, 1.42)], shade(col, 0.85), width=3)
            c.line(x - 0.17, 0.95, x + 0.17, 0.95, shade(col, 0.8), 4)
    c.rect(-0.62, 1.72, 1.24, 0.12, pal["gold"] if tier >= 3 else pal["wood"], r=0.04)
    if tier >= 2:
        c.rect(-0.5, 0.1, 1.0, 0.3, pal["wood"], r=0.04)
    return c


def taxi_stand(pal, tier):
    c = Canvas(1.2, 2.3, (0.5, 0.0), pal["outline"], scale=STATION_SCALE)
    c.shadow(0, 0.05, 0.35, 0.08)
    c.rect(-0.25, 0.0, 0.5, 0.12, "#8a8f94", r=0.04)
    c.rect(-0.05, 0.1, 0.1, 1.5, "#5a5f66", r=0.03)
    c.rect(-0.42, 1.5, 0.84, 0.55, "#f7c62b", r=0.08)
    for i in range(6):
        col = "#222222" if i % 2 == 0 else "#f7c62b"
        c.rect(-0.42 + i * 0.14, 1.5, 0.14, 0.12, col, r=0.0, stroke=False)
    c.rect(-0.42, 1.5, 0.84, 0.55, None, r=0.08)
    # A little taxi on the sign.
    c.rect(-0.22, 1.7, 0.44, 0.14, "#222222", r=0.05, width=2)
    c.rect(-0.12, 1.82, 0.24, 0.1, "#222222", r=0.04, width=2)
    c.circle(-0.13, 1.69, 0.04, "#555555", width=2)
    c.circle(0.13, 1.69, 0.04, "#555555", width=2)
    if tier >= 2:
        c.rect(-0.5, 0.12, 1.0, 0.3, pal["wood"], r=0.05)
        c.rect(-0.5, 0.42, 1.0, 0.06, shade(pal["wood"], 0.8), r=0.02)
    if tier >= 3:
        c.circle(0.0, 2.15, 0.08, "#ffef8a")
    return c


def fireplace(pal, tier, fire):
    c = Canvas(1.3, 1.9, (0.5, 0.0), pal["outline"], scale=STATION_SCALE)
    c.shadow(0, 0.05, 0.6, 0.1)
    stone = pal["body"]
    c.rect(-0.58, 0.0, 1.16, 1.5, stone, r=0.05)
    for row in range(5):
        for col in range(4):
            x = -0.55 + col * 0.28 + (0.14 if row % 2 else 0)
            if x > 0.45:
                continue
            c.rect(x, 0.05 + row * 0.28, 0.26, 0.25, shade(stone, 0.92 - 0.04 * ((row + col) % 2)), r=0.03,
                   width=2)
    c.rect(-0.62, 1.4, 1.24, 0.16, shade(pal["wood"], 0.9), r=0.04)
    c.path([("M", -0.36, 0.05), ("L", -0.36, 0.7), ("Q", 0, 1.0, 0.36, 0.7), ("L", 0.36, 0.05), ("Z",)], "#2a1e1a")
    for x in (-0.18, 0.0, 0.18):
        c.rect(x - 0.12, 0.06, 0.24, 0.08, pal["wood"], r=0.04, width=2)
    if fire:
        c.path([("M", -0.25, 0.12), ("Q", -0.3, 0.45, -0.1, 0.6), ("Q", -0.08, 0.4, 0.0, 0.72),
                ("Q", 0.12, 0.45, 0.12, 0.58), ("Q", 0.32, 0.4, 0.25, 0.12), ("Z",)], "#f2862c", width=3)
        c.path([("M", -0.12, 0.12), ("Q", -0.1, 0.35, 0.0, 0.45), ("Q", 0.1, 0.35, 0.12, 0.12), ("Z",)], "#ffd23a",
               stroke=False)
    if tier >= 2:
        c.rect(-0.2, 1.56, 0.4, 0.08, pal["gold"], r=0.02, width=2)
        c.circle(-0.45, 1.62, 0.07, "#f7e6b8", width=2)
    if tier >= 3:
        c.rect(-0.12, 1.64, 0.24, 0.22, pal["accent"], r=0.03, width=3)
    return c


def firebox(pal, tier, logs):
    c = Canvas(1.0, 1.0, (0.5, 0.0), pal["outline"], scale=STATION_SCALE)
    if logs < 0:
        c.shadow(0, 0.05, 0.42, 0.08)
        c.rect(-0.4, 0.0, 0.8, 0.45, pal["woodDark"], r=0.05)
        c.rect(-0.36, 0.38, 0.72, 0.1, "#2a1e1a", r=0.03)
        c.line(-0.35, 0.22, 0.35, 0.22, shade(pal["woodDark"], 0.8), 3)
        if tier >= 2:
            for x in (-0.4, 0.33):
                c.rect(x, 0.0, 0.07, 0.48, pal["metal"], r=0.02, width=2)
        return c
    for i in range(logs):
        x = -0.22 + (i % 3) * 0.22
        y = 0.42 + (i // 3) * 0.12
        c.ellipse(x, y, 0.11, 0.07, pal["wood"], width=3)
        c.ellipse(x - 0.05, y, 0.04, 0.05, tint(pal["wood"], 0.4), width=2)
    return c


def woodpile(pal, tier):
    c = Canvas(1.4, 1.4, (0.5, 0.0), pal["outline"], scale=STATION_SCALE)
    c.shadow(0, 0.05, 0.6, 0.1)
    rows = [4, 3, 2] if tier >= 2 else [3, 2, 1]
    for r, n in enumerate(rows):
        for i in range(n):
            x = -0.28 * (n - 1) / 2 + i * 0.28
            y = 0.14 + r * 0.24
            c.rect(x - 0.14, y - 0.11, 0.22, 0.22, pal["wood"], r=0.02, width=3)
            c.ellipse(x + 0.1, y, 0.08, 0.11, tint(pal["wood"], 0.45), width=3)
            c.ellipse(x + 0.1, y, 0.03, 0.05, None, stroke=shade(pal["wood"], 0.8), width=2)
    if tier >= 3:
        c.line(-0.55, 0.05, -0.5, 0.9, pal["metal"], 6)
        c.line(0.55, 0.05, 0.5, 0.9, pal["metal"], 6)
    return c


def food_stand(pal, tier, food):
    """A small counter showing what it adds: fruit, cupcakes, cakes, rice, salad,
    spices, ginger, marshmallows, mustard, coconuts, watermelons."""
    c = Canvas(1.4, 1.6, (0.5, 0.0), pal["outline"], scale=STATION_SCALE)
    top = counter(c, pal, w=1.2, tier=max(1, tier))
    y = top - 0.05
    if food == "fruits":
        c.ellipse(0, y + 0.08, 0.4, 0.12, pal["metal"])
        for x, col in ((-0.2, "#f29a2a"), (0.0, "#e84a3a"), (0.2, "#e8d43a"), (-0.1, "#7cc04a"), (0.1, "#9a4ac0")):
            c.circle(x, y + 0.2 + (0.08 if abs(x) < 0.15 else 0), 0.09, col, width=3)
    elif food == "cupcake":
        for i, x in enumerate((-0.3, 0.0, 0.3)[:1 + min(tier, 2)]):
            c.poly([(x - 0.1, y), (x + 0.1, y), (x + 0.13, y + 0.16), (x - 0.13, y + 0.16)], pal["accent2"], width=3)
            c.ellipse(x, y + 0.2, 0.14, 0.09, "#f7b3cf", width=3)
            c.circle(x, y + 0.3, 0.04, "#d8344a", width=2)
    elif food == "cake":
        c.ellipse(0, y + 0.02, 0.36, 0.09, pal["metal"])
        c.rect(-0.28, y + 0.02, 0.56, 0.28, "#f6e0c0", r=0.05)
        c.rect(-0.28, y + 0.22, 0.56, 0.1, "#7a4a2a", r=0.04)
        for x in (-0.16, 0.0, 0.16):
            c.circle(x, y + 0.36, 0.04, "#d8344a", width=2)
    elif food == "rice":
        c.path([("M", -0.35, y + 0.3), ("Q", -0.35, y - 0.02, 0, y - 0.02), ("Q", 0.35, y - 0.02, 0.35, y + 0.3),
                ("Z",)], pal["accent"])
        c.ellipse(0, y + 0.3, 0.35, 0.08, "#fbf7ee")
        c.ellipse(0, y + 0.36, 0.25, 0.07, "#fffdf6", stroke=False)
    elif food == "salad":
        c.path([("M", -0.36, y + 0.22), ("Q", -0.3, y - 0.04, 0, y - 0.04), ("Q", 0.3, y - 0.04, 0.36, y + 0.22),
                ("Z",)], WHITE)
        for x, col in ((-0.18, "#6cc04a"), (0.0, "#4ea83a"), (0.18, "#6cc04a"), (-0.05, "#e8473a"),
                       (0.1, "#f2d23a")):
            c.circle(x, y + 0.26, 0.08, col, width=3)
    elif food in ("masala", "mustard", "marshmallow"):
        colour = {"masala": "#c0552a", "mustard": "#f2c22a", "marshmallow": "#fbe3ef"}[food]
        lid = {"masala": pal["gold"], "mustard": "#d8443a", "marshmallow": "#ff6fa8"}[food]
        for i, x in enumerate((-0.3, 0.0, 0.3)[:2 + min(tier, 1)]):
            c.rect(x - 0.11, y, 0.22, 0.3, tint(colour, 0.15) if food != "masala" else "#fbead2", r=0.05, width=3)
            c.rect(x - 0.09, y + 0.02, 0.18, 0.2, colour, r=0.04, stroke=False)
            c.rect(x - 0.12, y + 0.28, 0.24, 0.07, lid, r=0.03, width=3)
    elif food == "ginger":
        c.poly([(-0.36, y), (0.36, y), (0.42, y + 0.22), (-0.42, y + 0.22)], pal["wood"])
        for x in (-0.2, 0.05, 0.22):
            c.path([("M", x - 0.12, y + 0.22), ("Q", x, y + 0.4, x + 0.12, y + 0.24), ("Q", x + 0.05, y + 0.3,
                                                                                       x - 0.12, y + 0.22)],
                   "#e8c27a", width=3)
    elif food in ("coconut", "watermelon"):
        c.poly([(-0.38, y), (0.38, y), (0.45, y + 0.25), (-0.45, y + 0.25)], pal["wood"])
        for i in range(4):
            c.line(-0.36 + i * 0.24, y + 0.02, -0.4 + i * 0.26, y + 0.24, shade(pal["wood"], 0.75), 3)
        for x in (-0.2, 0.2, 0.0):
            if food == "coconut":
                cy = y + 0.32 + (0.08 if x == 0.0 else 0)
                c.circle(x, cy, 0.13, "#9a6a3e", width=3)
                if x == 0.0:
                    c.circle(x, cy, 0.09, "#fbf6ea", width=3)
                else:
                    for dx in (-0.04, 0.0, 0.04):
                        c.circle(x + dx, cy + 0.05, 0.015, "#4a2e1a", stroke=False)
            else:
                c.ellipse(x, y + 0.32 + (0.08 if x == 0.0 else 0), 0.17, 0.12, "#3f9a3f", width=3)
                c.path([("M", x - 0.12, y + 0.3 + (0.08 if x == 0.0 else 0)), ("Q", x, y + 0.38 + (0.08 if x == 0.0
                                                                                                  else 0),
                                                                           x + 0.12, y + 0.3 + (0.08 if x == 0.0
                                                                                                else 0))],
                       None, stroke="#2a6a2a", width=3)
    elif food == "tuna":
        c.poly([(-0.38, y), (0.38, y), (0.45, y + 0.25), (-0.45, y + 0.25)], pal["wood"])
        for dy in (0.28, 0.4):
            c.path([("M", -0.32, y + dy), ("Q", 0.0, y + dy + 0.12, 0.26, y + dy), ("L", 0.38, y + dy + 0.07),
                    ("L", 0.38, y + dy - 0.07), ("L", 0.26, y + dy), ("Q", 0.0, y + dy - 0.12, -0.32, y + dy), ("Z",)],
                   "#7d9ab8", width=3)
            c.circle(-0.22, y + dy + 0.01, 0.02, "#222222", stroke=False)
    elif food == "cheese":
        c.rect(-0.45, y, 0.9, 0.5, pal["wood"], r=0.04)
        c.line(-0.45, y + 0.25, 0.45, y + 0.25, pal["woodDark"], 4)
        for x, yy in ((-0.25, 0.02), (0.1, 0.02), (-0.1, 0.27), (0.25, 0.27)):
            c.poly([(x - 0.14, y + yy), (x + 0.14, y + yy), (x + 0.14, y + yy + 0.16), (x - 0.14, y + yy + 0.06)],
                   "#f5cf4a", width=3)
    elif food == "lobster":
        c.ellipse(0, y + 0.06, 0.42, 0.11, WHITE)
        for i, x in enumerate((-0.18, 0.18, 0.0)[:1 + min(tier, 2)]):
            yy = y + 0.14 + (0.08 if i == 2 else 0)
            c.ellipse(x, yy, 0.17, 0.07, "#e0473c", width=3)
            c.circle(x - 0.16, yy + 0.04, 0.045, "#e0473c", width=2)
            c.circle(x + 0.16, yy + 0.04, 0.045, "#e0473c", width=2)
    elif food == "chicken":
        c.rect(-0.46, y - 0.02, 0.92, 0.42, "#e8f2f6", r=0.06)
        c.rect(-0.4, y + 0.3, 0.8, 0.12, "#bfe3f2", r=0.05)
        c.ellipse(-0.15, y + 0.22, 0.14, 0.09, "#f2c49a", width=3)
        c.ellipse(0.15, y + 0.22, 0.14, 0.09, "#f2c49a", width=3)
    tier_flourish(c, pal, tier, 0.5, top - 0.02)
    return c


def blender(pal, tier):
    c = Canvas(1.4, 1.9, (0.5, 0.0), pal["outline"], scale=STATION_SCALE)
    top = counter(c, pal, tier=tier)
    base = pal["accent"] if tier < 3 else pal["gold"]
    c.rect(-0.25, top - 0.04, 0.42, 0.2, base, r=0.05)
    c.poly([(-0.2, top + 0.16), (0.12, top + 0.16), (0.17, top + 0.72), (-0.25, top + 0.72)], "#d8f1f6", opacity=0.95)
    c.poly([(-0.19, top + 0.17), (0.11, top + 0.17), (0.14, top + 0.45), (-0.22, top + 0.45)], "#f78a9a",
           stroke=False)
    c.rect(-0.28, top + 0.7, 0.48, 0.08, shade(base, 0.8), r=0.03)
    c.circle(-0.04, top + 0.06, 0.04, WHITE, width=2)
    if tier >= 2:
        c.circle(0.42, top + 0.1, 0.1, "#7a5230", width=3)
        c.path([("M", 0.42, top + 0.2), ("L", 0.5, top + 0.36)], None, stroke="#3fa34d", width=5)
    return c


def grill(pal, tier):
    c = Canvas(1.5, 1.6, (0.5, 0.0), pal["outline"], scale=STATION_SCALE)
    c.shadow(0, 0.05, 0.65, 0.1)
    for x in (-0.45, 0.45):
        c.line(x, 0.0, x * 0.8, 0.55, "#3a3a3e", 7)
    c.path([("M", -0.6, 0.85), ("Q", -0.55, 0.5, 0.0, 0.5), ("Q", 0.55, 0.5, 0.6, 0.85), ("Z",)],
           "#3a3a3e" if tier < 2 else pal["accent"])
    c.ellipse(0, 0.85, 0.6, 0.12, "#2a2a2a")
    for i in range(5):
        c.line(-0.5 + i * 0.25, 0.8, -0.45 + i * 0.25, 0.92, "#8a8a8a", 3)
    c.ellipse(-0.1, 0.9, 0.2, 0.06, "#f2862c", stroke=False, opacity=0.7)
    if tier >= 2:
        c.rect(0.5, 0.5, 0.3, 0.08, pal["wood"], r=0.03)
    if tier >= 3:
        c.path([("M", -0.2, 1.0), ("Q", -0.1, 1.2, -0.2, 1.35)], None, stroke="#ffffff", width=5)
    return c


def souvenir_rack(pal, tier):
    c = Canvas(1.4, 2.0, (0.5, 0.0), pal["outline"], scale=STATION_SCALE)
    c.shadow(0, 0.05, 0.55, 0.1)
    c.rect(-0.06, 0.0, 0.12, 1.65, pal["wood"], r=0.03)
    c.rect(-0.45, 0.0, 0.9, 0.1, pal["woodDark"], r=0.03)
    for i, y in enumerate((0.45, 0.95, 1.45)):
        c.line(-0.5, y, 0.5, y, pal["woodDark"], 5)
        items = [("hat", -0.28), ("shell", 0.0), ("card", 0.28)]
        if i >= 1 + tier:
            continue
        for kind, x in items:
            if kind == "hat":
                c.ellipse(x, y - 0.12, 0.16, 0.05, "#f2d08a", width=3)
                c.ellipse(x, y - 0.06, 0.09, 0.07, "#f2d08a", width=3)
                c.line(x - 0.08, y - 0.09, x + 0.08, y - 0.09, pal["accent2"], 3)
            elif kind == "shell":
                c.path([("M", x - 0.1, y - 0.24), ("Q", x, y - 0.02, x + 0.1, y - 0.24), ("Z",)], "#f7b9a8", width=3)
            else:
                c.rect(x - 0.09, y - 0.26, 0.18, 0.22, "#bfe8f2", r=0.02, width=3)
                c.circle(x, y - 0.14, 0.04, pal["plant"], stroke=False)
    c.rect(-0.1, 1.62, 0.2, 0.16, pal["accent"], r=0.04)
    return c


def tandoor(pal, tier):
    c = Canvas(1.4, 1.7, (0.5, 0.0), pal["outline"], scale=STATION_SCALE)
    c.shadow(0, 0.05, 0.6, 0.1)
    clay = "#c86a3a"
    c.path([("M", -0.45, 0.0), ("Q", -0.62, 0.7, -0.3, 1.05), ("L", 0.3, 1.05), ("Q", 0.62, 0.7, 0.45, 0.0), ("Z",)],
           clay)
    c.ellipse(0, 1.05, 0.32, 0.09, shade(clay, 0.7))
    c.ellipse(0, 1.05, 0.24, 0.06, "#2a1a12")
    c.ellipse(0, 1.07, 0.14, 0.03, "#f2862c", stroke=False)
    band = pal["accent"] if tier < 3 else pal["gold"]
    c.path([("M", -0.54, 0.5), ("Q", 0, 0.42, 0.54, 0.5)], None, stroke=band, width=8)
    if tier >= 2:
        for x in (-0.25, 0.0, 0.25):
            c.circle(x, 0.28, 0.05, pal["gold"], width=2)
        c.line(0.15, 1.0, 0.45, 1.45, pal["metal"], 5)
    return c


def tea_maker(pal, tier):
    c = Canvas(1.4, 2.0, (0.5, 0.0), pal["outline"], scale=STATION_SCALE)
    top = counter(c, pal, tier=tier)
    metal = pal["gold"] if tier >= 2 else pal["metal"]
    c.path([("M", -0.3, top), ("Q", -0.42, top + 0.45, -0.22, top + 0.62), ("L", 0.22, top + 0.62),
            ("Q", 0.42, top + 0.45, 0.3, top), ("Z",)], metal)
    c.rect(-0.12, top + 0.62, 0.24, 0.14, shade(metal, 0.85), r=0.04)
    c.circle(0, top + 0.82, 0.06, shade(metal, 0.75), width=3)
    c.line(0.3, top + 0.2, 0.5, top + 0.32, shade(metal, 0.75), 6)
    for x in (-0.45, 0.45):
        mug(c, x, top - 0.02, "#f7efe0", 1.0, steam=(tier >= 1 and x < 0))
    return c


def show_stage(pal, tier, part="stage"):
    c = Canvas(3.0, 2.6, (0.5, 0.0), pal["outline"])
    if part == "audience":
        for x, col in ((-0.9, "#6b4aa0"), (-0.3, "#2f8f83"), (0.3, "#d8644a"), (0.9, "#3a6ac0")):
            c.circle(x, 0.45, 0.22, col)
            c.circle(x, 0.8, 0.17, "#f2c9a0")
        return c
    c.shadow(0, 0.05, 1.3, 0.14)
    c.rect(-1.3, 0.0, 2.6, 0.35, pal["woodDark"], r=0.05)
    c.rect(-1.3, 0.35, 2.6, 0.3, pal["wood"], r=0.05)
    curtain = pal["accent"] if tier < 3 else "#a8202a"
    c.rect(-1.35, 0.6, 2.7, 1.6, "#2a1a22", r=0.04)
    for side in (-1, 1):
        c.path([("M", side * 1.35, 2.2), ("L", side * 0.5, 2.2), ("Q", side * 0.7, 1.4, side * 1.0, 0.65),
                ("L", side * 1.35, 0.65), ("Z",)], curtain)
    c.rect(-1.4, 2.1, 2.8, 0.22, pal["gold"] if tier >= 2 else curtain, r=0.05)
    if tier >= 2:
        for x in (-0.9, -0.3, 0.3, 0.9):
            c.circle(x, 2.32, 0.06, "#ffef8a")
    return c


def parking(pal, tier, part="booth"):
    if part == "arm":
        c = Canvas(1.7, 0.3, (0.05, 0.5), pal["outline"], scale=STATION_SCALE)
        for i in range(6):
            c.rect(i * 0.26, -0.06, 0.26, 0.12, "#d8343a" if i % 2 == 0 else WHITE, r=0.0, stroke=False)
        c.rect(0.0, -0.06, 1.56, 0.12, None, r=0.04)
        return c
    c = Canvas(1.3, 1.9, (0.5, 0.0), pal["outline"], scale=STATION_SCALE)
    c.shadow(0, 0.05, 0.55, 0.1)
    c.rect(-0.5, 0.0, 0.9, 1.3, pal["body"], r=0.05)
    c.rect(-0.42, 0.65, 0.74, 0.5, "#a8dcf2", r=0.04)
    c.rect(-0.56, 1.28, 1.02, 0.16, pal["accent"], r=0.04)
    c.rect(-0.2, 1.45, 0.4, 0.3, "#2f6ac0", r=0.05)
    c.path([("M", -0.08, 1.5), ("L", -0.08, 1.7), ("Q", 0.1, 1.7, 0.1, 1.6), ("Q", 0.1, 1.52, -0.08, 1.54)], None,
           stroke=WHITE, width=5)
    c.rect(0.4, 0.2, 0.18, 0.55, "#8a8f94", r=0.04)
    if tier >= 2:
        c.rect(-0.5, 0.0, 0.9, 0.1, pal["gold"], r=0.02, width=2)
    return c


def luggage_rack(pal, tier):
    c = Canvas(1.5, 1.6, (0.5, 0.0), pal["outline"], scale=STATION_SCALE)
    c.shadow(0, 0.05, 0.65, 0.1)
    metal = pal["gold"] if tier >= 3 else pal["metal"]
    for x in (-0.6, 0.6):
        c.line(x, 0.0, x, 1.1, metal, 8)
        c.circle(x, 0.02, 0.06, "#3a3a3a", width=2)
    c.line(-0.62, 1.1, 0.62, 1.1, metal, 8)
    c.rect(-0.62, 0.12, 1.24, 0.14, pal["wood"] if tier >= 2 else shade(pal["metal"], 0.8), r=0.04)
    if tier >= 2:
        c.path([("M", -0.6, 1.1), ("Q", 0, 1.45, 0.6, 1.1)], None, stroke=metal, width=6)
    return c


def oven(pal, tier, food="#e8a85a"):
    c = Canvas(1.5, 1.8, (0.5, 0.0), pal["outline"], scale=STATION_SCALE)
    c.shadow(0, 0.05, 0.65, 0.1)
    body = pal["metal"] if tier < 2 else pal["accent"]
    c.rect(-0.6, 0.0, 1.2, 1.25, body, r=0.07)
    c.rect(-0.5, 0.15, 1.0, 0.7, shade(body, 0.75), r=0.06)
    c.rect(-0.42, 0.22, 0.84, 0.54, "#3a2a22", r=0.05)
    c.ellipse(0, 0.42, 0.3, 0.1, food, width=3)
    c.ellipse(0, 0.5, 0.42, 0.25, "#f2862c", stroke=False, opacity=0.25)
    c.line(-0.4, 0.95, 0.4, 0.95, shade(body, 0.65), 6)
    for x in (-0.35, -0.15, 0.15, 0.35):
        c.circle(x, 1.1, 0.05, "#2a2a2a", width=2)
    if tier >= 3:
        c.rect(-0.62, 1.22, 1.24, 0.08, pal["gold"], r=0.03, width=2)
    return c


def waffles_table(pal, tier, food):
    c = Canvas(1.4, 1.6, (0.5, 0.0), pal["outline"], scale=STATION_SCALE)
    top = counter(c, pal, w=1.2, tier=max(1, tier))
    y = top - 0.05
    c.ellipse(0, y + 0.06, 0.38, 0.1, WHITE)
    if food == "waffles":
        for i in range(1 + min(tier, 2)):
            c.rect(-0.26 + i * 0.06, y + 0.08 + i * 0.07, 0.4, 0.1, "#e6b25a", r=0.03, width=3)
        c.line(-0.15, y + 0.2, 0.15, y + 0.2, shade("#e6b25a", 0.75), 3)
    else:
        for i, x in enumerate((-0.18, 0.18, 0.0)[:1 + min(tier, 2)]):
            c.ellipse(x, y + 0.16 + (0.08 if i == 2 else 0), 0.16, 0.12, "#d99a52", width=3)
            c.path([("M", x - 0.1, y + 0.18 + (0.08 if i == 2 else 0)),
                    ("Q", x, y + 0.28 + (0.08 if i == 2 else 0), x + 0.1, y + 0.18 + (0.08 if i == 2 else 0))],
                   None, stroke="#fff2d8", width=4)
    mug(c, 0.45, y, "#f7efe0", 1.0, steam=True)
    return c


def back_kitchen(pal, tier):
    """The kitchen floor under two cooking stations: tiles, from tier 2 on in the
    hotel's colour, with a gold border at the top tier."""
    c = Canvas(3.3, 1.5, (0.5, 0.4), pal["outline"])
    light, dark = ("#f4f6f7", "#c9d3db") if tier < 2 else (tint(pal["accent"], 0.8), tint(pal["accent"], 0.45))
    c.rect(-1.55, -0.5, 3.1, 1.2, light, r=0.08, stroke=False)
    for j in range(4):
        for i in range(10):
            if (i + j) % 2:
                c.rect(-1.55 + i * 0.31, -0.5 + j * 0.3, 0.31, 0.3, dark, r=0.0, stroke=False)
    c.rect(-1.55, -0.5, 3.1, 1.2, None, r=0.08, stroke=pal["gold"] if tier >= 3 else shade(dark, 0.8), width=6)
    return c


def milkshake(pal, tier):
    c = Canvas(1.4, 1.9, (0.5, 0.0), pal["outline"], scale=STATION_SCALE)
    top = counter(c, pal, tier=tier)
    body = pal["accent"] if tier < 3 else pal["gold"]
    c.rect(-0.35, top - 0.04, 0.5, 0.75, body, r=0.1)
    c.rect(-0.28, top + 0.45, 0.36, 0.2, tint(body, 0.5), r=0.05)
    c.poly([(-0.2, top + 0.04), (0.04, top + 0.04), (0.07, top + 0.36), (-0.23, top + 0.36)], "#d8f1f6")
    c.poly([(-0.19, top + 0.05), (0.03, top + 0.05), (0.05, top + 0.28), (-0.21, top + 0.28)], "#f7c0d6",
           stroke=False)
    c.line(-0.04, top + 0.36, 0.02, top + 0.5, "#e8473a", 4)
    if tier >= 2:
        c.ellipse(0.45, top + 0.06, 0.12, 0.05, pal["metal"])
        c.poly([(0.37, top + 0.06), (0.53, top + 0.06), (0.56, top + 0.32), (0.34, top + 0.32)], "#f7c0d6")
        c.ellipse(0.45, top + 0.34, 0.12, 0.05, WHITE)
    return c


def kneading(pal, tier):
    c = Canvas(1.4, 1.9, (0.5, 0.0), pal["outline"], scale=STATION_SCALE)
    top = counter(c, pal, tier=tier)
    body = pal["accent2"] if tier < 3 else pal["gold"]
    c.rect(-0.4, top - 0.05, 0.42, 0.14, body, r=0.05)
    c.rect(0.02, top - 0.05, 0.14, 0.75, body, r=0.05)
    c.rect(-0.42, top + 0.6, 0.58, 0.2, body, r=0.08)
    c.line(-0.22, top + 0.6, -0.22, top + 0.32, pal["metal"], 6)
    c.path([("M", -0.45, top + 0.4), ("Q", -0.45, top + 0.1, -0.2, top + 0.1), ("Q", 0.05, top + 0.1, 0.05,
                                                                                 top + 0.4)], pal["metal"])
    c.ellipse(-0.2, top + 0.38, 0.22, 0.06, "#f4e2b8", width=3)
    c.ellipse(0.42, top + 0.08, 0.15, 0.09, "#e0a25a", width=3)
    return c


def aquarium(pal, tier):
    c = Canvas(1.6, 1.9, (0.5, 0.0), pal["outline"], scale=STATION_SCALE)
    c.shadow(0, 0.05, 0.7, 0.1)
    c.rect(-0.65, 0.0, 1.3, 0.55, pal["woodDark"], r=0.05)
    c.rect(-0.65, 0.55, 1.3, 0.95, "#7fd3e8", r=0.06, opacity=0.95)
    c.rect(-0.6, 0.6, 1.2, 0.2, "#e8d6a0", r=0.03, stroke=False)
    c.path([("M", -0.45, 0.6), ("Q", -0.5, 0.95, -0.38, 1.15)], None, stroke=pal["plant"], width=7)
    c.path([("M", 0.45, 0.6), ("Q", 0.5, 0.9, 0.4, 1.05)], None, stroke=pal["plant"], width=7)
    # A lobster.
    c.ellipse(0.05, 0.88, 0.2, 0.08, "#e0473c", width=3)
    c.circle(-0.2, 0.95, 0.06, "#e0473c", width=3)
    c.circle(0.3, 0.95, 0.06, "#e0473c", width=3)
    c.circle(-0.2, 1.2, 0.04, WHITE, stroke=False, opacity=0.7)
    c.circle(-0.15, 1.32, 0.03, WHITE, stroke=False, opacity=0.7)
    c.rect(-0.7, 1.48, 1.4, 0.12, pal["metal"] if tier < 2 else pal["gold"], r=0.04)
    c.rect(-0.65, 0.55, 1.3, 0.95, None, r=0.06)
    return c


def conveyor_oven(pal, tier, part="oven"):
    if part == "belt":
        c = Canvas(2.8, 0.6, (0.5, 0.0), pal["outline"], scale=STATION_SCALE)
        c.rect(-1.35, 0.05, 2.7, 0.3, "#4a4a50", r=0.15)
        for i in range(12):
            c.line(-1.25 + i * 0.22, 0.1, -1.2 + i * 0.22, 0.3, "#6a6a72", 3)
        return c
    c = Canvas(1.6, 1.9, (0.5, 0.0), pal["outline"], scale=STATION_SCALE)
    c.shadow(0, 0.05, 0.7, 0.1)
    body = pal["metal"] if tier < 2 else pal["accent"]
    c.rect(-0.62, 0.0, 1.24, 0.45, shade(body, 0.8), r=0.05)
    c.path([("M", -0.62, 0.45), ("L", -0.62, 1.2), ("Q", 0, 1.55, 0.62, 1.2), ("L", 0.62, 0.45), ("Z",)], body)
    c.rect(-0.45, 0.45, 0.9, 0.42, "#2a1a12", r=0.08)
    c.rect(-0.45, 0.45, 0.9, 0.42, "#f2862c", r=0.08, stroke=False, opacity=0.35)
    c.rect(-0.15, 1.25, 0.3, 0.35, shade(body, 0.7), r=0.04)
    if tier >= 3:
        c.path([("M", -0.62, 1.2), ("Q", 0, 1.55, 0.62, 1.2)], None, stroke=pal["gold"], width=7)
    return c


def camera(pal, tier):
    c = Canvas(1.2, 2.2, (0.5, 0.0), pal["outline"], scale=STATION_SCALE)
    c.shadow(0, 0.05, 0.45, 0.08)
    for dx in (-0.4, 0.0, 0.4):
        c.line(0, 1.2, dx, 0.0, "#3a3a44", 6)
    body = "#2a2a33" if tier < 3 else pal["gold"]
    c.rect(-0.35, 1.2, 0.7, 0.45, body, r=0.07)
    c.circle(0.0, 1.42, 0.16, pal["metal"])
    c.circle(0.0, 1.42, 0.1, "#3a6ac0")
    c.rect(0.15, 1.65, 0.15, 0.08, body, r=0.02)
    if tier >= 2:
        c.rect(-0.48, 1.7, 0.3, 0.22, WHITE, r=0.03)
        c.line(-0.33, 1.65, -0.33, 1.7, "#3a3a44", 4)
    return c


def camera_flash():
    c = Canvas(1.0, 1.0, (0.5, 0.5), "#c0a030")
    c.poly([(0, 0.45), (0.1, 0.1), (0.45, 0), (0.1, -0.1), (0, -0.45), (-0.1, -0.1), (-0.45, 0), (-0.1, 0.1)],
           "#fff8c0", width=3)
    c.circle(0, 0, 0.12, WHITE, stroke=False)
    return c


def beverage_machine(pal, tier):
    c = Canvas(1.4, 2.0, (0.5, 0.0), pal["outline"], scale=STATION_SCALE)
    top = counter(c, pal, tier=tier)
    body = pal["accent2"] if tier < 3 else pal["gold"]
    c.rect(-0.45, top - 0.05, 0.7, 0.9, "#24263a", r=0.08)
    c.rect(-0.4, top + 0.45, 0.6, 0.3, body, r=0.05)
    for i, col in enumerate(("#ff4f9a", "#35d6e8", "#f5d06a")):
        c.rect(-0.35 + i * 0.18, top + 0.5, 0.12, 0.2, col, r=0.03, width=2)
    c.rect(-0.2, top + 0.15, 0.2, 0.12, "#3a3a44", r=0.02)
    c.poly([(-0.18, top + 0.0), (-0.02, top + 0.0), (0.02, top + 0.14), (-0.22, top + 0.14)], "#ff9ac4")
    if tier >= 2:
        c.rect(-0.45, top + 0.8, 0.7, 0.08, pal["accent"], r=0.03)
    return c


def chair(pal, tier=1, scale=1.0):
    c = Canvas(1.1, 1.6, (0.5, 0.0), pal["outline"], scale=scale)
    c.shadow(0, 0.05, 0.5, 0.1)
    c.rect(-0.45, 0.0, 0.08, 0.5, pal["woodDark"], r=0.02)
    c.rect(0.37, 0.0, 0.08, 0.5, pal["woodDark"], r=0.02)
    c.rect(-0.5, 0.45, 1.0, 0.22, pal["accent"], r=0.08)
    c.rect(-0.45, 0.67, 0.9, 0.75, shade(pal["accent"], 0.85), r=0.12)
    c.rect(-0.35, 0.78, 0.7, 0.5, tint(pal["accent"], 0.2), r=0.1)
    if tier >= 2:
        c.rect(0.55, 0.3, 0.35, 0.06, pal["metal"], r=0.02)
    return c


def pool_front(pal):
    """The near part of the pool's water and its rim, drawn in front of the bather so
    that only the upper body shows above the surface; it lies on the basin of the
    backdrop (3.2 wide, the same colours), its near rim a little proud of the basin's
    so that the bather's shadow stays under it. Pivot: the bather's feet."""
    below, above = 0.14, 0.8
    c = Canvas(3.2, below + above, (0.5, below / (below + above)), pal["outline"])
    c.rect(-1.58, -below, 3.16, below + above, "#f4f1e6", r=0, stroke=False)
    c.poly([(-1.58, above), (-1.58, -below), (1.58, -below), (1.58, above)], None, closed=False)
    c.rect(-1.42, 0.18, 2.84, above - 0.18, "#2fb8c8", r=0, stroke=False)
    c.poly([(-1.42, above), (-1.42, 0.18), (1.42, 0.18), (1.42, above)], None, stroke="#21818c", width=4,
           closed=False)
    # The surface around the bather's shoulders and a ripple lower down.
    for y, width in ((0.72, 5), (0.42, 4)):
        c.path([("M", -1.3, y), ("Q", -1.0, y + 0.06, -0.7, y), ("Q", -0.4, y - 0.06, -0.1, y),
                ("Q", 0.2, y + 0.06, 0.5, y), ("Q", 0.8, y - 0.06, 1.1, y)], None, stroke="#a9eef0", width=width)
    return c


def fisher(pal, part):
    """Hotel 5's fisher on the shore, facing the sea: "body" (him on his crate, pivot at
    the crate's foot), "rod" (the rod from his hands, its line down into the water;
    pivot at the hands) and "fish" (the catch, pivot at its middle)."""
    skin, shirt, straw = "#d9a27a", pal["accent2"], "#e8c872"
    if part == "rod":
        c = Canvas(1.5, 2.8, (0.05, 1.7 / 2.8), pal["outline"])
        c.line(1.0, 1.0, 1.35, -1.6, "#eef3f4", 2)
        c.line(0.0, 0.0, 1.0, 1.0, pal["woodDark"], 7)
        c.circle(0.12, 0.1, 0.07, pal["metal"])
        c.circle(1.35, -1.6, 0.06, "#e0483a", width=3)
        return c
    if part == "fish":
        c = Canvas(0.6, 0.36, (0.5, 0.5), pal["outline"])
        c.poly([(0.12, 0.0), (0.27, 0.12), (0.27, -0.12)], "#5f93ad")
        c.ellipse(-0.04, 0.0, 0.18, 0.1, "#8cc3d8")
        c.circle(-0.13, 0.02, 0.02, "#1d2a30", stroke=False)
        return c
    c = Canvas(1.2, 1.6, (0.5, 0.0), pal["outline"])
    c.shadow(0, 0.04, 0.5, 0.09)
    c.rect(-0.34, 0.0, 0.68, 0.42, pal["wood"], r=0.03)
    c.line(-0.34, 0.21, 0.34, 0.21, pal["woodDark"], 3)
    # Knees and shins towards the sea, bare feet on the sand.
    for side in (-1, 1):
        c.rect(side * 0.14 - 0.1, 0.05, 0.2, 0.4, "#3d6f9e", r=0.05)
        c.ellipse(side * 0.14, 0.05, 0.11, 0.05, skin)
    c.rect(-0.27, 0.38, 0.54, 0.56, shirt, r=0.12)
    c.line(0.0, 0.9, 0.0, 0.5, shade(shirt, 0.8), 3)
    # Both hands on the rod, low and to his right.
    c.path([("M", -0.22, 0.82), ("Q", -0.05, 0.55, 0.22, 0.55)], None, stroke=skin, width=9)
    c.path([("M", 0.24, 0.84), ("Q", 0.3, 0.64, 0.3, 0.56)], None, stroke=skin, width=9)
    c.circle(0.0, 1.1, 0.19, skin)
    c.ellipse(0.0, 1.23, 0.4, 0.08, straw)
    c.rect(-0.17, 1.23, 0.34, 0.17, straw, r=0.06)
    c.line(-0.17, 1.27, 0.17, 1.27, pal["accent"], 4)
    c.circle(-0.07, 1.1, 0.02, "#1d2a30", stroke=False)
    c.circle(0.07, 1.1, 0.02, "#1d2a30", stroke=False)
    return c


def sleep_button(pal, part):
    c = Canvas(0.8, 1.1, (0.5, 0.0), pal["outline"], scale=STATION_SCALE)
    if part == "panel":
        c.rect(-0.3, 0.3, 0.6, 0.7, pal["metal"], r=0.08)
        c.rect(-0.22, 0.38, 0.44, 0.16, "#2d3b4d", r=0.03)
    elif part in ("on", "off"):
        col = "#5fd1ff" if part == "on" else "#7a8088"
        c.circle(0, 0.78, 0.14, col, width=4)
        c.circle(0, 0.78, 0.07, tint(col, 0.5), stroke=False)
        c.rect(-0.18, 0.43, 0.36, 0.06, col, r=0.02, stroke=False)
    elif part in ("cable_on", "cable_off"):
        col = "#5fd1ff" if part == "cable_on" else "#55606b"
        c.path([("M", 0.0, 0.3), ("Q", 0.15, 0.12, 0.35, 0.05)], None, stroke="#2a2a2a", width=12)
        c.path([("M", 0.0, 0.3), ("Q", 0.15, 0.12, 0.35, 0.05)], None, stroke=col, width=6)
    return c


def snack_table(pal, tier):
    c = Canvas(1.4, 1.6, (0.5, 0.0), pal["outline"], scale=STATION_SCALE)
    top = counter(c, pal, w=1.2, tier=max(1, tier))
    c.ellipse(-0.1, top - 0.03, 0.35, 0.1, "#2f2f33")
    for x in (-0.25, 0.05):
        c.ellipse(x, top, 0.12, 0.05, "#f3d08a", width=3)
    c.rect(0.3, top - 0.05, 0.22, 0.3, "#f4e2b8", r=0.05)
    return c


def snack_shelf(pal, tier):
    c = Canvas(1.4, 1.8, (0.5, 0.0), pal["outline"], scale=STATION_SCALE)
    c.shadow(0, 0.05, 0.6, 0.1)
    c.rect(-0.55, 0.0, 1.1, 1.5, pal["wood"], r=0.05)
    for y in (0.45, 0.95):
        c.rect(-0.5, y, 1.0, 0.06, pal["woodDark"], r=0.02)
    c.rect(-0.6, 1.45, 1.2, 0.12, pal["accent"] if tier < 3 else pal["gold"], r=0.04)
    return c


def reception_desk(pal, tier):
    """The reception desk, Zidudi behind it, with a bell and, as it grows, a
    computer, a lamp and flowers."""
    c = Canvas(3.9, 1.95, (0.5, 0.0), pal["outline"])
    w = 3.6
    c.shadow(0, 0.05, 1.8, 0.14)
    body = pal["body"] if tier < 2 else mix(pal["body"], pal["accent"], 0.25)
    c.rect(-w / 2, 0.0, w, 0.85, body, r=0.08)
    c.rect(-w / 2, 0.85, w, 0.3, pal["wood"] if tier < 3 else pal["woodDark"], r=0.06)
    c.rect(-w / 2 + 0.1, 0.12, w - 0.2, 0.2, shade(body, 0.88), r=0.04, stroke=False)
    if tier >= 1:
        for i in range(4):
            x = -w / 2 + 0.3 + i * 0.85
            c.rect(x, 0.4, 0.6, 0.32, None, r=0.05, stroke=shade(body, 0.7), width=3)
    if tier >= 2:
        c.rect(-w / 2, 0.72, w, 0.1, pal["accent"], r=0.02, stroke=False)
    if tier >= 3:
        c.rect(-w / 2, 0.0, w, 0.07, pal["gold"], r=0.02, width=2)
        c.rect(-w / 2, 0.82, w, 0.05, pal["gold"], r=0.02, width=2)
    # The bell.
    c.path([("M", -0.75, 1.15), ("Q", -0.75, 1.35, -0.6, 1.35), ("Q", -0.45, 1.35, -0.45, 1.15), ("Z",)],
           pal["gold"])
    c.rect(-0.8, 1.1, 0.4, 0.06, shade(pal["gold"], 0.8), r=0.02, width=2)
    # A guest book.
    c.rect(0.35, 1.1, 0.42, 0.12, WHITE, r=0.02, width=3)
    c.line(0.56, 1.1, 0.56, 1.22, pal["outline"], 2)
    if tier >= 1:
        c.rect(1.0, 1.1, 0.42, 0.32, "#2f3640", r=0.04)
        c.rect(1.05, 1.15, 0.32, 0.22, "#7fc8e8", r=0.02, stroke=False)
    if tier >= 2:
        c.rect(-1.55, 1.1, 0.05, 0.4, pal["metal"], r=0.02, width=2)
        c.poly([(-1.68, 1.5), (-1.37, 1.5), (-1.44, 1.7), (-1.61, 1.7)], pal["accent2"])
    if tier >= 3:
        c.poly([(1.55, 1.1), (1.71, 1.1), (1.74, 1.3), (1.52, 1.3)], WHITE, width=3)
        for dx, col in ((-0.06, "#f06aa6"), (0.06, "#f2c028"), (0.0, "#e0473c")):
            c.circle(1.63 + dx, 1.4 + (0.05 if dx == 0 else 0), 0.06, col, width=2)
    return c


def misc_icon(pal, kind, colour=None, shape=0, number=0):
    """The icons of Zidudi's bubbles: a room kind, a queue kind, or a show."""
    c = Canvas(0.8, 0.8, (0.5, 0.5), pal["outline"])
    if kind == "room":
        c.rect(-0.3, -0.22, 0.6, 0.24, WHITE, r=0.05)
        c.rect(-0.3, -0.12, 0.6, 0.18, colour, r=0.05)
        c.rect(-0.32, 0.0, 0.16, 0.22, pal["wood"], r=0.04)
        c.rect(-0.14, 0.05, 0.16, 0.08, WHITE, r=0.03, width=3)
        emblem(c, shape, 0.14, 0.18, 0.08, colour)
        c.line(-0.32, -0.22, -0.32, -0.3, pal["outline"], 4)
        c.line(0.3, -0.22, 0.3, -0.3, pal["outline"], 4)
    elif kind == "checkIn":
        c.rect(-0.1, -0.28, 0.2, 0.42, pal["gold"], r=0.03)
        c.circle(0, 0.2, 0.12, None, stroke=pal["gold"], width=9)
        c.circle(0, 0.2, 0.12, None, stroke=True, width=3)
        c.rect(0.1, -0.2, 0.1, 0.06, pal["gold"], r=0.01, width=3)
        c.rect(0.1, -0.08, 0.08, 0.06, pal["gold"], r=0.01, width=3)
    elif kind == "checkOut":
        c.rect(-0.22, -0.3, 0.44, 0.34, pal["accent2"], r=0.05)
        c.rect(-0.1, 0.04, 0.2, 0.1, None, r=0.03, stroke=True, width=5)
        c.line(-0.22, -0.1, 0.22, -0.1, shade(pal["accent2"], 0.7), 4)
        c.poly([(0.05, 0.28), (0.3, 0.28), (0.3, 0.36), (0.05, 0.36)], GREEN, width=2)
    elif kind == "taxi":
        c.rect(-0.32, -0.12, 0.64, 0.22, "#f7c62b", r=0.07)
        c.rect(-0.18, 0.08, 0.36, 0.16, "#f7c62b", r=0.06)
        c.rect(-0.12, 0.12, 0.24, 0.09, "#a8dcf2", r=0.02, stroke=False)
        c.circle(-0.18, -0.14, 0.07, "#333333")
        c.circle(0.18, -0.14, 0.07, "#333333")
    elif kind == "fireplace":
        c.path([("M", -0.22, -0.28), ("Q", -0.3, 0.05, -0.05, 0.3), ("Q", 0.0, 0.05, 0.1, 0.15),
                ("Q", 0.3, 0.0, 0.22, -0.28), ("Z",)], "#f2862c")
        c.path([("M", -0.1, -0.28), ("Q", -0.1, -0.05, 0.0, 0.05), ("Q", 0.1, -0.05, 0.1, -0.28), ("Z",)],
               "#ffd23a", stroke=False)
    elif kind == "parking":
        c.rect(-0.28, -0.28, 0.56, 0.56, "#2f6ac0", r=0.1)
        c.path([("M", -0.08, -0.18), ("L", -0.08, 0.18), ("Q", 0.16, 0.18, 0.16, 0.05), ("Q", 0.16, -0.06, -0.08,
                                                                                         -0.04)],
               None, stroke=WHITE, width=9)
    elif kind == "souvenir":
        c.ellipse(0, -0.12, 0.3, 0.1, "#f2d08a")
        c.ellipse(0, 0.0, 0.17, 0.14, "#f2d08a")
        c.line(-0.16, -0.04, 0.16, -0.04, pal["accent2"], 6)
    elif kind == "photo":
        c.rect(-0.3, -0.18, 0.6, 0.38, "#2a2a33", r=0.07)
        c.circle(0, 0.0, 0.13, pal["metal"])
        c.circle(0, 0.0, 0.08, "#3a6ac0", stroke=False)
        c.rect(0.12, 0.2, 0.12, 0.06, "#2a2a33", r=0.02)
    elif kind == "show":
        c.circle(0, 0, 0.3, pal["accent"])
        stars = max(1, number)
        for i in range(min(stars, 4)):
            a = math.radians(90 + i * 360 / max(1, min(stars, 4)))
            r = 0.0 if stars == 1 else 0.13
            x, y = math.cos(a) * r, math.sin(a) * r
            s = 0.12 if stars == 1 else 0.075
            pts = []
            for k in range(10):
                ang = math.radians(90 + k * 36)
                rr = s if k % 2 == 0 else s * 0.45
                pts.append((x + math.cos(ang) * rr, y + math.sin(ang) * rr))
            c.poly(pts, pal["gold"], width=2.5)
        if number > 3:
            c.circle(0, 0, 0.34, None, stroke=pal["gold"], width=6)
    return c


def spread_and_berries(pal):
    """A jar of chocolate spread and a bowl of berries on a little stool."""
    c = Canvas(0.8, 0.9, (0.5, 0.0), pal["outline"], scale=STATION_SCALE)
    c.shadow(0, 0.04, 0.3, 0.06)
    c.rect(-0.05, 0.0, 0.06, 0.38, pal["woodDark"], r=0.02, width=3)
    c.ellipse(-0.02, 0.42, 0.3, 0.07, pal["wood"])
    c.rect(-0.25, 0.44, 0.18, 0.24, "#5a3420", r=0.04, width=3)
    c.rect(-0.25, 0.66, 0.18, 0.06, WHITE, r=0.02, width=3)
    c.rect(-0.22, 0.52, 0.12, 0.08, "#f2c23a", r=0.02, stroke=False)
    c.path([("M", 0.0, 0.56), ("Q", 0.12, 0.42, 0.24, 0.56), ("Z",)], WHITE, width=3)
    for x, col in ((0.06, "#d8344a"), (0.13, "#4a3aa8"), (0.19, "#d8344a"), (0.1, "#4a3aa8")):
        c.circle(x, 0.59 + (0.04 if x == 0.1 else 0), 0.035, col, width=2)
    return c


def steam():
    """What a working station gives off: puffs of steam."""
    c = Canvas(0.7, 0.7, (0.5, 0.0), "#8a8a8a")
    for x, y, r in ((-0.12, 0.15, 0.11), (0.08, 0.3, 0.13), (-0.04, 0.5, 0.1)):
        c.circle(x, y, r, "#ffffff", width=3, opacity=0.85)
    return c


def flames():
    c = Canvas(0.7, 0.8, (0.5, 0.0), "#8a3a1a")
    c.path([("M", -0.25, 0.05), ("Q", -0.3, 0.4, -0.1, 0.55), ("Q", -0.08, 0.35, 0.0, 0.7),
            ("Q", 0.12, 0.4, 0.12, 0.55), ("Q", 0.32, 0.35, 0.25, 0.05), ("Z",)], "#f2862c", width=3)
    c.path([("M", -0.12, 0.05), ("Q", -0.1, 0.3, 0.0, 0.42), ("Q", 0.1, 0.3, 0.12, 0.05), ("Z",)], "#ffd23a",
           stroke=False)
    return c


def slot_coaster(pal):
    c = Canvas(0.34, 0.14, (0.5, 0.5), pal["outline"], scale=STATION_SCALE)
    c.ellipse(0, 0, 0.14, 0.04, shade(pal["top"], 0.75), stroke=False, opacity=0.8)
    return c
