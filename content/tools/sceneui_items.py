"""The pictures of the items guests order and heroes carry (80 x 80 px, 100 px to the
scene unit), drawn from a few shared shapes: plates, bowls, cups, glasses, bottles,
bags. Used by make_sceneui.py; each function returns the SVG body of one icon.
"""

O = "#5a3a2a"  # the warm dark outline of the game's art
SW = 3


def svg(body, size=80):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
            f'viewBox="0 0 {size} {size}">\n{body}\n</svg>\n')


def shade(hex_colour, factor):
    """The colour darker (factor < 1) or lighter (factor > 1)."""
    h = hex_colour.lstrip("#")
    r, g, b = (int(h[i:i + 2], 16) for i in (0, 2, 4))
    if factor < 1:
        r, g, b = (int(c * factor) for c in (r, g, b))
    else:
        r, g, b = (int(c + (255 - c) * (factor - 1)) for c in (r, g, b))
    return f"#{r:02x}{g:02x}{b:02x}"


def stroke(width=SW):
    return f'stroke="{O}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'


def shadow(cx=40, cy=72, rx=26, ry=5):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#000" opacity="0.16"/>'


def shine(d):
    return f'<path d="{d}" fill="none" stroke="#fff" stroke-width="3" stroke-linecap="round" opacity="0.7"/>'


# --- Dishes

# How the plates the dishes stand on are dressed: a coloured band inside the rim and a
# gold edge. Plain here; the tiered pictures of the hotels' items (hotel_items_art.py)
# set it for their richer tiers while they draw.
PLATE_STYLE = {"band": None, "gold": None}


