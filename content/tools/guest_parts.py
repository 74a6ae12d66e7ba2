"""The pictures of the guests' cut-out parts: head and face, hair, hats, glasses and
beards, clothes and limbs, and the bags the luggage guests bring. Each function takes
the piece's size and the look's style and returns the SVG body (y down).
"""
from figure_art import OUTLINE, STROKE, shade, mix, path, rect, ellipse, circle, line, stroke_path, f

SKIN_SHADE = 0.86


# --- Head and face

def head(w, h, s):
    skin = s["skin"]
    dark = shade(skin, SKIN_SHADE)
    cx, cy = w / 2, h / 2 + 2
    rx, ry = w / 2 - 12, h / 2 - 6
    body = circle(10, cy + 4, 9, skin) + circle(w - 10, cy + 4, 9, skin)
    body += circle(10, cy + 4, 4, dark, stroke=None) + circle(w - 10, cy + 4, 4, dark, stroke=None)
    if s.get("earrings"):
        body += circle(10, cy + 16, 5, s["earrings"], sw=2.5) + circle(w - 10, cy + 16, 5, s["earrings"], sw=2.5)
    body += ellipse(cx, cy, rx, ry, skin)
    # jaw shade and cheeks
    body += path(f"M {f(cx - rx * 0.8)} {f(cy + ry * 0.45)} Q {f(cx)} {f(cy + ry * 1.05)} {f(cx + rx * 0.8)} {f(cy + ry * 0.45)} "
                 f"Q {f(cx)} {f(cy + ry * 0.85)} {f(cx - rx * 0.8)} {f(cy + ry * 0.45)} Z", dark, stroke=None)
    body += ellipse(cx - rx * 0.6, cy + ry * 0.3, 10, 6, s.get("blush", "#f08a7a"), stroke=None, extra=' opacity="0.45"')
    body += ellipse(cx + rx * 0.6, cy + ry * 0.3, 10, 6, s.get("blush", "#f08a7a"), stroke=None, extra=' opacity="0.45"')
    # nose
    nose = s.get("nose", "button")
    if nose == "long":
        body += path(f"M {f(cx - 3)} {f(cy - 4)} Q {f(cx + 12)} {f(cy + 14)} {f(cx - 2)} {f(cy + 16)}", dark, sw=3)
    elif nose == "big":
        body += ellipse(cx, cy + 10, 11, 9, dark, stroke=None)
    else:
        body += ellipse(cx, cy + 9, 7, 5.5, dark, stroke=None)
    if s.get("wrinkles"):
        body += stroke_path(f"M {f(cx - rx * 0.75)} {f(cy - ry * 0.05)} q 6 6 0 12", dark, 3)
        body += stroke_path(f"M {f(cx + rx * 0.75)} {f(cy - ry * 0.05)} q -6 6 0 12", dark, 3)
    return body


def eyes(w, h, s, kind):
    c = s.get("eyes", "#2e2019")
    xs = (w * 0.3, w * 0.7)
    y = h / 2
    if kind == "open":
        return "".join(ellipse(x, y, 6.5, 8.5, c, stroke=None) + circle(x + 2.2, y - 3, 2.4, "#ffffff", stroke=None) for x in xs)
    if kind == "wide":
        return "".join(ellipse(x, y, 10, 11, "#ffffff", sw=2.5) + circle(x, y + 1, 5, c, stroke=None) for x in xs)
    if kind == "closed":
        return "".join(stroke_path(f"M {f(x - 9)} {f(y - 1)} Q {f(x)} {f(y + 8)} {f(x + 9)} {f(y - 1)}", c, 3.5) for x in xs)
    if kind == "happy":
        return "".join(stroke_path(f"M {f(x - 9)} {f(y + 4)} Q {f(x)} {f(y - 8)} {f(x + 9)} {f(y + 4)}", c, 4) for x in xs)
    if kind == "sly":
        return "".join(path(f"M {f(x - 9)} {f(y - 2)} L {f(x + 9)} {f(y - 2)} Q {f(x)} {f(y + 10)} {f(x - 9)} {f(y - 2)} Z", c, stroke=None)
                       + circle(x + 2, y + 1, 2, "#ffffff", stroke=None) for x in xs)
    raise ValueError(kind)


def brows(w, h, s, kind):
    c = s.get("browColour", shade(s["hairColour"], 0.8))
    sw = s.get("browWeight", 5)
    if kind == "neutral":
        return (stroke_path(f"M {f(w * 0.16)} {f(h * 0.7)} Q {f(w * 0.3)} {f(h * 0.15)} {f(w * 0.42)} {f(h * 0.6)}", c, sw)
                + stroke_path(f"M {f(w * 0.58)} {f(h * 0.6)} Q {f(w * 0.7)} {f(h * 0.15)} {f(w * 0.84)} {f(h * 0.7)}", c, sw))
    if kind == "angry":
        return (stroke_path(f"M {f(w * 0.16)} {f(h * 0.2)} L {f(w * 0.43)} {f(h * 0.85)}", c, sw + 1)
                + stroke_path(f"M {f(w * 0.57)} {f(h * 0.85)} L {f(w * 0.84)} {f(h * 0.2)}", c, sw + 1))
    if kind == "worried":
        return (stroke_path(f"M {f(w * 0.16)} {f(h * 0.8)} L {f(w * 0.42)} {f(h * 0.25)}", c, sw)
                + stroke_path(f"M {f(w * 0.58)} {f(h * 0.25)} L {f(w * 0.84)} {f(h * 0.8)}", c, sw))
    raise ValueError(kind)


def mouth(w, h, s, kind):
    c = s.get("lips", "#9c4a3c")
    inside = "#7a2a2a"
    if kind == "smile":
        return stroke_path(f"M {f(w * 0.18)} {f(h * 0.35)} Q {f(w / 2)} {f(h * 0.95)} {f(w * 0.82)} {f(h * 0.35)}", c, 4.5)
    if kind == "grin":
        return (path(f"M {f(w * 0.12)} {f(h * 0.25)} L {f(w * 0.88)} {f(h * 0.25)} Q {f(w * 0.85)} {f(h * 0.98)} {f(w / 2)} {f(h * 0.95)} "
                     f"Q {f(w * 0.15)} {f(h * 0.98)} {f(w * 0.12)} {f(h * 0.25)} Z", inside, stroke=c, sw=3.5)
                + path(f"M {f(w * 0.2)} {f(h * 0.3)} L {f(w * 0.8)} {f(h * 0.3)} L {f(w * 0.76)} {f(h * 0.48)} L {f(w * 0.24)} {f(h * 0.48)} Z",
                       "#ffffff", stroke=None)
                + ellipse(w / 2, h * 0.78, w * 0.18, h * 0.12, "#e0707a", stroke=None))
    if kind == "flat":
        return stroke_path(f"M {f(w * 0.28)} {f(h * 0.55)} L {f(w * 0.72)} {f(h * 0.55)}", c, 4.5)
    if kind == "frown":
        return stroke_path(f"M {f(w * 0.2)} {f(h * 0.8)} Q {f(w / 2)} {f(h * 0.2)} {f(w * 0.8)} {f(h * 0.8)}", c, 4.5)
    if kind == "open":
        return ellipse(w / 2, h * 0.55, w * 0.22, h * 0.32, inside, stroke=c, sw=3.5) + \
            ellipse(w / 2, h * 0.72, w * 0.13, h * 0.12, "#e0707a", stroke=None)
    if kind == "o":
        return ellipse(w / 2, h * 0.55, w * 0.11, h * 0.18, inside, stroke=c, sw=3)
    if kind == "chatter":
        return (rect(w * 0.22, h * 0.3, w * 0.56, h * 0.42, "#ffffff", r=4, stroke=c, sw=3)
                + line(w * 0.24, h * 0.51, w * 0.76, h * 0.51, c, 2.5)
                + "".join(line(w * (0.34 + 0.11 * i), h * 0.32, w * (0.34 + 0.11 * i), h * 0.7, c, 2) for i in range(4)))
    raise ValueError(kind)


