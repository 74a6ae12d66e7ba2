#!/usr/bin/env python3
"""Writes the HUD's value panes and the flying reward icon: the art of the panes (a
cream strip with the warm outline, the lives heart, the buy button;
content/art/sprites/hud/), their sprite list (content/art/sheets/hud-panes.json), and
the templates of the coins, gems and lives panes (content/resources/Components/Panes/),
of the coin picture (Components/CoinImage), of a flying icon (Fx/FlyIcon) and of the
panes' showcase (Components/Panes/PaneShowcase, drawn by hotel-dev ui render).

A pane is a strip with its icon sitting over its left end, larger than the strip, so
the icon reads first; the number is right of the icon. The coins and gems panes count
through a fly animator whose target is the pane's icon; the lives pane has two (the
hearts of an unlimited-lives reward, the golden heart of the season pass).

Run from anywhere: python3 content/tools/make_hud_panes.py
"""
import copy
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from tool_files import write_if_changed, write_svgs  # noqa: E402
from palette import OUTLINE, CREAM as FILL  # noqa: E402

CONTENT = os.path.dirname(HERE)
SPRITES = os.path.join(CONTENT, "art", "sprites")
SHEET = os.path.join(CONTENT, "art", "sheets", "hud-panes.json")
RESOURCES = os.path.join(CONTENT, "resources")

NUMBER = [0.353, 0.227, 0.102, 1]  # the popups' body text
WHITE = [1, 1, 1, 1]
PANE_SIZE = (214, 64)
ICON = 84  # the icon is larger than the strip it sits on
STRIP_BORDER = 28
FLY_ICON = 48
SHOWCASE_SCALE = 0.76
# The panes' numbers in the bold face (the main font behind it for what it lacks).
NUMBERS_FONT = "Fonts & Materials/HudNumbersSDF"
# The coins' and gems' flight: they swell less than the default (1.5) while scattered
# and land at the flying icon's own size, into the pane's icon, which pops.
PANE_FLIGHT = {"scatterItemScale": [1.3, 1.3, 1], "flyItemScale": [1, 1, 1]}

SVGS = {
    # The strip: cream, a dark warm outline, a darker lip below (sliced, 28 px ends).
    "hud/pane": f"""<svg xmlns="http://www.w3.org/2000/svg" width="96" height="64" viewBox="0 0 96 64">
  <rect x="3" y="7" width="90" height="54" rx="27" fill="{OUTLINE}" opacity="0.25"/>
  <rect x="3" y="5" width="90" height="54" rx="27" fill="#E8D3AE" stroke="{OUTLINE}" stroke-width="3"/>
  <rect x="3" y="3" width="90" height="50" rx="25" fill="{FILL}" stroke="{OUTLINE}" stroke-width="3"/>
  <path d="M26 12 H70" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" opacity="0.8"/>
</svg>
""",
    # The lives heart: red with its darker side, a highlight, room for the count on it.
    "hud/heart": f"""<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">
  <path d="M32 60 Q6 42 6 23 Q6 9 19 9 Q28 9 32 19 Q36 9 45 9 Q58 9 58 23 Q58 42 32 60 Z" fill="#B8372A"
        stroke="{OUTLINE}" stroke-width="3" stroke-linejoin="round"/>
  <path d="M32 57 Q6 40 6 22 Q6 8 19 8 Q28 8 32 18 Q36 8 45 8 Q58 8 58 22 Q58 40 32 57 Z" fill="#E9563F"
        stroke="{OUTLINE}" stroke-width="3" stroke-linejoin="round"/>
  <path d="M13 24 Q13 15 20 14" fill="none" stroke="#FFB3A3" stroke-width="4" stroke-linecap="round"/>
</svg>
""",
    # The buy-more button at the gems pane's right end: a green disc with a white plus.
    "hud/plus": f"""<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 48 48">
  <circle cx="24" cy="26" r="20" fill="#2C8A3E" stroke="{OUTLINE}" stroke-width="3"/>
  <circle cx="24" cy="23" r="20" fill="#4CC25E" stroke="{OUTLINE}" stroke-width="3"/>
  <path d="M24 13 V33 M14 23 H34" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round"/>
  <path d="M12 16 A14 14 0 0 1 19 9" fill="none" stroke="#B9F2C2" stroke-width="3" stroke-linecap="round"/>
</svg>
""",
}


