#!/usr/bin/env python3
"""Writes the cascade's views: their pictures (content/art/sprites/cascade/: the three
chests, the slot's lock, the reward's blue flag, the booster token's mark, the round
frame of the target), the sprite list (content/art/sheets/cascade.json) and the
templates

  Units/Cascade/CascadeProgressBar    the bar: the target's icon in its round frame, the
                                      slider with "collected/needed" on it, the time
                                      left under it, and the slot's reward (an item on
                                      its blue flag with the count, or a chest); the
                                      target icons that fly in, the sparkles of a
                                      filled slot. The hotel view keeps an empty place
                                      for it (make_hotel_view.py); each popup holds one.
  Units/Cascade/CascadeMainPopup      the twenty slots side by side in a masked window
                                      (received ones ticked, the current lit, later
                                      ones locked), the numbered slider under them with
                                      its mark of slot i at 0.0525 * i, the goal, the
                                      bar, the time left, info and close
  Units/Cascade/CascadeStartPopupGK   the colour cascade's start popup: title, the
                                      coloured rooms, the goal, the bar, play
  Units/Cascade/CascadeStartPopupAI   the multi cascade's: the five targets in a row

Texts are given by key; the views fill the ones that change.

Run from anywhere: python3 content/tools/make_cascade_popups.py (after make_popups.py).
"""
import os

from make_level_popups import round_button
from make_popups import RESOURCES, SPRITES, TEXT_BROWN, WHITE, button, close_button
from palette import CREAM, GOLD, GOLD_DARK, OUTLINE, TEAL, TEAL_DARK
from popup_blocks import STRETCH, at, image, obj, picture, ref, ribbon
from popup_blocks import text as keyed_text
from ui_blocks import dump, rect, svg
from tool_files import write_if_changed, write_svgs

HERE = os.path.dirname(os.path.abspath(__file__))
SHEET = os.path.join(HERE, "..", "art", "sheets", "cascade.json")
C = "cascade/"
A = "popups/adreel/"  # the ad reel's slot card, glow and tick, shared with its strip
NUMBERS_FONT = "Fonts & Materials/HudNumbersSDF"
BLUE = "#3C8DDE"
BLUE_DARK = "#22609F"
WOOD = "#B7793F"
WOOD_DARK = "#7E4E22"
SILVER = "#C9D3DC"
SILVER_DARK = "#8E9AA6"

SLOTS = 20
SLIDER_STEP = 0.0525   # the main popup's slider advance per slot
SPACING = 180          # between two slots' centres; the popup reads it from the first two
FIRST_SLOT_X = 620     # slot 0's centre from the strip's left end: the current slot at 500 in the window
VIEW = (960, 300)
SLOT = (156, 196)
SLIDER_WIDTH = SPACING / SLIDER_STEP
PANEL = (1040, 640)
TARGETS = ("goal_icon_likes", "goal_icon_smiles", "goal_icon_rooms", "Goal_icon_food", "Goal_icon_clean")

BAR = (320, 100)


def chest(body, dark, band):
    """A chest with a rounded lid, two bands and a lock, in the colours of its rank."""
    return svg(
        f'  <path d="M14 58 L14 46 A50 26 0 0 1 114 46 L114 58 Z" fill="{body}" stroke="{OUTLINE}" stroke-width="4"'
        ' stroke-linejoin="round"/>\n'
        f'  <rect x="14" y="56" width="100" height="58" rx="8" fill="{body}" stroke="{OUTLINE}" stroke-width="4"/>\n'
        f'  <rect x="14" y="56" width="100" height="12" fill="{dark}"/>\n'
        f'  <path d="M36 24 L36 114 M92 24 L92 114" stroke="{OUTLINE}" stroke-width="11"/>\n'
        f'  <path d="M36 24 L36 114 M92 24 L92 114" stroke="{band}" stroke-width="6"/>\n'
        f'  <rect x="52" y="52" width="24" height="30" rx="6" fill="{band}" stroke="{OUTLINE}" stroke-width="4"/>\n'
        f'  <circle cx="64" cy="64" r="4" fill="{OUTLINE}"/>\n'
        f'  <path d="M64 66 L64 74" stroke="{OUTLINE}" stroke-width="4" stroke-linecap="round"/>')