MOUTHS = ["smile", "grin", "flat", "frown", "open", "o", "chatter"]
EYES = ["open", "closed", "happy", "wide"]
BROWS = ["neutral", "angry", "worried"]


def glasses(w, h, s):
    kind, c = s["glasses"]
    frame = s.get("glassesFrame", "#3a2a25")
    y = h / 2
    if kind == "round":
        lens = "".join(circle(w * x, y, 15, c, stroke=frame, sw=4, extra=' fill-opacity="0.35"') for x in (0.3, 0.7))
    elif kind == "square":
        lens = "".join(rect(w * x - 17, y - 12, 34, 24, c, r=5, stroke=frame, sw=4.5).replace("/>", ' fill-opacity="0.35"/>')
                       for x in (0.3, 0.7))
    elif kind == "shades":
        lens = "".join(path(f"M {f(w * x - 19)} {f(y - 11)} L {f(w * x + 19)} {f(y - 11)} Q {f(w * x + 18)} {f(y + 13)} {f(w * x)} {f(y + 13)} "
                            f"Q {f(w * x - 18)} {f(y + 13)} {f(w * x - 19)} {f(y - 11)} Z", c, stroke=frame, sw=3.5)
                       + stroke_path(f"M {f(w * x - 10)} {f(y - 5)} l 8 0", "#ffffff", 3) for x in (0.3, 0.7))
    elif kind == "monocle":
        return (circle(w * 0.7, y, 15, c, stroke="#c9a227", sw=4, extra=' fill-opacity="0.3"')
                + stroke_path(f"M {f(w * 0.7 + 12)} {f(y + 10)} Q {f(w * 0.95)} {f(h)} {f(w * 0.9)} {f(h)}", "#c9a227", 2.5))
    else:
        raise ValueError(kind)
    return lens + stroke_path(f"M {f(w * 0.3 + 15)} {f(y - 2)} Q {f(w / 2)} {f(y - 8)} {f(w * 0.7 - 15)} {f(y - 2)}", frame, 4) + \
        line(3, y - 4, w * 0.3 - 15, y - 2, frame, 4) + line(w - 3, y - 4, w * 0.7 + 15, y - 2, frame, 4)


def beard(w, h, s):
    kind = s["beard"]
    c = s.get("beardColour", s["hairColour"])
    if kind == "stubble":
        strokes = "".join(stroke_path(f"M {f(w * x)} {f(h * y)} l 1.5 4", shade(c, 0.9), 2)
                          for x, y in ((0.2, 0.42), (0.27, 0.6), (0.36, 0.74), (0.5, 0.8), (0.64, 0.74), (0.73, 0.6),
                                       (0.8, 0.42), (0.43, 0.9), (0.57, 0.9)))
        return path(f"M {f(w * 0.12)} {f(h * 0.18)} Q {f(w * 0.16)} {f(h * 0.95)} {f(w / 2)} {f(h * 0.96)} Q {f(w * 0.84)} {f(h * 0.95)} "
                    f"{f(w * 0.88)} {f(h * 0.18)} Q {f(w * 0.8)} {f(h * 0.62)} {f(w / 2)} {f(h * 0.6)} Q {f(w * 0.2)} {f(h * 0.62)} "
                    f"{f(w * 0.12)} {f(h * 0.18)} Z", c, stroke=None, extra=' opacity="0.22"') + strokes
    if kind == "full":
        return path(f"M {f(w * 0.06)} {f(h * 0.02)} Q {f(w * 0.02)} {f(h * 0.8)} {f(w / 2)} {f(h * 0.98)} Q {f(w * 0.98)} {f(h * 0.8)} "
                    f"{f(w * 0.94)} {f(h * 0.02)} Q {f(w * 0.8)} {f(h * 0.45)} {f(w / 2)} {f(h * 0.42)} Q {f(w * 0.2)} {f(h * 0.45)} "
                    f"{f(w * 0.06)} {f(h * 0.02)} Z", c) + \
            stroke_path(f"M {f(w * 0.35)} {f(h * 0.7)} q 4 8 0 14 M {f(w * 0.62)} {f(h * 0.7)} q -4 8 0 14", shade(c, 0.7), 3)
    if kind == "goatee":
        return path(f"M {f(w * 0.38)} {f(h * 0.45)} Q {f(w / 2)} {f(h * 0.4)} {f(w * 0.62)} {f(h * 0.45)} Q {f(w * 0.6)} {f(h * 0.9)} "
                    f"{f(w / 2)} {f(h * 0.95)} Q {f(w * 0.4)} {f(h * 0.9)} {f(w * 0.38)} {f(h * 0.45)} Z", c)
    raise ValueError(kind)


def moustache(w, h, s):
    kind = s["moustache"]
    c = s.get("beardColour", s["hairColour"])
    if kind == "thin":
        return stroke_path(f"M {f(w * 0.12)} {f(h * 0.75)} Q {f(w * 0.3)} {f(h * 0.3)} {f(w / 2)} {f(h * 0.5)} Q {f(w * 0.7)} {f(h * 0.3)} "
                           f"{f(w * 0.88)} {f(h * 0.75)}", c, 4)
    if kind == "walrus":
        return path(f"M {f(w * 0.08)} {f(h * 0.85)} Q {f(w * 0.1)} {f(h * 0.1)} {f(w / 2)} {f(h * 0.2)} Q {f(w * 0.9)} {f(h * 0.1)} "
                    f"{f(w * 0.92)} {f(h * 0.85)} Q {f(w * 0.7)} {f(h * 0.55)} {f(w / 2)} {f(h * 0.7)} Q {f(w * 0.3)} {f(h * 0.55)} "
                    f"{f(w * 0.08)} {f(h * 0.85)} Z", c)
    if kind == "curled":
        return path(f"M {f(w / 2)} {f(h * 0.35)} Q {f(w * 0.25)} {f(h * 0.1)} {f(w * 0.12)} {f(h * 0.55)} Q {f(w * 0.04)} {f(h * 0.2)} "
                    f"{f(w * 0.02)} {f(h * 0.45)} Q {f(w * 0.2)} {f(h * 0.95)} {f(w / 2)} {f(h * 0.6)} Q {f(w * 0.8)} {f(h * 0.95)} "
                    f"{f(w * 0.98)} {f(h * 0.45)} Q {f(w * 0.96)} {f(h * 0.2)} {f(w * 0.88)} {f(h * 0.55)} Q {f(w * 0.75)} {f(h * 0.1)} "
                    f"{f(w / 2)} {f(h * 0.35)} Z", c, sw=3)
    raise ValueError(kind)


