#!/usr/bin/env python3
"""Writes the gift screen: its art (content/art/sprites/gift/: the blue and red gift
boxes with their lids, the wooden chest, the light rays, the reward card, the token
card, the value ribbon, the booster token and the fillers of the token bar), its sprite
list (content/art/sheets/gift.json), the templates Screen/GiftScreen and its animators
(Animators/UI/GiftScreen*, Animators/UI/GiftCard*).

The screen: the value panes along the top as on the hotel view (coins, gems, lives),
the title and the main text under them, the box in the middle on its rays, the cards
in a grid of four columns (eight slots; two rows still fit a tall phone) where the box
was, the open and claim buttons at the bottom. Flight targets that show only when a
reward needs them: the avatar pane at the left, the play button (boosters land on it)
at the bottom, the season-pass and upgrades buttons at the right.

The animator: a skin trigger (skin_empty, skin_blue, skin_red, skin_chest1..3) picks
the look; a box drops in and swings ("emerged" when it has landed), "open" throws the
lid off and the box shrinks away ("opened"); the plain look opens at once.

Run from anywhere: python3 content/tools/make_gift_screen.py (after make_hud_panes.py).
"""
import functools
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from tool_files import write_if_changed, write_svgs  # noqa: E402
from make_hud_panes import NUMBERS_FONT, coin_image, coins_pane, gems_pane, lives_pane, place  # noqa: E402
from make_hotel_view import PANE_SCALE, avatar_pane, play_button  # noqa: E402
from palette import CREAM, GOLD, GOLD_DARK, OUTLINE, TEXT_BROWN, WHITE  # noqa: E402
import ui_blocks  # noqa: E402
from ui_blocks import at, dump, image, obj, rect, refs, sliced, stretch, svg  # noqa: E402

CONTENT = os.path.dirname(HERE)
SPRITES = os.path.join(CONTENT, "art", "sprites")
SHEET = os.path.join(CONTENT, "art", "sheets", "gift.json")
RESOURCES = os.path.join(CONTENT, "resources")

CREAM_DARK = "#E8D3AE"

CARD = (150, 196)
CARD_SPACING = 12
COLUMNS = 4
SLOTS = 8
# The lid on the body, as the clips place it (from the box's centre to the lid's foot).
LID_Y = 18
SKINS = ("empty", "blue", "red", "chest1", "chest2", "chest3")
BOXES = {"blue": "Blue", "red": "Red", "chest1": "Chest", "chest2": "Chest", "chest3": "Chest"}


def box_body(main, dark, ribbon, ribbon_dark):
    """A gift box without its lid: the front and its darker side, the ribbon down the middle."""
    return svg(
        f'  <path d="M14 10 L226 10 L218 150 Q218 160 208 160 L32 160 Q22 160 22 150 Z" fill="{dark}"'
        f' stroke="{OUTLINE}" stroke-width="5" stroke-linejoin="round"/>\n'
        f'  <path d="M14 10 L186 10 L180 160 L32 160 Q22 160 22 150 Z" fill="{main}"/>\n'
        f'  <rect x="102" y="10" width="36" height="150" fill="{ribbon}" stroke="{OUTLINE}" stroke-width="4"/>\n'
        f'  <rect x="126" y="12" width="10" height="146" fill="{ribbon_dark}"/>\n'
        f'  <path d="M14 10 L226 10 L218 150 Q218 160 208 160 L32 160 Q22 160 22 150 Z" fill="none"'
        f' stroke="{OUTLINE}" stroke-width="5" stroke-linejoin="round"/>', 240, 170)


