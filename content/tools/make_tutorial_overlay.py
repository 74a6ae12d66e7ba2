#!/usr/bin/env python3
"""Writes the tutorial's overlay (Screen/Tutorial/TutorialOverlay): the shade with its
two cut-out areas and their pointing hands, the transparent blocker, the step
decorations, the nine places of the speaker and the message panel (the avatar's half
figure and the two balloons, one opening to each side); its pictures
(content/art/sprites/tutorial/) and sprite list (content/art/sheets/tutorial.json).

The layer's own units count from its lower-left corner: the areas are anchored there
with their pivot there, so an area's position is the lower-left corner of its cut-out.
The look follows ART.md: a dark warm shade with soft holes, the balloon in the cream
panel style with the body face."""

import json
import os
import re

from palette import CREAM, OUTLINE, TEXT_BROWN
from popup_blocks import STRETCH, image, obj, ref
from tool_files import write_if_changed
from ui_blocks import at, dump, rect, svg, text

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.normpath(os.path.join(HERE, ".."))
RESOURCES = os.path.join(CONTENT, "resources")
SPRITES = os.path.join(CONTENT, "art", "sprites")
SHEET = os.path.join(CONTENT, "art", "sheets", "tutorial.json")

ROOT = "TutorialOverlay"
SHADE = [0.09, 0.05, 0.03, 0.66]
HINT_BROWN = [0.56, 0.42, 0.27, 1]
PANEL = (660, 250)
AVATAR = (230, 250)
BALLOON = (430, 210)
MARGIN = 16
PLACES = ["UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight", "LowerLeft",
          "LowerCenter", "LowerRight"]

# --- pictures ---------------------------------------------------------------------


def tail():
    """The balloon's tail, pointing left at the speaker; the right balloon's."""
    return svg('  <path d="M60 4 L6 30 L60 56 Z" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>\n'
               '  <path d="M62 8 L62 52" stroke="%s" stroke-width="6"/>' % (CREAM, OUTLINE, CREAM), 64, 60)


def hand():
    """A mitten hand pointing down, its fingertip at the bottom centre."""
    return svg(
        '  <path d="M38 96 C30 84 22 72 22 58 L22 40 C22 34 30 32 34 38 L34 12 C34 4 46 4 46 12 L46 36 '
        'C46 30 56 30 56 38 C56 32 66 32 66 40 C66 34 76 34 76 42 L76 64 C76 78 68 88 62 96 Z" '
        'transform="rotate(180 49 54)" fill="#FFE2C2" stroke="%s" stroke-width="4" stroke-linejoin="round"/>\n'
        '  <path d="M40 100 L60 100" stroke="%s" stroke-width="4" stroke-linecap="round" '
        'transform="rotate(180 50 54)"/>' % (OUTLINE, OUTLINE), 100, 108)


def inner_svg(text):
    """The part's picture: its size, its view box and what it draws."""
    head = re.search(r"<svg[^>]*>", text).group(0)
    width = float(re.search(r'width="([0-9.]+)"', head).group(1))
    height = float(re.search(r'height="([0-9.]+)"', head).group(1))
    box = re.search(r'viewBox="([^"]+)"', head)
    view = box.group(1) if box else "0 0 %g %g" % (width, height)
    return view, text[text.index(head) + len(head):text.rindex("</svg>")]


# The half figure: from the middle of the body up, in scene units of the skeleton.
HALF_TOP, HALF_BOTTOM, HALF_WIDTH = 1.74, 0.6, 1.04
HALF_SCALE = 220  # pixels to the unit
FACE_SLOTS = ("torso", "top", "arm_r", "hand_r", "glove_r", "sleeve_r", "arm_l", "hand_l", "glove_l", "sleeve_l",
              "head", "lips", "eyes", "brows", "glasses", "hair", "hat")


