#!/usr/bin/env python3
"""Writes the season pass screen and its screens for both skins (halloween and
cabaret): the season pass screen with its token bar and the road of rewards, the level
column and its reward looks, the golden ticket's screen, the purchase-done screen, the
discount, double-win and offer popups, their animators and their pictures
(content/art/sprites/seasonpass/screens/). The skins share the layout and differ in
their palette and backdrop. Texts by key; the screens fill numbers and prices."""

import copy
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from make_hud_panes import NUMBERS_FONT, coin_image, coins_pane, gems_pane  # noqa: E402
from tool_files import write_if_changed, write_svgs  # noqa: E402
import season_pass_skin  # noqa: E402
from ui_blocks import at, dump, rect, stretch, text  # noqa: E402

CONTENT = os.path.normpath(os.path.join(HERE, ".."))
RESOURCES = os.path.join(CONTENT, "resources")
SPRITES = os.path.join(CONTENT, "art", "sprites")
SHEET = os.path.join(CONTENT, "art", "sheets", "season-pass-screens.json")
FOLDER = "seasonpass/screens"

OUTLINE = "#4A2A17"
WHITE = [1, 1, 1, 1]
CREAM_TEXT = [1, 0.96, 0.87, 1]
BROWN_TEXT = [0.353, 0.227, 0.102, 1]
GOLD_TEXT = [1, 0.84, 0.3, 1]

# The skins' palettes from the shared skin table: backdrop (the night) and its
# darker shade, the free row, the ribbons and badges (the skin's own colour), the moon;
# the gold row is gold in every skin.
def _palette(skin):
    c = season_pass_skin.SKINS[skin]
    return {"dir": c["folder"], "back": c["night"], "back_dark": c["outline"], "free": c["primary_dark"],
            "gold": "#F2B431", "gold_dark": "#B77A12", "accent": c["primary"], "accent_dark": c["primary_dark"],
            "moon": c["light"], "token_info": skin == "halloween"}


SKINS = {skin: _palette(skin) for skin in season_pass_skin.SKIN_ORDER}

# Column and road sizes in the screen's units (1920 x 1080): a level column is one
# step of the road; the zero column is wider. The screen moves the road by these.
COLUMN_W = 277.6
ZERO_W = 462.4
ROAD_H = 600
SAFE_W = 420
CHAIN_W = 180


def svg(body, w=128, h=None):
    h = h or w
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s</svg>\n'
            % (w, h, w, h, body))


def pictures():
    o = OUTLINE
    art = {
        "card": svg('<rect x="6" y="10" width="116" height="112" rx="22" fill="#000" opacity="0.18"/>'
                    '<rect x="4" y="4" width="120" height="112" rx="22" fill="#FFFFFF" stroke="%s" stroke-width="4"/>' % o),
        "pill": svg('<rect x="3" y="3" width="122" height="58" rx="29" fill="#FFFFFF" stroke="%s" stroke-width="4"/>' % o, 128, 64),
        "lock": svg('<path d="M40 58 V42 a24 24 0 0 1 48 0 V58" fill="none" stroke="%s" stroke-width="12"/>'
                    '<path d="M40 58 V42 a24 24 0 0 1 48 0 V58" fill="none" stroke="#C9CED6" stroke-width="6"/>'
                    '<rect x="26" y="56" width="76" height="60" rx="12" fill="#F2B431" stroke="%s" stroke-width="4"/>'
                    '<circle cx="64" cy="82" r="8" fill="%s"/><rect x="60" y="84" width="8" height="18" fill="%s"/>' % (o, o, o, o)),
        "check": svg('<circle cx="64" cy="64" r="56" fill="#52B043" stroke="%s" stroke-width="5"/>'
                     '<path d="M36 66 L56 86 L94 44" fill="none" stroke="#FFFFFF" stroke-width="14" '
                     'stroke-linecap="round" stroke-linejoin="round"/>' % o),
        "glow": svg('<defs><radialGradient id="g"><stop offset="0" stop-color="#FFF3B0" stop-opacity="0.95"/>'
                    '<stop offset="1" stop-color="#FFF3B0" stop-opacity="0"/></radialGradient></defs>'
                    '<circle cx="64" cy="64" r="64" fill="url(#g)"/>'),
        "gift": svg('<rect x="18" y="54" width="92" height="64" rx="8" fill="#E2553B" stroke="%s" stroke-width="4"/>'
                    '<rect x="12" y="38" width="104" height="24" rx="6" fill="#F0735A" stroke="%s" stroke-width="4"/>'
                    '<rect x="56" y="38" width="16" height="80" fill="#FFC93C" stroke="%s" stroke-width="3"/>'
                    '<path d="M64 38 C44 10 22 22 40 38 Z M64 38 C84 10 106 22 88 38 Z" fill="#FFC93C" stroke="%s" '
                    'stroke-width="4"/>' % (o, o, o, o)),
        "ticket": svg('<path d="M10 34 h108 v18 a12 12 0 0 0 0 24 v18 h-108 v-18 a12 12 0 0 0 0 -24 Z" fill="#F2B431" '
                      'stroke="%s" stroke-width="4"/><path d="M30 44 h68 v40 h-68 Z" fill="none" stroke="#B77A12" '
                      'stroke-width="4" stroke-dasharray="6 5"/><path d="M64 50 l6 12 13 2 -9 9 2 13 -12 -6 -12 6 2 -13 '
                      '-9 -9 13 -2 Z" fill="#FFF3B0" stroke="%s" stroke-width="3"/>' % (o, o), 128),
        "safe": svg('<rect x="14" y="16" width="100" height="96" rx="14" fill="#E8B339" stroke="%s" stroke-width="5"/>'
                    '<rect x="26" y="28" width="76" height="72" rx="10" fill="#C99316" stroke="%s" stroke-width="4"/>'
                    '<circle cx="64" cy="64" r="20" fill="#FFF3B0" stroke="%s" stroke-width="4"/>'
                    '<path d="M64 48 V80 M48 64 H80" stroke="%s" stroke-width="5"/>'
                    '<rect x="20" y="110" width="18" height="10" rx="3" fill="%s"/><rect x="90" y="110" width="18" '
                    'height="10" rx="3" fill="%s"/>' % (o, o, o, o, o, o)),
        "safe_open": svg('<rect x="14" y="16" width="100" height="96" rx="14" fill="#E8B339" stroke="%s" stroke-width="5"/>'
                         '<rect x="26" y="28" width="76" height="72" rx="10" fill="#5A3A1A"/>'
                         '<circle cx="50" cy="74" r="14" fill="#FFC93C" stroke="%s" stroke-width="3"/>'
                         '<circle cx="76" cy="78" r="14" fill="#FFC93C" stroke="%s" stroke-width="3"/>'
                         '<path d="M60 52 l10 -10 10 10 -10 10 Z" fill="#7FD6F5" stroke="%s" stroke-width="3"/>'
                         % (o, o, o, o)),
        "chain": svg('<g fill="none" stroke="%s" stroke-width="12"><rect x="4" y="40" width="44" height="28" rx="14"/>'
                     '<rect x="40" y="40" width="44" height="28" rx="14"/><rect x="76" y="40" width="44" height="28" rx="14"/>'
                     '</g><g fill="none" stroke="#B9BFC9" stroke-width="6"><rect x="4" y="40" width="44" height="28" rx="14"/>'
                     '<rect x="40" y="40" width="44" height="28" rx="14"/><rect x="76" y="40" width="44" height="28" rx="14"/>'
                     '</g>' % o, 128, 108),
        "chain_open": svg('<g fill="none" stroke="%s" stroke-width="12"><rect x="2" y="46" width="40" height="26" rx="13" '
                          'transform="rotate(-18 22 59)"/><rect x="86" y="36" width="40" height="26" rx="13" '
                          'transform="rotate(22 106 49)"/></g><g fill="none" stroke="#FFD76A" stroke-width="6">'
                          '<rect x="2" y="46" width="40" height="26" rx="13" transform="rotate(-18 22 59)"/>'
                          '<rect x="86" y="36" width="40" height="26" rx="13" transform="rotate(22 106 49)"/></g>'
                          % o, 128, 108),
        "badge": svg('<path d="M64 6 L78 20 H100 V42 L114 56 L100 70 V92 H78 L64 106 L50 92 H28 V70 L14 56 L28 42 V20 H50 Z" '
                     'fill="#FFFFFF" stroke="%s" stroke-width="5"/>' % o, 128, 112),
        "track": svg('<rect x="3" y="3" width="122" height="34" rx="17" fill="#2A1A10" opacity="0.55" stroke="%s" '
                     'stroke-width="4"/>' % o, 128, 40),
        "fill": svg('<rect x="0" y="0" width="128" height="40" rx="20" fill="#FFFFFF"/>'
                    '<rect x="10" y="6" width="108" height="8" rx="4" fill="#FFFFFF" opacity="0.6"/>', 128, 40),
        "clock": svg('<circle cx="64" cy="64" r="52" fill="#FFF5DE" stroke="%s" stroke-width="8"/>'
                     '<path d="M64 30 V64 L86 78" fill="none" stroke="%s" stroke-width="9" stroke-linecap="round"/>' % (o, o)),
        "info": svg('<circle cx="64" cy="64" r="56" fill="#2FB0AC" stroke="%s" stroke-width="6"/>'
                    '<circle cx="64" cy="36" r="9" fill="#FFFFFF"/><rect x="55" y="54" width="18" height="46" rx="8" '
                    'fill="#FFFFFF"/>' % o),
        "double": svg('<path d="M8 20 H120 L106 64 L120 108 H8 L22 64 Z" fill="#E2553B" stroke="%s" stroke-width="5"/>'
                      % o, 128, 128),
        "sale": svg('<path d="M20 8 H120 V120 H20 L4 64 Z" fill="#E2553B" stroke="%s" stroke-width="5"/>'
                    '<circle cx="26" cy="64" r="7" fill="#FFF5DE" stroke="%s" stroke-width="3"/>' % (o, o)),
        "dots": svg('<circle cx="24" cy="32" r="10" fill="#FFFFFF"/><circle cx="64" cy="32" r="10" fill="#FFFFFF" '
                    'opacity="0.7"/><circle cx="104" cy="32" r="10" fill="#FFFFFF" opacity="0.4"/>', 128, 64),
        "perk": svg('<circle cx="64" cy="64" r="54" fill="#FFF3B0" stroke="%s" stroke-width="5"/>'
                    '<path d="M64 26 l11 23 25 4 -18 17 4 25 -22 -12 -22 12 4 -25 -18 -17 25 -4 Z" fill="#F2B431" '
                    'stroke="%s" stroke-width="4"/>' % (o, o)),
        "flag": svg('<rect x="20" y="8" width="10" height="112" rx="4" fill="%s"/><path d="M30 12 H112 L96 38 L112 64 H30 Z" '
                    'fill="#52B043" stroke="%s" stroke-width="4"/>' % (o, o)),
    }
    for name, p in SKINS.items():
        art["backdrop_" + name] = backdrop(name, p)
        art["ribbon_" + name] = svg(
            '<path d="M4 20 H40 V64 H4 L16 42 Z M124 20 H88 V64 H124 L112 42 Z" fill="%s" stroke="%s" stroke-width="4"/>'
            '<rect x="20" y="8" width="88" height="48" rx="10" fill="%s" stroke="%s" stroke-width="4"/>'
            % (p["accent_dark"], o, p["accent"], o), 128, 72)
        art["row_free_" + name] = svg('<rect x="3" y="3" width="122" height="122" rx="26" fill="%s" stroke="%s" '
                                      'stroke-width="4"/>' % (p["free"], o))
        art["row_gold_" + name] = svg('<rect x="3" y="3" width="122" height="122" rx="26" fill="%s" stroke="%s" '
                                      'stroke-width="4"/><rect x="12" y="10" width="104" height="10" rx="5" fill="#FFF3B0" '
                                      'opacity="0.7"/>' % (p["gold"], o))
        art["panel_" + name] = svg('<rect x="6" y="10" width="116" height="114" rx="28" fill="#000" opacity="0.22"/>'
                                   '<rect x="4" y="4" width="120" height="114" rx="28" fill="%s" stroke="%s" '
                                   'stroke-width="5"/>' % (p["back"], o))
    return {FOLDER + "/" + k: v for k, v in art.items()}