def plate(cx=40, cy=58, rx=32, ry=11):
    band, gold = PLATE_STYLE["band"], PLATE_STYLE["gold"]
    out = (shadow(cx, cy + 10, rx - 2, 5) +
           f'<ellipse cx="{cx}" cy="{cy + 3}" rx="{rx}" ry="{ry}" fill="#d9d2c6" {stroke()}/>'
           f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#fbf8f2" {stroke()}/>')
    if band:
        out += (f'<ellipse cx="{cx}" cy="{cy}" rx="{rx - 4}" ry="{ry - 2.5}" fill="none" stroke="{band}" '
                f'stroke-width="3.5"/>')
    else:
        out += f'<ellipse cx="{cx}" cy="{cy}" rx="{rx - 9}" ry="{ry - 4}" fill="none" stroke="#e4ddd0" stroke-width="2"/>'
    if gold:
        out += (f'<ellipse cx="{cx}" cy="{cy}" rx="{rx - 1.5}" ry="{ry - 1}" fill="none" stroke="{gold}" '
                f'stroke-width="2"/>')
    return out


def bowl(colour="#f6f1e8", cx=40, top=40, w=58, h=28):
    x0, x1 = cx - w / 2, cx + w / 2
    return (shadow(cx, top + h + 3, w / 2 - 4, 5) +
            f'<path d="M{x0} {top} Q{x0 + 2} {top + h} {cx} {top + h} Q{x1 - 2} {top + h} {x1} {top} Z" '
            f'fill="{colour}" {stroke()}/>'
            f'<path d="M{x0 + 8} {top + 8} Q{x0 + 12} {top + h - 6} {cx - 6} {top + h - 3}" fill="none" '
            f'stroke="{shade(colour, 0.85)}" stroke-width="3" stroke-linecap="round"/>')


def bowl_food(food_colour, cx=40, top=40, w=58):
    return f'<ellipse cx="{cx}" cy="{top}" rx="{w / 2}" ry="8" fill="{food_colour}" {stroke()}/>'


def cup(liquid="#6b3b22", body="#ffffff", band=None, x=22, y=30, w=32, h=30, saucer=True):
    """A cup with its handle on the right, on a saucer."""
    out = shadow(40, 71, 26, 4)
    if saucer:
        out += (f'<ellipse cx="{x + w / 2 + 2}" cy="{y + h + 3}" rx="{w / 2 + 12}" ry="6" fill="#e9e3d8" {stroke()}/>')
    out += (f'<path d="M{x + w - 2} {y + 8} q14 -2 13 10 q-1 10 -14 8" fill="none" {stroke(5)}/>'
            f'<path d="M{x + w - 2} {y + 8} q14 -2 13 10 q-1 10 -14 8" fill="none" stroke="{body}" stroke-width="2"/>'
            f'<path d="M{x} {y} L{x + w} {y} L{x + w - 3} {y + h - 4} Q{x + w / 2} {y + h + 2} {x + 3} {y + h - 4} Z" '
            f'fill="{body}" {stroke()}/>')
    if band:
        out += f'<path d="M{x + 1} {y + 10} L{x + w - 1} {y + 10} L{x + w - 2} {y + 16} L{x + 2} {y + 16} Z" fill="{band}"/>'
    out += f'<ellipse cx="{x + w / 2}" cy="{y}" rx="{w / 2}" ry="5" fill="{liquid}" {stroke()}/>'
    out += shine(f"M{x + 6} {y + 9} L{x + 7} {y + h - 9}")
    return out


def mug(colour, liquid, x=20, y=28, w=34, h=34, steam_on=True, band=None):
    out = shadow(40, 70, 24, 4)
    out += (f'<path d="M{x + w - 2} {y + 8} q16 -2 15 12 q-1 12 -15 10" fill="none" {stroke(6)}/>'
            f'<path d="M{x + w - 2} {y + 8} q16 -2 15 12 q-1 12 -15 10" fill="none" stroke="{colour}" stroke-width="3"/>'
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="6" fill="{colour}" {stroke()}/>'
            f'<rect x="{x + 4}" y="{y + h - 10}" width="{w - 8}" height="5" rx="2" fill="{band or shade(colour, 0.8)}"/>'
            f'<ellipse cx="{x + w / 2}" cy="{y + 1}" rx="{w / 2 - 1}" ry="4.5" fill="{liquid}" {stroke(2.5)}/>')
    out += shine(f"M{x + 6} {y + 9} L{x + 6} {y + h - 12}")
    if steam_on:
        out += steam(x + w / 2, y - 4)
    return out


def steam(cx, base):
    return ''.join(
        f'<path d="M{cx + dx} {base} q-5 -6 0 -11 q5 -5 0 -11" fill="none" stroke="#ffffff" stroke-width="3.5" '
        f'stroke-linecap="round" opacity="0.9"/>'
        f'<path d="M{cx + dx} {base} q-5 -6 0 -11 q5 -5 0 -11" fill="none" stroke="#b9aba0" stroke-width="1" '
        f'stroke-linecap="round" opacity="0.7"/>' for dx in (-7, 5))


def wine_glass(liquid, x=40):
    return (shadow(x, 72, 16, 4) +
            f'<path d="M{x - 15} 14 L{x + 15} 14 Q{x + 17} 40 {x} 44 Q{x - 17} 40 {x - 15} 14 Z" fill="#eef7fb" '
            f'opacity="0.95" {stroke()}/>'
            f'<path d="M{x - 14.5} 24 L{x + 14.5} 24 Q{x + 14} 39 {x} 41.5 Q{x - 14} 39 {x - 14.5} 24 Z" fill="{liquid}"/>'
            f'<path d="M{x} 44 L{x} 64 M{x - 12} 67 L{x + 12} 67" fill="none" {stroke(4)}/>' +
            shine(f"M{x - 9} 19 Q{x - 10} 30 {x - 6} 36"))


def tall_glass(liquid, x=40, top=20, straw="#ff6b8b", foam=None):
    """A tall glass; with straw None, without its straw."""
    w_top, w_bot, bottom = 30, 22, 68
    out = shadow(x, 71, 18, 4)
    if straw:
        out += (f'<path d="M{x + 4} {top + 8} L{x + 14} {top - 12}" {stroke(6)} fill="none"/>'
                f'<path d="M{x + 4} {top + 8} L{x + 14} {top - 12}" stroke="{straw}" stroke-width="3" '
                f'stroke-linecap="round" fill="none"/>')
    out += (f'<path d="M{x - w_top / 2} {top} L{x + w_top / 2} {top} L{x + w_bot / 2} {bottom} L{x - w_bot / 2} {bottom} Z" '
            f'fill="#eef7fb" {stroke()}/>'
            f'<path d="M{x - w_top / 2 + 2} {top + 7} L{x + w_top / 2 - 2} {top + 7} L{x + w_bot / 2 - 1.5} {bottom - 2} '
            f'L{x - w_bot / 2 + 1.5} {bottom - 2} Z" fill="{liquid}"/>')
    if foam:
        out += f'<path d="M{x - 16} {top + 2} q4 -9 10 -4 q5 -8 11 -1 q6 -4 10 4 z" fill="{foam}" {stroke(2.5)}/>'
    out += shine(f"M{x - 9} {top + 12} L{x - 7} {bottom - 8}")
    return out


def cocktail_glass(liquid, x=40):
    return (shadow(x, 72, 16, 4) +
            f'<path d="M{x - 24} 16 L{x + 24} 16 L{x} 42 Z" fill="#eef7fb" {stroke()}/>'
            f'<path d="M{x - 19} 21 L{x + 19} 21 L{x} 39 Z" fill="{liquid}"/>'
            f'<path d="M{x} 42 L{x} 64 M{x - 12} 67 L{x + 12} 67" fill="none" {stroke(4)}/>')


def spray_bottle(colour, label="#ffffff"):
    return (shadow(42, 72, 18, 4) +
            f'<path d="M30 8 L50 8 L56 16 L48 16 L48 24 L32 24 Z" fill="#f0f0f0" {stroke()}/>'
            f'<path d="M50 10 L60 12" {stroke(3)} fill="none"/>'
            f'<path d="M34 24 L46 24 L46 30 L34 30 Z" fill="{shade(colour, 0.7)}" {stroke()}/>'
            f'<path d="M28 36 Q28 30 34 30 L46 30 Q52 30 52 36 L54 64 Q54 70 48 70 L32 70 Q26 70 26 64 Z" '
            f'fill="{colour}" {stroke()}/>'
            f'<rect x="31" y="42" width="18" height="16" rx="4" fill="{label}" {stroke(2)}/>'
            f'<path d="M36 50 q4 -6 8 0 q-4 6 -8 0 Z" fill="{colour}"/>' +
            shine("M31 36 L30 62"))


def garbage_bag():
    c = "#4f6a78"
    return (shadow(40, 72, 24, 5) +
            f'<path d="M18 66 Q10 42 28 30 L52 30 Q70 42 62 66 Q40 74 18 66 Z" fill="{c}" {stroke()}/>'
            f'<path d="M30 31 Q40 22 50 31" fill="none" {stroke(3)}/>'
            f'<path d="M33 28 L28 14 M40 27 L40 12 M47 28 L53 15" fill="none" {stroke(4)}/>'
            f'<path d="M33 28 L28 14 M40 27 L40 12 M47 28 L53 15" fill="none" stroke="{shade(c, 1.3)}" '
            f'stroke-width="1.5" stroke-linecap="round"/>'
            f'<path d="M26 44 Q24 54 28 62" fill="none" stroke="{shade(c, 1.5)}" stroke-width="3" stroke-linecap="round"/>'
            f'<path d="M45 40 Q48 50 44 60" fill="none" stroke="{shade(c, 0.75)}" stroke-width="2.5" stroke-linecap="round"/>')


# --- Foods

def sandwich():
    return (plate() +
            f'<path d="M16 50 L40 24 L64 50 Z" fill="#f3d18b" {stroke()}/>'
            f'<path d="M19 50 L40 27 L61 50" fill="none" stroke="#7fbf4d" stroke-width="5" stroke-linejoin="round"/>'
            f'<path d="M22 50 L40 31 L58 50" fill="none" stroke="#e0554a" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M22 54 L40 34 L58 54 Z" fill="#f7e0a6" {stroke()}/>'
            f'<path d="M24 54 L58 54" fill="none" stroke="#ffd34d" stroke-width="4"/>'
            f'<circle cx="35" cy="45" r="1.6" fill="#c9a25a"/><circle cx="44" cy="42" r="1.6" fill="#c9a25a"/>')


def paella():
    out = (shadow(40, 70, 30, 5) +
           f'<path d="M4 44 L14 44 M66 44 L76 44" {stroke(6)} fill="none"/>'
           f'<ellipse cx="40" cy="48" rx="30" ry="15" fill="#3b3b3b" {stroke()}/>'
           f'<ellipse cx="40" cy="45" rx="27" ry="12" fill="#f2c13b" {stroke(2)}/>')
    for cx, cy in ((30, 42), (48, 40), (40, 50), (55, 47)):
        out += f'<path d="M{cx - 5} {cy} q5 -7 10 0 q-2 4 -5 3" fill="#f07a4f" {stroke(2)}/>'
    out += ('<circle cx="24" cy="48" r="2.5" fill="#58a84a"/><circle cx="36" cy="38" r="2.5" fill="#58a84a"/>'
            '<path d="M56 40 l6 -2 l-2 6 z" fill="#ffe97a" stroke="#5a3a2a" stroke-width="1.5"/>')
    return out


def bathrobe():
    c = "#f3f6fb"
    return (shadow(40, 72, 26, 5) +
            f'<path d="M14 30 Q14 20 26 18 L54 18 Q66 20 66 30 L66 64 Q66 68 62 68 L18 68 Q14 68 14 64 Z" '
            f'fill="{c}" {stroke()}/>'
            f'<path d="M26 18 L40 40 L54 18" fill="#dde6f3" {stroke()}/>'
            f'<path d="M14 46 L66 46" fill="none" stroke="#7fb3e0" stroke-width="6"/>'
            f'<path d="M14 46 L66 46" fill="none" stroke="{O}" stroke-width="1.5" opacity="0.4"/>'
            f'<path d="M36 46 l-6 14 M44 46 l6 14" {stroke(4)} fill="none"/>'
            f'<path d="M36 46 l-6 14 M44 46 l6 14" stroke="#7fb3e0" stroke-width="2" stroke-linecap="round"/>'
            f'<path d="M22 56 L22 64 M58 56 L58 64" stroke="#c8d4e6" stroke-width="3" stroke-linecap="round"/>')


def firewood():
    out = shadow(40, 70, 30, 5)
    for x, y in ((12, 46), (34, 46), (23, 28)):
        out += (f'<rect x="{x}" y="{y}" width="34" height="18" rx="9" fill="#a8683a" {stroke()}/>'
                f'<ellipse cx="{x + 34}" cy="{y + 9}" rx="7" ry="9" fill="#e7b77a" {stroke()}/>'
                f'<ellipse cx="{x + 34}" cy="{y + 9}" rx="3" ry="4" fill="none" stroke="#b98146" stroke-width="2"/>'
                f'<path d="M{x + 6} {y + 7} L{x + 22} {y + 7}" stroke="#7d4a27" stroke-width="2" stroke-linecap="round"/>')
    return out


def fruits_slice(cx, cy, r=9):
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#ffa531" {stroke(2.5)}/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r - 3}" fill="#ffd27a"/>'
            f'<path d="M{cx} {cy - r + 3} L{cx} {cy + r - 3} M{cx - r + 3} {cy} L{cx + r - 3} {cy}" '
            f'stroke="#ffa531" stroke-width="1.5"/>')


