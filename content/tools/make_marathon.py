#!/usr/bin/env python3
"""Writes the marathon's views: their art (content/art/sprites/marathon/: the gift box
and the three chests of the place rewards, the five league flags, the crown), the
sprite list (content/art/sheets/marathon.json) and the templates

  Screen/ViewScreen/MarathonIconBtn             the hotel view's marathon button: the likes
                                                or smiles icon, the qualification bar with
                                                "n / goal" and its gift box, or the place
  Units/Marathon/MarathonQualification{T}Popup  the qualification: the task, the bar, the
                                                gift, the play button
  Units/Marathon/MarathonQualification{T}DonePopup  qualified: the text and continue
  Units/Marathon/MarathonMain{T}Popup           the main popup: the league with its flag,
                                                the time left, the goal bar, the leaderboard
                                                (a scroll view whose rows are made as they
                                                come into view), loading and offline panes
  Units/Marathon/Components/MarathonPlayerRow{T}  one leaderboard row, 116 high
  Units/Marathon/Components/BgLeague_{colour}   a league's background behind the
                                                leaderboard's promotion or drop zone, with
                                                the zone's label in the gap beside it
  Units/Marathon/MarathonLeagueChangePopup      promotion, demotion or the champion's crown
  Units/Marathon/MarathonAboutLeaguesScreen     every league as a tile on a strip, the
                                                player's own enlarged
  Units/Marathon/MarathonTutorialLeagueScreen   how the leagues work, in three steps

for T in Likes and Smiles. The hotel view keeps an empty place for the button among its
side buttons (make_hotel_view.py); the button is put there from its own template.

Run from anywhere: python3 content/tools/make_marathon.py (after make_popups.py).
"""
import os

import highlight_table
from make_level_popups import round_button
from make_popups import BROWN, CREAM, GOLD, GOLD_DARK, RESOURCES, SPRITES, TEXT_BROWN, WHITE, button, close_button
from popup_blocks import STRETCH, at, image, label, obj, picture, ref, ribbon
from popup_blocks import popup_template as popup
from popup_blocks import text as keyed_text
from ui_blocks import dump, rect, svg
from tool_files import write_if_changed, write_svgs

HERE = os.path.dirname(os.path.abspath(__file__))
SHEET = os.path.join(HERE, "..", "art", "sheets", "marathon.json")
M = "marathon/"
NUMBERS_FONT = "Fonts & Materials/HudNumbersSDF"
RED = "#E0503C"
RED_DARK = "#A8321F"
# The five leagues' colours: bronze, silver, gold, platinum, diamond.
LEAGUES = [("#C98A4B", "#8A5A2B"), ("#C9CED6", "#7E8794"), ("#F2C230", "#B8860B"), ("#7FD6D0", "#3A9C96"),
           ("#8EC9FF", "#3B7FD1")]
TARGETS = {"Likes": ("goal_icon_likes", "Marathon.likes"), "Smiles": ("goal_icon_smiles", "Marathon.smiles")}


def gift_box(body, ribbon_color):
    return svg(
        f'  <ellipse cx="64" cy="116" rx="42" ry="6" fill="{BROWN}" opacity="0.25"/>\n'
        f'  <rect x="20" y="52" width="88" height="60" rx="6" fill="{body}" stroke="{BROWN}" stroke-width="5"/>\n'
        f'  <rect x="14" y="38" width="100" height="22" rx="5" fill="{body}" stroke="{BROWN}" stroke-width="5"/>\n'
        f'  <rect x="56" y="38" width="16" height="74" fill="{ribbon_color}" stroke="{BROWN}" stroke-width="4"/>\n'
        f'  <path d="M64 38 Q44 8 34 22 Q30 36 64 38 Q98 36 94 22 Q84 8 64 38 Z" fill="{ribbon_color}"'
        f' stroke="{BROWN}" stroke-width="4" stroke-linejoin="round"/>')


def chest(gem):
    return svg(
        f'  <ellipse cx="64" cy="116" rx="46" ry="6" fill="{BROWN}" opacity="0.25"/>\n'
        f'  <path d="M16 56 Q16 22 64 22 Q112 22 112 56 Z" fill="#B8742E" stroke="{BROWN}" stroke-width="5"/>\n'
        f'  <rect x="16" y="56" width="96" height="54" rx="4" fill="#A0612A" stroke="{BROWN}" stroke-width="5"/>\n'
        f'  <path d="M16 56 L112 56" stroke="{GOLD}" stroke-width="6"/>\n'
        f'  <rect x="54" y="48" width="20" height="24" rx="4" fill="{GOLD}" stroke="{BROWN}" stroke-width="4"/>\n'
        f'  <path d="M64 78 L76 92 L64 104 L52 92 Z" fill="{gem}" stroke="{BROWN}" stroke-width="3"/>')


