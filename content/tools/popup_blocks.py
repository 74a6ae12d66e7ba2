"""The building blocks of the popups' templates (the system popups and the ones in their
look): an object, which always writes its components and writes its active flag last;
an image, sliced when given a border; a rect placed by its anchor; a picture; a text by
key and its labelled object; the title ribbon, the cream panel and a popup of one panel.

The field order of what they return is the order the templates are written in, so a
script that moves onto these blocks writes the same files as before."""
from palette import TEXT_BROWN, WHITE
from ui_blocks import rect

STRETCH = rect((0, 0), (1, 1), (0.5, 0.5), (0, 0))


def obj(name, r, components=(), children=(), active=True):
    o = {"name": name, "rect": r, "components": list(components)}
    if children:
        o["children"] = list(children)
    if not active:
        o["active"] = False
    return o


def image(sprite, border=None, **extra):
    c = {"type": "Image", "sprite": sprite}
    if border:
        c["imageType"] = "sliced"
        c["border"] = border
    c.update(extra)
    return c


def ref(path):
    return {"ref": path}


def at(anchor, size, pos=(0, 0), pivot=(0.5, 0.5)):
    return rect(anchor, anchor, pivot, size, pos)


def picture(name, sprite, size, pos=(0, 0), anchor=(0.5, 0.5), active=True, **extra):
    return obj(name, at(anchor, size, pos), [image(sprite, preserveAspect=True, raycastTarget=False, **extra)],
               active=active)


def text(key, size, color=TEXT_BROWN, wrap=False, align="center", min_size=14):
    """A text that shrinks to fit; without a key it starts empty (code fills it)."""
    c = {"type": "Text", "fontSize": size, "color": color, "alignment": align, "verticalAlignment": "middle",
         "raycastTarget": False, "bestFit": True, "minFontSize": min_size, "maxFontSize": size}
    if key is None:
        c["text"] = ""
    else:
        c["key"] = key
    if wrap:
        c["wrap"] = True
    return c


def label(name, key, size, box, pos, anchor=(0.5, 1), color=TEXT_BROWN, wrap=False, align="center", min_size=14):
    return obj(name, at(anchor, box, pos), [text(key, size, color, wrap, align, min_size)])


def panel(children, size=(640, 400)):
    return obj("Panel", rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), size),
               [image("ui_panel", [32, 34, 32, 30])], children)


def popup_template(name, component, children, size=(640, 400)):
    """A popup of one cream panel; COMPONENT holds the popup's fields."""
    fields = {"type": name}
    fields.update(component)
    return {"objects": [obj(name, STRETCH, [fields], [panel(children, size)])]}


def ribbon(path_title, key, min_size=14):
    """The title ribbon across the panel's top edge; its title is the object at PATH_TITLE."""
    name = path_title.rsplit("/", 1)[-1]
    return obj(name + "Ribbon", at((0.5, 1), (520, 92), (0, 4)), [image("ui_ribbon", [60, 20, 60, 20])], [
        obj(name, rect((0, 0), (1, 1), (0.5, 0.5), (-120, -34), (0, 6)), [text(key, 34, WHITE, min_size=min_size)])])
