#!/usr/bin/env python3
"""Writes the achievement book and its banner, in the look of the system popups
(make_popups.py: the cream panel, the title ribbon, the orange main button, the round
close cross):

- Popups/AchievementBook/AchievementBookPopup: the progress in stages, the gems pane
  that collected gems fly into, and the scrolling grid of tiles in two columns;
- Popups/AchievementBook/AchievementTile: one achievement's tile: its badge with the
  three stage stars (and the rings round the star being earned), title, description,
  the progress bar or the collect button, the reward, the inspect button, "done";
- Popups/AchievementBook/AchievementNotification: the banner of a completed stage;
- the achievements' badges (content/art/sprites/achievements/): a symbol for what an
  achievement counts on a rim of its stage (bronze, silver, gold; violet for a
  single-stage one), and the sprite list (content/art/sheets/achievement-book.json)
  that names every icon of the achievements table ("UI/AchievementIcons/ICON") as an
  alias of its badge;
- the book's own pictures (content/art/sprites/popups/achievements/).

Texts are given by key; code fills the ones with values."""

import csv
import math
import os

import make_hud_panes as panes
from make_popups import (BROWN, CREAM, GOLD, GOLD_DARK, ORANGE, ORANGE_DARK, RED, RED_DARK, RESOURCES, SPRITES, TEAL,
                         TEAL_DARK, TEXT_BROWN, WHITE, button, close_button)
from popup_blocks import STRETCH, at, image, obj, picture, ref
import ui_blocks
from ui_blocks import dump, rect, svg
from tool_files import write_if_changed, write_svgs

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.dirname(HERE)
SHEET = os.path.join(CONTENT, "art", "sheets", "achievement-book.json")
TABLE = os.path.join(CONTENT, "secure", "achievements.csv")
P = "popups/achievements/"
B = "achievements/"
GREEN = "#6CC24A"
GREEN_DARK = "#3F8A2A"
GREEN_TEXT = [0.247, 0.541, 0.165, 1]
GOLD_TEXT = [0.85, 0.52, 0.05, 1]
DIR = "Popups/AchievementBook/"
PANEL = (1080, 650)
TILE = (500, 176)
# The collect button stands where the progress bar does (from x 150); the reward's label
# starts past it.
COLLECT_WIDTH = 164
REWARD_LEFT = 150 + COLLECT_WIDTH + 8

# --- the badges -------------------------------------------------------------

RIMS = {
    "single": ("#9B6BD6", "#6A42A3"),
    "bronze": ("#D98E4A", "#9C5A22"),
    "silver": ("#C9D2DC", "#8793A1"),
    "gold": (GOLD, GOLD_DARK),
}

