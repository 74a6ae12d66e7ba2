#!/usr/bin/env python3
"""Writes the player's avatar art (content/art/sprites/avatars/): the 16 built-in
portraits (avatar_01 .. avatar_16, the pictures "Players/Avatars/avatar_NN"), the
special avatars of the avatars table (content/secure/avatars.csv, "Players/Avatars/<id>"), the
plain and the golden frame of the hotel view's avatar pane, the badge of new avatars
and skins, the selected mark of an avatar tile, and their sprite list
(content/art/sheets/avatars.json); the templates of an avatar tile
(Components/Avatar/AvatarTile) and of the social login button
(Components/Avatar/FacebookBtn, its gem bubble at the top right), and a showcase of both
(Components/Avatar/AvatarShowcase).

The portraits are hotel guests and staff in the game's look: a warm outline, flat
colours with one lighter highlight, a round backdrop of one of the HUD's colours.

Run from anywhere: python3 content/tools/make_avatars.py
"""
import csv
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from tool_files import write_if_changed, write_svgs  # noqa: E402
from palette import CREAM, GOLD, GOLD_DARK, OUTLINE, RED, RED_DARK, TEAL, TEAL_DARK  # noqa: E402
from make_hotel_view import NUMBERS_FONT, TEXT_BROWN, WHITE, at, image, obj, stretch, text  # noqa: E402
from ui_blocks import dump, svg  # noqa: E402

CONTENT = os.path.dirname(HERE)
SPRITES = os.path.join(CONTENT, "art", "sprites")
SHEET = os.path.join(CONTENT, "art", "sheets", "avatars.json")
TEMPLATES = os.path.join(CONTENT, "resources", "Components", "Avatar")


SKINS = ["#F6D1B0", "#E8B48A", "#C98C5E", "#8D5A3B"]
HAIRS = ["#3B2414", "#8A4B1E", "#E0B048", "#1E1E28", "#B8B8C0", "#C8442E"]
BACKDROPS = ["#8FD3E8", "#F7C77A", "#B7E07F", "#F4A3A3", "#C9B3F0", "#9FE3DF", "#FFE28A", "#F2B68A"]
SHIRTS = [TEAL, RED, "#4C7BD9", "#4CC25E", "#F59E2E", "#8E5CC8", "#2C2C3A", CREAM]

# skin, hair, hair style, backdrop, shirt, extra (what the guest wears)
PEOPLE = [
    (0, 0, "short", 0, 0, "bellhop"),
    (1, 2, "long", 1, 1, "none"),
    (2, 3, "short", 2, 2, "glasses"),
    (3, 3, "bun", 3, 3, "none"),
    (0, 5, "long", 4, 4, "bow"),
    (1, 1, "short", 5, 5, "beard"),
    (2, 0, "bun", 6, 6, "chef"),
    (0, 4, "short", 7, 7, "glasses"),
    (3, 0, "short", 1, 0, "cap"),
    (1, 3, "long", 2, 1, "glasses"),
    (0, 2, "short", 3, 2, "none"),
    (2, 5, "bun", 4, 3, "bow"),
    (3, 1, "long", 5, 4, "none"),
    (1, 4, "bun", 6, 5, "none"),
    (0, 1, "short", 7, 6, "beard"),
    (2, 2, "long", 0, 7, "cap"),
]


def hair_back(style, color):
    if style == "long":
        return f'  <path d="M34 62 Q34 26 64 26 Q94 26 94 62 L98 100 L30 100 Z" fill="{color}" stroke="{OUTLINE}" stroke-width="4"/>\n'
    if style == "bun":
        return f'  <circle cx="64" cy="22" r="13" fill="{color}" stroke="{OUTLINE}" stroke-width="4"/>\n'
    return ""


def hair_front(style, color):
    if style == "short":
        return (f'  <path d="M38 58 Q36 28 64 28 Q92 28 90 58 Q80 42 64 44 Q48 42 38 58 Z" fill="{color}"'
                f' stroke="{OUTLINE}" stroke-width="4" stroke-linejoin="round"/>\n')
    return (f'  <path d="M38 60 Q38 30 64 30 Q90 30 90 60 Q84 44 70 40 Q56 48 38 60 Z" fill="{color}"'
            f' stroke="{OUTLINE}" stroke-width="4" stroke-linejoin="round"/>\n')