def box_lid(main, dark, ribbon, ribbon_dark):
    """The lid with its bow on top."""
    return svg(
        f'  <path d="M96 44 Q60 2 40 20 Q26 38 62 48 Z M144 44 Q180 2 200 20 Q214 38 178 48 Z" fill="{ribbon}"'
        f' stroke="{OUTLINE}" stroke-width="5" stroke-linejoin="round"/>\n'
        f'  <path d="M92 42 Q66 16 52 26 Q48 34 66 42 Z" fill="{ribbon_dark}"/>\n'
        f'  <rect x="4" y="44" width="252" height="50" rx="12" fill="{dark}" stroke="{OUTLINE}" stroke-width="5"/>\n'
        f'  <rect x="4" y="44" width="252" height="38" rx="12" fill="{main}" stroke="{OUTLINE}" stroke-width="5"/>\n'
        f'  <rect x="110" y="44" width="40" height="50" fill="{ribbon}" stroke="{OUTLINE}" stroke-width="4"/>\n'
        f'  <circle cx="130" cy="44" r="16" fill="{ribbon}" stroke="{OUTLINE}" stroke-width="5"/>\n'
        f'  <path d="M22 56 L90 56" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" opacity="0.5"/>', 260, 100)


def chest_body():
    return svg(
        f'  <rect x="10" y="6" width="220" height="150" rx="14" fill="#8A5A2B" stroke="{OUTLINE}" stroke-width="5"/>\n'
        f'  <rect x="10" y="6" width="184" height="150" rx="14" fill="#B9773B"/>\n'
        '  <path d="M14 56 L226 56 M14 106 L226 106" stroke="#7A4A22" stroke-width="5"/>\n'
        f'  <rect x="10" y="6" width="220" height="150" rx="14" fill="none" stroke="{OUTLINE}" stroke-width="5"/>\n'
        f'  <rect x="28" y="6" width="22" height="150" fill="{GOLD}" stroke="{OUTLINE}" stroke-width="4"/>\n'
        f'  <rect x="190" y="6" width="22" height="150" fill="{GOLD}" stroke="{OUTLINE}" stroke-width="4"/>\n'
        f'  <rect x="100" y="20" width="40" height="46" rx="8" fill="{GOLD}" stroke="{OUTLINE}" stroke-width="5"/>\n'
        f'  <circle cx="120" cy="40" r="7" fill="{OUTLINE}"/><rect x="117" y="42" width="6" height="14" fill="{OUTLINE}"/>',
        240, 166)


def chest_lid():
    return svg(
        f'  <path d="M4 92 L4 52 Q4 8 130 8 Q256 8 256 52 L256 92 Z" fill="#8A5A2B" stroke="{OUTLINE}" stroke-width="5"'
        ' stroke-linejoin="round"/>\n'
        '  <path d="M4 86 L4 52 Q4 14 130 14 Q210 14 236 40 L236 86 Z" fill="#B9773B"/>\n'
        f'  <path d="M4 92 L4 52 Q4 8 130 8 Q256 8 256 52 L256 92 Z" fill="none" stroke="{OUTLINE}" stroke-width="5"'
        ' stroke-linejoin="round"/>\n'
        f'  <path d="M34 92 L34 22 M226 92 L226 22" stroke="{GOLD}" stroke-width="20"/>\n'
        f'  <path d="M24 92 L24 26 M44 92 L44 18 M216 92 L216 18 M236 92 L236 26" stroke="{OUTLINE}" stroke-width="3"/>\n'
        '  <path d="M60 30 Q130 16 200 30" fill="none" stroke="#E2A868" stroke-width="5" stroke-linecap="round"/>',
        260, 100)


def rays():
    """Soft light rays around a glow, behind the box (the one gradient: a glow)."""
    beams = []
    for k in range(12):
        beams.append(f'<path d="M200 200 L{200 - 26} 0 L{200 + 26} 0 Z" transform="rotate({k * 30} 200 200)"/>')
    return svg(
        '  <defs><radialGradient id="g"><stop offset="0" stop-color="#FFF3B0"/><stop offset="0.6" stop-color="#FFE07A"'
        ' stop-opacity="0.5"/><stop offset="1" stop-color="#FFE07A" stop-opacity="0"/></radialGradient></defs>\n'
        f'  <g fill="#FFE9A0" opacity="0.45">{"".join(beams)}</g>\n'
        '  <circle cx="200" cy="200" r="150" fill="url(#g)"/>', 400)