def flag(n):
    light, dark = LEAGUES[n - 1]
    stars = "".join(f'<circle cx="{64 + (k - (n - 1) / 2) * 14:.0f}" cy="58" r="5" fill="#FFFFFF"/>' for k in range(n))
    return svg(
        f'  <rect x="20" y="10" width="8" height="110" rx="4" fill="{BROWN}"/>\n'
        f'  <path d="M28 16 L108 16 L94 44 L108 72 L28 72 Z" fill="{dark}" stroke="{BROWN}" stroke-width="5"'
        ' stroke-linejoin="round"/>\n'
        f'  <path d="M28 16 L104 16 L92 40 L28 40 Z" fill="{light}"/>\n'
        f'  {stars}')


SVGS = {
    M + "giftbox": gift_box(RED, GOLD),
    M + "chest1": chest("#7FD6D0"),
    M + "chest2": chest("#C9CED6"),
    M + "chest3": chest("#F2C230"),
    M + "crown": svg(
        f'  <path d="M14 96 L22 36 L46 66 L64 24 L82 66 L106 36 L114 96 Z" fill="{GOLD}" stroke="{BROWN}"'
        ' stroke-width="6" stroke-linejoin="round"/>\n'
        f'  <rect x="14" y="92" width="100" height="16" rx="4" fill="{GOLD_DARK}" stroke="{BROWN}" stroke-width="5"/>\n'
        f'  <circle cx="64" cy="74" r="8" fill="{RED}" stroke="{BROWN}" stroke-width="3"/>'),
    M + "row": svg(
        f'  <rect x="4" y="4" width="120" height="56" rx="14" fill="{CREAM}" stroke="#C9A878" stroke-width="4"/>', 128, 64),
    M + "row_self": svg(
        f'  <rect x="4" y="4" width="120" height="56" rx="14" fill="#FFE9A8" stroke="{GOLD_DARK}" stroke-width="5"/>', 128, 64),
    M + "row_golden": svg(
        f'  <rect x="3" y="3" width="122" height="58" rx="15" fill="none" stroke="{GOLD}" stroke-width="6"/>', 128, 64),
    M + "fill": svg(
        '  <rect x="4" y="8" width="120" height="48" rx="22" fill="#F47A8E" stroke="#B8455A" stroke-width="4"/>\n'
        '  <rect x="16" y="16" width="96" height="10" rx="5" fill="#FFC2CC"/>', 128, 64),
    M + "arrow": svg(
        f'  <path d="M30 40 L78 40 L78 22 L112 64 L78 106 L78 88 L30 88 Z" fill="{GOLD}" stroke="{BROWN}" stroke-width="6"'
        ' stroke-linejoin="round"/>'),
    M + "arrow_up": svg(
        f'  <path d="M40 112 L40 64 L20 64 L64 16 L108 64 L88 64 L88 112 Z" fill="#4CAF50" stroke="{BROWN}" stroke-width="6"'
        ' stroke-linejoin="round"/>'),
    M + "arrow_down": svg(
        f'  <path d="M40 16 L40 64 L20 64 L64 112 L108 64 L88 64 L88 16 Z" fill="{RED}" stroke="{BROWN}" stroke-width="6"'
        ' stroke-linejoin="round"/>'),
    M + "glow": svg(
        '  <defs><radialGradient id="g"><stop offset="0" stop-color="#FFF4C0" stop-opacity="0.95"/>'
        '<stop offset="1" stop-color="#FFD24A" stop-opacity="0"/></radialGradient></defs>\n'
        '  <circle cx="64" cy="64" r="62" fill="url(#g)"/>'),
    M + "step1": svg(
        f'  <rect x="18" y="30" width="92" height="68" rx="10" fill="{CREAM}" stroke="{BROWN}" stroke-width="5"/>\n'
        f'  <path d="M40 66 L58 82 L90 46" fill="none" stroke="#4CAF50" stroke-width="10" stroke-linecap="round"'
        ' stroke-linejoin="round"/>'),
    M + "step2": svg(
        f'  <rect x="18" y="76" width="24" height="36" fill="#C9CED6" stroke="{BROWN}" stroke-width="4"/>\n'
        f'  <rect x="52" y="40" width="24" height="72" fill="{GOLD}" stroke="{BROWN}" stroke-width="4"/>\n'
        f'  <rect x="86" y="60" width="24" height="52" fill="#C98A4B" stroke="{BROWN}" stroke-width="4"/>\n'
        f'  <path d="M64 12 L76 30 L52 30 Z" fill="{RED}" stroke="{BROWN}" stroke-width="3"/>'),
    M + "step3": svg(
        f'  <path d="M64 12 L104 56 L80 56 L80 112 L48 112 L48 56 L24 56 Z" fill="#4CAF50" stroke="{BROWN}"'
        ' stroke-width="6" stroke-linejoin="round"/>'),
    M + "zone": svg(f'  <rect x="0" y="0" width="128" height="64" rx="12" fill="#FFFFFF"/>', 128, 64),
}
for league in range(1, 6):
    SVGS[M + f"flag{league}"] = flag(league)


