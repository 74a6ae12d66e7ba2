"""The pictures of each hotel's items at every tier of the upgrades that govern them
(80 x 80 px, 100 px to the scene unit, like the bubbles' icons of sceneui_items.py,
whose shapes they are built from).

Tier 0 is the plain item; every tier adds to the one before: a garnish, a plate or cup
in the hotel's colours with a second topping, then gold and a sparkle. An item that two
upgrades govern (a drink with its side, a burger with mustard) grows with the first
tier in its main part and with the second in its side. Items whose upgrade only lets
them exist (ingredients, bags, the car key, souvenirs) have one picture for both tiers.

picture(pal, item, tier, tier2) returns the SVG text; pal is the hotel's palette of
hotel_places_art.PALETTES.
"""
import math
from contextlib import contextmanager

import sceneui_items as base
from sceneui_items import O, shade, shine, stroke, svg

GREEN = "#58a83e"
LEAF = "#7fcb52"
LEMON = "#ffe25a"
RED = "#e0343f"


# ------------------------------------------------------------------ shared touches
@contextmanager
def plate_style(band=None, gold=None):
    saved = dict(base.PLATE_STYLE)
    base.PLATE_STYLE.update(band=band, gold=gold)
    try:
        yield
    finally:
        base.PLATE_STYLE.update(saved)


def plate_for(pal, tier):
    """Plain up to tier 1, the hotel's band from tier 2, a gold edge at tier 3."""
    return plate_style(band=pal["accent"] if tier >= 2 else None, gold=pal["gold"] if tier >= 3 else None)


def sparkle(cx, cy, r=5.5, colour="#ffd84a"):
    k = r * 0.32
    return (f'<path d="M{cx} {cy - r} L{cx + k} {cy - k} L{cx + r} {cy} L{cx + k} {cy + k} L{cx} {cy + r} '
            f'L{cx - k} {cy + k} L{cx - r} {cy} L{cx - k} {cy - k} Z" fill="{colour}" stroke="#b8862a" '
            f'stroke-width="1.2" stroke-linejoin="round"/>')


def sparkles(*points):
    return "".join(sparkle(x, y, r) for x, y, r in points)


def herb(cx, cy, s=1.0):
    """A sprig of two leaves on a stalk."""
    def p(x, y):
        return f"{cx + x * s:.1f} {cy + y * s:.1f}"
    return (f'<path d="M{p(0, 4)} Q{p(1, -2)} {p(4, -6)}" fill="none" stroke="#3f7f2e" stroke-width="1.6" '
            f'stroke-linecap="round"/>'
            f'<path d="M{p(1, 0)} q{-6 * s:.1f} {-2 * s:.1f} {-7 * s:.1f} {-8 * s:.1f} q{6 * s:.1f} 0 {7 * s:.1f} '
            f'{8 * s:.1f} Z" fill="{LEAF}" stroke="{O}" stroke-width="1.5" stroke-linejoin="round"/>'
            f'<path d="M{p(3, -3)} q{2 * s:.1f} {-7 * s:.1f} {8 * s:.1f} {-7 * s:.1f} q{-1 * s:.1f} {6 * s:.1f} '
            f'{-8 * s:.1f} {7 * s:.1f} Z" fill="{GREEN}" stroke="{O}" stroke-width="1.5" stroke-linejoin="round"/>')


def lemon_wedge(cx, cy, colour=LEMON):
    return (f'<path d="M{cx - 8} {cy} A8 8 0 0 0 {cx + 8} {cy} Z" fill="{colour}" {stroke(2)}/>'
            f'<path d="M{cx - 5} {cy + 1} A5 5 0 0 0 {cx + 5} {cy + 1} Z" fill="{shade(colour, 1.4)}"/>'
            f'<path d="M{cx} {cy} L{cx} {cy + 5} M{cx} {cy} L{cx - 4} {cy + 3} M{cx} {cy} L{cx + 4} {cy + 3}" '
            f'stroke="{shade(colour, 0.8)}" stroke-width="1"/>')


def dots(points, colour, r=1.6, outline=False):
    extra = f' stroke="{O}" stroke-width="1"' if outline else ""
    return "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{colour}"{extra}/>' for x, y in points)