def backdrop(name, p):
    """The skin's full-screen backdrop: night sky with the moon and its motif along the
    bottom (pumpkins and bats for halloween, curtains and footlights for cabaret)."""
    o = OUTLINE
    if name == "halloween":
        motif = ''.join('<g transform="translate(%d 300)"><ellipse cx="0" cy="40" rx="44" ry="34" fill="%s" stroke="%s" '
                        'stroke-width="4"/><rect x="-5" y="0" width="10" height="14" rx="3" fill="#52B043"/>'
                        '<path d="M-18 34 l8 -8 8 8 Z M10 34 l8 -8 8 8 Z" fill="%s"/></g>'
                        % (x, p["accent"], o, o) for x in (90, 330, 600, 870))
        motif += ''.join('<path transform="translate(%d %d)" d="M0 10 Q12 -6 24 8 Q30 0 36 8 Q48 -6 60 10 Q46 6 36 16 '
                         'Q30 10 24 16 Q14 6 0 10 Z" fill="%s"/>' % (x, y, p["back_dark"])
                         for x, y in ((180, 70), (520, 40), (760, 110)))
    else:
        motif = ('<path d="M0 0 H140 Q120 180 150 380 H0 Z" fill="%s" stroke="%s" stroke-width="4"/>'
                 '<path d="M960 0 H820 Q840 180 810 380 H960 Z" fill="%s" stroke="%s" stroke-width="4"/>'
                 % (p["accent"], o, p["accent"], o))
        motif += '<path d="M0 0 H960 V34 Q480 70 0 34 Z" fill="%s" stroke="%s" stroke-width="4"/>' % (p["gold_dark"], o)
        motif += ''.join('<circle cx="%d" cy="372" r="8" fill="#FFE9A8"/>' % x for x in range(180, 800, 60))
    stars = ''.join('<circle cx="%d" cy="%d" r="2.5" fill="#FFF5DE" opacity="0.7"/>' % (x, y)
                    for x, y in ((120, 60), (260, 130), (420, 40), (640, 90), (720, 170), (880, 60), (330, 200)))
    return svg('<rect width="960" height="400" fill="%s"/><rect y="300" width="960" height="100" fill="%s"/>%s'
               '<circle cx="780" cy="96" r="46" fill="%s"/>%s' % (p["back"], p["back_dark"], stars, p["moon"], motif),
               960, 400)


def sprite(name):
    return FOLDER + "/" + name


# ---------------------------------------------------------------- scene helpers

# These screens' objects and images write their fields in their own order (an
# object's rect before its active flag), so they keep their own two blocks.
def obj(name, rect_, components=(), children=(), active=True):
    o = {"name": name, "rect": rect_}
    if not active:
        o["active"] = False
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def image(name, raycast=False, color=None, sliced=None, preserve=True):
    c = {"type": "Image", "sprite": name, "raycastTarget": raycast}
    if sliced:
        c["imageType"] = "sliced"
        c["border"] = [sliced] * 4
    elif preserve:
        c["preserveAspect"] = True
    if color:
        c["color"] = color
    return c


def ref(path):
    return {"ref": "@" + path}


def place(tree, prefix):
    """The shared place() that also reaches references inside lists."""
    tree = copy.deepcopy(tree)

    def walk(node):
        if isinstance(node, dict):
            r = node.get("ref")
            if isinstance(r, str) and r.startswith("@") and len(node) == 1:
                rest = r[1:]
                node["ref"] = prefix + ("/" + rest if rest else "")
                return
            for value in node.values():
                walk(value)
        elif isinstance(node, list):
            for value in node:
                walk(value)

    walk(tree)
    return tree