def card(fill, lip, stripe=None):
    extra = ""
    if stripe:
        extra = f'\n  <path d="M8 30 L120 30" stroke="{stripe}" stroke-width="6" opacity="0.7"/>'
    return svg(
        f'  <rect x="4" y="8" width="120" height="116" rx="20" fill="{lip}"/>\n'
        f'  <rect x="4" y="4" width="120" height="112" rx="20" fill="{fill}" stroke="{OUTLINE}" stroke-width="4"/>'
        f'{extra}')


SVGS = {
    "gift/box_blue": box_body("#4F9BE8", "#2F6DB5", GOLD, GOLD_DARK),
    "gift/box_blue_lid": box_lid("#5FADF5", "#2F6DB5", GOLD, GOLD_DARK),
    "gift/box_red": box_body("#E2553B", "#A8321F", "#FFE07A", GOLD_DARK),
    "gift/box_red_lid": box_lid("#F06A4F", "#A8321F", "#FFE07A", GOLD_DARK),
    "gift/chest": chest_body(),
    "gift/chest_lid": chest_lid(),
    "gift/rays": rays(),
    # The reward card: cream with the warm outline; the token card a soft teal.
    "gift/card": card(CREAM, CREAM_DARK),
    "gift/card_token": card("#DDF3F1", "#A9D9D4"),
    # The ribbon the count sits on, at the card's foot.
    "gift/flag": svg(
        f'  <path d="M4 14 L24 14 L24 50 L4 50 L14 32 Z M156 14 L136 14 L136 50 L156 50 L146 32 Z" fill="{GOLD_DARK}"'
        f' stroke="{OUTLINE}" stroke-width="4" stroke-linejoin="round"/>\n'
        f'  <rect x="16" y="6" width="128" height="40" rx="10" fill="{GOLD}" stroke="{OUTLINE}" stroke-width="4"/>\n'
        '  <path d="M28 16 L132 16" stroke="#FFF0B8" stroke-width="4" stroke-linecap="round"/>', 160, 56),
    # A booster token: a gold disc with a star, a tenth of a booster.
    "gift/token": svg(
        f'  <circle cx="32" cy="35" r="27" fill="{GOLD_DARK}" stroke="{OUTLINE}" stroke-width="4"/>\n'
        f'  <circle cx="32" cy="31" r="27" fill="{GOLD}" stroke="{OUTLINE}" stroke-width="4"/>\n'
        '  <path d="M32 15 L36.5 26 L48 26.5 L39 34 L42 45 L32 39 L22 45 L25 34 L16 26.5 L27.5 26 Z" fill="#FFF0B8"'
        f' stroke="{GOLD_DARK}" stroke-width="2" stroke-linejoin="round"/>', 64),
    # The glow behind a booster that is collecting.
    "gift/glow": svg(
        '  <defs><radialGradient id="g"><stop offset="0" stop-color="#FFF3B0"/><stop offset="1" stop-color="#FFF3B0"'
        ' stop-opacity="0"/></radialGradient></defs>\n  <circle cx="64" cy="64" r="62" fill="url(#g)"/>'),
}


# The screen's texts say whether they wrap, on or off.
text = functools.partial(ui_blocks.text, wrap=False)


# ---------------------------------------------------------------- a card

def booster(path, name, sprite):
    """One booster picture of a token card: still, or glowing while it collects."""
    r = refs(path + "/" + name)
    return obj(name, stretch(), [{"type": "GiftCardBooster", "idleObj": r("Idle"), "animatedObj": r("Animated")}], [
        obj("Idle", stretch(), [image(sprite)]),
        obj("Animated", stretch(), [], [
            obj("Glow", stretch((40, 40)), [image("gift/glow")]),
            obj("Picture", stretch(), [image(sprite)]),
        ], active=False),
    ], active=False)