def flag_pick(x, y, colour, gold=None):
    """A cocktail pick with a small flag, stuck into a dish at (x, y)."""
    return (f'<path d="M{x} {y} L{x + 2} {y - 20}" stroke="{O}" stroke-width="2" stroke-linecap="round"/>'
            f'<path d="M{x + 2} {y - 20} L{x + 13} {y - 17} L{x + 1.5} {y - 13} Z" fill="{colour}" '
            f'stroke="{gold or O}" stroke-width="1.4" stroke-linejoin="round"/>')


def umbrella(x, y, colour, rim):
    return (f'<path d="M{x} {y} L{x + 6} {y - 16}" stroke="{O}" stroke-width="2" stroke-linecap="round"/>'
            f'<path d="M{x - 6} {y - 12} Q{x + 4} {y - 26} {x + 18} {y - 18} Z" fill="{colour}" {stroke(2)}/>'
            f'<path d="M{x + 1} {y - 14} Q{x + 5} {y - 20} {x + 12} {y - 17}" fill="none" stroke="{rim}" '
            f'stroke-width="1.5"/>')


def mint(cx, cy):
    return (f'<path d="M{cx} {cy} q-7 -3 -6 -10 q6 2 6 10 Z" fill="{LEAF}" {stroke(1.5)}/>'
            f'<path d="M{cx} {cy} q3 -7 10 -6 q-3 6 -10 6 Z" fill="{GREEN}" {stroke(1.5)}/>')


def sugar_rim(x0, x1, y):
    return (f'<path d="M{x0} {y} L{x1} {y}" stroke="#ffffff" stroke-width="4" stroke-linecap="round"/>' +
            dots([(x0 + (x1 - x0) * f, y + 0.5) for f in (0.1, 0.35, 0.6, 0.85)], "#e9e3d8", r=1.1))


def cream_swirl(cx, cy, w=14, colour="#fff7ec"):
    return (f'<path d="M{cx - w / 2} {cy} Q{cx - w / 2} {cy - 7} {cx} {cy - 8} Q{cx + w / 2} {cy - 7} {cx + w / 2} {cy} '
            f'Z" fill="{colour}" {stroke(2)}/>'
            f'<path d="M{cx - w / 4} {cy - 6} Q{cx} {cy - 14} {cx + w / 4} {cy - 6} Z" fill="{colour}" {stroke(2)}/>')


def cherry(cx, cy, r=3.5):
    return (f'<path d="M{cx} {cy - r} q2 -5 6 -6" fill="none" stroke="#3f7f2e" stroke-width="1.5"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{RED}" {stroke(1.8)}/>'
            f'<circle cx="{cx - 1}" cy="{cy - 1.2}" r="1" fill="#ffffff" opacity="0.8"/>')


def biscuit(cx, cy):
    return (f'<ellipse cx="{cx}" cy="{cy}" rx="8" ry="4" fill="#e0a84f" {stroke(2)}/>' +
            dots([(cx - 3, cy - 0.5), (cx + 2, cy + 0.5), (cx + 4, cy - 1)], "#8a5a2a", r=1))


def cinnamon(x, y, length=22, angle_dx=8):
    return (f'<path d="M{x} {y} L{x + angle_dx} {y - length}" stroke="{O}" stroke-width="6" stroke-linecap="round"/>'
            f'<path d="M{x} {y} L{x + angle_dx} {y - length}" stroke="#a8652a" stroke-width="3.5" '
            f'stroke-linecap="round"/>')


def star_anise(cx, cy):
    pts = []
    for i in range(8):
        a = math.pi * 2 * i / 8
        r = 6 if i % 2 == 0 else 2.5
        pts.append(f"{cx + r * math.cos(a):.1f} {cy + r * math.sin(a):.1f}")
    return f'<path d="M{" L".join(pts)} Z" fill="#7a3d1e" {stroke(1.5)}/><circle cx="{cx}" cy="{cy}" r="1.3" fill="#e0a84f"/>'


def ginger_slices(cx, cy):
    return "".join(f'<ellipse cx="{cx + dx}" cy="{cy + dy}" rx="5" ry="3.5" fill="#f2dca0" {stroke(1.6)}/>'
                   f'<ellipse cx="{cx + dx}" cy="{cy + dy}" rx="2.5" ry="1.5" fill="none" stroke="#d9b074" '
                   f'stroke-width="1"/>' for dx, dy in ((0, 0), (9, -2)))