def hex_color(h, alpha=1.0):
    h = h.lstrip("#")
    return [round(int(h[i:i + 2], 16) / 255, 3) for i in (0, 2, 4)] + [alpha]


def label_button(name, path, rect_, key, sprite_name, size=40, color=WHITE, value="", active=True):
    """A labelled button (BtnText) whose label is PATH/Label."""
    return obj(name, rect_, [image(sprite_name, raycast=True, sliced=24), {"type": "BtnText", "buttonText": ref(path + "/Label")}],
               [obj("Label", stretch((-36, -20), (0, 3)), [text(size, color, key=key, value=value, font=None if key else NUMBERS_FONT)])],
               active=active)


def round_button(name, rect_, sprite_name):
    return obj(name, rect_, [image(sprite_name, raycast=True), {"type": "Btn"}])


# ---------------------------------------------------------------- animators

def controller(parameters, states, transitions, default):
    return {"parameters": parameters, "defaultState": default, "states": states, "transitions": transitions}


def state(name, animation, duration=1.0, loop=True):
    return {"name": name, "duration": duration, "loop": loop, "animation": animation}


def go(src, dst, *conditions, exit_time=None):
    t = {"from": src, "to": dst, "conditions": [{"parameter": p, "mode": m} for p, m in conditions]}
    if exit_time is not None:
        t["exitTime"] = exit_time
    return t


def curve(path, prop, keys):
    return {"path": path, "property": prop, "keys": [list(k) for k in keys]}


def scale(path, keys):
    return [curve(path, p, keys) for p in ("scaleX", "scaleY")]


def reward_animators():
    """A reward look: idle, ready (the glow and its label pulse), collected (the check,
    dimmed glow off); "collected" plays the check popping in, "collectedInstant" jumps
    there."""
    params = [{"name": n, "type": t} for n, t in (("unlocked", "bool"), ("readyToCollect", "bool"),
                                                  ("collected", "bool"), ("collectedInstant", "trigger"))]
    states = [state("Idle", "idle"), state("Ready", "ready", 1.2), state("Collecting", "collecting", 0.45, False),
              state("Collected", "collected")]
    transitions = [
        go("Idle", "Collected", ("collectedInstant", "if")),
        go("Ready", "Collected", ("collectedInstant", "if")),
        go("Idle", "Collecting", ("collected", "if")),
        go("Ready", "Collecting", ("collected", "if")),
        go("Collecting", "Collected", exit_time=1),
        go("Idle", "Ready", ("readyToCollect", "if"), ("collected", "ifNot")),
        go("Ready", "Idle", ("readyToCollect", "ifNot")),
    ]
    shown = lambda ready, done: [curve("Ready", "active", [(0, 1 if ready else 0)]),
                                 curve("ReadyGlow", "active", [(0, 1 if ready else 0)]),
                                 curve("Collected", "active", [(0, 1 if done else 0)])]
    clips = {"clips": [
        {"name": "idle", "duration": 1, "curves": shown(False, False) + scale("Card", [(0, 1)])},
        {"name": "ready", "duration": 1.2, "curves": shown(True, False) + scale("Card", [(0, 1), (0.6, 1.07), (1.2, 1)])},
        {"name": "collecting", "duration": 0.45,
         "curves": shown(False, True) + scale("Collected", [(0, 0.2), (0.3, 1.2), (0.45, 1)]) + scale("Card", [(0, 1)])},
        {"name": "collected", "duration": 1, "curves": shown(False, True) + scale("Collected", [(0, 1)])},
    ]}
    return controller(params, states, transitions, "Idle"), clips


def column_animators():
    """The level number: it bobs while the level is the one worked towards and pops when
    it is reached."""
    params = [{"name": "nextLevel", "type": "bool"}, {"name": "newLevelReached", "type": "trigger"}]
    states = [state("Idle", "idle"), state("Next", "next", 1.0), state("Reached", "reached", 0.5, False)]
    transitions = [go("Idle", "Next", ("nextLevel", "if")), go("Next", "Idle", ("nextLevel", "ifNot")),
                   go("any", "Reached", ("newLevelReached", "if")), go("Reached", "Idle", exit_time=1)]
    clips = {"clips": [
        {"name": "idle", "duration": 1, "curves": scale("Level", [(0, 1)]) + [curve("Level/Halo", "active", [(0, 0)])]},
        {"name": "next", "duration": 1, "curves": scale("Level", [(0, 1), (0.5, 1.12), (1, 1)])
         + [curve("Level/Halo", "active", [(0, 1)])]},
        {"name": "reached", "duration": 0.5, "curves": scale("Level", [(0, 1), (0.2, 1.3), (0.5, 1)])
         + [curve("Level/Halo", "active", [(0, 1), (0.45, 0)])]},
    ]}
    return controller(params, states, transitions, "Idle"), clips


def pulse_animators(path, trigger):
    """One pop of the object at PATH on the trigger."""
    params = [{"name": trigger, "type": "trigger"}]
    states = [state("Idle", "idle"), state("Pop", "pop", 0.45, False)]
    transitions = [go("any", "Pop", (trigger, "if")), go("Pop", "Idle", exit_time=1)]
    clips = {"clips": [{"name": "idle", "duration": 1, "curves": scale(path, [(0, 1)])},
                       {"name": "pop", "duration": 0.45, "curves": scale(path, [(0, 1), (0.15, 1.25), (0.45, 1)])}]}
    return controller(params, states, transitions, "Idle"), clips


def trails_animators():
    params = [{"name": "trails", "type": "bool"}]
    states = [state("Off", "off"), state("On", "on", 0.6)]
    transitions = [go("Off", "On", ("trails", "if")), go("On", "Off", ("trails", "ifNot"))]
    clips = {"clips": [{"name": "off", "duration": 1, "curves": [curve("Spark", "active", [(0, 0)])]},
                       {"name": "on", "duration": 0.6, "curves": [curve("Spark", "active", [(0, 1)])]
                        + scale("Spark", [(0, 0.8), (0.3, 1.2), (0.6, 0.8)])}]}
    return controller(params, states, transitions, "Off"), clips


def chain_animators():
    params = [{"name": "chainOpen", "type": "trigger"}]
    states = [state("Idle", "idle"), state("Open", "open", 0.6, False)]
    transitions = [go("any", "Open", ("chainOpen", "if")), go("Open", "Idle", exit_time=1)]
    clips = {"clips": [{"name": "idle", "duration": 1, "curves": scale("Unlocked", [(0, 1)])},
                       {"name": "open", "duration": 0.6, "curves": scale("Unlocked", [(0, 0.3), (0.35, 1.3), (0.6, 1)])}]}
    return controller(params, states, transitions, "Idle"), clips


ANIMATORS = "Animators/UI/SeasonPass/"


def animator(name):
    return [{"type": "Animator", "controllerAsset": ANIMATORS + name + ".json"},
            {"type": "ObjectClipPlayer", "clipsAsset": ANIMATORS + name + "Clips.json"}]


def animator_files():
    files = {}
    for name, pair in (("RewardLook", reward_animators()), ("LevelColumn", column_animators()),
                       ("TopBar", pulse_animators("Badge", "newLevelReached")), ("Trails", trails_animators()),
                       ("Chain", chain_animators())):
        files[ANIMATORS + name] = pair[0]
        files[ANIMATORS + name + "Clips"] = pair[1]
    return files


# ---------------------------------------------------------------- the road