def gift_card(root, k):
    name = f"Card{k}"
    path = f"{root}/{name}"
    r = refs(path)
    f = refs(path + "/Faces")
    item = "Item"
    token = "Token"
    coin = place(coin_image("Coin", size=(96, 96)), path + "/Faces/Item/Coin")
    coin["rect"] = at((0.5, 0.5), (0.5, 0.5), (96, 96), (0, 18))
    coin["active"] = False
    fillers = [("FillTime", [0.36, 0.62, 0.95, 1]), ("FillSpeed", [0.3, 0.76, 0.37, 1]),
               ("FillMoney", [1.0, 0.72, 0.16, 1])]

    def portrait(pane, frame):
        return obj(pane, at((0.5, 0.5), (0.5, 0.5), (108, 108), (0, 12)), [], [
            obj("Picture", stretch((-24, -24)), [image("avatars/avatar_01")]),
            obj("Frame", stretch(), [image(frame)]),
        ], active=False)

    item_face = obj(item, stretch(), [], [
        obj("Bg", stretch(), [sliced("gift/card", 30)]),
        obj("Icon", at((0.5, 0.5), (0.5, 0.5), (96, 96), (0, 18)), [image("pi_timeBooster")]),
        obj("TokenIcon", at((1, 1), (0.5, 0.5), (44, 44), (-18, -18)), [image("gift/token")], active=False),
        coin,
        portrait("Avatar", "avatars/frame_common"),
        portrait("AvatarGolden", "avatars/frame_golden"),
        obj("Skin", at((0.5, 0.5), (0.5, 0.5), (112, 112), (0, 12)), [], [
            obj("Picture", stretch(), [image("avatars/avatar_05")]),
        ], active=False),
        obj("ValueFlag", at((0.5, 0), (0.5, 0), (160, 56), (0, 6)), [image("gift/flag")], [
            obj("Value", stretch((-44, -22), (0, 4)), [text(32, TEXT_BROWN, value="0", font=NUMBERS_FONT)]),
        ]),
        obj("CascadeFlag", at((0.5, 0), (0.5, 0), (160, 56), (0, 6)), [image("gift/flag")], [
            obj("Value", stretch((-44, -22), (0, 4)), [text(32, TEXT_BROWN, value="x0", font=NUMBERS_FONT)]),
        ], active=False),
    ])
    token_face = obj(token, stretch(), [], [
        obj("Bg", stretch(), [sliced("gift/card_token", 30)]),
        obj("Boosters", at((0.5, 1), (0.5, 1), (92, 92), (0, -14)), [
            {"type": "GiftCardBoostersCollection", "speedBooster": f("Token/Boosters/Speed"),
             "timeBooster": f("Token/Boosters/Time"), "moneyBooster": f("Token/Boosters/Money")},
        ], [booster(path + "/Faces/Token/Boosters", "Speed", "pi_speedBooster"),
            booster(path + "/Faces/Token/Boosters", "Time", "pi_timeBooster"),
            booster(path + "/Faces/Token/Boosters", "Money", "pi_moneyBooster")]),
        obj("Coin", at((0, 1), (0.5, 0.5), (40, 40), (22, -22)), [image("gift/token")], [
            obj("Count", at((0.5, 0), (0.5, 1), (60, 26), (0, 2)), [text(22, TEXT_BROWN, value="0", font=NUMBERS_FONT)]),
        ]),
        obj("Bar", at((0.5, 0), (0.5, 0), (124, 30), (0, 40)), [
            {"type": "Slider", "value": 0, "interactable": False, "fillRect": f("Token/Bar/Fill")},
            sliced("ui_slider_track", 12),
        ], [
            obj("Fill", rect((0, 0), (0, 1), (0, 0.5), (0, -6)), [], [
                obj(n, stretch(), [sliced("ui_slider_fill", 10, color)], active=i == 0)
                for i, (n, color) in enumerate(fillers)]),
            obj("Progress", stretch((-8, -2), (0, 1)), [text(22, WHITE, value="0/10", font=NUMBERS_FONT)]),
        ]),
        obj("Added", at((0.5, 0), (0.5, 0), (120, 30), (0, 8)), [text(26, [0.18, 0.54, 0.24, 1], value="+0",
                                                                           font=NUMBERS_FONT)]),
    ], active=False)

    return obj(name, at((0.5, 0.5), (0.5, 0.5), CARD), [
        {"type": "Image", "color": [1, 1, 1, 0], "raycastTarget": True},
        {"type": "Btn", "targetGraphic": r(""), "colorTint": False},
        {"type": "Animator", "controllerAsset": "Animators/UI/GiftCard.json"},
        {"type": "ObjectClipPlayer", "clipsAsset": "Animators/UI/GiftCardClips.json"},
        {"type": "GiftCard", "iconFlySource": r("FlySource"), "itemRewardSkin": f(item), "icon": f("Item/Icon"),
         "boostersCollection": f("Token/Boosters"), "tokenIcon": f("Item/TokenIcon"), "coinImage": f("Item/Coin"),
         "valueTxt": f("Item/ValueFlag/Value"), "tokensValueTxt": f("Token/Coin/Count"),
         "valueFlag": f("Item/ValueFlag"), "avatarPane": f("Item/Avatar"), "avatarImg": f("Item/Avatar/Picture"),
         "avatarGoldenPane": f("Item/AvatarGolden"), "avatarGoldenImg": f("Item/AvatarGolden/Picture"),
         "skinPane": f("Item/Skin"), "skinImg": f("Item/Skin/Picture"),
         "cascadeValueFlag": f("Item/CascadeFlag"), "cascadeValueTxt": f("Item/CascadeFlag/Value"),
         "tokenProgressSkin": f(token), "progressSlider": f("Token/Bar"), "progressTxt": f("Token/Bar/Progress"),
         "progressValueTxt": f("Token/Added"),
         "boostersSliderFiller": [f(f"Token/Bar/Fill/{n}") for n, _ in fillers],
         "itemSpawnIcon": f("Item/Icon"), "animator": r(""), "tooltipBtn": r("")},
    ], [
        obj("Faces", stretch(), [], [item_face, token_face]),
        obj("FlySource", at((0.5, 0.5), (0.5, 0.5), (10, 10), (0, 18))),
    ], active=k < 3)