def latte_heart(cx, cy):
    return (f'<path d="M{cx} {cy + 2.5} q-6 -3 -4 -5 q2 -2 4 1 q2 -3 4 -1 q2 2 -4 5 Z" fill="#fff3df" '
            f'stroke="#d8b890" stroke-width="0.8"/>')


# ------------------------------------------------------------------ families
def cleaner(pal, colour, tier):
    out = base.shadow(42, 72, 18, 4)
    cap = pal["gold"] if tier >= 3 else "#f0f0f0"
    out += (f'<path d="M30 8 L50 8 L56 16 L48 16 L48 24 L32 24 Z" fill="{cap}" {stroke()}/>'
            f'<path d="M50 10 L60 12" {stroke(3)} fill="none"/>'
            f'<path d="M34 24 L46 24 L46 30 L34 30 Z" fill="{shade(colour, 0.7)}" {stroke()}/>'
            f'<path d="M28 36 Q28 30 34 30 L46 30 Q52 30 52 36 L54 64 Q54 70 48 70 L32 70 Q26 70 26 64 Z" '
            f'fill="{colour}" {stroke()}/>')
    if tier >= 1:
        out += (f'<rect x="31" y="42" width="18" height="16" rx="4" fill="#ffffff" {stroke(2)}/>'
                f'<path d="M36 50 q4 -6 8 0 q-4 6 -8 0 Z" fill="{colour}"/>')
    out += shine("M31 36 L30 62")
    if tier >= 2:
        # A sponge leaning on the bottle.
        out += (f'<rect x="52" y="52" width="20" height="14" rx="3" fill="#ffd24a" {stroke(2.5)}/>'
                f'<rect x="52" y="52" width="20" height="5" rx="2" fill="{pal["accent"]}" {stroke(2)}/>' +
                dots([(57, 61), (63, 63), (67, 60)], "#e6ad1f", r=1.3))
    if tier >= 3:
        out += sparkles((16, 20, 6), (62, 34, 4.5))
    return out


def cup_drink(pal, liquid, tier, side=None, x=22):
    """A cup on its saucer: a band in the hotel's colour from tier 1, a biscuit (or the
    given side) from tier 2, a gold band with a latte heart at tier 3."""
    band = pal["gold"] if tier >= 3 else (pal["accent"] if tier >= 1 else None)
    out = base.cup(liquid=liquid, band=band, x=x)
    if tier >= 3:
        out += latte_heart(x + 16, 30)
    if tier >= 2:
        out += side if side is not None else biscuit(x + 10, 63)
    if tier >= 3:
        out += sparkles((x - 8, 22, 5), (x + 40, 16, 4))
    return out


def steam_of(x):
    return base.steam(x, 24)


def mug_drink(pal, tier, x=20):
    """The mulled wine: a cinnamon stick from tier 1, an orange slice from 2, a star
    anise, a gold band and a sparkle at 3."""
    out = base.mug("#c9544a", "#7a1f2b", x=x, band=pal["gold"] if tier >= 3 else None)
    if tier >= 1:
        out += cinnamon(x + 22, 32)
    if tier >= 2:
        out += base.fruits_slice(x + 6, 28, 7)
    if tier >= 3:
        out += star_anise(x + 17, 30) + sparkle(x - 6, 18, 5)
    return out


def wine_treat(pal, tier2, kind):
    """The side of a mulled wine, richer with its ingredients' tier."""
    if kind == "fruits":
        out = base.fruits_slice(62, 54, 10)
        if tier2 >= 2:
            out += base.fruits_slice(66, 40, 7) + cherry(54, 66)
        if tier2 >= 3:
            out += mint(70, 62) + sparkle(72, 28, 4)
        return out
    if kind == "cupcake":
        out = base.cupcake(62, 48, 0.95)
        if tier2 >= 2:
            out += dots([(56, 36), (62, 33), (67, 37), (60, 40)], pal["accent"], r=1.2)
        if tier2 >= 3:
            out += (f'<path d="M52.5 48 L71.5 48 L68.6 63 L55.4 63 Z" fill="{pal["gold"]}" {stroke(2.2)}/>'
                    f'<path d="M57 49 L58 62 M62 49 L62 62 M67 49 L66 62" stroke="#b8862a" stroke-width="1.2"/>' +
                    sparkle(72, 28, 4))
        return out
    out = base.cake_slice(60, 54)
    if tier2 >= 2:
        out += cream_swirl(58, 42, 10)
    if tier2 >= 3:
        out += cherry(58, 33, 3) + sparkle(73, 34, 4)
    return out