# --- Hair (front piece over the forehead, back piece behind the head)

def hair_front(w, h, s):
    style, c = s["hair"], s["hairColour"]
    dark = shade(c, 0.78)
    hi = mix(c, "#ffffff", 0.25)
    if style in ("short", "crew", "under_hat"):
        top = 8 if style == "short" else 16
        body = path(f"M 10 {f(h - 4)} Q 4 {f(top)} {f(w / 2)} {f(top)} Q {f(w - 4)} {f(top)} {f(w - 10)} {f(h - 4)} "
                    f"Q {f(w - 16)} {f(h * 0.5)} {f(w * 0.62)} {f(h * 0.48)} Q {f(w * 0.45)} {f(h * 0.62)} {f(w * 0.3)} {f(h * 0.5)} "
                    f"Q {f(w * 0.15)} {f(h * 0.55)} 10 {f(h - 4)} Z", c)
        return body + stroke_path(f"M {f(w * 0.55)} {f(top + 6)} Q {f(w * 0.62)} {f(h * 0.3)} {f(w * 0.62)} {f(h * 0.46)}", dark, 3)
    if style == "slick":
        return path(f"M 10 {f(h - 2)} Q 6 6 {f(w / 2)} 8 Q {f(w - 6)} 6 {f(w - 10)} {f(h - 2)} Q {f(w - 20)} {f(h * 0.35)} "
                    f"{f(w / 2)} {f(h * 0.32)} Q 20 {f(h * 0.35)} 10 {f(h - 2)} Z", c) + \
            "".join(stroke_path(f"M {f(w * x)} {f(h * 0.3)} Q {f(w * (x + 0.05))} {f(h * 0.12)} {f(w * (x + 0.16))} {f(h * 0.14)}", hi, 3)
                    for x in (0.25, 0.42, 0.58))
    if style in ("bob", "long"):
        return path(f"M 8 {f(h)} Q 2 6 {f(w / 2)} 6 Q {f(w - 2)} 6 {f(w - 8)} {f(h)} Q {f(w - 14)} {f(h * 0.5)} {f(w * 0.6)} {f(h * 0.42)} "
                    f"Q {f(w * 0.4)} {f(h * 0.62)} {f(w * 0.18)} {f(h * 0.6)} Q 12 {f(h * 0.75)} 8 {f(h)} Z", c) + \
            stroke_path(f"M {f(w * 0.35)} 14 Q {f(w * 0.3)} {f(h * 0.35)} {f(w * 0.22)} {f(h * 0.52)}", hi, 3)
    if style == "afro":
        body = path(f"M 6 {f(h * 0.7)} Q 4 4 {f(w / 2)} 4 Q {f(w - 4)} 4 {f(w - 6)} {f(h * 0.7)} Q {f(w / 2)} {f(h * 0.4)} 6 {f(h * 0.7)} Z", c)
        for i in range(5):
            body += circle(w * (0.18 + 0.16 * i), h * 0.5 - (5 if i % 2 else 0), 13, c)
        return body + path(f"M 14 {f(h * 0.5)} Q {f(w / 2)} 10 {f(w - 14)} {f(h * 0.5)}", c, stroke=None)
    if style == "curly":
        body = path(f"M 10 {f(h - 6)} Q 6 10 {f(w / 2)} 10 Q {f(w - 6)} 10 {f(w - 10)} {f(h - 6)} Z", c)
        for i in range(8):
            x = w * (0.1 + 0.114 * i)
            body += circle(x, h * 0.55 + (6 if i % 2 else -4), 12, c)
        for i in range(5):
            body += circle(w * (0.22 + 0.14 * i), h * 0.25, 12, c)
        return body
    if style in ("bun", "ponytail", "manbun", "sport"):
        body = path(f"M 10 {f(h - 2)} Q 6 {f(h * 0.3)} {f(w / 2)} {f(h * 0.3)} Q {f(w - 6)} {f(h * 0.3)} {f(w - 10)} {f(h - 2)} "
                    f"Q {f(w * 0.8)} {f(h * 0.6)} {f(w / 2)} {f(h * 0.56)} Q {f(w * 0.2)} {f(h * 0.6)} 10 {f(h - 2)} Z", c)
        if style in ("bun", "manbun"):
            r = 20 if style == "bun" else 15
            body = circle(w / 2, h * 0.3 - r + 6, r, c) + stroke_path(f"M {f(w / 2 - r + 6)} {f(h * 0.3 - r)} q {f(r - 6)} 8 {f(2 * r - 12)} 0", dark, 3) + body
        body += stroke_path(f"M {f(w * 0.3)} {f(h * 0.4)} Q {f(w / 2)} {f(h * 0.34)} {f(w * 0.7)} {f(h * 0.4)}", hi, 3)
        if style == "sport":
            band = s.get("headband", "#ff4f8b")
            body += path(f"M 12 {f(h * 0.66)} Q {f(w / 2)} {f(h * 0.4)} {f(w - 12)} {f(h * 0.66)} L {f(w - 14)} {f(h * 0.84)} "
                         f"Q {f(w / 2)} {f(h * 0.58)} 14 {f(h * 0.84)} Z", band)
        return body
    if style == "perm":
        body = path(f"M 10 {f(h * 0.9)} Q 8 8 {f(w / 2)} 8 Q {f(w - 8)} 8 {f(w - 10)} {f(h * 0.9)} Q {f(w / 2)} {f(h * 0.5)} 10 {f(h * 0.9)} Z",
                    c, stroke=None)
        for i in range(6):
            body += circle(w * (0.14 + 0.144 * i), h * 0.62 - (6 if i % 2 else 0), 13, c)
        for i in range(4):
            body += circle(w * (0.26 + 0.16 * i), h * 0.32, 15, c)
        for i in range(2):
            body += circle(w * (0.4 + 0.2 * i), h * 0.14, 12, c)
        return body
    if style == "balding":
        return (path(f"M 12 {f(h)} Q 8 {f(h * 0.62)} 22 {f(h * 0.55)} Q 26 {f(h * 0.8)} 24 {f(h)} Z", c)
                + path(f"M {f(w - 12)} {f(h)} Q {f(w - 8)} {f(h * 0.62)} {f(w - 22)} {f(h * 0.55)} Q {f(w - 26)} {f(h * 0.8)} {f(w - 24)} {f(h)} Z", c)
                + stroke_path(f"M {f(w * 0.4)} {f(h * 0.55)} Q {f(w / 2)} {f(h * 0.3)} {f(w * 0.62)} {f(h * 0.5)}", c, 3))
    if style == "sides":
        return (path(f"M 8 {f(h)} Q 6 {f(h * 0.55)} 24 {f(h * 0.5)} L 32 {f(h)} Z", c)
                + path(f"M {f(w - 8)} {f(h)} Q {f(w - 6)} {f(h * 0.55)} {f(w - 24)} {f(h * 0.5)} L {f(w - 32)} {f(h)} Z", c))
    raise ValueError(style)


