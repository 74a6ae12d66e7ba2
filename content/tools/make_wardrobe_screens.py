#!/usr/bin/env python3
"""Writes the wardrobe's two screens: their art (content/art/sprites/wardrobe/), the
sprite list (content/art/sheets/wardrobe-screens.json) and the templates
Screen/Wardrobe/WardrobeScreen, Screen/Wardrobe/TileWardrobeSuit,
Screen/Wardrobe/TileWardrobeSkin and Screen/Wardrobe/WardrobePromoScreen.

The wardrobe: a dressing room behind everything, the title ribbon at the top, the
gems and coins panes at the top left, the close button at the top right. At the left
the stage: Zev and Zidudi stand on a round rug (their figures are made by the screen
at the two preview points, feet on the rug; each preview is the button that selects
its character). At the right a panel with two folder tabs on its top edge (suits,
avatars; each with a "new" badge) and the page of the tab shown: a scroll of suit
tiles in three columns, or of avatar tiles in four with the social login button
first. A suit tile is a card with the suit's preview, "Put on" under it while not
worn and the green worn badge while worn (a tap on the badge takes the suit off).

The promo: the veil dims the hotel (the HUD stays), a panel with the title ribbon,
the timer under it, three pack places (left, centre, right) of which the centre one
is large and shows its booster and gems, the arrows at the sides, the crossed-out
full price and the buy button with the price under the centre pack, the gems pane at
the top left and the close button.

Run from anywhere: python3 content/tools/make_wardrobe_screens.py (after
make_hud_panes.py).
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from tool_files import write_if_changed, write_svgs  # noqa: E402
from make_hud_panes import NUMBERS_FONT, coins_pane, gems_pane, place  # noqa: E402
from make_hotels_screens import at, image, obj, rect, sliced, stretch, svg, text  # noqa: E402
from palette import CREAM, GOLD, GREEN, GREEN_DARK, OUTLINE, RED, TEAL, TEAL_DARK  # noqa: E402

CONTENT = os.path.dirname(HERE)
SPRITES = os.path.join(CONTENT, "art", "sprites")
SHEET = os.path.join(CONTENT, "art", "sheets", "wardrobe-screens.json")
RESOURCES = os.path.join(CONTENT, "resources")

# The dressing room's own tones beside the palette's.
CREAM_DARK = "#E6D2AE"
WOOD = "#C98B4F"
WOOD_DARK = "#9A6534"
ROSE = "#E98A8A"
ROSE_DARK = "#B85E66"

TEXT_BROWN = [0.353, 0.227, 0.102, 1]
WHITE = [1, 1, 1, 1]
SUIT_TILE = (180, 236)
AVATAR_TILE = 120

SVGS = {
    # The dressing room: striped wallpaper, a wooden floor, a mirror and a clothes rail.
    "wardrobe/backdrop": svg(
        '  <rect width="320" height="180" fill="#F3D9C4"/>\n'
        + "".join(f'  <rect x="{x}" y="0" width="10" height="128" fill="#EBC9B0"/>\n' for x in range(6, 320, 22))
        + f'  <rect x="0" y="124" width="320" height="6" fill="{WOOD_DARK}"/>\n'
        f'  <rect x="0" y="130" width="320" height="50" fill="{WOOD}"/>\n'
        + "".join(f'  <path d="M{x} 130 L{x - 14} 180" stroke="{WOOD_DARK}" stroke-width="2"/>\n'
                  for x in range(30, 340, 40))
        + f'  <rect x="24" y="26" width="46" height="84" rx="23" fill="#CDEAF2" stroke="{OUTLINE}" stroke-width="3"/>\n'
        '  <path d="M36 44 L50 34 M36 58 L58 40" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round"/>\n'
        f'  <path d="M252 30 L306 30" stroke="{OUTLINE}" stroke-width="3" stroke-linecap="round"/>\n'
        f'  <path d="M262 30 L258 40 L266 40 Z M282 30 L278 40 L286 40 Z M298 30 L294 40 L302 40 Z" fill="none"'
        f' stroke="{OUTLINE}" stroke-width="2" stroke-linejoin="round"/>\n'
        f'  <rect x="252" y="40" width="18" height="40" rx="5" fill="{TEAL}" stroke="{OUTLINE}" stroke-width="2"/>\n'
        f'  <rect x="273" y="40" width="18" height="46" rx="5" fill="{ROSE}" stroke="{OUTLINE}" stroke-width="2"/>\n'
        f'  <rect x="293" y="40" width="16" height="36" rx="5" fill="{GOLD}" stroke="{OUTLINE}" stroke-width="2"/>',
        320, 180),
    # The round rug the two stand on.
    "wardrobe/rug": svg(
        f'  <ellipse cx="256" cy="70" rx="248" ry="58" fill="{ROSE_DARK}"/>\n'
        f'  <ellipse cx="256" cy="62" rx="248" ry="56" fill="{ROSE}" stroke="{OUTLINE}" stroke-width="5"/>\n'
        f'  <ellipse cx="256" cy="62" rx="200" ry="40" fill="none" stroke="{CREAM}" stroke-width="5"'
        ' stroke-dasharray="14 10"/>', 512, 132),
    # A suit's card: cream with the warm outline and a darker lip.
    "wardrobe/card": svg(
        f'  <rect x="4" y="8" width="120" height="116" rx="20" fill="{CREAM_DARK}"/>\n'
        f'  <rect x="4" y="4" width="120" height="114" rx="20" fill="{CREAM}" stroke="{OUTLINE}" stroke-width="4"/>'),
    # The soft halo behind a suit's preview.
    "wardrobe/halo": svg(
        '  <defs><radialGradient id="h"><stop offset="0" stop-color="#FFFFFF"/><stop offset="1" stop-color="#FFFFFF"'
        ' stop-opacity="0"/></radialGradient></defs>\n  <circle cx="64" cy="64" r="62" fill="url(#h)"/>'),
    # A folder tab of the panel, off (plain) and on (teal).
    "wardrobe/tab_off": svg(
        f'  <path d="M6 92 L6 26 Q6 8 24 8 L232 8 Q250 8 250 26 L250 92 Z" fill="{CREAM_DARK}" stroke="{OUTLINE}"'
        ' stroke-width="4" stroke-linejoin="round"/>', 256, 96),
    "wardrobe/tab_on": svg(
        f'  <path d="M6 92 L6 26 Q6 8 24 8 L232 8 Q250 8 250 26 L250 92 Z" fill="{TEAL}" stroke="{OUTLINE}"'
        ' stroke-width="4" stroke-linejoin="round"/>\n'
        '  <path d="M24 22 L232 22" stroke="#9FE3DF" stroke-width="5" stroke-linecap="round"/>', 256, 96),
    # The worn badge: a green button with a tick.
    "wardrobe/worn": svg(
        f'  <rect x="4" y="10" width="152" height="52" rx="18" fill="{GREEN_DARK}"/>\n'
        f'  <rect x="4" y="4" width="152" height="52" rx="18" fill="{GREEN}" stroke="{OUTLINE}" stroke-width="4"/>\n'
        f'  <path d="M58 30 L74 44 L104 16" fill="none" stroke="{CREAM}" stroke-width="9" stroke-linecap="round"'
        ' stroke-linejoin="round"/>', 160, 64),
    # The "new" badge: a red star burst with an exclamation mark.
    "wardrobe/new": svg(
        f'  <path d="M32 2 L39 16 L54 10 L48 25 L62 32 L48 39 L54 54 L39 48 L32 62 L25 48 L10 54 L16 39 L2 32 L16 25'
        f' L10 10 L25 16 Z" fill="{RED}" stroke="{OUTLINE}" stroke-width="3" stroke-linejoin="round"/>\n'
        f'  <rect x="28" y="16" width="8" height="22" rx="4" fill="{CREAM}"/>\n'
        f'  <circle cx="32" cy="46" r="4.5" fill="{CREAM}"/>', 64),
    # The pack's stand on the promo: a round-topped panel with a ribbon at the foot.
    "wardrobe/pack": svg(
        f'  <rect x="6" y="14" width="244" height="236" rx="28" fill="{CREAM_DARK}"/>\n'
        f'  <rect x="6" y="6" width="244" height="236" rx="28" fill="{CREAM}" stroke="{OUTLINE}" stroke-width="5"/>\n'
        f'  <path d="M6 176 L250 176 L250 214 Q250 242 222 242 L34 242 Q6 242 6 214 Z" fill="{TEAL}"'
        f' stroke="{OUTLINE}" stroke-width="5" stroke-linejoin="round"/>', 256),
    # The side arrow of the carousel (pointing right; the left one is turned).
    "wardrobe/arrow": svg(
        f'  <circle cx="64" cy="68" r="56" fill="{TEAL_DARK}" stroke="{OUTLINE}" stroke-width="4"/>\n'
        f'  <circle cx="64" cy="62" r="56" fill="{TEAL}" stroke="{OUTLINE}" stroke-width="4"/>\n'
        f'  <path d="M52 32 L82 62 L52 92" fill="none" stroke="{CREAM}" stroke-width="14" stroke-linecap="round"'
        ' stroke-linejoin="round"/>'),
    # The stroke over the full price.
    "wardrobe/strike": svg(f'  <path d="M6 26 L122 6" stroke="{RED}" stroke-width="6" stroke-linecap="round"/>', 128, 32),
    # The offer's timer: a small clock.
    "wardrobe/clock": svg(
        f'  <circle cx="32" cy="34" r="25" fill="{CREAM}" stroke="{OUTLINE}" stroke-width="5"/>\n'
        f'  <path d="M32 18 L32 34 L44 40" fill="none" stroke="{TEAL_DARK}" stroke-width="5" stroke-linecap="round"/>', 64),
    # Three dots while the store's price is not known yet.
    "wardrobe/dots": svg(
        "".join(f'  <circle cx="{x}" cy="16" r="9" fill="{CREAM}" stroke="{OUTLINE}" stroke-width="3"/>\n'
                for x in (20, 64, 108)), 128, 32),
}


# ---------------------------------------------------------------- the suit tile

TILE = "TileWardrobeSuit"


def tref(path):
    return {"ref": TILE + ("/" + path if path else "")}


def suit_tile():
    return {"objects": [obj(TILE, at((0, 1), (0.5, 0.5), SUIT_TILE), [
        {"type": "LayoutElement", "preferredWidth": SUIT_TILE[0], "preferredHeight": SUIT_TILE[1]},
        sliced("wardrobe/card", 34),
        {"type": "TileWardrobeSuit", "selectBtn": tref("PutOn"), "selectedBtn": tref("Worn"),
         "skinPreview": tref("Preview"), "newPane": tref("New")},
    ], [
        obj("Halo", at((0.5, 1), (0.5, 1), (170, 170), (0, -6)), [image("wardrobe/halo")]),
        obj("Preview", at((0.5, 1), (0.5, 1), (150, 150), (0, -14)), [image("wardrobe/halo")]),
        obj("PutOn", at((0.5, 0), (0.5, 0), (156, 58), (0, 12)), [
            sliced("ui_button_primary", 24, raycast=True),
            {"type": "BtnText", "targetGraphic": tref("PutOn"), "buttonText": tref("PutOn/Label")},
        ], [obj("Label", stretch((-24, -14), (0, 3)), [text(28, WHITE, key="WardrobeScreen.putOn")])]),
        obj("Worn", at((0.5, 0), (0.5, 0), (156, 62), (0, 10)), [
            image("wardrobe/worn", raycast=True), {"type": "Btn", "targetGraphic": tref("Worn")},
        ], active=False),
        obj("New", at((1, 1), (0.5, 0.5), (52, 52), (-16, -16)), [image("wardrobe/new")], active=False),
    ])]}


# ---------------------------------------------------------------- the skin piece tile

SKIN_TILE = "TileWardrobeSkin"


def sref(path):
    return {"ref": SKIN_TILE + ("/" + path if path else "")}


def skin_tile():
    """The suit tile's card for one piece: no "new" mark, the same put-on and worn buttons."""
    return {"objects": [obj(SKIN_TILE, at((0, 1), (0.5, 0.5), SUIT_TILE), [
        {"type": "LayoutElement", "preferredWidth": SUIT_TILE[0], "preferredHeight": SUIT_TILE[1]},
        sliced("wardrobe/card", 34),
        {"type": "TileWardrobeSkin", "selectBtn": sref("PutOn"), "selectedBtn": sref("Worn"),
         "skinPreview": sref("Preview")},
    ], [
        obj("Halo", at((0.5, 1), (0.5, 1), (170, 170), (0, -6)), [image("wardrobe/halo")]),
        obj("Preview", at((0.5, 1), (0.5, 1), (150, 150), (0, -14)), [image("wardrobe/halo")]),
        obj("PutOn", at((0.5, 0), (0.5, 0), (156, 58), (0, 12)), [
            sliced("ui_button_primary", 24, raycast=True),
            {"type": "BtnText", "targetGraphic": sref("PutOn"), "buttonText": sref("PutOn/Label")},
        ], [obj("Label", stretch((-24, -14), (0, 3)), [text(28, WHITE, key="WardrobeScreen.putOn")])]),
        obj("Worn", at((0.5, 0), (0.5, 0), (156, 62), (0, 10)), [
            image("wardrobe/worn", raycast=True), {"type": "Btn", "targetGraphic": sref("Worn")},
        ], active=False),
    ])]}


