#!/usr/bin/env python3
"""Writes the gold kitty's views: their art (content/art/sprites/kitty/: the golden
kitty bank, the cloud the gems show in, the goal mark of the
bar and the three explanation pictures), the sprite list (content/art/sheets/kitty.json)
and the templates

  Units/KittyBank/GoldKittyBankPopup      the kitty popup (inside the popup wrapper):
                                          title ribbon, the kitty, the text, the bar with
                                          the minimum goal at 60 % and the maximum at its
                                          end, the time left, the buy button, info and close
  Units/KittyBank/TutorialKittyBankScreen the explanation: three steps, a tap goes on
  Screen/ViewScreen/GoldKittyIconBtn      the hotel view's side button: the kitty, the
                                          gems in a cloud above it, the time left below

and the explanation's animator (Animators/UI/TutorialKittyBank*). The hotel view keeps
an empty place for the button among its side buttons (make_hotel_view.py); the button
is put there from its own template.

Run from anywhere: python3 content/tools/make_gold_kitty.py (after make_popups.py).
"""
import os

from make_level_popups import round_button
from make_popups import BROWN, CREAM, GOLD, GOLD_DARK, RESOURCES, SPRITES, TEXT_BROWN, WHITE, button, close_button
from popup_blocks import STRETCH, at, image, label, obj, picture, ref, ribbon
from popup_blocks import popup_template as popup
from popup_blocks import text as keyed_text
from ui_blocks import dump, rect, svg
from tool_files import write_if_changed, write_svgs

HERE = os.path.dirname(os.path.abspath(__file__))
SHEET = os.path.join(HERE, "..", "art", "sheets", "kitty.json")
K = "kitty/"
NUMBERS_FONT = "Fonts & Materials/HudNumbersSDF"
PINK = "#F6A6B8"
TEAL = "#2FB0AC"
GEM = "#2FBF8F"
GEM_DARK = "#1E8A66"
MIN_GOAL_AT = 0.6  # where the minimum goal sits on the bar (as the popup fills it)
BAR = (460, 40)


def kitty():
    """The golden kitty bank sitting up: round body, ears, a coin slot on its head and a
    pink nose."""
    return svg(
        f'  <ellipse cx="64" cy="118" rx="40" ry="6" fill="{BROWN}" opacity="0.25"/>\n'
        f'  <path d="M26 44 L30 14 L52 32 Z M102 44 L98 14 L76 32 Z" fill="{GOLD_DARK}" stroke="{BROWN}"'
        ' stroke-width="5" stroke-linejoin="round"/>\n'
        f'  <path d="M32 36 L34 22 L44 31 Z M96 36 L94 22 L84 31 Z" fill="{PINK}"/>\n'
        f'  <ellipse cx="64" cy="72" rx="48" ry="44" fill="{GOLD_DARK}" stroke="{BROWN}" stroke-width="5"/>\n'
        f'  <ellipse cx="58" cy="68" rx="40" ry="38" fill="{GOLD}"/>\n'
        f'  <rect x="50" y="30" width="28" height="7" rx="3.5" fill="{BROWN}"/>\n'
        f'  <circle cx="48" cy="66" r="5" fill="{BROWN}"/><circle cx="80" cy="66" r="5" fill="{BROWN}"/>\n'
        f'  <path d="M60 76 L68 76 L64 81 Z" fill="{PINK}" stroke="{BROWN}" stroke-width="2" stroke-linejoin="round"/>\n'
        f'  <path d="M64 81 Q58 88 52 84 M64 81 Q70 88 76 84" fill="none" stroke="{BROWN}" stroke-width="3"'
        ' stroke-linecap="round"/>\n'
        f'  <path d="M30 52 Q34 40 44 36" fill="none" stroke="#FFF0B8" stroke-width="5" stroke-linecap="round"/>')