def hair_back(w, h, s):
    style, c = s["hair"], s["hairColour"]
    dark = shade(c, 0.8)
    if style == "afro":
        body = ""
        for i in range(12):
            import math
            a = math.pi * 2 * i / 12
            body += circle(w / 2 + math.cos(a) * (w / 2 - 22), h / 2 + math.sin(a) * (h / 2 - 22), 22, c)
        return body + ellipse(w / 2, h / 2, w / 2 - 20, h / 2 - 20, c, stroke=None)
    if style == "long":
        return path(f"M 14 30 Q 10 4 {f(w / 2)} 4 Q {f(w - 10)} 4 {f(w - 14)} 30 L {f(w - 6)} {f(h - 10)} Q {f(w * 0.75)} {f(h)} "
                    f"{f(w / 2)} {f(h - 14)} Q {f(w * 0.25)} {f(h)} 6 {f(h - 10)} Z", c) + \
            stroke_path(f"M {f(w * 0.2)} 60 L {f(w * 0.16)} {f(h - 20)} M {f(w * 0.8)} 60 L {f(w * 0.84)} {f(h - 20)}", dark, 3)
    if style == "bob":
        return path(f"M 10 30 Q 8 4 {f(w / 2)} 4 Q {f(w - 8)} 4 {f(w - 10)} 30 L {f(w - 4)} {f(h - 8)} Q {f(w / 2)} {f(h + 2)} 4 {f(h - 8)} Z", c)
    if style == "ponytail" or style == "sport":
        return path(f"M {f(w * 0.72)} 30 Q {f(w - 4)} 40 {f(w - 10)} {f(h * 0.7)} Q {f(w - 14)} {f(h - 4)} {f(w * 0.78)} {f(h - 8)} "
                    f"Q {f(w * 0.86)} {f(h * 0.6)} {f(w * 0.66)} 44 Z", c) + \
            circle(w * 0.72, 36, 9, s.get("hairTie", "#e84a7a"))
    if style == "perm":
        body = ""
        for i in range(7):
            body += circle(w * (0.1 + 0.133 * i), h * 0.75, 16, c)
        return ellipse(w / 2, h * 0.5, w / 2 - 8, h / 2 - 14, c) + body
    raise ValueError(style)


HAS_BACK_HAIR = {"afro", "long", "bob", "ponytail", "sport", "perm"}


# --- Hats

def hat(w, h, s):
    kind, c = s["hat"]
    t = s.get("hatTrim", "#3a2a25")
    dark = shade(c, 0.78)
    if kind == "safari":
        return (ellipse(w / 2, h - 18, w / 2 - 4, 14, dark)
                + path(f"M 30 {f(h - 18)} Q 32 12 {f(w / 2)} 10 Q {f(w - 32)} 12 {f(w - 30)} {f(h - 18)} Z", c)
                + rect(31, h - 36, w - 62, 12, t, r=3, sw=3))
    if kind == "pilot":
        return (path(f"M 18 {f(h * 0.62)} Q 16 10 {f(w / 2)} 8 Q {f(w - 16)} 10 {f(w - 18)} {f(h * 0.62)} Z", c)
                + rect(24, h * 0.58, w - 48, 16, shade(c, 0.65), r=4)
                + path(f"M 28 {f(h * 0.58 + 14)} Q {f(w / 2)} {f(h + 2)} {f(w - 28)} {f(h * 0.58 + 14)} Z", "#1c1c24")
                + path(f"M {f(w / 2 - 16)} {f(h * 0.35)} L {f(w / 2)} {f(h * 0.25)} L {f(w / 2 + 16)} {f(h * 0.35)} L {f(w / 2)} {f(h * 0.48)} Z",
                       t, sw=2.5))
    if kind == "bucket":
        return (path(f"M 8 {f(h - 8)} L 30 16 Q {f(w / 2)} 6 {f(w - 30)} 16 L {f(w - 8)} {f(h - 8)} Q {f(w / 2)} {f(h + 4)} 8 {f(h - 8)} Z", c)
                + path(f"M 28 {f(h - 30)} Q {f(w / 2)} {f(h - 20)} {f(w - 28)} {f(h - 30)}", "none", stroke=t, sw=8)
                + "".join(circle(w * x, h * 0.4, 3, dark, stroke=None) for x in (0.35, 0.5, 0.65)))
    if kind == "baseball":
        return (path(f"M 22 {f(h - 14)} Q 20 8 {f(w / 2)} 8 Q {f(w - 20)} 8 {f(w - 22)} {f(h - 14)} Z", c)
                + path(f"M {f(w / 2)} 8 L {f(w / 2)} {f(h - 16)}", "none", stroke=dark, sw=3)
                + circle(w / 2, 10, 5, t, sw=2.5)
                + path(f"M 14 {f(h - 16)} Q {f(w / 2)} {f(h - 28)} {f(w - 14)} {f(h - 16)} Q {f(w - 8)} {f(h - 2)} {f(w / 2)} {f(h - 4)} "
                       f"Q 8 {f(h - 2)} 14 {f(h - 16)} Z", dark)
                + ellipse(w / 2, h * 0.45, 13, 11, t, sw=2.5))
    if kind == "tophat":
        return (ellipse(w / 2, h - 12, w / 2 - 6, 11, c)
                + rect(w / 2 - 40, 6, 80, h - 18, c, r=5)
                + rect(w / 2 - 40, h - 36, 80, 13, t, r=2, sw=3)
                + line(w / 2 - 26, 16, w / 2 - 26, h - 42, mix(c, "#ffffff", 0.3), 4))
    if kind == "fedora":
        return (ellipse(w / 2, h - 14, w / 2 - 4, 12, dark)
                + path(f"M 32 {f(h - 16)} L 38 22 Q {f(w / 2)} 36 {f(w - 38)} 22 L {f(w - 32)} {f(h - 16)} Z", c)
                + path(f"M {f(w / 2 - 18)} 28 Q {f(w / 2)} 40 {f(w / 2 + 18)} 28", "none", stroke=dark, sw=3)
                + rect(34, h - 32, w - 68, 12, t, r=2, sw=3))
    raise ValueError(kind)


# --- Body

