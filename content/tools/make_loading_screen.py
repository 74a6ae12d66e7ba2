#!/usr/bin/env python3
"""Writes the loading screen's template (content/resources/LoadingScreen.json).

The screen covers everything from the first frame of the start-up until the hotel
view is built: hotel 1's warm cream with a teal band, the title art (the hotel with
its bell and awning, the edition's name on a ribbon under it: the desktop edition's
and the phone edition's, one shown), and, once the player is ready, the loading
label and the framed progress bar with the percentage on it. Its pictures are in
content/art/sprites/loading/ (sheet content/art/sheets/loading.json).

Run it after changing the look; the file it writes is what ships.
"""

import functools
import os

import ui_blocks
from popup_blocks import obj
from tool_files import write_if_changed, write_svgs
from ui_blocks import dump, rect, refs, svg

CONTENT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RESOURCES = os.path.join(CONTENT, "resources")
SPRITES = os.path.join(CONTENT, "art", "sprites")
SHEET = os.path.join(CONTENT, "art", "sheets", "loading.json")

CREAM = [0.98, 0.93, 0.82, 1]
TEAL = [0.13, 0.5, 0.5, 1]
TEAL_DARK = [0.09, 0.38, 0.39, 1]
BROWN = [0.353, 0.227, 0.102, 1]
WHITE = [1, 1, 1, 1]
ROOT = "LoadingScreen"

text = functools.partial(ui_blocks.text, min_size=16)
ref = refs(ROOT)


SVGS = {
    # the hotel of the title: its roof, the striped awning over the door, the windows and the bell
    "loading/hotel": svg(
        '  <rect x="34" y="58" width="188" height="118" rx="6" fill="#FFF5DE" stroke="#5A3A1A" stroke-width="6"/>\n'
        '  <path d="M20 64 L128 14 L236 64 Z" fill="#C6452E" stroke="#5A3A1A" stroke-width="6" '
        'stroke-linejoin="round"/>\n'
        '  <rect x="56" y="80" width="34" height="30" rx="4" fill="#8FD3F4" stroke="#5A3A1A" stroke-width="4"/>\n'
        '  <rect x="166" y="80" width="34" height="30" rx="4" fill="#8FD3F4" stroke="#5A3A1A" stroke-width="4"/>\n'
        '  <rect x="56" y="124" width="34" height="30" rx="4" fill="#8FD3F4" stroke="#5A3A1A" stroke-width="4"/>\n'
        '  <rect x="166" y="124" width="34" height="30" rx="4" fill="#8FD3F4" stroke="#5A3A1A" stroke-width="4"/>\n'
        '  <rect x="106" y="118" width="44" height="58" rx="4" fill="#2F8F8A" stroke="#5A3A1A" stroke-width="4"/>\n'
        '  <path d="M96 104 L160 104 L154 118 L102 118 Z" fill="#FFFFFF" stroke="#5A3A1A" stroke-width="4" '
        'stroke-linejoin="round"/>\n'
        '  <path d="M110 104 L108 118 M124 104 L124 118 M138 104 L140 118" stroke="#C6452E" stroke-width="6"/>\n'
        '  <path d="M112 60 Q112 38 128 38 Q144 38 144 60 Z" fill="#FFC93C" stroke="#5A3A1A" stroke-width="4"/>\n'
        '  <rect x="106" y="58" width="44" height="8" rx="3" fill="#E0A21E" stroke="#5A3A1A" stroke-width="3"/>\n'
        '  <circle cx="128" cy="34" r="5" fill="#FFC93C" stroke="#5A3A1A" stroke-width="3"/>', 256, 190),
    # the frame of the progress bar
    "loading/bar_frame": svg(
        '  <rect x="3" y="3" width="58" height="58" rx="22" fill="#5A3A1A"/>\n'
        '  <rect x="7" y="7" width="50" height="50" rx="18" fill="#3E2810"/>', 64),
    # the bar's fill, orange with its light
    "loading/bar_fill": svg(
        '  <rect x="0" y="0" width="48" height="48" rx="16" fill="#E07B1A"/>\n'
        '  <rect x="0" y="0" width="48" height="36" rx="16" fill="#F5A03A"/>\n'
        '  <rect x="10" y="8" width="28" height="7" rx="3" fill="#FFFFFF" opacity="0.5"/>', 48),
}


def logo(name, title, active):
    """The edition's name on the teal ribbon under the hotel."""
    return obj(name, rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (760, 130), (0, 40)), [
        {"type": "Image", "sprite": "ui_ribbon", "imageType": "sliced", "border": [60, 20, 60, 20],
         "raycastTarget": False}], [
        obj("Name", rect((0, 0), (1, 1), (0.5, 0.5), (-160, -30), (0, 6)), [text(80, WHITE, value=title)])],
        active=active)


def template():
    # The framed bar; its fill spans the share loaded inside the frame's rim.
    bar = obj("Progress", rect((0.5, 0), (0.5, 0), (0.5, 0.5), (640, 52), (0, 120)), [
        {"type": "Image", "sprite": "loading/bar_frame", "imageType": "sliced", "border": [24, 24, 24, 24]},
        {"type": "Slider", "value": 0, "interactable": False, "fillRect": ref("Progress/FillArea/Fill")},
    ], [obj("FillArea", rect((0, 0), (1, 1), (0.5, 0.5), (-12, -12)), [], [
        obj("Fill", rect((0, 0), (0, 1), (0, 0.5), (0, 0)),
            [{"type": "Image", "sprite": "loading/bar_fill", "imageType": "sliced", "border": [16, 16, 16, 16],
              "raycastTarget": False}])])], active=False)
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
        obj("Hotel", rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (300, 222), (0, 222)),
            [{"type": "Image", "sprite": "loading/hotel", "preserveAspect": True, "raycastTarget": False}]),
        logo("LogoBrindlewood", "Brindlewood", False),
        logo("LogoQuoravelle", "Quoravelle", True),
        obj("Label", rect((0.5, 0), (0.5, 0), (0.5, 0.5), (560, 60), (0, 188)),
            [text(36, WHITE, key="LoadingScreen.loadingLabel")], active=False),
        bar,
        # Drawn over the bar, at its middle.
        obj("Percent", rect((0.5, 0), (0.5, 0), (0.5, 0.5), (200, 44), (0, 120)), [text(30, WHITE, value="0%")]),
    ])]}


def main():
    write_svgs(SPRITES, "loading", SVGS)
    write_if_changed(SHEET, dump({"sprites": {key: {} for key in sorted(SVGS)}}))
    write_if_changed(os.path.join(RESOURCES, ROOT + ".json"), dump(template()))


if __name__ == "__main__":
    main()