def extra(kind, hair):
    if kind == "glasses":
        return (f'  <circle cx="53" cy="64" r="8" fill="none" stroke="{OUTLINE}" stroke-width="3"/>\n'
                f'  <circle cx="75" cy="64" r="8" fill="none" stroke="{OUTLINE}" stroke-width="3"/>\n'
                f'  <path d="M61 64 L67 64" stroke="{OUTLINE}" stroke-width="3"/>\n')
    if kind == "bow":
        return (f'  <path d="M80 32 L94 24 L94 42 Z M80 32 L66 24 L66 42 Z" fill="{RED}" stroke="{OUTLINE}"'
                f' stroke-width="3" stroke-linejoin="round"/>\n  <circle cx="80" cy="33" r="4" fill="{RED_DARK}"/>\n')
    if kind == "beard":
        return (f'  <path d="M42 70 Q44 96 64 98 Q84 96 86 70 Q78 84 64 84 Q50 84 42 70 Z" fill="{hair}"'
                f' stroke="{OUTLINE}" stroke-width="3" stroke-linejoin="round"/>\n')
    if kind == "bellhop":
        return (f'  <rect x="46" y="18" width="36" height="18" rx="4" fill="{RED}" stroke="{OUTLINE}" stroke-width="4"/>\n'
                f'  <rect x="42" y="32" width="44" height="6" rx="3" fill="{GOLD}" stroke="{OUTLINE}" stroke-width="3"/>\n')
    if kind == "chef":
        return (f'  <path d="M42 40 Q34 18 52 18 Q58 6 70 14 Q88 8 88 26 Q94 38 86 40 Z" fill="#FFFFFF"'
                f' stroke="{OUTLINE}" stroke-width="4" stroke-linejoin="round"/>\n')
    if kind == "cap":
        return (f'  <path d="M38 46 Q40 24 64 24 Q88 24 90 46 Z" fill="{TEAL}" stroke="{OUTLINE}" stroke-width="4"/>\n'
                f'  <path d="M82 44 L106 46 Q104 52 86 50 Z" fill="{TEAL_DARK}" stroke="{OUTLINE}" stroke-width="3"/>\n')
    return ""


def portrait(skin, hair, style, backdrop, shirt, kind):
    s, h, b, c = SKINS[skin], HAIRS[hair], BACKDROPS[backdrop], SHIRTS[shirt]
    return svg(
        f'  <circle cx="64" cy="64" r="62" fill="{b}"/>\n'
        '  <path d="M22 30 A50 50 0 0 1 56 10" fill="none" stroke="#FFFFFF" stroke-opacity="0.45" stroke-width="6"'
        ' stroke-linecap="round"/>\n'
        + hair_back(style, h) +
        f'  <path d="M20 128 Q22 96 64 94 Q106 96 108 128 Z" fill="{c}" stroke="{OUTLINE}" stroke-width="4"/>\n'
        f'  <path d="M54 94 L64 106 L74 94" fill="{CREAM}" stroke="{OUTLINE}" stroke-width="3" stroke-linejoin="round"/>\n'
        f'  <rect x="56" y="80" width="16" height="16" fill="{s}" stroke="{OUTLINE}" stroke-width="3"/>\n'
        f'  <ellipse cx="64" cy="62" rx="26" ry="29" fill="{s}" stroke="{OUTLINE}" stroke-width="4"/>\n'
        f'  <circle cx="38" cy="66" r="5" fill="{s}" stroke="{OUTLINE}" stroke-width="3"/>\n'
        f'  <circle cx="90" cy="66" r="5" fill="{s}" stroke="{OUTLINE}" stroke-width="3"/>\n'
        + hair_front(style, h) +
        f'  <circle cx="53" cy="64" r="3.5" fill="{OUTLINE}"/><circle cx="75" cy="64" r="3.5" fill="{OUTLINE}"/>\n'
        '  <circle cx="47" cy="74" r="4" fill="#F08A7A" fill-opacity="0.5"/>'
        '<circle cx="81" cy="74" r="4" fill="#F08A7A" fill-opacity="0.5"/>\n'
        f'  <path d="M55 77 Q64 85 73 77" fill="none" stroke="{OUTLINE}" stroke-width="3.5" stroke-linecap="round"/>\n'
        + extra(kind, h))