def value_text(size, color=TEXT_BROWN, sample="0", align="center"):
    c = keyed_text(None, size, color, align=align)
    c["text"] = sample
    c["font"] = NUMBERS_FONT
    return c


def slider(name, path, size, pos, anchor=(0.5, 0.5), progress_size=24):
    return obj(name, at(anchor, size, pos), [
        {"type": "Slider", "value": 0, "interactable": False, "fillRect": ref(path + "/Fill")},
        image("ui_slider_track", [14, 12, 14, 12]),
    ], [
        obj("Fill", rect((0, 0), (0, 1), (0, 0.5), (0, -8)), [image(M + "fill", [24, 24, 24, 24])]),
        obj("Progress", rect((0, 0), (1, 1), (0.5, 0.5), (-16, -2)), [value_text(progress_size, WHITE)]),
    ])


# ---------------------------------------------------------------- the hotel-view button

ICON = "MarathonIconBtn"


def icon_btn():
    r = ICON + "/"
    return {"objects": [obj(ICON, rect((0.5, 0), (0.5, 0), (0.5, 0), (100, 100)), [
        image("hudview/round", raycastTarget=True),
        {"type": "Btn", "targetGraphic": ref(ICON)},
        {"type": ICON, "btn": ref(ICON), "likesIcon": ref(r + "Likes"), "smilesIcon": ref(r + "Smiles"),
         "progressSlider": ref(r + "Bar"), "progressTxt": ref(r + "Bar/Progress"), "progressGiftBox": ref(r + "GiftBox"),
         "placePane": ref(r + "Place"), "placeTxt": ref(r + "Place/Label"), "resultsTxt": ref(r + "Results"),
         "tooltipAnchor": ref(ICON)},
    ], [
        obj("Likes", rect((0, 0), (1, 1), (0.5, 0.5), (-24, -24), (0, 6)), [image("goal_icon_likes", preserveAspect=True)]),
        obj("Smiles", rect((0, 0), (1, 1), (0.5, 0.5), (-24, -24), (0, 6)), [image("goal_icon_smiles", preserveAspect=True)],
            active=False),
        slider("Bar", r + "Bar", (112, 28), (0, 6), (0.5, 0), 20),
        picture("GiftBox", M + "giftbox", (44, 44), (-10, -10), (1, 1)),
        obj("Place", at((0, 1), (44, 44), (20, -20)), [image("ui_tile", [20, 20, 20, 20], color=[0.85, 0.3, 0.25, 1])], [
            obj("Label", STRETCH, [value_text(24, WHITE, "")])], active=False),
        obj("Results", at((0.5, 0), (130, 30), (0, 4)), [keyed_text("MarathonIconBtn.results", 22, WHITE)], active=False),
    ])]}


# ---------------------------------------------------------------- the qualification popups


def qualification_popup(target):
    name = "MarathonQualificationPopup"
    icon, keys = TARGETS[target]
    p = name + "/Panel/"
    tree = popup(name, {
        "titleTxt": ref(p + "TitleRibbon/Title"), "taskTxt": ref(p + "Task"), "closeBtn": ref(p + "Close"),
        "progressSlider": ref(p + "Bar"), "progressTxt": ref(p + "Bar/Progress"), "mainBtn": ref(p + "Play"),
        "timerTxt": ref(p + "Timer"), "rewardIcon": ref(p + "Gift"),
    }, [
        ribbon(p + "TitleRibbon/Title", keys + ".title"),
        label("Subtitle", "MarathonQualificationPopup.qualifyTitle", 30, (560, 44), (0, -84)),
        picture("TargetIcon", icon, (110, 110), (-150, 80)),
        picture("Gift", M + "giftbox", (120, 120), (150, 80)),
        label("Task", None, 28, (560, 60), (0, -290), wrap=True),
        slider("Bar", p + "Bar", (420, 40), (0, -60), progress_size=26),
        label("Timer", None, 24, (300, 34), (0, 124), anchor=(0.5, 0)),
        button(p + "Play", "Universal.play", "ui_button_primary", 300, (0, 30)),
        close_button(),
    ], (640, 560))
    return tree


