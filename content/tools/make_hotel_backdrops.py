#!/usr/bin/env python3
"""Writes the drawn surroundings of the eight hotels: floors, walls, windows, the way
in from the street, rugs, plants, lamps, pictures and each hotel's own decoration.

For each hotel NN it writes
  content/art/sprites/hotels/hNN/backdrop/*.svg   the pictures (100 px to the unit)
  content/art/sheets/hotel-NN-backdrop.json       their keys and pivots
and inserts (or refreshes) the object "Backdrop" as the first child of the scene's
"Hotel" object in content/resources/Hotels/Hotel-NN-*.json. Nothing else of the scene
file is touched: the text before and after the Backdrop stays byte for byte, but for
the camera's fading layers below.

The camera fades two layers in as the player zooms out and away as the view closes in
on the play, drawn over the figures: "Hotel/FrontLayer", the things nearest the viewer
(bushes along the bottom edge, lamp posts at the near kerb, an awning over the way
in), shown from a little wider than the game view on, and "Hotel/TransparentLayer",
see-through foliage reaching into the corners of the widest view. The script sets
both objects (children of "Hotel" beside the Backdrop) and the hotel camera's fields
that name them.

The layout is read from the scene (walkable area, rooms, stations, desk), so the
decoration keeps clear of the places and of the floor the figures walk on.
Run it after changing a hotel's look or layout:  python3 content/tools/make_hotel_backdrops.py
"""

import json
import math
import os
import random
import re
import sys

import scene_text

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SPRITES = os.path.join(ROOT, "content", "art", "sprites")
SHEETS = os.path.join(ROOT, "content", "art", "sheets")
HOTELS = os.path.join(ROOT, "content", "resources", "Hotels")
PPU = 100  # pixels per scene unit

# Sorting layers of the backdrop: all below the places, the figures and the sketch.
L_OUTSIDE, L_FLOOR, L_WALL, L_LOWWALL, L_STANDING = -100, -90, -80, -70, -60
# The camera's fading layers stand nearest the viewer, over the figures and the cars
# (below the bubbles over the figures' heads).
L_FRONT, L_TRANSPARENT = 10, 11
FADING_LAYERS = ("FrontLayer", "TransparentLayer")

WALL_HEIGHT = 2.3  # back walls rise this far above the rear edge of the rooms

# ---------------------------------------------------------------- palettes

THEMES = {
    1: dict(  # a small friendly town hotel: warm creams, teal and wood
        name="town", outline="#5a3b2a",
        ground=("#8fc25e", "#7db04f"), ground_style="grass",
        street=("#6b676e", "#f4efe2"), street_style="road",
        walk=("#d8cdbb", "#c6b9a3"),
        floor_lobby=("#d9a86c", "#c48e55"), lobby_style="planks",
        floor_corr=("#efe3c8", "#3f9c96"), corr_style="diamonds",
        floor_room=("#5fb3a8", "#4f9d93"), room_style="carpet",
        wall=("#f6e9cf", "#ecdcbc"), wall_style="stripes", wainscot=("#b97a4a", "#9c623a"),
        trim="#3f9c96", cap=("#eadab6", "#b99a72"), roof=("#c8623f", "#a74e31"), roof_style="shingles",
        rug=("#3f9c96", "#f3e6c8", "#2f7c77"), runner=("#c94f4f", "#f3e6c8"),
        leaf=("#5aa04a", "#437f38"), pot=("#c9743f", "#a95d30"), metal="#d9a441",
        glass=("#bfe3ec", "#9fd0dc"), view="town", frame="#9c623a",
        curtain=("#3f9c96", "#2f7c77"), light="#ffe7a3",
        motifs=["landscape", "clock", "flowers", "clock"], emblem="bell",
        extras=["streetlamp", "bench", "flowerbox", "hedge"],
    ),
    2: dict(  # a Mediterranean seaside hotel: white stucco, blue tiles and terracotta
        name="seaside", outline="#5b3424",
        ground=("#e9d3a3", "#dcc28c"), ground_style="cobbles",
        street=("#75706c", "#fbf4e4"), street_style="road",
        walk=("#efdcb5", "#dcc49a"),
        floor_lobby=("#d77a4c", "#bf6339"), lobby_style="tiles",
        floor_corr=("#f6f1e6", "#7ea6d8"), corr_style="azulejo",
        floor_room=("#ecc892", "#d9b078"), room_style="tiles",
        wall=("#fbf7ee", "#f1ebdd"), wall_style="stucco", wainscot=("#2f6fb5", "#f6f1e6"),
        wainscot_style="azulejo", trim="#e9b43c", cap=("#f4eee2", "#c9b796"),
        roof=("#c04a2c", "#9b3a22"), roof_style="barrel",
        rug=("#c0392b", "#f1c232", "#9b2b20"), runner=("#2f6fb5", "#f6f1e6"),
        leaf=("#4f9a43", "#3a7a31"), pot=("#c9653a", "#a44f2c"), metal="#3b3330",
        glass=("#8fd3f4", "#5fb6e6"), view="sea", frame="#2f6fb5",
        curtain=("#f1c232", "#d9a91e"), light="#ffd98a",
        motifs=["fan", "sun", "plate", "orange"], emblem="sun", window_shape="arch",
        extras=["orangetree", "palm", "flowerbox", "bollard"], corner="orangetree",
    ),
    3: dict(  # a castle in the snowy mountains: stone, red cloth and fire
        name="castle", outline="#3b2f33",
        ground=("#eef3f8", "#d7e2ee"), ground_style="snow",
        street=("#a49d98", "#8a837e"), street_style="flagpath",
        walk=("#c7c2bd", "#aaa39d"),
        floor_lobby=("#9c97a0", "#827d87"), lobby_style="flagstones",
        floor_corr=("#a39c96", "#8a837d"), corr_style="blocks",
        floor_room=("#7a5034", "#64412a"), room_style="planks",
        wall=("#aaa39b", "#928b83"), wall_style="stone", wainscot=("#7d2a2a", "#5e1f1f"),
        wainscot_style="none", trim="#d4a73a", cap=("#b9b2aa", "#807870"),
        roof=("#8f8880", "#6f6861"), roof_style="battlements",
        rug=("#a3262b", "#e0b341", "#7c1c20"), runner=("#a3262b", "#e0b341"),
        leaf=("#3f6f5a", "#2d5545"), pot=("#6b625c", "#514a45"), metal="#4a4246",
        glass=("#2c3f6b", "#23345a"), view="mountains_night", frame="#5e4a3a",
        curtain=("#a3262b", "#7c1c20"), light="#ffb347",
        motifs=["banner", "shield", "torch", "antlers"], emblem="crown", window_shape="gothic",
        extras=["pine", "snowman", "lantern", "rocks"], corner="armor",
    ),
    4: dict(  # a palace hotel: saffron walls, white arches, marble and brass
        name="palace", outline="#5a2e24",
        ground=("#e6b97e", "#d9a86a"), ground_style="sandstone",
        street=("#6f6762", "#f7e9c9"), street_style="road",
        walk=("#efcf9f", "#ddb680"),
        floor_lobby=("#f4ede2", "#c94f3d"), lobby_style="marble",
        floor_corr=("#e8a588", "#d48d70"), corr_style="tiles",
        floor_room=("#9c2a3a", "#e2a83c"), room_style="carpet",
        wall=("#f2a54b", "#e8933a"), wall_style="arches", wainscot=("#fbf3e4", "#e3b25a"),
        wainscot_style="jali", trim="#e2a83c", cap=("#fbeedb", "#d9b48a"),
        roof=("#fbf3e4", "#e2a83c"), roof_style="domes",
        rug=("#9c2a3a", "#e2a83c", "#2f8f83"), runner=("#9c2a3a", "#e2a83c"),
        leaf=("#3f9a4f", "#2f7a3c"), pot=("#d9a441", "#b3842e"), metal="#d9a441",
        glass=("#f7d58b", "#efc066"), view="jali", frame="#b3842e",
        curtain=("#2f8f83", "#226e65"), light="#ffd36b",
        motifs=["peacock", "elephant", "diya", "mandala"], emblem="lotus", window_shape="cusped",
        extras=["marigolds", "palm", "lantern", "urn"], corner="urn",
    ),
    5: dict(  # an island hotel with a pool: bamboo, thatch, sand and sea
        name="island", outline="#5a3d22",
        ground=("#f3dea9", "#e8cd8e"), ground_style="sand",
        street=("#40c2cc", "#a9eef0"), street_style="sea",
        walk=("#ead3a0", "#dcc189"),
        floor_lobby=("#d9b27c", "#c29762"), lobby_style="deck",
        floor_corr=("#e8d39b", "#cfb576"), corr_style="weave",
        floor_room=("#f2e4c2", "#8fd3d6"), room_style="shelltiles",
        wall=("#e3c98a", "#cfb06d"), wall_style="bamboo", wainscot=("#a9773f", "#8b5f30"),
        wainscot_style="slats", trim="#2fa7a0", cap=("#e9d6a3", "#b8975d"),
        roof=("#cfa45c", "#a98140"), roof_style="thatch",
        rug=("#2fa7a0", "#f4b642", "#ef6f5a"), runner=("#2fa7a0", "#f4e6c0"),
        leaf=("#3fae5a", "#2c8a45"), pot=("#a9773f", "#8b5f30"), metal="#a9773f",
        glass=("#7fd9e3", "#4fc3d1"), view="sea_sunset", frame="#8b5f30",
        curtain=("#ef6f5a", "#d2553f"), light="#ffd27a",
        motifs=["surfboard", "shell", "mask", "hibiscus"], emblem="palm", window_shape="square",
        extras=["palm", "tikitorch", "lounger", "umbrella"], corner="surfboards",
    ),
    6: dict(  # a northern capsule hotel: birch, white, slate blue, mustard
        name="capsule", outline="#34404c",
        ground=("#b7c9a8", "#a6ba96"), ground_style="grass",
        street=("#5c646e", "#eef1f3"), street_style="road",
        walk=("#dfe3e6", "#c9ced3"),
        floor_lobby=("#ecd8b4", "#dcc49b"), lobby_style="planks",
        floor_corr=("#dfe2e4", "#e3b23c"), corr_style="concrete",
        floor_room=("#9fb4c8", "#8ba1b6"), room_style="carpet",
        floor_extra=("#2c3a52", "#46e0e8"), extra_style="led",
        wall=("#f7f7f4", "#ececea"), wall_style="plain", wainscot=("#a8c3d6", "#8fb0c7"),
        wainscot_style="panel", trim="#e3b23c", cap=("#f0f0ed", "#b7bcc2"),
        roof=("#4a5561", "#3a444f"), roof_style="seams",
        rug=("#3f6c9c", "#e3b23c", "#f7f7f4"), runner=("#3f6c9c", "#e3b23c"),
        leaf=("#3f8f5a", "#2e6e44"), pot=("#f4f4f1", "#c9ccd0"), metal="#34404c",
        glass=("#b9dcef", "#9ccbe4"), view="birches", frame="#c9a36b",
        curtain=("#e3b23c", "#c99a2a"), light="#fff3c4",
        motifs=["pendant", "horse", "triangles", "circles"], emblem="star", window_shape="square",
        extras=["birch", "bikerack", "bench", "hedge"],
    ),
    7: dict(  # a colourful colonial hotel: pastel walls, cement tiles, shutters
        name="colonial", outline="#4d2f2a",
        ground=("#d9c6a6", "#c7b290"), ground_style="cobbles",
        street=("#6d6560", "#f5e9c8"), street_style="road",
        walk=("#f0d7b0", "#e2c495"),
        floor_lobby=("#f3e7cf", "#8fcfc6"), lobby_style="encaustic",
        floor_corr=("#f4efe4", "#2e2a2b"), corr_style="checker",
        floor_room=("#c98b55", "#b37643"), room_style="parquet",
        wall=("#3dbfb1", "#32a89b"), wall_style="plain", wainscot=("#f6e3b4", "#e3c98a"),
        wainscot_style="panel", trim="#f6e3b4", cap=("#f8e9c7", "#cfae7a"),
        roof=("#d8733f", "#b85b2d"), roof_style="barrel",
        room_walls=["#f29bb0", "#f6d262", "#8fd6a8", "#f5a05a", "#a8c8f0", "#f29bb0"],
        rug=("#e4572e", "#f6d262", "#2aa198"), runner=("#e4572e", "#f6d262"),
        leaf=("#3fa654", "#2e8541"), pot=("#e4572e", "#bf4522"), metal="#3b2f2a",
        glass=("#8fd9f0", "#62c4e4"), view="street", frame="#7a4a2a",
        curtain=None, shutters="#3f8f5a", light="#ffe08a",
        motifs=["guitar", "car", "palmpic", "maracas"], emblem="star", window_shape="shutters",
        extras=["palm", "barrel", "flowerbox", "bollard"],
    ),
    8: dict(  # a night-time city hotel with a photo terrace: dark, neon and gold
        name="nightcity", outline="#1c1824",
        ground=("#35324a", "#2c2a3e"), ground_style="asphalt",
        street=("#26242f", "#f1c15a"), street_style="road",
        walk=("#4b4760", "#3e3a52"),
        floor_lobby=("#26232f", "#d9b45a"), lobby_style="gloss",
        floor_corr=("#3b2b52", "#ff4fa3"), corr_style="neonline",
        floor_room=("#5a3563", "#4a2a52"), room_style="carpet",
        floor_extra=("#8a5a3a", "#734a2f"), extra_style="deck",
        wall=("#3a2f4c", "#322842"), wall_style="panels", wainscot=("#241d31", "#d9b45a"),
        wainscot_style="panel", trim="#ff4fa3", cap=("#4a3e5e", "#221b2e"),
        roof=("#221b2e", "#46e0e8"), roof_style="neonroof",
        rug=("#ff4fa3", "#2a2434", "#46e0e8"), runner=("#46e0e8", "#2a2434"),
        leaf=("#3fae6a", "#2b8550"), pot=("#d9b45a", "#b08f3e"), metal="#d9b45a",
        glass=("#1c2550", "#151c40"), view="skyline", frame="#d9b45a",
        curtain=("#7a2f8f", "#5c2270"), light="#ffe3a3",
        motifs=["photos", "neonburger", "neoncocktail", "spot"], emblem="camera", window_shape="square",
        extras=["snakeplant", "ropepost", "stringlights", "citylamp"], corner="snakeplant",
    ),
}

# ---------------------------------------------------------------- svg helpers


def shade(color, f):
    """The colour darker (f < 1) or lighter (f > 1)."""
    c = color.lstrip("#")
    r, g, b = int(c[0:2], 16), int(c[2:4], 16), int(c[4:6], 16)
    if f < 1:
        r, g, b = r * f, g * f, b * f
    else:
        k = f - 1
        r, g, b = r + (255 - r) * k, g + (255 - g) * k, b + (255 - b) * k
    return "#%02x%02x%02x" % (int(max(0, min(255, r))), int(max(0, min(255, g))), int(max(0, min(255, b))))


def svg(w, h, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n</svg>\n'
            % (w, h, w, h, body))


def rect(x, y, w, h, fill, rx=0, stroke=None, sw=4, extra=""):
    s = '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="%s"' % (x, y, w, h, fill)
    if rx:
        s += ' rx="%.1f"' % rx
    if stroke:
        s += ' stroke="%s" stroke-width="%.1f" stroke-linejoin="round"' % (stroke, sw)
    return s + extra + "/>"


def circle(cx, cy, r, fill, stroke=None, sw=4, extra=""):
    s = '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"' % (cx, cy, r, fill)
    if stroke:
        s += ' stroke="%s" stroke-width="%.1f"' % (stroke, sw)
    return s + extra + "/>"


def ellipse(cx, cy, rx, ry, fill, stroke=None, sw=4, extra=""):
    s = '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s"' % (cx, cy, rx, ry, fill)
    if stroke:
        s += ' stroke="%s" stroke-width="%.1f"' % (stroke, sw)
    return s + extra + "/>"


def path(d, fill, stroke=None, sw=4, extra=""):
    s = '<path d="%s" fill="%s"' % (d, fill)
    if stroke:
        s += ' stroke="%s" stroke-width="%.1f" stroke-linejoin="round" stroke-linecap="round"' % (stroke, sw)
    return s + extra + "/>"


def line(x1, y1, x2, y2, color, sw=3, extra=""):
    return ('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="%.1f" stroke-linecap="round"%s/>'
            % (x1, y1, x2, y2, color, sw, extra))


def poly(points, fill, stroke=None, sw=4):
    pts = " ".join("%.1f,%.1f" % p for p in points)
    s = '<polygon points="%s" fill="%s"' % (pts, fill)
    if stroke:
        s += ' stroke="%s" stroke-width="%.1f" stroke-linejoin="round"' % (stroke, sw)
    return s + "/>"


def shadow(cx, cy, rx, ry):
    """The soft floor shadow under a standing thing (the one gradient the art allows)."""
    return ('<defs><radialGradient id="sh"><stop offset="0" stop-color="#000" stop-opacity="0.28"/>'
            '<stop offset="1" stop-color="#000" stop-opacity="0"/></radialGradient></defs>'
            + ellipse(cx, cy, rx, ry, "url(#sh)"))


# ---------------------------------------------------------------- surfaces (seamless tiles)