SYMBOLS = {
    # won levels: the cup
    "trophy": '<path d="M44 38 L84 38 L82 62 A18 18 0 0 1 46 62 Z" fill="%(g)s" stroke="%(o)s" stroke-width="4"/>'
              '<path d="M44 44 A10 10 0 0 0 44 62 M84 44 A10 10 0 0 1 84 62" fill="none" stroke="%(o)s" stroke-width="4"/>'
              '<path d="M58 78 L70 78 L72 88 L56 88 Z" fill="%(g)s" stroke="%(o)s" stroke-width="4"/>'
              '<rect x="48" y="88" width="32" height="8" rx="3" fill="%(g)s" stroke="%(o)s" stroke-width="4"/>',
    # coins earned or spent: a stack
    "coins": '<ellipse cx="64" cy="84" rx="24" ry="9" fill="%(g)s" stroke="%(o)s" stroke-width="4"/>'
             '<ellipse cx="64" cy="72" rx="24" ry="9" fill="%(g)s" stroke="%(o)s" stroke-width="4"/>'
             '<ellipse cx="64" cy="60" rx="24" ry="9" fill="%(g)s" stroke="%(o)s" stroke-width="4"/>'
             '<ellipse cx="64" cy="48" rx="24" ry="9" fill="#FFE07A" stroke="%(o)s" stroke-width="4"/>',
    # likes: the heart
    "heart": '<path d="M64 94 C38 76 32 62 34 52 C36 40 54 36 64 50 C74 36 92 40 94 52 C96 62 90 76 64 94 Z" '
             'fill="%(r)s" stroke="%(o)s" stroke-width="4" stroke-linejoin="round"/>',
    # smiles: a happy face
    "smile": '<circle cx="64" cy="64" r="28" fill="#FFD45A" stroke="%(o)s" stroke-width="4"/>'
             '<circle cx="54" cy="58" r="4" fill="%(o)s"/><circle cx="74" cy="58" r="4" fill="%(o)s"/>'
             '<path d="M50 70 Q64 84 78 70" fill="none" stroke="%(o)s" stroke-width="4" stroke-linecap="round"/>',
    # upgrades: the arrow up
    "upgrade": '<path d="M64 34 L88 62 L74 62 L74 92 L54 92 L54 62 L40 62 Z" fill="%(t)s" stroke="%(o)s" '
               'stroke-width="4" stroke-linejoin="round"/>',
    # orders served: the cloche on its plate
    "order": '<path d="M36 80 A28 28 0 0 1 92 80 Z" fill="#E9EEF2" stroke="%(o)s" stroke-width="4" stroke-linejoin="round"/>'
             '<rect x="30" y="80" width="68" height="8" rx="4" fill="#C9D2DC" stroke="%(o)s" stroke-width="4"/>'
             '<circle cx="64" cy="48" r="5" fill="#E9EEF2" stroke="%(o)s" stroke-width="4"/>',
    # clean rooms: the broom with sparkles
    "clean": '<path d="M70 32 L58 70" stroke="%(o)s" stroke-width="7" stroke-linecap="round"/>'
             '<path d="M46 68 L70 74 L66 96 L38 90 Z" fill="%(g)s" stroke="%(o)s" stroke-width="4" stroke-linejoin="round"/>'
             '<path d="M84 44 L88 52 L96 56 L88 60 L84 68 L80 60 L72 56 L80 52 Z" fill="#FFFFFF" stroke="%(o)s" '
             'stroke-width="3"/>',
    # boosters used: the bolt
    "bolt": '<path d="M70 30 L44 70 L62 70 L56 98 L84 56 L66 56 Z" fill="#FFD45A" stroke="%(o)s" stroke-width="4" '
            'stroke-linejoin="round"/>',
    # days in a row: the calendar
    "calendar": '<rect x="38" y="40" width="52" height="50" rx="8" fill="#FFFFFF" stroke="%(o)s" stroke-width="4"/>'
                '<rect x="38" y="40" width="52" height="14" rx="6" fill="%(r)s" stroke="%(o)s" stroke-width="4"/>'
                '<path d="M50 34 L50 46 M78 34 L78 46" stroke="%(o)s" stroke-width="5" stroke-linecap="round"/>'
                '<path d="M52 72 L60 80 L76 62" fill="none" stroke="%(gr)s" stroke-width="6" stroke-linecap="round" '
                'stroke-linejoin="round"/>',
    # presents: the gift
    "gift": '<rect x="38" y="56" width="52" height="36" rx="5" fill="%(r)s" stroke="%(o)s" stroke-width="4"/>'
            '<rect x="34" y="46" width="60" height="14" rx="4" fill="%(r)s" stroke="%(o)s" stroke-width="4"/>'
            '<path d="M64 46 L64 92" stroke="%(g)s" stroke-width="8"/>'
            '<path d="M64 46 C52 30 40 38 50 46 M64 46 C76 30 88 38 78 46" fill="none" stroke="%(o)s" stroke-width="4"/>',
    # guests: a smiling guest in a travelling hat with a suitcase (a bare head and
    # shoulders read as a missing portrait)
    "guest": '<path d="M34 94 A26 22 0 0 1 86 94 Z" fill="%(t)s" stroke="%(o)s" stroke-width="4" stroke-linejoin="round"/>'
             '<path d="M52 74 L60 84 L68 74" fill="%(c)s" stroke="%(o)s" stroke-width="3" stroke-linejoin="round"/>'
             '<circle cx="60" cy="56" r="15" fill="#F2C9A0" stroke="%(o)s" stroke-width="4"/>'
             '<circle cx="54.5" cy="56" r="2.6" fill="%(o)s"/><circle cx="65.5" cy="56" r="2.6" fill="%(o)s"/>'
             '<path d="M54 62 Q60 67 66 62" fill="none" stroke="%(o)s" stroke-width="3" stroke-linecap="round"/>'
             '<path d="M48 44 L50 30 L70 30 L72 44 Z" fill="%(r)s" stroke="%(o)s" stroke-width="4" stroke-linejoin="round"/>'
             '<path d="M49.5 38 L70.5 38" stroke="%(g)s" stroke-width="4"/>'
             '<rect x="40" y="42" width="40" height="6" rx="3" fill="%(r)s" stroke="%(o)s" stroke-width="3"/>'
             '<path d="M83 74 L83 69 L93 69 L93 74" fill="none" stroke="%(o)s" stroke-width="3.5"/>'
             '<rect x="77" y="74" width="22" height="18" rx="3" fill="%(g)s" stroke="%(o)s" stroke-width="4"/>'
             '<path d="M84 74 L84 92 M92 74 L92 92" stroke="%(o)s" stroke-width="2.5"/>',
    # keys matched: a room key
    "key": '<circle cx="48" cy="64" r="14" fill="%(g)s" stroke="%(o)s" stroke-width="4"/>'
           '<circle cx="48" cy="64" r="5" fill="%(c)s" stroke="%(o)s" stroke-width="3"/>'
           '<path d="M62 64 L94 64 M84 64 L84 76 M92 64 L92 72" fill="none" stroke="%(o)s" stroke-width="6" '
           'stroke-linecap="round"/>',
    # warmth: the flame
    "flame": '<path d="M64 30 C80 50 90 62 86 78 C82 94 46 94 42 78 C40 66 50 58 54 48 C58 60 64 62 64 62 C68 52 66 40 64 30 Z" '
             'fill="%(r)s" stroke="%(o)s" stroke-width="4" stroke-linejoin="round"/>'
             '<path d="M64 66 C72 74 74 82 70 86 C66 90 58 88 58 82 C58 76 62 74 64 66 Z" fill="#FFD45A"/>',
    # nothing dropped: the careful hand holding a plate
    "hand": '<path d="M34 70 L58 70 C64 70 68 74 74 74 L92 74 L92 86 L44 86 C38 86 34 82 34 78 Z" fill="#F2C9A0" '
            'stroke="%(o)s" stroke-width="4" stroke-linejoin="round"/>'
            '<ellipse cx="66" cy="56" rx="24" ry="8" fill="#E9EEF2" stroke="%(o)s" stroke-width="4"/>',
}