def qualification_done_popup(target):
    name = "MarathonQualificationDonePopup"
    icon, keys = TARGETS[target]
    p = name + "/Panel/"
    return popup(name, {"titleTxt": ref(p + "TitleRibbon/Title"), "closeBtn": ref(p + "Close"), "mainBtn": ref(p + "Continue")}, [
        ribbon(p + "TitleRibbon/Title", keys + ".title"),
        picture("TargetIcon", icon, (140, 140), (0, 50)),
        label("Text", keys + ".qualificationDone", 30, (540, 100), (0, -250), wrap=True),
        button(p + "Continue", "Universal.continue", "ui_button_primary", 300, (0, 30)),
        close_button(),
    ], (620, 500))


# ---------------------------------------------------------------- the main popup

ROW = "MarathonPlayerRow"


def player_row(target):
    icon, _ = TARGETS[target]
    r = ROW + "/"
    return {"objects": [obj(ROW, rect((0, 1), (1, 1), (0.5, 1), (-24, 116)), [
        {"type": ROW, "selfPlayerDecor": ref(r + "Self"), "placeNumTxt": ref(r + "Place"), "avatarPic": ref(r + "Avatar/Picture"),
         "avatarLoading": ref(r + "Avatar/Loading"), "nickTxt": ref(r + "Nick"), "scoreTxt": ref(r + "Score"),
         "rewardIconBtn": ref(r + "Reward"), "rewardChest1": ref(r + "Reward/Chest1"), "rewardChest2": ref(r + "Reward/Chest2"),
         "rewardChest3": ref(r + "Reward/Chest3"), "rewardRedBox": ref(r + "Reward/RedBox"),
         "normalOutline": ref(r + "Back"), "goldOutline": ref(r + "Golden")},
    ], [
        obj("Back", STRETCH, [image(M + "row", [24, 24, 24, 24], raycastTarget=False)]),
        obj("Self", STRETCH, [image(M + "row_self", [24, 24, 24, 24], raycastTarget=False)], active=False),
        obj("Golden", STRETCH, [image(M + "row_golden", [24, 24, 24, 24], raycastTarget=False)], active=False),
        obj("Place", rect((0, 0.5), (0, 0.5), (0.5, 0.5), (80, 60), (52, 0)), [value_text(40, TEXT_BROWN, "1")]),
        obj("Avatar", rect((0, 0.5), (0, 0.5), (0.5, 0.5), (88, 88), (148, 0)), [image("ui_tile", [20, 20, 20, 20])], [
            obj("Picture", rect((0, 0), (1, 1), (0.5, 0.5), (-10, -10)), [image("avatars/avatar_01", preserveAspect=True, raycastTarget=False)]),
            obj("Loading", STRETCH, [keyed_text(None, 24, TEXT_BROWN)], active=False),
        ]),
        obj("Nick", rect((0, 0), (1, 1), (0, 0.5), (-470, -20), (206, 0)), [keyed_text(None, 32, TEXT_BROWN, align="left")]),
        obj("ScoreIcon", rect((1, 0.5), (1, 0.5), (0.5, 0.5), (48, 48), (-236, 0)), [image(icon, preserveAspect=True)]),
        obj("Score", rect((1, 0.5), (1, 0.5), (1, 0.5), (120, 60), (-100, 0)), [value_text(34, TEXT_BROWN, "0", "right")]),
        obj("Reward", rect((1, 0.5), (1, 0.5), (0.5, 0.5), (70, 70), (-50, 0)), [image("ui_tile", color=[1, 1, 1, 0]),
                                                                                 {"type": "Btn"}], [
            picture("Chest3", M + "chest3", (64, 64), active=False), picture("Chest2", M + "chest2", (64, 64), active=False),
            picture("Chest1", M + "chest1", (64, 64), active=False), picture("RedBox", M + "giftbox", (56, 56), active=False)]),
    ])]}


# The leagues' backgrounds by league number, in the colours their templates are named for.
BG_LEAGUES = [("beige", [0.93, 0.85, 0.68, 0.55]), ("orange", [0.96, 0.66, 0.36, 0.45]), ("green", [0.49, 0.78, 0.48, 0.45]),
              ("blue", [0.5, 0.7, 0.9, 0.45]), ("red", [0.9, 0.5, 0.5, 0.45])]


def zone_label(name, key, color, r):
    return obj(name, r, [image(M + "zone", [20, 20, 20, 20], color=color, raycastTarget=False)], [
        obj("Label", STRETCH, [keyed_text(key, 28, WHITE)])], active=False)