SVGS = {
    C + "chest1": chest(WOOD, WOOD_DARK, SILVER),
    C + "chest2": chest(SILVER, SILVER_DARK, GOLD),
    C + "chest3": chest(GOLD, GOLD_DARK, "#E2553B"),
    # A later slot's lock over its dimmed card.
    C + "lock": svg(
        f'  <path d="M40 58 L40 42 A24 24 0 0 1 88 42 L88 58" fill="none" stroke="{OUTLINE}" stroke-width="16"/>\n'
        f'  <path d="M40 58 L40 42 A24 24 0 0 1 88 42 L88 58" fill="none" stroke="{SILVER}" stroke-width="8"/>\n'
        f'  <rect x="24" y="56" width="80" height="60" rx="12" fill="{GOLD}" stroke="{OUTLINE}" stroke-width="5"/>\n'
        f'  <circle cx="64" cy="80" r="8" fill="{OUTLINE}"/><path d="M64 84 L64 100" stroke="{OUTLINE}"'
        ' stroke-width="7" stroke-linecap="round"/>'),
    C + "dim": svg(f'  <rect x="6" y="6" width="116" height="116" rx="20" fill="{OUTLINE}" opacity="0.45"/>'),
    # The reward's count sits on a blue flag.
    C + "flag": svg(
        f'  <path d="M4 8 L124 8 L112 30 L124 52 L4 52 L16 30 Z" fill="{BLUE_DARK}" stroke="{OUTLINE}"'
        ' stroke-width="4" stroke-linejoin="round"/>\n'
        f'  <path d="M9 6 L119 6 L108 27 L119 48 L9 48 L20 27 Z" fill="{BLUE}"/>', 128, 56),
    # A booster token's small mark on its booster.
    C + "token": svg(
        f'  <circle cx="64" cy="68" r="50" fill="{TEAL_DARK}" stroke="{OUTLINE}" stroke-width="6"/>\n'
        f'  <circle cx="64" cy="62" r="44" fill="{TEAL}"/>\n'
        f'  <path d="M64 32 L72 54 L96 56 L78 70 L84 94 L64 80 L44 94 L50 70 L32 56 L56 54 Z" fill="{CREAM}"/>'),
    # The target's round frame on the bar.
    C + "target_frame": svg(
        f'  <circle cx="64" cy="68" r="56" fill="{TEAL_DARK}" stroke="{OUTLINE}" stroke-width="6"/>\n'
        f'  <circle cx="64" cy="62" r="52" fill="{CREAM}" stroke="{OUTLINE}" stroke-width="4"/>'),
    # The slider's mark of a slot: blue before, green once received.
    C + "mark_blue": svg(
        f'  <circle cx="64" cy="66" r="54" fill="{BLUE_DARK}" stroke="{OUTLINE}" stroke-width="6"/>\n'
        f'  <circle cx="64" cy="62" r="48" fill="{BLUE}"/>'),
    C + "mark_green": svg(
        f'  <circle cx="64" cy="66" r="54" fill="#2E8A3E" stroke="{OUTLINE}" stroke-width="6"/>\n'
        f'  <circle cx="64" cy="62" r="48" fill="#4CC25E"/>'),
}


def value_text(size, color=TEXT_BROWN, sample=""):
    c = keyed_text(None, size, color)
    c["text"] = sample
    c["font"] = NUMBERS_FONT
    return c


def sparkles(name):
    """A burst of golden pieces round the reward, played once by code."""
    return obj(name, at((0.5, 0.5), (10, 10)), [
        {"type": "ParticleSystem", "duration": 0.3, "loop": False, "playOnAwake": False, "startLifetime": 0.9,
         "startSpeed": 220, "startSize": 14, "gravity": 260, "maxParticles": 24, "rateOverTime": 80,
         "shape": "circle", "shapeRadius": 20, "endColor": [1, 1, 1, 0]},
        {"type": "UIParticleSystem", "sprite": "fx/confetti_disc_yellow", "raycastTarget": False}])


# ---------------------------------------------------------------- the bar