# ---------------------------------------------------------------- the screen

ROOT = "GiftScreen"


def ref(path):
    return {"ref": ROOT + "/" + path}


def pane(tree, parent, anchor, pivot, position):
    placed = place(tree, parent + "/" + tree["name"])
    placed["rect"] = at(anchor, pivot, placed["rect"]["sizeDelta"], position)
    placed["scale"] = [PANE_SCALE, PANE_SCALE, 1]
    return placed


def box(name, sprite, lid, active=False):
    return obj(name, at((0.5, 0.5), (0.5, 0.5), (260, 270)), [], [
        obj("Body", at((0.5, 0), (0.5, 0), (240, 170), (0, 0)), [image(sprite)]),
        obj("Lid", at((0.5, 0), (0.5, 0), (260, 100), (0, 153)), [image(lid)]),
    ], active=active)


def button(path, name, key, sprite, y):
    full = f"{path}/{name}"
    return obj(name, at((0.5, 0), (0.5, 0), (340, 92), (0, y)), [
        sliced(sprite, 24, raycast=True),
        {"type": "BtnText", "targetGraphic": {"ref": full}, "buttonText": {"ref": full + "/Label"}},
    ], [obj("Label", stretch((-40, -24), (0, 4)), [text(34, WHITE, key=key)])], active=False)


def fly_target(name, path, sprite, anchor, pivot, position, size=96):
    full = f"{path}/{name}"
    return obj(name, at(anchor, pivot, (size, size), position), [
        image("hudview/round"),
        {"type": "FlyGroupAnimatorImpl", "targetRect": {"ref": full + "/Icon"}, "targetIcon": {"ref": full + "/Icon"},
         "spawnIcon": {"ref": full + "/Icon"}},
    ], [obj("Icon", stretch((-26, -26), (0, 3)), [image(sprite)])], active=False)