def reward_look(name, base, p, gold, kind, active=False):
    """One look of a reward slot (SeasonPassRewardComponent) at BASE."""
    row = sprite("row_gold_" + p["name"] if gold else "row_free_" + p["name"])
    size = 200
    children = [
        obj("ReadyGlow", stretch((70, 70)), [image(sprite("glow"))], active=False),
        obj("Card", stretch(), [image(row, raycast=True, sliced=30)], [
            obj("Img", at((0.5, 0.5), (0.5, 0.5), (126, 126), (0, 14)), [image("gem")]),
            obj("Box", at((0.5, 0.5), (0.5, 0.5), (130, 130), (0, 14)), [image(sprite("gift"))], active=False),
            obj("Count", at((0.5, 0), (0.5, 0), (180, 48), (0, 10)),
                [text(38, WHITE if not gold else BROWN_TEXT, value="x1", font=NUMBERS_FONT)]),
        ]),
        obj("Ready", stretch(), [], [
            # Under the free row's card, above the gold row's: clear of the level numbers between.
            obj("Label", at((0.5, 1), (0.5, 0.5), (196, 52), (0, 8)) if gold else at((0.5, 0), (0.5, 0.5), (196, 52), (0, -8)),
                [image(sprite("pill"), sliced=28, color=hex_color("#52B043"))],
                [obj("Text", stretch((-20, -8)), [text(28, WHITE, key="Universal.collect")])]),
        ], active=False),
        obj("Collected", at((1, 1), (0.5, 0.5), (78, 78), (-18, -18)), [image(sprite("check"))], active=False),
        obj("Lock", at((1, 1), (0.5, 0.5), (70, 70), (-16, -16)), [image(sprite("lock"))]),
        obj("TooltipAnchor", at((0.5, 1), (0.5, 0), (10, 10), (0, 4))),
    ]
    if kind == "avatar":
        children[1]["children"][0] = obj("Img", at((0.5, 0.5), (0.5, 0.5), (130, 130), (0, 14)),
                                         [image("avatars/avatar_01")])
    if kind == "skin":
        children[1]["children"][0] = obj("Img", at((0.5, 0.5), (0.5, 0.5), (150, 150), (0, 10)),
                                         [image("avatars/avatar_02")])
    return obj(name, at((0.5, 0.5), (0.5, 0.5), (size, size)), [
        *animator("RewardLook"),
        {"type": "SeasonPassRewardComponent", "animator": ref(base), "selfBtn": ref(base + "/Card"),
         "img": ref(base + "/Card/Img"), "readyToCollectTxt": ref(base + "/Ready/Label/Text"),
         "lockObj": ref(base + "/Lock"), "readyForCollectObj": ref(base + "/Ready"),
         "collectedObj": ref(base + "/Collected"), "boxIcon": ref(base + "/Card/Box"),
         "tooltipAnchor": ref(base + "/TooltipAnchor"), "text": ref(base + "/Card/Count")},
    ], card_button(children), active=active)


def card_button(children):
    card = children[1]
    card["components"].append({"type": "Btn"})
    return children


def reward_slot(name, base, p, gold, rect_):
    """A reward slot (SeasonPassReward) with its three looks."""
    return obj(name, rect_, [
        {"type": "SeasonPassReward", "skinReward": ref(base + "/Skin"), "avatarReward": ref(base + "/Avatar"),
         "itemReward": ref(base + "/Item")},
    ], [reward_look("Skin", base + "/Skin", p, gold, "skin"), reward_look("Avatar", base + "/Avatar", p, gold, "avatar"),
        reward_look("Item", base + "/Item", p, gold, "item", active=True)])


def level_column(skin):
    p = dict(SKINS[skin], name=skin)
    root = "SeasonPassLevelColumn"
    tree = obj(root, at((0, 0.5), (0, 0.5), (COLUMN_W, ROAD_H)), [
        *animator("LevelColumn"),
        {"type": "SeasonPassLevelColumn", "animator": ref(""), "freeReward": ref("Free"), "goldReward": ref("Gold"),
         "levelBtn": ref("Level")},
        {"type": "LayoutElement", "preferredWidth": COLUMN_W, "preferredHeight": ROAD_H},
    ], [
        reward_slot("Gold", "Gold", p, True, at((0.5, 0.5), (0.5, 0.5), (200, 200), (0, 160))),
        reward_slot("Free", "Free", p, False, at((0.5, 0.5), (0.5, 0.5), (200, 200), (0, -160))),
        obj("Level", at((0.5, 0.5), (0.5, 0.5), (96, 84)), [
            image(sprite("badge"), raycast=True, color=hex_color(p["accent"])),
            {"type": "BtnText", "buttonText": ref("Level/Label")},
        ], [obj("Halo", stretch((40, 40)), [image(sprite("glow"))], active=False),
            obj("Label", stretch((-16, -16)), [text(40, WHITE, value="1", font=NUMBERS_FONT)])]),
    ])
    return {"objects": [place(tree, root)]}


def golden_safe(base):
    return obj("GoldenSafe", at((0, 0.5), (0, 0.5), (SAFE_W, ROAD_H)), [
        {"type": "SeasonPassGoldenSafe", "selfBtn": ref(base + "/Safe"), "collectBtn": ref(base + "/Ready/Collect"),
         "title": ref(base + "/Title"), "lockedDescription": ref(base + "/Locked/Description"),
         "unlockedDescription": ref(base + "/Unlocked/Description"), "lockedState": ref(base + "/Locked"),
         "unlockedState": ref(base + "/Unlocked"), "readyForCollectState": ref(base + "/Ready"),
         "collectedState": ref(base + "/Collected"), "buyGoldenTicketBtn": ref(base + "/Locked/Buy"),
         "tooltipAnchor": ref(base + "/Safe/Anchor")},
        {"type": "LayoutElement", "preferredWidth": SAFE_W, "preferredHeight": ROAD_H},
    ], [
        obj("Title", at((0.5, 1), (0.5, 1), (380, 56), (0, -10)), [text(38, GOLD_TEXT, key="SeasonPassScreen.goldenSafe.title")]),
        obj("Safe", at((0.5, 0.5), (0.5, 0.5), (230, 230), (0, 70)), [image(sprite("safe"), raycast=True), {"type": "Btn"}],
            [obj("Anchor", at((0.5, 1), (0.5, 0), (10, 10)))]),
        obj("Locked", stretch(), [], [
            obj("Lock", at((0.5, 0.5), (0.5, 0.5), (90, 90), (70, 10)), [image(sprite("lock"))]),
            obj("Description", at((0.5, 0.5), (0.5, 0.5), (380, 90), (0, -110)),
                [dict(text(26, CREAM_TEXT, key="SeasonPassScreen.goldenSafe.locked.description"), wrap=True)]),
            label_button("Buy", base + "/Locked/Buy", at((0.5, 0), (0.5, 0), (300, 84), (0, 24)), "Universal.buy",
                         "ui_button_primary"),
        ]),
        obj("Unlocked", stretch(), [], [
            obj("Description", at((0.5, 0.5), (0.5, 0.5), (380, 110), (0, -120)),
                [dict(text(26, CREAM_TEXT, key="SeasonPassScreen.goldenSafe.unlocked.description$1"), wrap=True)]),
        ], active=False),
        obj("Ready", stretch(), [], [
            obj("Glow", at((0.5, 0.5), (0.5, 0.5), (330, 330), (0, 70)), [image(sprite("glow"))]),
            label_button("Collect", base + "/Ready/Collect", at((0.5, 0), (0.5, 0), (300, 84), (0, 24)),
                         "Universal.collect", "ui_button_primary"),
        ], active=False),
        obj("Collected", at((0.5, 0.5), (0.5, 0.5), (230, 230), (0, 70)), [image(sprite("safe_open"))], [
            obj("Check", at((1, 0), (0.5, 0.5), (80, 80), (-20, 20)), [image(sprite("check"))]),
        ], active=False),
    ])


def chain(base):
    return obj("Chain", at((0, 0.5), (0, 0.5), (CHAIN_W, ROAD_H)), [
        *animator("Chain"),
        {"type": "SeasonPassChainComponent", "lockedChain": ref(base + "/Locked"), "unlockedChain": ref(base + "/Unlocked")},
        {"type": "LayoutElement", "preferredWidth": CHAIN_W, "preferredHeight": ROAD_H},
    ], [
        obj("Locked", at((0.5, 0.5), (0.5, 0.5), (170, 140)), [image(sprite("chain"))],
            [obj("Lock", at((0.5, 0.5), (0.5, 0.5), (80, 80), (0, -4)), [image(sprite("lock"))])]),
        obj("Unlocked", at((0.5, 0.5), (0.5, 0.5), (170, 140)), [image(sprite("chain_open"))], active=False),
    ])