def progress_bar(root, with_button):
    """The bar at `root`; the hotel view's answers a tap, a popup's does not."""
    r = root + "/"
    fields = {
        "type": "CascadeProgressBar", "progressSlider": ref(r + "Slider"), "mainBtnText": ref(r + "Slider/Count"),
        "targetImage": ref(r + "Target/Icon"), "rewardContainer": ref(r + "Reward"),
        "rewardImage": ref(r + "Reward/Item"), "rewardBlueFlag": ref(r + "Reward/Flag"),
        "rewardCount": ref(r + "Reward/Flag/Count"), "tokenIconImage": ref(r + "Reward/Token"),
        "chest1Icon": ref(r + "Reward/Chest1"), "chest2Icon": ref(r + "Reward/Chest2"),
        "chest3Icon": ref(r + "Reward/Chest3"), "fx": ref(r + "Reward/Sparkles"), "timer": ref(r + "Timer"),
        "flyGroupAnimator": ref(r + "Flights"), "flyIcon": ref(r + "FlyIcon"), "tooltipAnchor": ref(r + "Anchor"),
    }
    comps = [image("ui_tile", [20, 20, 20, 20], raycastTarget=with_button)]
    if with_button:
        comps.append({"type": "Btn", "targetGraphic": ref(root)})
        fields["mainBtn"] = ref(root)
    comps.append(fields)
    name = root.rsplit("/", 1)[-1]
    return obj(name, at((0.5, 0.5), BAR), comps, [
        obj("Target", at((0, 0.5), (80, 80), (48, 2)), [image(C + "target_frame", preserveAspect=True,
                                                               raycastTarget=False)], [
            obj("Icon", rect((0, 0), (1, 1), (0.5, 0.5), (-26, -26), (0, 3)),
                [image("goal_icon_rooms", preserveAspect=True, raycastTarget=False)])]),
        # The counts above the slider, the time left under it.
        obj("Slider", at((0, 0.5), (148, 24), (168, 0)), [
            image("ui_slider_track", [14, 12, 14, 12], raycastTarget=False),
            {"type": "Slider", "value": 0, "interactable": False, "fillRect": ref(r + "Slider/FillArea/Fill")},
        ], [
            obj("FillArea", rect((0, 0), (1, 1), (0.5, 0.5), (-8, -8)), [], [
                obj("Fill", rect((0, 0), (0, 1), (0.5, 0.5), (0, 0)), [
                    image("ui_slider_fill", [10, 10, 10, 10], raycastTarget=False, color=[0.3, 0.76, 0.37, 1])])]),
            obj("Count", at((0.5, 1), (148, 28), (0, 16)), [value_text(22, TEXT_BROWN, "0/10")]),
        ]),
        obj("Timer", at((0, 0.5), (148, 24), (168, -28)), [value_text(18, TEXT_BROWN, "")]),
        obj("Reward", at((1, 0.5), (76, 76), (-46, 6)), [], [
            picture("Item", "gem", (62, 62), (0, 6)),
            picture("Token", C + "token", (28, 28), (-8, -8), (1, 1), active=False),
            picture("Chest1", C + "chest1", (76, 76), (0, 0), active=False),
            picture("Chest2", C + "chest2", (76, 76), (0, 0), active=False),
            picture("Chest3", C + "chest3", (76, 76), (0, 0), active=False),
            obj("Flag", at((0.5, 0), (84, 32), (0, 2)), [image(C + "flag", [18, 10, 18, 10], raycastTarget=False)], [
                obj("Count", rect((0, 0), (1, 1), (0.5, 0.5), (-20, -4), (0, 1)), [value_text(20, WHITE, "x1")])]),
            sparkles("Sparkles"),
        ]),
        # The icons fly from the screen's centre onto the target.
        obj("Flights", STRETCH, [
            {"type": "FlyGroupAnimatorImpl", "targetRect": ref(r + "Target"), "targetIcon": ref(r + "Target/Icon"),
             "spawnIcon": ref(r + "FlyIcon"), "maxItems": 30},
        ]),
        obj("FlyIcon", at((0.5, 0.5), (48, 48)), [image("goal_icon_rooms", preserveAspect=True, raycastTarget=False)],
            active=False),
        obj("Anchor", at((0.5, 0), (0, 0), (0, 0))),
    ])


def bar_template():
    return {"objects": [progress_bar("CascadeProgressBar", True)]}


# ---------------------------------------------------------------- the main popup