def bg_league(colour):
    """Stands over the zone's rows (the leaderboard sets its top and height); the up label
    hangs below it in the gap after the last promoted place, the down label above it in
    the gap before the first dropped one."""
    name = "BgLeague_" + colour
    fill = dict(BG_LEAGUES)[colour]
    r = name + "/"
    return {"objects": [obj(name, rect((0, 1), (1, 1), (0.5, 1), (-8, 122)), [
        {"type": "MarathonBgLeague", "upPane": ref(r + "Up"), "upTxt": ref(r + "Up/Label"), "downPane": ref(r + "Down"),
         "downTxt": ref(r + "Down/Label")},
    ], [
        obj("Fill", STRETCH, [image("ui_tile", [20, 20, 20, 20], color=fill, raycastTarget=False)]),
        zone_label("Up", "MarathonMainPopup.leagueIncrease", [0.3, 0.7, 0.35, 1], rect((0, 0), (1, 0), (0.5, 1), (-16, 70), (0, -5))),
        zone_label("Down", "MarathonMainPopup.leagueDecrease", [0.85, 0.35, 0.28, 1], rect((0, 1), (1, 1), (0.5, 0), (-16, 70), (0, 5))),
    ])]}


def main_popup(target):
    name = "MarathonMainPopup"
    _, keys = TARGETS[target]
    p = name + "/Panel/"
    board = p + "Board/"
    return popup(name, {
        "titleTxt": ref(p + "TitleRibbon/Title"), "closeBtn": ref(p + "Close"), "timerTxt": ref(p + "Timer"),
        "leagueTxt": ref(p + "League/Label"), "leagueStickBtn": ref(p + "League"), "leagueStickFlag": ref(p + "League/Flags"),
        "leagueStickCrown": ref(p + "League/Crown"), "topLeagueFlag": ref(p + "TopFlags"), "infoBtn": ref(p + "InfoBtn"),
        "goalSlider": ref(p + "Goals"), "goalTxt": ref(p + "Goals/Progress"), "goalGift": ref(p + "GoalGift"),
        "scrollRect": ref(p + "Board"), "content": ref(board + "Viewport/Content"), "loadingPane": ref(p + "Loading"),
        "noInternetPane": ref(p + "Offline"), "topStickyPlayerContainer": ref(board + "TopSticky"),
        "bottomStickyPlayerContainer": ref(board + "BottomSticky"),
    }, [
        ribbon(p + "TitleRibbon/Title", keys + ".title"),
        flag_strip("TopFlags", p + "TopFlags", (84, 84), (70, -60), (0, 1)),
        obj("League", at((0.5, 1), (460, 64), (0, -86)), [
            image("ui_tile", [20, 20, 20, 20], color=[1, 0.97, 0.88, 1], raycastTarget=True),
            {"type": "Btn", "targetGraphic": ref(p + "League")}, highlight_table.mark("marathonLeagueStick"),
        ], [
            flag_strip("Flags", p + "League/Flags", (58, 58), (34, 0), (0, 0.5)),
            picture("Crown", M + "crown", (34, 34), (34, 26), (0, 0.5), active=False),
            obj("Label", rect((0, 0), (1, 1), (0.5, 0.5), (-90, 0), (35, 0)), [keyed_text(None, 32, TEXT_BROWN, align="left")]),
        ]),
        round_button("InfoBtn", "popups/level/info", 64, (150, -60), (0, 1)),
        label("Timer", None, 24, (300, 34), (0, -126)),
        slider("Goals", p + "Goals", (560, 36), (-30, -182), (0.5, 1)),
        picture("GoalGift", M + "giftbox", (64, 64), (290, -182), (0.5, 1)),
        obj("Board", rect((0, 0), (1, 1), (0.5, 0.5), (-40, -250), (0, -95)), [
            image("ui_tile", [20, 20, 20, 20], color=[0.93, 0.86, 0.74, 1]),
            {"type": "ScrollRect", "content": ref(board + "Viewport/Content"), "viewport": ref(board + "Viewport"),
             "horizontal": False, "vertical": True, "movementType": "clamped"},
        ], [
            obj("Viewport", rect((0, 0), (1, 1), (0.5, 0.5), (-12, -12)), [{"type": "RectMask2D"},
                                                                           image("ui_tile", color=[1, 1, 1, 0.01])], [
                obj("Content", rect((0, 1), (1, 1), (0.5, 1), (0, 0)), []),
            ]),
            # The own row's copy over the view's top or bottom edge while the row is out of view.
            obj("TopSticky", rect((0, 1), (1, 1), (0.5, 1), (-12, 116), (0, -6)), [], active=False),
            obj("BottomSticky", rect((0, 0), (1, 0), (0.5, 0), (-12, 116), (0, 6)), [], active=False),
        ]),
        obj("Loading", rect((0, 0), (1, 1), (0.5, 0.5), (-40, -250), (0, -95)), [], [
            obj("Label", STRETCH, [keyed_text("Universal.loading", 34, TEXT_BROWN)])], active=False),
        obj("Offline", rect((0, 0), (1, 1), (0.5, 0.5), (-40, -250), (0, -95)), [], [
            obj("Label", STRETCH, [keyed_text("Universal.connectionError.text", 34, TEXT_BROWN, wrap=True)])], active=False),
        close_button(),
    ], (880, 610))