def half_figure(char):
    """Zev or Zidudi from the waist up, put together from the figure's own parts where
    its skeleton places them (arms hanging, the face as the game shows it)."""
    with open(os.path.join(RESOURCES, "Skeletons", char + ".json")) as f:
        skeleton = json.load(f)
    bones = {}
    for bone in skeleton["bones"]:
        px, py = bones.get(bone.get("parent"), (0.0, 0.0))
        bones[bone["name"]] = (px + bone.get("x", 0.0), py + bone.get("y", 0.0))
    attachments = skeleton["skins"][0]["attachments"]
    slots = {slot["name"]: slot for slot in skeleton["slots"]}
    body = []
    for slot in skeleton["slots"]:
        name = slot["name"]
        if name not in FACE_SLOTS or not slot.get("attachment"):
            continue
        part = attachments[name][slot["attachment"]]
        bx, by = bones[slots[name]["bone"]]
        cx, cy = bx + part["x"], by + part["y"]
        w, h = part["width"], part["height"]
        path = os.path.join(SPRITES, "characters", char.lower(), part["region"] + ".svg")
        with open(path) as f:
            view, drawn = inner_svg(f.read())
        left = (cx - w / 2 + HALF_WIDTH / 2) * HALF_SCALE
        top = (HALF_TOP - (cy + h / 2)) * HALF_SCALE
        body.append('  <svg x="%.1f" y="%.1f" width="%.1f" height="%.1f" viewBox="%s" preserveAspectRatio="none">%s</svg>'
                    % (left, top, w * HALF_SCALE, h * HALF_SCALE, view, drawn))
    width = round(HALF_WIDTH * HALF_SCALE)
    height = round((HALF_TOP - HALF_BOTTOM) * HALF_SCALE)
    return svg("\n".join(body), width, height)


ART = {"tutorial/balloon_tail": tail(), "tutorial/hand": hand(), "tutorial/zev": half_figure("Zev"),
       "tutorial/zidudi": half_figure("Zidudi")}

# --- the template -----------------------------------------------------------------


def place_position(name):
    """Each place is a point where the panel, centred on it, stays on screen."""
    column = {"Left": 0, "Center": 0.5, "Right": 1}[[k for k in ("Left", "Center", "Right") if name.endswith(k)][0]]
    row = {"Upper": 1, "Middle": 0.5, "Lower": 0}[[k for k in ("Upper", "Middle", "Lower") if name.startswith(k)][0]]
    x = {0: PANEL[0] / 2 + MARGIN, 0.5: 0, 1: -PANEL[0] / 2 - MARGIN}[column]
    y = {0: PANEL[1] / 2 + MARGIN, 0.5: 0, 1: -PANEL[1] / 2 - MARGIN}[row]
    return (column, row), (x, y)


def area(index):
    path = "%s/Highlights/Area%d" % (ROOT, index)
    return obj("Area%d" % index, rect((0, 0), (0, 0), (0, 0), (100, 100)), [
        {"type": "Image", "color": [1, 1, 1, 0], "raycastTarget": True},
        {"type": "Btn", "colorTint": False},
        {"type": "HighlightArea", "selfRect": ref(path), "selfBtn": ref(path), "pointerIconObj": ref(path + "/Hand")},
    ], [
        # Its fingertip just above the element's middle, bobbing up and back.
        obj("Hand", rect((0.5, 0.5), (0.5, 0.5), (0.5, 0), (72, 78), (0, 6)),
            [image("tutorial/hand", preserveAspect=True, raycastTarget=False),
             {"type": "PointerBob", "amplitude": 16, "period": 0.9}], active=False),
    ], active=False)


def balloon(side):
    name = "%sBalloon" % side
    path = "%s/MessageLayer/MessagePanel/%s" % (ROOT, name)
    x = PANEL[0] / 2 - BALLOON[0] / 2
    pos = (x, 0) if side == "Right" else (-x, 0)
    corner_x = -BALLOON[0] / 2 - 22 if side == "Right" else BALLOON[0] / 2 + 22
    corner = obj("Corner", at((0.5, 0.5), (0.5, 0.5), (48, 45), (corner_x, -30)),
                 [image("tutorial/balloon_tail", raycastTarget=False)])
    if side == "Left":
        corner["scale"] = [-1, 1, 1]
    return obj(name, at((0.5, 0.5), (0.5, 0.5), BALLOON, pos), [
        image("ui_panel", [32, 34, 32, 30], raycastTarget=False),
        {"type": "CanvasGroup", "blocksRaycasts": False},
        {"type": "MessageBalloon", "selfGroup": ref(path), "selfRect": ref(path), "messageTxt": ref(path + "/Text"),
         "tapHintTxt": ref(path + "/TapHint"), "cornerObj": ref(path + "/Corner")},
    ], [
        corner,
        obj("Text", rect((0, 0), (1, 1), (0.5, 0.5), (-48, -74), (0, 14)),
            [text(26, TEXT_BROWN, wrap=True, min_size=16)]),
        obj("TapHint", rect((0, 0), (1, 0), (0.5, 0), (-48, 30), (0, 16)), [text(18, HINT_BROWN, min_size=12)]),
    ])