# What each kind of achievement counts on, by the first matching piece of its type's name.
SYMBOL_OF = [
    ("dontDropItem", "hand"), ("DropTea", "hand"), ("CleanRooms", "clean"), ("Coins", "coins"), ("Crystals", "upgrade"),
    ("Upgrade", "upgrade"), ("Likes", "heart"), ("Like", "heart"), ("likes", "heart"), ("Smiles", "smile"),
    ("smiles", "smile"), ("Order", "order"), ("use", "bolt"), ("playEveryDay", "calendar"), ("present", "gift"),
    ("Guest", "guest"), ("guest", "guest"), ("matchKey", "key"), ("Fireplace", "flame"), ("Warm", "flame"),
    ("ShowAllStarts", "trophy"), ("win", "trophy"), ("Streak", "trophy"), ("wins", "trophy"),
]


def symbol_of(kind):
    for piece, symbol in SYMBOL_OF:
        if piece in kind:
            return symbol
    return "trophy"


def rim_of(stage):
    return {"0": "single", "1": "bronze", "2": "silver", "3": "gold"}[stage]


def badge(symbol, rim):
    light, dark = RIMS[rim]
    colours = {"o": BROWN, "g": GOLD, "r": RED, "t": TEAL, "c": CREAM, "gr": GREEN}
    return svg(
        '  <circle cx="64" cy="68" r="58" fill="%s" stroke="%s" stroke-width="5"/>\n'
        '  <circle cx="64" cy="64" r="56" fill="%s" stroke="%s" stroke-width="5"/>\n'
        '  <circle cx="64" cy="64" r="44" fill="%s" stroke="%s" stroke-width="4"/>\n'
        '  <path d="M30 42 A40 40 0 0 1 60 22" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" '
        'opacity="0.6"/>\n  %s' % (dark, BROWN, light, BROWN, CREAM, dark, SYMBOLS[symbol] % colours))


def table_icons():
    """icon -> (symbol, rim) for every stage row of the achievements table."""
    icons = {}
    with open(TABLE, newline="", encoding="utf-8") as f:
        for row in csv.DictReader(f):
            icons[row["icon"]] = (symbol_of(row["type"]), rim_of(row["stage"]))
    return icons


def badge_svgs(icons):
    return {B + "%s_%s" % pair: badge(*pair) for pair in sorted(set(icons.values()))}