def zero_column(base, p):
    return obj("ZeroColumn", at((0, 0.5), (0, 0.5), (ZERO_W, ROAD_H)), [
        {"type": "LayoutElement", "preferredWidth": ZERO_W, "preferredHeight": ROAD_H},
    ], [
        obj("GoldPerks", at((0.5, 0.5), (0.5, 0.5), (200, 200), (40, 160)), [
            {"type": "SeasonPassRewardComponent", "selfBtn": ref(base + "/GoldPerks/Card"),
             "img": ref(base + "/GoldPerks/Card/Img"), "lockObj": ref(base + "/GoldPerks/Lock"),
             "collectedObj": ref(base + "/GoldPerks/Collected"), "tooltipAnchor": ref(base + "/GoldPerks/TooltipAnchor")},
        ], [
            obj("Card", stretch(), [image(sprite("row_gold_" + p["name"]), raycast=True, sliced=30), {"type": "Btn"}], [
                obj("Img", at((0.5, 0.5), (0.5, 0.5), (140, 140), (0, 6)), [image(sprite("ticket"))])]),
            obj("Collected", at((1, 1), (0.5, 0.5), (78, 78), (-18, -18)), [image(sprite("check"))], active=False),
            obj("Lock", at((1, 1), (0.5, 0.5), (70, 70), (-16, -16)), [image(sprite("lock"))]),
            obj("TooltipAnchor", at((0.5, 1), (0.5, 0), (10, 10), (0, 4))),
        ]),
        reward_slot("FreeReward", base + "/FreeReward", p, False, at((0.5, 0.5), (0.5, 0.5), (200, 200), (40, -160))),
        obj("Start", at((0.5, 0.5), (0.5, 0.5), (96, 96), (40, 0)), [image(sprite("flag"))]),
    ])


def season_pass_screen(skin):
    p = dict(SKINS[skin], name=skin)
    root = "SeasonPassScreen"
    content = "SafeArea/Content"
    road = content + "/Road"
    scroll = road + "/ScrollContent"
    bar = content + "/TopBar"
    labels = content + "/Rows"
    fields = {
        "type": "SeasonPassScreen", "bg": ref("Bg"), "selfGroup": ref(""), "contentSelfGroup": ref(content),
        "content": ref(content), "hideBtn": ref(content + "/Close"), "infoBtn": ref(content + "/Info"),
        "buyGoldenTicketBtn": ref(labels + "/Gold/Buy"), "goldTicketCheck": ref(labels + "/Gold/Check"),
        "goldenRoadTxt": ref(labels + "/Gold/Label"), "freeRoadTxt": ref(labels + "/Free/Label"),
        "titleTxt": ref(content + "/Title/Label"), "timerTxt": ref(content + "/Timer/Label"),
        "maxLvlTxt": ref(bar + "/Max/Label"), "goldenTicketTxt": ref(labels + "/Gold/Ticket/Label"),
        "levelsParent": ref(scroll + "/Levels"), "hardcodedGoldReward": ref(scroll + "/ZeroColumn/GoldPerks"),
        "hardcodedFreeReward": ref(scroll + "/ZeroColumn/FreeReward"), "goldenSafe": ref(scroll + "/GoldenSafe"),
        "chain": ref(scroll + "/Levels/Chain"), "nextLvlTxt": ref(bar + "/Badge/Label"), "tokensTxt": ref(bar + "/Bar/Label"),
        "tokensProgressBar": ref(bar + "/Bar"), "levelIcon": ref(bar + "/Badge"), "safeIcon": ref(bar + "/Safe"),
        "doubleWinTag": ref(bar + "/DoubleWin"), "buyTokensBtn": ref(bar + "/BuyLevel"),
        "roadProgressBar": ref(scroll + "/RoadBar"), "topProgressBarAnimator": ref(bar),
        "chainAnimator": ref(scroll + "/Levels/Chain"), "scrollContent": ref(scroll), "scrollRect": ref(road),
        "fpsBtn": ref(content + "/Fps"), "trailsAnimator": ref(scroll + "/RoadBar/Fill/Trails"),
    }
    if p["token_info"]:
        fields["tokenInfoScreenBtn"] = ref(bar + "/TokenInfo")
    top_bar = obj("TopBar", at((0.5, 1), (0.5, 1), (1100, 110), (0, -150)), [*animator("TopBar")], [
        obj("DoubleWin", at((0, 0.5), (1, 0.5), (190, 96), (-60, 0)),
            [image(sprite("double"), raycast=True), {"type": "Btn"}],
            [obj("Label", stretch((-40, -24)), [text(40, WHITE, value="x2", font=NUMBERS_FONT)])], active=False),
        obj("Bar", at((0.5, 0.5), (0.5, 0.5), (700, 56), (0, 0)), [
            image(sprite("track"), sliced=18),
            {"type": "Slider", "value": 0, "interactable": False, "fillRect": ref(bar + "/Bar/Fill")},
        ], [
            obj("Fill", rect((0, 0), (0, 1), (0, 0.5), (0, -10)), [image(sprite("fill"), sliced=18, color=hex_color(p["gold"]))]),
            obj("Label", stretch((-40, -6)), [text(40, WHITE, value="0/0", font=NUMBERS_FONT)]),
        ]),
        obj("Badge", at((0.5, 0.5), (0.5, 0.5), (124, 110), (-400, 0)), [image(sprite("badge"), color=hex_color(p["accent"]))],
            [obj("Label", stretch((-24, -24)), [text(48, WHITE, value="1", font=NUMBERS_FONT)])]),
        obj("Safe", at((0.5, 0.5), (0.5, 0.5), (110, 110), (-400, 0)), [image(sprite("safe"))], active=False),
        obj("Max", at((0.5, 0.5), (0.5, 0.5), (96, 84), (400, 0)), [image(sprite("badge"), color=hex_color(p["gold_dark"]))],
            [obj("Label", stretch((-20, -20)), [text(36, WHITE, value="20", font=NUMBERS_FONT)])]),
        label_button("BuyLevel", bar + "/BuyLevel", at((1, 0.5), (0, 0.5), (220, 92), (10, 0)), None,
                     "ui_button_primary", value="2"),
    ] + ([round_button("TokenInfo", at((0, 0.5), (0.5, 0.5), (64, 64), (180, 48)), sprite("info"))]
         if p["token_info"] else []))
    rows = obj("Rows", rect((0, 0.5), (0, 0.5), (0.5, 0.5), (300, ROAD_H), (180, -90)), [], [
        obj("Gold", at((0.5, 0.5), (0.5, 0.5), (280, 260), (0, 160)), [image(sprite("panel_" + skin), sliced=30)], [
            obj("Label", at((0.5, 1), (0.5, 1), (250, 56), (0, -8)), [text(32, GOLD_TEXT, key="SeasonPassScreen.goldenTicket")]),
            obj("Ticket", at((0.5, 0.5), (0.5, 0.5), (120, 120), (0, 10)), [image(sprite("ticket"))],
                [obj("Label", at((0.5, 0), (0.5, 1), (250, 44), (0, 0)), [text(26, GOLD_TEXT, key="SeasonPassScreen.goldenTicket")],
                     active=False)]),
            label_button("Buy", labels + "/Gold/Buy", at((0.5, 0), (0.5, 0), (220, 76), (0, 12)), "Universal.buy",
                         "ui_button_primary", size=34),
            obj("Check", at((0.5, 0), (0.5, 0), (70, 70), (0, 16)), [image(sprite("check"))], active=False),
        ]),
        obj("Free", at((0.5, 0.5), (0.5, 0.5), (280, 200), (0, -160)), [image(sprite("panel_" + skin), sliced=30)], [
            obj("Label", stretch((-24, -24)), [dict(text(34, CREAM_TEXT, key="SeasonPassScreen.freeRoad"), wrap=True)]),
        ]),
    ])
    road_view = obj("Road", rect((0, 0.5), (1, 0.5), (0.5, 0.5), (-360, ROAD_H + 40), (160, -90)), [
        {"type": "RectMask2D"},
        {"type": "ScrollRect", "content": ref(scroll), "viewport": ref(road), "horizontal": True, "vertical": False,
         "movementType": "elastic"},
        image(sprite("glow"), raycast=True, color=[1, 1, 1, 0.01], preserve=False),
    ], [
        obj("ScrollContent", at((0.5, 0.5), (0, 0.5), (6000, ROAD_H), (-740, 0)), [
            {"type": "HorizontalLayoutGroup", "spacing": 0, "childAlignment": "middleLeft",
             "childControlWidth": True, "childControlHeight": False, "childForceExpandWidth": False,
             "childForceExpandHeight": False},
            {"type": "ContentSizeFitter", "horizontalFit": "preferredSize"},
        ], [
            obj("RoadBar", at((0, 0.5), (0, 0.5), (COLUMN_W * 21, 34), (ZERO_W - COLUMN_W, 0)), [
                {"type": "LayoutElement", "ignoreLayout": True},
                image(sprite("track"), sliced=16),
                {"type": "Slider", "value": 0, "interactable": False, "fillRect": ref(scroll + "/RoadBar/Fill")},
            ], [obj("Fill", rect((0, 0), (0, 1), (0, 0.5), (0, -8)), [image(sprite("fill"), sliced=16, color=hex_color(p["gold"]))],
                    [obj("Trails", at((1, 0.5), (0.5, 0.5), (80, 80)), [*animator("Trails")],
                         [obj("Spark", stretch(), [image(sprite("glow"))], active=False)])])]),
            zero_column(scroll + "/ZeroColumn", p),
            obj("Levels", at((0, 0.5), (0, 0.5), (0, ROAD_H)), [
                {"type": "HorizontalLayoutGroup", "spacing": 0, "childAlignment": "middleLeft",
                 "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False,
                 "childForceExpandHeight": False},
                {"type": "ContentSizeFitter", "horizontalFit": "preferredSize"},
            ], [chain(scroll + "/Levels/Chain")]),
            golden_safe(scroll + "/GoldenSafe"),
        ]),
    ])
    tree = obj(root, stretch(), [
        {"type": "Canvas", "overrideSorting": True, "sortingOrder": "popup"},
        {"type": "CanvasScaler", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 1},
        {"type": "CanvasGroup"},
        fields,
    ], [
        obj("Bg", stretch(), [image(sprite("backdrop_" + skin), raycast=True, preserve=False)]),
        obj("SafeArea", stretch(), [{"type": "SafeArea"}], [
            obj("Content", stretch(), [{"type": "CanvasGroup"}], [
                obj("Title", at((0.5, 1), (0.5, 1), (900, 120), (0, -10)), [image(sprite("ribbon_" + skin), sliced=34)],
                    [obj("Label", stretch((-220, -46), (0, 6)), [dict(text(54, WHITE), wrap=False)])]),
                obj("Timer", at((1, 1), (1, 1), (300, 70), (-150, -36)), [image(sprite("pill"), sliced=30,
                                                                             color=hex_color(p["back_dark"]))], [
                    obj("Clock", at((0, 0.5), (0.5, 0.5), (62, 62), (34, 0)), [image(sprite("clock"))]),
                    obj("Label", stretch((-90, -10), (30, 0)), [text(34, WHITE, value="", font=NUMBERS_FONT)]),
                ]),
                round_button("Close", at((1, 1), (0.5, 0.5), (96, 96), (-66, -70)), "popups/close"),
                round_button("Info", at((0, 1), (0.5, 0.5), (88, 88), (70, -70)), sprite("info")),
                label_button("Fps", content + "/Fps", at((0, 0), (0, 0), (160, 60), (20, 20)), None, "ui_button",
                             size=28, value="0.0", active=False),
                top_bar,
                # The two roads as the season pass lesson frames them: each row from its label
                # across the visible road (nothing drawn).
                obj("GoldRoadRow", rect((0, 0.5), (1, 0.5), (0.5, 0.5), (-50, 260), (5, 70)), []),
                obj("FreeRoadRow", rect((0, 0.5), (1, 0.5), (0.5, 0.5), (-50, 200), (5, -250)), []),
                rows,
                road_view,
            ]),
        ]),
    ])
    return {"objects": [place(tree, root)]}