# ---------------------------------------------------------------- the wardrobe screen

ROOT = "WardrobeScreen"
WIN = ROOT + "/SafeArea/Window"
PANEL = WIN + "/Panel"


def ref(path):
    return {"ref": ROOT + "/" + path}


def wref(path):
    return {"ref": WIN + "/" + path}


def pane(tree, name, path, position, scale=0.8):
    placed = place(tree, path)
    placed["name"] = name
    placed["rect"] = at((0, 1), (0, 1), placed["rect"]["sizeDelta"], position)
    placed["scale"] = [scale, scale, 1]
    return placed


def preview(name, x, idle, posing):
    """A character's place on the stage: the tap target over the figure (its feet at
    the pivot, where the screen stands the skeleton) and its animator."""
    path = WIN + "/Stage/" + name
    return obj(name, at((0.5, 0), (0.5, 0), (210, 360), (x, 70)), [
        {"type": "Image", "color": [1, 1, 1, 0], "raycastTarget": True},
        {"type": "Btn", "targetGraphic": {"ref": path}, "colorTint": False},
        {"type": "WardrobeCharAnimator", "idleAnims": idle, "posingAnims": posing},
    ])


def tab_button(name, key, active):
    path = PANEL + "/Tabs/" + name
    return obj(name, at((0, 0), (0.5, 0), (250, 78)), [
        {"type": "LayoutElement", "preferredWidth": 250, "preferredHeight": 78},
        image("wardrobe/tab_off", raycast=True, preserveAspect=False),
        {"type": "Toggle", "targetGraphic": {"ref": path}, "graphic": {"ref": path + "/On"},
         "group": {"ref": PANEL + "/Tabs"}, "isOn": active},
    ], [
        obj("On", stretch(), [image("wardrobe/tab_on", preserveAspect=False)]),
        obj("Label", stretch((-40, -26), (0, -2)), [dict(text(32, WHITE, key=key), wrap=False)]),
        obj("New", at((1, 1), (0.5, 0.5), (48, 48), (-14, -10)), [image("wardrobe/new")], active=False),
    ])