def cupcake(cx=58, cy=46, s=1.0):
    def p(x, y):
        return f"{cx + x * s} {cy + y * s}"
    return (f'<path d="M{p(-10, 0)} L{p(10, 0)} L{p(7, 16)} L{p(-7, 16)} Z" fill="#f07aa0" {stroke(2.5)}/>'
            f'<path d="M{p(-12, 1)} Q{p(-13, -12)} {p(0, -14)} Q{p(13, -12)} {p(12, 1)} Z" fill="#fff3e4" {stroke(2.5)}/>'
            f'<circle cx="{cx}" cy="{cy - 15 * s}" r="{3.5 * s}" fill="#e0343f" {stroke(2)}/>')


def cake_slice(cx=58, cy=50):
    return (f'<path d="M{cx - 14} {cy - 4} L{cx + 12} {cy - 12} L{cx + 12} {cy + 6} L{cx - 14} {cy + 14} Z" '
            f'fill="#f5d3a0" {stroke(2.5)}/>'
            f'<path d="M{cx - 14} {cy - 4} L{cx + 12} {cy - 12} L{cx + 2} {cy - 18} L{cx - 20} {cy - 10} Z" '
            f'fill="#7a3d2a" {stroke(2.5)}/>'
            f'<path d="M{cx - 14} {cy + 4} L{cx + 12} {cy - 4}" stroke="#7a3d2a" stroke-width="3"/>'
            f'<circle cx="{cx - 4}" cy="{cy - 14}" r="3" fill="#e0343f" {stroke(1.5)}/>')


