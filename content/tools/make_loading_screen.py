#!/usr/bin/env python3
"""Writes the loading screen's template (content/resources/LoadingScreen.json).

The screen covers everything from the first frame of the start-up until the hotel
view is built: hotel 1's warm cream with a teal band, the edition's name as the logo
(texts only: the desktop edition's and the phone edition's, one shown), and, once the
player is ready, the loading label, the percentage and the progress bar.

Run it after changing the look; the file it writes is what ships.
"""

import functools
import os

import ui_blocks
from popup_blocks import obj
from tool_files import write_if_changed
from ui_blocks import dump, rect, refs

CONTENT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RESOURCES = os.path.join(CONTENT, "resources")

CREAM = [0.98, 0.93, 0.82, 1]
TEAL = [0.13, 0.5, 0.5, 1]
TEAL_DARK = [0.09, 0.38, 0.39, 1]
BROWN = [0.353, 0.227, 0.102, 1]
WHITE = [1, 1, 1, 1]
ROOT = "LoadingScreen"

text = functools.partial(ui_blocks.text, min_size=16)
ref = refs(ROOT)


def logo(name, title, active):
    return obj(name, rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (900, 180), (0, 110)),
               [text(96, TEAL_DARK, value=title)], active=active)


def template():
    bar = obj("Progress", rect((0.5, 0), (0.5, 0), (0.5, 0.5), (560, 30), (0, 150)), [
        {"type": "Image", "sprite": "ui_slider_track", "imageType": "sliced", "border": [14, 12, 14, 12]},
        {"type": "Slider", "value": 0, "interactable": False, "fillRect": ref("Progress/Fill")},
    ], [obj("Fill", rect((0, 0), (0, 1), (0, 0.5), (0, 0)),
            [{"type": "Image", "sprite": "ui_slider_fill", "imageType": "sliced", "border": [14, 12, 14, 12],
              "raycastTarget": False}])], active=False)
    return {"objects": [obj(ROOT, rect((0, 0), (1, 1), (0.5, 0.5), (0, 0)), [
        {"type": "Canvas", "overrideSorting": True, "sortingOrder": "loadingScreen"},
        {"type": "CanvasScaler", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5},
        {"type": "Image", "color": CREAM},
        {"type": "LoadingScreenView", "logoBrindlewoodImg": ref("LogoBrindlewood"),
         "logoQuoravelleImg": ref("LogoQuoravelle"), "labelTxt": ref("Label"), "progressTxt": ref("Percent"),
         "progressSlider": ref("Progress")},
    ], [
        obj("Band", rect((0, 0), (1, 0), (0.5, 0), (0, 250)), [{"type": "Image", "color": TEAL}]),
        obj("BandEdge", rect((0, 0), (1, 0), (0.5, 0), (0, 10), (0, 250)), [{"type": "Image", "color": TEAL_DARK}]),
        logo("LogoBrindlewood", "Brindlewood", False),
        logo("LogoQuoravelle", "Quoravelle", True),
        obj("Label", rect((0.5, 0), (0.5, 0), (0.5, 0.5), (560, 60), (0, 200)),
            [text(36, WHITE, key="LoadingScreen.loadingLabel")], active=False),
        obj("Percent", rect((0.5, 0), (0.5, 0), (0.5, 0.5), (200, 50), (0, 100)), [text(32, WHITE, value="0%")]),
        bar,
    ])]}


def main():
    write_if_changed(os.path.join(RESOURCES, ROOT + ".json"), dump(template()))


if __name__ == "__main__":
    main()