def torso(w, h, s):
    c = s["top"]
    t = s.get("trim", "#ffffff")
    dark = shade(c, 0.8)
    fat = s.get("fat", False)
    kind = s["topKind"]
    skin = s["skin"]
    neck = rect(w / 2 - 15, 0, 30, 22, shade(skin, SKIN_SHADE), r=6, sw=3)
    if fat:
        outline = (f"M 22 10 Q {f(w / 2)} 2 {f(w - 22)} 10 Q {f(w - 4)} 24 {f(w - 3)} {f(h * 0.62)} Q {f(w - 4)} {f(h - 4)} {f(w / 2)} {f(h - 2)} "
                   f"Q 4 {f(h - 4)} 3 {f(h * 0.62)} Q 4 24 22 10 Z")
    else:
        outline = (f"M 14 10 Q {f(w / 2)} 2 {f(w - 14)} 10 Q {f(w - 4)} 16 {f(w - 6)} {f(h * 0.5)} L {f(w - 10)} {f(h - 6)} "
                   f"Q {f(w / 2)} {f(h + 2)} 10 {f(h - 6)} L 6 {f(h * 0.5)} Q 4 16 14 10 Z")
    body = ""
    # side shade
    body += path(f"M {f(w - 14)} 14 Q {f(w - 2)} {f(h * 0.5)} {f(w - 10)} {f(h - 8)} Q {f(w - 18)} {f(h * 0.5)} {f(w - 14)} 14 Z",
                 dark, stroke=None)
    cx = w / 2
    if kind == "safari":
        body += path(f"M {f(cx - 24)} 8 L {f(cx)} 30 L {f(cx + 24)} 8", shade(c, 0.9), sw=3)
        body += rect(cx - 36, 36, 24, 22, shade(c, 0.9), r=3, sw=3) + rect(cx + 12, 36, 24, 22, shade(c, 0.9), r=3, sw=3)
        body += line(cx, 30, cx, h - 14, dark, 3) + "".join(circle(cx, 44 + 16 * i, 3, t, stroke=None) for i in range(3))
        body += rect(8, h - 22, w - 16, 12, "#6b4a2a", r=3, sw=3) + rect(cx - 9, h - 24, 18, 16, "#d9b24a", r=3, sw=2.5)
    elif kind == "tee":
        body += path(f"M {f(cx - 18)} 8 Q {f(cx)} 24 {f(cx + 18)} 8", "none", stroke=t, sw=5)
        star = s.get("print", "#ffffff")
        body += path(f"M {f(cx)} {f(h * 0.35)} L {f(cx + 7)} {f(h * 0.5)} L {f(cx + 22)} {f(h * 0.52)} L {f(cx + 10)} {f(h * 0.62)} "
                     f"L {f(cx + 14)} {f(h * 0.78)} L {f(cx)} {f(h * 0.68)} L {f(cx - 14)} {f(h * 0.78)} L {f(cx - 10)} {f(h * 0.62)} "
                     f"L {f(cx - 22)} {f(h * 0.52)} L {f(cx - 7)} {f(h * 0.5)} Z", star, sw=3)
    elif kind == "hawaii":
        body += path(f"M {f(cx - 22)} 8 L {f(cx)} 34 L {f(cx + 22)} 8", shade(skin, SKIN_SHADE), sw=3)
        for i, (x, y) in enumerate([(0.25, 0.35), (0.7, 0.3), (0.4, 0.62), (0.78, 0.66), (0.2, 0.8), (0.55, 0.88)]):
            fx, fy = w * x, h * y
            body += "".join(circle(fx + dx, fy + dy, 6, t, stroke=None) for dx, dy in ((0, -6), (6, 0), (0, 6), (-6, 0)))
            body += circle(fx, fy, 3.5, s.get("print", "#ffd84a"), stroke=None)
        body += line(cx, 34, cx, h - 8, dark, 3)
    elif kind == "pilot":
        body += path(f"M {f(cx - 20)} 8 L {f(cx)} 40 L {f(cx + 20)} 8 Z", "#ffffff", sw=3)
        body += path(f"M {f(cx - 5)} 18 L {f(cx + 5)} 18 L {f(cx + 7)} 44 L {f(cx)} 52 L {f(cx - 7)} 44 Z", "#1c1c24", sw=2)
        body += path(f"M {f(cx - 26)} 8 L {f(cx - 6)} 50 L {f(cx - 10)} {f(h - 8)}", "none", stroke=dark, sw=4)
        body += path(f"M {f(cx + 26)} 8 L {f(cx + 6)} 50 L {f(cx + 10)} {f(h - 8)}", "none", stroke=dark, sw=4)
        body += "".join(circle(cx + dx, 64 + 16 * i, 4, t, sw=2) for i in range(3) for dx in (-14, 14))
        body += path(f"M {f(w * 0.2)} 34 l 10 -6 l 10 6 l 10 -6 l 0 6 l -30 0 Z", t, sw=2)
    elif kind == "vest_trek":
        body += path(f"M {f(cx - 16)} 8 L {f(cx)} 26 L {f(cx + 16)} 8", s.get("shirt", "#f1e6c8"), sw=3)
        body += path(f"M 12 12 L {f(cx - 8)} 24 L {f(cx - 8)} {f(h - 6)} L 12 {f(h - 8)} Z", t, sw=3)
        body += path(f"M {f(w - 12)} 12 L {f(cx + 8)} 24 L {f(cx + 8)} {f(h - 6)} L {f(w - 12)} {f(h - 8)} Z", t, sw=3)
        body += rect(18, h * 0.55, 22, 18, shade(t, 0.85), r=3, sw=2.5) + rect(w - 40, h * 0.55, 22, 18, shade(t, 0.85), r=3, sw=2.5)
        # camera on its strap
        body += stroke_path(f"M 20 10 L {f(cx - 4)} {f(h * 0.45)} M {f(w - 20)} 10 L {f(cx + 4)} {f(h * 0.45)}", "#3a2a25", 4)
        body += rect(cx - 20, h * 0.4, 40, 28, "#2f3640", r=5, sw=3) + circle(cx, h * 0.4 + 15, 9, "#8fb7d8", sw=3) + \
            rect(cx + 8, h * 0.4 - 5, 8, 6, "#2f3640", r=2, sw=2)
    elif kind == "suit":
        body += path(f"M {f(cx - 20)} 8 L {f(cx)} {f(h * 0.6)} L {f(cx + 20)} 8 Z", "#ffffff", sw=3)
        body += path(f"M {f(cx - 5)} 16 L {f(cx + 5)} 16 L {f(cx + 7)} {f(h * 0.45)} L {f(cx)} {f(h * 0.55)} L {f(cx - 7)} {f(h * 0.45)} Z",
                     t, sw=2)
        body += path(f"M {f(cx - 28)} 8 L {f(cx - 4)} {f(h * 0.62)} L {f(cx - 20)} {f(h * 0.4)} Z", dark, sw=3)
        body += path(f"M {f(cx + 28)} 8 L {f(cx + 4)} {f(h * 0.62)} L {f(cx + 20)} {f(h * 0.4)} Z", dark, sw=3)
        body += circle(cx, h * 0.72, 4, "#1a1a1a", stroke=None)
    elif kind == "jersey":
        body += path(f"M {f(cx - 18)} 8 L {f(cx)} 28 L {f(cx + 18)} 8", "none", stroke=t, sw=6)
        body += line(cx, 28, cx, h - 8, t, 4)
        body += "".join(circle(cx + 7, 40 + 18 * i, 3, t, stroke=None) for i in range(3))
        body += f'<text x="{f(cx - 28)}" y="{f(h * 0.68)}" font-family="DejaVu Sans" font-weight="bold" font-size="30" fill="{t}" stroke="{OUTLINE}" stroke-width="2">2</text>'
        body += f'<text x="{f(cx + 10)}" y="{f(h * 0.68)}" font-family="DejaVu Sans" font-weight="bold" font-size="30" fill="{t}" stroke="{OUTLINE}" stroke-width="2">4</text>'
        body += "".join(line(10, h * y, w - 10, h * y, t, 3) for y in (0.9,))
    elif kind == "jacket":
        body += path(f"M {f(cx - 24)} 4 L {f(cx - 26)} 20 L {f(cx)} 26 L {f(cx + 26)} 20 L {f(cx + 24)} 4", t, sw=3)
        body += line(cx, 26, cx, h - 8, shade(c, 0.6), 4) + "".join(line(cx - 4, 36 + 10 * i, cx + 4, 36 + 10 * i, "#d0d4dc", 2) for i in range(7))
        body += rect(14, h * 0.62, 24, 6, dark, r=2, stroke=None) + rect(w - 38, h * 0.62, 24, 6, dark, r=2, stroke=None)
        body += rect(8, h - 18, w - 16, 10, shade(c, 0.7), r=4, sw=3)
    elif kind == "blazer":
        body += path(f"M {f(cx - 20)} 8 L {f(cx)} {f(h * 0.55)} L {f(cx + 20)} 8 Z", s.get("shirt", "#fbeff2"), sw=3)
        body += path(f"M {f(cx - 28)} 8 L {f(cx - 3)} {f(h * 0.6)} L {f(cx - 22)} {f(h * 0.38)} Z", dark, sw=3)
        body += path(f"M {f(cx + 28)} 8 L {f(cx + 3)} {f(h * 0.6)} L {f(cx + 22)} {f(h * 0.38)} Z", dark, sw=3)
        body += "".join(circle(cx - 14 + 28 * (i / 6), 16 + 14 * (1 - ((i - 3) / 3) ** 2), 4, "#fbf6ea", sw=1.5) for i in range(7))
        body += circle(cx, h * 0.7, 4, t, sw=2) + circle(cx, h * 0.84, 4, t, sw=2)
    elif kind == "tux":
        body += path(f"M {f(cx - 20)} 8 L {f(cx)} {f(h * 0.7)} L {f(cx + 20)} 8 Z", "#ffffff", sw=3)
        body += path(f"M {f(cx - 18)} 12 L {f(cx)} 20 L {f(cx + 18)} 12 L {f(cx + 18)} 30 L {f(cx)} 22 L {f(cx - 18)} 30 Z", t, sw=2.5)
        body += "".join(circle(cx, 38 + 14 * i, 2.5, "#1a1a1a", stroke=None) for i in range(3))
        body += path(f"M {f(cx - 28)} 8 L {f(cx - 3)} {f(h * 0.72)} L {f(cx - 24)} {f(h * 0.4)} Z", shade(c, 0.7), sw=3)
        body += path(f"M {f(cx + 28)} 8 L {f(cx + 3)} {f(h * 0.72)} L {f(cx + 24)} {f(h * 0.4)} Z", shade(c, 0.7), sw=3)
        body += stroke_path(f"M {f(w * 0.72)} {f(h * 0.55)} Q {f(w * 0.8)} {f(h * 0.7)} {f(w * 0.86)} {f(h * 0.56)}", "#e0b84a", 3)
        body += path(f"M {f(w * 0.72)} {f(h * 0.38)} l 6 -8 l 6 8 Z", "#ffffff", sw=2)
    elif kind == "dress":
        body += path(f"M {f(cx - 22)} 6 Q {f(cx)} 34 {f(cx + 22)} 6", shade(skin, SKIN_SHADE), sw=3)
        body += path(f"M 8 {f(h - 24)} Q {f(cx)} {f(h - 14)} {f(w - 8)} {f(h - 24)} L {f(w - 8)} {f(h - 12)} Q {f(cx)} {f(h - 2)} 8 {f(h - 12)} Z",
                     t, sw=3)
        body += circle(cx, h - 16, 8, t, sw=3)
        if s.get("necklace"):
            body += stroke_path(f"M {f(cx - 18)} 10 Q {f(cx)} 34 {f(cx + 18)} 10", s["necklace"], 3) + circle(cx, 30, 5, s["necklace"], sw=2)
    elif kind == "stripes":
        for i in range(6):
            body += rect(6, 16 + i * 18, w - 12, 8, t, r=2, stroke=None)
        body += path(f"M {f(cx - 16)} 6 Q {f(cx)} 20 {f(cx + 16)} 6", "none", stroke=dark, sw=4)
        body += line(w * 0.28, 8, w * 0.3, h - 8, s.get("braces", "#b23a3a"), 8) + line(w * 0.72, 8, w * 0.7, h - 8, s.get("braces", "#b23a3a"), 8)
        body += circle(w * 0.3, h * 0.62, 4, "#e0b84a", sw=2) + circle(w * 0.7, h * 0.62, 4, "#e0b84a", sw=2)
    elif kind == "sweater":
        body += path(f"M {f(cx - 20)} 6 L {f(cx - 6)} 22 L {f(cx)} 14 L {f(cx + 6)} 22 L {f(cx + 20)} 6", s.get("shirt", "#ffffff"), sw=3)
        body += rect(8, h * 0.42, w - 16, 16, t, r=3, sw=2.5)
        body += "".join(path(f"M {f(14 + 16 * i)} {f(h * 0.42 + 8)} l 6 -5 l 6 5 l -6 5 Z", c, stroke=None) for i in range(int((w - 24) / 16)))
        body += rect(8, h - 18, w - 16, 11, dark, r=4, sw=3)
    elif kind == "checked":
        for i in range(1, 6):
            body += line(w * i / 6, 10, w * i / 6, h - 6, t, 5)
        for i in range(1, 6):
            body += line(8, h * i / 6, w - 8, h * i / 6, t, 5)
        body += path(f"M {f(cx - 20)} 6 L {f(cx - 4)} 22 L {f(cx)} 14 L {f(cx + 4)} 22 L {f(cx + 20)} 6", shade(c, 0.9), sw=3)
        body += rect(cx + 10, 32, 22, 20, c, r=2, sw=2.5) + line(cx + 16, 26, cx + 16, 40, "#3a7bd5", 4) + line(cx + 24, 26, cx + 24, 40, "#d53a3a", 4)
        body += line(cx, 22, cx, h - 6, dark, 3)
    elif kind == "hoodie":
        body += path(f"M {f(cx - 30)} 4 Q {f(cx)} 34 {f(cx + 30)} 4", dark, sw=3)
        body += line(cx - 8, 20, cx - 10, 46, t, 3) + line(cx + 8, 20, cx + 10, 46, t, 3)
        body += path(f"M {f(w * 0.22)} {f(h * 0.62)} L {f(w * 0.78)} {f(h * 0.62)} L {f(w * 0.86)} {f(h - 12)} L {f(w * 0.14)} {f(h - 12)} Z",
                     dark, sw=3)
        body += circle(cx, h * 0.42, 11, t, sw=2.5) + path(f"M {f(cx - 5)} {f(h * 0.42)} l 4 4 l 7 -8", "none", stroke=c, sw=3)
        if s.get("headphones"):
            hp = s["headphones"]
            body += stroke_path(f"M 18 14 Q {f(cx)} 46 {f(w - 18)} 14", hp, 6) + circle(20, 14, 10, hp, sw=3) + circle(w - 20, 14, 10, hp, sw=3)
    elif kind == "plaid":
        for i in range(1, 5):
            body += line(w * i / 5, 8, w * i / 5, h - 6, t, 8)
        for i in range(1, 5):
            body += line(8, h * i / 5, w - 8, h * i / 5, t, 8)
        for i in range(1, 5):
            body += line(w * i / 5 + 6, 8, w * i / 5 + 6, h - 6, shade(t, 0.7), 2)
        body += path(f"M {f(cx - 22)} 6 L {f(cx - 4)} 22 L {f(cx)} 12 L {f(cx + 4)} 22 L {f(cx + 22)} 6", shade(c, 0.85), sw=3)
        body += line(w * 0.3, 8, w * 0.3, h - 8, s.get("braces", "#6b4a2a"), 7) + line(w * 0.7, 8, w * 0.7, h - 8, s.get("braces", "#6b4a2a"), 7)
    elif kind == "coat":
        body += path(f"M {f(cx - 26)} 4 Q {f(cx - 30)} 30 {f(cx - 4)} 34 L {f(cx)} 20 L {f(cx + 4)} 34 Q {f(cx + 30)} 30 {f(cx + 26)} 4 Z",
                     t, sw=3)
        body += "".join(circle(cx - 12 + 24 * (i / 6), 12 + 14 * (1 - ((i - 3) / 3) ** 2), 4, "#fbf6ea", sw=1.5) for i in range(7))
        body += "".join(circle(cx, 50 + 20 * i, 6, shade(c, 0.7), sw=2.5) for i in range(3))
        body += circle(w * 0.26, h * 0.42, 7, "#e0b84a", sw=2.5) + circle(w * 0.26, h * 0.42, 3, "#c23a6a", stroke=None)
        body += rect(14, h * 0.7, 24, 16, dark, r=3, sw=2.5) + rect(w - 38, h * 0.7, 24, 16, dark, r=3, sw=2.5)
    elif kind == "sport":
        body += path(f"M {f(cx - 14)} 4 L {f(cx - 16)} 18 L {f(cx)} 22 L {f(cx + 16)} 18 L {f(cx + 14)} 4", t, sw=3)
        body += line(cx, 22, cx, h - 8, "#f4f4f4", 4)
        body += path(f"M 10 20 L 24 20 L 20 {f(h - 8)} L 10 {f(h - 8)} Z", t, stroke=None)
        body += path(f"M {f(w - 10)} 20 L {f(w - 24)} 20 L {f(w - 20)} {f(h - 8)} L {f(w - 10)} {f(h - 8)} Z", t, stroke=None)
        body += path(f"M {f(cx + 12)} {f(h * 0.38)} l 14 -6 l -4 12 Z", t, sw=2)
    elif kind == "swimsuit":
        body += path(f"M 4 4 L {f(w - 4)} 4 L {f(w - 4)} {f(h * 0.34)} Q {f(cx)} {f(h * 0.46)} 4 {f(h * 0.34)} Z",
                     skin, stroke=None)
        body += path(f"M 6 {f(h * 0.34)} Q {f(cx)} {f(h * 0.46)} {f(w - 6)} {f(h * 0.34)}", "none", stroke=OUTLINE, sw=3)
        body += line(w * 0.3, 4, w * 0.32, h * 0.38, c, 6) + line(w * 0.7, 4, w * 0.68, h * 0.38, c, 6)
        for i, (x, y) in enumerate([(0.25, 0.55), (0.55, 0.5), (0.8, 0.62), (0.4, 0.72), (0.7, 0.84), (0.22, 0.88)]):
            body += circle(w * x, h * y, 5, t, stroke=None)
        body += path(f"M {f(cx - 10)} {f(h * 0.44)} q 10 8 20 0", "none", stroke=t, sw=4)
    elif kind == "pinstripe":
        for i in range(1, 9):
            body += line(w * i / 9, 10, w * i / 9, h - 6, t, 2)
        body += path(f"M {f(cx - 20)} 8 L {f(cx)} {f(h * 0.5)} L {f(cx + 20)} 8 Z", s.get("shirt", "#c03a3a"), sw=3)
        body += path(f"M {f(cx - 28)} 8 L {f(cx - 3)} {f(h * 0.55)} L {f(cx - 22)} {f(h * 0.36)} Z", dark, sw=3)
        body += path(f"M {f(cx + 28)} 8 L {f(cx + 3)} {f(h * 0.55)} L {f(cx + 22)} {f(h * 0.36)} Z", dark, sw=3)
        body += stroke_path(f"M {f(cx - 14)} 10 Q {f(cx)} 40 {f(cx + 14)} 10", "#e0b84a", 4)
        body += circle(cx, 36, 6, "#e0b84a", sw=2)
        body += path(f"M {f(w * 0.7)} {f(h * 0.36)} l 4 -10 l 4 10 l 4 -10 l 2 10 Z", "#ffffff", sw=2)
    else:
        raise ValueError(kind)
    clip = f"torso{kind}{int(w)}{int(h)}"
    return (neck + path(outline, c) + f'<clipPath id="{clip}"><path d="{outline}"/></clipPath>'
            + f'<g clip-path="url(#{clip})">{body}</g>' + path(outline, "none"))