def drumstick(cx=40, cy=44, colour="#c8772f"):
    return (f'<path d="M{cx + 8} {cy + 6} L{cx + 20} {cy + 18}" {stroke(9)} fill="none"/>'
            f'<path d="M{cx + 8} {cy + 6} L{cx + 20} {cy + 18}" stroke="#fff6e6" stroke-width="5" stroke-linecap="round"/>'
            f'<circle cx="{cx + 22}" cy="{cy + 16}" r="4" fill="#fff6e6" {stroke(2.5)}/>'
            f'<circle cx="{cx + 17}" cy="{cy + 21}" r="4" fill="#fff6e6" {stroke(2.5)}/>'
            f'<path d="M{cx - 16} {cy - 4} Q{cx - 14} {cy - 20} {cx} {cy - 18} Q{cx + 16} {cy - 14} {cx + 12} {cy + 6} '
            f'Q{cx + 4} {cy + 14} {cx - 8} {cy + 8} Q{cx - 18} {cy + 4} {cx - 16} {cy - 4} Z" fill="{colour}" {stroke()}/>'
            f'<path d="M{cx - 9} {cy - 10} Q{cx - 4} {cy - 15} {cx + 3} {cy - 13}" fill="none" stroke="#f0b46a" '
            f'stroke-width="3" stroke-linecap="round"/>')


def rice(cx=30, cy=50):
    out = f'<ellipse cx="{cx}" cy="{cy}" rx="16" ry="8" fill="#ffffff" {stroke(2.5)}/>'
    for dx, dy in ((-8, -1), (-2, -3), (5, -1), (-4, 2), (3, 2), (9, 1)):
        out += f'<ellipse cx="{cx + dx}" cy="{cy + dy}" rx="2" ry="1" fill="#e8e2d4"/>'
    return out


def salad_leaves(cx=40, top=40):
    out = ""
    for dx, colour in ((-16, "#6cbf4a"), (-4, "#8fd35a"), (8, "#58a83e"), (18, "#7fcb52")):
        out += f'<path d="M{cx + dx - 8} {top + 2} q8 -16 16 0 q-8 6 -16 0 Z" fill="{colour}" {stroke(2)}/>'
    out += (f'<circle cx="{cx - 6}" cy="{top - 2}" r="4" fill="#e94b3c" {stroke(2)}/>'
            f'<circle cx="{cx + 12}" cy="{top - 1}" r="3.5" fill="#e94b3c" {stroke(2)}/>')
    return out


def cheese_wedge(cx=40, cy=46, holes=True):
    out = (f'<path d="M{cx - 24} {cy} L{cx + 22} {cy - 16} L{cx + 24} {cy + 14} L{cx - 24} {cy + 20} Z" '
           f'fill="#ffcf3f" {stroke()}/>'
           f'<path d="M{cx - 24} {cy} L{cx + 22} {cy - 16} L{cx + 12} {cy - 22} L{cx - 30} {cy - 6} Z" '
           f'fill="#ffe27a" {stroke()}/>')
    if holes:
        out += (f'<circle cx="{cx - 10}" cy="{cy + 8}" r="4" fill="#e6ad1f"/>'
                f'<circle cx="{cx + 10}" cy="{cy + 4}" r="3" fill="#e6ad1f"/>'
                f'<circle cx="{cx + 14}" cy="{cy + 12}" r="2" fill="#e6ad1f"/>')
    return out


def raclette():
    return (plate() +
            f'<ellipse cx="30" cy="50" rx="12" ry="9" fill="#d9a85a" {stroke()}/>'
            f'<ellipse cx="50" cy="52" rx="11" ry="8" fill="#d9a85a" {stroke()}/>'
            f'<path d="M18 44 Q40 30 62 46 Q60 54 56 50 Q52 58 48 50 Q40 56 36 48 Q30 56 26 48 Q20 52 18 44 Z" '
            f'fill="#ffd54a" {stroke(2.5)}/>'
            f'<path d="M26 42 Q36 37 46 40" fill="none" stroke="#fff3b0" stroke-width="3" stroke-linecap="round"/>')