def slot(root, i):
    name = "Slot%02d" % (i + 1)
    path = root + "/" + name
    return obj(name, at((0, 0.5), SLOT, (FIRST_SLOT_X + SPACING * i, 36)), [
        {"type": "Btn", "colorTint": False},
        {"type": "CascadeSlot", "mainBtn": ref(path), "bgActive": ref(path + "/Active"),
         "bgReceived": ref(path + "/Received"), "rewardIcon": ref(path + "/Item"), "chest1Icon": ref(path + "/Chest1"),
         "chest2Icon": ref(path + "/Chest2"), "chest3Icon": ref(path + "/Chest3"),
         "countTxt": ref(path + "/Flag/Count"), "particle": ref(path + "/Glow"), "flag": ref(path + "/Flag"),
         "checkMark": ref(path + "/Check"), "locker": ref(path + "/Lock"), "tokenIconImage": ref(path + "/Token"),
         "tooltipAnchor": ref(path + "/Anchor")},
    ], [
        picture("Glow", A + "glow", (210, 210), active=False),
        obj("Card", STRETCH, [image(A + "card", [30, 30, 30, 30], raycastTarget=True)]),
        obj("Active", STRETCH, [image("ui_tile", [20, 20, 20, 20], raycastTarget=False, color=[1, 0.93, 0.6, 1])],
            active=False),
        picture("Item", "gem", (96, 96), (0, 24)),
        picture("Token", C + "token", (38, 38), (26, -26), (0, 1), active=False),
        picture("Chest1", C + "chest1", (118, 118), (0, 20), active=False),
        picture("Chest2", C + "chest2", (118, 118), (0, 20), active=False),
        picture("Chest3", C + "chest3", (118, 118), (0, 20), active=False),
        obj("Flag", at((0.5, 0), (130, 54), (0, 14), (0.5, 0)), [image(C + "flag", [18, 10, 18, 10], raycastTarget=False)],
            [obj("Count", rect((0, 0), (1, 1), (0.5, 0.5), (-24, -10), (0, 1)), [value_text(28, WHITE, "x1")])]),
        obj("Received", STRETCH, [image(C + "dim", [30, 30, 30, 30], raycastTarget=False)], active=False),
        picture("Check", A + "check", (70, 70), (-12, -12), (1, 1), active=False),
        picture("Lock", C + "lock", (56, 56), (-12, -14), (1, 1), active=False),
        obj("Anchor", at((0.5, 0), (0, 0), (0, 0))),
    ])


def indicator(root, i):
    name = "Mark%02d" % (i + 1)
    path = root + "/" + name
    return obj(name, at((0, 0.5), (50, 50), (SLIDER_STEP * i * SLIDER_WIDTH, 0)), [
        {"type": "CascadeSliderIndicators", "greenText": ref(path + "/Green/Number"),
         "blueText": ref(path + "/Blue/Number"), "greenObj": ref(path + "/Green"), "blueObj": ref(path + "/Blue"),
         "particleLight": ref(path + "/Light")},
    ], [
        picture("Light", A + "glow", (96, 96), active=False),
        obj("Blue", STRETCH, [image(C + "mark_blue", preserveAspect=True, raycastTarget=False)], [
            obj("Number", rect((0, 0), (1, 1), (0.5, 0.5), (-10, -10), (0, 2)), [value_text(24, WHITE, str(i + 1))])]),
        obj("Green", STRETCH, [image(C + "mark_green", preserveAspect=True, raycastTarget=False)], [
            obj("Number", rect((0, 0), (1, 1), (0.5, 0.5), (-10, -10), (0, 2)), [value_text(24, WHITE, str(i + 1))])],
            active=False),
    ])


def slider(root):
    path = root + "/Slider"
    marks = path + "/Marks"
    return obj("Slider", at((0, 0.5), (SLIDER_WIDTH, 24), (FIRST_SLOT_X, -110), (0, 0.5)), [
        image("ui_slider_track", [12, 12, 12, 12], raycastTarget=False),
        {"type": "Slider", "value": 0, "interactable": False, "fillRect": ref(path + "/FillArea/Fill")},
    ], [
        obj("FillArea", rect((0, 0), (1, 1), (0.5, 0.5), (-8, -8)), [], [
            obj("Fill", rect((0, 0), (0, 1), (0.5, 0.5), (0, 0)), [
                image("ui_slider_fill", [10, 10, 10, 10], raycastTarget=False, color=[0.3, 0.76, 0.37, 1])])]),
        obj("Marks", STRETCH, [], [indicator(marks, i) for i in range(SLOTS)]),
    ])