def surface(style, a, b, w, h, seed=1):
    """A seamless tile of a floor or ground material, w x h pixels."""
    rnd = random.Random(seed)
    out = [rect(0, 0, w, h, a)]
    dark = shade(a, 0.88)
    if style == "planks":
        rows = 8
        ph = h / rows
        for i in range(rows):
            y = i * ph
            out.append(rect(0, y, w, ph, a if i % 2 == 0 else shade(a, 0.96)))
            out.append(line(0, y, w, y, b, 3))
            off = (i * 37) % 100
            for x in (off, off + w / 2):
                out.append(line(x % w, y, x % w, y + ph, b, 3))
            gx = rnd.uniform(20, w - 20)
            out.append(line(gx, y + ph * 0.5, gx + 30, y + ph * 0.5, shade(a, 0.9), 2))
    elif style == "deck":
        rows = 6
        ph = h / rows
        for i in range(rows):
            y = i * ph
            out.append(rect(0, y + 2, w, ph - 4, a if i % 2 else shade(a, 1.05), 3))
            out.append(line(0, y, w, y, b, 4))
            for k in range(3):
                out.append(circle((k * w / 3 + 18 + i * 23) % w, y + ph / 2, 2.5, b))
    elif style == "parquet":
        n = 4
        c = w / n
        for i in range(n):
            for j in range(n):
                x, y = i * c, j * c
                if (i + j) % 2 == 0:
                    for k in range(4):
                        out.append(rect(x, y + k * c / 4, c, c / 4, shade(a, 0.95 + 0.05 * (k % 2)), 0))
                        out.append(line(x, y + k * c / 4, x + c, y + k * c / 4, b, 2))
                else:
                    for k in range(4):
                        out.append(rect(x + k * c / 4, y, c / 4, c, shade(a, 0.93 + 0.05 * (k % 2)), 0))
                        out.append(line(x + k * c / 4, y, x + k * c / 4, y + c, b, 2))
    elif style == "tiles":
        n = 4
        c = w / n
        for i in range(n):
            for j in range(n):
                out.append(rect(i * c + 3, j * c + 3, c - 6, c - 6, a if (i + j) % 2 else shade(a, 0.95), 6))
        out.insert(1, rect(0, 0, w, h, shade(b, 1.25)))
    elif style == "diamonds":
        n = 4
        c = w / n
        for i in range(n):
            for j in range(n):
                x, y = i * c, j * c
                out.append(rect(x + 2, y + 2, c - 4, c - 4, a if (i + j) % 2 else shade(a, 0.96), 4))
                out.append(poly([(x, y - 9), (x + 9, y), (x, y + 9), (x - 9, y)], b))
        for i in range(n + 1):
            for j in range(n + 1):
                out.append(poly([(i * c, j * c - 9), (i * c + 9, j * c), (i * c, j * c + 9), (i * c - 9, j * c)], b))
    elif style == "azulejo":
        n = 4
        c = w / n
        for i in range(n):
            for j in range(n):
                x, y = i * c, j * c
                out.append(rect(x + 1.5, y + 1.5, c - 3, c - 3, a, 2))
                cx, cy = x + c / 2, y + c / 2
                out.append(circle(cx, cy, c * 0.16, b))
                for k in range(4):
                    ang = k * math.pi / 2 + math.pi / 4
                    px, py = cx + math.cos(ang) * c * 0.3, cy + math.sin(ang) * c * 0.3
                    out.append(ellipse(px, py, c * 0.09, c * 0.09, shade(b, 1.25)))
                for (qx, qy) in ((x, y), (x + c, y), (x, y + c), (x + c, y + c)):
                    out.append(circle(qx, qy, c * 0.12, b))
    elif style == "checker":
        n = 4
        c = w / n
        for i in range(n):
            for j in range(n):
                if (i + j) % 2:
                    out.append(rect(i * c, j * c, c, c, b))
    elif style == "encaustic":
        n = 2
        c = w / n
        accent2 = shade(b, 0.8)
        for i in range(n):
            for j in range(n):
                x, y = i * c, j * c
                cx, cy = x + c / 2, y + c / 2
                out.append(rect(x + 1.5, y + 1.5, c - 3, c - 3, a))
                out.append(poly([(cx, y + 8), (x + c - 8, cy), (cx, y + c - 8), (x + 8, cy)], b))
                out.append(circle(cx, cy, c * 0.18, accent2))
                out.append(circle(cx, cy, c * 0.08, a))
                for (qx, qy) in ((x, y), (x + c, y), (x, y + c), (x + c, y + c)):
                    out.append(circle(qx, qy, c * 0.14, accent2))
    elif style == "marble":
        n = 2
        c = w / n
        for i in range(n):
            for j in range(n):
                x, y = i * c, j * c
                out.append(rect(x + 1.5, y + 1.5, c - 3, c - 3, a if (i + j) % 2 else shade(a, 0.97)))
                for _ in range(2):
                    sx, sy = x + rnd.uniform(10, c - 10), y + rnd.uniform(10, c - 10)
                    out.append(path("M%.0f %.0f q 20 10 40 -6 t 34 8" % (sx - 30, sy), "none", shade(a, 0.86), 2))
                cx, cy = x + c / 2, y + c / 2
                star = []
                for k in range(16):
                    r = c * (0.22 if k % 2 == 0 else 0.1)
                    ang = k * math.pi / 8
                    star.append((cx + math.cos(ang) * r, cy + math.sin(ang) * r))
                out.append(poly(star, b))
                out.append(circle(cx, cy, c * 0.06, "#2f8f83"))
    elif style == "flagstones":
        out[0] = rect(0, 0, w, h, shade(a, 0.78))
        rows = [(0, 70), (70, 60), (130, 70)]
        for k, (y, hh) in enumerate(rows):
            x = -((k * 45) % 90)
            while x < w:
                ww = 70 + ((k * 13 + int(x)) % 40)
                col = shade(a, 0.92 + 0.1 * rnd.random())
                for dx in (0, w, -w):
                    out.append(rect(x + dx + 3, y + 3, ww - 6, hh * h / 200 - 6, col, 10))
                x += ww
    elif style == "blocks":
        out[0] = rect(0, 0, w, h, shade(a, 0.8))
        n = 4
        c = h / n
        for j in range(n):
            off = (c if j % 2 else 0)
            for i in range(-1, int(w / (2 * c)) + 1):
                x = i * 2 * c + off
                out.append(rect(x + 3, j * c + 3, 2 * c - 6, c - 6, shade(a, 0.95 + 0.08 * rnd.random()), 6))
    elif style == "carpet":
        out.append(rect(0, 0, w, h, a))
        n = 5
        c = w / n
        for i in range(n):
            for j in range(n):
                cx, cy = i * c + c / 2, j * c + c / 2
                if (i + j) % 2 == 0:
                    out.append(poly([(cx, cy - 8), (cx + 8, cy), (cx, cy + 8), (cx - 8, cy)], b))
                else:
                    out.append(circle(cx, cy, 3, shade(a, 0.85)))
    elif style == "shelltiles":
        n = 4
        c = w / n
        for i in range(n):
            for j in range(n):
                out.append(rect(i * c + 2, j * c + 2, c - 4, c - 4, a if (i + j) % 2 else shade(a, 0.97), 5))
                if (i * 3 + j) % 5 == 0:
                    cx, cy = i * c + c / 2, j * c + c / 2
                    out.append(path("M%.0f %.0f l -10 -12 q 10 -8 20 0 z" % (cx, cy + 6), b, shade(b, 0.75), 2))
    elif style == "weave":
        n = 8
        c = w / n
        for i in range(n):
            for j in range(n):
                x, y = i * c, j * c
                if (i + j) % 2:
                    out.append(rect(x + 1, y + 3, c - 2, c - 6, shade(a, 1.04), 4))
                else:
                    out.append(rect(x + 3, y + 1, c - 6, c - 2, b, 4))
    elif style == "concrete":
        out.append(rect(0, 0, w, h, a))
        for _ in range(30):
            out.append(circle(rnd.uniform(0, w), rnd.uniform(0, h), rnd.uniform(1, 2.5), shade(a, 0.9)))
        out.append(line(0, 0, w, 0, shade(a, 0.85), 3))
        out.append(line(0, 0, 0, h, shade(a, 0.85), 3))
    elif style == "led":
        n = 2
        c = w / n
        for i in range(n):
            for j in range(n):
                out.append(rect(i * c + 3, j * c + 3, c - 6, c - 6, shade(a, 1.06 if (i + j) % 2 else 1.0), 4))
        out.append(line(0, h / 2, w, h / 2, b, 3, ' stroke-opacity="0.8"'))
    elif style == "gloss":
        n = 2
        c = w / n
        for i in range(n):
            for j in range(n):
                out.append(rect(i * c + 1.5, j * c + 1.5, c - 3, c - 3, shade(a, 1.08 if (i + j) % 2 else 1.0)))
                out.append(path("M%.0f %.0f l 30 -30 l 10 0 l -30 30 z" % (i * c + 16, j * c + c - 14), shade(a, 1.25)))
        for k in range(n + 1):
            out.append(line(k * c, 0, k * c, h, b, 3))
            out.append(line(0, k * c, w, k * c, b, 3))
    elif style == "neonline":
        out.append(rect(0, 0, w, h, a))
        for _ in range(40):
            out.append(circle(rnd.uniform(0, w), rnd.uniform(0, h), 2, shade(a, 1.2)))
    elif style == "grass":
        for _ in range(int(w * h / 900)):
            x, y = rnd.uniform(0, w), rnd.uniform(0, h)
            col = b if rnd.random() < 0.7 else shade(a, 1.12)
            out.append(path("M%.0f %.0f l -4 -10 M%.0f %.0f l 0 -12 M%.0f %.0f l 4 -10" % (x, y, x, y, x, y),
                            "none", col, 2.5))
    elif style == "snow":
        for _ in range(int(w * h / 2500)):
            x, y = rnd.uniform(0, w), rnd.uniform(0, h)
            out.append(ellipse(x, y, rnd.uniform(14, 34), rnd.uniform(5, 10), b))
        for _ in range(int(w * h / 3000)):
            out.append(circle(rnd.uniform(0, w), rnd.uniform(0, h), 2, "#ffffff"))
    elif style == "sand":
        for _ in range(int(w * h / 500)):
            out.append(circle(rnd.uniform(0, w), rnd.uniform(0, h), rnd.uniform(1.2, 2.4), b))
        for _ in range(3):
            x, y = rnd.uniform(20, w - 20), rnd.uniform(20, h - 20)
            out.append(path("M%.0f %.0f l -8 -9 q 8 -7 16 0 z" % (x, y), "#f7c9b4", shade("#f7c9b4", 0.75), 2))
    elif style == "cobbles":
        out[0] = rect(0, 0, w, h, shade(a, 0.82))
        rows = int(h / 25)
        for j in range(rows):
            off = 18 if j % 2 else 0
            for i in range(-1, int(w / 36) + 1):
                x = i * 36 + off
                out.append(rect(x + 2, j * 25 + 2, 32, 21, shade(a, 0.95 + 0.09 * rnd.random()), 8))
    elif style == "sandstone":
        out[0] = rect(0, 0, w, h, shade(a, 0.85))
        n = 4
        c = w / n
        for i in range(n):
            for j in range(n):
                out.append(rect(i * c + 2, j * c + 2, c - 4, c - 4, shade(a, 0.96 + 0.07 * rnd.random()), 3))
        for i in range(n):
            cx, cy = i * c + c / 2, (i * 2 % n) * c + c / 2
            out.append(circle(cx, cy, 8, shade(a, 0.85)))
    elif style == "asphalt":
        for _ in range(int(w * h / 700)):
            out.append(circle(rnd.uniform(0, w), rnd.uniform(0, h), rnd.uniform(1, 2), shade(a, 1.15)))
    out = [out[0]] + out[1:]
    return "\n".join(out)


def wrap_tile(body, w, h):
    """Cuts the tile to its box, so shapes that cross the border do not widen it."""
    return ('<defs><clipPath id="c"><rect width="%d" height="%d"/></clipPath></defs><g clip-path="url(#c)">%s</g>'
            % (w, h, body))


# ---------------------------------------------------------------- pictures


class Art:
    """Collects the pictures of one hotel: key -> (svg text, pivot)."""

    def __init__(self, hotel):
        self.hotel = hotel
        self.t = THEMES[hotel]
        self.items = {}

    def key(self, name):
        return "hotels/h%02d/backdrop/%s" % (self.hotel, name)

    def add(self, name, w, h, body, pivot):
        self.items[name] = (svg(w, h, body), pivot)
        return self.key(name)