def flag_strip(name, path, size, pos, anchor=(0.5, 0.5), active=True):
    """The five league flags in one place, one shown at a time (MarathonLeagueItems)."""
    return obj(name, at(anchor, size, pos), [
        {"type": "MarathonLeagueItems", "leagueItems": [ref(path + f"/Flag{n}") for n in range(1, 6)]},
    ], [picture(f"Flag{n}", M + f"flag{n}", size, active=n == 1) for n in range(1, 6)], active=active)


# ---------------------------------------------------------------- the league change

def league_change_popup():
    name = "MarathonLeagueChangePopup"
    p = name + "/Panel/"
    return popup(name, {
        "titleTxt": ref(p + "TitleRibbon/Title"), "descriptionTxt": ref(p + "Description"),
        "leagueNameTxt": ref(p + "League"), "flags": ref(p + "Flags"), "promotionOrKingPane": ref(p + "Up"),
        "demotionPane": ref(p + "Down"), "crown": ref(p + "Crown"), "mainBtn": ref(p + "Ok"), "closeBtn": ref(p + "Close"),
    }, [
        ribbon(p + "TitleRibbon/Title", None),
        picture("Up", M + "arrow_up", (84, 84), (-130, 95)),
        picture("Down", M + "arrow_down", (84, 84), (-130, 95), active=False),
        flag_strip("Flags", p + "Flags", (150, 150), (0, 95)),
        picture("Crown", M + "crown", (96, 96), (60, 175), active=False),
        label("League", None, 34, (540, 48), (0, -292)),
        label("Description", None, 28, (540, 90), (0, -344), wrap=True),
        button(p + "Ok", "Universal.continue", "ui_button_primary", 300, (0, 30)),
        close_button(),
    ], (620, 560))


# ---------------------------------------------------------------- the league screens

TILE_WIDTH = 220
ARROW_WIDTH = 70


def league_tile(n, parent):
    t = parent + f"LeagueTile{n}"
    return obj(f"LeagueTile{n}", at((0.5, 0.5), (TILE_WIDTH, 320)), [
        {"type": "LayoutElement", "preferredWidth": TILE_WIDTH, "preferredHeight": 320},
        {"type": "MarathonLeagueTile", "inactiveTitleTxt": ref(t + "/InactiveTitle"), "activeTitleTxt": ref(t + "/ActiveTitle"),
         "activeYourLeagueTxt": ref(t + "/YourLeague"), "activeFx": ref(t + "/Glow"), "leaguesBadge": ref(t + "/Badge"),
         "activeBadgeScale": 1.3},
    ], [
        obj("Card", STRETCH, [image("ui_panel", [32, 34, 32, 30], raycastTarget=False)]),
        picture("Glow", M + "glow", (220, 220), (0, 40), active=False),
        picture("Badge", M + f"flag{n}", (120, 120), (0, 40)),
        obj("InactiveTitle", at((0.5, 0), (196, 80), (0, 30), (0.5, 0)), [keyed_text(f"Marathon.league.{n}", 26, TEXT_BROWN, wrap=True)]),
        obj("ActiveTitle", at((0.5, 0), (196, 80), (0, 46), (0.5, 0)), [keyed_text(f"Marathon.league.{n}", 28, [0.66, 0.2, 0.12, 1], wrap=True)],
            active=False),
        obj("YourLeague", at((0.5, 0), (196, 34), (0, 12), (0.5, 0)), [keyed_text("MarathonAboutLeaguesScreen.yourLeague", 22,
                                                                                  TEXT_BROWN)], active=False),
    ])


def screen_frame(name, fields, parts, controller):
    return {"objects": [obj(name, STRETCH, [
        {"type": "Canvas", "overrideSorting": True, "sortingOrder": "popup"},
        {"type": "CanvasScaler", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5},
        {"type": "CanvasGroup"},
        {"type": "Animator", "controllerAsset": f"Animators/UI/{controller}.json"},
        {"type": "ObjectClipPlayer", "clipsAsset": f"Animators/UI/{controller}Clips.json"},
        dict({"type": name, "animator": ref(name), "selfBtn": ref(name + "/Veil")}, **fields),
    ], [
        obj("Veil", STRETCH, [{"type": "Image", "color": [0.08, 0.05, 0.02, 0.82], "raycastTarget": True}, {"type": "Btn"}]),
        obj("SafeArea", STRETCH, [{"type": "SafeArea"}], parts),
    ])]}