# ---------------------------------------------------------------- the golden ticket's screens

def bonus(name, base, rect_, icon, key=None, value="", coin=False):
    children = [obj("Label", rect((0, 0), (1, 1), (0, 0.5), (-110, 0), (100, 0)),
                    [dict(text(32, BROWN_TEXT, key=key, value=value, align="left"), wrap=True)])]
    if coin:
        children.append(place(coin_image("Coin", size=(76, 76)), "@" + base + "/Coin") | {
            "rect": at((0, 0.5), (0.5, 0.5), (76, 76), (52, 0))})
    else:
        children.append(obj("Icon", at((0, 0.5), (0.5, 0.5), (76, 76), (52, 0)), [image(icon)]))
    return obj(name, rect_, [image(sprite("pill"), sliced=30, color=[1, 0.97, 0.9, 1]),
                             {"type": "BonusSlot", "labelTxt": ref(base + "/Label")}], children)


def gold_screen(skin):
    p = dict(SKINS[skin], name=skin)
    root = "SeasonPassGoldScreen"
    c = "SafeArea/Content"
    panel = c + "/Panel"
    grid = panel + "/Bonuses"
    slots = [("avatarsSlot", "Avatars", "avatars/avatar_03", "SeasonPassGoldScreen.bonus.avatars"),
             ("unlimitedLivesSlot", "Lives", "pi_unlimitedLives", None),
             ("giftBoxesSlot", "Boxes", sprite("gift"), None),
             ("suitsSlot", "Suits", "avatars/avatar_07", "SeasonPassGoldScreen.bonus.suits"),
             ("safesSlot", "Safes", sprite("safe"), "SeasonPassGoldScreen.bonus.safe"),
             ("boostersSlot", "Boosters", "pi_timeBooster", None),
             ("coinsSlot", "Coins", None, None),
             ("moreLivesSlot", "MoreLives", "pi_goldenPassLives", "SeasonPassGoldScreen.bonus.moreLives$2"),
             ("goldenFrameSlot", "Frame", "avatars/frame_golden", "SeasonPassGoldScreen.bonus.goldenFrame"),
             ("instantDeliverySlot", "Delivery", "pi_goldenPassDelivery", "SeasonPassGoldScreen.bonus.instantDelivery")]
    fields = {"type": "SeasonPassGoldScreen", "bg": ref("Bg"), "selfGroup": ref(""), "contentSelfGroup": ref(c),
              "content": ref(c), "hideBtn": ref(panel + "/Close"), "buyBtn": ref(panel + "/Buy"),
              "buyTagTxt": ref(panel + "/Buy/Tag/Label"), "titleTxt": ref(panel + "/Title/Label"),
              "descriptionTxt": ref(panel + "/Description"), "bonusTitleTxt": ref(panel + "/BonusTitle"),
              "coinsImage": ref(grid + "/Coins/Coin"), "priceLoadingDots": ref(panel + "/Buy/Dots")}
    children = []
    for i, (field, name, icon, key) in enumerate(slots):
        col, row = i % 2, i // 2
        fields[field] = ref(grid + "/" + name)
        children.append(bonus(name, grid + "/" + name, at((0.5, 1), (0.5, 1), (560, 78), (-300 + 600 * col, -row * 92)),
                              icon, key=key, value="+0" if not key else "", coin=icon is None))
    tree = obj(root, stretch(), [
        {"type": "Canvas", "overrideSorting": True, "sortingOrder": "popup"},
        {"type": "CanvasScaler", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 1},
        {"type": "CanvasGroup"}, fields,
    ], [
        obj("Bg", stretch(), [image(sprite("backdrop_" + skin), raycast=True, preserve=False)]),
        obj("SafeArea", stretch(), [{"type": "SafeArea"}], [obj("Content", stretch(), [{"type": "CanvasGroup"}], [
            obj("Panel", at((0.5, 0.5), (0.5, 0.5), (1360, 940)), [image("ui_panel", sliced=34)], [
                obj("Title", at((0.5, 1), (0.5, 0.5), (820, 120), (0, -6)), [image(sprite("ribbon_" + skin), sliced=34)],
                    [obj("Label", stretch((-220, -46), (0, 6)), [text(54, WHITE)])]),
                obj("Ticket", at((0, 1), (0.5, 0.5), (200, 200), (150, -150)), [image(sprite("ticket"))]),
                obj("Description", at((0.5, 1), (0.5, 1), (900, 90), (60, -90)),
                    [dict(text(32, BROWN_TEXT), wrap=True)]),
                obj("BonusTitle", at((0.5, 1), (0.5, 1), (900, 60), (0, -200)), [text(38, BROWN_TEXT)]),
                obj("Bonuses", at((0.5, 1), (0.5, 1), (1200, 470), (0, -270)), [], children),
                obj("Buy", at((0.5, 0), (0.5, 0), (440, 104), (0, 36)), [
                    image("ui_button_primary", raycast=True, sliced=24),
                    {"type": "BtnText", "buttonText": ref(panel + "/Buy/Label")},
                ], [
                    obj("Label", stretch((-40, -22), (0, 3)), [text(44, WHITE, value="")]),
                    obj("Dots", at((0.5, 0.5), (0.5, 0.5), (120, 60)), [image(sprite("dots"))]),
                    obj("Tag", at((1, 1), (0.5, 0.5), (150, 60), (-10, 0)), [image(sprite("pill"), sliced=28,
                                                                             color=hex_color("#E2553B"))],
                        [obj("Label", stretch((-24, -10)), [text(28, WHITE)])]),
                ]),
                round_button("Close", at((1, 1), (0.5, 0.5), (90, 90), (-24, -24)), "popups/close"),
            ]),
        ])]),
    ])
    return {"objects": [place(tree, root)]}