def glass_garnish(pal, tier, x_rim, y_rim):
    """What a glass gets on its rim as it gets richer: an umbrella from tier 2, a
    sparkle at tier 3."""
    out = ""
    if tier >= 2:
        out += umbrella(x_rim, y_rim, pal["accent"], pal["accent2"])
    if tier >= 3:
        out += sparkle(14, 24, 5.5)
    return out


def smoothie(pal, tier):
    out = base.tall_glass("#ffb84d", straw=GREEN if tier >= 1 else None)
    if tier >= 3:
        out += sugar_rim(27, 53, 21)
    if tier >= 1:
        out += base.fruits_slice(53, 20, 7)
    return out + glass_garnish(pal, tier, 28, 22)


def smoothie_side(pal, tier, tier2, kind):
    """A smoothie (its tier) in a coconut or with watermelon (the ingredients' tier)."""
    if kind == "coconut":
        out = base.shadow(40, 72, 22, 5) + f'<circle cx="40" cy="48" r="22" fill="#8a5a33" {stroke()}/>'
        out += f'<ellipse cx="40" cy="34" rx="17" ry="6" fill="#fdf6ea" {stroke(2.5)}/>'
        out += '<path d="M28 52 Q30 60 38 64" fill="none" stroke="#a8764a" stroke-width="3" stroke-linecap="round"/>'
        straw = "#3fc1c9" if tier >= 1 else None
        if straw:
            out += (f'<path d="M44 34 L56 8" {stroke(6)} fill="none"/>'
                    f'<path d="M44 34 L56 8" stroke="{straw}" stroke-width="3" stroke-linecap="round"/>')
        if tier2 >= 1:
            out += (f'<path d="M26 22 q-8 -10 -16 -4 q8 2 16 4 z M26 22 q-2 -12 6 -16 q0 8 -6 16 z" fill="#ff6b8b" '
                    f'{stroke(2)}/>')
        if tier2 >= 2:
            out += f'<path d="M60 40 q10 -4 12 6 q-8 2 -12 -6 z" fill="{LEAF}" {stroke(1.8)}/>' + cherry(63, 56)
        if tier >= 2:
            out += umbrella(34, 32, pal["accent"], pal["accent2"])
        if tier >= 3 or tier2 >= 3:
            out += sparkle(14, 40, 5) + (sparkle(70, 22, 4) if tier2 >= 3 else "")
        return out
    out = base.tall_glass("#ff5b6e", straw=LEAF if tier >= 1 else None)
    if tier >= 3:
        out += sugar_rim(27, 53, 21)
    wedge = (f'<path d="M48 22 A14 14 0 0 0 72 22 Z" fill="#ff5b6e" {stroke(2.5)}/>'
             f'<path d="M48 22 A14 14 0 0 0 72 22" fill="none" stroke="#58a83e" stroke-width="3"/>'
             '<circle cx="56" cy="26" r="1.3" fill="#3b2a20"/><circle cx="63" cy="27" r="1.3" fill="#3b2a20"/>')
    out += wedge
    if tier2 >= 2:
        out += (f'<path d="M56 60 A12 12 0 0 0 76 60 Z" fill="#ff5b6e" {stroke(2.2)}/>'
                f'<path d="M56 60 A12 12 0 0 0 76 60" fill="none" stroke="#58a83e" stroke-width="2.5"/>')
    if tier2 >= 3:
        out += mint(64, 18) + sparkle(72, 44, 4)
    return out + glass_garnish(pal, tier, 28, 22)


def sangria(pal, tier):
    out = base.wine_glass("#b8233a")
    if tier >= 1:
        out += base.fruits_slice(54, 18, 8)
    if tier >= 2:
        out += cinnamon(30, 22, 16, -4) + dots([(36, 30), (44, 33)], "#ffa531", r=2.5, outline=True)
    if tier >= 3:
        out += sugar_rim(26, 54, 14) + sparkle(14, 40, 5.5) + sparkle(66, 44, 4)
    return out