def rect(anchor_min, anchor_max, pivot, size, position=(0, 0)):
    return {"anchorMin": list(anchor_min), "anchorMax": list(anchor_max), "pivot": list(pivot),
            "sizeDelta": list(size), "anchoredPosition": list(position)}


def at(anchor, pivot, size, position=(0, 0)):
    return rect(anchor, anchor, pivot, size, position)


def stretch(size=(0, 0), position=(0, 0)):
    return rect((0, 0), (1, 1), (0.5, 0.5), size, position)


def obj(name, rect_, components=(), children=(), active=True):
    o = {"name": name}
    if not active:
        o["active"] = False
    o["rect"] = rect_
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def ref(path):
    """A reference inside the tree (filled in by place() when the tree is placed)."""
    return {"ref": "@" + path}


def place(tree, prefix):
    """Gives the references of a tree made below their full path: "@X" becomes
    "PREFIX/X" ("@" alone the root itself)."""
    tree = copy.deepcopy(tree)

    def walk(node):
        if isinstance(node, dict):
            for key, value in node.items():
                if isinstance(value, dict) and isinstance(value.get("ref"), str) and value["ref"].startswith("@"):
                    rest = value["ref"][1:]
                    value["ref"] = prefix + ("/" + rest if rest else "")
                else:
                    walk(value)
        elif isinstance(node, list):
            for item in node:
                walk(item)

    walk(tree)
    return tree


def picture(name, rect_, sprite, active=True, raycast=False):
    return obj(name, rect_, [{"type": "Image", "sprite": sprite, "preserveAspect": True, "raycastTarget": raycast}],
               active=active)


def number(name, rect_, size, color=NUMBER, sample="0", align="center", key=None):
    text = {"type": "Text", "text": sample, "font": NUMBERS_FONT, "fontSize": size, "color": color, "alignment": align,
            "verticalAlignment": "middle", "bestFit": True, "minFontSize": 16, "maxFontSize": size,
            "raycastTarget": False}
    if key:
        text["key"] = key
    return obj(name, rect_, [text])


def strip():
    """The pane's strip; it takes the taps of the whole pane."""
    return obj("Bg", stretch(), [{"type": "Image", "sprite": "hud/pane", "imageType": "sliced",
                                  "border": [STRIP_BORDER] * 4}])


def tapped():
    """The pane's button: the strip tints a little while pressed."""
    return {"type": "Btn", "targetGraphic": ref("Bg"), "colorTint": True, "pressedColor": [0.9, 0.86, 0.8, 1]}


def amount_box(right_room=10):
    """Where the number goes: right of the icon, up to the strip's end."""
    left = ICON - 18
    return rect((0, 0), (1, 1), (0.5, 0.5), (-(left + right_room), -14), ((left - right_room) / 2, 0))


def icon_box():
    return at((0, 0.5), (0.5, 0.5), (ICON, ICON), (10, 2))


def animator(kind, target, spawn, extra=None):
    component = {"type": kind, "targetRect": ref(target), "targetIcon": ref(target), "spawnIcon": ref(spawn)}
    component.update(extra or {})
    return component


def coin_image(name="CoinImage", size=(ICON, ICON), rect_=None):
    """The two coin pictures in one box; the region's is shown."""
    return obj(name, rect_ or at((0.5, 0.5), (0.5, 0.5), size), [
        {"type": "CoinImage", "coin1": ref("Coin1"), "coin2": ref("Coin2")},
    ], [
        picture("Coin1", stretch(), "coin1"),
        picture("Coin2", stretch(), "coin2", active=False),
    ])


