"""A small toolkit for the game's flat vector art: a canvas measured in scene units
(100 pixels to the unit), y up from the sprite's pivot, shapes with the game's warm
outline, and colour helpers.
"""

PX = 100.0
STROKE = 4.0


def _rgb(color):
    color = color.lstrip("#")
    return [int(color[i:i + 2], 16) for i in (0, 2, 4)]


def _hex(rgb):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(c)))) for c in rgb)


def shade(color, factor=0.78):
    """The colour darker (factor below 1) for sides and shadows."""
    return _hex([c * factor for c in _rgb(color)])


def tint(color, amount=0.35):
    """The colour lighter, mixed with white by the amount."""
    return _hex([c + (255 - c) * amount for c in _rgb(color)])


def mix(a, b, t=0.5):
    ra, rb = _rgb(a), _rgb(b)
    return _hex([x + (y - x) * t for x, y in zip(ra, rb)])


class Canvas:
    """A sprite of w x h units whose pivot is at (pivot x, pivot y) of its size; the
    drawing coordinates have their origin at the pivot, x right and y up."""

    def __init__(self, w, h, pivot=(0.5, 0.0), outline="#4a3226", scale=1.0):
        """scale draws everything that much bigger (the outline keeps its width)."""
        self.k = scale
        self.w, self.h = w * scale, h * scale
        self.pivot = pivot
        self.outline = outline
        self.items = []
        self.W = int(round(self.w * PX))
        self.H = int(round(self.h * PX))
        self.ox = pivot[0] * w
        self.oy = pivot[1] * h

    # --- Coordinates (a length in units is self.k * PX pixels)
    def X(self, x):
        return (x + self.ox) * PX * self.k

    def Y(self, y):
        return self.H - (y + self.oy) * PX * self.k

    def L(self, length):
        return length * PX * self.k

    def _style(self, fill, stroke, width, opacity=None):
        stroke = self.outline if stroke is True else stroke
        parts = ['fill="%s"' % (fill or "none")]
        if stroke:
            parts.append('stroke="%s" stroke-width="%.1f" stroke-linejoin="round" stroke-linecap="round"'
                         % (stroke, width))
        if opacity is not None:
            parts.append('opacity="%.2f"' % opacity)
        return " ".join(parts)

    # --- Shapes (positions and sizes in units)
    def rect(self, x, y, w, h, fill, r=0.06, stroke=True, width=STROKE, opacity=None):
        """A rectangle by its lower-left corner."""
        self.items.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" %s/>' % (
            self.X(x), self.Y(y + h), self.L(w), self.L(h), self.L(r), self._style(fill, stroke, width, opacity)))

    def ellipse(self, cx, cy, rx, ry, fill, stroke=True, width=STROKE, opacity=None):
        self.items.append('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" %s/>' % (
            self.X(cx), self.Y(cy), self.L(rx), self.L(ry), self._style(fill, stroke, width, opacity)))

    def circle(self, cx, cy, r, fill, stroke=True, width=STROKE, opacity=None):
        self.ellipse(cx, cy, r, r, fill, stroke, width, opacity)

    def poly(self, points, fill, stroke=True, width=STROKE, opacity=None, closed=True):
        pts = " ".join("%.1f,%.1f" % (self.X(x), self.Y(y)) for x, y in points)
        tag = "polygon" if closed else "polyline"
        self.items.append('<%s points="%s" %s/>' % (tag, pts, self._style(fill if closed else None, stroke, width,
                                                                          opacity)))

    def line(self, x1, y1, x2, y2, color=True, width=STROKE):
        self.poly([(x1, y1), (x2, y2)], None, stroke=color, width=width, closed=False)

    def path(self, d, fill, stroke=True, width=STROKE, opacity=None):
        """A path in units: commands with unit coordinates, written as (command, x, y, ...)."""
        out = []
        for cmd in d:
            letter, nums = cmd[0], cmd[1:]
            coords = []
            for i in range(0, len(nums), 2):
                coords.append("%.1f,%.1f" % (self.X(nums[i]), self.Y(nums[i + 1])))
            out.append(letter + " ".join(coords))
        self.items.append('<path d="%s" %s/>' % (" ".join(out), self._style(fill, stroke, width, opacity)))

    def shadow(self, cx, cy, rx, ry, opacity=0.22):
        """A soft floor shadow (the one gradient the art allows)."""
        self.items.append(
            '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="url(#soft)" opacity="%.2f"/>' % (
                self.X(cx), self.Y(cy), self.L(rx), self.L(ry), opacity))

    def svg(self):
        defs = ('<defs><radialGradient id="soft"><stop offset="0" stop-color="#2a1a10" stop-opacity="1"/>'
                '<stop offset="1" stop-color="#2a1a10" stop-opacity="0"/></radialGradient></defs>')
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s%s</svg>\n'
                % (self.W, self.H, self.W, self.H, defs, "".join(self.items)))