def milkshake(pal, tier):
    out = base.tall_glass("#f6a8c8", straw="#ff5b6e" if tier >= 1 else None, foam="#fff7f0" if tier >= 1 else None)
    if tier >= 1:
        out += cherry(36, 12, 4)
    if tier >= 2:
        out += (f'<path d="M46 12 L58 2" stroke="{O}" stroke-width="5" stroke-linecap="round"/>'
                f'<path d="M46 12 L58 2" stroke="#8a4b2b" stroke-width="3" stroke-linecap="round"/>' +
                dots([(30, 17), (40, 16), (46, 19)], pal["accent"], r=1.3))
    if tier >= 3:
        out += (f'<path d="M28 40 L52 40" stroke="{pal["gold"]}" stroke-width="3"/>' +
                sparkle(16, 30, 5.5) + sparkle(64, 40, 4))
    return out


def cocktail(pal, tier, liquid="#3fa0e0", lime="#b8e04a"):
    out = base.cocktail_glass(liquid)
    if tier >= 1:
        out += f'<circle cx="52" cy="16" r="5" fill="{lime}" stroke="{O}" stroke-width="2"/>'
    if tier >= 2:
        out += umbrella(30, 20, pal["accent"], pal["accent2"])
    if tier >= 3:
        out += sugar_rim(17, 63, 16) + sparkle(14, 40, 5) + sparkle(66, 40, 4)
    return out


def marshmallow_cocktail(pal, tier, tier2):
    out = cocktail(pal, tier, "#a070e0", lime="#ffd0e0")
    pieces = [(44, 10), (54, 14), (34, 12)][:max(1, min(3, tier2))]
    for i, (x, y) in enumerate(pieces):
        fill = "#f2c48a" if tier2 >= 3 and i == 0 else "#fff1f5"
        out += f'<rect x="{x}" y="{y}" width="11" height="9" rx="3" fill="{fill}" {stroke(2)}/>'
    if tier2 >= 3:
        out += sparkle(70, 22, 4)
    return out


def dish(pal, tier, draw, garnish="", extra="", spark=((14, 34, 5.5), (66, 30, 4.5))):
    """A dish on its plate: tier 0 as it comes, a garnish from tier 1, the hotel's plate
    and a second topping from tier 2, a gold edge and sparkles at tier 3."""
    with plate_for(pal, tier):
        out = draw()
    if tier >= 1:
        out += garnish
    if tier >= 2:
        out += extra
    if tier >= 3:
        out += sparkles(*spark)
    return out


def fries(x, y):
    out = ""
    for i, (dx, dy) in enumerate(((0, 0), (5, -2), (10, 1))):
        out += (f'<rect x="{x + dx}" y="{y + dy - 12}" width="4.5" height="14" rx="1.5" fill="#ffd24a" '
                f'{stroke(1.6)} transform="rotate({-10 + i * 9} {x + dx} {y + dy})"/>')
    return out


def chicken_plate(pal, tier, extra_side=None, side_tier=0, side=None):
    """The tandoori chicken: glazed from tier 1, with chutney from 2, gold at 3."""
    def draw():
        out = base.plate()
        if side:
            out += side
        return out
    out = dish(pal, tier, draw)
    colour = "#d98a2a" if tier == 0 else "#c8552a"
    cx, cy = (50, 38) if side else (38, 42)
    out += base.drumstick(cx, cy, colour)
    if tier >= 1:
        out += (f'<path d="M{cx - 10} {cy - 8} q6 -4 12 -2" fill="none" stroke="#ffd08a" stroke-width="2.5" '
                f'stroke-linecap="round"/>' + lemon_wedge(20 if not side else 64, 56 if not side else 60, "#b8e04a"))
    if tier >= 2:
        out += dots([(cx - 6, cy + 2), (cx + 2, cy - 4), (cx - 2, cy + 6)], "#f4e6c8", r=1.2)
        out += f'<ellipse cx="{62 if not side else 20}" cy="56" rx="6" ry="3" fill="#7a1f1a" {stroke(1.5)}/>'
    return out


