"""The building blocks of the interface scripts' pictures and templates: an SVG page,
the rect of an object (anchored at a point or stretched over its parent), an object
with its components and children, the plain and sliced images, a text, references
below a root, and the JSON text a template is written as.

The field order of what they return is the order the templates are written in, so a
script that moves onto these blocks writes the same files as before."""
import json


def svg(body, w=128, h=None):
    h = h or w
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n</svg>\n'
            % (w, h, w, h, body))


def dump(data):
    return json.dumps(data, indent=1, ensure_ascii=False) + "\n"


def rect(anchor_min, anchor_max, pivot, size, position=(0, 0)):
    return {"anchorMin": list(anchor_min), "anchorMax": list(anchor_max), "pivot": list(pivot),
            "sizeDelta": list(size), "anchoredPosition": list(position)}


def at(anchor, pivot, size, position=(0, 0)):
    return rect(anchor, anchor, pivot, size, position)


def stretch(size=(0, 0), position=(0, 0)):
    return rect((0, 0), (1, 1), (0.5, 0.5), size, position)


def obj(name, rect_, components=(), children=(), active=True, scale=None, rotation=None):
    o = {"name": name}
    if not active:
        o["active"] = False
    o["rect"] = rect_
    if scale:
        o["scale"] = [scale, scale, 1]
    if rotation is not None:
        o["rotation"] = rotation
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def image(sprite, raycast=False, **extra):
    c = {"type": "Image", "sprite": sprite, "preserveAspect": True, "raycastTarget": raycast}
    c.update(extra)
    return c


def sliced(sprite, border, color=None, raycast=False):
    c = {"type": "Image", "sprite": sprite, "imageType": "sliced", "border": [border] * 4, "raycastTarget": raycast}
    if color:
        c["color"] = color
    return c


def text(size, color, key=None, value="", align="center", min_size=14, font=None, wrap=None, vertical="middle"):
    """A text that shrinks to fit: the text of KEY, else VALUE (code fills it). WRAP,
    when given, is written whether it is on or off."""
    c = {"type": "Text", "fontSize": size, "color": color, "alignment": align, "verticalAlignment": vertical,
         "raycastTarget": False, "bestFit": True, "minFontSize": min_size, "maxFontSize": size}
    if wrap is not None:
        c["wrap"] = wrap
    if font:
        c["font"] = font
    if key:
        c["key"] = key
    else:
        c["text"] = value
    return c


def refs(root):
    """References to ROOT's objects by their paths below it ("" is ROOT itself)."""
    return lambda path: {"ref": root + ("/" + path if path else "")}