def coins_pane(sample="1250"):
    name = "CoinsPane"
    coin = place(coin_image("Coin", rect_=icon_box()), "@Coin")
    return obj(name, at((0.5, 0.5), (0.5, 0.5), PANE_SIZE), [
        {"type": "CanvasGroup"},
        tapped(),
        animator("FlyGroupPaneAnimator", "Coin/Coin1", "Coin/Coin1", dict(PANE_FLIGHT, numberTxt=ref("Amount"))),
        {"type": "CoinsPane", "numberTxt": ref("Amount"), "icon": ref("Coin/Coin1"),
         "flyGroupPaneAnimator": ref(""), "coinIcon": ref("Coin"), "tooltipBtn": ref(""), "selfGroup": ref(""),
         "enableSounds": True, "slotTag": "coins"},
    ], [strip(), number("Amount", amount_box(), 34, sample=sample), coin])


def gems_pane(sample="85"):
    name = "GemsPane"
    plus = 48
    return obj(name, at((0.5, 0.5), (0.5, 0.5), PANE_SIZE), [
        tapped(),
        animator("FlyGroupPaneAnimator", "Gem", "Gem", dict(PANE_FLIGHT, numberTxt=ref("Amount"))),
        {"type": "GemsPane", "numberTxt": ref("Amount"), "icon": ref("Gem"), "flyGroupPaneAnimator": ref(""),
         "rootClickable": ref(""), "addBtn": ref("Add"), "slotTag": "gems"},
    ], [
        strip(),
        number("Amount", amount_box(plus), 34, sample=sample),
        picture("Gem", icon_box(), "gem"),
        obj("Add", at((1, 0.5), (0.5, 0.5), (plus, plus), (-8, 2)), [
            {"type": "Image", "sprite": "hud/plus", "preserveAspect": True},
        ]),
    ])


def lives_pane(sample_lives="5", sample_timer=None):
    """The heart carries the count; the timer (or "Full") is on the strip."""
    return obj("LivesPane", at((0.5, 0.5), (0.5, 0.5), PANE_SIZE), [
        tapped(),
        {"type": "LivesPane", "rootClickable": ref(""), "countTxt": ref("Heart/Count"), "timerTxt": ref("Timer"),
         "unlimitedIcon": ref("Unlimited"), "defaultFlyGroupAnimator": ref("HeartsFly"),
         "bigHeartFlyGroupAnimator": ref("BigHeartFly")},
    ], [
        strip(),
        # Until the pane's first refresh, and in the templates' check: the full-lives text.
        number("Timer", amount_box(), 30, sample=sample_timer or "", key=None if sample_timer else "LivesPane.full"),
        obj("Heart", icon_box(), [{"type": "Image", "sprite": "hud/heart", "preserveAspect": True,
                                   "raycastTarget": False}], [
            number("Count", stretch((-30, -36), (0, 4)), 34, color=WHITE, sample=sample_lives),
        ]),
        picture("Unlimited", icon_box(), "pi_unlimitedLives", active=False),
        picture("BigHeart", icon_box(), "pi_goldenPassLives", active=False),
        # Unlimited-lives hearts, one a minute; the season pass's golden heart.
        obj("HeartsFly", stretch(), [animator("FlyGroupAnimatorImpl", "Heart", "Unlimited")]),
        obj("BigHeartFly", stretch(), [animator("FlyGroupAnimatorImpl", "Heart", "BigHeart",
                                                {"scatterItemScale": [1.8, 1.8, 1], "maxItems": 8})]),
    ])


def fly_icon():
    """One flying icon: its own canvas over the HUD; the animator gives it the picture
    of the icon it copies. Smaller than the panes' icons, so fifty of them scattered
    still leave the screen readable (and cheap to draw turned)."""
    return obj("FlyIcon", at((0.5, 0.5), (0.5, 0.5), (FLY_ICON, FLY_ICON)), [
        {"type": "Canvas", "overrideSorting": True, "sortingOrder": "viewFlying"},
        {"type": "Image", "sprite": "coin1", "preserveAspect": True, "raycastTarget": False},
    ])