def cordon_bleu():
    return (plate() +
            f'<path d="M16 52 Q14 38 30 34 Q52 30 62 40 Q68 52 52 56 Q30 62 16 52 Z" fill="#d9903f" {stroke()}/>'
            f'<path d="M40 34 Q50 44 44 58" fill="none" stroke="{O}" stroke-width="2.5"/>'
            f'<path d="M43 36 Q52 45 46 57 Q50 48 43 36 Z" fill="#ffd54a"/>'
            f'<path d="M44 37 Q47 42 47 47" stroke="#f08a9a" stroke-width="3" stroke-linecap="round" fill="none"/>'
            '<circle cx="26" cy="44" r="1.5" fill="#a8652a"/><circle cx="33" cy="40" r="1.5" fill="#a8652a"/>'
            '<circle cx="55" cy="44" r="1.5" fill="#a8652a"/><circle cx="30" cy="50" r="1.5" fill="#a8652a"/>')


def ginger_root(cx=40, cy=46):
    c = "#d9b074"
    return (f'<path d="M{cx - 26} {cy + 6} Q{cx - 28} {cy - 6} {cx - 16} {cy - 6} Q{cx - 12} {cy - 18} {cx - 2} {cy - 12} '
            f'Q{cx + 6} {cy - 22} {cx + 14} {cy - 10} Q{cx + 28} {cy - 8} {cx + 24} {cy + 6} Q{cx + 10} {cy + 16} '
            f'{cx - 6} {cy + 12} Q{cx - 20} {cy + 16} {cx - 26} {cy + 6} Z" fill="{c}" {stroke()}/>'
            f'<path d="M{cx - 14} {cy} l6 -2 M{cx + 2} {cy - 4} l5 2 M{cx + 12} {cy + 2} l5 -2" stroke="#a67c45" '
            f'stroke-width="2" stroke-linecap="round"/>')


def spice_bowl():
    out = bowl("#c9733c", top=42, w=56, h=24)
    out += f'<path d="M14 42 Q40 22 66 42 Z" fill="#e0902c" {stroke(2.5)}/>'
    out += ('<circle cx="30" cy="36" r="2" fill="#8a3b1a"/><circle cx="42" cy="32" r="2" fill="#8a3b1a"/>'
            '<circle cx="52" cy="38" r="2" fill="#8a3b1a"/>')
    out += (f'<path d="M50 18 l10 -6 l4 6 l-10 6 z" fill="#6b3b22" {stroke(2)}/>'
            f'<path d="M56 30 q4 -6 10 -4" fill="none" stroke="#5fa84a" stroke-width="3" stroke-linecap="round"/>')
    return out


def fish(colour="#7fa9c9", grilled=False, cx=40, cy=46):
    out = (f'<path d="M{cx + 18} {cy} L{cx + 32} {cy - 12} L{cx + 30} {cy + 12} Z" fill="{shade(colour, 0.85)}" {stroke()}/>'
           f'<path d="M{cx - 28} {cy} Q{cx - 10} {cy - 22} {cx + 20} {cy} Q{cx - 10} {cy + 20} {cx - 28} {cy} Z" '
           f'fill="{colour}" {stroke()}/>'
           f'<circle cx="{cx - 16}" cy="{cy - 3}" r="3" fill="#ffffff" {stroke(2)}/>'
           f'<path d="M{cx - 6} {cy - 10} Q{cx - 2} {cy} {cx - 6} {cy + 10}" fill="none" stroke="{O}" stroke-width="2"/>')
    if grilled:
        for dx in (0, 9, 18):
            out += f'<path d="M{cx + dx - 8} {cy - 9} L{cx + dx - 14} {cy + 9}" stroke="#5a3320" stroke-width="3" stroke-linecap="round"/>'
    return out


def tuna_steak():
    return (plate() + fish("#c86d6d", grilled=True, cx=40, cy=46) +
            '<path d="M58 58 q4 -6 8 0" fill="none" stroke="#6cbf4a" stroke-width="3" stroke-linecap="round"/>')


def coconut_drink():
    return (shadow(40, 72, 22, 5) +
            f'<circle cx="40" cy="48" r="22" fill="#8a5a33" {stroke()}/>'
            f'<ellipse cx="40" cy="34" rx="17" ry="6" fill="#fdf6ea" {stroke(2.5)}/>'
            f'<path d="M44 34 L56 8" {stroke(6)} fill="none"/><path d="M44 34 L56 8" stroke="#3fc1c9" stroke-width="3" stroke-linecap="round"/>'
            f'<path d="M26 22 q-8 -10 -16 -4 q8 2 16 4 z M26 22 q-2 -12 6 -16 q0 8 -6 16 z" fill="#ff6b8b" {stroke(2)}/>'
            '<path d="M28 52 Q30 60 38 64" fill="none" stroke="#a8764a" stroke-width="3" stroke-linecap="round"/>')


def watermelon_glass():
    return (tall_glass("#ff5b6e", straw="#7fcb52") +
            f'<path d="M48 22 A14 14 0 0 0 72 22 Z" fill="#ff5b6e" {stroke(2.5)}/>'
            f'<path d="M48 22 A14 14 0 0 0 72 22" fill="none" stroke="#58a83e" stroke-width="3"/>'
            '<circle cx="56" cy="26" r="1.3" fill="#3b2a20"/><circle cx="63" cy="27" r="1.3" fill="#3b2a20"/>')