def tab_page(name, kind, cell, columns, spacing):
    path = PANEL + "/Pages/" + name
    content = path + "/Viewport/Content"
    return obj(name, stretch(), [
        {"type": kind, "tileContainer": {"ref": content}},
        {"type": "ScrollRect", "content": {"ref": content}, "viewport": {"ref": path + "/Viewport"},
         "horizontal": False, "vertical": True, "movementType": "elastic"},
    ], [
        obj("Viewport", stretch(), [{"type": "RectMask2D"}, {"type": "Image", "color": [1, 1, 1, 0],
                                                              "raycastTarget": True}], [
            obj("Content", rect((0, 1), (1, 1), (0.5, 1), (0, 0)), [
                {"type": "GridLayoutGroup", "cellSize": list(cell), "spacing": [spacing, spacing],
                 # room above the first row for a tile's reward bubble (the login tile's gems)
                 "padding": [6, 6, 30, 12], "childAlignment": "upperCenter",
                 "constraint": "fixedColumnCount", "constraintCount": columns},
                {"type": "ContentSizeFitter", "verticalFit": "preferredSize"},
            ]),
        ]),
    ], active=False)


PANES = (230, 140)


def tall_places():
    """Where the stage, the panel and the panes go on a tall phone: the stage in the
    upper half under the title, the panel with its tabs in the lower half, the panes
    under the title at the left."""
    return obj("Tall", stretch(), [], [
        obj("Stage", rect((0, 0.5), (1, 1), (0.5, 0.5), (0, -230), (0, -40))),
        obj("Panel", rect((0, 0), (1, 0.5), (0.5, 0.5), (-24, -120), (0, -10))),
        obj("Panes", at((0, 1), (0, 1), PANES, (0, -96))),
    ])