def season_pass_icon(path):
    full = path + "/SeasonPass"
    return obj("SeasonPass", at((1, 0.5), (1, 0.5), (110, 130), (-12, 40)), [
        {"type": "GiftScreenSeasonPassIcon", "timerTxt": {"ref": full + "/Timer"},
         "cabaretIcon": {"ref": full + "/Target/Cabaret"}, "halloweenIcon": {"ref": full + "/Target/Halloween"}},
    ], [
        obj("Target", at((0.5, 1), (0.5, 1), (96, 96)), [
            image("hudview/round"),
            {"type": "FlyGroupAnimatorImpl", "targetRect": {"ref": full + "/Target/Icon"},
             "targetIcon": {"ref": full + "/Target/Icon"}, "spawnIcon": {"ref": full + "/Target/Icon"}},
        ], [
            obj("Icon", stretch((-26, -26), (0, 3)), [image("pi_seasonPassToken")]),
            obj("Cabaret", stretch((-20, -20)), [image("pi_seasonPassToken")], active=False),
            obj("Halloween", stretch((-20, -20)), [image("pi_seasonPassToken")], active=False),
        ]),
        obj("Timer", at((0.5, 0), (0.5, 0), (130, 32), (0, 0)), [text(24, WHITE, value="")]),
    ], active=False)


def template():
    safe = ROOT + "/SafeArea"
    top = safe + "/Top"
    cards = safe + "/Gift"
    bottom = safe + "/Bottom"
    avatar = place(avatar_pane(safe + "/AvatarPane"), safe + "/AvatarPane")
    avatar["rect"] = at((0, 0.5), (0, 0.5), (110, 110), (24, 40))
    start = play_button(bottom)
    start["active"] = False
    start["components"].append(
        {"type": "FlyGroupAnimatorImpl", "targetRect": {"ref": bottom + "/StartLevelPane/Normal"},
         "targetIcon": {"ref": bottom + "/StartLevelPane/Normal"}, "spawnIcon": {"ref": bottom + "/StartLevelPane/Normal"},
         "maxItems": 20})
    return {"objects": [obj(ROOT, stretch(), [
        {"type": "Canvas", "overrideSorting": True, "sortingOrder": "popup"},
        {"type": "CanvasScaler", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5},
        {"type": "CanvasGroup"},
        {"type": "Animator", "controllerAsset": "Animators/UI/GiftScreen.json"},
        {"type": "ObjectClipPlayer", "clipsAsset": "Animators/UI/GiftScreenClips.json"},
        {"type": "GiftScreen", "blackVeil": ref("Veil"), "animator": {"ref": ROOT},
         "selfCanvas": {"ref": ROOT}, "boostersGroupAnimator": {"ref": bottom + "/StartLevelPane"},
         "avatarPane": {"ref": safe + "/AvatarPane"}, "livesPane": {"ref": top + "/LivesPane"},
         "coinsPane": {"ref": top + "/CoinsPane"}, "gemsPane": {"ref": top + "/GemsPane"},
         "titleTxt": ref("SafeArea/Title"), "mainTxt": ref("SafeArea/Main"), "giftContainer": {"ref": cards},
         "giftCards": [{"ref": f"{cards}/Card{k}"} for k in range(SLOTS)],
         "tapToOpenBtn": {"ref": bottom + "/Open"}, "claimBtn": {"ref": bottom + "/Claim"},
         "giftBtn": {"ref": safe + "/Box"},
         "giftScreenSeasonPassIcon": {"ref": safe + "/SeasonPass"},
         "seasonPassBtnFlyGroupAnimator": {"ref": safe + "/SeasonPass/Target"},
         "upgradesBtnFlyGroupAnimator": {"ref": safe + "/Upgrades"},
         "startLevelPane": {"ref": bottom + "/StartLevelPane"}},
    ], [
        obj("Veil", stretch(), [{"type": "Image", "color": [0, 0, 0, 0.5], "raycastTarget": True}]),
        obj("SafeArea", stretch(), [{"type": "SafeArea"}], [
            obj("Top", rect((0, 1), (1, 1), (0.5, 1), (0, 90)), [], [
                pane(coins_pane("0"), top, (0, 1), (0, 1), (38, -12)),
                pane(gems_pane("0"), top, (0.5, 1), (0.5, 1), (4, -12)),
                pane(lives_pane("5"), top, (1, 1), (1, 1), (-8, -12)),
            ]),
            obj("Title", at((0.5, 1), (0.5, 1), (620, 60), (0, -82)), [text(44, WHITE, value="")]),
            obj("Main", at((0.5, 1), (0.5, 1), (620, 44), (0, -138)), [text(28, [1, 0.94, 0.8, 1], value="", wrap=True)]),
            # the box takes the tap that opens it, as the open button does
            obj("Box", at((0.5, 0.5), (0.5, 0.5), (300, 300), (0, -10)), [
                {"type": "Image", "color": [1, 1, 1, 0], "raycastTarget": True}, {"type": "Btn", "colorTint": False}], [
                obj("Rays", at((0.5, 0.5), (0.5, 0.5), (560, 560)), [image("gift/rays")]),
                box("Blue", "gift/box_blue", "gift/box_blue_lid"),
                box("Red", "gift/box_red", "gift/box_red_lid"),
                box("Chest", "gift/chest", "gift/chest_lid"),
            ]),
            obj("Gift", at((0.5, 0.5), (0.5, 0.5), (COLUMNS * CARD[0] + (COLUMNS - 1) * CARD_SPACING,
                                                      2 * CARD[1] + CARD_SPACING), (0, -10)), [
                {"type": "GridLayoutGroup", "cellSize": list(CARD), "spacing": [CARD_SPACING, CARD_SPACING],
                 "constraint": "fixedColumnCount", "constraintCount": COLUMNS, "childAlignment": "middleCenter"},
            ], [gift_card(cards, k) for k in range(SLOTS)], active=False),
            avatar,
            season_pass_icon(safe),
            fly_target("Upgrades", safe, "hudview/upgrades", (1, 0.5), (1, 0.5), (-18, -90)),
            obj("Bottom", rect((0, 0), (1, 0), (0.5, 0), (0, 160)), [], [
                start,
                button(bottom, "Open", "Universal.tapToOpen", "ui_button_primary", 30),
                button(bottom, "Claim", "Universal.tapToContinue", "ui_button_primary", 30),
            ]),
        ]),
    ])]}