def showcase():
    """The three panes along the top as the hotel view places them, and a second coins
    pane of region 2 below, on a backdrop of the hotel view's colours."""
    name = "PaneShowcase"
    coins = place(coins_pane("12500"), f"{name}/CoinsPane")
    coins["rect"] = at((0, 1), (0, 1), PANE_SIZE, (48, -24))
    gems = place(gems_pane("85"), f"{name}/GemsPane")
    gems["rect"] = at((0.5, 1), (0.5, 1), PANE_SIZE, (-PANE_SIZE[0] * SHOWCASE_SCALE / 2 + 10, -24))
    lives = place(lives_pane("3", "20:00"), f"{name}/LivesPane")
    lives["rect"] = at((1, 1), (1, 1), PANE_SIZE, (-12, -24))
    coins2 = place(coins_pane("640"), f"{name}/CoinsPane2")
    coins2["name"] = "CoinsPane2"
    coins2["rect"] = at((0, 1), (0, 1), PANE_SIZE, (48, -100))
    coin_box = coins2["children"][2]
    coin_box["children"][0]["active"] = False
    coin_box["children"][1]["active"] = True
    for child in (coins, gems, lives, coins2):
        child["rect"]["pivot"] = [0, 1] if child is not lives else [1, 1]
        # As the hotel view places them, so three fit across a tall phone's 650 units.
        child["scale"] = [SHOWCASE_SCALE, SHOWCASE_SCALE, 1]
    return {"objects": [obj(name, stretch(), [
        {"type": "Canvas"},
        {"type": "CanvasScaler", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5},
        {"type": "PaneShowcase", "coinsPane": {"ref": f"{name}/CoinsPane"}, "coins2Pane": {"ref": f"{name}/CoinsPane2"},
         "gemsPane": {"ref": f"{name}/GemsPane"}, "livesPane": {"ref": f"{name}/LivesPane"},
         "source": {"ref": f"{name}/Source"}},
    ], [
        obj("Background", stretch(), [{"type": "Image", "color": [0.80, 0.90, 0.87, 1]}]),
        coins, gems, lives, coins2,
        # Where the showcase's rewards come from.
        obj("Source", at((0.5, 0.5), (0.5, 0.5), (120, 120), (0, -60))),
    ])]}


def dump(data):
    return json.dumps(data, indent=1, ensure_ascii=False) + "\n"


def main():
    # hud/ holds the pictures of make_level_screen.py too.
    write_svgs(SPRITES, "hud", SVGS, prune=False)
    write_if_changed(SHEET, dump({"sprites": {key: {} for key in SVGS}}))
    write_if_changed(os.path.join(RESOURCES, NUMBERS_FONT + ".json"),
                     json.dumps({"name": "HudNumbersSDF", "file": "Fonts/DejaVuSans-Bold.ttf",
                                 "bold": "Fonts/DejaVuSans-Bold.ttf",
                                 "fallbacks": ["Fonts & Materials/MainFontSDF"]}) + "\n")
    templates = {
        "Components/Panes/CoinsPane": {"objects": [place(coins_pane(), "CoinsPane")]},
        "Components/Panes/GemsPane": {"objects": [place(gems_pane(), "GemsPane")]},
        "Components/Panes/LivesPane": {"objects": [place(lives_pane(), "LivesPane")]},
        "Components/CoinImage": {"objects": [place(coin_image(), "CoinImage")]},
        "Fx/FlyIcon": {"objects": [fly_icon()]},
        "Components/Panes/PaneShowcase": showcase(),
    }
    for path, data in templates.items():
        write_if_changed(os.path.join(RESOURCES, path + ".json"), dump(data))


if __name__ == "__main__":
    main()