def main_popup():
    name = "CascadeMainPopup"
    p = name + "/Panel/"
    content = p + "View/Strip"
    width = FIRST_SLOT_X + SPACING * SLOTS + 200
    strip = obj("Strip", at((0, 0.5), (width, VIEW[1]), (0, 0), (0, 0.5)), [],
                [slot(content, i) for i in range(SLOTS)] + [slider(content)])
    fields = {
        "type": name, "header": ref(p + "TitleRibbon/Title"), "timer": ref(p + "Timer/Text"),
        "description": ref(p + "Goal"),
        "slots": [ref(content + "/Slot%02d" % (i + 1)) for i in range(SLOTS)],
        "indicators": [ref(content + "/Slider/Marks/Mark%02d" % (i + 1)) for i in range(SLOTS)],
        "scrollContent": ref(content), "slider": ref(content + "/Slider"),
        "cascadeProgressBar": ref(p + "Bar"), "closeBtn": ref(p + "Close"), "infoBtn": ref(p + "InfoBtn"),
    }
    children = [
        ribbon(p + "TitleRibbon/Title", "CascadePopupGK.title"),
        obj("Timer", at((0.5, 1), (240, 44), (0, -100)), [image("ui_tile", [20, 20, 20, 20], raycastTarget=False)], [
            obj("Text", rect((0, 0), (1, 1), (0.5, 0.5), (-20, -6)), [value_text(26)])]),
        obj("Goal", at((0.5, 1), (820, 44), (0, -150)), [keyed_text(None, 28, TEXT_BROWN)]),
        # The window the strip moves in; its left edge is the strip's origin.
        obj("View", at((0.5, 0.5), VIEW, (-VIEW[0] / 2, 10), (0, 0.5)), [{"type": "RectMask2D"}], [strip]),
        dict(progress_bar(p + "Bar", False), rect=at((0.5, 0), BAR, (0, 80))),
        round_button("InfoBtn", "popups/level/info", 64, (34, -34), (0, 1)),
        close_button(),
    ]
    return {"objects": [obj(name, STRETCH, [fields], [
        obj("Panel", at((0.5, 0.5), PANEL), [image("ui_panel", [32, 34, 32, 30])], children)])]}


# ---------------------------------------------------------------- the start popups

def start_popup(variant, title_key, goal_key, pictures):
    name = "CascadeStartPopup" + variant
    p = name + "/Panel/"
    fields = {"type": "CascadeStartPopup", "closeBtn": ref(p + "Close"), "playBtn": ref(p + "Play"),
              "cascadeProgressBar": ref(p + "Bar"), "titleTxt": ref(p + "TitleRibbon/Title"), "goalTxt": ref(p + "Goal")}
    return {"objects": [obj(name, STRETCH, [fields], [
        obj("Panel", at((0.5, 0.5), (640, 560)), [image("ui_panel", [32, 34, 32, 30])], [
            ribbon(p + "TitleRibbon/Title", title_key),
            obj("Pictures", at((0.5, 1), (560, 120), (0, -140)), [
                {"type": "HorizontalLayoutGroup", "spacing": 14, "childAlignment": "middleCenter",
                 "childControlWidth": False, "childControlHeight": False,
                 "childForceExpandWidth": False, "childForceExpandHeight": False},
            ], [obj("Target%d" % i, at((0.5, 0.5), (96, 96)), [
                image(sprite, preserveAspect=True, raycastTarget=False, **({"color": tint} if tint else {})),
                {"type": "LayoutElement", "preferredWidth": 96, "preferredHeight": 96}]) for i, (sprite, tint) in
                enumerate(pictures)]),
            obj("Goal", at((0.5, 1), (560, 80), (0, -250)), [keyed_text(goal_key, 30, TEXT_BROWN, wrap=True)]),
            dict(progress_bar(p + "Bar", False), rect=at((0.5, 0), BAR, (0, 196))),
            button(p + "Play", "Universal.play", "ui_button_primary", 320, (0, 34)),
            close_button(),
        ])])]}


def templates():
    return {
        "Units/Cascade/CascadeProgressBar": bar_template(),
        "Units/Cascade/CascadeMainPopup": main_popup(),
        "Units/Cascade/CascadeStartPopupGK": start_popup("GK", "CascadePopupGK.title", "CascadePopup.colorRoomGoal",
                                                         [("goal_icon_rooms", [0.55, 0.8, 1, 1]),
                                                          ("goal_icon_rooms", None),
                                                          ("goal_icon_rooms", [0.6, 1, 0.6, 1])]),
        "Units/Cascade/CascadeStartPopupAI": start_popup("AI", "CascadePopupAI.title", "CascadePopup.likesGoal",
                                                         [(t, None) for t in TARGETS]),
    }


def main():
    write_svgs(SPRITES, "cascade", SVGS)
    write_if_changed(SHEET, dump({"sprites": {key: {} for key in sorted(SVGS)}}))
    for path, data in templates().items():
        write_if_changed(os.path.join(RESOURCES, path + ".json"), dump(data))


if __name__ == "__main__":
    main()