def avatar_side():
    path = ROOT + "/MessageLayer/MessagePanel/Avatar"
    x = -PANEL[0] / 2 + AVATAR[0] / 2
    return obj("Avatar", STRETCH, [{"type": "CanvasGroup", "blocksRaycasts": False}], [
        obj("Zev", at((0.5, 0.5), (0.5, 0.5), AVATAR, (x, 0)),
            [image("tutorial/zev", preserveAspect=True, raycastTarget=False)]),
        obj("Zidudi", at((0.5, 0.5), (0.5, 0.5), AVATAR, (x, 0)),
            [image("tutorial/zidudi", preserveAspect=True, raycastTarget=False)]),
    ]), path


def message_layer():
    layer = ROOT + "/MessageLayer"
    panel_path = layer + "/MessagePanel"
    avatar, avatar_path = avatar_side()
    places = []
    for name in PLACES:
        anchor, pos = place_position(name)
        places.append(obj(name, at(anchor, (0.5, 0.5), (0, 0), pos)))
    panel = obj("MessagePanel", at((0.5, 0.5), (0.5, 0.5), PANEL), [
        {"type": "MessagePanel", "selfRect": ref(panel_path), "avatarRect": ref(avatar_path),
         "avatarGroup": ref(avatar_path), "avatarZevObj": ref(avatar_path + "/Zev"),
         "avatarZidudiObj": ref(avatar_path + "/Zidudi"), "leftBalloon": ref(panel_path + "/LeftBalloon"),
         "rightBalloon": ref(panel_path + "/RightBalloon")}], [avatar, balloon("Left"), balloon("Right")])
    return obj("MessageLayer", STRETCH, [
        {"type": "MessageLayer", "avatarPlaces": ref(layer + "/Places"),
         "defaultPlace": ref(layer + "/Places/MiddleCenter"), "messagePanel": ref(panel_path)}], [
        obj("Places", STRETCH, [], places), panel], active=False)


def overlay():
    highlights = ROOT + "/Highlights"
    layer = obj("Highlights", STRETCH, [
        {"type": "CanvasGroup"},
        {"type": "ShadingImage", "raycastTarget": False},
        {"type": "HighlightsOverlay", "selfGroup": ref(highlights), "selfImg": ref(highlights),
         "borderWidth": 2, "softBorder": True, "drawBorder": True, "borderColor": [1, 0.96, 0.87, 0.9],
         "baseColor": SHADE, "transparentColor": [0, 0, 0, 0],
         "areas": [ref(highlights + "/Area0"), ref(highlights + "/Area1")], "padding": 14}],
        [area(0), area(1)])
    root = obj(ROOT, STRETCH, [
        {"type": "Canvas", "overrideSorting": True, "sortingOrder": "tutorialOverlay"},
        {"type": "CanvasScaler", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5},
        {"type": "CanvasGroup"},
        {"type": ROOT, "selfGroup": ref(ROOT), "screenBlockerObj": ref(ROOT + "/ScreenBlocker"),
         "highlights": ref(highlights), "stepSkins": ref(ROOT + "/StepSkins"),
         "messageLayer": ref(ROOT + "/MessageLayer"), "selfBtn": ref(ROOT + "/ScreenButton"), "selfRect": ref(ROOT)},
    ], [
        # Under everything else: every tap that misses a highlight area lands here.
        obj("ScreenButton", STRETCH, [{"type": "Image", "color": [0, 0, 0, 0], "raycastTarget": True},
                                      {"type": "Btn", "colorTint": False, "playSound": False}]),
        obj("ScreenBlocker", STRETCH, [{"type": "Image", "color": [0, 0, 0, 0], "raycastTarget": False}],
            active=False),
        layer,
        obj("StepSkins", STRETCH),
        message_layer(),
    ])
    return {"objects": [root]}


def outputs():
    """Every file the script writes: its path -> its text."""
    files = {os.path.join(SPRITES, key + ".svg"): text_ for key, text_ in ART.items()}
    files[SHEET] = dump({"sprites": {key: {} for key in sorted(ART)}})
    files[os.path.join(RESOURCES, "Screen", "Tutorial", "TutorialOverlay.json")] = dump(overlay())
    return files


def main():
    for path, text_ in outputs().items():
        write_if_changed(path, text_)


if __name__ == "__main__":
    main()