def frame(fill, dark, light):
    # A ring with a window for the portrait; the portrait sits under it.
    return svg(
        f'  <path d="M64 2 A62 62 0 1 1 63.9 2 Z M64 16 A48 48 0 1 0 64.1 16 Z" fill="{dark}" fill-rule="evenodd"'
        f' stroke="{OUTLINE}" stroke-width="4"/>\n'
        f'  <path d="M64 2 A62 62 0 1 1 63.9 2 Z M64 14 A50 50 0 1 0 64.1 14 Z" fill="{fill}" fill-rule="evenodd"'
        f' stroke="{OUTLINE}" stroke-width="4" transform="translate(0 -2)"/>\n'
        f'  <path d="M20 40 A50 50 0 0 1 54 8" fill="none" stroke="{light}" stroke-width="5" stroke-linecap="round"/>')


SVGS = {"avatars/avatar_%02d" % (n + 1): portrait(*person) for n, person in enumerate(PEOPLE)}


def special_ids():
    """The avatars of the avatars table (content/secure/avatars.csv), in file order."""
    with open(os.path.join(CONTENT, "secure", "avatars.csv"), encoding="utf-8") as table:
        rows = list(csv.DictReader(table))
    return [row["id"] for row in rows]


KINDS = ["bellhop", "chef", "cap", "bow", "glasses", "beard", "none"]
STYLES = ["short", "long", "bun"]