def souvenirs():
    return (shadow(40, 72, 24, 5) +
            f'<path d="M18 30 L62 30 L58 68 L22 68 Z" fill="#ff8a3d" {stroke()}/>'
            f'<path d="M30 30 Q30 16 40 16 Q50 16 50 30" fill="none" {stroke(4)}/>'
            f'<circle cx="40" cy="48" r="10" fill="#fff3d6" {stroke(2.5)}/>'
            f'<path d="M33 52 q4 -10 7 -2 q3 -8 7 2 z" fill="#58a83e"/>'
            f'<path d="M30 62 L50 62" stroke="#ffd54a" stroke-width="3" stroke-linecap="round"/>'
            f'<path d="M58 20 l3 6 l6 1 l-5 4 l1 6 l-5 -3 l-5 3 l1 -6 l-5 -4 l6 -1 z" fill="#ffd54a" {stroke(2)}/>')


def waffle(cx=58, cy=50):
    out = f'<rect x="{cx - 13}" y="{cy - 13}" width="26" height="26" rx="5" fill="#e8b45a" {stroke(2.5)}/>'
    for d in (-6, 1, 8):
        out += (f'<path d="M{cx - 11} {cy + d - 1} L{cx + 11} {cy + d - 1} M{cx + d - 1} {cy - 11} L{cx + d - 1} {cy + 11}" '
                f'stroke="#c98a34" stroke-width="2"/>')
    return out


def bun(cx=60, cy=52):
    return (f'<path d="M{cx - 14} {cy + 8} Q{cx - 16} {cy - 12} {cx} {cy - 12} Q{cx + 16} {cy - 12} {cx + 14} {cy + 8} Z" '
            f'fill="#d99a4a" {stroke(2.5)}/>'
            f'<path d="M{cx - 6} {cy - 6} Q{cx} {cy - 10} {cx + 6} {cy - 6}" fill="none" stroke="#f6d08a" stroke-width="3" '
            f'stroke-linecap="round"/>'
            f'<circle cx="{cx - 5}" cy="{cy - 1}" r="1.2" fill="#fff3d6"/><circle cx="{cx + 4}" cy="{cy + 1}" r="1.2" fill="#fff3d6"/>')


def meatballs(sauce=None, cream=False):
    out = plate()
    if sauce:
        out += f'<ellipse cx="40" cy="56" rx="24" ry="8" fill="{sauce}" {stroke(2)}/>'
    for cx, cy in ((30, 50), (46, 49), (38, 42), (54, 54), (24, 57)):
        out += (f'<circle cx="{cx}" cy="{cy}" r="8" fill="#8a4b2b" {stroke(2.5)}/>'
                f'<path d="M{cx - 4} {cy - 3} q3 -3 6 -1" fill="none" stroke="#b8734a" stroke-width="2" stroke-linecap="round"/>')
    if cream:
        out += f'<path d="M26 40 Q38 34 52 42 Q46 48 40 44 Q34 48 26 40 Z" fill="#fff7e6" {stroke(2)}/>'
    out += '<path d="M50 40 q4 -6 10 -4 q-4 5 -10 4 z" fill="#58a83e" stroke="#5a3a2a" stroke-width="1.5"/>'
    return out


def milkshake():
    return (tall_glass("#f6a8c8", straw="#ff5b6e", foam="#fff7f0") +
            f'<circle cx="36" cy="12" r="4" fill="#e0343f" {stroke(2)}/>')


def rum_baba():
    return (plate() +
            f'<path d="M22 52 Q20 30 40 28 Q60 30 58 52 Z" fill="#d98a3a" {stroke()}/>'
            f'<path d="M24 40 Q40 34 56 40" fill="none" stroke="#b0652a" stroke-width="2.5"/>'
            f'<path d="M26 32 Q40 22 54 32 Q50 38 46 33 Q40 40 35 33 Q30 38 26 32 Z" fill="#fff7e6" {stroke(2.5)}/>'
            f'<circle cx="40" cy="22" r="4.5" fill="#e0343f" {stroke(2)}/>')


def lobster(baked=False):
    c = "#e0493a" if not baked else "#c9542c"
    out = plate() if baked else shadow(40, 72, 26, 5)
    out += (f'<path d="M40 22 Q54 24 54 42 Q54 60 40 64 Q26 60 26 42 Q26 24 40 22 Z" fill="{c}" {stroke()}/>'
            f'<path d="M30 38 L50 38 M29 46 L51 46 M31 54 L49 54" stroke="{shade(c, 0.7)}" stroke-width="2.5"/>'
            f'<path d="M28 28 Q16 24 14 12 Q22 10 24 18 Q26 12 30 16 Q26 20 30 24" fill="{c}" {stroke(2.5)}/>'
            f'<path d="M52 28 Q64 24 66 12 Q58 10 56 18 Q54 12 50 16 Q54 20 50 24" fill="{c}" {stroke(2.5)}/>'
            f'<circle cx="36" cy="28" r="2" fill="#fff"/><circle cx="44" cy="28" r="2" fill="#fff"/>')
    if baked:
        out += (f'<path d="M30 34 Q40 28 50 34 Q46 42 40 38 Q34 42 30 34 Z" fill="#ffd54a" {stroke(2)}/>'
                '<path d="M58 58 q4 -6 8 0 M12 58 q4 -6 8 0" fill="none" stroke="#6cbf4a" stroke-width="3" stroke-linecap="round"/>')
    return out