def skirt(w, h, s):
    c = s.get("skirt", s["top"])
    return path(f"M 14 4 L {f(w - 14)} 4 L {f(w - 2)} {f(h - 8)} Q {f(w / 2)} {f(h + 2)} 2 {f(h - 8)} Z", c) + \
        path(f"M {f(w * 0.62)} 8 L {f(w * 0.72)} {f(h - 6)} L {f(w - 6)} {f(h - 10)} L {f(w - 16)} 6 Z", shade(c, 0.82), stroke=None)


def upper_arm(w, h, s):
    sleeve = s.get("sleeve", s["top"])
    if s.get("shortSleeves"):
        return rect(4, 2, w - 8, h - 6, s["skin"], r=(w - 8) / 2) + rect(1, 0, w - 2, h * 0.55, sleeve, r=10)
    return rect(2, 0, w - 4, h - 2, sleeve, r=(w - 4) / 2.2)


def fore_arm(w, h, s):
    if s.get("shortSleeves"):
        return rect(4, 2, w - 8, h - 4, s["skin"], r=(w - 8) / 2)
    sleeve = s.get("sleeve", s["top"])
    cuff = s.get("cuff", shade(sleeve, 0.8))
    return rect(3, 0, w - 6, h - 4, sleeve, r=(w - 6) / 2.2) + rect(1, h - 16, w - 2, 12, cuff, r=5, sw=3)


