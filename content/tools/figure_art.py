"""Drawing helpers shared by the character scripts: SVG pieces of a cut-out figure
(heads, faces, hair, hats, clothes, limbs) in the game's flat style, a dark warm
outline and one darker shade per colour.

Coordinates are SVG pixels with y down inside each piece's own picture.
"""

OUTLINE = "#4a2e23"
STROKE = 4


def shade(hex_colour, factor):
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(c * factor))) for c in (r, g, b))


def mix(a, b, t):
    ra, ga, ba = (int(a[i:i + 2], 16) for i in (1, 3, 5))
    rb, gb, bb = (int(b[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02x%02x%02x" % (int(ra + (rb - ra) * t), int(ga + (gb - ga) * t), int(ba + (bb - ba) * t))


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f'{body}</svg>\n')


def f(v):
    return f"{v:.1f}".rstrip("0").rstrip(".")


def path(d, fill, stroke=OUTLINE, sw=STROKE, extra=""):
    s = f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round" stroke-linecap="round"' if stroke else ""
    return f'<path d="{d}" fill="{fill}"{s}{extra}/>'


def rect(x, y, w, h, fill, r=6, stroke=OUTLINE, sw=STROKE):
    s = f' stroke="{stroke}" stroke-width="{sw}"' if stroke else ""
    return f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(r)}" fill="{fill}"{s}/>'


def ellipse(cx, cy, rx, ry, fill, stroke=OUTLINE, sw=STROKE, extra=""):
    s = f' stroke="{stroke}" stroke-width="{sw}"' if stroke else ""
    return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{fill}"{s}{extra}/>'


def circle(cx, cy, r, fill, stroke=OUTLINE, sw=STROKE, extra=""):
    return ellipse(cx, cy, r, r, fill, stroke, sw, extra)


def line(x1, y1, x2, y2, colour=OUTLINE, sw=STROKE):
    return (f'<path d="M {f(x1)} {f(y1)} L {f(x2)} {f(y2)}" stroke="{colour}" stroke-width="{sw}" '
            f'stroke-linecap="round" fill="none"/>')


def stroke_path(d, colour=OUTLINE, sw=STROKE):
    return f'<path d="{d}" stroke="{colour}" stroke-width="{sw}" stroke-linecap="round" stroke-linejoin="round" fill="none"/>'