def arepa():
    return (plate() +
            f'<ellipse cx="40" cy="46" rx="24" ry="14" fill="#f0cf7a" {stroke()}/>'
            f'<path d="M17 46 Q40 36 63 46" fill="none" stroke="{O}" stroke-width="2.5"/>'
            f'<path d="M19 45 Q40 38 61 45 Q52 49 40 48 Q28 49 19 45 Z" fill="#8a4b2b"/>'
            f'<path d="M26 44 q4 -3 8 0 M42 43 q4 -3 8 0" stroke="#7fcb52" stroke-width="3" stroke-linecap="round" fill="none"/>'
            '<circle cx="38" cy="52" r="1.5" fill="#d8a84a"/><circle cx="50" cy="50" r="1.5" fill="#d8a84a"/>')


def marshmallows():
    return ''.join(f'<rect x="{x}" y="{y}" width="11" height="9" rx="3" fill="#fff1f5" {stroke(2)}/>'
                   for x, y in ((44, 10), (54, 14)))


def burger(mustard=False):
    out = shadow(40, 72, 28, 5)
    out += f'<path d="M12 56 Q12 66 22 66 L58 66 Q68 66 68 56 Z" fill="#2f2b2e" {stroke()}/>'
    out += f'<path d="M12 52 L68 52 L64 58 L16 58 Z" fill="#7a3d2a" {stroke(2.5)}/>'
    out += f'<path d="M14 48 q8 6 13 0 q7 6 13 0 q7 6 13 0 q7 6 13 0 L66 52 L14 52 Z" fill="#7fcb52" {stroke(2)}/>'
    out += f'<path d="M16 46 L64 46 L60 50 L20 50 Z" fill="#ffd54a" {stroke(2)}/>'
    if mustard:
        out += '<path d="M18 45 q6 4 11 0 q6 4 11 0 q6 4 11 0 q6 4 11 0" fill="none" stroke="#f2b705" stroke-width="4" stroke-linecap="round"/>'
    out += f'<path d="M12 44 Q12 18 40 18 Q68 18 68 44 Z" fill="#2f2b2e" {stroke()}/>'
    out += ('<ellipse cx="30" cy="28" rx="2" ry="1.2" fill="#f6e7c8"/><ellipse cx="42" cy="25" rx="2" ry="1.2" fill="#f6e7c8"/>'
            '<ellipse cx="52" cy="31" rx="2" ry="1.2" fill="#f6e7c8"/><ellipse cx="37" cy="34" rx="2" ry="1.2" fill="#f6e7c8"/>')
    out += shine("M22 34 Q26 26 34 23")
    return out


def car_key():
    return (shadow(40, 72, 22, 4) +
            f'<rect x="14" y="22" width="30" height="40" rx="10" fill="#3b4a5c" {stroke()}/>'
            f'<circle cx="29" cy="34" r="5" fill="#e0493a" {stroke(2)}/>'
            f'<circle cx="29" cy="50" r="3.5" fill="#9fb3c8" {stroke(2)}/>'
            f'<path d="M44 42 L66 42 L66 48 L62 48 L62 52 L58 52 L58 48 L44 48 Z" fill="#d9dde3" {stroke(2.5)}/>'
            f'<circle cx="20" cy="16" r="6" fill="none" {stroke(3)}/>')


# --- Bags of the luggage guests

def suitcase(colour, band="#f3e0b0", sticker=None):
    out = shadow(40, 72, 28, 5)
    out += f'<path d="M30 22 L30 14 Q30 10 34 10 L46 10 Q50 10 50 14 L50 22" fill="none" {stroke(4)}/>'
    out += f'<rect x="12" y="22" width="56" height="44" rx="8" fill="{colour}" {stroke()}/>'
    out += f'<path d="M26 22 L26 66 M54 22 L54 66" stroke="{band}" stroke-width="5"/>'
    out += f'<path d="M12 40 L68 40" stroke="{shade(colour, 0.75)}" stroke-width="3"/>'
    if sticker:
        out += sticker
    out += shine("M18 30 L18 56")
    return out


def sports_bag(colour, ball=None):
    out = shadow(40, 72, 30, 5)
    out += f'<path d="M24 32 Q24 14 40 14 Q56 14 56 32" fill="none" {stroke(4)}/>'
    out += f'<path d="M8 40 Q8 30 20 30 L60 30 Q72 30 72 40 L72 58 Q72 66 64 66 L16 66 Q8 66 8 58 Z" fill="{colour}" {stroke()}/>'
    out += f'<path d="M14 38 L66 38" stroke="{shade(colour, 1.5)}" stroke-width="3" stroke-dasharray="4 3"/>'
    out += f'<path d="M8 52 L72 52" stroke="{shade(colour, 0.75)}" stroke-width="4"/>'
    if ball:
        out += ball
    return out


def backpack(colour, big=False):
    h = 56 if big else 46
    top = 70 - h
    out = shadow(40, 72, 22, 5)
    out += f'<path d="M30 {top + 2} Q30 {top - 8} 40 {top - 8} Q50 {top - 8} 50 {top + 2}" fill="none" {stroke(4)}/>'
    out += f'<rect x="18" y="{top}" width="44" height="{h}" rx="14" fill="{colour}" {stroke()}/>'
    out += f'<rect x="24" y="{top + h - 24}" width="32" height="18" rx="6" fill="{shade(colour, 0.8)}" {stroke(2.5)}/>'
    out += f'<path d="M26 {top + h - 16} L54 {top + h - 16}" stroke="{O}" stroke-width="2"/>'
    if big:
        out += (f'<rect x="14" y="{top - 4}" width="52" height="12" rx="6" fill="#7a5a3a" {stroke(2.5)}/>'
                f'<path d="M22 {top + 8} L22 {top + h - 26} M58 {top + 8} L58 {top + h - 26}" stroke="{shade(colour, 0.7)}" '
                f'stroke-width="3"/>')
    else:
        out += (f'<path d="M30 {top + 12} L50 {top + 12}" stroke="{shade(colour, 1.4)}" stroke-width="4" stroke-linecap="round"/>'
                f'<circle cx="50" cy="{top + 22}" r="4" fill="#ffd54a" {stroke(2)}/>')
    return out