def hand(w, h, s):
    c = s.get("gloves", s["skin"])
    return (ellipse(w / 2, h / 2 + 1, w / 2 - 3, h / 2 - 4, c)
            + ellipse(w * 0.22, h * 0.38, 6, 8, c, sw=3))


def leg(w, h, s):
    kind = s["bottom"]
    c = s.get("pants", s.get("skirt", s["top"]))
    dark = shade(c, 0.82)
    if kind == "shorts":
        return rect(5, 2, w - 10, h - 4, s["skin"], r=(w - 10) / 2) + rect(1, 0, w - 2, h * 0.42, c, r=8) + \
            line(w / 2, 6, w / 2, h * 0.36, dark, 2.5)
    if kind == "skirt":
        legc = s.get("tights", s["skin"])
        return rect(6, 2, w - 12, h - 4, legc, r=(w - 12) / 2)
    if kind == "leggings":
        return rect(4, 0, w - 8, h - 2, c, r=(w - 8) / 2.4) + line(w * 0.8, 6, w * 0.8, h - 8, s.get("trim", "#ffffff"), 3)
    body = rect(2, 0, w - 4, h - 2, c, r=8) + rect(w * 0.58, 4, w * 0.3, h - 10, dark, r=4, stroke=None)
    if kind == "jeans":
        body += stroke_path(f"M {f(w * 0.5)} 6 L {f(w * 0.5)} {f(h - 6)}", mix(c, "#ffffff", 0.35), 2)
        body += rect(2, h - 14, w - 4, 10, shade(c, 0.9), r=3, sw=2.5)
    return body


