#!/usr/bin/env python3
"""Writes the developer's test panes of a running level (content/resources/Adm/), which
the developer lessons put over the level:

- AdmItemTestPane: a dark bar along the bottom of the screen with the selected item and
  its tier(s) above a scrollbar between a left and a right button; the scrollbar's
  handle takes one step of the track;
- AdmSkinsTestPane: a dark panel at the left under the level's top bar with the search field, the
  reset button and the expand toggle over the scrolling list of skins found;
- AdmSkinsTestRow: one skin found, its name on a button and a check mark while the skin
  is dressed.

The panes draw over the level's screen and under its popups."""

import os

from palette import WHITE
from popup_blocks import STRETCH, at, obj, ref
from tool_files import write_if_changed
from ui_blocks import dump, rect

HERE = os.path.dirname(os.path.abspath(__file__))
RESOURCES = os.path.normpath(os.path.join(HERE, "..", "resources"))

ROOT = [
    {"type": "Canvas", "overrideSorting": True, "sortingOrder": "highlight"},
    {"type": "CanvasScaler", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5},
]
DARK = [0.08, 0.08, 0.1, 0.8]
BUTTON = [0.3, 0.3, 0.36, 1]
HANDLE = [0.95, 0.75, 0.25, 1]


def label(text, size):
    return {"type": "Text", "text": text, "fontSize": size, "color": WHITE, "alignment": "center",
            "verticalAlignment": "middle", "raycastTarget": False}


def button(name, caption, x):
    return obj(name, at((0.5, 0), (80, 56), (x, 44)), [{"type": "Image", "color": BUTTON}, {"type": "Btn"}],
               [obj("Text", STRETCH, [label(caption, 36)])])


def item_test_pane():
    path = "AdmItemTestPane/Pane"
    bar = obj("Scrollbar", at((0.5, 0), (520, 40), (0, 44)), [
        {"type": "Image", "color": BUTTON},
        {"type": "Slider", "value": 0, "handleRect": ref(path + "/Scrollbar/Handle")},
    ], [obj("Handle", rect((0, 0), (0, 1), (0.5, 0.5), (40, 0)), [{"type": "Image", "color": HANDLE,
                                                                     "raycastTarget": False}])])
    pane = obj("Pane", rect((0.5, 0), (0.5, 0), (0.5, 0), (760, 130), (0, 8)), [{"type": "Image", "color": DARK}], [
        obj("Item", at((0.5, 1), (720, 44), (0, -26)), [label("", 30)]),
        button("Left", "<", -320),
        bar,
        button("Right", ">", 320),
    ])
    return {"objects": [obj("AdmItemTestPane", STRETCH, ROOT + [
        {"type": "AdmItemTestPane", "btnLeft": ref(path + "/Left"), "btnRight": ref(path + "/Right"),
         "scrollbar": ref(path + "/Scrollbar"), "itemTxt": ref(path + "/Item")},
    ], [pane])]}


def skins_test_pane():
    path = "AdmSkinsTestPane/Pane"
    scroll = path + "/Results"
    content = scroll + "/Content"
    search = obj("Search", rect((0, 1), (1, 1), (0, 1), (-150, 50), (10, -10)), [
        {"type": "Image", "color": [1, 1, 1, 0.15]},
        {"type": "TextField", "textView": ref(path + "/Search/Text"), "placeholder": ref(path + "/Search/Placeholder")},
    ], [
        obj("Text", rect((0, 0), (1, 1), (0.5, 0.5), (-20, -8)), [dict(label("", 26), alignment="left")]),
        obj("Placeholder", rect((0, 0), (1, 1), (0.5, 0.5), (-20, -8)), [
            dict(label("search skins", 24), alignment="left", color=[0.7, 0.7, 0.7, 1])]),
    ])
    reset = obj("Reset", at((1, 1), (70, 50), (-100, -35)), [
        {"type": "Image", "color": BUTTON}, {"type": "BtnText", "buttonText": ref(path + "/Reset/Label")},
    ], [obj("Label", STRETCH, [label("Reset", 22)])])
    expand = obj("Expand", at((1, 1), (50, 50), (-35, -35)), [
        {"type": "Image", "color": BUTTON},
        {"type": "Toggle", "graphic": ref(path + "/Expand/On"), "isOn": False},
    ], [obj("On", at((0.5, 0.5), (26, 26)), [{"type": "Image", "color": HANDLE, "raycastTarget": False}])])
    results = obj("Results", rect((0, 0), (1, 1), (0.5, 0.5), (-20, -90), (0, -35)), [
        {"type": "RectMask2D"},
        {"type": "ScrollRect", "content": ref(content), "viewport": ref(scroll), "horizontal": False,
         "vertical": True, "movementType": "clamped"},
    ], [obj("Content", rect((0, 1), (1, 1), (0.5, 1), (0, 0)), [
        {"type": "VerticalLayoutGroup", "spacing": 4, "childControlWidth": True, "childControlHeight": True,
         "childForceExpandWidth": True, "childForceExpandHeight": False},
        {"type": "ContentSizeFitter", "verticalFit": "preferredSize"},
    ], active=False)])
    # Below the level's top bar, at the left.
    pane = obj("Pane", rect((0, 1), (0, 1), (0, 1), (460, 120), (10, -100)), [{"type": "Image", "color": DARK}],
               [search, reset, expand, results])
    return {"objects": [obj("AdmSkinsTestPane", STRETCH, ROOT + [
        {"type": "AdmSkinsTestPane", "selfPane": ref(path), "searchInput": ref(path + "/Search"),
         "resetBtn": ref(path + "/Reset"), "expandBtn": ref(path + "/Expand"), "resultsContainer": ref(content)},
    ], [pane])]}


def skins_test_row():
    return {"objects": [obj("AdmSkinsTestRow", at((0.5, 1), (420, 40)), [
        {"type": "LayoutElement", "preferredHeight": 40, "minHeight": 40},
        {"type": "AdmSkinsTestRow", "btn": ref("AdmSkinsTestRow/Button"), "checkIcon": ref("AdmSkinsTestRow/Check")},
    ], [
        obj("Button", rect((0, 0), (1, 1), (0, 0.5), (-50, 0)), [
            {"type": "Image", "color": BUTTON}, {"type": "BtnText", "buttonText": ref("AdmSkinsTestRow/Button/Label")},
        ], [obj("Label", rect((0, 0), (1, 1), (0.5, 0.5), (-16, 0)), [dict(label("", 20), alignment="left")])]),
        obj("Check", at((1, 0.5), (30, 30), (-20, 0)), [{"type": "Image", "color": HANDLE, "raycastTarget": False}]),
    ])]}


def main():
    for name, data in (("AdmItemTestPane", item_test_pane()), ("AdmSkinsTestPane", skins_test_pane()),
                       ("AdmSkinsTestRow", skins_test_row())):
        write_if_changed(os.path.join(RESOURCES, "Adm", name + ".json"), dump(data))


if __name__ == "__main__":
    main()