# --- the book's pictures -------------------------------------------------------


def star_path(cx, cy, r_out, r_in):
    points = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = r_out if i % 2 == 0 else r_in
        points.append("%.1f %.1f" % (cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M" + " L".join(points) + " Z"


SVGS = {
    P + "tile": svg(
        '  <rect x="4" y="8" width="120" height="116" rx="18" fill="#E9D3A8" stroke="%s" stroke-width="4"/>\n'
        '  <rect x="4" y="4" width="120" height="112" rx="18" fill="#FFFBF0" stroke="%s" stroke-width="4"/>'
        % (BROWN, BROWN)),
    P + "star": svg(
        '  <path d="%s" fill="%s" stroke="%s" stroke-width="6" stroke-linejoin="round"/>\n'
        '  <path d="%s" fill="%s"/>' % (star_path(64, 68, 56, 24), GOLD_DARK, BROWN, star_path(64, 62, 46, 20), GOLD)),
    P + "star_empty": svg(
        '  <path d="%s" fill="#D9C39A" stroke="%s" stroke-width="6" stroke-linejoin="round"/>'
        % (star_path(64, 66, 56, 24), BROWN)),
    # the ring round the star being earned
    P + "star_ring": svg(
        '  <circle cx="64" cy="64" r="56" fill="none" stroke="%s" stroke-width="10"/>\n'
        '  <circle cx="64" cy="64" r="56" fill="none" stroke="#FFFFFF" stroke-width="3" opacity="0.7"/>' % ORANGE),
    # the golden band under three earned stars
    P + "stars_band": svg(
        '  <rect x="4" y="34" width="120" height="60" rx="30" fill="%s" stroke="%s" stroke-width="5"/>\n'
        '  <rect x="4" y="30" width="120" height="58" rx="29" fill="%s"/>' % (GOLD_DARK, BROWN, GOLD)),
    # the inspect button: the teal disc with an arrow on
    P + "go": svg(
        '  <circle cx="64" cy="68" r="52" fill="%s" stroke="%s" stroke-width="5"/>\n'
        '  <circle cx="64" cy="62" r="48" fill="%s"/>\n'
        '  <path d="M44 62 L84 62 M68 44 L86 62 L68 80" fill="none" stroke="%s" stroke-width="13" stroke-linecap="round" '
        'stroke-linejoin="round"/>' % (TEAL_DARK, BROWN, TEAL, CREAM)),
    # the book's emblem beside the progress
    P + "book": svg(
        '  <path d="M14 30 C34 22 52 24 64 34 C76 24 94 22 114 30 L114 104 C94 96 76 98 64 108 C52 98 34 96 14 104 Z" '
        'fill="%s" stroke="%s" stroke-width="5" stroke-linejoin="round"/>\n'
        '  <path d="M22 36 C38 30 52 32 60 40 L60 96 C50 90 36 88 22 92 Z" fill="%s"/>\n'
        '  <path d="M106 36 C90 30 76 32 68 40 L68 96 C78 90 92 88 106 92 Z" fill="%s"/>\n'
        '  <path d="%s" fill="%s" stroke="%s" stroke-width="3"/>'
        % (RED_DARK, BROWN, CREAM, CREAM, star_path(84, 62, 16, 7), GOLD, BROWN)),
    # the banner's board
    P + "banner": svg(
        '  <rect x="4" y="10" width="120" height="112" rx="26" fill="%s" stroke="%s" stroke-width="4"/>\n'
        '  <rect x="4" y="4" width="120" height="110" rx="26" fill="%s" stroke="%s" stroke-width="4"/>\n'
        '  <rect x="14" y="12" width="100" height="10" rx="5" fill="#FFFFFF" opacity="0.6"/>'
        % (TEAL_DARK, BROWN, CREAM, BROWN)),
}

# --- templates ----------------------------------------------------------------


def text(key, size, color=TEXT_BROWN, wrap=False, align="center", vertical="middle"):
    """The book's texts say whether they wrap, on or off."""
    return ui_blocks.text(size, color, key=key, align=align, min_size=13, wrap=wrap, vertical=vertical)


def bar(path, size, pos, anchor):
    """A progress bar nobody drags, with its count over it."""
    return obj(path.rsplit("/", 1)[-1], at(anchor, size, pos, (0, 0.5)), [
        image("ui_slider_track", [12, 12, 12, 12], raycastTarget=False),
        {"type": "Slider", "value": 0, "interactable": False, "fillRect": ref(path + "/FillArea/Fill")},
    ], [
        obj("FillArea", rect((0, 0), (1, 1), (0.5, 0.5), (-8, -8)), [], [
            obj("Fill", rect((0, 0), (0, 1), (0.5, 0.5), (0, 0)), [
                image("ui_slider_fill", [10, 10, 10, 10], raycastTarget=False)])]),
        obj("Count", rect((0, 0), (1, 1), (0.5, 0.5), (-16, 0), (0, 1)), [text(None, 22)]),
    ])


def achievement_tile():
    name = "AchievementTile"
    p = name + "/"
    star_x = (-36, 0, 36)
    stars_obj = obj("Stars", at((0, 0), (120, 40), (74, 30)), [], [
        picture("Band", P + "stars_band", (130, 52), active=False),
    ] + [picture("Slot%d" % (i + 1), P + "star_empty", (34, 34), (star_x[i], 0)) for i in range(3)]
      # the ring round the star being earned: the second in stage 2, the third in stage 3
      + [picture("Ring%d" % (i + 1), P + "star_ring", (46, 46), (star_x[i + 1], 0), active=False) for i in range(2)]
      + [picture("Star%d" % (i + 1), P + "star", (38, 38), (star_x[i], 2), active=False) for i in range(3)])
    # The outline of all three stars done is the band behind them.
    outlines = [ref(p + "Stars/Ring1"), ref(p + "Stars/Ring2"), ref(p + "Stars/Band")]
    collect = button(p + "Collect", "Universal.collect", "ui_button_primary", COLLECT_WIDTH, (150, 14), anchor=(0, 0))
    collect["rect"] = at((0, 0), (COLLECT_WIDTH, 58), (150, 12), (0, 0))
    collect["children"][0]["components"][0]["fontSize"] = 26
    collect["children"][0]["components"][0]["maxFontSize"] = 26
    collect["active"] = False
    return {"objects": [obj(name, at((0.5, 0.5), TILE), [
        image(P + "tile", [26, 26, 26, 26]),
        {"type": "AchievementTile", "titleTxt": ref(p + "Title"), "descriptionTxt": ref(p + "Description"),
         "progressSlider": ref(p + "Progress"), "progressTxt": ref(p + "Progress/Count"),
         "completeTxt": ref(p + "Complete"), "rewardTxt": ref(p + "Process/Reward"), "icon": ref(p + "Icon"),
         "collectBtn": ref(p + "Collect"), "inspectBtn": ref(p + "Inspect"), "starsObj": ref(p + "Stars"),
         "processObj": ref(p + "Process"),
         "stars": [ref(p + "Stars/Star%d" % (i + 1)) for i in range(3)], "outlines": outlines,
         "tutorialLayer": ref(p + "TutorialLayer")},
    ], [
        picture("Icon", "", (112, 112), (74, 14), (0, 0.5)),
        stars_obj,
        obj("Title", at((0, 1), (284, 40), (150, -14), (0, 1)), [text(None, 25, align="left")]),
        obj("Description", at((0, 1), (330, 58), (150, -54), (0, 1)),
            [text(None, 19, wrap=True, align="left", vertical="top")]),
        bar(p + "Progress", (140, 34), (150, 40), (0, 0)),
        collect,
        obj("Complete", at((0, 0), (180, 44), (150, 40), (0, 0.5)), [text(None, 28, GREEN_TEXT, align="left")],
            active=False),
        # the reward's label beside the bar and the collect button, clear of both
        obj("Process", at((1, 0), (TILE[0] - 12 - REWARD_LEFT, 40), (-12, 40), (1, 0.5)), [], [
            obj("Reward", STRETCH, [text(None, 21, align="right")])]),
        obj("Inspect", at((1, 1), (52, 52), (-10, -12), (1, 1)), [image(P + "go", preserveAspect=True),
                                                                    {"type": "Btn"}]),
        # Where the tutorial's highlight frames the topmost tile.
        obj("TutorialLayer", STRETCH, [], active=False),
    ])]}


def achievement_book_popup():
    name = "AchievementBookPopup"
    p = name + "/Panel/"
    grid = p + "Grid"
    content = grid + "/Viewport/Content"
    gems = panes.place(panes.gems_pane("0"), p + "GemsPane")
    gems["rect"] = at((1, 1), panes.PANE_SIZE, (-150, -98))
    gems["scale"] = [0.8, 0.8, 1]
    fields = {"closeBtn": ref(p + "Close"), "gemsPane": ref(p + "GemsPane"), "titleTxt": ref(p + "TitleRibbon/Title"),
              "progressDescriptionTxt": ref(p + "Progress/Label"), "progressTxt": ref(p + "Progress/Value"),
              "recyclableScrollRect": ref(grid)}
    grid_size = (PANEL[0] - 60, PANEL[1] - 190)
    children = [
        obj("TitleRibbon", at((0.5, 1), (560, 92), (0, 4)), [image("ui_ribbon", [60, 20, 60, 20])], [
            obj("Title", rect((0, 0), (1, 1), (0.5, 0.5), (-120, -34), (0, 6)),
                [text("AchievementBookPopup.title", 34, WHITE)])]),
        obj("Progress", at((0, 1), (420, 56), (40, -98), (0, 0.5)), [], [
            picture("Book", P + "book", (64, 64), (32, 0), (0, 0.5)),
            obj("Label", at((0, 0.5), (190, 44), (74, 0), (0, 0.5)),
                [text("AchievementBookPopup.progress", 28, align="left")]),
            obj("Value", at((0, 0.5), (140, 48), (270, 0), (0, 0.5)), [
                image("hud/pane", [28, 28, 28, 28], raycastTarget=False), text(None, 28)]),
        ]),
        gems,
        obj("Grid", at((0.5, 0), grid_size, (0, 26), (0.5, 0)), [
            {"type": "CanvasGroup"},
            {"type": "ScrollRect", "content": ref(content), "viewport": ref(grid + "/Viewport"),
             "horizontal": False, "vertical": True, "movementType": "elastic"},
            {"type": "AchievementTileGridAdapter", "content": ref(content)},
        ], [
            obj("Viewport", STRETCH, [{"type": "Image", "color": [1, 1, 1, 0]}, {"type": "RectMask2D"}], [
                obj("Content", rect((0, 1), (1, 1), (0.5, 1), (0, 0)), [
                    {"type": "GridLayoutGroup", "cellSize": list(TILE), "spacing": [16, 14],
                     "padding": [4, 4, 4, 8], "childAlignment": "upperCenter",
                     "constraint": "fixedColumnCount", "constraintCount": 2},
                    {"type": "ContentSizeFitter", "verticalFit": "preferredSize"},
                ]),
            ]),
        ]),
        close_button(),
    ]
    return {"objects": [obj(name, STRETCH, [dict({"type": name}, **fields)], [
        obj("Panel", at((0.5, 0.5), PANEL), [image("ui_panel", [32, 34, 32, 30])], children)])]}


def achievement_notification():
    name = "AchievementNotification"
    p = name + "/Banner/"
    return {"objects": [obj(name, STRETCH, [
        {"type": "CanvasGroup"},
        {"type": name, "headerTxt": ref(p + "Header"), "nameTxt": ref(p + "Name"), "iconImg": ref(p + "Icon"),
         "delay": 0.2},
    ], [
        obj("Banner", at((0.5, 0.5), (620, 150)), [image(P + "banner", [30, 30, 30, 30])], [
            picture("Icon", "", (118, 118), (82, 0), (0, 0.5)),
            obj("Header", at((0, 1), (420, 50), (160, -18), (0, 1)), [text("AchievementPane.completeTxt", 34, GOLD_TEXT,
                                                                           align="left")]),
            obj("Name", at((0, 0), (430, 60), (160, 20), (0, 0)), [text(None, 28, align="left")]),
        ]),
    ])]}


def main():
    icons = table_icons()
    write_svgs(SPRITES, "achievements", badge_svgs(icons))
    write_svgs(SPRITES, "popups/achievements", SVGS)
    sprites = {key: {} for key in sorted(list(SVGS) + list(badge_svgs(icons)))}
    aliases = {"UI/AchievementIcons/" + icon: B + "%s_%s" % pair for icon, pair in sorted(icons.items())}
    write_if_changed(SHEET, dump({"sprites": sprites, "aliases": aliases}))
    for path, data in ((DIR + "AchievementBookPopup", achievement_book_popup()), (DIR + "AchievementTile", achievement_tile()),
                       (DIR + "AchievementNotification", achievement_notification())):
        write_if_changed(os.path.join(RESOURCES, path + ".json"), dump(data))


if __name__ == "__main__":
    main()