def shoe(w, h, s):
    kind = s.get("shoeKind", "shoe")
    c = s["shoes"]
    if kind == "sneaker":
        return (path(f"M 4 {f(h - 6)} L 4 9 Q 4 3 13 3 L {f(w * 0.55)} 3 Q {f(w - 3)} 7 {f(w - 3)} {f(h - 8)} L {f(w - 3)} {f(h - 6)} Z", c)
                + rect(3, h - 10, w - 6, 8, "#f4f4f4", r=3, sw=3)
                + line(w * 0.3, 9, w * 0.55, 9, "#ffffff", 3))
    if kind == "boot":
        return (path(f"M 6 {f(h - 6)} L 6 2 L {f(w * 0.5)} 2 L {f(w * 0.55)} {f(h * 0.45)} Q {f(w - 2)} {f(h * 0.5)} {f(w - 3)} {f(h - 6)} Z", c)
                + rect(4, h - 9, w - 8, 7, shade(c, 0.6), r=2, sw=2.5))
    if kind == "heel":
        return (path(f"M 8 {f(h - 8)} Q 6 6 16 5 L {f(w * 0.6)} 8 Q {f(w - 3)} 10 {f(w - 4)} {f(h - 6)} L 12 {f(h - 6)} Z", c)
                + rect(6, h - 10, 8, 9, shade(c, 0.6), r=2, sw=2))
    return (path(f"M 4 {f(h - 5)} L 4 9 Q 4 4 12 4 L {f(w * 0.55)} 4 Q {f(w - 3)} 7 {f(w - 3)} {f(h - 9)} L {f(w - 3)} {f(h - 5)} Z", c)
            + rect(4, h - 9, w - 7, 4, shade(c, 0.6), r=1, stroke=None)
            + ellipse(w * 0.62, 10, 6, 3, mix(c, "#ffffff", 0.35), stroke=None))


def shadow(w, h):
    return ellipse(w / 2, h / 2, w / 2 - 2, h / 2 - 2, "#3a2418", stroke=None, extra=' opacity="0.28"')


def highlight(w, h):
    return (ellipse(w / 2, h / 2, w / 2 - 4, h / 2 - 4, "#ff3b3b", stroke=None, extra=' opacity="0.35"')
            + ellipse(w / 2, h / 2, w / 2 - 6, h / 2 - 6, "none", stroke="#ff3b3b", sw=6))


# --- Bags (a look's luggage, also what Zev carries to the room)

def bag(w, h, kind, c, t):
    dark = shade(c, 0.78)
    if kind == "flight":  # a wheeled flight case with its handle up
        return (rect(w / 2 - 14, 2, 28, 30, "none", r=4, sw=5)
                + rect(8, 28, w - 16, h - 44, c, r=10)
                + rect(w - 30, 34, 14, h - 56, dark, r=5, stroke=None)
                + rect(8, 28 + (h - 44) * 0.45, w - 16, 10, t, r=2, sw=3)
                + circle(20, h - 10, 8, "#2a2a2a", sw=3) + circle(w - 20, h - 10, 8, "#2a2a2a", sw=3))
    if kind == "backpack":
        return (path(f"M {f(w / 2 - 16)} 14 Q {f(w / 2)} -2 {f(w / 2 + 16)} 14", "none", stroke="#3a2a25", sw=6)
                + rect(6, 12, w - 12, h - 16, c, r=18)
                + rect(14, h * 0.5, w - 28, h * 0.38, dark, r=8)
                + line(14, h * 0.5 + 10, w - 14, h * 0.5 + 10, t, 4)
                + rect(10, 22, w - 20, 14, t, r=5, sw=3)
                + ellipse(w / 2, 8, 18, 7, "#9b7b4e", sw=3))
    if kind == "duffel":
        return (path(f"M {f(w * 0.25)} {f(h * 0.35)} Q {f(w / 2)} 2 {f(w * 0.75)} {f(h * 0.35)}", "none", stroke="#2a2a2a", sw=6)
                + rect(4, h * 0.3, w - 8, h * 0.66, c, r=h * 0.3)
                + rect(4, h * 0.55, w - 8, 10, t, r=2, stroke=None)
                + circle(w * 0.5, h * 0.62, 14, "#ffffff", sw=3)
                + stroke_path(f"M {f(w * 0.5 - 9)} {f(h * 0.62 - 9)} q 6 9 0 18 M {f(w * 0.5 + 9)} {f(h * 0.62 - 9)} q -6 9 0 18", "#d23a3a", 2.5))
    if kind == "messenger":
        return (path(f"M 10 {f(h * 0.3)} Q {f(w / 2)} -4 {f(w - 10)} {f(h * 0.3)}", "none", stroke="#3a2a25", sw=6)
                + rect(4, h * 0.28, w - 8, h * 0.68, c, r=8)
                + path(f"M 4 {f(h * 0.32)} L {f(w - 4)} {f(h * 0.32)} L {f(w - 4)} {f(h * 0.6)} Q {f(w / 2)} {f(h * 0.7)} 4 {f(h * 0.6)} Z", dark)
                + rect(w / 2 - 7, h * 0.56, 14, 12, "#d9b24a", r=2, sw=2.5)
                + circle(w * 0.25, h * 0.8, 8, t, sw=2.5) + rect(w * 0.62, h * 0.74, 16, 12, "#7bd389", r=2, sw=2))
    if kind == "gym":
        return (path(f"M {f(w * 0.28)} {f(h * 0.4)} Q {f(w / 2)} 4 {f(w * 0.72)} {f(h * 0.4)}", "none", stroke="#2a2a2a", sw=6)
                + path(f"M 6 {f(h * 0.4)} L {f(w - 6)} {f(h * 0.4)} Q {f(w - 2)} {f(h - 4)} {f(w / 2)} {f(h - 4)} Q 2 {f(h - 4)} 6 {f(h * 0.4)} Z", c)
                + line(10, h * 0.5, w - 10, h * 0.5, t, 4)
                + path(f"M {f(w * 0.35)} {f(h * 0.62)} L {f(w * 0.65)} {f(h * 0.62)} L {f(w * 0.58)} {f(h * 0.8)} L {f(w * 0.42)} {f(h * 0.8)} Z", t, sw=2.5))
    if kind == "suitcase":
        return (rect(w / 2 - 14, 2, 28, 16, "none", r=6, sw=5)
                + rect(4, 14, w - 8, h - 18, c, r=8)
                + rect(4, 14 + (h - 18) * 0.4, w - 8, 8, dark, r=2, stroke=None)
                + rect(w * 0.22, 10, 8, h - 10, t, r=2, sw=2) + rect(w * 0.72, 10, 8, h - 10, t, r=2, sw=2))
    raise ValueError(kind)