def window_view(t, w, h):
    """What a window shows, per hotel."""
    v = t["view"]
    g = []
    if v == "town":
        g.append(rect(0, 0, w, h, "#bfe6f5"))
        g.append(circle(w * 0.78, h * 0.25, h * 0.1, "#fff2a8"))
        for i, x in enumerate(range(-10, int(w), 36)):
            hh = h * (0.35 + 0.12 * ((i * 7) % 3))
            col = ["#e9b48a", "#f2d7a0", "#c9d7e0"][i % 3]
            g.append(rect(x, h - hh, 32, hh, col))
            g.append(poly([(x - 3, h - hh), (x + 16, h - hh - 14), (x + 35, h - hh)], "#c8623f"))
        g.append(rect(0, h * 0.86, w, h * 0.14, "#8fc25e"))
    elif v == "sea":
        g.append(rect(0, 0, w, h * 0.62, "#9fdcf7"))
        g.append(circle(w * 0.3, h * 0.28, h * 0.1, "#ffe9a0"))
        g.append(rect(0, h * 0.6, w, h * 0.4, "#2f8fd0"))
        for k in range(3):
            g.append(path("M%.0f %.0f q 8 -6 16 0 t 16 0" % (w * (0.15 + 0.3 * k), h * (0.72 + 0.08 * (k % 2))),
                          "none", "#e8f6ff", 3))
        g.append(poly([(w * 0.6, h * 0.6), (w * 0.7, h * 0.42), (w * 0.8, h * 0.6)], "#ffffff"))
    elif v == "mountains_night":
        g.append(rect(0, 0, w, h, "#22325e"))
        for k in range(7):
            g.append(circle((k * 37 + 11) % w, (k * 23 + 9) % (h * 0.45), 2, "#fff8d0"))
        g.append(circle(w * 0.75, h * 0.2, h * 0.08, "#f4f1d8"))
        g.append(poly([(0, h), (w * 0.3, h * 0.45), (w * 0.55, h * 0.75), (w * 0.8, h * 0.4), (w, h * 0.6), (w, h)],
                      "#4a5d8e"))
        g.append(poly([(w * 0.22, h * 0.56), (w * 0.3, h * 0.45), (w * 0.38, h * 0.56)], "#eef3f8"))
        g.append(poly([(w * 0.72, h * 0.5), (w * 0.8, h * 0.4), (w * 0.88, h * 0.5)], "#eef3f8"))
    elif v == "jali":
        g.append(rect(0, 0, w, h, "#f7d58b"))
        step = 18
        for y in range(0, int(h) + step, step):
            for x in range(0, int(w) + step, step):
                g.append(circle(x + (step / 2 if (y // step) % 2 else 0), y, 6.5, "#c47a2c"))
        g.append(rect(0, 0, w, h, "#ffffff", extra=' fill-opacity="0.15"'))
    elif v == "sea_sunset":
        g.append(rect(0, 0, w, h * 0.6, "#ffb36b"))
        g.append(rect(0, 0, w, h * 0.25, "#ff8f6b"))
        g.append(circle(w * 0.5, h * 0.58, h * 0.16, "#ffe37a"))
        g.append(rect(0, h * 0.58, w, h * 0.42, "#2fa7c0"))
        g.append(line(w * 0.3, h * 0.7, w * 0.7, h * 0.7, "#ffe37a", 3))
        g.append(path("M%.0f %.0f q 6 -40 26 -60" % (w * 0.12, h), "none", "#6b4a2a", 5))
        g.append(path("M%.0f %.0f q 16 -10 30 4 M%.0f %.0f q -10 -16 -26 -6" % (w * 0.12 + 26, h - 60, w * 0.12 + 26,
                                                                              h - 60), "none", "#2c8a45", 6))
    elif v == "birches":
        g.append(rect(0, 0, w, h, "#d6ecf5"))
        g.append(poly([(0, h * 0.7), (w * 0.4, h * 0.45), (w, h * 0.65), (w, h), (0, h)], "#9fb8c9"))
        g.append(rect(0, h * 0.78, w, h * 0.22, "#c9dcc0"))
        for k, x in enumerate((0.18, 0.5, 0.8)):
            g.append(rect(w * x - 4, h * 0.3, 8, h * 0.6, "#f7f7f4"))
            for j in range(3):
                g.append(rect(w * x - 4, h * (0.4 + 0.13 * j), 5, 3, "#34404c"))
            g.append(ellipse(w * x, h * 0.3, 18, 22, "#cfe29a" if k % 2 else "#b8d47e"))
    elif v == "street":
        g.append(rect(0, 0, w, h, "#a8e0f5"))
        cols = ["#f29bb0", "#f6d262", "#8fd6a8", "#f5a05a"]
        for i, x in enumerate(range(-8, int(w), 30)):
            hh = h * (0.45 + 0.1 * (i % 2))
            g.append(rect(x, h - hh, 28, hh, cols[i % 4]))
            g.append(rect(x + 8, h - hh + 10, 10, 14, "#ffffff", 2))
        g.append(rect(0, h * 0.9, w, h * 0.1, "#c9b59a"))
    elif v == "skyline":
        g.append(rect(0, 0, w, h, "#1c2550"))
        g.append(circle(w * 0.2, h * 0.18, h * 0.07, "#f4f1d8"))
        for i, x in enumerate(range(-6, int(w), 22)):
            hh = h * (0.3 + 0.16 * ((i * 5) % 4) / 3)
            g.append(rect(x, h - hh, 20, hh, "#2e2a52" if i % 2 else "#3a3266"))
            for j in range(int(hh / 14)):
                if (i + j) % 3:
                    g.append(rect(x + 5, h - hh + 6 + j * 14, 4, 5, "#ffd36b"))
                if (i * j) % 4 == 1:
                    g.append(rect(x + 12, h - hh + 6 + j * 14, 4, 5, "#46e0e8"))
    return "\n".join(g)


def window_picture(art, name, wu, hu):
    """A window of the hotel's shape, wu x hu units, pivot at its centre."""
    t = art.t
    w, h = int(wu * PPU), int(hu * PPU)
    o = t["outline"]
    frame = t["frame"]
    shape = t.get("window_shape", "square")
    m = 10
    ww, hh = w - 2 * m, h - 2 * m - 14
    if shape == "arch":
        clip = "M%d %d L%d %d A%d %d 0 0 1 %d %d L%d %d Z" % (m, m + hh, m, m + ww / 2, ww / 2, ww / 2, m + ww, m + ww / 2,
                                                                 m + ww, m + hh)
    elif shape == "gothic":
        clip = "M%d %d L%d %d Q%d %d %d %d Q%d %d %d %d L%d %d Z" % (
            m, m + hh, m, m + ww * 0.6, m, m + ww * 0.1, m + ww / 2, m, m + ww, m + ww * 0.1, m + ww, m + ww * 0.6,
            m + ww, m + hh)
    elif shape == "cusped":
        r = ww / 6
        clip = "M%d %d L%d %d " % (m, m + hh, m, m + ww * 0.55)
        clip += "A%.0f %.0f 0 0 1 %.0f %.0f " % (r, r, m + ww * 0.2, m + ww * 0.3)
        clip += "A%.0f %.0f 0 0 1 %.0f %.0f " % (r * 1.2, r * 1.2, m + ww * 0.5, m)
        clip += "A%.0f %.0f 0 0 1 %.0f %.0f " % (r * 1.2, r * 1.2, m + ww * 0.8, m + ww * 0.3)
        clip += "A%.0f %.0f 0 0 1 %.0f %.0f " % (r, r, m + ww, m + ww * 0.55)
        clip += "L%d %d Z" % (m + ww, m + hh)
    else:
        clip = "M%d %d h%d q8 0 8 8 v%d h%d v%d q0 -8 8 -8 Z" % (m + 8, m, ww - 16, hh - 8, -ww, -(hh - 8))
    g = ['<defs><clipPath id="w"><path d="%s"/></clipPath></defs>' % clip]
    g.append(path(clip, shade(frame, 0.8), o, 14))
    g.append('<g clip-path="url(#w)"><g transform="translate(%d %d)">%s</g></g>' % (m, m, window_view(t, ww, hh)))
    # Glazing bars and the frame.
    g.append(path(clip, "none", frame, 8))
    g.append(line(m + ww / 2, m + 4, m + ww / 2, m + hh, frame, 6))
    g.append(line(m, m + hh * 0.55, m + ww, m + hh * 0.55, frame, 6))
    g.append(path("M%d %d l%d 0" % (m + 10, m + 16, ww * 0.22), "none", "#ffffff", 4,
                  ' stroke-opacity="0.55"'))
    # Sill.
    g.append(rect(m - 6, m + hh, ww + 12, 16, t["cap"][0], 4, o, 3))
    return art.add(name, w, h, "\n".join(g), [0.5, 0.5])


def curtains_picture(art, name, wu, hu):
    t = art.t
    if not t.get("curtain"):
        return None
    w, h = int(wu * PPU), int(hu * PPU)
    c, cd = t["curtain"]
    o = t["outline"]
    g = [rect(4, 4, w - 8, 10, t["metal"], 5, o, 3)]
    cw = w * 0.2
    for x0, sgn in ((8, 1), (w - 8, -1)):
        d = "M%.0f 12 L%.0f 12 Q%.0f %.0f %.0f %.0f L%.0f %.0f Z" % (
            x0, x0 + sgn * cw, x0 + sgn * cw * 0.5, h * 0.5, x0 + sgn * cw * 0.7, h - 6, x0, h - 6)
        g.append(path(d, c, o, 4))
        g.append(path("M%.0f 16 Q%.0f %.0f %.0f %.0f" % (x0 + sgn * cw * 0.45, x0 + sgn * cw * 0.3, h * 0.5,
                                                          x0 + sgn * cw * 0.35, h - 10), "none", cd, 4))
        g.append(rect(x0 + (0 if sgn > 0 else -cw * 0.55), h * 0.55, cw * 0.55, 8, t["metal"], 4))
    return art.add(name, w, h, "\n".join(g), [0.5, 0.5])


def shutters_picture(art, name, wu, hu):
    t = art.t
    w, h = int(wu * PPU), int(hu * PPU)
    sh = t["shutters"]
    o = t["outline"]
    g = []
    sw = 34
    for x in (2, w - sw - 2):
        g.append(rect(x, 6, sw, h - 12, sh, 5, o, 4))
        for k in range(int((h - 30) / 12)):
            g.append(line(x + 6, 18 + k * 12, x + sw - 6, 18 + k * 12, shade(sh, 0.7), 3))
    return art.add(name, w, h, "\n".join(g), [0.5, 0.5])


def back_wall_panel(art, name, wu, hu, color=None, with_wainscot=True, bare=False):
    """A piece of back wall, wu x hu units, pivot at its lower-left corner."""
    t = art.t
    w, h = int(round(wu * PPU)), int(round(hu * PPU))
    a, b = (color, shade(color, 0.93)) if color else t["wall"]
    style = t["wall_style"]
    o = t["outline"]
    rnd = random.Random(w * 31 + h)
    # A bare panel is only trim and wainscot, laid over a plain colour of the scene's.
    g = [] if bare else [rect(0, 0, w, h, a)]
    if style == "stripes":
        for x in range(0, w, 40):
            g.append(rect(x, 0, 18, h, b))
    elif style == "stucco":
        for _ in range(int(w * h / 1800)):
            g.append(circle(rnd.uniform(0, w), rnd.uniform(0, h), rnd.uniform(2, 5), b))
    elif style == "stone":
        g[0] = rect(0, 0, w, h, shade(a, 0.78))
        rows = int(h / 36) + 1
        for j in range(rows):
            off = 35 if j % 2 else 0
            for i in range(-1, int(w / 70) + 1):
                g.append(rect(i * 70 + off + 3, j * 36 + 3, 64, 30, shade(a, 0.93 + 0.1 * rnd.random()), 7))
    elif style == "arches":
        aw = 100
        for i in range(int(w / aw) + 1):
            x = i * aw + 12
            d = "M%d %d L%d %d Q%d %d %d %d Q%d %d %d %d L%d %d Z" % (
                x, h - 70, x, 70, x, 34, x + 38, 22, x + 76, 34, x + 76, 70, x + 76, h - 70)
            g.append(path(d, b, shade(b, 0.85), 4))
    elif style == "bamboo":
        for x in range(0, w, 26):
            g.append(rect(x + 1, 0, 24, h, a if (x // 26) % 2 else b, 8))
            for y in range(30 + (x * 7) % 40, h, 70):
                g.append(rect(x + 1, y, 24, 5, shade(a, 0.8), 2))
    elif style == "panels":
        for x in range(0, w, 100):
            g.append(rect(x + 10, 20, 80, h - 40, b, 6))
            g.append(rect(x + 10, 20, 80, h - 40, "none", 6, shade(a, 1.15), 2))
    elif style == "plain":
        pass
    # Top trim under the ceiling edge.
    g.append(rect(0, 0, w, 14, t["trim"]))
    g.append(rect(0, 14, w, 4, shade(t["trim"], 0.75)))
    if with_wainscot:
        wa, wb = t["wainscot"]
        ws = t.get("wainscot_style", "wood")
        hh = 70
        y0 = h - hh
        if ws == "none":
            g.append(rect(0, y0 + 30, w, hh - 30, wa))
            g.append(rect(0, y0 + 30, w, 8, t["trim"]))
        elif ws == "azulejo":
            g.append(rect(0, y0, w, hh, wb))
            for i in range(0, w, 35):
                g.append(rect(i + 2, y0 + 2, 31, 31, wb, 2, wa, 2))
                g.append(circle(i + 17.5, y0 + 17.5, 9, wa))
                g.append(rect(i + 2, y0 + 37, 31, 31, wa, 2))
                g.append(circle(i + 17.5, y0 + 52.5, 8, wb))
            g.append(rect(0, y0 - 6, w, 8, t["trim"]))
        elif ws == "jali":
            g.append(rect(0, y0, w, hh, wa))
            for i in range(0, w, 24):
                g.append(poly([(i + 12, y0 + 10), (i + 22, y0 + 35), (i + 12, y0 + 60), (i + 2, y0 + 35)], wb))
            g.append(rect(0, y0 - 6, w, 8, t["trim"]))
        elif ws == "slats":
            g.append(rect(0, y0, w, hh, wa))
            for i in range(0, w, 14):
                g.append(rect(i + 1, y0, 12, hh, wb if (i // 14) % 2 else wa, 3))
            g.append(rect(0, y0 - 6, w, 8, t["trim"]))
        elif ws == "panel":
            g.append(rect(0, y0, w, hh, wa))
            for i in range(0, w, 60):
                g.append(rect(i + 8, y0 + 12, 44, hh - 24, shade(wa, 0.92), 4, shade(wa, 0.8), 2))
            g.append(rect(0, y0 - 6, w, 8, wb))
        else:
            g.append(rect(0, y0, w, hh, wa))
            for i in range(0, w, 30):
                g.append(line(i, y0, i, h, wb, 3))
            g.append(rect(0, y0 - 6, w, 10, wb))
    # The skirting where the wall meets the floor.
    g.append(rect(0, h - 10, w, 10, shade(t["wainscot"][0] if with_wainscot else a, 0.7)))
    return art.add(name, w, h, wrap_tile("\n".join(g), w, h), [0, 0])


def roof_band(art, name, wu, hu):
    """The wall's top edge and the roof beyond it, tiled along the back; pivot lower-left."""
    t = art.t
    w, h = int(wu * PPU), int(hu * PPU)
    a, b = t["roof"]
    o = t["outline"]
    st = t["roof_style"]
    g = []
    cap = 22
    if st == "shingles":
        g.append(rect(0, 0, w, h - cap, b))
        rows = int((h - cap) / 24) + 1
        for j in range(rows):
            for i in range(-1, int(w / 40) + 1):
                x = i * 40 + (20 if j % 2 else 0)
                y = h - cap - (j + 1) * 24
                g.append(path("M%d %d h40 v14 q-20 12 -40 0 z" % (x, y), a if (i + j) % 3 else shade(a, 1.08),
                              shade(a, 0.7), 2))
    elif st == "barrel":
        g.append(rect(0, 0, w, h - cap, b))
        for i in range(0, w + 30, 30):
            g.append(rect(i - 12, 0, 24, h - cap, a, 12, shade(a, 0.75), 2))
            for y in range(8, h - cap, 26):
                g.append(line(i - 10, y, i + 10, y, shade(a, 0.8), 2))
    elif st == "battlements":
        g.append(rect(0, h - cap - 40, w, 40, a))
        for i in range(0, w, 80):
            g.append(rect(i + 6, h - cap - 78, 48, 40, a, 4, o, 3))
            g.append(rect(i + 6, h - cap - 78, 48, 8, shade(a, 1.1), 3))
        g.append(rect(0, h - cap - 40, w, 40, "none", 0, shade(a, 0.7), 2))
        for j in range(2):
            for i in range(0, w, 60):
                g.append(rect(i + (30 if j else 0) + 2, h - cap - 38 + j * 19, 56, 16, shade(a, 0.95), 3))
    elif st == "domes":
        g.append(rect(0, h - cap - 34, w, 34, a))
        for i in range(0, w, 20):
            g.append(path("M%d %d q10 -16 20 0 z" % (i, h - cap - 34), a, shade(b, 0.8), 2))
        for i in range(50, w, 200):
            g.append(rect(i - 24, h - cap - 60, 48, 28, a, 2, shade(b, 0.8), 2))
            g.append(path("M%d %d q4 -44 24 -56 q20 12 24 56 z" % (i - 24, h - cap - 60), b, shade(b, 0.7), 3))
            g.append(line(i, h - cap - 116, i, h - cap - 130, b, 4))
            g.append(circle(i, h - cap - 132, 4, b))
    elif st == "thatch":
        g.append(rect(0, 0, w, h - cap, b))
        for i in range(0, w + 12, 8):
            hh = h - cap - (i * 13 % 11)
            g.append(line(i, 0, i + 3, hh + 10, shade(a, 0.9 + 0.15 * ((i // 8) % 3) / 2), 6))
        g.append(path("M0 %d " % (h - cap) + " ".join("q10 14 20 0" for _ in range(int(w / 20) + 1)), "none",
                      shade(b, 0.8), 4))
    elif st == "seams":
        g.append(rect(0, 0, w, h - cap, a))
        for i in range(0, w, 36):
            g.append(rect(i, 0, 6, h - cap, shade(a, 1.2)))
            g.append(rect(i + 6, 0, 3, h - cap, b))
    elif st == "neonroof":
        g.append(rect(0, 0, w, h - cap, a))
        for i in range(0, w, 50):
            g.append(rect(i + 4, 10, 42, h - cap - 30, shade(a, 1.15), 4))
        g.append(rect(0, h - cap - 12, w, 6, b, 3))
        g.append(rect(0, h - cap - 14, w, 10, b, 5, extra=' fill-opacity="0.3"'))
    # The top of the wall seen from above.
    g.append(rect(0, h - cap, w, cap, t["cap"][0]))
    g.append(rect(0, h - 6, w, 6, t["cap"][1]))
    return art.add(name, w, h, wrap_tile("\n".join(g), w, h), [0, 0])


def low_wall(art, name, wu, hu, vertical):
    """A wall cut low (the view is a cut-away): its top seen from above and a band of its
    front face; stretched to length in the scene. Pivot lower-left."""
    t = art.t
    w, h = int(wu * PPU), int(hu * PPU)
    top, side = t["cap"]
    o = t["outline"]
    g = []
    if vertical:
        g.append(rect(0, 0, w, h, top))
        g.append(rect(0, 0, 5, h, shade(top, 0.85)))
        g.append(rect(w - 5, 0, 5, h, shade(top, 0.85)))
    else:
        face = int(h * 0.45)
        g.append(rect(0, 0, w, h - face, top))
        g.append(rect(0, h - face, w, face, side))
        g.append(rect(0, h - face, w, 4, shade(side, 0.8)))
        g.append(rect(0, 0, w, 4, shade(top, 0.9)))
    return art.add(name, w, h, "\n".join(g), [0, 0])


def plain(art, name, color):
    return art.add(name, 8, 8, rect(0, 0, 8, 8, color), [0, 0])


# ---------------------------------------------------------------- decoration pictures


def rug_picture(art, name, wu, hu, round_=False):
    t = art.t
    w, h = int(wu * PPU), int(hu * PPU)
    a, b, c = t["rug"]
    o = t["outline"]
    g = []
    if round_:
        g.append(ellipse(w / 2, h / 2, w / 2 - 4, h / 2 - 4, a, o, 4))
        g.append(ellipse(w / 2, h / 2, w / 2 - 20, h / 2 - 20, "none", b, 6))
        g.append(ellipse(w / 2, h / 2, w * 0.22, h * 0.22, c, b, 4))
    else:
        g.append(rect(4, 4, w - 8, h - 8, a, 14, o, 4))
        g.append(rect(20, 20, w - 40, h - 40, "none", 8, b, 6))
        cx, cy = w / 2, h / 2
        g.append(poly([(cx, 34), (w - 50, cy), (cx, h - 34), (50, cy)], c, b, 4))
        g.append(circle(cx, cy, min(w, h) * 0.12, b))
        for x in range(16, w - 10, 18):
            g.append(line(x, 0, x, 6, b, 3))
            g.append(line(x, h - 6, x, h, b, 3))
    return art.add(name, w, h, "\n".join(g), [0.5, 0.5])


def runner_picture(art, name, wu, hu):
    t = art.t
    w, h = int(wu * PPU), int(hu * PPU)
    a, b = t["runner"]
    g = [rect(0, 6, w, h - 12, a)]
    g.append(rect(0, 14, w, 5, b))
    g.append(rect(0, h - 19, w, 5, b))
    for x in range(0, w, 50):
        g.append(poly([(x + 25, h / 2 - 12), (x + 37, h / 2), (x + 25, h / 2 + 12), (x + 13, h / 2)], b))
    return art.add(name, w, h, "\n".join(g), [0, 0.5])


def doormat_picture(art, name, wu, hu):
    t = art.t
    w, h = int(wu * PPU), int(hu * PPU)
    o = t["outline"]
    g = [rect(3, 3, w - 6, h - 6, shade(t["wainscot"][0], 0.8), 10, o, 4)]
    for x in range(18, w - 14, 12):
        g.append(line(x, 14, x, h - 14, shade(t["wainscot"][0], 0.6), 4))
    g.append(rect(10, 10, w - 20, h - 20, "none", 6, t["trim"], 4))
    return art.add(name, w, h, "\n".join(g), [0.5, 0.5])


def plant_picture(art, name, kind="tall"):
    t = art.t
    o = t["outline"]
    la, lb = t["leaf"]
    pa, pb = t["pot"]
    if kind == "tall":
        w, h = 100, 170
        g = [shadow(50, h - 8, 40, 9)]
        g.append(path("M30 %d h40 l-6 46 h-28 z" % (h - 56), pa, o, 4))
        g.append(rect(26, h - 62, 48, 12, pb, 4, o, 4))
        g.append(line(50, h - 62, 50, 50, shade(pb, 0.6), 5))
        for (x, y, r, f) in ((50, 36, 30, la), (28, 62, 24, lb), (72, 60, 24, lb), (40, 86, 22, la),
                             (62, 90, 22, la), (50, 60, 22, shade(la, 1.1))):
            g.append(circle(x, y, r, f, o, 4))
    elif kind == "small":
        w, h = 80, 100
        g = [shadow(40, h - 6, 30, 7)]
        g.append(path("M22 %d h36 l-5 34 h-26 z" % (h - 42), pa, o, 4))
        for (x, y, ang) in ((40, 30, 0), (24, 40, -30), (56, 40, 30), (30, 52, -60), (50, 52, 60)):
            g.append(ellipse(x, y, 10, 24, la if ang % 60 else lb, o, 3,
                             ' transform="rotate(%d %d %d)"' % (ang, x, y + 10)))
    return art.add(name, w, h, "\n".join(g), [0.5, 0.04])


def sconce_picture(art, name):
    t = art.t
    o = t["outline"]
    w, h = 60, 80
    g = [circle(30, 34, 26, t["light"], extra=' fill-opacity="0.35"')]
    g.append(rect(24, 56, 12, 18, t["metal"], 4, o, 3))
    if t["name"] == "castle":
        g.append(path("M22 54 h16 l-3 -14 h-10 z", "#6b4a2a", o, 3))
        g.append(path("M30 8 q14 14 4 30 q-4 4 -8 0 q-10 -16 4 -30 z", "#ff9a2f", o, 3))
        g.append(path("M30 20 q6 8 2 16 h-4 q-4 -8 2 -16 z", "#ffe07a"))
    else:
        g.append(path("M16 50 l6 -30 h16 l6 30 z", t["light"], o, 3))
        g.append(line(16, 50, 44, 50, t["metal"], 4))
    return art.add(name, w, h, "\n".join(g), [0.5, 0.5])


def frame_around(t, w, h, inner):
    o = t["outline"]
    f = t["frame"]
    return "\n".join([rect(3, 3, w - 6, h - 6, f, 6, o, 4), rect(14, 14, w - 28, h - 28, "#ffffff"),
                      '<g transform="translate(14 14)">%s</g>' % inner(w - 28, h - 28),
                      rect(14, 14, w - 28, h - 28, "none", 2, shade(f, 0.7), 3)])


def motif_picture(art, name, motif):
    """A picture, sign or object on the wall; pivot at its centre."""
    t = art.t
    o = t["outline"]
    acc = t["trim"]
    g = []
    if motif == "landscape":
        w, h = 120, 90
        g.append(frame_around(t, w, h, lambda iw, ih: "\n".join([
            rect(0, 0, iw, ih, "#bfe6f5"), circle(iw * 0.75, ih * 0.3, 8, "#fff2a8"),
            ellipse(iw * 0.3, ih, iw * 0.5, ih * 0.45, "#8fc25e"), ellipse(iw * 0.85, ih, iw * 0.4, ih * 0.3, "#6ea648")])))
    elif motif == "clock":
        w, h = 80, 80
        g.append(circle(40, 40, 34, t["frame"], o, 4))
        g.append(circle(40, 40, 26, "#fffaf0", o, 3))
        g.append(line(40, 40, 40, 22, o, 4))
        g.append(line(40, 40, 53, 46, o, 4))
        for k in range(12):
            ang = k * math.pi / 6
            g.append(circle(40 + 21 * math.cos(ang), 40 + 21 * math.sin(ang), 1.8, o))
    elif motif == "flowers":
        w, h = 90, 110
        g.append(frame_around(t, w, h, lambda iw, ih: "\n".join(
            [rect(0, 0, iw, ih, "#f6ecd6"), path("M%d %d q-10 -30 0 -50" % (iw / 2, ih), "none", "#5aa04a", 3)]
            + [circle(iw / 2 + dx, ih * 0.3 + dy, 8, col, o, 2) for dx, dy, col in
               ((-12, 0, "#ef6f6f"), (12, 4, "#f4b642"), (0, -12, "#e58fb8"))])))
    elif motif == "bell" or motif == "sun" or motif == "crown" or motif == "lotus" or motif == "palm" \
            or motif == "star" or motif == "camera":
        return emblem_picture(art, name, motif)
    elif motif == "fan":
        w, h = 130, 80
        g.append(path("M65 74 L10 30 A62 62 0 0 1 120 30 Z", "#c0392b", o, 4))
        for k in range(1, 6):
            ang = math.pi + k * math.pi / 6
            g.append(line(65, 74, 65 + 60 * math.cos(ang) * 0.95, 74 + 60 * math.sin(ang) * 0.95, "#f1c232", 3))
        g.append(circle(65, 74, 5, "#3b3330"))
    elif motif == "plate":
        w, h = 84, 84
        g.append(circle(42, 42, 38, "#f6f1e6", o, 4))
        g.append(circle(42, 42, 28, "none", "#2f6fb5", 5))
        for k in range(8):
            ang = k * math.pi / 4
            g.append(circle(42 + 16 * math.cos(ang), 42 + 16 * math.sin(ang), 5, "#2f6fb5"))
        g.append(circle(42, 42, 7, "#e9b43c"))
    elif motif == "orange":
        w, h = 100, 120
        g.append(frame_around(t, w, h, lambda iw, ih: "\n".join([
            rect(0, 0, iw, ih, "#fff3d6"), rect(iw / 2 - 14, ih * 0.7, 28, ih * 0.3, "#c9653a"),
            circle(iw / 2, ih * 0.42, 24, "#4f9a43"), circle(iw / 2 - 10, ih * 0.38, 6, "#f39c2b"),
            circle(iw / 2 + 9, ih * 0.48, 6, "#f39c2b"), circle(iw / 2 + 4, ih * 0.3, 6, "#f39c2b")])))
    elif motif == "banner":
        w, h = 80, 150
        g.append(rect(4, 4, 72, 8, t["metal"], 4, o, 3))
        g.append(path("M12 10 h56 v120 l-28 -18 l-28 18 z", "#a3262b", o, 4))
        g.append(path("M20 10 v104", "none", "#e0b341", 4))
        g.append(path("M60 10 v104", "none", "#e0b341", 4))
        g.append(path("M40 40 l10 14 l-10 14 l-10 -14 z", "#e0b341", o, 3))
        g.append(circle(40, 88, 8, "#e0b341", o, 3))
    elif motif == "shield":
        w, h = 120, 110
        g.append(line(12, 100, 108, 10, "#8a8a94", 7))
        g.append(line(12, 10, 108, 100, "#8a8a94", 7))
        g.append(path("M30 20 h60 v34 q0 30 -30 46 q-30 -16 -30 -46 z", "#2c4f8f", o, 4))
        g.append(path("M60 20 v80", "none", "#e0b341", 6))
        g.append(path("M30 48 h60", "none", "#e0b341", 6))
    elif motif == "torch":
        return sconce_picture(art, name)
    elif motif == "antlers":
        w, h = 120, 90
        g.append(path("M60 60 q-30 0 -40 -40 M36 40 l-14 -4 M44 50 l-8 -18 M60 60 q30 0 40 -40 M84 40 l14 -4"
                      " M76 50 l8 -18", "none", "#e8d8b8", 9))
        g.append(path("M60 60 q-30 0 -40 -40 M36 40 l-14 -4 M44 50 l-8 -18 M60 60 q30 0 40 -40 M84 40 l14 -4"
                      " M76 50 l8 -18", "none", "#b9a582", 4))
        g.append(path("M40 58 h40 l-6 26 h-28 z", "#6b4a2a", o, 4))
    elif motif == "peacock":
        w, h = 120, 120
        def inner(iw, ih):
            s = [rect(0, 0, iw, ih, "#fff3d6")]
            for k in range(7):
                ang = math.pi + (k + 0.5) * math.pi / 7
                x, y = iw / 2 + 36 * math.cos(ang), ih * 0.8 + 36 * math.sin(ang)
                s.append(line(iw / 2, ih * 0.8, x, y, "#2f8f83", 4))
                s.append(ellipse(x, y, 8, 10, "#2f8f83"))
                s.append(circle(x, y, 4, "#2c4f8f"))
            s.append(ellipse(iw / 2, ih * 0.72, 8, 16, "#2c4f8f"))
            s.append(circle(iw / 2, ih * 0.55, 6, "#2c4f8f"))
            return "\n".join(s)
        g.append(frame_around(t, w, h, inner))
    elif motif == "elephant":
        w, h = 130, 100
        def inner(iw, ih):
            s = [rect(0, 0, iw, ih, "#2f8f83")]
            s.append(ellipse(iw * 0.5, ih * 0.55, 30, 20, "#f4ede2"))
            s.append(circle(iw * 0.74, ih * 0.45, 14, "#f4ede2"))
            s.append(path("M%.0f %.0f q10 10 4 26" % (iw * 0.82, ih * 0.5), "none", "#f4ede2", 7))
            for dx in (-18, -6, 8, 20):
                s.append(rect(iw * 0.5 + dx - 4, ih * 0.62, 8, 18, "#f4ede2", 3))
            s.append(rect(iw * 0.38, ih * 0.28, 26, 14, "#c94f3d", 4))
            return "\n".join(s)
        g.append(frame_around(t, w, h, inner))
    elif motif == "diya":
        w, h = 60, 90
        g.append(line(30, 0, 30, 20, t["metal"], 3))
        g.append(path("M10 20 h40 l-6 44 h-28 z", t["metal"], o, 4))
        for k in range(3):
            g.append(circle(20 + k * 10, 40, 4, "#ffd36b"))
        g.append(path("M16 64 h28 l-8 14 h-12 z", shade(t["metal"], 0.8), o, 3))
        g.append(circle(30, 82, 4, t["metal"]))
    elif motif == "mandala":
        w, h = 100, 100
        g.append(circle(50, 50, 44, "#c94f3d", o, 4))
        for k in range(12):
            ang = k * math.pi / 6
            g.append(ellipse(50 + 28 * math.cos(ang), 50 + 28 * math.sin(ang), 8, 8, "#e2a83c"))
        g.append(circle(50, 50, 18, "#2f8f83", o, 3))
        g.append(circle(50, 50, 7, "#fbf3e4"))
    elif motif == "surfboard":
        w, h = 60, 170
        g.append(ellipse(30, 85, 24, 80, "#ef6f5a", o, 4))
        g.append(path("M30 8 v154", "none", "#ffffff", 6))
        g.append(path("M12 60 h36", "none", "#f4b642", 6))
    elif motif == "shell":
        w, h = 90, 80
        g.append(path("M45 74 L8 30 Q45 -10 82 30 Z", "#f7c9b4", o, 4))
        for k in range(5):
            ang = math.pi + (k + 1) * math.pi / 6
            g.append(line(45, 74, 45 + 40 * math.cos(ang), 50 + 36 * math.sin(ang), shade("#f7c9b4", 0.75), 3))
        g.append(rect(34, 66, 22, 10, "#e8a890", 4, o, 3))
    elif motif == "mask":
        w, h = 70, 130
        g.append(rect(8, 6, 54, 118, "#a9773f", 24, o, 4))
        g.append(ellipse(24, 44, 8, 10, "#f4e6c0", o, 3))
        g.append(ellipse(46, 44, 8, 10, "#f4e6c0", o, 3))
        g.append(rect(20, 74, 30, 10, "#ef6f5a", 4, o, 3))
        g.append(path("M35 54 v12", "none", o, 4))
        for k in range(4):
            g.append(line(16 + k * 12, 98, 16 + k * 12, 112, "#f4b642", 4))
    elif motif == "hibiscus":
        w, h = 90, 90
        for k in range(5):
            ang = k * 2 * math.pi / 5 - math.pi / 2
            g.append(ellipse(45 + 20 * math.cos(ang), 45 + 20 * math.sin(ang), 16, 16, "#ef4f6a", o, 3))
        g.append(circle(45, 45, 9, "#f4b642", o, 3))
    elif motif == "triangles":
        w, h = 100, 130
        g.append(frame_around(t, w, h, lambda iw, ih: "\n".join([
            rect(0, 0, iw, ih, "#fbfbf8"), poly([(8, ih - 10), (iw * 0.45, 20), (iw * 0.8, ih - 10)], "#3f6c9c"),
            poly([(iw * 0.4, ih - 10), (iw * 0.7, ih * 0.45), (iw - 8, ih - 10)], "#e3b23c"),
            circle(iw * 0.75, 22, 9, "#d9654b")])))
    elif motif == "horse":
        w, h = 100, 100
        g.append(frame_around(t, w, h, lambda iw, ih: "\n".join([
            rect(0, 0, iw, ih, "#a8c3d6"),
            path("M%.0f %.0f l6 -24 q4 -12 14 -14 l8 -10 l4 10 q6 2 4 10 l-8 2 l-2 14 l10 0 l2 12 h-8 l-2 -6"
                 " h-18 l-2 6 h-8 z" % (iw * 0.25, ih * 0.85), "#d33a2f", o, 3)])))
    elif motif == "circles":
        w, h = 100, 100
        g.append(frame_around(t, w, h, lambda iw, ih: "\n".join([
            rect(0, 0, iw, ih, "#fbfbf8"), circle(iw / 2, ih / 2, 26, "#e3b23c"), circle(iw / 2, ih / 2, 16, "#3f6c9c"),
            circle(iw / 2, ih / 2, 6, "#fbfbf8")])))
    elif motif == "pendant":
        w, h = 60, 110
        g.append(line(30, 0, 30, 60, t["metal"], 3))
        g.append(circle(30, 92, 16, t["light"], extra=' fill-opacity="0.4"'))
        g.append(path("M10 84 q20 -34 40 0 z", "#e3b23c", o, 4))
        g.append(circle(30, 86, 6, t["light"]))
    elif motif == "guitar":
        w, h = 70, 160
        g.append(rect(29, 6, 12, 74, "#5a3b2a", 3, o, 3))
        g.append(rect(25, 2, 20, 16, "#3b2f2a", 4, o, 3))
        g.append(circle(35, 110, 26, "#d98a3f", o, 4))
        g.append(circle(35, 86, 20, "#d98a3f", o, 4))
        g.append(rect(14, 86, 42, 26, "#d98a3f"))
        g.append(circle(35, 98, 8, "#3b2f2a"))
        g.append(rect(26, 122, 18, 6, "#3b2f2a", 2))
    elif motif == "car":
        w, h = 140, 90
        g.append(frame_around(t, w, h, lambda iw, ih: "\n".join([
            rect(0, 0, iw, ih, "#a8e0f5"), rect(0, ih * 0.75, iw, ih * 0.25, "#c9b59a"),
            path("M10 %.0f q0 -16 14 -18 l14 -14 h36 l14 14 q16 2 16 18 z" % (ih * 0.78), "#e4572e", o, 3),
            circle(30, ih * 0.8, 8, "#3b2f2a"), circle(iw - 30, ih * 0.8, 8, "#3b2f2a"),
            rect(iw / 2 - 14, ih * 0.4, 28, 10, "#dff4fb", 2)])))
    elif motif == "palmpic":
        w, h = 100, 120
        g.append(frame_around(t, w, h, lambda iw, ih: "\n".join([
            rect(0, 0, iw, ih, "#f6d262"), rect(0, ih * 0.8, iw, ih * 0.2, "#3dbfb1"),
            path("M%.0f %.0f q-4 -40 8 -64" % (iw * 0.45, ih * 0.85), "none", "#7a4a2a", 6),
            path("M%.0f %.0f q-20 -6 -28 8 M%.0f %.0f q20 -6 28 8 M%.0f %.0f q-4 -20 -18 -22 M%.0f %.0f q8 -18 22 -16"
                 % ((iw * 0.5, ih * 0.3) * 4), "none", "#3fa654", 6)])))
    elif motif == "maracas":
        w, h = 100, 100
        g.append(line(34, 56, 22, 92, "#7a4a2a", 6))
        g.append(line(66, 56, 78, 92, "#7a4a2a", 6))
        g.append(ellipse(38, 36, 18, 24, "#e4572e", o, 4, ' transform="rotate(-20 38 36)"'))
        g.append(ellipse(62, 36, 18, 24, "#f6d262", o, 4, ' transform="rotate(20 62 36)"'))
        g.append(path("M26 30 l20 10 M52 40 l20 -10", "none", "#2aa198", 4))
    elif motif == "photos":
        w, h = 160, 110
        for k, (x, y, ang, col) in enumerate(((12, 14, -8, "#ff4fa3"), (58, 8, 5, "#46e0e8"), (104, 18, -4, "#f1c15a"))):
            g.append('<g transform="rotate(%d %d %d)">' % (ang, x + 22, y + 30)
                     + rect(x, y, 44, 56, "#fbf8f2", 3, o, 3) + rect(x + 5, y + 5, 34, 34, col)
                     + circle(x + 22, y + 20, 7, "#fbf8f2") + "</g>")
        g.append(path("M4 6 q76 20 152 0", "none", t["metal"], 3))
    elif motif == "neonburger":
        w, h = 130, 110
        neon = "#ff4fa3"
        body = ("M18 52 q0 -40 47 -40 q47 0 47 40 z M14 64 h102 M18 78 q0 22 47 22 q47 0 47 -22 z")
        g.append(path(body, "none", neon, 14, ' stroke-opacity="0.25"'))
        g.append(path(body, "none", neon, 6))
        g.append(path("M40 32 h4 M62 26 h4 M84 32 h4", "none", "#ffffff", 4))
    elif motif == "neoncocktail":
        w, h = 100, 130
        neon = "#46e0e8"
        body = "M14 18 h72 l-36 44 z M50 62 v44 M30 110 h40 M66 18 l14 -14"
        g.append(path(body, "none", neon, 14, ' stroke-opacity="0.25"'))
        g.append(path(body, "none", neon, 6))
        g.append(circle(80, 8, 6, "#ff4fa3"))
    elif motif == "spot":
        w, h = 70, 80
        g.append(rect(28, 0, 14, 20, t["metal"], 3, o, 3))
        g.append(path("M12 26 h46 l-8 40 h-30 z", "#2a2434", o, 4))
        g.append(ellipse(35, 66, 15, 6, "#ffe3a3", o, 3))
    else:
        raise ValueError("unknown motif " + motif)
    return art.add(name, w, h, "\n".join(g), [0.5, 0.5])


def emblem_picture(art, name, kind):
    """The hotel's sign above the desk: a plaque with its emblem (never a text)."""
    t = art.t
    o = t["outline"]
    w, h = 240, 130
    a = t["trim"]
    plate = t["frame"]
    g = [rect(6, 10, w - 12, h - 20, plate, 30, o, 5), rect(18, 22, w - 36, h - 44, shade(plate, 1.25), 22)]
    cx, cy = w / 2, h / 2
    if kind == "bell":
        g.append(path("M%.0f %.0f q0 -38 30 -38 q30 0 30 38 l8 8 h-76 z" % (cx - 30, cy + 14), "#e2b04a", o, 4))
        g.append(circle(cx, cy + 26, 7, "#e2b04a", o, 3))
        g.append(circle(cx, cy - 28, 5, "#e2b04a", o, 3))
        g.append(circle(cx - 70, cy, 10, a, o, 3))
        g.append(circle(cx + 70, cy, 10, a, o, 3))
    elif kind == "sun":
        for k in range(12):
            ang = k * math.pi / 6
            g.append(poly([(cx + 22 * math.cos(ang - 0.2), cy + 22 * math.sin(ang - 0.2)),
                           (cx + 40 * math.cos(ang), cy + 40 * math.sin(ang)),
                           (cx + 22 * math.cos(ang + 0.2), cy + 22 * math.sin(ang + 0.2))], "#f1c232", o, 2))
        g.append(circle(cx, cy, 22, "#f39c2b", o, 4))
        g.append(circle(cx - 80, cy, 9, "#2f6fb5"))
        g.append(circle(cx + 80, cy, 9, "#2f6fb5"))
    elif kind == "crown":
        g.append(path("M%.0f %.0f l-6 -44 l22 20 l24 -30 l24 30 l22 -20 l-6 44 z" % (cx - 40, cy + 22), "#e0b341", o,
                      4))
        for dx in (-24, 0, 24):
            g.append(circle(cx + dx, cy + 10, 5, "#a3262b"))
        g.append(path("M%.0f %.0f h30 M%.0f %.0f h-30" % (cx - 96, cy, cx + 96, cy), "none", "#e0b341", 6))
    elif kind == "lotus":
        for k, (dx, r, ang) in enumerate(((0, 30, 0), (-22, 26, -35), (22, 26, 35), (-40, 20, -65), (40, 20, 65))):
            g.append(ellipse(cx + dx, cy, 12, r, "#f28ba8" if k % 2 else "#f6b3c6", o, 3,
                             ' transform="rotate(%d %.0f %.0f)"' % (ang, cx + dx * 0.5, cy + 20)))
        g.append(path("M%.0f %.0f h80" % (cx - 40, cy + 26), "none", "#2f8f83", 6))
    elif kind == "palm":
        g.append(path("M%.0f %.0f q-6 -30 8 -56" % (cx, cy + 40), "none", "#8b5f30", 9))
        for dx, dy in ((-40, 4), (40, 4), (-30, -22), (30, -22)):
            g.append(path("M%.0f %.0f q%.0f %.0f %.0f %.0f" % (cx + 6, cy - 16, dx * 0.5, dy - 16, dx, dy + 10), "none",
                          "#3fae5a", 9))
        g.append(circle(cx + 2, cy - 8, 6, "#8b5f30"))
        g.append(path("M%.0f %.0f q20 -10 40 0" % (cx - 90, cy + 30), "none", "#2fa7a0", 5))
    elif kind == "star":
        pts = []
        for k in range(10):
            r = 38 if k % 2 == 0 else 16
            ang = -math.pi / 2 + k * math.pi / 5
            pts.append((cx + r * math.cos(ang), cy + 4 + r * math.sin(ang)))
        g.append(poly(pts, a, o, 4))
        g.append(circle(cx - 76, cy, 8, shade(a, 0.8)))
        g.append(circle(cx + 76, cy, 8, shade(a, 0.8)))
    elif kind == "camera":
        neon = "#ff4fa3"
        body = "M%.0f %.0f h80 v50 h-80 z M%.0f %.0f l8 -12 h24 l8 12" % (cx - 40, cy - 18, cx - 20, cy - 18)
        g.append(path(body, "none", neon, 14, ' stroke-opacity="0.3"'))
        g.append(path(body, "none", neon, 6))
        g.append(circle(cx, cy + 7, 15, "none", "#46e0e8", 6))
        g.append(circle(cx + 30, cy - 8, 4, "#f1c15a"))
    return art.add(name, w, h, "\n".join(g), [0.5, 0.5])


def prop_picture(art, name, kind):
    """Something standing outside or in a corner; pivot at its foot."""
    t = art.t
    o = t["outline"]
    la, lb = t["leaf"]
    g = []
    if kind == "streetlamp" or kind == "citylamp":
        w, h = 70, 260
        g.append(shadow(35, h - 8, 26, 7))
        g.append(rect(29, 60, 12, h - 70, "#3f4a4f" if kind == "streetlamp" else "#2a2434", 4, o, 3))
        g.append(rect(20, h - 20, 30, 14, "#3f4a4f", 4, o, 3))
        g.append(circle(35, 40, 30, t["light"], extra=' fill-opacity="0.3"'))
        g.append(path("M18 56 l6 -30 h22 l6 30 z", t["light"], o, 4))
        g.append(rect(14, 52, 42, 10, "#3f4a4f", 4, o, 3))
        g.append(path("M24 26 l11 -14 l11 14 z", "#3f4a4f", o, 3))
    elif kind == "bench":
        w, h = 180, 90
        wood = t["wainscot"][0] if t["name"] != "capsule" else "#c9a36b"
        g.append(shadow(90, h - 8, 80, 9))
        g.append(rect(14, 10, 152, 18, wood, 6, o, 4))
        g.append(rect(14, 34, 152, 18, wood, 6, o, 4))
        g.append(rect(10, 52, 160, 14, shade(wood, 0.85), 5, o, 4))
        for x in (24, 146):
            g.append(rect(x, 62, 10, 22, "#3f4a4f", 3, o, 3))
    elif kind == "flowerbox":
        w, h = 140, 70
        pa = t["pot"][0]
        g.append(shadow(70, h - 6, 64, 7))
        for k in range(7):
            g.append(circle(18 + k * 17, 26 + (k % 2) * 6, 12, la if k % 2 else lb, o, 3))
        for k, col in enumerate(("#ef6f6f", "#f4b642", "#e58fb8", "#ffffff", "#ef6f6f")):
            g.append(circle(24 + k * 23, 18 + (k % 2) * 8, 7, col, o, 2))
        g.append(rect(8, 34, 124, 30, pa, 6, o, 4))
        g.append(rect(8, 34, 124, 8, shade(pa, 1.15), 4))
    elif kind == "hedge":
        w, h = 200, 80
        g.append(shadow(100, h - 6, 96, 8))
        g.append(rect(6, 16, 188, 58, lb, 24, o, 4))
        for k in range(6):
            g.append(circle(24 + k * 30, 24, 20, la))
    elif kind == "bollard":
        w, h = 40, 70
        g.append(shadow(20, h - 5, 16, 5))
        g.append(rect(10, 14, 20, 52, t["metal"], 8, o, 3))
        g.append(rect(8, 10, 24, 10, shade(t["metal"], 1.3), 5, o, 3))
    elif kind == "orangetree":
        w, h = 120, 190
        pa, pb = t["pot"]
        g.append(shadow(60, h - 8, 44, 9))
        g.append(path("M36 %d h48 l-8 50 h-32 z" % (h - 60), pa, o, 4))
        g.append(rect(32, h - 66, 56, 12, pb, 4, o, 4))
        g.append(line(60, h - 66, 60, 70, "#6b4a2a", 7))
        g.append(circle(60, 58, 46, la, o, 4))
        g.append(circle(44, 44, 18, shade(la, 1.1)))
        for (x, y) in ((40, 56), (72, 40), (78, 74), (52, 84), (60, 30)):
            g.append(circle(x, y, 8, "#f39c2b", o, 2))
    elif kind == "palm":
        w, h = 200, 300
        g.append(shadow(100, h - 8, 50, 10))
        g.append(path("M92 %d q-4 -120 16 -220 l14 2 q-16 100 -12 218 z" % (h - 10), "#9b6b3f", o, 4))
        for y in range(100, h - 20, 22):
            g.append(line(96, y, 114, y - 4, "#7a5230", 3))
        for (dx, dy) in ((-90, 30), (90, 24), (-70, -10), (70, -16), (-20, 40), (30, 46)):
            g.append(path("M114 80 q%.0f %.0f %.0f %.0f q%.0f %.0f %.0f %.0f z" % (
                dx * 0.5, dy - 40, dx, dy, -dx * 0.4, -dy * 0.2 - 10, -dx, -dy), la if dx > 0 else lb, o, 4))
        g.append(circle(112, 84, 9, "#6b4a2a", o, 3))
        g.append(circle(124, 90, 9, "#6b4a2a", o, 3))
    elif kind == "pine" or kind == "birch":
        w, h = 150, 260
        g.append(shadow(75, h - 8, 50, 10))
        if kind == "pine":
            g.append(rect(66, h - 50, 18, 44, "#6b4a2a", 4, o, 3))
            for k, (y, hw) in enumerate(((h - 50, 70), (h - 110, 56), (h - 160, 42))):
                g.append(poly([(75 - hw, y), (75, y - 90), (75 + hw, y)], "#2f6a4f" if k % 2 else "#3a7a5c", o, 4))
                g.append(path("M%.0f %.0f q%.0f -14 %.0f 0" % (75 - hw + 10, y - 6, hw - 10, 2 * hw - 20), "none",
                              "#ffffff", 8))
            g.append(poly([(60, h - 235), (75, h - 252), (90, h - 235)], "#ffffff"))
        else:
            g.append(rect(68, 80, 14, h - 86, "#f7f7f4", 5, o, 3))
            for y in range(100, h - 20, 30):
                g.append(rect(68, y, 8, 4, "#34404c", 2))
            for (x, y, r) in ((75, 60, 44), (45, 90, 30), (105, 86, 32)):
                g.append(circle(x, y, r, "#b8d47e", o, 4))
            g.append(circle(70, 50, 18, "#cfe29a"))
    elif kind == "snowman":
        w, h = 100, 150
        g.append(shadow(50, h - 8, 36, 8))
        g.append(circle(50, h - 40, 34, "#ffffff", o, 4))
        g.append(circle(50, h - 94, 24, "#ffffff", o, 4))
        g.append(circle(42, h - 100, 3, o))
        g.append(circle(58, h - 100, 3, o))
        g.append(path("M50 %d l16 4 l-16 4 z" % (h - 94), "#f39c2b", o, 2))
        g.append(path("M28 %d h44" % (h - 72), "none", "#a3262b", 8))
        g.append(rect(36, h - 140, 28, 24, "#3b2f33", 3, o, 3))
        g.append(rect(30, h - 120, 40, 6, "#3b2f33", 3))
    elif kind == "lantern":
        w, h = 60, 110
        g.append(shadow(30, h - 6, 22, 6))
        g.append(circle(30, 60, 28, t["light"], extra=' fill-opacity="0.3"'))
        g.append(rect(14, 34, 32, 56, t["light"], 6, o, 4))
        g.append(line(30, 34, 30, 90, t["metal"], 3))
        g.append(path("M10 36 l20 -18 l20 18 z", t["metal"], o, 3))
        g.append(rect(10, 88, 40, 14, t["metal"], 4, o, 3))
    elif kind == "rocks":
        w, h = 130, 70
        g.append(shadow(65, h - 6, 60, 7))
        g.append(ellipse(44, 40, 36, 26, "#9c97a0", o, 4))
        g.append(ellipse(90, 46, 28, 20, "#827d87", o, 4))
        g.append(path("M20 28 q24 -16 48 0", "none", "#ffffff", 8))
    elif kind == "marigolds":
        w, h = 130, 70
        g.append(shadow(65, h - 6, 60, 7))
        g.append(rect(6, 34, 118, 30, "#c9743f", 8, o, 4))
        for k in range(7):
            g.append(circle(16 + k * 16, 28 + (k % 2) * 6, 11, "#f39c2b" if k % 2 else "#f6c244", o, 2))
    elif kind == "urn":
        w, h = 100, 160
        g.append(shadow(50, h - 6, 36, 7))
        for k in range(5):
            g.append(ellipse(50 + (k - 2) * 13, 48 - abs(k - 2) * 5, 9, 24, la if k % 2 else lb, o, 3,
                             ' transform="rotate(%d %d 62)"' % ((k - 2) * 22, 50 + (k - 2) * 13)))
        g.append(path("M29 %d q-20 -40 6 -70 h30 q26 30 6 70 z" % (h - 10), t["metal"], o, 4))
        g.append(rect(31, 60, 38, 12, shade(t["metal"], 0.85), 4, o, 3))
        g.append(path("M35 106 q15 10 30 0", "none", "#9c2a3a", 5))
    elif kind == "tikitorch":
        w, h = 50, 190
        g.append(shadow(25, h - 6, 18, 5))
        g.append(rect(20, 50, 10, h - 56, "#8b5f30", 4, o, 3))
        g.append(path("M12 24 h26 l-4 34 h-18 z", "#a9773f", o, 3))
        for y in (30, 40, 50):
            g.append(line(14, y, 36, y, "#6b4a2a", 2))
        g.append(path("M25 0 q14 12 6 24 h-12 q-8 -12 6 -24 z", "#ff8f2f", o, 3))
        g.append(path("M25 10 q5 6 2 14 h-4 q-3 -8 2 -14 z", "#ffe07a"))
    elif kind == "lounger":
        w, h = 200, 90
        g.append(shadow(100, h - 6, 90, 8))
        for x in (30, 120):
            g.append(line(x, 60, x, 84, "#8b5f30", 6))
        g.append(line(168, 40, 174, 84, "#8b5f30", 6))
        g.append(path("M14 48 h118 l40 -34 l14 10 l-44 40 h-128 z", "#2fa7a0", o, 4))
        for x in (40, 70, 100):
            g.append(line(x, 50, x, 62, "#f4e6c0", 4))
        g.append(path("M136 44 l36 -28", "none", "#f4e6c0", 4))
    elif kind == "umbrella":
        w, h = 180, 220
        g.append(shadow(90, h - 8, 60, 10))
        g.append(line(90, 40, 90, h - 10, "#8b5f30", 7))
        g.append(path("M10 70 Q90 -10 170 70 Z", "#ef6f5a", o, 4))
        for k, col in enumerate(("#f4e6c0", "#f4b642")):
            g.append(path("M%d 70 Q90 %d 90 10" % (40 + k * 60, 30), "none", col, 10))
        g.append(path("M10 70 Q90 -10 170 70", "none", o, 4))
        g.append(path("M10 70 q20 10 40 0 q20 10 40 0 q20 10 40 0 q20 10 40 0", "none", o, 4))
    elif kind == "bikerack":
        w, h = 180, 110
        g.append(shadow(90, h - 6, 80, 8))
        g.append(circle(50, 76, 26, "none", "#34404c", 5))
        g.append(circle(130, 76, 26, "none", "#34404c", 5))
        g.append(path("M50 76 l30 -34 h36 l14 34 M80 42 l10 34 h-40 M116 42 v-10 h10", "none", "#e3b23c", 7))
        g.append(rect(60, 26, 24, 8, "#34404c", 4))
    elif kind == "barrel":
        w, h = 90, 110
        g.append(shadow(45, h - 6, 36, 7))
        g.append(path("M16 14 q-8 42 0 84 h58 q8 -42 0 -84 z", "#9b5a2f", o, 4))
        for y in (30, 80):
            g.append(path("M12 %d h66" % y, "none", "#3b2f2a", 6))
        g.append(ellipse(45, 14, 29, 8, "#b9733f", o, 4))
    elif kind == "snakeplant":
        w, h = 80, 150
        g.append(shadow(40, h - 6, 30, 7))
        for k, (x, hh, ang) in enumerate(((26, 90, -10), (40, 118, 0), (54, 96, 12), (33, 70, -22), (48, 80, 20))):
            g.append(path("M%d %d q-8 -%d 0 -%d q8 %d 10 %d z" % (x - 5, h - 44, hh / 2, hh, hh / 2, hh), la if k % 2 else lb,
                          o, 3, ' transform="rotate(%d %d %d)"' % (ang, x, h - 44)))
        g.append(path("M18 %d h44 l-5 38 h-34 z" % (h - 44), t["pot"][0], o, 4))
    elif kind == "ropepost":
        w, h = 120, 90
        g.append(shadow(60, h - 6, 56, 6))
        g.append(path("M22 30 q38 30 76 0", "none", "#9c1f4a", 9))
        for x in (22, 98):
            g.append(rect(x - 5, 18, 10, 56, t["metal"], 4, o, 3))
            g.append(circle(x, 16, 9, t["metal"], o, 3))
            g.append(ellipse(x, 78, 16, 6, t["metal"], o, 3))
    elif kind == "armor":
        w, h = 90, 180
        steel, dark = "#b9bdc6", "#8a8f9a"
        g.append(shadow(45, h - 6, 34, 7))
        g.append(rect(20, h - 20, 50, 14, "#6b625c", 4, o, 3))
        for x in (30, 50):
            g.append(rect(x, h - 70, 12, 52, steel, 5, o, 3))
        g.append(path("M24 60 h42 l-4 52 h-34 z", steel, o, 4))
        g.append(path("M45 62 v48", "none", dark, 3))
        for x in (12, 66):
            g.append(rect(x, 64, 12, 44, steel, 5, o, 3))
        g.append(circle(45, 38, 20, steel, o, 4))
        g.append(rect(33, 34, 24, 6, o, 2))
        g.append(path("M45 18 q10 -14 22 -10 q-10 6 -14 14", "#a3262b", o, 3))
        g.append(line(80, 30, 80, h - 14, "#6b4a2a", 4))
        g.append(path("M72 34 l8 -26 l8 26 z", steel, o, 3))
    elif kind == "surfboards":
        w, h = 110, 200
        g.append(shadow(55, h - 6, 44, 8))
        for k, (x, col, ang) in enumerate(((34, "#ef6f5a", -8), (58, "#2fa7a0", 2), (80, "#f4b642", 10))):
            g.append('<g transform="rotate(%d %d %d)">' % (ang, x, h - 10)
                     + ellipse(x, h - 90, 18, 82, col, o, 4) + path("M%d %d v150" % (x, h - 165), "none", "#ffffff", 4)
                     + "</g>")
    else:
        raise ValueError("unknown prop " + kind)
    return art.add(name, w, h, "\n".join(g), [0.5, 0.04])


def pool_picture(art, name, wu, hu):
    """The pool basin with its tiled rim and a ladder; pivot lower-left."""
    t = art.t
    o = t["outline"]
    w, h = int(wu * PPU), int(hu * PPU)
    g = [rect(2, 2, w - 4, h - 4, "#f4f1e6", 18, o, 4)]
    g.append(rect(16, 16, w - 32, h - 32, "#2fb8c8", 12, shade("#2fb8c8", 0.7), 4))
    g.append(rect(16, 16, w - 32, 22, "#1f97aa", 10))
    rnd = random.Random(5)
    for _ in range(10):
        x, y = rnd.uniform(40, w - 60), rnd.uniform(50, h - 40)
        g.append(path("M%.0f %.0f q10 -8 20 0 t20 0" % (x, y), "none", "#a9eef0", 4))
    for x in range(24, w - 20, 24):
        g.append(line(x, 4, x, 14, shade("#f4f1e6", 0.85), 2))
        g.append(line(x, h - 14, x, h - 4, shade("#f4f1e6", 0.85), 2))
    lx = w - 70
    g.append(path("M%d 4 v46 M%d 4 v46 M%d 24 h24 M%d 40 h24" % (lx, lx + 24, lx, lx), "none", "#c9ccd0", 6))
    return art.add(name, w, h, "\n".join(g), [0, 0])


def sea_tile(art, name, wu, hu):
    w, h = int(wu * PPU), int(hu * PPU)
    a, b = art.t["street"]
    g = [rect(0, 0, w, h, a)]
    for j in range(4):
        for i in range(3):
            x = i * w / 3 + (j % 2) * w / 6 + 10
            y = 20 + j * h / 4
            g.append(path("M%.0f %.0f q12 -10 24 0 t24 0" % (x, y), "none", b, 4))
    g.append(rect(0, h - 16, w, 16, "#f4f1e6", extra=' fill-opacity="0.65"'))
    return art.add(name, w, h, wrap_tile("\n".join(g), w, h), [0, 0])


def road_tile(art, name, wu, hu):
    """A stretch of the street (or path) in front of the hotel; pivot lower-left."""
    t = art.t
    w, h = int(wu * PPU), int(hu * PPU)
    a, b = t["street"]
    st = t["street_style"]
    if st == "sea":
        return sea_tile(art, name, wu, hu)
    g = [rect(0, 0, w, h, a)]
    if st == "road":
        g.append(rect(0, 0, w, 10, shade(a, 0.8)))
        g.append(rect(0, h - 10, w, 10, shade(a, 0.8)))
        g.append(rect(w * 0.1, h / 2 - 5, w * 0.3, 10, b, 5))
        g.append(rect(w * 0.6, h / 2 - 5, w * 0.3, 10, b, 5))
        rnd = random.Random(w)
        for _ in range(int(w * h / 900)):
            g.append(circle(rnd.uniform(0, w), rnd.uniform(0, h), 1.5, shade(a, 1.12)))
    elif st == "flagpath":
        g[0] = rect(0, 0, w, h, "#eef3f8")
        rnd = random.Random(3)
        for i in range(0, w, 52):
            for j in range(0, h - 20, 46):
                g.append(rect(i + 4 + rnd.uniform(-3, 3), j + 10, 44, 36, shade(a, 0.95 + 0.1 * rnd.random()), 12,
                              shade(a, 0.7), 3))
    return art.add(name, w, h, wrap_tile("\n".join(g), w, h), [0, 0])


def curb_tile(art, name, wu, hu):
    """The pavement between the building and the street; pivot lower-left."""
    t = art.t
    w, h = int(wu * PPU), int(hu * PPU)
    a, b = t["walk"]
    g = [rect(0, 0, w, h, a)]
    for i in range(0, w, 50):
        g.append(line(i, 0, i, h, b, 3))
    for j in range(0, h, 50):
        g.append(line(0, j, w, j, b, 3))
    g.append(rect(0, h - 12, w, 12, shade(b, 0.85)))
    return art.add(name, w, h, wrap_tile("\n".join(g), w, h), [0, 0])


def front_edge(art, name, wu, hu):
    """The front edge of the building's floor, where the cut-away wall stood."""
    t = art.t
    w, h = int(wu * PPU), int(hu * PPU)
    top, side = t["cap"]
    g = [rect(0, 0, w, 10, top), rect(0, 10, w, h - 10, side), rect(0, 10, w, 3, shade(side, 0.8))]
    for i in range(0, w, 50):
        g.append(line(i, 14, i, h, shade(side, 0.85), 2))
    return art.add(name, w, h, "\n".join(g), [0, 0])


def threshold_picture(art, name, wu, hu):
    t = art.t
    w, h = int(wu * PPU), int(hu * PPU)
    g = [rect(0, 0, w, h, shade(t["cap"][0], 0.92)), rect(0, 0, 6, h, t["cap"][1]), rect(w - 6, 0, 6, h, t["cap"][1])]
    g.append(rect(8, h / 2 - 4, w - 16, 8, t["trim"], 4))
    return art.add(name, w, h, "\n".join(g), [0, 0])


def string_lights(art, name, wu):
    w, h = int(wu * PPU), 60
    g = [path("M0 10 q%.0f 50 %.0f 0" % (w / 2, w), "none", "#2a2434", 3)]
    for k in range(1, 12):
        x = w * k / 12
        y = 10 + 50 * (1 - (2 * k / 12 - 1) ** 2) * 0.5
        g.append(circle(x, y + 6, 7, ["#ffe3a3", "#ff4fa3", "#46e0e8"][k % 3]))
    return art.add(name, w, h, "\n".join(g), [0, 1])


def railing_picture(art, name, wu, hu):
    t = art.t
    o = t["outline"]
    w, h = int(wu * PPU), int(hu * PPU)
    g = [rect(0, 0, w, h, "#bfe6f5", 4, extra=' fill-opacity="0.35"'), rect(0, 0, w, 10, t["metal"], 4, o, 3)]
    for x in range(0, w, 40):
        g.append(line(x + 5, 10, x + 5, h, shade(t["metal"], 0.8), 4))
    return art.add(name, w, h, "\n".join(g), [0, 0])


def skyline_picture(art, name, wu, hu):
    """The city beyond the terrace at night; pivot lower-left."""
    w, h = int(wu * PPU), int(hu * PPU)
    g = [rect(0, 0, w, h, "#1c2550")]
    rnd = random.Random(8)
    for _ in range(30):
        g.append(circle(rnd.uniform(0, w), rnd.uniform(0, h * 0.4), 1.6, "#fff8d0"))
    x = 0
    i = 0
    while x < w:
        bw = rnd.randint(36, 70)
        bh = rnd.uniform(0.35, 0.9) * h
        g.append(rect(x, h - bh, bw - 4, bh, "#2e2a52" if i % 2 else "#3a3266"))
        for yy in range(int(h - bh + 10), h - 8, 16):
            for xx in range(x + 6, x + bw - 10, 12):
                if rnd.random() < 0.45:
                    g.append(rect(xx, yy, 5, 6, "#ffd36b" if rnd.random() < 0.8 else "#46e0e8"))
        x += bw
        i += 1
    return art.add(name, w, h, wrap_tile("\n".join(g), w, h), [0, 0])


# ---------------------------------------------------------------- the fading layers' pictures


def foliage_kind(t):
    """How the hotel's nearby plants grow: round leaves, snowy pine, fronds, birch, or
    dark leaves strung with lights at night."""
    return {"castle": "snowy", "island": "fronds", "capsule": "birch", "nightcity": "night",
            "seaside": "leafy", "palace": "fronds", "colonial": "fronds"}.get(t["name"], "leafy")


def flower_colours(t):
    return [t["rug"][0], "#ffffff", t["rug"][1]]


def flower(cx, cy, r, colour, o):
    petals = "".join(circle(cx + r * 0.9 * math.cos(a), cy + r * 0.9 * math.sin(a), r * 0.62, colour, o, 1.5)
                     for a in [k * 2 * math.pi / 5 - math.pi / 2 for k in range(5)])
    return petals + circle(cx, cy, r * 0.45, "#f6c026", o, 1.5)


def leaf_ball(cx, cy, r, fill, o, kind, rnd):
    if kind == "night":
        fill = shade(fill, 0.55)  # leaves in the dark
    g = [circle(cx, cy, r, fill, o, 4)]
    g.append(circle(cx - r * 0.35, cy - r * 0.35, r * 0.35, shade(fill, 1.12 if kind == "night" else 1.18)))
    if kind == "snowy":
        g.append(path("M%.1f %.1f q%.1f %.1f %.1f 0" % (cx - r * 0.8, cy - r * 0.45, r * 0.8, -r * 0.75, r * 1.6),
                      "#ffffff", o, 3))
    if kind == "night":
        # A string of little lights across the leaves.
        for k in range(2):
            lx, ly = cx + rnd.uniform(-0.6, 0.6) * r, cy + rnd.uniform(-0.45, 0.55) * r
            g.append(circle(lx, ly, 10, "#ffe3a3", extra=' fill-opacity="0.35"'))
            g.append(circle(lx, ly, 5, "#ffe3a3", o, 1.5))
    return g


def frond(x, y, length, angle, fill, o):
    """A palm-like leaf from its foot, pointing at the angle (degrees, 0 up)."""
    a = math.radians(angle)
    tx, ty = x + length * math.sin(a), y - length * math.cos(a)
    nx, ny = math.cos(a) * length * 0.22, math.sin(a) * length * 0.22
    mx, my = (x + tx) / 2, (y + ty) / 2
    d = "M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (x, y, mx + nx, my + ny, tx, ty, mx - nx, my - ny,
                                                                 x, y)
    vein = line(x, y, tx, ty, shade(fill, 0.75), 3)
    return path(d, fill, o, 4) + vein


def foreground_bush(art, name, seed, wu, hu):
    """A clump of the hotel's plants close to the viewer, its foot at the bottom of
    the picture."""
    t = art.t
    o = t["outline"]
    la, lb = t["leaf"]
    kind = foliage_kind(t)
    rnd = random.Random(seed)
    w, h = int(wu * PPU), int(hu * PPU)
    g = [ellipse(w / 2, h - 14, w / 2 - 6, 16, shade(lb, 0.7))]
    if kind == "fronds":
        for k in range(11):
            angle = -75 + 150 * k / 10 + rnd.uniform(-6, 6)
            g.append(frond(w / 2 + rnd.uniform(-w * 0.18, w * 0.18), h - 12, h * rnd.uniform(0.62, 0.95), angle,
                           la if k % 2 else lb, o))
        for _ in range(3):
            g.append(flower(rnd.uniform(w * 0.25, w * 0.75), rnd.uniform(h * 0.35, h * 0.7), 13,
                            rnd.choice(flower_colours(t)), o))
    else:
        if kind == "birch":
            for x in (w * 0.3, w * 0.68):
                g.append(rect(x - 8, h * 0.2, 16, h * 0.8 - 10, "#f7f7f4", 6, o, 3))
                for y in range(int(h * 0.3), h - 20, 26):
                    g.append(rect(x - 8, y, 9, 4, "#34404c", 2))
        balls = []
        for k in range(13):
            r = rnd.uniform(30, 46)
            balls.append((rnd.uniform(r + 4, w - r - 4), rnd.uniform(h * 0.28 + r * 0.6, h - r * 0.7 - 10), r))
        for cx, cy, r in sorted(balls, key=lambda b: b[1]):
            fill = rnd.choice((la, lb)) if kind != "snowy" else rnd.choice(("#2f6a4f", "#3a7a5c"))
            if kind == "birch":
                fill = rnd.choice(("#b8d47e", "#9fc46a"))
            g.extend(leaf_ball(cx, cy, r, fill, o, kind, rnd))
        if kind in ("leafy", "birch"):
            for _ in range(5):
                g.append(flower(rnd.uniform(w * 0.15, w * 0.85), rnd.uniform(h * 0.4, h * 0.8), 11,
                                rnd.choice(flower_colours(t)), o))
    return art.add(name, w, h, "\n".join(g), [0.5, 0.0])


def entrance_awning(art, name):
    """A striped awning on two posts over the way in; its pivot between the posts'
    feet."""
    t = art.t
    o = t["outline"]
    stripe_a, stripe_b = t["trim"], shade(t["cap"][0], 1.05)
    w, h = 280, 300
    post = t["metal"] if t["name"] != "island" else "#8b5f30"
    g = []
    for x in (24, w - 24):
        g.append(rect(x - 6, 92, 12, h - 96, post, 5, o, 3))
        g.append(ellipse(x, h - 6, 14, 5, shade(post, 0.8), o, 2))
    # The sloping top seen from above, in stripes, then the scalloped front edge.
    top_y0, top_y1 = 14, 92
    n = 7
    for k in range(n):
        x0, x1 = 8 + (w - 16) * k / n, 8 + (w - 16) * (k + 1) / n
        inset0, inset1 = 26 * (1 - k / n * 2) if k < n / 2 else 0, 0
        g.append(poly([(x0 + (w / 2 - x0) * 0.12, top_y0), (x1 + (w / 2 - x1) * 0.12, top_y0), (x1, top_y1),
                       (x0, top_y1)], stripe_a if k % 2 == 0 else stripe_b))
    g.append(poly([(8 + (w / 2 - 8) * 0.12, top_y0), (w - 8 - (w / 2 - 8) * 0.12, top_y0), (w - 8, top_y1),
                   (8, top_y1)], "none", o, 4))
    d = "M8 %d" % top_y1
    for k in range(n):
        x1 = 8 + (w - 16) * (k + 1) / n
        d += " L%.1f %d Q%.1f %d %.1f %d" % (x1 - (w - 16) / n, top_y1 + 22, x1 - (w - 16) / (2 * n), top_y1 + 40, x1,
                                           top_y1 + 22)
    d += " L%d %d Z" % (w - 8, top_y1)
    g.append(path(d, stripe_a, o, 4))
    g.append(rect(8, top_y1 - 4, w - 16, 12, shade(stripe_a, 0.8), 4, o, 3))
    return art.add(name, w, h, "\n".join(g), [0.5, 0.02])


def corner_foliage(art, name, seed, kind, hanging):
    """See-through foliage reaching into a corner of the widest view: a tree's crown
    from below, or a branch hanging from above; the corner is the picture's left."""
    t = art.t
    o = t["outline"]
    la, lb = t["leaf"]
    rnd = random.Random(seed)
    w, h = 420, 340
    g = []
    if hanging:
        g.append(path("M0 34 Q120 20 250 70 Q330 100 380 170", "none", "#6b4a2a", 16))
        g.append(path("M150 40 Q200 90 210 150", "none", "#6b4a2a", 9))
        spots = [(rnd.uniform(30, 390), rnd.uniform(40, 230)) for _ in range(16)]
    else:
        g.append(path("M0 %d Q60 %d 110 %d" % (h, h - 120, h - 230), "none", "#6b4a2a", 26))
        g.append(path("M60 %d Q150 %d 230 %d" % (h - 110, h - 170, h - 190), "none", "#6b4a2a", 12))
        spots = [(rnd.uniform(10, 380), rnd.uniform(40, 260)) for _ in range(18)]
    for x, y in sorted(spots, key=lambda p: p[1]):
        if kind == "fronds":
            for k in range(3):
                g.append(frond(x, y + 30, rnd.uniform(70, 110), rnd.uniform(-160, 160), la if k % 2 else lb, o))
        elif kind == "snowy":
            g.append(poly([(x - 54, y + 30), (x, y - 50), (x + 54, y + 30)], rnd.choice(("#2f6a4f", "#3a7a5c")), o, 4))
            g.append(path("M%.1f %.1f q%.1f -14 %.1f 0" % (x - 34, y + 2, 34, 68), "none", "#ffffff", 9))
        else:
            fill = rnd.choice(("#b8d47e", "#9fc46a")) if kind == "birch" else rnd.choice((la, lb))
            g.extend(leaf_ball(x, y, rnd.uniform(34, 54), fill, o, kind, rnd))
    body = '<g opacity="0.82">%s</g>' % "\n".join(g)
    return art.add(name, w, h, body, [0.0, 1.0] if hanging else [0.0, 0.0])


def lamp_kind(t):
    for kind in ("citylamp", "tikitorch", "streetlamp"):
        if kind in t["extras"]:
            return kind
    return "streetlamp"


# ---------------------------------------------------------------- the layout read from a scene


def load_scene(path_):
    with open(path_, encoding="utf-8") as f:
        return json.load(f)


def rects_of(scene):
    out = []
    for polygon in scene["walkableArea"]:
        xs = [p[0] for p in polygon]
        ys = [p[1] for p in polygon]
        out.append((min(xs), min(ys), max(xs), max(ys)))
    return out


def places_of(scene):
    """Positions of the objects that show something (rooms, capsules, stations, desk,
    order places), with the component type, in world units."""
    found = []

    def walk(o, base):
        p = o.get("position", [0, 0])
        at = (base[0] + p[0], base[1] + p[1])
        types = [c["type"] for c in o.get("components", [])]
        if any(tp.endswith("Obj") for tp in types):
            found.append((types[0], o["name"], at))
        for c in o.get("children", []):
            if c.get("name") != "Backdrop":
                walk(c, at)

    for o in scene["objects"]:
        walk(o, (0, 0))
    return found


class Layout:
    def __init__(self, scene):
        rs = rects_of(scene)
        self.rects = rs
        lobby = max((r for r in rs if r[0] == 0), key=lambda r: (r[2] - r[0]) * (r[3] - r[1]))
        self.oy = lobby[1]
        self.lobby = lobby
        self.corridor = [r for r in rs if abs(r[0] - 8.9) < 0.01][0]
        self.places = places_of(scene)
        self.rooms = [at for tp, _, at in self.places if tp == "RoomObj"]
        self.room_cells = [(x - 1.3, y - 1.8, x + 1.3, y + 2.0) for x, y in self.rooms]
        self.room_top = max(c[3] for c in self.room_cells)
        self.rooms_right = max(c[2] for c in self.room_cells)
        self.extra = [r for r in rs if r[0] >= 27.5]
        self.front = [r for r in rs if r[1] < self.oy - 0.5]  # the forecourt of hotels 2 and 4
        self.camera_box = None  # the widest the hotel's camera shows: its exterior bounds
        for o in scene["objects"]:
            for c in o.get("children", []):
                if c.get("name") == "CameraBounds":
                    for b in c.get("children", []):
                        if b.get("name") == "Exterior":
                            (w, h), (x, y) = b["rect"]["sizeDelta"], b["rect"]["anchoredPosition"]
                            self.camera_box = (x - w / 2, y - h / 2, x + w / 2, y + h / 2)

    def walkable(self, x, y):
        return any(r[0] - 1e-6 <= x <= r[2] + 1e-6 and r[1] - 1e-6 <= y <= r[3] + 1e-6 for r in self.rects)


# ---------------------------------------------------------------- the backdrop objects


class Objects:
    def __init__(self, art):
        self.art = art
        self.groups = {}
        self.order = []

    def put(self, group, name, sprite_key, x, y, z=0.0, sx=1.0, sy=1.0, layer=L_FLOOR, order=0, flip=False,
            rotation=0):
        if group not in self.groups:
            self.groups[group] = []
            self.order.append(group)
        items = self.groups[group]
        names = {i["name"] for i in items}
        base, k = name, 1
        while name in names:
            k += 1
            name = "%s%d" % (base, k)
        obj = {"name": name, "position": [round(x, 3), round(y, 3), round(z, 3)]}
        if rotation:
            obj["rotation"] = rotation
        if abs(sx - 1) > 1e-6 or abs(sy - 1) > 1e-6:
            obj["scale"] = [round(sx, 4), round(sy, 4), 1]
        comp = {"type": "SpriteRenderer", "sprite": sprite_key, "sortingLayer": layer}
        if order:
            comp["sortingOrder"] = order
        if flip:
            comp["flipX"] = True
        obj["components"] = [comp]
        items.append(obj)

    def fill(self, group, name, key, tile_w, tile_h, x0, y0, x1, y1, layer, order=0, tile_scale=1.0):
        """Tiles the box with a lower-left-pivoted tile (tile_w x tile_h units, drawn
        tile_scale times as big), stretching the tiles evenly so a whole number fits."""
        nx = max(1, int(math.ceil((x1 - x0) / (tile_w * tile_scale) - 0.2)))
        ny = max(1, int(math.ceil((y1 - y0) / (tile_h * tile_scale) - 0.2)))
        w, h = (x1 - x0) / nx, (y1 - y0) / ny
        for j in range(ny):
            for i in range(nx):
                self.put(group, name, key, x0 + i * w, y0 + j * h, 0, w / tile_w, h / tile_h, layer, order)

    def stretch(self, group, name, key, pw, ph, x0, y0, x1, y1, layer, order=0):
        """One lower-left-pivoted picture of pw x ph units stretched over the box."""
        self.put(group, name, key, x0, y0, 0, (x1 - x0) / pw, (y1 - y0) / ph, layer, order)

    def text(self, indent):
        pad = " " * indent
        lines = [pad + '{"name": "Backdrop", "children": [']
        groups = [g for g in self.order if g not in FADING_LAYERS]
        for gi, group in enumerate(groups):
            lines.append(pad + '  {"name": "%s", "children": [' % group)
            items = self.groups[group]
            for i, obj in enumerate(items):
                lines.append(pad + "    " + json.dumps(obj, separators=(", ", ": ")) + ("," if i + 1 < len(items) else ""))
            lines.append(pad + "  ]}" + ("," if gi + 1 < len(groups) else ""))
        lines.append(pad + "]}")
        return "\n".join(lines)


    def layer(self, group):
        """A fading layer: an object of its own beside the Backdrop."""
        return {"name": group, "children": self.groups.get(group, [])}


def size_of(art, key):
    """The picture's size in units, read back from its svg."""
    name = key.rsplit("/", 1)[1]
    m = re.search(r'width="(\d+)" height="(\d+)"', art.items[name][0])
    return int(m.group(1)) / PPU, int(m.group(2)) / PPU


def build(hotel, scene):
    art = Art(hotel)
    t = art.t
    lay = Layout(scene)
    ob = Objects(art)
    oy = lay.oy
    cor = lay.corridor
    top_floor = max([lay.room_top, oy + 7.6] + [r[3] for r in lay.extra if hotel == 6])
    wall_base_rooms = lay.room_top
    wall_top = wall_base_rooms + WALL_HEIGHT
    if hotel == 6:
        wall_top = max(wall_top, top_floor + 1.8)
    right = max(cor[2], lay.rooms_right + 0.2)
    if lay.extra:
        right = max(right, max(r[2] for r in lay.extra))
    # Where the building ends on the right: the pool deck (5) and the terrace (8) lie
    # outside it, the capsule hall (6) inside with room for the capsules.
    if hotel in (5, 8):
        building_right = lay.rooms_right + 0.2
    elif hotel == 6:
        building_right = right + 1.2
    else:
        building_right = right

    keep = []  # boxes that decoration must leave free: the places that are drawn
    for tp, name, (x, y) in lay.places:
        if tp == "ReceptionDeskObj":
            keep.append((x - 2.0, y - 0.4, x + 2.0, y + 1.6))
        elif tp in ("RoomObj",):
            continue
        else:
            keep.append((x - 0.95, y - 0.3, x + 0.95, y + 1.7))

    def free(x0, y0, x1, y1, walk_ok=False):
        for k in keep:
            if x0 < k[2] and x1 > k[0] and y0 < k[3] and y1 > k[1]:
                return False
        if not walk_ok:
            # The foot of a standing thing must not be on the floor the figures walk.
            inset = (x1 - x0) * 0.25  # a foot is narrower than the picture
            for fx in (x0 + inset, (x0 + x1) / 2, x1 - inset):
                if lay.walkable(fx, y0 + 0.05):
                    return False
        return True

    def stand(name, key, x, y, order=0, flip=False, check=True):
        w, h = size_of(art, key)
        if check and not free(x - w / 2, y, x + w / 2, y + min(h, 0.6)):
            print("  h%02d: %s at (%.1f, %.1f) would stand in the way; left out" % (hotel, name, x, y))
            return False
        ob.put("Decor", name, key, x, y, y, layer=L_STANDING, order=order, flip=flip)
        return True

    # ---- outside: the ground around the building, the street in front
    x_lo, x_hi = -8.0, right + 8.0
    y_lo, y_hi = oy - 7.0, wall_top + 5.0
    if lay.camera_box:
        cb = lay.camera_box
        x_lo, y_lo = min(x_lo, cb[0] - 0.5), min(y_lo, cb[1] - 0.5)
        x_hi, y_hi = max(x_hi, cb[2] + 0.5), max(y_hi, cb[3] + 0.5)
    ob.stretch("Outside", "Ground", plain(art, "ground_base", t["ground"][0]), 0.08, 0.08, x_lo, y_lo, x_hi, y_hi,
               L_OUTSIDE)
    gkey = art.add("ground", 250, 250, wrap_tile(surface(t["ground_style"], t["ground"][0], t["ground"][1], 250, 250,
                                                         hotel), 250, 250), [0, 0])
    # The ground's tile drawn at twice its size: it lies far from the play and keeps
    # the number of tiles down.
    ob.fill("Outside", "GroundTile", gkey, 2.5, 2.5, x_lo, y_lo, x_hi, y_hi, L_OUTSIDE, 1, tile_scale=2.0)
    street_top = (0.1 if hotel in (2, 4) else oy - 1.0)
    street_h = 1.8
    if t["street_style"] == "sea":
        skey = road_tile(art, "street", 4, 2)
        ob.fill("Outside", "Sea", skey, 4, 2, x_lo, y_lo, x_hi, oy - 1.6, L_OUTSIDE, 2)
        ob.fill("Outside", "Sea", skey, 4, 2, right + 3.0, oy - 1.6, x_hi, y_hi, L_OUTSIDE, 2)
    else:
        skey = road_tile(art, "street", 4, street_h)
        ob.fill("Outside", "Street", skey, 4, street_h, x_lo, street_top - street_h, x_hi, street_top, L_OUTSIDE, 2)
        wkey = curb_tile(art, "pavement", 2, 1)
        if hotel in (2, 4):
            ob.fill("Outside", "Pavement", wkey, 2, 1, x_lo, street_top, x_hi, oy, L_OUTSIDE, 3)
        else:
            ob.fill("Outside", "Pavement", wkey, 2, 1, x_lo, street_top, x_hi, oy - 0.3, L_OUTSIDE, 3)

    # ---- floors
    def floor(name, style, colors, x0, y0, x1, y1, seed, tile=2.0, order=0):
        key = art.add(name, int(tile * PPU), int(tile * PPU),
                      wrap_tile(surface(style, colors[0], colors[1], int(tile * PPU), int(tile * PPU), seed),
                                int(tile * PPU), int(tile * PPU)), [0, 0])
        ob.stretch("Floors", name.capitalize(), plain(art, name + "_base", colors[0]), 0.08, 0.08, x0, y0, x1, y1,
                   L_FLOOR, order)
        ob.fill("Floors", name.capitalize(), key, tile, tile, x0, y0, x1, y1, L_FLOOR, order + 1)
        return key

    lobby_top = oy + 7.6
    floor("floor_lobby", t["lobby_style"], t["floor_lobby"], 0, oy, 9.0, lobby_top, 11)
    floor("floor_corridor", t["corr_style"], t["floor_corr"], 9.0, oy, cor[2], oy + 4.6, 12)
    room_key = floor("floor_room", t["room_style"], t["floor_room"], lay.room_cells[0][0], lay.room_cells[0][1],
                     lay.room_cells[0][2], lay.room_cells[0][3], 13, tile=1.3)
    for k, c in enumerate(lay.room_cells[1:]):
        ob.stretch("Floors", "Floor_room", plain(art, "floor_room_base", t["floor_room"][0]), 0.08, 0.08, *c,
                   L_FLOOR, 0)
        ob.fill("Floors", "Floor_room", room_key, 1.3, 1.3, *c, L_FLOOR, 1)
    if hotel == 6:
        hall = lay.extra[0]
        floor("floor_hall", t["extra_style"], t["floor_extra"], hall[0] - 0.2, oy + 0.0, building_right,
              hall[3], 14)
    if hotel == 8:
        ter = lay.extra[0]
        floor("floor_terrace", t["extra_style"], t["floor_extra"], lay.rooms_right + 0.2, oy, ter[2] + 0.4,
              ter[3] + 0.2, 14)
    if hotel == 5:
        deck = (27.4, 0, 33.2, 7.2)
        floor("floor_deck", "deck", ("#c98f5a", "#a8733f"), *deck, 14)

    # ---- back walls: the lobby's tall wall, one panel above each room, the wall of the hall
    lobby_wall_h = wall_top - lobby_top
    lk = back_wall_panel(art, "wall_lobby", 2.1, lobby_wall_h)
    ob.fill("Walls", "LobbyWall", lk, 2.1, lobby_wall_h, 0, lobby_top, 8.4, wall_top, L_WALL)
    room_wall_h = wall_top - wall_base_rooms
    room_wall_colors = t.get("room_walls")
    if room_wall_colors:
        key = back_wall_panel(art, "wall_room", 3.0, room_wall_h, bare=True)
    else:
        key = back_wall_panel(art, "wall_room", 3.0, room_wall_h)
    for k, c in enumerate(lay.room_cells):
        if room_wall_colors:
            colour = room_wall_colors[k % len(room_wall_colors)]
            ob.stretch("Walls", "RoomWallColour", plain(art, "wall_colour%d" % (k + 1), colour), 0.08, 0.08,
                       c[0] - 0.2, c[3], c[2] + 0.2, wall_top, L_WALL)
        ob.put("Walls", "RoomWall", key, c[0] - 0.2, c[3], layer=L_WALL, order=1)
    pk = back_wall_panel(art, "wall_plain", 1.0, room_wall_h)
    ob.stretch("Walls", "CornerWall", pk, 1.0, room_wall_h, 8.4, wall_base_rooms, lay.room_cells[0][0] - 0.2,
               wall_top, L_WALL)
    last = lay.room_cells[-1][2] + 0.2
    if hotel == 6:
        hall = lay.extra[0]
        hall_h = wall_top - hall[3]
        hk = back_wall_panel(art, "wall_hall", 1.0, hall_h, "#d9e3ec")
        ob.stretch("Walls", "HallWall", pk, 1.0, room_wall_h, last, wall_base_rooms, hall[0] - 0.2, wall_top, L_WALL)
        ob.fill("Walls", "HallWall", hk, 1.0, hall_h, hall[0] - 0.2, hall[3], building_right, wall_top, L_WALL)
    elif building_right > last + 0.05:
        ob.stretch("Walls", "EndWall", pk, 1.0, room_wall_h, last, wall_base_rooms, building_right, wall_top, L_WALL)
    rk = roof_band(art, "roof", 2.0, 1.4)
    ob.fill("Walls", "Roof", rk, 2.0, 1.4, -0.3, wall_top, building_right + 0.3, wall_top + 1.4, L_WALL, 1)

    # ---- low walls (cut-away): between rooms, in front of the rooms, round the building
    vk = low_wall(art, "wall_cap_v", 0.4, 1.0, True)
    hk2 = low_wall(art, "wall_cap_h", 1.0, 0.6, False)
    row_y0, row_y1 = oy + 4.6, oy + 5.2
    cells = lay.room_cells
    for k, c in enumerate(cells):
        if k + 1 < len(cells):
            ob.stretch("LowWalls", "Between", vk, 0.4, 1.0, c[2], row_y1 - 0.01, cells[k + 1][0], c[3], L_LOWWALL)
    ob.stretch("LowWalls", "LobbySide", vk, 0.4, 1.0, 8.4, row_y1 - 0.01, cells[0][0], wall_base_rooms, L_LOWWALL)
    if hotel not in (5, 6, 8) and building_right > cells[-1][2] + 0.05:
        ob.stretch("LowWalls", "EndSide", vk, 0.4, 1.0, cells[-1][2], row_y0, building_right, wall_base_rooms,
                   L_LOWWALL)
    ob.stretch("LowWalls", "LobbySide", vk, 0.4, 1.0, 8.4, oy + 7.6, 9.2, wall_base_rooms, L_LOWWALL)
    # In front of the rooms: pieces between the doors.
    xs = [8.4]
    for x, y in lay.rooms:
        xs += [x - 0.5, x + 0.5]
    end_x = building_right if hotel not in (5, 6, 8) else last if hotel != 6 else lay.extra[0][0] - 0.2
    xs.append(end_x)
    for i in range(0, len(xs), 2):
        ob.stretch("LowWalls", "RoomFront", hk2, 1.0, 0.6, xs[i], row_y0, xs[i + 1], row_y1, L_LOWWALL)
    tk = threshold_picture(art, "threshold", 1.0, 0.7)
    for x, y in lay.rooms:
        ob.put("LowWalls", "Threshold", tk, x - 0.5, row_y0 - 0.05, layer=L_FLOOR, order=5)
    if hotel in (5, 8):
        ob.stretch("LowWalls", "EndSide", vk, 0.4, 1.0, last - 0.4, row_y0, last, wall_base_rooms, L_LOWWALL)
        ob.stretch("LowWalls", "EndFront", hk2, 1.0, 0.6, last - 0.4, row_y0, 27.6, row_y1, L_LOWWALL)
    if hotel == 6:
        hall = lay.extra[0]
        ob.stretch("LowWalls", "HallSide", vk, 0.4, 1.0, hall[0] - 0.6, row_y0,
                   hall[0] - 0.2, wall_base_rooms + 0.6, L_LOWWALL)
    # The outer walls left and right, seen from above.
    ob.stretch("LowWalls", "LeftWall", vk, 0.4, 1.0, -0.4, oy - 0.3, 0, wall_top, L_LOWWALL)
    if hotel not in (5, 8):
        ob.stretch("LowWalls", "RightWall", vk, 0.4, 1.0, building_right, oy - 0.3, building_right + 0.4, wall_top,
                   L_LOWWALL)
    else:
        ob.stretch("LowWalls", "RightWall", vk, 0.4, 1.0, last, row_y0, last + 0.4, wall_top, L_LOWWALL)
    # The front edge of the floor; hotel 2 and 4 keep their forecourt open in front of the lobby.
    ek = front_edge(art, "front_edge", 2.0, 0.3)
    fe_right = building_right if hotel not in (5, 8) else last
    ob.fill("LowWalls", "FrontEdge", ek, 2.0, 0.3, 2.6, oy - 0.3, fe_right + 0.4, oy, L_LOWWALL)

    # ---- the way in from the street
    mk = doormat_picture(art, "doormat", 2.0, 0.8)
    ob.put("Floors", "Doormat", mk, 1.2, oy + 0.35, layer=L_FLOOR, order=6)
    step = threshold_picture(art, "entrance_step", 2.6, 0.3)
    ob.put("Floors", "EntranceStep", step, 0.0, oy - 0.3, layer=L_FLOOR, order=6)
    # A carpet across the pavement to the door, and lanterns beside the way in.
    carpet = runner_picture(art, "entrance_carpet", 1.0, 1.4)
    carpet_from = street_top if hotel in (2, 4) else oy - 1.0
    ob.put("Outside", "EntranceCarpet", carpet, 1.2, carpet_from, 0, (oy - 0.3 - carpet_from) / 1.0, 1.8 / 1.4,
           layer=L_OUTSIDE, order=5, rotation=90)
    lantern = prop_picture(art, "prop_lantern", "lantern")
    for lx in ((-0.3,) if hotel in (2, 4) else (-0.3, 2.75)):
        ob.put("Outside", "EntranceLantern", lantern, lx, oy - 0.95 if hotel not in (2, 4) else oy - 0.2,
               layer=L_OUTSIDE, order=9)

    # ---- floor decoration: a rug in the lobby, a runner along the corridor
    rug = rug_picture(art, "rug_lobby", 3.8, 2.3, round_=(hotel in (3, 5, 6)))
    ob.put("Floors", "LobbyRug", rug, 4.8, oy + 2.5, layer=L_FLOOR, order=7)
    rn = runner_picture(art, "runner", 3.0, 0.9)
    ob.fill("Floors", "Runner", rn, 3.0, 0.9, 9.4, oy + 2.55, cor[2] - 0.4, oy + 3.45, L_FLOOR, 7)
    # fill puts lower-left pivots; the runner's pivot is at its left middle, so shift by half a tile
    for o in ob.groups["Floors"]:
        if o["name"].startswith("Runner"):
            o["position"][1] = round(oy + 3.0, 3)

    # ---- windows, pictures and lamps on the walls
    def fit(key, max_w, max_h):
        w, h = size_of(art, key)
        return min(1.0, max_w / w, max_h / h)

    def hang(name, key, x, y, max_w, max_h, order=3):
        f = fit(key, max_w, max_h)
        ob.put("Decor", name, key, x, y, sx=f, sy=f, layer=L_WALL, order=order)

    wkey = window_picture(art, "window", 1.3, 1.25)
    ckey = curtains_picture(art, "curtains", 1.6, 1.4)
    skey2 = shutters_picture(art, "shutters", 1.8, 1.25) if t.get("shutters") else None
    big = window_picture(art, "window_big", 1.6, 1.6)
    lamp = sconce_picture(art, "sconce")
    motifs = [motif_picture(art, "art_%s" % m, m) for m in t["motifs"]]
    emblem = emblem_picture(art, "emblem", t["emblem"])
    win_y = wall_base_rooms + room_wall_h * 0.56
    for k, (x, y) in enumerate(lay.rooms):
        if skey2:
            ob.put("Decor", "Shutters", skey2, x, win_y, layer=L_WALL, order=2)
        ob.put("Decor", "Window", wkey, x, win_y, layer=L_WALL, order=3)
        if ckey:
            ob.put("Decor", "Curtains", ckey, x, win_y + 0.05, layer=L_WALL, order=4)
    # Between two rooms' windows: a lamp or one of the hotel's pictures, in turn.
    for k, c in enumerate(lay.room_cells[:-1]):
        xm = c[2] + 0.2
        if k % 2 == 0:
            ob.put("Decor", "Lamp", lamp, xm, win_y + 0.1, layer=L_WALL, order=3)
        else:
            hang("RoomPicture", motifs[(k // 2) % len(motifs)], xm, win_y + 0.05, 1.1, 1.25)
    # The lobby wall: the hotel's sign above the desk, a window each side, its pictures.
    ly = lobby_top + lobby_wall_h * 0.6
    hang("Emblem", emblem, 4.6, ly + 0.15, 2.0, 1.2)
    for wx in (1.3, 7.4):
        if skey2:
            sk3 = shutters_picture(art, "shutters_big", 2.2, 1.6)
            ob.put("Decor", "LobbyShutters", sk3, wx, ly - 0.1, layer=L_WALL, order=2)
        ob.put("Decor", "LobbyWindow", big, wx, ly - 0.1, layer=L_WALL, order=3)
        if ckey:
            ck2 = curtains_picture(art, "curtains_big", 1.95, 1.8)
            ob.put("Decor", "LobbyCurtains", ck2, wx, ly - 0.05, layer=L_WALL, order=4)
    hang("LobbyPicture", motifs[2], 2.9, ly + 0.05, 0.65, 1.3)
    hang("LobbyPicture", motifs[3], 6.1, ly + 0.05, 0.65, 1.3)
    # A picture on the far wall piece at the end of the rooms, when there is one.
    end_piece = building_right - (lay.room_cells[-1][2] + 0.2)
    if end_piece >= 0.9 and hotel != 6:
        hang("EndPicture", motifs[1], building_right - end_piece / 2, win_y, end_piece - 0.2, 1.25)

    # ---- plants and lamps standing where nobody walks
    tall = plant_picture(art, "plant_tall", "tall")
    small = plant_picture(art, "plant_small", "small")
    corner = t.get("corner")
    stand("Corner", prop_picture(art, "prop_" + corner, corner) if corner else tall, 0.5, oy + 6.25)
    stand("Plant", small, 8.8, oy + 5.25, check=False)
    # The front edge of the corridor, between the stations.
    fx = 9.6
    n = 0
    while fx < cor[2] - 0.4:
        if free(fx - 0.4, oy + 0.02, fx + 0.4, oy + 0.7):
            stand("FrontPlant", small if n % 2 else tall, fx, oy + 0.05, check=False)
            n += 1
            fx += 2.4
        else:
            fx += 0.3

    # ---- outside: the hotel's own things along the street and beside the building
    ex = t["extras"]
    props = {k: prop_picture(art, "prop_%s" % k, k) for k in set(ex) if k != "stringlights"}

    def outside(kind, x, y, flip=False):
        """A thing standing outside; in front of the building it stands over the
        building's floor edge (below every place and figure), so only low things go
        there, and tall ones beside the building."""
        if kind not in props:
            return
        w, h = size_of(art, props[kind])
        in_front = -0.6 < x + w / 2 and x - w / 2 < side_x and y < oy + 0.1
        if in_front and h > 0.95 and x > 0.0:
            return
        ob.put("Outside", kind.capitalize(), props[kind], x, y, y, layer=L_STANDING if in_front else L_OUTSIDE,
               order=8, flip=flip)

    side_x = max(building_right, right) + 0.6  # the pool deck and the terrace reach further
    low = [k for k in ex if k in props and size_of(art, props[k])[1] <= 0.95]
    tall = [k for k in ex if k in props and size_of(art, props[k])[1] > 0.95]
    kerb_y = street_top + 0.08
    # Along the kerb in front of the corridor: low planters, benches, posts, clear of
    # the taxi stand and the parking bays.
    busy = [(7.0, 12.8)] if hotel in (2, 4) else []
    if low:
        k = 0
        x = 4.4
        while x < building_right - 0.8:
            if not any(a <= x <= b for a, b in busy):
                outside(low[k % len(low)], x, kerb_y)
                k += 1
            x += 4.3
    # Tall things at the street corners and beside the building.
    for k, kind in enumerate(tall or low):
        outside(kind, -1.5 - 2.2 * k, kerb_y + 0.1 * k)
        outside(kind, side_x + 1.0 + 2.0 * k, kerb_y + 0.1 * k, flip=True)
        outside(kind, -2.0 - 1.5 * k, oy + 3.5 + 2.0 * k)
        outside(kind, side_x + 1.6 + 1.4 * k, oy + 4.5 + 2.0 * k, flip=True)
    # ---- each hotel's own extras
    if hotel == 5:
        pool = pool_picture(art, "pool", 3.2, 3.0)
        ob.put("Floors", "Pool", pool, 28.7, 2.3, layer=L_FLOOR, order=8)
        outside("umbrella", 34.6, 3.4)
        outside("lounger", 34.4, 1.0)
        outside("lounger", 34.6, 5.2)
        outside("tikitorch", 33.5, 6.9)
        outside("tikitorch", 27.2, 6.9)
    if hotel == 4:
        # The valet's parking bays on the forecourt beside the lobby.
        bays = art.add("parking_bays", 360, 170, "\n".join(
            [rect(0, 0, 360, 170, "#8a827c", 8)] + [rect(x, 10, 8, 150, "#f7e9c9", 3) for x in (6, 122, 238, 346)]
            + [rect(0, 0, 360, 10, "#f7e9c9", 3)]), [0, 0])
        ob.put("Outside", "ParkingBays", bays, 9.0, 0.2, layer=L_OUTSIDE, order=6)
    if hotel == 8:
        ter = lay.extra[0]
        sky = skyline_picture(art, "skyline", 5.0, 2.6)
        ob.put("Walls", "Skyline", sky, last, ter[3] + 0.2, layer=L_WALL, order=0)
        ob.put("Walls", "Skyline", sky, last + 5.0, ter[3] + 0.2, layer=L_WALL, order=0)
        rail = railing_picture(art, "railing", 1.0, 0.5)
        ob.stretch("Walls", "Railing", rail, 1.0, 0.5, last, ter[3] + 0.2, ter[2] + 0.4, ter[3] + 0.7, L_WALL, 2)
        ob.stretch("LowWalls", "TerraceRail", vk, 0.4, 1.0, ter[2] + 0.4, oy - 0.3, ter[2] + 0.7, ter[3] + 0.7,
                   L_LOWWALL)
        sl = string_lights(art, "string_lights", 3.6)
        ob.put("Decor", "StringLights", sl, last + 0.1, ter[3] + 2.2, layer=L_WALL, order=4)
        ob.put("Decor", "StringLights", sl, 0.3, wall_top - 0.05, layer=L_WALL, order=4)
        ob.put("Decor", "StringLights", sl, 4.5, wall_top - 0.05, layer=L_WALL, order=4)
        ob.put("Outside", "Lamp", props["citylamp"], ter[2] + 1.4, oy + 0.5, oy + 0.5, layer=L_OUTSIDE, order=8)
    if hotel == 6:
        hall = lay.extra[0]
        neon = art.add("neon_strip", 300, 24, rect(2, 4, 296, 16, "#46e0e8", 8, extra=' fill-opacity="0.35"')
                       + rect(6, 8, 288, 8, "#c8fbff", 4), [0.5, 0.5])
        for k in range(2):
            ob.put("Decor", "Neon", neon, hall[0] + 1.0 + k * 2.4, hall[3] + 1.0, layer=L_WALL, order=3, sx=0.7)
    fading_layers(hotel, art, ob, lay, street_top - street_h if t["street_style"] != "sea" else oy - 1.6,
                  building_right)
    return art, ob


def fading_layers(hotel, art, ob, lay, near_edge, building_right):
    """The camera's front layer (bushes along the bottom edge, lamp posts at the near
    kerb, the awning over the way in) and its see-through layer (foliage in the
    widest view's corners)."""
    t = art.t
    oy = lay.oy
    x0, y0, x1, y1 = lay.camera_box
    rnd = random.Random(hotel * 31)
    # Bushes in a row below the street, their tops over its near lane.
    bushes = [foreground_bush(art, "front_bush%d" % k, hotel * 10 + k, 2.6, 1.5) for k in range(3)]
    x, k = x0 - 0.6, 0
    while x < x1 + 0.6:
        f = rnd.uniform(0.95, 1.2)
        ob.put("FrontLayer", "Bush", bushes[k % 3], x, near_edge - 0.5 - rnd.uniform(0, 0.15), layer=L_FRONT,
               order=k % 2, sx=f * (-1 if k % 2 else 1), sy=f)
        x += rnd.uniform(1.9, 2.3)
        k += 1
    # Lamp posts at the near kerb (the beach's edge by the sea), in front of the lobby and the corridor.
    lamp = prop_picture(art, "prop_" + lamp_kind(t), lamp_kind(t))
    kerb = near_edge + 0.05 if t["street_style"] != "sea" else oy - 1.45
    for lx in (5.4, (9.0 + building_right) / 2 + 1.1):
        ob.put("FrontLayer", "Lamp", lamp, lx, kerb, layer=L_FRONT, order=3, sx=1.25, sy=1.25)
    # The awning over the way in, its posts at the pavement's building side.
    awning = entrance_awning(art, "entrance_awning")
    ob.put("FrontLayer", "Awning", awning, 1.2, oy - 0.95 if hotel not in (2, 4) else oy - 0.35, layer=L_FRONT,
           order=2, sx=0.95, sy=0.72)
    # See-through foliage reaching into the four corners of the widest view.
    kind = foliage_kind(t)
    f = (y1 - y0) / 21.0 * 1.6
    crown = corner_foliage(art, "corner_crown", hotel, kind, False)
    branch = corner_foliage(art, "corner_branch", hotel + 100, kind, True)
    ob.put("TransparentLayer", "CrownLeft", crown, x0 - 0.2, y0 - 0.2, layer=L_TRANSPARENT, sx=f, sy=f)
    ob.put("TransparentLayer", "CrownRight", crown, x1 + 0.2, y0 - 0.2, layer=L_TRANSPARENT, sx=-f, sy=f)
    ob.put("TransparentLayer", "BranchLeft", branch, x0 - 0.1, y1 + 0.1, layer=L_TRANSPARENT, sx=f, sy=f)
    ob.put("TransparentLayer", "BranchRight", branch, x1 + 0.1, y1 + 0.1, layer=L_TRANSPARENT, sx=-f, sy=f)


# ---------------------------------------------------------------- writing


def backdrop_span(text):
    """Where the Backdrop object sits in the scene text (start, end incl. its comma), or
    the place after the Hotel's children bracket to insert it at."""
    hotel_at = text.index('"name": "Hotel"')
    ch = text.index('"children": [', hotel_at)
    after = ch + len('"children": [')
    m = re.compile(r'\s*\{"name": "Backdrop"').match(text, after)
    if not m:
        return after, after, False
    start = text.index("{", m.start())
    depth, i, in_str = 0, start, False
    while True:
        c = text[i]
        if in_str:
            if c == "\\":
                i += 1
            elif c == '"':
                in_str = False
        elif c == '"':
            in_str = True
        elif c in "[{":
            depth += 1
        elif c in "]}":
            depth -= 1
            if depth == 0:
                break
        i += 1
    end = i + 1
    if text[end] == ",":
        end += 1
    return after, end, True


def write_scene(path_, ob):
    with open(path_, encoding="utf-8") as f:
        text = f.read()
    start, end, _ = backdrop_span(text)
    line_start = text.rfind("\n", 0, text.index('"children": [', text.index('"name": "Hotel"'))) + 1
    indent = len(text[line_start:]) - len(text[line_start:].lstrip(" ")) + 2
    block = "\n" + ob.text(indent) + ","
    new = text[:start] + block + text[end:]
    # The camera's two fading layers, which it names.
    scene = scene_text.SceneText(new)
    for group, field in zip(FADING_LAYERS, ("frontObjects", "transparentObjects")):
        scene.set_child("Hotel", ob.layer(group))
        scene.set_field("Hotel/Camera", "HotelCamera", field, {"ref": "Hotel/" + group})
    new = scene.text
    json.loads(new)
    if new != text:
        with open(path_, "w", encoding="utf-8") as f:
            f.write(new)


def write_art(art):
    folder = os.path.join(SPRITES, "hotels", "h%02d" % art.hotel, "backdrop")
    os.makedirs(folder, exist_ok=True)
    for old in os.listdir(folder):
        if old.endswith(".svg") and old[:-4] not in art.items:
            os.remove(os.path.join(folder, old))
    for name, (text, _) in sorted(art.items.items()):
        p = os.path.join(folder, name + ".svg")
        if not os.path.exists(p) or open(p, encoding="utf-8").read() != text:
            with open(p, "w", encoding="utf-8") as f:
                f.write(text)
    os.makedirs(SHEETS, exist_ok=True)
    sheet = {"sprites": {art.key(n): {"pivot": pv} for n, (_, pv) in sorted(art.items.items())}}
    with open(os.path.join(SHEETS, "hotel-%02d-backdrop.json" % art.hotel), "w", encoding="utf-8") as f:
        json.dump(sheet, f, indent=2)
        f.write("\n")


def main(argv):
    only = {int(a) for a in argv[1:]}
    for name in sorted(os.listdir(HOTELS)):
        m = re.match(r"Hotel-0(\d)-.*\.json$", name)
        if not m or (only and int(m.group(1)) not in only):
            continue
        hotel = int(m.group(1))
        scene_path = os.path.join(HOTELS, name)
        art, ob = build(hotel, load_scene(scene_path))
        write_art(art)
        write_scene(scene_path, ob)
        count = sum(len(v) for v in ob.groups.values())
        print("hotel %d: %d pictures, %d backdrop objects" % (hotel, len(art.items), count))


if __name__ == "__main__":
    main(sys.argv)