SVGS = {
    K + "kitty": kitty(),
    # The cloud over the hotel-view button that holds the gem count.
    K + "cloud": svg(
        f'  <path d="M22 58 Q6 58 8 42 Q10 28 26 30 Q30 12 50 14 Q64 4 80 14 Q100 10 106 28 Q122 30 120 46'
        f' Q118 60 102 58 Z" fill="{CREAM}" stroke="{BROWN}" stroke-width="4" stroke-linejoin="round"/>\n'
        '  <path d="M30 26 Q36 20 46 22" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round"/>',
        128, 64),
    # The round number badge of an explanation step.
    K + "badge": svg(
        f'  <circle cx="32" cy="35" r="27" fill="#1D7977" stroke="{BROWN}" stroke-width="4"/>\n'
        f'  <circle cx="32" cy="31" r="27" fill="{TEAL}" stroke="{BROWN}" stroke-width="4"/>', 64),
    # The notch on the bar where the minimum goal is.
    K + "goal_mark": svg(
        f'  <path d="M16 4 L28 4 L28 40 L22 48 L16 40 Z" fill="{TEAL}" stroke="{BROWN}" stroke-width="3"'
        ' stroke-linejoin="round"/>', 44, 52),
    # The explanation's steps: a won level drops gems in, the kitty grows, it breaks open.
    K + "step_win": svg(
        f'  <path d="M64 14 L76 42 L106 44 L82 64 L90 94 L64 78 L38 94 L46 64 L22 44 L52 42 Z" fill="{GOLD}"'
        f' stroke="{BROWN}" stroke-width="5" stroke-linejoin="round"/>\n'
        f'  <path d="M92 96 L104 80 L116 96 L104 112 Z" fill="{GEM}" stroke="{GEM_DARK}" stroke-width="3"/>'),
    K + "step_fill": svg(
        f'  <rect x="14" y="54" width="100" height="24" rx="12" fill="#E8D3AE" stroke="{BROWN}" stroke-width="4"/>\n'
        f'  <rect x="18" y="58" width="66" height="16" rx="8" fill="{GEM}"/>\n'
        f'  <path d="M74 46 L74 86" stroke="{TEAL}" stroke-width="6"/>\n'
        f'  <path d="M44 20 L54 8 L64 20 L54 32 Z M64 28 L72 18 L80 28 L72 38 Z" fill="{GEM}" stroke="{GEM_DARK}"'
        ' stroke-width="3" stroke-linejoin="round"/>'),
    K + "step_break": svg(
        f'  <path d="M20 30 L34 44 M108 30 L94 44 M64 8 L64 26" stroke="{GOLD_DARK}" stroke-width="6"'
        ' stroke-linecap="round"/>\n'
        f'  <path d="M30 100 L46 70 L58 88 L70 66 L84 90 L98 72 L104 100 Z" fill="{GOLD}" stroke="{BROWN}"'
        ' stroke-width="5" stroke-linejoin="round"/>\n'
        f'  <path d="M46 62 L58 44 L70 62 Z M66 56 L80 38 L92 56 Z" fill="{GEM}" stroke="{GEM_DARK}" stroke-width="3"'
        ' stroke-linejoin="round"/>'),
}


def value_text(size, color=TEXT_BROWN, sample="0"):
    c = keyed_text(None, size, color)
    c["text"] = sample
    c["font"] = NUMBERS_FONT
    return c


# ---------------------------------------------------------------- the popup

POPUP = "GoldKittyBankPopup"


def bar(p):
    """The bar: the fill over the track, the minimum goal's mark at 60 % with its number
    above it, the maximum's number at its end, the score on the bar."""
    path = p + "Bar"
    return obj("Bar", at((0.5, 0.5), BAR, (0, -98)), [
        {"type": "Slider", "value": 0, "interactable": False, "fillRect": ref(path + "/Fill")},
        image("ui_slider_track", [14, 12, 14, 12]),
    ], [
        obj("Fill", rect((0, 0), (0, 1), (0, 0.5), (0, -8)), [image("ui_slider_fill", [12, 10, 12, 10],
                                                                     color=[0.18, 0.75, 0.56, 1])]),
        obj("MinMark", rect((MIN_GOAL_AT, 0), (MIN_GOAL_AT, 1), (0.5, 0.5), (30, 20)),
            [image(K + "goal_mark", preserveAspect=True)]),
        obj("MinGoal", at((MIN_GOAL_AT, 1), (100, 34), (0, 22)), [value_text(28, sample="60")]),
        obj("MaxGoal", at((1, 1), (100, 34), (-10, 22)), [value_text(28, sample="100")]),
        obj("Progress", rect((0, 0), (1, 1), (0.5, 0.5), (-20, -4)), [value_text(26, WHITE)]),
    ])


def bank_popup():
    p = POPUP + "/Panel/"
    main = p + "Buy"
    return popup(POPUP, {
        "titleTxt": ref(p + "TitleRibbon/Title"), "closeBtn": ref(p + "Close"), "timerTxt": ref(p + "Timer/Label"),
        "infoTxt": ref(p + "Info"), "slider": ref(p + "Bar"), "sliderFiller": ref(p + "Bar/Fill"),
        "mainBtn": ref(main), "infoBtn": ref(p + "InfoBtn"), "priceLoadingDots": ref(main + "/Dots"),
        "minGoalTxt": ref(p + "Bar/MinGoal"), "maxGoalTxt": ref(p + "Bar/MaxGoal"),
        "progressTxt": ref(p + "Bar/Progress"), "rewardSourceTransform": ref(p + "Kitty"),
    }, [
        ribbon(p + "TitleRibbon/Title", "Happening.piggy.title"),
        picture("Kitty", K + "kitty", (130, 130), (0, 110)),
        obj("Timer", at((0.5, 1), (220, 40), (0, -64)), [image("ui_tile", [20, 20, 20, 20], raycastTarget=False)], [
            obj("Label", rect((0, 0), (1, 1), (0.5, 0.5), (-16, -6)), [value_text(26, sample="")]),
        ]),
        label("Info", None, 26, (560, 70), (0, -268), wrap=True),
        bar(p),
        button(main, None, "ui_button_primary", 340, (0, 32)),
        round_button("InfoBtn", "popups/level/info", 64, (34, -34), (0, 1)),
        close_button(),
    ], (640, 560))