def rice_side(pal, tier2):
    out = base.rice(26, 52)
    if tier2 >= 2:
        out += dots([(20, 50), (30, 49), (25, 53)], "#7fcb52", r=1.6, outline=True)
    if tier2 >= 3:
        out += (f'<path d="M14 52 Q26 44 38 52" fill="none" stroke="#f2b705" stroke-width="2.5"/>' +
                herb(26, 46, 0.8))
    return out


def salad_bowl(pal, tier, tier2):
    with plate_for(pal, tier):
        out = base.bowl(pal["fabric"] if tier >= 2 else "#f6f1e8")
    out += base.bowl_food("#8fd35a") + base.salad_leaves(34, 40)
    if tier2 >= 2:
        out += (f'<rect x="20" y="34" width="6" height="6" rx="1" fill="#e8b45a" {stroke(1.4)}/>'
                f'<rect x="54" y="36" width="6" height="6" rx="1" fill="#e8b45a" {stroke(1.4)}/>')
    if tier2 >= 3:
        out += (f'<ellipse cx="28" cy="44" rx="5" ry="3.5" fill="#ffffff" {stroke(1.5)}/>'
                '<circle cx="28" cy="44" r="1.8" fill="#ffc83a"/>')
    colour = "#d98a2a" if tier == 0 else "#c8552a"
    out += base.drumstick(46, 30, colour)
    if tier >= 1:
        out += '<path d="M36 22 q6 -4 12 -2" fill="none" stroke="#ffd08a" stroke-width="2.5" stroke-linecap="round"/>'
    if tier >= 3:
        out += sparkles((12, 30, 5), (70, 24, 4.5))
    return out


def sandwich(pal, tier):
    return dish(pal, tier, base.sandwich, garnish=flag_pick(42, 36, pal["accent"], pal["gold"] if tier >= 3 else None),
                extra=(f'<circle cx="16" cy="60" r="4" fill="{RED}" {stroke(1.8)}/>'
                       f'<circle cx="64" cy="60" r="4" fill="{RED}" {stroke(1.8)}/>' + herb(60, 52, 0.8)))


def paella(pal, tier):
    out = base.paella()
    if tier >= 1:
        out += lemon_wedge(28, 36) + lemon_wedge(52, 52)
    if tier >= 2:
        for cx, cy in ((36, 46), (58, 40)):
            out += f'<path d="M{cx - 5} {cy} q5 -7 10 0 q-2 4 -5 3" fill="#f07a4f" {stroke(2)}/>'
        out += f'<path d="M4 44 L14 44 M66 44 L76 44" stroke="{pal["accent"]}" stroke-width="3" stroke-linecap="round"/>'
    if tier >= 3:
        out += (f'<path d="M4 44 L14 44 M66 44 L76 44" stroke="{pal["gold"]}" stroke-width="3.5" '
                f'stroke-linecap="round"/>' + herb(42, 40, 0.8) + sparkles((12, 24, 5.5), (68, 26, 4.5)))
    return out


def cordon_bleu(pal, tier):
    return dish(pal, tier, base.cordon_bleu, garnish=lemon_wedge(24, 58), extra=fries(52, 60) + herb(18, 48, 0.8))


def raclette(pal, tier):
    gherkin = (f'<ellipse cx="62" cy="58" rx="7" ry="3.5" fill="#6f9a3a" {stroke(1.8)}/>'
               f'<ellipse cx="18" cy="58" rx="6" ry="3" fill="#6f9a3a" {stroke(1.8)}/>')
    onions = dots([(28, 62), (52, 63)], "#f6ead2", r=2.8, outline=True)
    return dish(pal, tier, base.raclette, garnish=gherkin, extra=onions + herb(40, 40, 0.8))


def tuna(pal, tier):
    return dish(pal, tier, base.tuna_steak, garnish=lemon_wedge(20, 56),
                extra=dots([(32, 42), (40, 46), (48, 42), (36, 50)], "#f4e6c8", r=1.2) +
                '<path d="M24 60 Q40 66 56 60" fill="none" stroke="#7a3d1e" stroke-width="2.5" stroke-linecap="round"/>')


def meatballs(pal, tier, sauce, cream):
    return dish(pal, tier, lambda: base.meatballs(sauce=sauce, cream=cream), garnish=herb(30, 40, 0.9),
                extra=dots([(32, 46), (44, 44), (50, 52), (26, 54)], "#fff3c8", r=1.4, outline=False) + herb(56, 46, 0.8))


