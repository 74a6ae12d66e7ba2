#!/usr/bin/env python3
"""Writes the hotel view's HUD: the art of its buttons, gifts and badges
(content/art/sprites/hudview/), their sprite list (content/art/sheets/hud-view.json)
and the template Screen/HotelViewScreen.

The layout holds on a wide screen (1280 x 720) and on a tall phone (720 x 1560, where
the canvas is about 650 units wide): the value panes along the top (coins, gems,
lives, the coins and gems panes of make_hud_panes.py), the chapter bar under them,
the settings button and the admin button in the left column, the side buttons of the
live events and offers in the right column (a scroll when more than two show), and at
the bottom the upgrades button, the play button with the level number and the hotels
button. Each of the four groups slides off its own screen edge when a popup hides the
HUD. Everything lies inside the safe area.

Run from anywhere: python3 content/tools/make_hotel_view.py (after make_hud_panes.py).
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import highlight_table  # noqa: E402
from tool_files import write_if_changed, write_svgs  # noqa: E402
from make_hud_panes import NUMBERS_FONT, coins_pane, gems_pane, lives_pane, place  # noqa: E402

CONTENT = os.path.dirname(HERE)
SPRITES = os.path.join(CONTENT, "art", "sprites")
SHEET = os.path.join(CONTENT, "art", "sheets", "hud-view.json")
RESOURCES = os.path.join(CONTENT, "resources")

OUTLINE = "#5A3A1A"
CREAM = "#FFF5DE"
TEAL = "#2FB0AC"
TEAL_DARK = "#1D7977"
ORANGE = "#F59E2E"
ORANGE_DARK = "#C46F14"
RED = "#E2553B"
RED_DARK = "#A8321F"
GOLD = "#FFC93C"
GOLD_DARK = "#D99A12"
GREEN = "#4CC25E"

TEXT_BROWN = [0.353, 0.227, 0.102, 1]
WHITE = [1, 1, 1, 1]
ROOT = "HotelViewScreen"
PANE_SCALE = 0.76
SLOTS = 5


def svg(body, w=128, h=None):
    h = h or w
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n</svg>\n'
            % (w, h, w, h, body))


SVGS = {
    # The side buttons' disc: teal with its darker lip and the warm outline.
    "hudview/round": svg(
        f'  <circle cx="64" cy="68" r="58" fill="{TEAL_DARK}" stroke="{OUTLINE}" stroke-width="4"/>\n'
        f'  <circle cx="64" cy="62" r="58" fill="{TEAL}" stroke="{OUTLINE}" stroke-width="4"/>\n'
        '  <path d="M28 36 A46 46 0 0 1 64 18" fill="none" stroke="#9FE3DF" stroke-width="6" stroke-linecap="round"/>'),
    # The play button of a hard level: red, as the orange one of the popups.
    "hudview/button_hard": svg(
        f'  <rect x="3" y="5" width="90" height="56" rx="18" fill="{RED_DARK}" stroke="{OUTLINE}" stroke-width="3"/>\n'
        f'  <rect x="3" y="3" width="90" height="50" rx="18" fill="{RED}" stroke="{OUTLINE}" stroke-width="3"/>\n'
        '  <path d="M20 12 L76 12" stroke="#FFB3A3" stroke-width="4" stroke-linecap="round"/>', 96, 64),
    # A hammer over a star: the hotel's upgrades.
    "hudview/upgrades": svg(
        f'  <path d="M64 14 L76 46 L110 46 L83 66 L93 100 L64 80 L35 100 L45 66 L18 46 L52 46 Z" fill="{GOLD}"'
        f' stroke="{OUTLINE}" stroke-width="5" stroke-linejoin="round"/>\n'
        f'  <path d="M64 34 L70 52 L88 52 L74 62 L79 80 L64 70 L49 80 L54 62 L40 52 L58 52 Z" fill="#FFE28A"/>'),
    # Two small hotels side by side: my hotels.
    "hudview/hotels": svg(
        f'  <rect x="14" y="50" width="46" height="60" rx="5" fill="{CREAM}" stroke="{OUTLINE}" stroke-width="5"/>\n'
        f'  <path d="M8 54 L37 28 L66 54 Z" fill="{RED}" stroke="{OUTLINE}" stroke-width="5" stroke-linejoin="round"/>\n'
        f'  <rect x="68" y="40" width="48" height="70" rx="5" fill="{CREAM}" stroke="{OUTLINE}" stroke-width="5"/>\n'
        f'  <path d="M62 44 L92 16 L122 44 Z" fill="{ORANGE}" stroke="{OUTLINE}" stroke-width="5" stroke-linejoin="round"/>\n'
        f'  <rect x="28" y="84" width="18" height="26" fill="{TEAL_DARK}"/>\n'
        f'  <rect x="83" y="84" width="18" height="26" fill="{TEAL_DARK}"/>\n'
        f'  <rect x="76" y="54" width="12" height="12" fill="{TEAL}"/><rect x="97" y="54" width="12" height="12" fill="{TEAL}"/>'),
    # A gear: the settings.
    "hudview/settings": svg(
        ''.join(f'  <rect x="56" y="10" width="16" height="26" rx="4" fill="{CREAM}" stroke="{OUTLINE}" stroke-width="4"'
                f' transform="rotate({a} 64 64)"/>\n' for a in range(0, 360, 45))
        + f'  <circle cx="64" cy="64" r="36" fill="{CREAM}" stroke="{OUTLINE}" stroke-width="5"/>\n'
        f'  <circle cx="64" cy="64" r="14" fill="{TEAL}" stroke="{OUTLINE}" stroke-width="5"/>'),
    # A television with the play mark: the ad reel.
    "hudview/adreel": svg(
        f'  <path d="M44 14 L64 32 L84 14" fill="none" stroke="{OUTLINE}" stroke-width="6" stroke-linecap="round"/>\n'
        f'  <rect x="12" y="30" width="104" height="78" rx="14" fill="{CREAM}" stroke="{OUTLINE}" stroke-width="5"/>\n'
        f'  <rect x="24" y="42" width="80" height="54" rx="8" fill="{TEAL_DARK}"/>\n'
        f'  <path d="M56 56 L78 69 L56 82 Z" fill="{GOLD}" stroke="{OUTLINE}" stroke-width="3" stroke-linejoin="round"/>'),
    # A suit on its hanger: the wardrobe offer's packs.
    "hudview/wardrobe": svg(
        f'  <path d="M64 14 Q76 14 76 24 Q76 32 64 36" fill="none" stroke="{OUTLINE}" stroke-width="5" stroke-linecap="round"/>\n'
        f'  <path d="M64 36 L16 58 L112 58 Z" fill="none" stroke="{OUTLINE}" stroke-width="5" stroke-linejoin="round"/>\n'
        f'  <path d="M34 56 L94 56 L100 112 L28 112 Z" fill="{TEAL}" stroke="{OUTLINE}" stroke-width="5" stroke-linejoin="round"/>\n'
        f'  <path d="M64 56 L54 80 L64 112 L74 80 Z" fill="{CREAM}" stroke="{OUTLINE}" stroke-width="4" stroke-linejoin="round"/>\n'
        f'  <path d="M64 62 L58 72 L64 78 L70 72 Z" fill="{RED}" stroke="{OUTLINE}" stroke-width="3" stroke-linejoin="round"/>'),
    # An open book with a ribbon: the achievement book.
    "hudview/book": svg(
        f'  <path d="M64 30 Q40 16 12 22 L12 104 Q40 98 64 112 Q88 98 116 104 L116 22 Q88 16 64 30 Z" fill="{CREAM}"'
        f' stroke="{OUTLINE}" stroke-width="5" stroke-linejoin="round"/>\n'
        f'  <path d="M64 30 L64 112" stroke="{OUTLINE}" stroke-width="4"/>\n'
        f'  <path d="M24 44 Q40 40 54 46 M24 60 Q40 56 54 62 M74 46 Q88 40 104 44 M74 62 Q88 56 104 60" fill="none"'
        f' stroke="{TEAL}" stroke-width="5" stroke-linecap="round"/>\n'
        f'  <path d="M86 20 L86 52 L94 44 L102 52 L102 18" fill="{RED}" stroke="{OUTLINE}" stroke-width="3" stroke-linejoin="round"/>'),
    # The gift of a chapter step: a red box with a gold ribbon and bow.
    "hudview/gift": svg(
        f'  <path d="M64 34 Q44 8 34 22 Q28 34 64 36 Q100 34 94 22 Q84 8 64 34 Z" fill="{GOLD}" stroke="{OUTLINE}"'
        f' stroke-width="4" stroke-linejoin="round"/>\n'
        f'  <rect x="18" y="52" width="92" height="62" rx="8" fill="{RED_DARK}" stroke="{OUTLINE}" stroke-width="5"/>\n'
        f'  <rect x="12" y="34" width="104" height="26" rx="7" fill="{RED}" stroke="{OUTLINE}" stroke-width="5"/>\n'
        f'  <rect x="54" y="34" width="20" height="80" fill="{GOLD}" stroke="{OUTLINE}" stroke-width="4"/>'),
    # The chapter number's badge: a gold disc.
    "hudview/chapter": svg(
        f'  <circle cx="64" cy="68" r="56" fill="{GOLD_DARK}" stroke="{OUTLINE}" stroke-width="5"/>\n'
        f'  <circle cx="64" cy="62" r="56" fill="{GOLD}" stroke="{OUTLINE}" stroke-width="5"/>\n'
        '  <circle cx="64" cy="62" r="42" fill="none" stroke="#FFE28A" stroke-width="5"/>'),
    # The hotel at the end of the chapter bar.
    "hudview/hotel": svg(
        f'  <rect x="22" y="50" width="84" height="64" rx="6" fill="{CREAM}" stroke="{OUTLINE}" stroke-width="5"/>\n'
        f'  <path d="M12 56 L64 16 L116 56 Z" fill="{TEAL}" stroke="{OUTLINE}" stroke-width="5" stroke-linejoin="round"/>\n'
        f'  <rect x="52" y="78" width="24" height="36" fill="{ORANGE_DARK}" stroke="{OUTLINE}" stroke-width="4"/>\n'
        f'  <rect x="32" y="64" width="14" height="14" fill="{TEAL_DARK}"/><rect x="82" y="64" width="14" height="14" fill="{TEAL_DARK}"/>'),
    # The red mark of a button that wants attention.
    "hudview/attention": svg(
        f'  <circle cx="32" cy="34" r="26" fill="{RED_DARK}" stroke="{OUTLINE}" stroke-width="4"/>\n'
        f'  <circle cx="32" cy="31" r="26" fill="{RED}" stroke="{OUTLINE}" stroke-width="4"/>\n'
        f'  <rect x="28" y="14" width="8" height="22" rx="4" fill="{CREAM}"/><circle cx="32" cy="45" r="4.5" fill="{CREAM}"/>', 64),
    # A padlock: a booster not open yet.
    "hudview/lock": svg(
        f'  <path d="M38 60 L38 42 Q38 18 64 18 Q90 18 90 42 L90 60" fill="none" stroke="{OUTLINE}" stroke-width="14"/>\n'
        '  <path d="M38 60 L38 42 Q38 18 64 18 Q90 18 90 42 L90 60" fill="none" stroke="#B9B2A6" stroke-width="7"/>\n'
        f'  <rect x="24" y="56" width="80" height="60" rx="12" fill="{GOLD}" stroke="{OUTLINE}" stroke-width="5"/>\n'
        f'  <circle cx="64" cy="82" r="8" fill="{OUTLINE}"/><rect x="60" y="84" width="8" height="16" fill="{OUTLINE}"/>'),
    # The season's offer: a golden ticket leaning on a gift box with a gold ribbon.
    "hudview/offer": svg(
        f'  <path d="M22 30 L92 14 L104 64 L34 80 Z" fill="{GOLD}" stroke="{OUTLINE}" stroke-width="5"'
        ' stroke-linejoin="round"/>\n'
        f'  <path d="M40 34 L86 24 M44 50 L78 42" stroke="{GOLD_DARK}" stroke-width="5" stroke-linecap="round"/>\n'
        f'  <rect x="30" y="70" width="76" height="46" rx="7" fill="{RED_DARK}" stroke="{OUTLINE}" stroke-width="5"/>\n'
        f'  <rect x="24" y="58" width="88" height="20" rx="6" fill="{RED}" stroke="{OUTLINE}" stroke-width="5"/>\n'
        f'  <rect x="60" y="58" width="16" height="58" fill="{GOLD}" stroke="{OUTLINE}" stroke-width="4"/>'),
    # The notch between two steps of the chapter bar.
    "hudview/notch": svg(f'  <rect x="2" y="2" width="8" height="36" rx="4" fill="{CREAM}" stroke="{OUTLINE}" stroke-width="2"/>', 12, 40),
    # The admin's wrench.
    "hudview/admin": svg(
        f'  <path d="M30 98 L74 54 A26 26 0 1 1 96 76 L52 120 Z" fill="#B9B2A6" stroke="{OUTLINE}" stroke-width="5"'
        ' stroke-linejoin="round" transform="translate(0 -14)"/>'),
}


def scale_curve(path, keys):
    return [{"path": path, "property": p, "keys": [list(k) for k in keys]} for p in ("scaleX", "scaleY")]


def animators():
    """The gift's opening (triggers "init" and "open"; the tag "opened" when it ends)
    and the play button's number switch (trigger "UpdateText"; the tag "textSwitch"
    when the old number has shrunk away, where the pane writes the new one)."""
    gift = {
        "parameters": [{"name": "init", "type": "trigger"}, {"name": "open", "type": "trigger"}],
        "defaultState": "Closed",
        "states": [
            {"name": "Closed", "duration": 1, "loop": True, "animation": "closed"},
            {"name": "Opening", "duration": 0.6, "animation": "open",
             "behaviours": [{"type": "StateMachineExitTrigger", "tag": "opened"}]},
            {"name": "Opened", "duration": 1, "loop": True, "animation": "closed"},
        ],
        "transitions": [
            {"from": "any", "to": "Closed", "conditions": [{"parameter": "init", "mode": "if"}]},
            {"from": "Closed", "to": "Opening", "conditions": [{"parameter": "open", "mode": "if"}]},
            {"from": "Opening", "to": "Opened", "exitTime": 1},
        ],
    }
    gift_clips = {"clips": [
        {"name": "closed", "duration": 1, "curves": scale_curve("", [(0, 1)])},
        {"name": "open", "duration": 0.6, "curves": scale_curve("", [(0, 1), (0.15, 0.8), (0.35, 1.45), (0.6, 1)])
         + [{"path": "", "property": "rotation", "keys": [[0, 0], [0.2, -12], [0.4, 12], [0.6, 0]]}]},
    ]}
    number = {
        "parameters": [{"name": "UpdateText", "type": "trigger"}],
        "defaultState": "Idle",
        "states": [
            {"name": "Idle", "duration": 1, "loop": True, "animation": "idle"},
            {"name": "Shrink", "duration": 0.2, "animation": "shrink",
             "behaviours": [{"type": "StateMachineExitTrigger", "tag": "textSwitch"}]},
            {"name": "Grow", "duration": 0.3, "animation": "grow"},
        ],
        "transitions": [
            {"from": "Idle", "to": "Shrink", "conditions": [{"parameter": "UpdateText", "mode": "if"}]},
            {"from": "Shrink", "to": "Grow", "exitTime": 1},
            {"from": "Grow", "to": "Idle", "exitTime": 1},
        ],
    }
    number_clips = {"clips": [
        {"name": "idle", "duration": 1, "curves": scale_curve("Normal/Number", [(0, 1)])
         + scale_curve("Hard/Number", [(0, 1)])},
        {"name": "shrink", "duration": 0.2, "curves": scale_curve("Normal/Number", [(0, 1), (0.2, 0.2)])
         + scale_curve("Hard/Number", [(0, 1), (0.2, 0.2)])},
        {"name": "grow", "duration": 0.3, "curves": scale_curve("Normal/Number", [(0, 0.2), (0.18, 1.3), (0.3, 1)])
         + scale_curve("Hard/Number", [(0, 0.2), (0.18, 1.3), (0.3, 1)])},
    ]}
    return {"Animators/UI/ChapterGift": gift, "Animators/UI/ChapterGiftClips": gift_clips,
            "Animators/UI/StartLevelNumber": number, "Animators/UI/StartLevelNumberClips": number_clips}


def rect(anchor_min, anchor_max, pivot, size, position=(0, 0)):
    return {"anchorMin": list(anchor_min), "anchorMax": list(anchor_max), "pivot": list(pivot),
            "sizeDelta": list(size), "anchoredPosition": list(position)}


def at(anchor, pivot, size, position=(0, 0)):
    return rect(anchor, anchor, pivot, size, position)


def stretch(size=(0, 0), position=(0, 0)):
    return rect((0, 0), (1, 1), (0.5, 0.5), size, position)


def obj(name, rect_, components=(), children=(), active=True, scale=None):
    o = {"name": name}
    if not active:
        o["active"] = False
    o["rect"] = rect_
    if scale:
        o["scale"] = [scale, scale, 1]
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def ref(path):
    return {"ref": ROOT + "/" + path}


def image(sprite, raycast=False, **extra):
    c = {"type": "Image", "sprite": sprite, "preserveAspect": True, "raycastTarget": raycast}
    c.update(extra)
    return c


def text(size, color, key=None, value="", align="center", min_size=14, font=None):
    c = {"type": "Text", "fontSize": size, "color": color, "alignment": align, "verticalAlignment": "middle",
         "raycastTarget": False, "bestFit": True, "minFontSize": min_size, "maxFontSize": size}
    if font:
        c["font"] = font
    if key:
        c["key"] = key
    else:
        c["text"] = value
    return c


def label(name, rect_, size, key, color=WHITE):
    return obj(name, rect_, [text(size, color, key=key)])


def round_button(path, name, icon, rect_, label_key=None, attention=False, active=True, kind="Btn", extra=()):
    """A side button: the disc with its icon, a caption under it, a mark at the top right."""
    full = path + "/" + name
    children = [obj("Icon", stretch((-30, -30), (0, 3)), [image(icon)])]
    if label_key:
        children.append(obj("Caption", at((0.5, 0), (0.5, 0.5), (136, 34), (0, 2)), [text(24, WHITE, key=label_key)],
                            [], True))
        children[-1]["components"][0]["color"] = WHITE
    if attention:
        children.append(obj("Attention", at((1, 1), (0.5, 0.5), (40, 40), (-12, -12)), [image("hudview/attention")],
                            active=False))
    btn = {"type": kind, "targetGraphic": {"ref": full}}
    btn.update(dict(extra))
    return obj(name, rect_, [image("hudview/round", raycast=True), btn], children, active=active)


def placed_pane(tree, parent_path, anchor, pivot, position):
    pane = place(tree, parent_path + "/" + tree["name"])
    pane["rect"] = at(anchor, pivot, pane["rect"]["sizeDelta"], position)
    pane["scale"] = [PANE_SCALE, PANE_SCALE, 1]
    return pane


def chapter_bar(path):
    """The chapter bar: the number's badge, the track with its fill, a step per slot
    (the slots a chapter does not use are hidden, from the left), the hotel."""
    full = path + "/ChapterBar"
    track_inset = 56
    slots = []
    for k in range(SLOTS):
        slot = f"{full}/Track/Steps/Slot{k}"
        slots.append(obj(f"Slot{k}", rect((0, 0), (0, 1), (0.5, 0.5), (100, 0)), [
            {"type": "LayoutElement", "flexibleWidth": 1},
        ], [
            obj("Notch", at((1, 0.5), (0.5, 0.5), (10, 34)), [image("hudview/notch")]),
            obj("Gift", at((1, 0.5), (0.5, 0.5), (54, 54), (0, 2)), [
                image("hudview/gift", raycast=True),
                {"type": "Btn", "targetGraphic": {"ref": slot + "/Gift"}},
                {"type": "Animator", "controllerAsset": "Animators/UI/ChapterGift.json"},
                {"type": "ObjectClipPlayer", "clipsAsset": "Animators/UI/ChapterGiftClips.json"},
                {"type": "ChapterGiftIcon", "checkIcon": {"ref": slot + "/Gift/Check"},
                 "btn": {"ref": slot + "/Gift"}, "tooltipAnchor": {"ref": slot + "/Gift"},
                 "animator": {"ref": slot + "/Gift"}},
            ], [obj("Check", at((1, 0), (0.5, 0.5), (34, 34), (-6, 6)), [image("ui_check")], active=False)]),
        ]))
    return obj("ChapterBar", at((0.5, 1), (0.5, 1), (600, 80), (0, -72)), [
        {"type": "ChapterProgressPane",
         "progressSlider": {"ref": full + "/Track"},
         "giftIcons": [{"ref": f"{full}/Track/Steps/Slot{k}/Gift"} for k in range(SLOTS)],
         "giftPlaceholders": [{"ref": f"{full}/Track/Steps/Slot{k}"} for k in range(SLOTS)],
         "elements": [{"ref": f"{full}/Track/Steps/Slot{k}"} for k in range(SLOTS)],
         "hotelCheckIcon": {"ref": full + "/Hotel/Check"},
         "tooltipAnchor": {"ref": full + "/Hotel"},
         "hotelBtn": {"ref": full + "/Hotel"},
         "chapterNumTxt": {"ref": full + "/Badge/Number"}},
    ], [
        obj("Track", rect((0, 0.5), (1, 0.5), (0.5, 0.5), (-2 * track_inset - 40, 26), (-20, 0)), [
            {"type": "Image", "sprite": "ui_slider_track", "imageType": "sliced", "border": [14, 12, 14, 12]},
            {"type": "Slider", "value": 0, "interactable": False, "fillRect": {"ref": full + "/Track/Fill"}},
        ], [
            obj("Fill", rect((0, 0), (0, 1), (0, 0.5), (0, 0)), [
                {"type": "Image", "sprite": "ui_slider_fill", "imageType": "sliced", "border": [14, 12, 14, 12],
                 "raycastTarget": False}]),
            obj("Steps", stretch(), [
                {"type": "HorizontalLayoutGroup", "childControlWidth": True, "childControlHeight": True,
                 "childForceExpandWidth": False, "childForceExpandHeight": True},
            ], slots),
        ]),
        obj("Badge", at((0, 0.5), (0.5, 0.5), (78, 78), (track_inset - 14, 0)), [image("hudview/chapter")], [
            obj("Number", stretch((-28, -30), (0, 3)), [text(34, TEXT_BROWN, value="1", font=NUMBERS_FONT)]),
        ]),
        obj("Hotel", at((1, 0.5), (0.5, 0.5), (78, 78), (-track_inset + 14, 2)), [
            image("hudview/hotel", raycast=True),
            {"type": "Btn", "targetGraphic": {"ref": full + "/Hotel"}},
        ], [obj("Check", at((1, 0), (0.5, 0.5), (40, 40), (-8, 8)), [image("ui_check")], active=False)]),
    ])


def play_button(path):
    """The play button: "Level" over the number, orange, or red for a hard level; over it
    the band of a level that costs no life."""
    full = path + "/StartLevelPane"

    def face(name, sprite, caption_key, active):
        return obj(name, stretch(), [{"type": "Image", "sprite": sprite, "imageType": "sliced",
                                      "border": [24, 24, 24, 24], "raycastTarget": False}], [
            obj("Caption", rect((0, 1), (1, 1), (0.5, 1), (-40, 36), (0, -10)), [text(26, WHITE, key=caption_key)]),
            obj("Number", rect((0, 0), (1, 1), (0.5, 0.5), (-40, -50), (0, -14)), [text(60, WHITE, value="1", font=NUMBERS_FONT)]),
        ], active=active)

    return obj("StartLevelPane", at((0.5, 0), (0.5, 0), (300, 124), (0, 22)), [
        {"type": "CanvasGroup"},
        {"type": "Image", "color": [1, 1, 1, 0], "raycastTarget": True},
        {"type": "Btn", "targetGraphic": {"ref": full + "/Normal"}},
        {"type": "Animator", "controllerAsset": "Animators/UI/StartLevelNumber.json"},
        {"type": "ObjectClipPlayer", "clipsAsset": "Animators/UI/StartLevelNumberClips.json"},
        {"type": "StartLevelPane", "mainBtn": {"ref": full}, "animator": {"ref": full}, "normalLevelTxt": {"ref": full + "/Normal/Number"},
         "hardLevelTxt": {"ref": full + "/Hard/Number"}, "normalGroup": [{"ref": full + "/Normal"}],
         "hardGroup": [{"ref": full + "/Hard"}], "selfGroup": {"ref": full}, "freeLifeTag": {"ref": full + "/FreeLife"},
         "marathonLikeBadge": {"ref": full + "/LikeBadge"}, "marathonSmileBadge": {"ref": full + "/SmileBadge"}},
    ], [
        face("Normal", "ui_button_primary", "Universal.play", True),
        face("Hard", "hudview/button_hard", "StartLevelPopup.difficulty.hard", False),
        # Over the button, for a level that costs no life: a heart and its word.
        obj("FreeLife", at((0.5, 1), (0.5, 0), (460, 36), (0, 8)), [
            {"type": "Image", "sprite": "ui_tile", "imageType": "sliced", "border": [20, 20, 20, 20],
             "color": [0.424, 0.761, 0.29, 1], "raycastTarget": False}], [
            obj("Heart", at((0, 0.5), (0.5, 0.5), (30, 30), (30, 0)), [image("hud/heart")]),
            obj("Text", at((0.5, 0.5), (0.5, 0.5), (380, 32), (18, 0)),
                [text(22, WHITE, key="StartLevelPopup.freeLife", min_size=18)]),
        ], active=False),
        obj("LikeBadge", at((1, 1), (0.5, 0.5), (56, 56), (-6, -6)), [image("goal_icon_likes")], active=False),
        obj("SmileBadge", at((1, 1), (0.5, 0.5), (56, 56), (-6, -6)), [image("goal_icon_smiles")], active=False),
    ])


def slide(off_pivot):
    return {"type": "MoveOffScreenByPivot", "offPivotByNegated": list(off_pivot)}


def top_group(path):
    full = path + "/Top"
    return obj("Top", rect((0, 1), (1, 1), (0.5, 1), (0, 180)), [slide((0, 1))], [
        placed_pane(coins_pane("0"), full, (0, 1), (0, 1), (38, -12)),
        placed_pane(gems_pane("0"), full, (0.5, 1), (0.5, 1), (4, -12)),
        placed_pane(lives_pane("5"), full, (1, 1), (1, 1), (-8, -12)),
        chapter_bar(full),
        # The cascade's bar (Units/Cascade/CascadeProgressBar, make_cascade_popups.py) is put
        # in this place, under the chapter's, the first time it is wanted.
        obj("CascadeProgressBar", at((0.5, 1), (0.5, 1), (320, 100), (0, -150)), [], active=False),
    ])


def avatar_pane(full):
    """The player's portrait in its plain or golden frame, the badge of new avatars and
    skins at its top right; a tap opens the wardrobe. Rewards fly onto the portrait."""
    def framed(name, frame, active):
        return obj(name, stretch(), [], [
            obj("Picture", stretch((-26, -26)), [image("avatars/avatar_01")]),
            obj("Frame", stretch(), [image(frame)]),
        ], active=active)

    return obj("AvatarPane", at((0.5, 1), (0.5, 1), (110, 110)), [
        {"type": "Image", "color": [0, 0, 0, 0], "raycastTarget": True},
        {"type": "Btn", "targetGraphic": {"ref": full}},
        {"type": "FlyGroupAnimatorImpl", "targetRect": {"ref": full}, "targetIcon": {"ref": full},
         "spawnIcon": {"ref": full + "/Common/Picture"}, "maxItems": 1},
        {"type": "AvatarPane", "commonPane": {"ref": full + "/Common"}, "goldenPane": {"ref": full + "/Golden"},
         "commonAvatarImg": {"ref": full + "/Common/Picture"}, "goldenAvatarImg": {"ref": full + "/Golden/Picture"},
         "selfBtn": {"ref": full}, "newPane": {"ref": full + "/New"}, "newTxt": {"ref": full + "/New/Count"},
         "flyGroupAnimator": {"ref": full}},
    ], [
        framed("Common", "avatars/frame_common", True),
        framed("Golden", "avatars/frame_golden", False),
        obj("New", at((1, 1), (0.5, 0.5), (42, 42), (-12, -12)), [image("avatars/badge")], [
            obj("Count", stretch((-8, -8), (0, 2)), [text(24, WHITE, value="1", font=NUMBERS_FONT)]),
        ], active=False),
    ], active=False)


def left_group(path):
    full = path + "/Left"
    return obj("Left", at((0, 0.5), (0, 0.5), (130, 360), (0, 20)), [slide((-1, 0))], [
        avatar_pane(full + "/AvatarPane"),
        obj("Settings", at((0.5, 1), (0.5, 1), (96, 96), (0, -126)), [
            image("hudview/round", raycast=True),
            {"type": "Btn", "targetGraphic": {"ref": full + "/Settings"}},
            {"type": "RoundBtn", "btn": {"ref": full + "/Settings"}, "attentionIcon": {"ref": full + "/Settings/Attention"}},
        ], [
            obj("Icon", stretch((-30, -30), (0, 3)), [image("hudview/settings")]),
            obj("Attention", at((1, 1), (0.5, 0.5), (38, 38), (-10, -10)), [image("hudview/attention")], active=False),
        ]),
        round_button(full, "AdmBtn", "hudview/admin", at((0.5, 1), (0.5, 1), (80, 80), (0, -240)), active=False),
        obj("AdmPaneBtn", at((0.5, 0), (0.5, 0), (120, 40)), [
            {"type": "Image", "sprite": "ui_button", "imageType": "sliced", "border": [24, 24, 24, 24]},
            {"type": "BtnText", "targetGraphic": {"ref": full + "/AdmPaneBtn"}, "buttonText": {"ref": full + "/AdmPaneBtn/Label"}},
        ], [obj("Label", stretch((-16, -8)), [text(22, TEXT_BROWN, value="Adm")])], active=False),
    ])


SIDE = [
    # name, icon, shown by a controller
    ("AdvReelIconBtn", "hudview/adreel"),
    ("AchievementBookBtn", "hudview/book"),
    ("WardrobePromoIconBtn", "hudview/wardrobe"),
    ("GoldKittyIconBtn", "hudview/round"),
    ("SeasonPassIconBtn", "hudview/round"),
    ("SeasonPassOfferIconBtn", "hudview/round"),
    ("MarathonIconBtnPack", "hudview/round"),
]


# The side buttons made from their own templates, with the height of their place:
# the gold kitty's (Screen/ViewScreen/GoldKittyIconBtn, make_gold_kitty.py) holds its
# score's cloud above the 100 of the button, so that the cloud covers no neighbour;
# the offer's (Components/SeasonPass/SeasonPassOfferIconBtn, make_season_pass_skins.py).
PLACES = {"GoldKittyIconBtn": 100 + 44, "SeasonPassOfferIconBtn": 100}


def side_button(content, name, icon):
    full = content + "/" + name
    if name in PLACES:
        # Only the place: the button comes from its own template, put here when wanted.
        height = PLACES[name]
        return obj(name, rect((0, 1), (1, 1), (0.5, 1), (0, height)),
                   [{"type": "LayoutElement", "preferredHeight": height}], active=False)
    comps = [image("hudview/round", raycast=True)]
    children = [obj("Icon", stretch((-26, -26), (0, 3)), [image(icon)])]
    if name == "AdvReelIconBtn":
        comps += [{"type": "BtnText", "targetGraphic": {"ref": full}, "buttonText": {"ref": full + "/Timer"}},
                  {"type": "AdvReelIconBtn", "mainBtn": {"ref": full}, "tooltipAnchor": {"ref": full}}]
        # As wide as the button: in the right column a wider timer ran off the screen.
        children.append(obj("Timer", at((0.5, 0), (0.5, 0.5), (112, 32), (0, 4)), [text(24, WHITE, value="")]))
    elif name == "WardrobePromoIconBtn":
        comps += [{"type": "BtnText", "targetGraphic": {"ref": full}, "buttonText": {"ref": full + "/Timer"}},
                  {"type": "WardrobePromoIconBtn", "mainBtn": {"ref": full}}]
        children.append(obj("Timer", at((0.5, 0), (0.5, 0.5), (130, 32), (0, 4)), [text(24, WHITE, value="")]))
    elif name == "AchievementBookBtn":
        comps += [{"type": "CanvasGroup"}, {"type": "Btn", "targetGraphic": {"ref": full}},
                  {"type": "AchievementBookBtn", "canvasGroup": {"ref": full}, "iconCanvasGroup": {"ref": full + "/Icon"},
                   "attentionSign": {"ref": full + "/Attention"}, "btn": {"ref": full}}]
        children[0]["components"].append({"type": "CanvasGroup"})
        children.append(obj("Attention", at((1, 1), (0.5, 0.5), (38, 38), (-8, -8)), [image("hudview/attention")],
                            active=False))
    else:
        comps.append({"type": "Btn", "targetGraphic": {"ref": full}})
    return obj(name, rect((0, 1), (1, 1), (0.5, 1), (0, 100)), comps + [{"type": "LayoutElement", "preferredHeight": 100}],
               children, active=False)


def right_group(path):
    full = path + "/Right"
    content = full + "/Scroll/Content"
    # From 215 above the bottom to 175 under the top: 330 high at 1280 x 720, and on a tall
    # phone as high as the room between the top panes and the bottom row.
    return obj("Right", rect((1, 0), (1, 1), (1, 0.5), (120, -390), (0, 20)), [slide((1, 0))], [
        obj("Scroll", stretch(), [
            {"type": "RectMask2D"},
            {"type": "ScrollRect", "content": {"ref": content}, "viewport": {"ref": full + "/Scroll"},
             "horizontal": False, "vertical": True, "movementType": "elastic"},
            {"type": "RightScreenButtonsScroll", "scrollRect": {"ref": full + "/Scroll"}, "content": {"ref": content},
             "icons": [{"ref": content + "/" + name} for name, _ in SIDE]},
        ], [
            obj("Content", rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, -3)), [
                {"type": "VerticalLayoutGroup", "spacing": 12, "childControlWidth": True, "childControlHeight": True,
                 "childForceExpandWidth": True, "childForceExpandHeight": False},
                {"type": "ContentSizeFitter", "verticalFit": "preferredSize"},
            ], [side_button(content, name, icon) for name, icon in SIDE]),
        ]),
    ])


def bottom_group(path):
    full = path + "/Bottom"
    return obj("Bottom", rect((0, 0), (1, 0), (0.5, 0), (0, 190)), [slide((0, -1))], [
        round_button(full, "Upgrades", "hudview/upgrades", at((0, 0), (0, 0), (112, 112), (20, 48)),
                     label_key="Universal.upgrades"),
        play_button(full),
        round_button(full, "Hotels", "hudview/hotels", at((1, 0), (1, 0), (112, 112), (-20, 48)),
                     label_key="MyHotelsScreen.title", attention=True),
        # Under the play button, clear of the side buttons' captions.
        obj("BuildInfo", at((0.5, 0), (0.5, 0), (360, 22), (0, 0)), [
            text(18, [1, 1, 1, 0.8], value="Build: main #0", align="center")], active=False),
    ])


def template():
    hud = ROOT + "/SafeArea/Hud"
    return {"objects": [obj(ROOT, stretch(), [
        {"type": "Canvas", "overrideSorting": True, "sortingOrder": "screen"},
        {"type": "CanvasScaler", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5},
        {"type": "HotelViewScreen",
         "blackVeil": ref("BlackVeil"),
         "admBtn": ref("SafeArea/Hud/Left/AdmBtn"),
         "admPaneBtn": ref("SafeArea/Hud/Left/AdmPaneBtn"),
         "avatarPane": ref("SafeArea/Hud/Left/AvatarPane"),
         "settingsBtn": ref("SafeArea/Hud/Left/Settings"),
         "coinsPane": ref("SafeArea/Hud/Top/CoinsPane"),
         "gemsPane": ref("SafeArea/Hud/Top/GemsPane"),
         "livesPane": ref("SafeArea/Hud/Top/LivesPane"),
         "chapterProgressPane": ref("SafeArea/Hud/Top/ChapterBar"),
         "upgradesBtn": ref("SafeArea/Hud/Bottom/Upgrades"),
         "startLevelPane": ref("SafeArea/Hud/Bottom/StartLevelPane"),
         "hotelsBtn": ref("SafeArea/Hud/Bottom/Hotels"),
         "hotelsBtnAttention": ref("SafeArea/Hud/Bottom/Hotels/Attention"),
         "offScreenGroup": ref("SafeArea/Hud"),
         "buildInfoTxt": ref("SafeArea/Hud/Bottom/BuildInfo"),
         "cascadeProgressBar": ref("SafeArea/Hud/Top/CascadeProgressBar"),
         "achievementBookBtn": ref("SafeArea/Hud/Right/Scroll/Content/AchievementBookBtn"),
         "wardrobePromoIconBtn": ref("SafeArea/Hud/Right/Scroll/Content/WardrobePromoIconBtn"),
         "goldKittyIconBtn": ref("SafeArea/Hud/Right/Scroll/Content/GoldKittyIconBtn"),
         "seasonPassIconBtn": ref("SafeArea/Hud/Right/Scroll/Content/SeasonPassIconBtn"),
         "marathonIconBtnPack": ref("SafeArea/Hud/Right/Scroll/Content/MarathonIconBtnPack"),
         "advReelIconBtn": ref("SafeArea/Hud/Right/Scroll/Content/AdvReelIconBtn"),
         "seasonPassOfferIconBtn": ref("SafeArea/Hud/Right/Scroll/Content/SeasonPassOfferIconBtn"),
         "rightScreenButtonsScroll": ref("SafeArea/Hud/Right/Scroll"),
         "gameBlockerObj": ref("GameBlocker")},
    ], [
        obj("SafeArea", stretch(), [{"type": "SafeArea"}], [
            obj("Hud", stretch(), [
                {"type": "MoveOffScreenGroup",
                 "elements": [{"ref": hud + "/" + g} for g in ("Top", "Left", "Right", "Bottom")]},
            ], [top_group(hud), left_group(hud), right_group(hud), bottom_group(hud)]),
        ]),
        # Over the HUD while the routine chain runs: takes every tap.
        obj("GameBlocker", stretch(), [{"type": "Image", "color": [0, 0, 0, 0], "raycastTarget": True}], active=False),
        # The tutorial's veil.
        obj("BlackVeil", stretch(), [{"type": "Image", "color": [0, 0, 0, 0], "raycastTarget": True}], active=False),
    ])]}


def dump(data):
    return json.dumps(data, indent=1, ensure_ascii=False) + "\n"


def main():
    write_svgs(SPRITES, "hudview", SVGS)
    write_if_changed(SHEET, dump({"sprites": {key: {} for key in sorted(SVGS)}}))
    write_if_changed(os.path.join(RESOURCES, "Screen", ROOT + ".json"),
                     dump(highlight_table.apply_marks("Screen/" + ROOT, template())))
    for path, data in animators().items():
        write_if_changed(os.path.join(RESOURCES, path + ".json"), dump(data))


if __name__ == "__main__":
    main()