def with_dots(tree):
    """The buy button's three dots while the price is loading."""
    panel = tree["objects"][0]["children"][0]
    buy = next(c for c in panel["children"] if c["name"] == "Buy")
    buy["children"].append(obj("Dots", rect((0, 0), (1, 1), (0.5, 0.5), (-40, -24)), [
        dict(keyed_text(None, 40, WHITE), text="• • •")], active=False))
    return tree


# ---------------------------------------------------------------- the explanation

SCREEN = "TutorialKittyBankScreen"


def step(k, sprite, x, key):
    return obj(f"Step{k}", at((0.5, 0.5), (210, 300), (x, -10)), [], [
        obj("Card", STRETCH, [image("ui_panel", [32, 34, 32, 30])]),
        picture("Picture", sprite, (120, 120), (0, 70)),
        obj("Number", at((0, 1), (56, 56), (26, -26)), [image(K + "badge", preserveAspect=True)], [
            obj("Value", STRETCH, [value_text(30, WHITE, str(k))])]),
        obj("Text", rect((0, 0), (1, 0), (0.5, 0), (-24, 150), (0, 12)), [keyed_text(key, 24, TEXT_BROWN, wrap=True)]),
    ])


def tutorial_screen():
    r = SCREEN + "/"
    return {"objects": [obj(SCREEN, STRETCH, [
        {"type": "Canvas", "overrideSorting": True, "sortingOrder": "popup"},
        {"type": "CanvasScaler", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5},
        {"type": "CanvasGroup"},
        {"type": "Animator", "controllerAsset": "Animators/UI/TutorialKittyBank.json"},
        {"type": "ObjectClipPlayer", "clipsAsset": "Animators/UI/TutorialKittyBankClips.json"},
        {"type": SCREEN, "animator": ref(SCREEN), "titleTxt": ref(r + "SafeArea/Title/Label"),
         "step1Txt": ref(r + "SafeArea/Steps/Step1/Text"), "step2Txt": ref(r + "SafeArea/Steps/Step2/Text"),
         "step3Txt": ref(r + "SafeArea/Steps/Step3/Text"), "tapToContinueTxt": ref(r + "SafeArea/TapToContinue"),
         "btn": ref(r + "Veil")},
    ], [
        obj("Veil", STRETCH, [{"type": "Image", "color": [0.08, 0.05, 0.02, 0.8], "raycastTarget": True}, {"type": "Btn"}]),
        obj("SafeArea", STRETCH, [{"type": "SafeArea"}], [
            obj("Title", at((0.5, 1), (560, 96), (0, -30), (0.5, 1)), [image("ui_ribbon", [60, 20, 60, 20])], [
                obj("Label", rect((0, 0), (1, 1), (0.5, 0.5), (-120, -34), (0, 6)), [keyed_text("piggy.Tutorial.title", 36, WHITE)])]),
            # Three steps side by side, narrow enough for a tall phone's width too.
            obj("Steps", rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (646, 300), (0, -10)), [], [
                step(1, K + "step_win", -218, "piggy.Tutorial.Step1"), step(2, K + "step_fill", 0, "piggy.Tutorial.Step2"),
                step(3, K + "step_break", 218, "piggy.Tutorial.Step3")]),
            obj("TapToContinue", at((0.5, 0), (600, 50), (0, 40), (0.5, 0)), [keyed_text("Universal.tapToContinue", 30, WHITE)]),
        ]),
    ])]}


def scale_curve(path, keys):
    return [{"path": path, "property": p, "keys": [list(k) for k in keys]} for p in ("scaleX", "scaleY")]