# ---------------------------------------------------------------- animators

def curve(path, prop, keys):
    return {"path": path, "property": prop, "keys": [list(k) for k in keys]}


def scale(path, keys):
    return [curve(path, "scaleX", keys), curve(path, "scaleY", keys)]


def screen_animators():
    """The box's life: hidden, drop in ("emerged"), swing, open ("opened"), gone."""
    box_path = "SafeArea/Box"
    looks = ("Blue", "Red", "Chest")

    def shown(look):
        return [curve(f"{box_path}/{each}", "active", [(0, 1 if each == look else 0)]) for each in looks]

    clips = [
        {"name": "hidden", "duration": 1, "curves": shown(None) + scale(box_path, [(0, 0)])},
    ]
    states = [{"name": "Hidden", "duration": 1, "loop": True, "animation": "hidden"},
              {"name": "Plain", "duration": 1, "loop": True, "animation": "hidden"},
              {"name": "PlainOpen", "duration": 0.05, "animation": "hidden",
               "behaviours": [{"type": "StateMachineExitTrigger", "tag": "opened"}]},
              {"name": "Opened", "duration": 1, "loop": True, "animation": "hidden"}]
    transitions = [{"from": "Hidden", "to": "Plain", "conditions": [{"parameter": "skin_empty", "mode": "if"}]},
                   {"from": "Plain", "to": "PlainOpen", "conditions": [{"parameter": "open", "mode": "if"}]},
                   {"from": "PlainOpen", "to": "Opened", "exitTime": 1}]
    for look in looks:
        lid = f"{box_path}/{look}/Lid"
        clips += [
            {"name": f"drop_{look}", "duration": 0.6, "curves": shown(look) + [
                curve(box_path, "y", [(0, 420), (0.35, -10), (0.45, 8), (0.6, -10)])] + scale(box_path, [
                    (0, 0.9), (0.35, 1.08), (0.45, 0.96), (0.6, 1)]) + [curve(lid, "y", [(0, LID_Y)])]},
            {"name": f"idle_{look}", "duration": 1.6, "curves": shown(look) + [
                curve(box_path, "y", [(0, -10)]), curve(box_path, "rotation", [(0, 0), (0.4, 4), (0.8, 0), (1.2, -4),
                                                                               (1.6, 0)])] + scale(box_path, [(0, 1)])},
            {"name": f"open_{look}", "duration": 0.55, "curves": shown(look) + [
                curve(box_path, "y", [(0, -10)]), curve(box_path, "rotation", [(0, 0)]),
                curve(lid, "y", [(0, LID_Y), (0.2, LID_Y), (0.45, 300)]), curve(lid, "rotation", [(0.2, 0), (0.45, 25)])] +
                scale(box_path, [(0, 1), (0.15, 1.12), (0.3, 0.9), (0.55, 0)])},
        ]
        states += [
            {"name": f"Drop{look}", "duration": 0.6, "animation": f"drop_{look}",
             "behaviours": [{"type": "StateMachineExitTrigger", "tag": "emerged"}]},
            {"name": f"Idle{look}", "duration": 1.6, "loop": True, "animation": f"idle_{look}"},
            {"name": f"Open{look}", "duration": 0.55, "animation": f"open_{look}",
             "behaviours": [{"type": "StateMachineExitTrigger", "tag": "opened"}]},
        ]
        transitions += [
            {"from": f"Drop{look}", "to": f"Idle{look}", "exitTime": 1},
            {"from": f"Idle{look}", "to": f"Open{look}", "conditions": [{"parameter": "open", "mode": "if"}]},
            {"from": f"Drop{look}", "to": f"Open{look}", "conditions": [{"parameter": "open", "mode": "if"}]},
            {"from": f"Open{look}", "to": "Opened", "exitTime": 1},
        ]
    for skin, look in BOXES.items():
        transitions.append({"from": "Hidden", "to": f"Drop{look}",
                            "conditions": [{"parameter": f"skin_{skin}", "mode": "if"}]})
    controller = {
        "parameters": [{"name": f"skin_{s}", "type": "trigger"} for s in SKINS] +
                      [{"name": "open", "type": "trigger"}, {"name": "flying", "type": "bool"}],
        "defaultState": "Hidden", "states": states, "transitions": transitions,
    }
    return {"Animators/UI/GiftScreen": controller, "Animators/UI/GiftScreenClips": {"clips": clips}}