def rum_baba(pal, tier):
    return dish(pal, tier, base.rum_baba, garnish=mint(54, 30),
                extra=cherry(28, 50, 3.5) + cherry(54, 52, 3.5) +
                f'<path d="M20 56 Q40 62 60 56" fill="none" stroke="#a8451a" stroke-width="2.5" stroke-linecap="round"/>')


def baked_lobster(pal, tier):
    return dish(pal, tier, lambda: base.lobster(True), garnish=lemon_wedge(64, 60),
                extra=dots([(36, 44), (44, 48), (40, 52)], "#ffe27a", r=2, outline=True) + herb(18, 54, 0.8))


def arepa(pal, tier):
    avocado = (f'<path d="M26 38 q4 -6 9 -2 q-3 5 -9 2 Z" fill="#a8d45a" {stroke(1.5)}/>'
               f'<path d="M44 37 q4 -6 9 -2 q-3 5 -9 2 Z" fill="#a8d45a" {stroke(1.5)}/>')
    tomato = "".join(f'<rect x="{x}" y="{y}" width="4" height="4" rx="1" fill="{RED}" stroke="{O}" stroke-width="1"/>'
                     for x, y in ((18, 56), (58, 56), (36, 58)))
    return dish(pal, tier, base.arepa, garnish=avocado, extra=tomato + herb(62, 46, 0.8))


def burger(pal, tier, mustard):
    out = base.burger(mustard)
    if tier >= 1:
        out += flag_pick(40, 22, pal["accent"], pal["gold"] if tier >= 3 else None)
    if tier >= 2:
        out += (f'<path d="M20 50 q2 6 4 0 M54 50 q2 7 4 0" fill="#ffd54a" {stroke(1.6)}/>' +
                dots([(26, 26), (48, 24), (34, 30)], pal["accent2"], r=1.2))
    if tier >= 3:
        out += dots([(30, 28), (42, 25), (52, 31), (37, 34)], pal["gold"], r=1.4) + sparkles((10, 30, 5.5), (70, 26, 4.5))
    return out


def waffle_side(pal, tier2):
    out = base.waffle(60, 52)
    if tier2 >= 2:
        out += '<path d="M50 44 q5 4 10 0 q5 4 10 -1" fill="none" stroke="#8a4a1a" stroke-width="3" stroke-linecap="round"/>'
    if tier2 >= 3:
        out += cream_swirl(60, 42, 10) + dots([(52, 60), (68, 58)], "#d92b5a", r=2.4, outline=True)
    return out


def bun_side(pal, tier2):
    out = base.bun(60, 54)
    if tier2 >= 2:
        out += '<path d="M48 50 q6 -4 12 -1 q6 -3 12 1" fill="none" stroke="#fff7ec" stroke-width="3" stroke-linecap="round"/>'
    if tier2 >= 3:
        out += dots([(55, 46), (62, 44), (66, 48)], "#5a2a1a", r=1.5) + sparkle(72, 38, 4)
    return out


def bathrobe(pal, tier):
    c = "#f3f6fb"
    out = base.shadow(40, 72, 26, 5)
    belt = pal["accent"] if tier >= 1 else "#c8d4e6"
    out += (f'<path d="M14 30 Q14 20 26 18 L54 18 Q66 20 66 30 L66 64 Q66 68 62 68 L18 68 Q14 68 14 64 Z" '
            f'fill="{c}" {stroke()}/>'
            f'<path d="M26 18 L40 40 L54 18" fill="#dde6f3" {stroke()}/>'
            f'<path d="M14 46 L66 46" fill="none" stroke="{belt}" stroke-width="6"/>'
            f'<path d="M36 46 l-6 14 M44 46 l6 14" {stroke(4)} fill="none"/>'
            f'<path d="M36 46 l-6 14 M44 46 l6 14" stroke="{belt}" stroke-width="2" stroke-linecap="round"/>')
    if tier >= 2:
        out += (f'<circle cx="54" cy="30" r="5" fill="{pal["accent2"]}" {stroke(1.8)}/>'
                f'<path d="M26 18 L40 40 L54 18" fill="none" stroke="{pal["accent"]}" stroke-width="2"/>')
    if tier >= 3:
        out += (f'<path d="M14 64 L66 64" stroke="{pal["gold"]}" stroke-width="3"/>'
                f'<circle cx="54" cy="30" r="5" fill="none" stroke="{pal["gold"]}" stroke-width="2"/>' +
                sparkles((10, 22, 5.5), (70, 50, 4)))
    return out


