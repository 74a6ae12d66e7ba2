#!/usr/bin/env python3
"""Writes the two hotel screens: the art of the hotel pictures and the tiles
(content/art/sprites/hotels/), their sprite list (content/art/sheets/hotels-screens.json)
and the templates Screen/MyHotels/MyHotelsScreen, Screen/MyHotels/HotelSlot and
Screen/NextHotelScreen with its open and close animation.

My hotels: the region's title ribbon at the top, the coins pane of each region at the
left under the ribbon (only the shown region's is active), the close button at the top right, the
strip of tiles in a horizontal scroll between the previous and next region arrows. A
tile is 320 x 420 and a region holds four, 30 apart with 52 at either end, so the strip
is 1474 wide; drawn at 0.78 it is 1150 wide in a viewport that leaves 90 at either side
for the arrows, so on the 1280 x 720 screen it scrolls by 50, less than a tile's margin:
every tile of a region is in view at either end, and the screen's end offset (-374, for
the taller strip of a narrower screen) springs back to the strip's end. The next
region's first hotel, where its lesson points after paging forward, is in view there.
On a tall phone (about 650 units wide) the strip scrolls a tile or so at a time.
Everything lies inside the safe area.

Next hotel: a panel with the title, the next hotel's description, up to four reward
slots and the go button.

Run from anywhere: python3 content/tools/make_hotels_screens.py (after make_hud_panes.py).
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from tool_files import write_if_changed, write_svgs  # noqa: E402
from palette import (CREAM, GOLD, GOLD_DARK, GREEN, GREEN_DARK, ORANGE, ORANGE_DARK, OUTLINE, RED, RED_DARK, TEAL,  # noqa: E402
                     TEAL_DARK, TEXT_BROWN, WHITE)
from make_hud_panes import NUMBERS_FONT, coin_image, coins_pane, place  # noqa: E402
from ui_blocks import at, dump, image, obj, rect, refs, sliced, stretch, svg, text  # noqa: E402

CONTENT = os.path.dirname(HERE)
SPRITES = os.path.join(CONTENT, "art", "sprites")
SHEET = os.path.join(CONTENT, "art", "sheets", "hotels-screens.json")
RESOURCES = os.path.join(CONTENT, "resources")


TILE = (320, 420)
TILE_SPACING = 30
TILE_PADDING = 52
SIDE_ROOM = 90
# The strip's scale: the four tiles of a region and their end padding fill the viewport.
STRIP_SCALE = 0.78
REWARD_SLOTS = 4


def building(x, y, w, h, wall, roof, rows=2, cols=3, window=TEAL_DARK):
    """A hotel block with a pitched roof, windows in rows and a door."""
    out = [f'  <rect x="{x}" y="{y}" width="{w}" height="{h}" rx="4" fill="{wall}" stroke="{OUTLINE}" stroke-width="4"/>',
           f'  <path d="M{x - 8} {y + 4} L{x + w / 2} {y - h * 0.35} L{x + w + 8} {y + 4} Z" fill="{roof}"'
           f' stroke="{OUTLINE}" stroke-width="4" stroke-linejoin="round"/>']
    cell_w = w / cols
    cell_h = (h - 30) / rows
    for r in range(rows):
        for c in range(cols):
            wx = x + c * cell_w + cell_w * 0.25
            wy = y + 8 + r * cell_h
            out.append(f'  <rect x="{wx:.1f}" y="{wy:.1f}" width="{cell_w * 0.5:.1f}" height="{cell_h * 0.55:.1f}" rx="2"'
                       f' fill="{window}"/>')
    out.append(f'  <rect x="{x + w / 2 - 9}" y="{y + h - 26}" width="18" height="26" fill="{ORANGE_DARK}"'
               f' stroke="{OUTLINE}" stroke-width="3"/>')
    return "\n".join(out)


def scene(sky, ground, extra_back, hotel, extra_front=""):
    return svg(
        f'  <rect x="0" y="0" width="280" height="190" rx="18" fill="{sky}"/>\n'
        f'{extra_back}\n'
        f'  <path d="M0 150 Q70 134 140 146 Q210 158 280 142 L280 172 Q280 190 262 190 L18 190 Q0 190 0 172 Z"'
        f' fill="{ground}"/>\n'
        f'{hotel}\n{extra_front}\n'
        f'  <rect x="2" y="2" width="276" height="186" rx="18" fill="none" stroke="{OUTLINE}" stroke-width="4"/>', 280, 190)


HOTEL_PICTURES = {
    # Little Paris: a cream hotel with a blue roof beside the iron tower.
    "hotels/hotel_01": scene(
        "#BFE6F5", "#8CCB6B",
        '  <path d="M214 146 L230 40 L246 146 M218 118 L242 118 M222 90 L238 90 M226 62 L234 62" fill="none"'
        f' stroke="{OUTLINE}" stroke-width="5" stroke-linejoin="round"/>\n'
        f'  <path d="M230 40 L230 24" stroke="{OUTLINE}" stroke-width="4"/>',
        building(60, 82, 120, 70, CREAM, "#5B7FC7")),
    # Casa del Sol: white walls, a terracotta roof, the big sun and arches.
    "hotels/hotel_02": scene(
        "#FFE0A3", "#E9C27A",
        f'  <circle cx="220" cy="52" r="28" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="4"/>',
        building(54, 84, 130, 68, "#FFFFFF", RED, rows=1, cols=4, window=ORANGE_DARK),
        f'  <path d="M196 150 L196 120 Q206 104 216 120 L216 150" fill="{CREAM}" stroke="{OUTLINE}" stroke-width="3"/>'),
    # Alpine Chalet: snowy peaks behind a wooden chalet.
    "hotels/hotel_03": scene(
        "#CFE8FA", "#F4FBFF",
        '  <path d="M0 140 L70 50 L120 110 L180 36 L280 140 Z" fill="#9BB3C8" stroke="#6F879C" stroke-width="3"/>\n'
        '  <path d="M56 68 L70 50 L84 68 L76 64 L70 70 L62 64 Z M166 54 L180 36 L196 56 L186 52 L180 60 L172 52 Z"'
        ' fill="#FFFFFF"/>',
        building(80, 90, 120, 62, "#B9773B", "#7A4A22", rows=1, cols=3, window=GOLD)),
    # Maharaja Palace: a pink palace under a golden dome.
    "hotels/hotel_04": scene(
        "#FFD6B8", "#E8B070",
        f'  <circle cx="46" cy="44" r="18" fill="{GOLD}"/>',
        f'  <path d="M100 78 Q140 22 180 78 Z" fill="{GOLD}" stroke="{OUTLINE}" stroke-width="4"/>\n'
        f'  <path d="M140 30 L140 14" stroke="{OUTLINE}" stroke-width="4"/>\n'
        + building(70, 80, 140, 72, "#F6A6B8", "#F6A6B8", rows=2, cols=4, window="#7B3F8C")),
    # Coconut Island: a beach hotel and a palm by the sea.
    "hotels/hotel_05": scene(
        "#9EE3F0", "#F6DE9C",
        '  <rect x="0" y="118" width="280" height="30" fill="#35B6D6"/>',
        building(40, 88, 120, 64, "#FFF0C8", GREEN, rows=2, cols=3),
        f'  <path d="M214 150 Q208 110 220 76" fill="none" stroke="#8A5A2B" stroke-width="8"/>\n'
        f'  <path d="M220 76 Q196 60 180 74 M220 76 Q242 56 262 70 M220 76 Q214 50 232 40 M220 76 Q200 86 192 100"'
        f' fill="none" stroke="{GREEN_DARK}" stroke-width="9" stroke-linecap="round"/>'),
    # Fjord Lodge: a red lodge on the water between dark cliffs.
    "hotels/hotel_06": scene(
        "#C8DCF0", "#5E9E6E",
        '  <path d="M0 130 L0 60 L60 40 L96 130 Z M280 130 L280 50 L214 34 L180 130 Z" fill="#4E6B7F"/>\n'
        '  <rect x="0" y="124" width="280" height="22" fill="#3F89B8"/>',
        building(90, 88, 100, 62, "#C8412F", "#4A2E22", rows=1, cols=3, window=CREAM)),
    # Caribbean Breeze: a turquoise hut hotel over the waves.
    "hotels/hotel_07": scene(
        "#A6ECF2", "#F2D68C",
        '  <path d="M0 122 Q20 114 40 122 Q60 130 80 122 Q100 114 120 122 Q140 130 160 122 Q180 114 200 122'
        ' Q220 130 240 122 Q260 114 280 122 L280 146 L0 146 Z" fill="#27B5C9"/>',
        building(70, 84, 140, 66, "#3CCAC0", "#D9A35A", rows=1, cols=4, window=CREAM)),
    # Spooky Castle: a grey castle with towers under the moon.
    "hotels/hotel_08": scene(
        "#4A4372", "#5E6B4E",
        '  <circle cx="226" cy="44" r="22" fill="#FFF3B0"/>\n  <circle cx="236" cy="38" r="20" fill="#4A4372"/>',
        f'  <rect x="60" y="70" width="30" height="82" fill="#8E8C9E" stroke="{OUTLINE}" stroke-width="4"/>\n'
        f'  <rect x="190" y="70" width="30" height="82" fill="#8E8C9E" stroke="{OUTLINE}" stroke-width="4"/>\n'
        f'  <path d="M54 72 L75 40 L96 72 Z M184 72 L205 40 L226 72 Z" fill="#6A3F8E" stroke="{OUTLINE}" stroke-width="4"'
        ' stroke-linejoin="round"/>\n'
        + building(90, 92, 100, 60, "#A9A7B8", "#6A3F8E", rows=1, cols=3, window="#FFD75E")),
}

SVGS = dict(HOTEL_PICTURES)
SVGS.update({
    # The tile's card: cream with the warm outline and a darker lip.
    "hotels/card": svg(
        '  <rect x="4" y="8" width="120" height="116" rx="22" fill="#E6D2AE"/>\n'
        f'  <rect x="4" y="4" width="120" height="114" rx="22" fill="{CREAM}" stroke="{OUTLINE}" stroke-width="4"/>'),
    # The frame around a tile; tinted: brown, gold for the current hotel, green when income is ready.
    "hotels/stroke": svg('  <rect x="5" y="5" width="118" height="118" rx="24" fill="none" stroke="#FFFFFF" stroke-width="8"/>'),
    # The paging arrow (pointing right; the left one is turned).
    "hotels/arrow": svg(
        f'  <circle cx="64" cy="68" r="56" fill="{ORANGE_DARK}" stroke="{OUTLINE}" stroke-width="4"/>\n'
        f'  <circle cx="64" cy="62" r="56" fill="{ORANGE}" stroke="{OUTLINE}" stroke-width="4"/>\n'
        f'  <path d="M50 32 L82 62 L50 92" fill="none" stroke="{CREAM}" stroke-width="14" stroke-linecap="round"'
        ' stroke-linejoin="round"/>'),
    # A small clock: the income is still running.
    "hotels/timer": svg(
        f'  <circle cx="32" cy="34" r="25" fill="{CREAM}" stroke="{OUTLINE}" stroke-width="5"/>\n'
        f'  <path d="M32 18 L32 34 L44 40" fill="none" stroke="{TEAL_DARK}" stroke-width="5" stroke-linecap="round"/>', 64),
    # The padlock of a closed hotel.
    "hotels/lock": svg(
        f'  <path d="M38 60 L38 42 Q38 18 64 18 Q90 18 90 42 L90 60" fill="none" stroke="{OUTLINE}" stroke-width="14"/>\n'
        '  <path d="M38 60 L38 42 Q38 18 64 18 Q90 18 90 42 L90 60" fill="none" stroke="#B9B2A6" stroke-width="7"/>\n'
        f'  <rect x="24" y="56" width="80" height="60" rx="12" fill="{GOLD}" stroke="{OUTLINE}" stroke-width="5"/>\n'
        f'  <circle cx="64" cy="82" r="8" fill="{OUTLINE}"/><rect x="60" y="84" width="8" height="16" fill="{OUTLINE}"/>'),
    # The title ribbon.
    "hotels/ribbon": svg(
        f'  <path d="M6 22 L40 22 L40 78 L6 78 L20 50 Z M378 22 L344 22 L344 78 L378 78 L364 50 Z" fill="{TEAL_DARK}"'
        f' stroke="{OUTLINE}" stroke-width="4" stroke-linejoin="round"/>\n'
        f'  <rect x="30" y="8" width="324" height="64" rx="14" fill="{TEAL}" stroke="{OUTLINE}" stroke-width="5"/>\n'
        '  <path d="M48 22 L336 22" stroke="#9FE3DF" stroke-width="5" stroke-linecap="round"/>', 384, 84),
    # The map's backdrop: a soft sky with hills and clouds.
    "hotels/backdrop": svg(
        '  <defs><linearGradient id="s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8FD3EE"/>'
        '<stop offset="1" stop-color="#DFF4FB"/></linearGradient></defs>\n'
        '  <rect width="320" height="180" fill="url(#s)"/>\n'
        '  <path d="M0 140 Q80 110 160 134 Q240 156 320 124 L320 180 L0 180 Z" fill="#A8DB8A"/>\n'
        '  <path d="M0 160 Q100 140 200 158 Q260 168 320 150 L320 180 L0 180 Z" fill="#8CCB6B"/>\n'
        '  <g fill="#FFFFFF" opacity="0.9"><ellipse cx="60" cy="40" rx="30" ry="12"/><ellipse cx="80" cy="34" rx="20" ry="12"/>'
        '<ellipse cx="240" cy="56" rx="34" ry="12"/><ellipse cx="262" cy="48" rx="20" ry="11"/></g>', 320, 180),
    # The glow behind a reward of the next hotel screen.
    "hotels/reward_glow": svg(
        '  <defs><radialGradient id="g"><stop offset="0" stop-color="#FFF3B0"/><stop offset="1" stop-color="#FFF3B0"'
        ' stop-opacity="0"/></radialGradient></defs>\n  <circle cx="64" cy="64" r="62" fill="url(#g)"/>'),
})


# ---------------------------------------------------------------- my hotels: a tile

SLOT = "HotelSlot"


sref = refs(SLOT)


def stroke(name, color, active):
    return obj(name, stretch((10, 10)), [sliced("hotels/stroke", 34, color)], active=active)


def pictures(path):
    """The eight hotel pictures; the tile shows its own."""
    names = [f"Hotel{i:02}" for i in range(1, 9)]
    return obj("Pictures", at((0.5, 1), (0.5, 1), (280, 190), (0, -20)), [
        {"type": "IconsSet", "icons": [sref(f"{path}/Pictures/{n}") for n in names]},
    ], [obj(n, stretch(), [image(f"hotels/hotel_{i:02}")], active=i == 1) for i, n in enumerate(names, 1)])


def income(path):
    """The income bar: the slider with the coin (ready) or the clock (running) at its
    left and the amount or the time left on it."""
    full = path + "/Income"
    coin = place(coin_image("Coin", size=(62, 62)), sref(full + "/Coin")["ref"])
    coin["rect"] = at((0, 0.5), (0.5, 0.5), (62, 62), (4, 2))
    return obj("Income", at((0.5, 0), (0.5, 0), (256, 44), (14, 92)), [
        {"type": "Slider", "value": 0, "interactable": False, "fillRect": sref(full + "/Fill")},
        sliced("ui_slider_track", 12),
    ], [
        obj("Fill", rect((0, 0), (0, 1), (0, 0.5), (0, -8)), [sliced("ui_slider_fill", 12)]),
        obj("Label", stretch((-60, -4), (14, 0)), [text(28, WHITE, value="00:00:00", font=NUMBERS_FONT)]),
        coin,
        obj("Timer", at((0, 0.5), (0.5, 0.5), (56, 56), (4, 2)), [image("hotels/timer")]),
    ])


def skin(name, kind, active=False):
    """One look of the tile: "progress" (the furthest hotel, with its level count),
    "done" (a completed hotel, with its check) or "closed" (grey, locked, with what to
    complete first)."""
    path = "Content/" + name
    opened = kind != "closed"
    fields = {"type": "HotelSlotSkin",
              "hotelNameTxt": sref(path + "/Name"),
              "hotelIcons": sref(path + "/Pictures"),
              "normalStroke": sref(path + "/NormalStroke"),
              "activeStroke": sref(path + "/ActiveStroke")}
    children = [
        obj("Card", stretch(), [sliced("hotels/card", 34, raycast=False)]),
        stroke("NormalStroke", [0.78, 0.62, 0.4, 1], True),
        stroke("ActiveStroke", [1, 0.79, 0.24, 1], False),
        pictures(path),
        obj("Name", at((0.5, 1), (0.5, 1), (290, 46), (0, -216)), [text(32, TEXT_BROWN, value="Hotel")]),
    ]
    if opened:
        fields.update({"incomeCoinIcon": sref(path + "/Income/Coin"), "incomeTimerIcon": sref(path + "/Income/Timer"),
                       "incomeLabelTxt": sref(path + "/Income/Label"), "incomeSlider": sref(path + "/Income"),
                       "incomeReadyStroke": sref(path + "/ReadyStroke"), "checkIcon": sref(path + "/Check"),
                       "coinsFlyIconSource": sref(path + "/Income/Coin"),
                       "coinImages": [sref(path + "/Income/Coin")]})
        children.insert(3, stroke("ReadyStroke", [0.3, 0.76, 0.37, 1], False))
        children.append(income(path))
        children.append(obj("Check", at((1, 1), (0.5, 0.5), (64, 64), (-18, -18)), [image("ui_check")],
                            active=kind == "done"))
        if kind == "progress":
            fields["hotelProgressTxt"] = sref(path + "/Progress/Count")
            children.append(obj("Progress", at((0.5, 0), (0.5, 0), (200, 46), (0, 30)), [
                sliced("ui_button", 20, [1, 1, 1, 1])], [
                obj("Count", stretch((-20, -6)), [text(28, TEXT_BROWN, value="0/0", font=NUMBERS_FONT)])]))
    else:
        fields["descriptionTxt"] = sref(path + "/Description")
        children[3]["components"].append({"type": "Greyscale", "factor": 1})
        children.append(obj("Lock", at((0.5, 1), (0.5, 0.5), (84, 84), (0, -115)), [image("hotels/lock")]))
        children.append(obj("Description", at((0.5, 0), (0.5, 0), (280, 130), (0, 24)), [
            dict(text(26, TEXT_BROWN, value=""), wrap=True)]))
    return obj(name, stretch(), [fields], children, active=active)


def hotel_slot():
    return {"objects": [obj(SLOT, at((0, 0.5), (0.5, 0.5), TILE), [
        {"type": "LayoutElement", "preferredWidth": TILE[0], "preferredHeight": TILE[1], "minWidth": TILE[0]},
        {"type": "CanvasGroup"},
        {"type": "Image", "color": [1, 1, 1, 0], "raycastTarget": True},
        {"type": "Btn", "targetGraphic": sref("Content/Completed/Card")},
        {"type": "HotelSlot", "content": sref("Content"), "inProgressSkin": sref("Content/InProgress"),
         "completedSkin": sref("Content/Completed"), "closedSkin": sref("Content/Closed"),
         "selfBtn": {"ref": SLOT}, "selfGroup": {"ref": SLOT}},
    ], [obj("Content", stretch(), [], [
        skin("InProgress", "progress"), skin("Completed", "done", True), skin("Closed", "closed")])])]}


# ---------------------------------------------------------------- my hotels: the screen

ROOT = "MyHotelsScreen"


ref = refs(ROOT)


def region_pane(region, win):
    pane = place(coins_pane("0"), f"{win}/CoinsPane{region}")
    pane["name"] = f"CoinsPane{region}"
    pane["rect"] = at((0, 1), (0, 1), pane["rect"]["sizeDelta"], (40, -112))
    pane["scale"] = [0.8, 0.8, 1]
    pane["active"] = region == 1
    return pane


def arrow(name, anchor, x, flip):
    return obj(name, at(anchor, (0.5, 0.5), (86, 86), (x, -10)), [
        image("hotels/arrow", raycast=True), {"type": "Btn"}], rotation=180 if flip else None)


def my_hotels_screen():
    win = ROOT + "/SafeArea/Window"
    scroll = win + "/Scroll"
    content = scroll + "/Content"
    return {"objects": [obj(ROOT, stretch(), [
        {"type": "Canvas", "overrideSorting": True, "sortingOrder": "popup"},
        {"type": "CanvasScaler", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5},
        {"type": "CanvasGroup"},
        {"type": "MyHotelsScreen", "bg": ref("Bg"), "selfGroup": ref("SafeArea/Window"),
         "titleTxt": ref("SafeArea/Window/Title/Label"), "closeBtn": ref("SafeArea/Window/Close"),
         "prevBtn": ref("SafeArea/Window/Prev"), "nextBtn": ref("SafeArea/Window/Next"),
         "coinPanes": [{"ref": f"{win}/CoinsPane{r}"} for r in (1, 2)],
         "slotsContainer": {"ref": content}, "contentLayoutGroup": {"ref": content},
         "contentContainer": {"ref": content}, "scrollRect": {"ref": scroll}},
    ], [
        obj("Bg", stretch(), [{"type": "Image", "sprite": "hotels/backdrop", "raycastTarget": True}]),
        obj("SafeArea", stretch(), [{"type": "SafeArea"}], [
            obj("Window", stretch(), [{"type": "CanvasGroup"}], [
                obj("Title", at((0.5, 1), (0.5, 1), (420, 92), (0, -8)), [image("hotels/ribbon")], [
                    obj("Label", stretch((-100, -34), (0, 4)), [dict(text(40, WHITE, key="MyHotelsScreen.title"), wrap=False)])]),
                region_pane(1, win), region_pane(2, win),
                obj("Close", at((1, 1), (0.5, 0.5), (76, 76), (-54, -52)), [
                    image("popups/close", raycast=True), {"type": "Btn"}]),
                obj("Scroll", rect((0, 0), (1, 1), (0.5, 0.5), (-2 * SIDE_ROOM, -150), (0, -50)), [
                    {"type": "RectMask2D"},
                    {"type": "ScrollRect", "content": {"ref": content}, "viewport": {"ref": scroll},
                     "horizontal": True, "vertical": False, "movementType": "elastic"},
                ], [
                    obj("Content", rect((0, 0), (0, 1), (0, 0.5), (0, 0)), [
                        {"type": "HorizontalLayoutGroup", "spacing": TILE_SPACING,
                         "padding": [TILE_PADDING, TILE_PADDING, 0, 0], "childAlignment": "middleLeft",
                         "childControlWidth": False, "childControlHeight": False,
                         "childForceExpandWidth": True, "childForceExpandHeight": False},
                        {"type": "ContentSizeFitter", "horizontalFit": "preferredSize"},
                    ], scale=STRIP_SCALE),
                ]),
                arrow("Prev", (0, 0.5), SIDE_ROOM / 2, True),
                arrow("Next", (1, 0.5), -SIDE_ROOM / 2, False),
            ]),
        ]),
    ])]}


# ---------------------------------------------------------------- next hotel

NEXT = "NextHotelScreen"


nref = refs(NEXT)


def reward_slot(k):
    path = f"Panel/Rewards/Reward{k}"
    coin = place(coin_image("Coin", size=(96, 96)), nref(path + "/Coin")["ref"])
    coin["rect"] = at((0.5, 0.5), (0.5, 0.5), (96, 96), (0, 16))
    coin["active"] = False
    return obj(f"Reward{k}", at((0, 0.5), (0.5, 0.5), (150, 170)), [
        {"type": "LayoutElement", "preferredWidth": 150, "preferredHeight": 170},
        {"type": "NextHotelReward", "icon": nref(path + "/Icon"), "coinsIcon": nref(path + "/Coin"),
         "gemsIcon": nref(path + "/Gem"), "valueTxt": nref(path + "/Value")},
    ], [
        obj("Glow", at((0.5, 0.5), (0.5, 0.5), (150, 150), (0, 16)), [image("hotels/reward_glow")]),
        obj("Icon", at((0.5, 0.5), (0.5, 0.5), (96, 96), (0, 16)), [image("pi_gem")]),
        coin,
        obj("Gem", at((0.5, 0.5), (0.5, 0.5), (96, 96), (0, 16)), [image("gem")], active=False),
        obj("Value", at((0.5, 0), (0.5, 0), (150, 46), (0, 4)), [text(36, TEXT_BROWN, value="0", font=NUMBERS_FONT)]),
    ])


def next_hotel_screen():
    panel = NEXT + "/Panel"
    return {"objects": [obj(NEXT, stretch(), [
        {"type": "Canvas", "overrideSorting": True, "sortingOrder": "popup"},
        {"type": "CanvasScaler", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5},
        {"type": "CanvasGroup"},
        {"type": "Animator", "controllerAsset": "Animators/UI/NextHotelScreen.json"},
        {"type": "ObjectClipPlayer", "clipsAsset": "Animators/UI/NextHotelScreenClips.json"},
        {"type": "NextHotelScreen", "animator": {"ref": NEXT},
         "titleTxt": nref("Panel/Title/Label"), "descriptionTxt": nref("Panel/Description"),
         "goBtn": nref("Panel/Go"),
         "nextHotelRewards": [nref(f"Panel/Rewards/Reward{k}") for k in range(REWARD_SLOTS)]},
    ], [
        obj("Veil", stretch(), [{"type": "Image", "color": [0.08, 0.05, 0.02, 0.72], "raycastTarget": True}]),
        obj("Panel", at((0.5, 0.5), (0.5, 0.5), (720, 560)), [sliced("ui_panel", 32)], [
            obj("Title", at((0.5, 1), (0.5, 0.5), (600, 132), (0, -6)), [image("hotels/ribbon")], [
                obj("Label", stretch((-140, -58), (0, 6)), [dict(text(40, WHITE, key="NextHotelScreen.title"), wrap=False)])]),
            obj("Description", at((0.5, 1), (0.5, 1), (620, 120), (0, -80)), [
                dict(text(30, TEXT_BROWN, key="NextHotelScreen.hotel1"), wrap=True)]),
            obj("Rewards", at((0.5, 0.5), (0.5, 0.5), (640, 170), (0, 0)), [
                {"type": "HorizontalLayoutGroup", "spacing": 10, "childAlignment": "middleCenter",
                 "childControlWidth": False, "childControlHeight": False,
                 "childForceExpandWidth": False, "childForceExpandHeight": False},
            ], [reward_slot(k) for k in range(REWARD_SLOTS)]),
            obj("Go", at((0.5, 0), (0.5, 0), (300, 96), (0, 36)), [
                sliced("ui_button_primary", 24, raycast=True),
                {"type": "BtnText", "targetGraphic": {"ref": panel + "/Go"}, "buttonText": {"ref": panel + "/Go/Label"}},
            ], [obj("Label", stretch((-40, -24), (0, 4)), [text(36, WHITE, key="NextHotelScreen.goBtnText")])]),
        ]),
    ])]}


def scale_curve(path, keys):
    return [{"path": path, "property": p, "keys": [list(k) for k in keys]} for p in ("scaleX", "scaleY")]


def next_hotel_animators():
    """Open: the panel pops in (exit tag "opened"); Close: it shrinks away ("closed")."""
    controller = {
        "parameters": [{"name": "Open", "type": "trigger"}, {"name": "Close", "type": "trigger"}],
        "defaultState": "Hidden",
        "states": [
            {"name": "Hidden", "duration": 1, "loop": True, "animation": "hidden"},
            {"name": "Opening", "duration": 0.5, "animation": "open",
             "behaviours": [{"type": "StateMachineExitTrigger", "tag": "opened"}]},
            {"name": "Shown", "duration": 1, "loop": True, "animation": "shown"},
            {"name": "Closing", "duration": 0.4, "animation": "close",
             "behaviours": [{"type": "StateMachineExitTrigger", "tag": "closed"}]},
        ],
        "transitions": [
            {"from": "any", "to": "Opening", "conditions": [{"parameter": "Open", "mode": "if"}]},
            {"from": "Opening", "to": "Shown", "exitTime": 1},
            {"from": "any", "to": "Closing", "conditions": [{"parameter": "Close", "mode": "if"}]},
            {"from": "Closing", "to": "Hidden", "exitTime": 1},
        ],
    }
    clips = {"clips": [
        {"name": "hidden", "duration": 1, "curves": scale_curve("Panel", [(0, 0)])},
        {"name": "open", "duration": 0.5, "curves": scale_curve("Panel", [(0, 0.3), (0.3, 1.08), (0.5, 1)])},
        {"name": "shown", "duration": 1, "curves": scale_curve("Panel", [(0, 1)])},
        {"name": "close", "duration": 0.4, "curves": scale_curve("Panel", [(0, 1), (0.12, 1.05), (0.4, 0)])},
    ]}
    return {"Animators/UI/NextHotelScreen": controller, "Animators/UI/NextHotelScreenClips": clips}


def main():
    write_svgs(SPRITES, "hotels", SVGS)
    write_if_changed(SHEET, dump({"sprites": {key: {} for key in sorted(SVGS)}}))
    write_if_changed(os.path.join(RESOURCES, "Screen", "MyHotels", "MyHotelsScreen.json"), dump(my_hotels_screen()))
    write_if_changed(os.path.join(RESOURCES, "Screen", "MyHotels", "HotelSlot.json"), dump(hotel_slot()))
    write_if_changed(os.path.join(RESOURCES, "Screen", "NextHotelScreen.json"), dump(next_hotel_screen()))
    for path, data in next_hotel_animators().items():
        write_if_changed(os.path.join(RESOURCES, path + ".json"), dump(data))


if __name__ == "__main__":
    main()