def card_animators():
    """Turn: the card folds to its edge and opens on the token face; Collected: the
    booster swells as the bar empties into it."""
    boosters = "Faces/Token/Boosters"
    clips = [
        {"name": "still", "duration": 1, "curves": scale("Faces", [(0, 1)]) + scale(boosters, [(0, 1)])},
        {"name": "turn", "duration": 0.5, "curves": [curve("Faces", "scaleX", [(0, 1), (0.25, 0), (0.5, 1)])] +
            [curve("Faces", "scaleY", [(0, 1), (0.25, 1.06), (0.5, 1)])]},
        {"name": "collected", "duration": 0.6, "curves": scale(boosters, [(0, 1), (0.2, 1.35), (0.4, 0.9), (0.6, 1)])},
    ]
    controller = {
        "parameters": [{"name": "Turn", "type": "trigger"}, {"name": "Collected", "type": "trigger"}],
        "defaultState": "Still",
        "states": [{"name": "Still", "duration": 1, "loop": True, "animation": "still"},
                   {"name": "Turn", "duration": 0.5, "animation": "turn"},
                   {"name": "Collected", "duration": 0.6, "animation": "collected"}],
        "transitions": [{"from": "any", "to": "Turn", "conditions": [{"parameter": "Turn", "mode": "if"}]},
                        {"from": "Turn", "to": "Still", "exitTime": 1},
                        {"from": "any", "to": "Collected", "conditions": [{"parameter": "Collected", "mode": "if"}]},
                        {"from": "Collected", "to": "Still", "exitTime": 1}],
    }
    return {"Animators/UI/GiftCard": controller, "Animators/UI/GiftCardClips": {"clips": clips}}


def main():
    write_svgs(SPRITES, "gift", SVGS)
    write_if_changed(SHEET, dump({"sprites": {key: {} for key in sorted(SVGS)}}))
    write_if_changed(os.path.join(RESOURCES, "Screen", "GiftScreen.json"), dump(template()))
    for path, data in {**screen_animators(), **card_animators()}.items():
        write_if_changed(os.path.join(RESOURCES, path + ".json"), dump(data))


if __name__ == "__main__":
    main()