def special(n):
    """The n-th special avatar (from 0): a guest of its own with a golden rim and a star pin."""
    person = (n % 4, (n * 5 + 1) % 6, STYLES[(n + n // 3) % 3], (n * 3 + n // 8) % 8, (n * 5 + 2) % 8,
              KINDS[n % len(KINDS)])
    rim = (f'  <circle cx="64" cy="64" r="59" fill="none" stroke="{GOLD}" stroke-width="6"/>\n'
           f'  <circle cx="64" cy="64" r="59" fill="none" stroke="{GOLD_DARK}" stroke-width="2" stroke-dasharray="6 10"/>\n')
    star = (f'  <path d="M40 104 L43 110 L50 111 L45 116 L46 123 L40 119 L34 123 L35 116 L30 111 L37 110 Z"'
            f' fill="{GOLD}" stroke="{OUTLINE}" stroke-width="2.5" stroke-linejoin="round"/>\n')
    return portrait(*person).replace("</svg>", rim + star + "</svg>")


# The avatars the player earns or buys: "Players/Avatars/<id>", drawn as "avatars/<id>".
SVGS.update({"avatars/" + avatar_id: special(n) for n, avatar_id in enumerate(special_ids())})
SVGS["avatars/frame_common"] = frame(TEAL, TEAL_DARK, "#9FE3DF")
SVGS["avatars/frame_golden"] = frame(GOLD, GOLD_DARK, "#FFF1B8") .replace(
    "</svg>", f'<path d="M64 0 L69 10 L80 11 L72 18 L74 29 L64 23 L54 29 L56 18 L48 11 L59 10 Z" fill="#FFE28A"'
              f' stroke="{OUTLINE}" stroke-width="3" stroke-linejoin="round"/>\n</svg>')
# The count of new avatars and skins: a red disc with a white rim.
SVGS["avatars/badge"] = svg(
    f'  <circle cx="32" cy="34" r="28" fill="{RED_DARK}" stroke="{OUTLINE}" stroke-width="4"/>\n'
    f'  <circle cx="32" cy="31" r="28" fill="{RED}" stroke="{OUTLINE}" stroke-width="4"/>\n'
    '  <path d="M14 22 A20 20 0 0 1 30 10" fill="none" stroke="#FFB3A3" stroke-width="4" stroke-linecap="round"/>', 64)
# A tile's selected look: a green ring with a tick.
SVGS["avatars/selected"] = svg(
    '  <circle cx="64" cy="64" r="60" fill="none" stroke="#4CC25E" stroke-width="8"/>\n'
    f'  <circle cx="104" cy="104" r="20" fill="#4CC25E" stroke="{OUTLINE}" stroke-width="4"/>\n'
    '  <path d="M94 104 L101 111 L114 97" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"'
    ' stroke-linejoin="round"/>')


def avatar_tile(root="AvatarTile", name="AvatarTile", picture="avatars/avatar_01", selected=False, new=False,
                rect_=None):
    return obj(name, rect_ or at((0.5, 0.5), (0.5, 0.5), (120, 120)), [
        {"type": "Image", "color": [0, 0, 0, 0], "raycastTarget": True},
        {"type": "Btn", "targetGraphic": {"ref": root}},
        {"type": "AvatarTile", "avatar": {"ref": root + "/Picture"}, "btn": {"ref": root},
         "selectedMark": {"ref": root + "/Selected"}, "newMark": {"ref": root + "/New"}},
        {"type": "LayoutElement", "preferredWidth": 120, "preferredHeight": 120},
    ], [
        obj("Picture", stretch((-10, -10)), [image(picture)]),
        obj("Selected", stretch(), [image("avatars/selected")], active=selected),
        obj("New", at((0, 1), (0.5, 0.5), (40, 40), (14, -14)), [image("avatars/badge")], [
            obj("Mark", stretch((-8, -8), (0, 2)), [text(26, WHITE, value="!", font=NUMBERS_FONT)]),
        ], active=new),
    ])


def facebook_btn(root="FacebookBtn", name="FacebookBtn", rect_=None, bubble=False):
    return obj(name, rect_ or at((0.5, 0.5), (0.5, 0.5), (280, 84)), [
        {"type": "Image", "sprite": "ui_button_primary", "imageType": "sliced", "border": [24, 24, 24, 24],
         "raycastTarget": True},
        {"type": "FacebookBtn", "targetGraphic": {"ref": root}, "btnText": {"ref": root + "/Label"},
         "rewardBubble": {"ref": root + "/RewardBubble"}, "rewardGems": {"ref": root + "/RewardBubble/Gems"}},
    ], [
        obj("Label", stretch((-36, -20), (0, 3)), [text(30, WHITE, key="Facebook.connect")]),
        # Above the label's letters, which may fill the button's width in a long language.
        obj("RewardBubble", at((1, 1), (0.5, 0.5), (96, 48), (-4, 8)), [
            {"type": "Image", "sprite": "ui_button", "imageType": "sliced", "border": [24, 24, 24, 24],
             "raycastTarget": False},
        ], [obj("Gems", stretch((-16, -8), (0, 2)), [text(26, TEXT_BROWN, value="2", font=NUMBERS_FONT)])],
            active=bubble),
    ])


def showcase():
    """For a look at the art: the tiles' looks (selected, new, available) and the login
    button with its bubble, over the HUD's canvas."""
    root = "AvatarShowcase"
    tiles = [("Selected", 5, True, False), ("New", 7, False, True), ("Available", 12, False, False),
             ("Another", 16, False, False)]
    children = [avatar_tile(root + "/" + name, name, "avatars/avatar_%02d" % n, selected, new,
                            at((0.5, 0.5), (0.5, 0.5), (120, 120), (-240 + 160 * i, 90)))
                for i, (name, n, selected, new) in enumerate(tiles)]
    children.append(facebook_btn(root + "/FacebookBtn", "FacebookBtn", at((0.5, 0.5), (0.5, 0.5), (280, 84), (0, -90)),
                                 bubble=True))
    return {"objects": [obj(root, stretch(), [
        {"type": "Canvas", "overrideSorting": True, "sortingOrder": "screen"},
        {"type": "CanvasScaler", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5},
        {"type": "Image", "color": [0.56, 0.83, 0.91, 1], "raycastTarget": False},
    ], children)]}


def main():
    write_svgs(SPRITES, "avatars", SVGS)
    write_if_changed(SHEET, json.dumps({"sprites": {key: {} for key in sorted(SVGS)}}, indent=1) + "\n")
    os.makedirs(TEMPLATES, exist_ok=True)
    write_if_changed(os.path.join(TEMPLATES, "AvatarTile.json"), dump({"objects": [avatar_tile()]}))
    write_if_changed(os.path.join(TEMPLATES, "FacebookBtn.json"), dump({"objects": [facebook_btn()]}))
    write_if_changed(os.path.join(TEMPLATES, "AvatarShowcase.json"), dump(showcase()))


if __name__ == "__main__":
    main()