def wardrobe_screen():
    return {"objects": [obj(ROOT, stretch(), [
        {"type": "Canvas", "overrideSorting": True, "sortingOrder": "popup"},
        {"type": "CanvasScaler", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5},
        {"type": "CanvasGroup"},
        {"type": "WardrobeScreen", "gemsPane": wref("Panes/GemsPane"), "coinsPane": wref("Panes/CoinsPane"),
         "closeBtn": wref("Close"), "tabView": wref("Panel/Pages"),
         "skinTab": wref("Panel/Pages/SkinTab"), "avatarTab": wref("Panel/Pages/AvatarTab"),
         "zevPreview": wref("Stage/Zev"), "zidudiPreview": wref("Stage/Zidudi"),
         "zevBtn": wref("Stage/Zev"), "zidudiBtn": wref("Stage/Zidudi"),
         "zevAnimator": wref("Stage/Zev"), "zidudiAnimator": wref("Stage/Zidudi"),
         "inactiveZevColorTint": [0.36, 0.3, 0.34, 1], "inactiveZidudiColorTint": [0.36, 0.3, 0.34, 1],
         "skinNewPane": wref("Panel/Tabs/Suits/New"), "avatarNewPane": wref("Panel/Tabs/Avatars/New"),
         "selfGroup": {"ref": WIN}},
    ], [
        obj("Bg", stretch(), [{"type": "Image", "sprite": "wardrobe/backdrop", "raycastTarget": True}]),
        obj("SafeArea", stretch(), [{"type": "SafeArea"}], [
            obj("Window", stretch(), [{"type": "CanvasGroup"}, {
                "type": "ScreenShapeLayout", "elements": [wref(n) for n in ("Stage", "Panel", "Panes")],
                "tallPlaces": [wref("Tall/" + n) for n in ("Stage", "Panel", "Panes")]}], [
                tall_places(),
                obj("Title", at((0.5, 1), (0.5, 1), (420, 92), (0, -8)), [image("hotels/ribbon")], [
                    obj("Label", stretch((-100, -34), (0, 4)), [dict(text(40, WHITE, key="WardrobeScreen.title"),
                                                                     wrap=False)])]),
                obj("Panes", at((0, 1), (0, 1), PANES, (0, 0)), [], [
                    pane(gems_pane("85"), "GemsPane", WIN + "/Panes/GemsPane", (24, -20)),
                    pane(coins_pane("1250"), "CoinsPane", WIN + "/Panes/CoinsPane", (24, -80))]),
                obj("Close", at((1, 1), (0.5, 0.5), (76, 76), (-54, -52)), [
                    image("popups/close", raycast=True), {"type": "Btn"}]),
                obj("Stage", rect((0, 0), (0, 1), (0, 0.5), (540, -120), (10, -40)), [], [
                    obj("Rug", at((0.5, 0), (0.5, 0.5), (500, 128), (0, 80)), [image("wardrobe/rug")]),
                    preview("Zev", -120, ["idle"], ["win", "cant_do"]),
                    preview("Zidudi", 120, ["idle"], ["win", "show_start"]),
                ]),
                obj("Panel", rect((1, 0), (1, 1), (1, 0.5), (680, -210), (-28, -60)), [sliced("ui_panel", 32)], [
                    obj("Tabs", at((0.5, 1), (0.5, 0), (540, 78), (0, -6)), [
                        {"type": "ToggleGroup", "allowSwitchOff": False},
                        {"type": "HorizontalLayoutGroup", "spacing": 24, "childAlignment": "lowerCenter",
                         "childControlWidth": False, "childControlHeight": False,
                         "childForceExpandWidth": False, "childForceExpandHeight": False},
                    ], [tab_button("Suits", "WardrobeScreen.suitsTab", True),
                        tab_button("Avatars", "WardrobeScreen.avatarsTab", False)]),
                    obj("Pages", stretch((-36, -40)), [
                        {"type": "TabView", "tabButtonGroup": wref("Panel/Tabs"), "defaultTab": -1},
                    ], [
                        tab_page("SkinTab", "WardrobeSkinTab", SUIT_TILE, 3, 18),
                        tab_page("AvatarTab", "WardrobeAvatarTab", (AVATAR_TILE, AVATAR_TILE), 4, 26),
                    ]),
                ]),
            ]),
        ]),
    ])]}