def wrapped_popup(root, fields, children, size):
    """A popup shown inside the popup wrapper: its panel in the game's look."""
    f = {"type": root}
    f.update(fields)
    tree = obj(root, stretch(), [f], [obj("Panel", at((0.5, 0.5), (0.5, 0.5), size), [image("ui_panel", sliced=34)],
                                          children)])
    return {"objects": [place(tree, root)]}


def ribbon_title(skin, width=620):
    return obj("Title", at((0.5, 1), (0.5, 0.5), (width, 96), (0, -4)), [image(sprite("ribbon_" + skin), sliced=30)],
               [obj("Label", stretch((-150, -36), (0, 4)), [text(40, WHITE)])])


def purchase_done(skin):
    p = "Panel"
    return wrapped_popup("SeasonPassPurchaseDoneScreen", {
        "titleTxt": ref(p + "/Title/Label"), "descriptionTxt": ref(p + "/Description"), "closeBtn": ref(p + "/Close"),
        "okBtn": ref(p + "/Ok")}, [
        ribbon_title(skin),
        obj("Ticket", at((0.5, 0.5), (0.5, 0.5), (180, 180), (0, 60)), [image(sprite("ticket"))]),
        obj("Description", at((0.5, 0.5), (0.5, 0.5), (560, 90), (0, -70)), [dict(text(30, BROWN_TEXT), wrap=True)]),
        label_button("Ok", p + "/Ok", at((0.5, 0), (0.5, 0), (320, 84), (0, 28)), "Universal.continue", "ui_button_primary"),
        round_button("Close", at((1, 1), (0.5, 0.5), (72, 72), (-14, -14)), "popups/close"),
    ], (660, 480))


def discount_popup(skin):
    p = "Panel"
    perks = [("MoreLives", "pi_goldenPassLives"), ("Frame", "avatars/frame_golden"), ("Delivery", "pi_goldenPassDelivery")]
    fields = {"title": ref(p + "/Title/Label"), "description": ref(p + "/Description"),
              "bonusTitle": ref(p + "/BonusTitle"), "timer": ref(p + "/Timer/Label"),
              "sideTagSale": ref(p + "/Sale/Label"), "priceTagSale": ref(p + "/FullPrice/Label"),
              "buyBtn": ref(p + "/Buy"), "closeBtn": ref(p + "/Close"), "priceLoadingDots": ref(p + "/Buy/Dots"),
              "bonusMoreLives": ref(p + "/MoreLives/Label"), "bonusGoldenFrame": ref(p + "/Frame/Label"),
              "bonusDelivery": ref(p + "/Delivery/Label")}
    perk_rows = [obj(name, at((0.5, 1), (0.5, 1), (520, 54), (30, -262 - 58 * i)), [], [
        obj("Icon", at((0, 0.5), (0.5, 0.5), (52, 52), (28, 0)), [image(icon)]),
        obj("Label", rect((0, 0), (1, 1), (0, 0.5), (-70, 0), (66, 0)), [dict(text(28, BROWN_TEXT, align="left"), wrap=True)]),
    ]) for i, (name, icon) in enumerate(perks)]
    return wrapped_popup("SeasonPassDiscountPopup", fields, [
        ribbon_title(skin),
        obj("Ticket", at((0, 1), (0.5, 0.5), (150, 150), (120, -130)), [image(sprite("ticket"))]),
        obj("Sale", at((0, 1), (0.5, 0.5), (112, 112), (196, -78)), [image(sprite("sale"))],
            [obj("Label", stretch((-34, -44), (8, 0)), [text(32, WHITE, font=NUMBERS_FONT)])]),
        obj("Description", at((0.5, 1), (0.5, 1), (460, 90), (90, -64)), [dict(text(28, BROWN_TEXT), wrap=True)]),
        obj("Timer", at((0.5, 1), (0.5, 1), (280, 54), (90, -160)), [image(sprite("pill"), sliced=28,
                                                                        color=hex_color(SKINS[skin]["back_dark"]))], [
            obj("Clock", at((0, 0.5), (0.5, 0.5), (46, 46), (26, 0)), [image(sprite("clock"))]),
            obj("Label", stretch((-70, -8), (24, 0)), [text(28, WHITE, font=NUMBERS_FONT)])]),
        obj("BonusTitle", at((0.5, 1), (0.5, 1), (620, 48), (0, -214)), [text(32, BROWN_TEXT)]),
        *perk_rows,
        obj("FullPrice", at((0.5, 0), (0.5, 0), (300, 40), (0, 118)), [], [
            obj("Label", stretch(), [text(28, [0.55, 0.4, 0.3, 1])]),
            obj("Strike", at((0.5, 0.5), (0.5, 0.5), (180, 4)), [image(sprite("fill"), sliced=2, color=hex_color("#E2553B"))])]),
        obj("Buy", at((0.5, 0), (0.5, 0), (380, 88), (0, 24)), [
            image("ui_button_primary", raycast=True, sliced=24), {"type": "BtnText", "buttonText": ref(p + "/Buy/Label")}],
            [obj("Label", stretch((-40, -20), (0, 3)), [text(38, WHITE)]),
             obj("Dots", at((0.5, 0.5), (0.5, 0.5), (110, 56)), [image(sprite("dots"))])]),
        round_button("Close", at((1, 1), (0.5, 0.5), (72, 72), (-14, -14)), "popups/close"),
    ], (760, 600))


