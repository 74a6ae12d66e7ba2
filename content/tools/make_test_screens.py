#!/usr/bin/env python3
"""Writes the developer test screens' templates (content/resources/Screen/Test/), which
the admin panel's popups tab opens over the game:

- SafeAreaTestScreen: a dim cover over the whole screen, which is its button, with the
  text the screen writes every frame (its resolution and the platform's safe area);
- TransparencyTestScreen: a faint cover, its button, with three overlapping
  half-transparent squares and a frame that show how the screen's layers blend.

A tap anywhere on either removes it.

And the popup of the automated test runs' real taps (content/resources/TestRealTapPopup),
shown in the popup wrapper: a fade layer, hidden unless the run asks for it, and a panel
that is one big button, which closes the popup."""

import os

from palette import WHITE
from popup_blocks import STRETCH, at, obj, ref
from tool_files import write_if_changed
from ui_blocks import dump

HERE = os.path.dirname(os.path.abspath(__file__))
RESOURCES = os.path.normpath(os.path.join(HERE, "..", "resources"))

ROOT = [
    # Over every popup and the tutorial's overlay: nothing covers what is tested.
    {"type": "Canvas", "overrideSorting": True, "sortingOrder": "systemErrorPopup"},
    {"type": "CanvasScaler", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5},
]


def cover(alpha, children):
    return obj("Button", STRETCH, [{"type": "Image", "color": [0, 0, 0, alpha]}, {"type": "Btn"}], children)


def safe_area_screen():
    info = obj("Info", at((0.5, 0.5), (1000, 200)), [
        {"type": "Text", "text": "", "fontSize": 36, "color": WHITE, "alignment": "center",
         "verticalAlignment": "middle", "raycastTarget": False, "wrap": True}])
    return {"objects": [obj("SafeAreaTestScreen", STRETCH, ROOT + [
        {"type": "SafeAreaTestScreen", "selfBtn": ref("SafeAreaTestScreen/Button"),
         "infoTxt": ref("SafeAreaTestScreen/Button/Info")},
    ], [cover(0.6, [info])])]}


def square(name, color, pos):
    return obj(name, at((0.5, 0.5), (240, 240), pos), [{"type": "Image", "color": color, "raycastTarget": False}])


def transparency_screen():
    frame = obj("Frame", at((0.5, 0.5), (520, 460)), [{"type": "Image", "color": [1, 1, 1, 0.25],
                                                     "raycastTarget": False}])
    squares = [square("Red", [1, 0, 0, 0.5], (-80, 60)), square("Green", [0, 1, 0, 0.5], (80, 60)),
               square("Blue", [0, 0, 1, 0.5], (0, -70))]
    return {"objects": [obj("TransparencyTestScreen", STRETCH, ROOT + [
        {"type": "TransparencyTestScreen", "selfBtn": ref("TransparencyTestScreen/Button")},
    ], [cover(0.25, [frame] + squares)])]}


def real_tap_popup():
    fade = obj("Fade", STRETCH, [{"type": "Image", "color": [0, 0, 0, 0.5], "raycastTarget": False}], active=False)
    target = obj("Target", at((0.5, 0.5), (180, 180)), [{"type": "Image", "color": [1, 0.3, 0.2, 1],
                                                         "raycastTarget": False}])
    button = obj("Button", at((0.5, 0.5), (360, 280)), [{"type": "Image", "color": [1, 1, 1, 0.9]}, {"type": "Btn"}],
                 [target])
    return {"objects": [obj("TestRealTapPopup", STRETCH, [
        {"type": "TestRealTapPopup", "btn": ref("TestRealTapPopup/Button"), "fade": ref("TestRealTapPopup/Fade")},
    ], [fade, button])]}


def main():
    for name, data in (("SafeAreaTestScreen", safe_area_screen()), ("TransparencyTestScreen", transparency_screen())):
        write_if_changed(os.path.join(RESOURCES, "Screen", "Test", name + ".json"), dump(data))
    write_if_changed(os.path.join(RESOURCES, "TestRealTapPopup.json"), dump(real_tap_popup()))


if __name__ == "__main__":
    main()