# ---------------------------------------------------------------- the promo screen

PROMO = "WardrobePromoScreen"
PWIN = PROMO + "/SafeArea/Window"
PACK_X = {"Left": -350, "Main": 0, "Right": 350}


def pref(path):
    return {"ref": PWIN + "/" + path}


def pack_place(name):
    """One pack: the stand with the two suits' previews, and under them the table
    with the booster and the gems (each under its own opacity group)."""
    main = name == "Main"
    path = PWIN + "/Packs/" + name
    scale = 1 if main else 0.74
    group = {"type": "CanvasGroup", "alpha": 1 if main else 0}
    return obj(name, at((0.5, 0.5), (0.5, 0.5), (300, 300), (PACK_X[name], 14)), [
        {"type": "WardrobeScreenPackContainer", "zev": {"ref": path + "/Zev"}, "zidudi": {"ref": path + "/Zidudi"},
         "booster": {"ref": path + "/Booster/Icon"}, "gemsCount": {"ref": path + "/Gems/Count"},
         "boosterGroup": {"ref": path + "/Booster"}, "gemsGroup": {"ref": path + "/Gems"}},
    ], [
        obj("Stand", stretch(), [image("wardrobe/pack", preserveAspect=False)]),
        obj("Zev", at((0.5, 1), (0.5, 1), (150, 150), (-64, -16)), [image("wardrobe/halo")]),
        obj("Zidudi", at((0.5, 1), (0.5, 1), (150, 150), (64, -16)), [image("wardrobe/halo")]),
        obj("Booster", at((0.5, 0), (0.5, 0), (100, 80), (-62, 14)), [group], [
            obj("Icon", stretch(), [image("pi_timeBooster")]),
            obj("Count", at((1, 0), (1, 0), (60, 34), (22, 2)), [text(28, WHITE, value="x3", font=NUMBERS_FONT)]),
        ]),
        obj("Gems", at((0.5, 0), (0.5, 0), (130, 80), (62, 14)), [group], [
            obj("Icon", at((0, 0.5), (0, 0.5), (60, 60), (0, 0)), [image("gem")]),
            obj("Count", at((1, 0.5), (1, 0.5), (76, 44), (0, 0)), [text(34, WHITE, value="x25", align="left",
                                                                         font=NUMBERS_FONT)]),
        ]),
    ], scale=scale)