def double_win_popup(skin):
    p = dict(SKINS[skin], name=skin)
    root = "SeasonPassDoubleWinPopup"
    c = "SafeArea/Content"
    panel = c + "/Panel"
    fields = {"type": root, "bg": ref("Bg"), "selfGroup": ref(""), "contentSelfGroup": ref(c), "content": ref(c),
              "header": ref(panel + "/Title/Label"), "text": ref(panel + "/Text"), "description": ref(panel + "/Description"),
              "timer": ref(panel + "/Timer/Label"), "continueBtn": ref(panel + "/Continue"), "closeBtn": ref(panel + "/Close")}
    tree = obj(root, stretch(), [
        {"type": "Canvas", "overrideSorting": True, "sortingOrder": "popup"},
        {"type": "CanvasScaler", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 1},
        {"type": "CanvasGroup"}, fields,
    ], [
        obj("Bg", stretch(), [image(sprite("backdrop_" + skin), raycast=True, preserve=False)]),
        obj("SafeArea", stretch(), [{"type": "SafeArea"}], [obj("Content", stretch(), [{"type": "CanvasGroup"}], [
            obj("Panel", at((0.5, 0.5), (0.5, 0.5), (1000, 760)), [image(sprite("panel_" + skin), sliced=30)], [
                obj("Title", at((0.5, 1), (0.5, 0.5), (760, 120), (0, -4)), [image(sprite("ribbon_" + skin), sliced=34)],
                    [obj("Label", stretch((-200, -46), (0, 6)), [text(54, WHITE)])]),
                obj("Badge", at((0.5, 0.5), (0.5, 0.5), (280, 280), (0, 130)), [image(sprite("double"))],
                    [obj("Label", stretch((-80, -90)), [text(130, WHITE, value="x2", font=NUMBERS_FONT)])]),
                obj("Text", at((0.5, 0.5), (0.5, 0.5), (820, 70), (0, -60)), [text(46, GOLD_TEXT)]),
                obj("Description", at((0.5, 0.5), (0.5, 0.5), (820, 90), (0, -135)), [dict(text(32, CREAM_TEXT), wrap=True)]),
                obj("Timer", at((0.5, 0), (0.5, 0), (300, 64), (0, 122)), [image(sprite("pill"), sliced=30,
                                                                            color=hex_color(p["back_dark"]))], [
                    obj("Clock", at((0, 0.5), (0.5, 0.5), (54, 54), (30, 0)), [image(sprite("clock"))]),
                    obj("Label", stretch((-80, -10), (26, 0)), [text(32, WHITE, font=NUMBERS_FONT)])]),
                label_button("Continue", panel + "/Continue", at((0.5, 0), (0.5, 0), (380, 96), (0, 22)),
                             "Universal.continue", "ui_button_primary"),
                round_button("Close", at((1, 1), (0.5, 0.5), (90, 90), (-20, -20)), "popups/close"),
            ]),
        ])]),
    ])
    return {"objects": [place(tree, root)]}


def offer_slot(name, base, rect_, highlight):
    icons = [ref(base + "/Rewards/Reward%d" % i) for i in range(3)]
    return obj(name, rect_, [
        image(sprite("card"), sliced=30, color=hex_color(highlight)),
        {"type": "SeasonPassOfferSlot", "titleTag": ref(base + "/Tag/Label"), "rewardIcons": icons,
         "buyBtn": ref(base + "/Buy"), "priceLoadingDots": ref(base + "/Buy/Dots")},
    ], [
        obj("Tag", at((0.5, 1), (0.5, 0.5), (280, 58), (0, -6)), [image(sprite("pill"), sliced=28, color=hex_color("#E2553B"))],
            [obj("Label", stretch((-30, -10)), [text(28, WHITE)])]),
        obj("Rewards", at((0.5, 0.5), (0.5, 0.5), (300, 220), (0, 22)), [], [
            obj("Reward%d" % i, at((0.5, 1), (0.5, 1), (280, 68), (0, -6 - 72 * i)), [
                {"type": "ItemRewardIcon", "iconImage": ref(base + "/Rewards/Reward%d/Icon" % i),
                 "valueText": ref(base + "/Rewards/Reward%d/Value" % i)}], [
                obj("Icon", at((0, 0.5), (0.5, 0.5), (64, 64), (50, 0)), [image("gem")]),
                obj("Value", rect((0, 0), (1, 1), (0, 0.5), (-110, 0), (100, 0)),
                    [text(34, BROWN_TEXT, value="x1", font=NUMBERS_FONT, align="left")]),
            ]) for i in range(3)]),
        obj("Buy", at((0.5, 0), (0.5, 0), (280, 78), (0, 16)), [
            image("ui_button_primary", raycast=True, sliced=24), {"type": "BtnText", "buttonText": ref(base + "/Buy/Label")}],
            [obj("Label", stretch((-30, -18), (0, 3)), [text(34, WHITE)]),
             obj("Dots", at((0.5, 0.5), (0.5, 0.5), (100, 50)), [image(sprite("dots"))])]),
    ])


def offer_popup(skin):
    p = "Panel"
    coins = place(coins_pane(), "@" + p + "/Coins")
    coins["name"] = "Coins"
    coins["rect"] = at((0, 1), (0, 0.5), coins["rect"]["sizeDelta"], (40, -112))
    gems = place(gems_pane(), "@" + p + "/Gems")
    gems["name"] = "Gems"
    gems["rect"] = at((1, 1), (1, 0.5), gems["rect"]["sizeDelta"], (-40, -112))
    return wrapped_popup("SeasonPassOfferPopup", {
        "title": ref(p + "/Title/Label"), "goldTicketTitle": ref(p + "/GoldTicket/Label"),
        "firstSlot": ref(p + "/First"), "secondSlot": ref(p + "/Second"), "timer": ref(p + "/Timer/Label"),
        "gemsPane": ref(p + "/Gems"), "coinsPane": ref(p + "/Coins"), "close": ref(p + "/Close"),
        "info": ref(p + "/GoldTicket")}, [
        ribbon_title(skin, 680),
        coins, gems,
        obj("Timer", at((0.5, 1), (0.5, 0.5), (220, 52), (0, -112)), [image(sprite("pill"), sliced=26,
                                                                        color=hex_color(SKINS[skin]["back_dark"]))], [
            obj("Clock", at((0, 0.5), (0.5, 0.5), (44, 44), (24, 0)), [image(sprite("clock"))]),
            obj("Label", stretch((-64, -8), (22, 0)), [text(28, WHITE, font=NUMBERS_FONT)])]),
        offer_slot("First", p + "/First", at((0.5, 0.5), (0.5, 0.5), (340, 330), (-190, -50)), SKINS[skin]["gold"]),
        offer_slot("Second", p + "/Second", at((0.5, 0.5), (0.5, 0.5), (340, 330), (190, -50)), "#FFF5DE"),
        obj("GoldTicket", at((0.5, 0), (0.5, 0.5), (360, 64), (0, 48)), [
            image(sprite("pill"), raycast=True, sliced=30, color=hex_color(SKINS[skin]["gold"])), {"type": "Btn"}], [
            obj("Ticket", at((0, 0.5), (0.5, 0.5), (64, 64), (36, 0)), [image(sprite("ticket"))]),
            obj("Label", stretch((-90, -12), (30, 0)), [text(30, BROWN_TEXT)])]),
        round_button("Close", at((1, 1), (0.5, 0.5), (72, 72), (-14, -14)), "popups/close"),
    ], (860, 610))


def skin_templates(skin):
    d = "SeasonPass/" + SKINS[skin]["dir"] + "/"
    return {
        d + "SeasonPassScreen": season_pass_screen(skin),
        d + "SeasonPassLevelColumn": level_column(skin),
        d + "SeasonPassGoldScreen": gold_screen(skin),
        d + "SeasonPassPurchaseDoneScreen": purchase_done(skin),
        d + "SeasonPassDiscountPopup": discount_popup(skin),
        d + "SeasonPassDoubleWinPopup": double_win_popup(skin),
        d + "SeasonPassOfferPopup": offer_popup(skin),
    }


def main():
    art = pictures()
    write_svgs(SPRITES, FOLDER, art)
    write_if_changed(SHEET, dump({"sprites": {key: {} for key in sorted(art)}}))
    files = dict(animator_files())
    for skin in SKINS:
        files.update(skin_templates(skin))
    # The purchase-done screen also stands without a loaded skin.
    files["SeasonPass/Common/SeasonPassPurchaseDoneScreen"] = purchase_done("halloween")
    for path, data in files.items():
        write_if_changed(os.path.join(RESOURCES, path + ".json"), dump(data))


if __name__ == "__main__":
    main()