def tutorial_animators():
    """Open (2.2 s): the title drops in, then the steps pop one by one, then the prompt;
    Close (1.3 s): everything shrinks away."""
    steps = [f"SafeArea/Steps/Step{k}" for k in (1, 2, 3)]
    opening = scale_curve("SafeArea/Title", [(0, 0), (0.3, 1.1), (0.45, 1)])
    for k, path in enumerate(steps):
        start = 0.5 + 0.45 * k
        opening += scale_curve(path, [(0, 0), (start, 0), (start + 0.3, 1.08), (start + 0.45, 1)])
    opening += scale_curve("SafeArea/TapToContinue", [(0, 0), (1.9, 0), (2.2, 1)])
    closing = []
    for path in ["SafeArea/Title"] + steps + ["SafeArea/TapToContinue"]:
        closing += scale_curve(path, [(0, 1), (0.2, 1.06), (0.9, 0)])
    hidden = []
    for path in ["SafeArea/Title"] + steps + ["SafeArea/TapToContinue"]:
        hidden += scale_curve(path, [(0, 0)])
    shown = []
    for path in ["SafeArea/Title"] + steps + ["SafeArea/TapToContinue"]:
        shown += scale_curve(path, [(0, 1)])
    controller = {
        "parameters": [{"name": "Open", "type": "trigger"}, {"name": "Close", "type": "trigger"}],
        "defaultState": "Hidden",
        "states": [{"name": "Hidden", "duration": 1, "loop": True, "animation": "hidden"},
                   {"name": "Opening", "duration": 2.2, "animation": "open"},
                   {"name": "Shown", "duration": 1, "loop": True, "animation": "shown"},
                   {"name": "Closing", "duration": 1.3, "animation": "close"}],
        "transitions": [{"from": "any", "to": "Opening", "conditions": [{"parameter": "Open", "mode": "if"}]},
                        {"from": "Opening", "to": "Shown", "exitTime": 1},
                        {"from": "any", "to": "Closing", "conditions": [{"parameter": "Close", "mode": "if"}]},
                        {"from": "Closing", "to": "Hidden", "exitTime": 1}],
    }
    clips = {"clips": [{"name": "hidden", "duration": 1, "curves": hidden},
                       {"name": "open", "duration": 2.2, "curves": opening},
                       {"name": "shown", "duration": 1, "curves": shown},
                       {"name": "close", "duration": 1.3, "curves": closing}]}
    return {"Animators/UI/TutorialKittyBank": controller, "Animators/UI/TutorialKittyBankClips": clips}


# ---------------------------------------------------------------- the hotel-view button

ICON = "GoldKittyIconBtn"


def icon_btn():
    r = ICON + "/"
    # The button is the 100 x 100 at the bottom of its place, as wide as the column's other
    # buttons; the cloud stands in the room above it.
    return {"objects": [obj(ICON, rect((0.5, 0), (0.5, 0), (0.5, 0), (100, 100)), [
        image("hudview/round", raycastTarget=True),
        {"type": "Btn", "targetGraphic": ref(ICON)},
        {"type": ICON, "rootBtn": ref(ICON), "cloudTxt": ref(r + "Cloud/Label"), "timerTxt": ref(r + "Timer"),
         "flyGroupAnimator": ref(r + "Counter")},
    ], [
        obj("Icon", rect((0, 0), (1, 1), (0.5, 0.5), (-22, -22), (0, 3)), [image(K + "kitty", preserveAspect=True)]),
        obj("Cloud", at((0.5, 1), (118, 52), (0, 16), (0.5, 0.5)), [image(K + "cloud", preserveAspect=True)], [
            obj("Label", rect((0, 0), (1, 1), (0.5, 0.5), (-24, -16), (0, 2)), [value_text(24, sample="")]),
        ]),
        # Flying gems land on the kitty; the cloud counts with them.
        obj("Counter", STRETCH, [
            {"type": "FlyGroupAnimatorImpl", "targetRect": ref(r + "Icon"), "targetIcon": ref(r + "Icon"),
             "spawnIcon": ref(r + "Gem"), "maxItems": 40},
        ]),
        obj("Gem", at((0.5, 0.5), (40, 40)), [image("gem", preserveAspect=True)], active=False),
        obj("Timer", at((0.5, 0), (130, 32), (0, 4)), [value_text(24, WHITE, "")]),
    ])]}


def templates():
    return {
        "Units/KittyBank/GoldKittyBankPopup": with_dots(bank_popup()),
        "Units/KittyBank/TutorialKittyBankScreen": tutorial_screen(),
        "Screen/ViewScreen/GoldKittyIconBtn": icon_btn(),
    }


def main():
    write_svgs(SPRITES, "kitty", SVGS)
    write_if_changed(SHEET, dump({"sprites": {key: {} for key in sorted(SVGS)}}))
    for path, data in templates().items():
        write_if_changed(os.path.join(RESOURCES, path + ".json"), dump(data))
    for path, data in tutorial_animators().items():
        write_if_changed(os.path.join(RESOURCES, path + ".json"), dump(data))


if __name__ == "__main__":
    main()