def side_arrow(name, x, flip):
    path = PWIN + "/" + name
    return obj(name, at((0.5, 0.5), (0.5, 0.5), (96, 96), (x, 14)), [
        {"type": "Image", "color": [1, 1, 1, 0], "raycastTarget": True},
        {"type": "Btn", "targetGraphic": {"ref": path + "/Arrow"}},
    ], [obj("Arrow", stretch(), [image("wardrobe/arrow")], rotation=180 if flip else None)])


def promo_screen():
    return {"objects": [obj(PROMO, stretch(), [
        {"type": "Canvas", "overrideSorting": True, "sortingOrder": "popup"},
        {"type": "CanvasScaler", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5},
        {"type": "CanvasGroup"},
        {"type": "WardrobePromoScreen", "blackVeil": {"ref": PROMO + "/Veil"}, "purchaseBtn": pref("Buy"),
         "closeBtn": pref("Close"), "leftBtn": pref("LeftBtn"), "rightBtn": pref("RightBtn"),
         "leftBtnArrow": pref("LeftBtn/Arrow"), "rightBtnArrow": pref("RightBtn/Arrow"),
         "mainPackContainer": pref("Packs/Main"), "leftPackContainer": pref("Packs/Left"),
         "rightPackContainer": pref("Packs/Right"), "gemsPane": pref("GemsPane"), "timer": pref("Timer/Label"),
         "header": pref("Title/Label"), "fullPriceTxt": pref("FullPrice/Label"), "loadingDots": pref("Buy/Dots"),
         "selfGroup": {"ref": PWIN}},
    ], [
        obj("Veil", stretch(), [{"type": "Image", "color": [0.08, 0.05, 0.02, 0.72], "raycastTarget": True},
                                {"type": "Btn", "colorTint": False}]),
        obj("SafeArea", stretch(), [{"type": "SafeArea"}, {
            "type": "ScreenShapeLayout", "elements": [{"ref": PWIN}],
            "tallPlaces": [{"ref": PROMO + "/SafeArea/TallWindow"}]}], [
            # On a tall phone the whole window, shrunk to the screen's width.
            obj("TallWindow", at((0.5, 0.5), (0.5, 0.5), (1180, 720)), scale=0.55),
            obj("Window", stretch(), [{"type": "CanvasGroup"}], [
                obj("Panel", at((0.5, 0.5), (0.5, 0.5), (1120, 580), (0, -40)), [sliced("ui_panel", 32, raycast=True)]),
                obj("Title", at((0.5, 0.5), (0.5, 0.5), (700, 120), (0, 250)), [image("hotels/ribbon",
                                                                                     preserveAspect=False)], [
                    obj("Label", stretch((-160, -50), (0, 4)), [dict(text(36, WHITE, key="WardrobePromoScreen.title"),
                                                                     wrap=False)])]),
                obj("Timer", at((0.5, 0.5), (0.5, 0.5), (240, 50), (0, 180)), [sliced("ui_button", 20)], [
                    obj("Clock", at((0, 0.5), (0.5, 0.5), (50, 50), (12, 0)), [image("wardrobe/clock")]),
                    obj("Label", stretch((-70, -8), (18, 0)), [text(30, TEXT_BROWN, value="2h 59m", font=NUMBERS_FONT)]),
                ]),
                pane(gems_pane("85"), "GemsPane", PWIN + "/GemsPane", (24, -10)),
                obj("Close", at((0.5, 0.5), (0.5, 0.5), (76, 76), (540, 236)), [
                    image("popups/close", raycast=True), {"type": "Btn"}]),
                obj("Packs", stretch(), [], [pack_place("Left"), pack_place("Right"), pack_place("Main")]),
                side_arrow("LeftBtn", -512, True),
                side_arrow("RightBtn", 512, False),
                obj("FullPrice", at((0.5, 0.5), (0.5, 0.5), (200, 44), (-190, -232)), [], [
                    obj("Label", stretch(), [text(30, TEXT_BROWN, value="$ 19.99", font=NUMBERS_FONT)]),
                    obj("Strike", stretch((-30, -10)), [image("wardrobe/strike", preserveAspect=False)]),
                ]),
                obj("Buy", at((0.5, 0.5), (0.5, 0.5), (300, 90), (40, -232)), [
                    sliced("ui_button_primary", 24, raycast=True),
                    {"type": "BtnText", "targetGraphic": pref("Buy"), "buttonText": pref("Buy/Label")},
                ], [
                    obj("Label", stretch((-40, -22), (0, 4)), [text(38, WHITE, value="$ 9.99", font=NUMBERS_FONT)]),
                    obj("Dots", at((0.5, 0.5), (0.5, 0.5), (96, 24)), [image("wardrobe/dots")], active=False),
                ]),
            ]),
        ]),
    ])]}


def dump(data):
    return json.dumps(data, indent=1, ensure_ascii=False) + "\n"


def main():
    write_svgs(SPRITES, "wardrobe", SVGS)
    write_if_changed(SHEET, dump({"sprites": {key: {} for key in sorted(SVGS)}}))
    folder = os.path.join(RESOURCES, "Screen", "Wardrobe")
    write_if_changed(os.path.join(folder, "WardrobeScreen.json"), dump(wardrobe_screen()))
    write_if_changed(os.path.join(folder, "TileWardrobeSuit.json"), dump(suit_tile()))
    write_if_changed(os.path.join(folder, "TileWardrobeSkin.json"), dump(skin_tile()))
    write_if_changed(os.path.join(folder, "WardrobePromoScreen.json"), dump(promo_screen()))


if __name__ == "__main__":
    main()