def cleaner(colour):
    return spray_bottle(colour)


# Every item's picture, by the item's name.
ITEMS = {
    "esCleaner": lambda: cleaner("#3fb6c9"),
    "esCoffee": lambda: cup(band="#2aa198"),
    "esSandwich": sandwich,
    "llCleaner": lambda: cleaner("#ff8a3d"),
    "llSangria": lambda: wine_glass("#b8233a") + fruits_slice(54, 18, 8),
    "llPaella": paella,
    "llBathrobe": bathrobe,
    "bcCleaner": lambda: cleaner("#8a6fd1"),
    "bcFirewood": firewood,
    "bcMulledWine": lambda: mug("#c9544a", "#7a1f2b"),
    "bcMulledWineFruits": lambda: mug("#c9544a", "#7a1f2b", x=12, steam_on=True) + fruits_slice(62, 54, 10),
    "bcMulledWineCupcake": lambda: mug("#c9544a", "#7a1f2b", x=10) + cupcake(62, 48, 0.95),
    "bcMulledWineCake": lambda: mug("#c9544a", "#7a1f2b", x=10) + cake_slice(60, 54),
    "bcChicken": lambda: plate() + drumstick(38, 42),
    "bcCordonBlue": cordon_bleu,
    "bcCheese": lambda: plate() + cheese_wedge(40, 42),
    "bcRaclette": raclette,
    "rpCleaner": lambda: cleaner("#e0493a"),
    "rpChicken": lambda: plate() + drumstick(38, 42, "#d98a2a"),
    "rpChickenRice": lambda: plate() + rice(26, 52) + drumstick(50, 38, "#d98a2a"),
    "rpChickenSalad": lambda: bowl() + bowl_food("#8fd35a") + salad_leaves(34, 40) + drumstick(46, 30, "#d98a2a"),
    "rpMasala": spice_bowl,
    "rpMasalaTea": lambda: cup(liquid="#c08a5a", band="#e0902c") + steam(38, 24),
    "rpGinger": lambda: shadow(40, 70, 26, 5) + ginger_root(),
    "rpGingerTea": lambda: cup(liquid="#e2b04a", band="#d9b074") + steam(38, 24),
    "rpParking": car_key,
    "riGarbageBag": garbage_bag,
    "riTuna": lambda: shadow(40, 70, 28, 5) + fish("#6f9fc4"),
    "riGrilledTuna": tuna_steak,
    "riSmoothie": lambda: tall_glass("#ffb84d", straw="#58a83e"),
    "riCoconutSmoothie": coconut_drink,
    "riWatermelonSmoothie": watermelon_glass,
    "riSouvenirs": souvenirs,
    "nlCleaner": lambda: cleaner("#4f8ad9"),
    "nlCoffee": lambda: cup(band="#e0493a"),
    "nlCoffeeWaffles": lambda: cup(band="#e0493a", x=10) + waffle(60, 52),
    "nlCoffeeBuns": lambda: cup(band="#e0493a", x=10) + bun(60, 54),
    "nlMeatballs": lambda: meatballs(),
    "nlTomatoMeatballs": lambda: meatballs(sauce="#d9342b"),
    "nlCreamyMeatballs": lambda: meatballs(sauce="#f3e3c3", cream=True),
    "mbCleaner": lambda: cleaner("#f07aa0"),
    "mbBatido": milkshake,
    "mbRumbaba": rum_baba,
    "mbLobster": lambda: lobster(False),
    "mbBakedLobster": lambda: lobster(True),
    "mbArepa": arepa,
    "trCleaner": lambda: cleaner("#5fbf7a"),
    "trCocktail": lambda: cocktail_glass("#3fa0e0") + '<circle cx="52" cy="16" r="5" fill="#b8e04a" stroke="#5a3a2a" stroke-width="2"/>',
    "trMarshmallowCocktail": lambda: cocktail_glass("#a070e0") + marshmallows(),
    "trBlackBurger": lambda: burger(False),
    "trMustardBlackBurger": lambda: burger(True),
    "guestBagGeneric": lambda: suitcase("#b0703a"),
    "guestBagAfroPilot": lambda: suitcase("#2f4a7a", band="#d9b44a",
                                          sticker='<path d="M34 50 l12 -4 l-4 4 l6 2 l-14 2 z" fill="#ffffff"/>'),
    "guestBagBaseball": lambda: sports_bag("#d94a3a", ball=(
        '<circle cx="58" cy="44" r="9" fill="#ffffff" stroke="#5a3a2a" stroke-width="2.5"/>'
        '<path d="M52 38 q4 6 0 12 M64 38 q-4 6 0 12" fill="none" stroke="#e0343f" stroke-width="1.5"/>')),
    "guestBagGeekHigh": lambda: backpack("#4a9a5a"),
    "guestBagAsiaAdventurer": lambda: backpack("#c98a2a", big=True),
    "guestBagSportGirl": lambda: sports_bag("#f07aa0"),
}