# ------------------------------------------------------------------ every item
def _cleaner_colour(item):
    return {"es": "#3fb6c9", "ll": "#ff8a3d", "bc": "#8a6fd1", "rp": "#e0493a", "nl": "#4f8ad9", "mb": "#f07aa0",
            "tr": "#5fbf7a"}[item[:2]]


def picture(pal, item, tier, tier2=None):
    """The SVG of the item at the tier (and the second tier of a two-upgrade item)."""
    t2 = tier2 or 0
    if item.endswith("Cleaner"):
        body = cleaner(pal, _cleaner_colour(item), tier)
    elif item in ("esCoffee", "nlCoffee"):
        body = cup_drink(pal, "#6b3b22", tier)
    elif item == "rpMasalaTea":
        body = cup_drink(pal, "#c08a5a", tier, side=cinnamon(50, 66, 16, 10)) + (steam_of(38) if tier < 3 else "")
    elif item == "rpGingerTea":
        body = cup_drink(pal, "#e2b04a", tier, side=ginger_slices(58, 64)) + (steam_of(38) if tier < 3 else "")
    elif item in ("nlCoffeeWaffles", "nlCoffeeBuns"):
        side = waffle_side(pal, t2) if item == "nlCoffeeWaffles" else bun_side(pal, t2)
        body = cup_drink(pal, "#6b3b22", tier, side="", x=10) + side
    elif item == "esSandwich":
        body = sandwich(pal, tier)
    elif item == "llSangria":
        body = sangria(pal, tier)
    elif item == "llPaella":
        body = paella(pal, tier)
    elif item == "llBathrobe":
        body = bathrobe(pal, tier)
    elif item == "bcMulledWine":
        body = mug_drink(pal, tier)
    elif item in ("bcMulledWineFruits", "bcMulledWineCupcake", "bcMulledWineCake"):
        kind = {"bcMulledWineFruits": "fruits", "bcMulledWineCupcake": "cupcake", "bcMulledWineCake": "cake"}[item]
        body = mug_drink(pal, tier, x=10) + wine_treat(pal, max(1, t2), kind)
    elif item == "bcCordonBlue":
        body = cordon_bleu(pal, tier)
    elif item == "bcRaclette":
        body = raclette(pal, tier)
    elif item == "rpChicken":
        body = chicken_plate(pal, tier)
    elif item == "rpChickenRice":
        body = chicken_plate(pal, tier, side=rice_side(pal, max(1, t2)))
    elif item == "rpChickenSalad":
        body = salad_bowl(pal, tier, max(1, t2))
    elif item == "riSmoothie":
        body = smoothie(pal, tier)
    elif item == "riCoconutSmoothie":
        body = smoothie_side(pal, tier, max(1, t2), "coconut")
    elif item == "riWatermelonSmoothie":
        body = smoothie_side(pal, tier, max(1, t2), "watermelon")
    elif item == "riGrilledTuna":
        body = tuna(pal, tier)
    elif item == "nlTomatoMeatballs":
        body = meatballs(pal, tier, "#d9342b", False)
    elif item == "nlCreamyMeatballs":
        body = meatballs(pal, tier, "#f3e3c3", True)
    elif item == "mbBatido":
        body = milkshake(pal, tier)
    elif item == "mbRumbaba":
        body = rum_baba(pal, tier)
    elif item == "mbBakedLobster":
        body = baked_lobster(pal, tier)
    elif item == "mbArepa":
        body = arepa(pal, tier)
    elif item == "trCocktail":
        body = cocktail(pal, tier)
    elif item == "trMarshmallowCocktail":
        body = marshmallow_cocktail(pal, tier, max(1, t2))
    elif item == "trBlackBurger":
        body = burger(pal, tier, False)
    elif item == "trMustardBlackBurger":
        body = burger(pal, tier, True)
    else:
        # One look whatever the tier: what the upgrade lets exist.
        body = base.ITEMS[item]()
    return svg(body)