def title(key):
    return obj("Title", at((0.5, 1), (560, 96), (0, -24), (0.5, 1)), [image("ui_ribbon", [60, 20, 60, 20])], [
        obj("Label", rect((0, 0), (1, 1), (0.5, 0.5), (-120, -34), (0, 6)), [keyed_text(key, 36, WHITE)])])


def about_leagues_screen():
    name = "MarathonAboutLeaguesScreen"
    s = name + "/SafeArea/"
    content = s + "Strip/Viewport/Content/"
    children = [obj("LeftPadding", at((0, 0.5), (0, 0)), [{"type": "LayoutElement", "preferredWidth": 0}])]
    for n in range(1, 6):
        children.append(league_tile(n, content))
        if n < 5:
            children.append(obj(f"Arrow{n}", at((0.5, 0.5), (ARROW_WIDTH, 70)), [
                image(M + "arrow", preserveAspect=True, raycastTarget=False),
                {"type": "LayoutElement", "preferredWidth": ARROW_WIDTH, "preferredHeight": 70}]))
    children.append(obj("RightPadding", at((0, 0.5), (0, 0)), [{"type": "LayoutElement", "preferredWidth": 0}]))
    return screen_frame(name, {
        "titleTxt": ref(s + "Title/Label"), "descriptionTxt": ref(s + "Description"), "tapToContinueTxt": ref(s + "TapToContinue"),
        "leftPadding": ref(content + "LeftPadding"), "rightPadding": ref(content + "RightPadding"),
        "leagueTiles": [ref(content + f"LeagueTile{n}") for n in range(1, 6)],
        "leagueArrows": [ref(content + f"Arrow{n}") for n in range(1, 5)], "scrollRect": ref(s + "Strip"),
        "leagueTileBeige": ref(content + "LeagueTile1"),
    }, [
        title("MarathonAboutLeaguesScreen.title"),
        obj("Description", at((0.5, 1), (900, 70), (0, -124), (0.5, 1)),
            [keyed_text("MarathonAboutLeaguesScreen.description", 26, WHITE, wrap=True)]),
        obj("Strip", rect((0, 0.5), (1, 0.5), (0.5, 0.5), (0, 420), (0, -30)), [
            {"type": "ScrollRect", "content": ref(s + "Strip/Viewport/Content"), "viewport": ref(s + "Strip/Viewport"),
             "horizontal": True, "vertical": False, "movementType": "clamped"},
        ], [
            obj("Viewport", STRETCH, [{"type": "RectMask2D"}, image("ui_tile", color=[1, 1, 1, 0.01])], [
                obj("Content", rect((0, 0), (0, 1), (0, 0.5), (0, 0)), [
                    {"type": "HorizontalLayoutGroup", "spacing": 16, "childAlignment": "middleCenter",
                     "childControlWidth": False, "childControlHeight": False,
                     "childForceExpandWidth": False, "childForceExpandHeight": False},
                    {"type": "ContentSizeFitter", "horizontalFit": "preferredSize"},
                ], children)]),
        ]),
        obj("TapToContinue", at((0.5, 0), (600, 50), (0, 30), (0.5, 0)), [keyed_text("Universal.tapToContinue", 30, WHITE)]),
    ], "MarathonAboutLeagues")


def tutorial_step(k, x):
    return obj(f"Step{k}", at((0.5, 0.5), (240, 300), (x, -20)), [], [
        obj("Card", STRETCH, [image("ui_panel", [32, 34, 32, 30], raycastTarget=False)]),
        picture("Picture", M + f"step{k}", (120, 120), (0, 70)),
        obj("Text", rect((0, 0), (1, 0), (0.5, 0), (-28, 140), (0, 14)),
            [keyed_text(f"MarathonTutorialLeagueScreen.step{k}", 24, TEXT_BROWN, wrap=True)]),
    ])


def tutorial_league_screen():
    name = "MarathonTutorialLeagueScreen"
    s = name + "/SafeArea/"
    return screen_frame(name, {
        "titleTxt": ref(s + "Title/Label"), "descriptionTxt": ref(s + "Description"), "step1Txt": ref(s + "Steps/Step1/Text"),
        "step2Txt": ref(s + "Steps/Step2/Text"), "step3Txt": ref(s + "Steps/Step3/Text"),
        "tapToContinueTxt": ref(s + "TapToContinue"),
    }, [
        title("MarathonTutorialLeagueScreen.title"),
        obj("Description", at((0.5, 1), (900, 60), (0, -124), (0.5, 1)),
            [keyed_text("MarathonTutorialLeagueScreen.description", 28, WHITE, wrap=True)]),
        obj("Steps", at((0.5, 0.5), (760, 300), (0, -20)), [], [tutorial_step(1, -260), tutorial_step(2, 0), tutorial_step(3, 260)]),
        obj("TapToContinue", at((0.5, 0), (600, 50), (0, 30), (0.5, 0)), [keyed_text("Universal.tapToContinue", 30, WHITE)]),
    ], "MarathonTutorialLeague")


def scale_curve(path, keys):
    return [{"path": path, "property": p, "keys": [list(k) for k in keys]} for p in ("scaleX", "scaleY")]


def screen_animators(controller, parts, open_seconds, close_seconds):
    """Open: the parts pop in one after another within open_seconds; Close: they shrink away."""
    opening, closing, hidden, shown = [], [], [], []
    step = (open_seconds - 0.35) / max(1, len(parts) - 1)
    for k, path in enumerate(parts):
        start = step * k
        opening += scale_curve(path, [(0, 0), (start, 0), (start + 0.25, 1.08), (start + 0.35, 1)])
        closing += scale_curve(path, [(0, 1), (close_seconds * 0.3, 1.05), (close_seconds, 0)])
        hidden += scale_curve(path, [(0, 0)])
        shown += scale_curve(path, [(0, 1)])
    machine = {
        "parameters": [{"name": "Open", "type": "trigger"}, {"name": "Close", "type": "trigger"}],
        "defaultState": "Hidden",
        "states": [{"name": "Hidden", "duration": 1, "loop": True, "animation": "hidden"},
                   {"name": "Opening", "duration": open_seconds, "animation": "open"},
                   {"name": "Shown", "duration": 1, "loop": True, "animation": "shown"},
                   {"name": "Closing", "duration": close_seconds, "animation": "close"}],
        "transitions": [{"from": "any", "to": "Opening", "conditions": [{"parameter": "Open", "mode": "if"}]},
                        {"from": "Opening", "to": "Shown", "exitTime": 1},
                        {"from": "any", "to": "Closing", "conditions": [{"parameter": "Close", "mode": "if"}]},
                        {"from": "Closing", "to": "Hidden", "exitTime": 1}],
    }
    clips = {"clips": [{"name": "hidden", "duration": 1, "curves": hidden},
                       {"name": "open", "duration": open_seconds, "curves": opening},
                       {"name": "shown", "duration": 1, "curves": shown},
                       {"name": "close", "duration": close_seconds, "curves": closing}]}
    return {f"Animators/UI/{controller}": machine, f"Animators/UI/{controller}Clips": clips}


def animators():
    out = screen_animators("MarathonAboutLeagues", ["SafeArea/Title", "SafeArea/Description", "SafeArea/Strip",
                                                    "SafeArea/TapToContinue"], 1.5, round(1 / 3, 4))
    out.update(screen_animators("MarathonTutorialLeague", ["SafeArea/Title", "SafeArea/Description", "SafeArea/Steps/Step1",
                                                           "SafeArea/Steps/Step2", "SafeArea/Steps/Step3",
                                                           "SafeArea/TapToContinue"], 2.1, round(7 / 12, 4)))
    return out


def templates():
    out = {"Screen/ViewScreen/MarathonIconBtn": icon_btn(), "Units/Marathon/MarathonLeagueChangePopup": league_change_popup(),
           "Units/Marathon/MarathonAboutLeaguesScreen": about_leagues_screen(),
           "Units/Marathon/MarathonTutorialLeagueScreen": tutorial_league_screen()}
    for target in TARGETS:
        out[f"Units/Marathon/MarathonQualification{target}Popup"] = qualification_popup(target)
        out[f"Units/Marathon/MarathonQualification{target}DonePopup"] = qualification_done_popup(target)
        out[f"Units/Marathon/MarathonMain{target}Popup"] = main_popup(target)
        out[f"Units/Marathon/Components/MarathonPlayerRow{target}"] = player_row(target)
    for colour, _ in BG_LEAGUES:
        out["Units/Marathon/Components/BgLeague_" + colour] = bg_league(colour)
    return out


def main():
    write_svgs(SPRITES, "marathon", SVGS)
    write_if_changed(SHEET, dump({"sprites": {key: {} for key in sorted(SVGS)}}))
    for path, data in list(templates().items()) + list(animators().items()):
        write_if_changed(os.path.join(RESOURCES, path + ".json"), dump(data))


if __name__ == "__main__":
    main()
