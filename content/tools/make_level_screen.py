#!/usr/bin/env python3
"""Writes the running level's interface:

- the in-level HUD (Screen/HotelGameScreen): the timer, the goal bar with its icon,
  the guests still expected and the restriction icons along the top, the pause
  button at the top right, Zev's two hands at the bottom left, the two in-level
  boosters at the bottom right, the developer's row and the blocker over the level;
- the highlight layer a lost level shows its reason on
  (Screen/Tutorial/SimpleHighlightsOverlay);
- the level's notices: the briefing strip (Popups/LevelBriefingStripPopup), goal
  not met, restriction fail, the leave-level confirmation and the book-icon
  hand-over;
- their pictures (content/art/sprites/hud/) and sprite list
  (content/art/sheets/hud.json).

Texts are given by key; the keys live in content/tools/texts/. The look follows
make_popups.py: the cream panels, the warm brown outline, teal and orange."""

import os

from make_popups import (BROWN, CREAM, GOLD, GOLD_DARK, ORANGE, ORANGE_DARK, RED, RED_DARK, STRETCH, TEAL,
                         TEAL_DARK, TEXT_BROWN, WHITE, button, close_button, dump, image, obj, rect, ref,
                         svg, text)
import highlight_table
from popup_blocks import panel
from tool_files import write_if_changed, write_svgs

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.normpath(os.path.join(HERE, ".."))
RESOURCES = os.path.join(CONTENT, "resources")
SPRITES = os.path.join(CONTENT, "art", "sprites")
SHEET = os.path.join(CONTENT, "art", "sheets", "hud.json")

GREEN = "#5DBB4A"
GREEN_DARK = "#3A8A2C"
SKIN = "#F2C79A"

# --- pictures ---------------------------------------------------------------


def slash(size=128):
    """The red ring with its bar: the sign that something must not happen."""
    c = size / 2
    r = size / 2 - 8
    return ('  <circle cx="%g" cy="%g" r="%g" fill="none" stroke="%s" stroke-width="14"/>\n'
            '  <circle cx="%g" cy="%g" r="%g" fill="none" stroke="%s" stroke-width="9"/>\n'
            '  <path d="M%g %g L%g %g" stroke="%s" stroke-width="14" stroke-linecap="round"/>\n'
            '  <path d="M%g %g L%g %g" stroke="%s" stroke-width="9" stroke-linecap="round"/>'
            % (c, c, r, BROWN, c, c, r, RED, c - r * 0.7, c - r * 0.7, c + r * 0.7, c + r * 0.7, BROWN,
               c - r * 0.7, c - r * 0.7, c + r * 0.7, c + r * 0.7, RED))


def guest_figure(cx, cy, s, shirt=TEAL, face_mood="smile"):
    mouth = {"smile": 'M%g %g Q%g %g %g %g' % (cx - 7 * s, cy - 6 * s, cx, cy + 1 * s, cx + 7 * s, cy - 6 * s),
             "angry": 'M%g %g Q%g %g %g %g' % (cx - 7 * s, cy - 1 * s, cx, cy - 8 * s, cx + 7 * s, cy - 1 * s)}[face_mood]
    brows = ''
    if face_mood == "angry":
        brows = ('  <path d="M%g %g L%g %g M%g %g L%g %g" stroke="%s" stroke-width="%g" stroke-linecap="round"/>\n'
                 % (cx - 12 * s, cy - 24 * s, cx - 4 * s, cy - 20 * s, cx + 12 * s, cy - 24 * s, cx + 4 * s,
                    cy - 20 * s, BROWN, 3 * s))
    return ('  <path d="M%g %g Q%g %g %g %g L%g %g Z" fill="%s" stroke="%s" stroke-width="%g"/>\n'
            '  <circle cx="%g" cy="%g" r="%g" fill="%s" stroke="%s" stroke-width="%g"/>\n'
            '  <circle cx="%g" cy="%g" r="%g" fill="%s"/>\n'
            '  <circle cx="%g" cy="%g" r="%g" fill="%s"/>\n%s'
            '  <path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round"/>'
            % (cx - 30 * s, cy + 46 * s, cx, cy + 4 * s, cx + 30 * s, cy + 46 * s, cx - 30 * s, cy + 46 * s, shirt,
               BROWN, 3 * s,
               cx, cy - 12 * s, 22 * s, SKIN, BROWN, 3 * s,
               cx - 8 * s, cy - 15 * s, 3 * s, BROWN, cx + 8 * s, cy - 15 * s, 3 * s, BROWN, brows,
               mouth, BROWN, 3 * s))


def sliced_box(fill, dark, size=64, radius=20, stroke=4):
    return svg('  <rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" stroke="%s" stroke-width="%g"/>\n'
               '  <rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s"/>'
               % (stroke / 2, stroke / 2, size - stroke, size - stroke, radius, dark, BROWN, stroke,
                  stroke + 2, stroke + 1, size - 2 * stroke - 4, size - 2 * stroke - 8, radius - 4, fill), size)


def ring(color, dark):
    return svg('  <circle cx="64" cy="64" r="56" fill="none" stroke="%s" stroke-width="12"/>\n'
               '  <circle cx="64" cy="64" r="56" fill="none" stroke="%s" stroke-width="7"/>' % (dark, color))


ICONS = {
    # a guest waiting to be served: the goal's icon
    "hud/guest": svg(guest_figure(64, 62, 1.35)),
    # the guests still to come: a queue of two, the one behind paler, going on to the right
    "hud/guests_to_come": svg(guest_figure(42, 58, 0.95, "#9FB7C2") + "\n" + guest_figure(80, 66, 1.05) + "\n"
                              '  <path d="M102 24 L118 34 L102 44 Z" fill="%s" stroke="%s" stroke-width="3" '
                              'stroke-linejoin="round"/>' % (GREEN, BROWN)),
    # an angry guest turned away, under the sign
    "hud/no_banish": svg(guest_figure(64, 60, 1.05, RED_DARK, "angry") + "\n" + slash()),
    # the kitchen bin, under the sign
    "hud/no_trash": svg(
        '  <rect x="38" y="44" width="52" height="58" rx="8" fill="#8A9BA8" stroke="%s" stroke-width="4"/>\n'
        '  <rect x="32" y="34" width="64" height="12" rx="5" fill="#B8C6CF" stroke="%s" stroke-width="4"/>\n'
        '  <path d="M54 56 L54 92 M74 56 L74 92" stroke="%s" stroke-width="4" stroke-linecap="round"/>\n%s'
        % (BROWN, BROWN, BROWN, slash())),
    # a dish gone cold (the frost on its cloche), under the sign
    "hud/no_expire": svg(
        '  <path d="M28 84 A36 36 0 0 1 100 84 Z" fill="#CFE8F3" stroke="%s" stroke-width="4"/>\n'
        '  <rect x="22" y="84" width="84" height="10" rx="4" fill="%s" stroke="%s" stroke-width="4"/>\n'
        '  <path d="M64 56 L64 76 M55 61 L73 71 M73 61 L55 71" stroke="#5AA9D6" stroke-width="4" '
        'stroke-linecap="round"/>\n%s' % (BROWN, CREAM, BROWN, slash())),
    # the round pause button
    "hud/pause": svg(
        '  <circle cx="32" cy="34" r="28" fill="%s" stroke="%s" stroke-width="3"/>\n'
        '  <circle cx="32" cy="30" r="26" fill="%s" stroke="%s" stroke-width="3"/>\n'
        '  <rect x="21" y="18" width="8" height="24" rx="3" fill="%s"/>\n'
        '  <rect x="35" y="18" width="8" height="24" rx="3" fill="%s"/>'
        % (TEAL_DARK, BROWN, TEAL, BROWN, CREAM, CREAM), 64),
    # the clock beside the time left
    "hud/clock": svg(
        '  <circle cx="64" cy="66" r="50" fill="%s" stroke="%s" stroke-width="6"/>\n'
        '  <circle cx="64" cy="66" r="40" fill="%s"/>\n'
        '  <path d="M64 38 L64 66 L84 78" fill="none" stroke="%s" stroke-width="8" stroke-linecap="round" '
        'stroke-linejoin="round"/>\n'
        '  <rect x="54" y="6" width="20" height="12" rx="4" fill="%s" stroke="%s" stroke-width="4"/>'
        % (ORANGE, BROWN, CREAM, BROWN, ORANGE_DARK, BROWN)),
    # the tray a hand's item sits on, held up from below: a hand, not a booster's round slot
    "hud/hand_slot": svg(
        '  <path d="M48 126 L48 100 Q48 92 56 92 L72 92 Q80 92 80 100 L80 126 Z" fill="%s" stroke="%s" '
        'stroke-width="4"/>\n'
        '  <ellipse cx="64" cy="62" rx="60" ry="44" fill="#A9B4BC" stroke="%s" stroke-width="5"/>\n'
        '  <ellipse cx="64" cy="58" rx="52" ry="36" fill="#E4EAEE"/>\n'
        '  <path d="M26 52 A44 30 0 0 1 64 26" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" '
        'opacity="0.8"/>\n'
        '  <ellipse cx="50" cy="103" rx="9" ry="7" fill="%s" stroke="%s" stroke-width="3"/>'
        % (SKIN, BROWN, BROWN, SKIN, BROWN)),
    # the round slot of an in-level booster
    "hud/booster_slot": svg(
        '  <circle cx="64" cy="68" r="56" fill="%s" stroke="%s" stroke-width="5"/>\n'
        '  <circle cx="64" cy="62" r="50" fill="%s"/>' % (TEAL_DARK, BROWN, "#FFF0D2")),
    # the count badge of a booster
    "hud/badge": svg(
        '  <circle cx="32" cy="33" r="28" fill="%s" stroke="%s" stroke-width="3"/>\n'
        '  <circle cx="32" cy="30" r="25" fill="%s"/>' % (RED_DARK, BROWN, RED), 64),
    # the buy mark of a booster the player has none of
    "hud/badge_plus": svg(
        '  <circle cx="32" cy="33" r="28" fill="%s" stroke="%s" stroke-width="3"/>\n'
        '  <circle cx="32" cy="30" r="25" fill="%s"/>\n'
        '  <path d="M32 17 L32 43 M19 30 L45 30" stroke="%s" stroke-width="8" stroke-linecap="round"/>'
        % (GREEN_DARK, BROWN, GREEN, WHITE), 64),
    # the panels of the top bar and the goal bar
    "hud/bar_panel": sliced_box(CREAM, "#E6D2A8"),
    "hud/bar_track": sliced_box("#6B4A2A", "#4D3218", 48, 16, 3),
    "hud/bar_fill": sliced_box(GREEN, GREEN_DARK, 48, 16, 3),
    # the tick of a goal reached
    "hud/tick": svg(
        '  <circle cx="64" cy="66" r="54" fill="%s" stroke="%s" stroke-width="5"/>\n'
        '  <circle cx="64" cy="62" r="50" fill="%s"/>\n'
        '  <path d="M36 64 L56 84 L94 42" fill="none" stroke="%s" stroke-width="16" stroke-linecap="round" '
        'stroke-linejoin="round"/>' % (GREEN_DARK, BROWN, GREEN, CREAM)),
    # the outlines of a goal or restriction after a level
    "hud/ring_green": ring(GREEN, GREEN_DARK),
    "hud/ring_red": ring(RED, RED_DARK),
    # the strip at a level's start
    "hud/strip": sliced_box(TEAL, TEAL_DARK),
    # the bright frame and the pointer of the highlight layer
    "hud/highlight_frame": svg(
        '  <rect x="6" y="6" width="52" height="52" rx="16" fill="none" stroke="%s" stroke-width="9"/>\n'
        '  <rect x="6" y="6" width="52" height="52" rx="16" fill="none" stroke="%s" stroke-width="5"/>'
        % (GOLD_DARK, GOLD), 64),
    "hud/pointer": svg(
        '  <path d="M64 8 L110 62 L82 62 L82 118 L46 118 L46 62 L18 62 Z" fill="%s" stroke="%s" stroke-width="6" '
        'stroke-linejoin="round"/>\n'
        '  <path d="M64 22 L96 56 L74 56 L74 110" fill="none" stroke="%s" stroke-width="5" stroke-linecap="round"/>'
        % (GOLD, BROWN, CREAM)),
    # the achievement book handed over by its lesson
    "hud/book": svg(
        '  <path d="M16 24 Q40 14 64 26 Q88 14 112 24 L112 104 Q88 94 64 106 Q40 94 16 104 Z" fill="%s" '
        'stroke="%s" stroke-width="5" stroke-linejoin="round"/>\n'
        '  <path d="M24 30 Q42 22 60 32 L60 96 Q42 88 24 96 Z M68 32 Q86 22 104 30 L104 96 Q86 88 68 96 Z" '
        'fill="%s"/>\n'
        '  <path d="M64 26 L64 106" stroke="%s" stroke-width="4"/>\n'
        '  <path d="M84 48 L88 58 L98 58 L90 64 L93 74 L84 68 L75 74 L78 64 L70 58 L80 58 Z" fill="%s" '
        'stroke="%s" stroke-width="2"/>' % (RED_DARK, BROWN, CREAM, BROWN, GOLD, BROWN)),
}

# --- building blocks ------------------------------------------------------------

GOAL_SPRITES = ["hud/guest", "coin1", "goal_icon_likes", "goal_icon_smiles", "goal_icon_rooms"]
GOAL_NAMES = ["Guests", "Coins", "Likes", "Smiles", "Rooms"]
RESTRICTIONS = [("NoBanish", "hud/no_banish", "LevelBriefingStripPopup.goal.noBanish"),
                ("NoTrash", "hud/no_trash", "LevelBriefingStripPopup.goal.noTrash"),
                ("NoExpire", "hud/no_expire", "LevelBriefingStripPopup.goal.noExpire")]


def left_text(key, size, color, align="left"):
    c = text(key, size, color)
    c["alignment"] = align
    return c


def icon_with_outline(path, sprite, size, active=True):
    """An icon with its green and red outline rings (hidden until a level's end)."""
    name = path.rsplit("/", 1)[-1]
    rings = [obj(n, rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (size * 1.3, size * 1.3)),
                 [image(s, raycastTarget=False)], active=False)
             for n, s in (("OutlineGreen", "hud/ring_green"), ("OutlineRed", "hud/ring_red"))]
    return obj(name, rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (size, size)),
               [image(sprite, preserveAspect=True, raycastTarget=False),
                {"type": "IconWithOutline", "outlineGreen": ref(path + "/OutlineGreen"),
                 "outlineRed": ref(path + "/OutlineRed")}], rings, active)


def goal_type_icon(path, size):
    """The GoalTypeIcon at `path`: one icon per goal type, the guests' shown."""
    icons = [icon_with_outline(path + "/" + n, s, size, i == 0)
             for i, (n, s) in enumerate(zip(GOAL_NAMES, GOAL_SPRITES))]
    return obj(path.rsplit("/", 1)[-1], rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (size, size)),
               [{"type": "GoalTypeIcon", "icons": [ref(path + "/" + n) for n in GOAL_NAMES]}], icons)


def fly_slot(slot_type, slot_id):
    """A fly slot: the notices' icons (sources) fly to the in-level screen's (targets)."""
    return {"type": "FlyIcon", "slotType": slot_type, "slotId": slot_id}


SLOT_IDS = {"NoBanish": "noBanish", "NoTrash": "noTrash", "NoExpire": "noExpire"}


def tooltip_btn(path):
    """A clear button over its parent that shows the parent's tooltip."""
    return obj(path.rsplit("/", 1)[-1], STRETCH,
               [{"type": "Image", "color": [0, 0, 0, 0]}, {"type": "Btn", "colorTint": False},
                {"type": "SimpleTextTooltipBtn", "btn": ref(path), "anchor": ref(path)}])


def mark(name):
    """The tutorial's mark of an element (highlight_table.py)."""
    return highlight_table.mark(name)


# --- the in-level HUD -------------------------------------------------------------


def game_screen():
    root = "HotelGameScreen"
    safe = root + "/SafeArea"
    top = safe + "/Top"
    goal = top + "/Goal"
    timer = top + "/Timer"
    guests = top + "/Guests"
    restr = top + "/Restrictions"
    hands = safe + "/Hands"
    boosters = safe + "/Boosters"
    adm = safe + "/Adm"

    timer_obj = obj("Timer", rect((0.5, 1), (0.5, 1), (1, 1), (190, 76), (-250, -12)), [
        image("hud/bar_panel", [20, 20, 20, 20]), {"type": "Btn", "colorTint": False},
        {"type": "GameTimer", "timeTxt": ref(timer + "/Time"), "btn": ref(timer)}, mark("uiGameTimer")], [
        obj("Clock", rect((0, 0.5), (0, 0.5), (0.5, 0.5), (58, 58), (38, 2)),
            [image("hud/clock", preserveAspect=True, raycastTarget=False)]),
        obj("Time", rect((0, 0), (1, 1), (0.5, 0.5), (-80, -16), (34, 0)), [left_text(None, 38, TEXT_BROWN, "center")]),
    ])
    goal_obj = obj("Goal", rect((0.5, 1), (0.5, 1), (0.5, 1), (420, 76), (0, -12)), [
        image("hud/bar_panel", [20, 20, 20, 20]), mark("uiGameScreenGoalSlider")], [
        tooltip_btn(goal + "/Tooltip"),
        obj("IconHolder", rect((0, 0.5), (0, 0.5), (0.5, 0.5), (60, 60), (42, 2)), [fly_slot("target", "goalType")],
            [goal_type_icon(goal + "/IconHolder/GoalTypeIcon", 56)]),
        obj("Bar", rect((0, 0.5), (1, 0.5), (0.5, 0.5), (-170, 34), (4, 0)), [
            image("hud/bar_track", [16, 16, 16, 16], raycastTarget=False),
            {"type": "Slider", "fillRect": ref(goal + "/Bar/FillArea/Fill"), "minValue": 0, "maxValue": 1,
             "interactable": False}], [
            obj("FillArea", rect((0, 0), (1, 1), (0.5, 0.5), (-8, -8)), [], [
                obj("Fill", rect((0, 0), (0, 1), (0, 0.5), (0, 0)),
                    [image("hud/bar_fill", [16, 16, 16, 16], raycastTarget=False)])]),
            obj("Progress", STRETCH, [text(None, 28, WHITE)]),
        ]),
        obj("Target", rect((1, 0.5), (1, 0.5), (0.5, 0.5), (76, 56), (-46, 0)), [text(None, 34, TEXT_BROWN)]),
        obj("Tick", rect((1, 0.5), (1, 0.5), (0.5, 0.5), (56, 56), (-46, 2)),
            [image("hud/tick", preserveAspect=True, raycastTarget=False)], active=False),
    ])
    guests_obj = obj("Guests", rect((0.5, 1), (0.5, 1), (0, 1), (150, 76), (222, -12)), [
        image("hud/bar_panel", [20, 20, 20, 20]), mark("uiGameScreenGuestCount")], [
        tooltip_btn(guests + "/Tooltip"),
        obj("Icon", rect((0, 0.5), (0, 0.5), (0.5, 0.5), (56, 56), (38, 2)),
            [image("hud/guests_to_come", preserveAspect=True, raycastTarget=False)]),
        obj("Count", rect((0, 0), (1, 1), (0.5, 0.5), (-76, -16), (32, 0)), [text(None, 38, TEXT_BROWN)]),
    ])
    restriction_icons = []
    for i, (name, sprite, _) in enumerate(RESTRICTIONS):
        path = restr + "/" + name
        restriction_icons.append(obj(name, rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (56, 56), (-64 + 64 * i, 0)),
                                     # Its place for the strip's and the notice's copies, and
                                     # the icon that flies into the notice at a loss.
                                     [image(sprite, preserveAspect=True), fly_slot("target", SLOT_IDS[name]),
                                      fly_slot("source", SLOT_IDS[name])],
                                     [tooltip_btn(path + "/Tooltip")]))
    restr_obj = obj("Restrictions", rect((0.5, 1), (0.5, 1), (0.5, 1), (200, 60), (0, -92)), [], restriction_icons)

    def hand(name, x):
        path = hands + "/" + name
        return obj(name + "Slot", rect((0, 0), (0, 0), (0.5, 0.5), (112, 112), (x, 62)),
                   [image("hud/hand_slot", preserveAspect=True, raycastTarget=False)]
                   + ([mark("uiRightHand")] if name == "RightHand" else []), [
            obj(name, STRETCH, [{"type": "Image", "color": [0, 0, 0, 0]}, {"type": "Btn", "colorTint": False}], [
                obj("Item", rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (0, 0), (0, 4)))])])

    hands_obj = obj("Hands", rect((0, 0), (0, 0), (0, 0), (260, 130), (22, 18)), [mark("uiHands")],
                    [hand("LeftHand", 66), hand("RightHand", 190)])
    hands_obj["children"][0]["children"][0]["children"][0]["scale"] = [0.7, 0.7, 1]
    hands_obj["children"][1]["children"][0]["children"][0]["scale"] = [0.7, 0.7, 1]

    def booster(name, sprite, x, element):
        path = boosters + "/" + name
        return obj(name, rect((1, 0), (1, 0), (0.5, 0.5), (112, 112), (x, 62)), [
            image("hud/booster_slot", preserveAspect=True), {"type": "Btn"},
            {"type": "BoosterPane", "rootClickable": ref(path), "countTxt": ref(path + "/Badge/Count"),
             "addIcon": ref(path + "/Plus")}, mark(element)], [
            obj("Icon", rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (84, 84), (0, 6)),
                [image(sprite, preserveAspect=True, raycastTarget=False)]),
            # The count's badge, empty while the plus mark covers it.
            obj("Badge", rect((1, 0), (1, 0), (0.5, 0.5), (46, 46), (-12, 14)),
                [image("hud/badge", preserveAspect=True, raycastTarget=False)], [
                obj("Count", rect((0, 0), (1, 1), (0.5, 0.5), (-8, -8), (0, 2)), [text(None, 26, WHITE)])]),
            obj("Plus", rect((1, 0), (1, 0), (0.5, 0.5), (46, 46), (-12, 14)),
                [image("hud/badge_plus", preserveAspect=True, raycastTarget=False)], active=False)])

    boosters_obj = obj("Boosters", rect((1, 0), (1, 0), (1, 0), (260, 130), (-22, 18)), [],
                       [booster("Fireworks", "pi_fireworks", -190, "uiConfettiButton"),
                        booster("Genie", "pi_genie", -66, "uiSuperBloomButton")])
    pause = obj("TopRight", rect((1, 1), (1, 1), (1, 1), (96, 96), (-14, -10)), [{"type": "CanvasGroup"}], [
        obj("Pause", rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (84, 84)),
            [image("hud/pause", preserveAspect=True), {"type": "Btn"}])])
    adm_btn = lambda name, x: obj(name, rect((0, 0.5), (0, 0.5), (0, 0.5), (110, 52), (x, 0)), [
        image("ui_button", [24, 24, 24, 24]), {"type": "BtnText", "buttonText": ref(adm + "/" + name + "/Label")}], [
        obj("Label", rect((0, 0), (1, 1), (0.5, 0.5), (-16, -10), (0, 2)), [text(None, 24, WHITE)])])
    adm_obj = obj("Adm", rect((0, 1), (0, 1), (0, 1), (240, 60), (14, -14)), [],
                  [adm_btn("Btn1", 0), adm_btn("Btn2", 120)], active=False)
    debug = obj("Debug", rect((0, 0), (0, 0), (0, 0), (200, 28), (14, 150)), [left_text(None, 20, WHITE)])

    component = {
        "type": "HotelGameScreen", "selfGroup": ref(root),
        "guestTxt": ref(guests + "/Count"), "goalTypeIcon": ref(goal + "/IconHolder/GoalTypeIcon"),
        "goalSlider": ref(goal + "/Bar"), "goalProgressTxt": ref(goal + "/Bar/Progress"),
        "goalTargetTxt": ref(goal + "/Target"), "goalCheckIcon": ref(goal + "/Tick"),
        "noBanishIcon": ref(restr + "/NoBanish"), "noTrashIcon": ref(restr + "/NoTrash"),
        "noExpireIcon": ref(restr + "/NoExpire"), "pauseBtn": ref(safe + "/TopRight/Pause"),
        "guestCountTooltipBtn": ref(guests + "/Tooltip"), "goalTooltipBtn": ref(goal + "/Tooltip"),
        "noBanishIconTooltipBtn": ref(restr + "/NoBanish/Tooltip"),
        "noTrashIconTooltipBtn": ref(restr + "/NoTrash/Tooltip"),
        "noExpireIconTooltipBtn": ref(restr + "/NoExpire/Tooltip"),
        "leftHandBtn": ref(hands + "/LeftHandSlot/LeftHand"), "rightHandBtn": ref(hands + "/RightHandSlot/RightHand"),
        "leftHandItemContainer": ref(hands + "/LeftHandSlot/LeftHand/Item"),
        "rightHandItemContainer": ref(hands + "/RightHandSlot/RightHand/Item"),
        "admPaneTop": ref(adm), "admBtn1": ref(adm + "/Btn1"), "admBtn2": ref(adm + "/Btn2"),
        "levelGameTimer": ref(timer), "fireworksPane": ref(boosters + "/Fireworks"),
        "geniePane": ref(boosters + "/Genie"), "gameBlockerObj": ref(root + "/GameBlocker"),
        "topRightButtons": ref(safe + "/TopRight"), "bottomDebugTxt": ref(safe + "/Debug"),
    }
    screen = obj(root, STRETCH, [
        {"type": "Canvas", "overrideSorting": True, "sortingOrder": "screen"},
        {"type": "CanvasScaler", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5},
        {"type": "CanvasGroup"}, component], [
        # Over the level while its input is off: it takes the taps the hotel would.
        obj("GameBlocker", STRETCH, [{"type": "Image", "color": [0, 0, 0, 0]}], active=False),
        obj("SafeArea", STRETCH, [{"type": "SafeArea"}], [
            obj("Top", STRETCH, [], [timer_obj, goal_obj, guests_obj, restr_obj]),
            hands_obj, boosters_obj, pause, adm_obj, debug]),
    ])
    return {"Screen/HotelGameScreen": {"objects": [screen]}}


def highlights():
    root = "SimpleHighlightsOverlay"
    layer = obj(root, STRETCH, [
        {"type": "Canvas", "overrideSorting": True, "sortingOrder": "highlight"},
        {"type": "CanvasScaler", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5},
        {"type": "CanvasGroup", "blocksRaycasts": False},
        {"type": "SimpleHighlightsOverlay", "selfGroup": ref(root), "frames": ref(root + "/Frames"),
         "framePattern": ref(root + "/FramePattern"), "pointerPattern": ref(root + "/PointerPattern")}], [
        obj("Dim", STRETCH, [{"type": "Image", "color": [0.1, 0.05, 0.02, 0.45], "raycastTarget": False}]),
        obj("Frames", STRETCH),
        obj("FramePattern", rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (64, 64)),
            [image("hud/highlight_frame", [24, 24, 24, 24], raycastTarget=False)], active=False),
        obj("PointerPattern", rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (72, 72)),
            [image("hud/pointer", preserveAspect=True, raycastTarget=False)], active=False),
    ])
    return {"Screen/Tutorial/SimpleHighlightsOverlay": {"objects": [layer]}}


# --- the notices ------------------------------------------------------------------------


def briefing_strip():
    root = "LevelBriefingStripPopup"
    body = root + "/Strip/Rows"
    rows = [obj("GoalRow", rect((0.5, 1), (0.5, 1), (0.5, 1), (820, 84)),
                [{"type": "LayoutElement", "preferredHeight": 84}], [
        obj("IconHolder", rect((0, 0.5), (0, 0.5), (0.5, 0.5), (72, 72), (44, 0)), [fly_slot("source", "goalType")],
            [goal_type_icon(body + "/GoalRow/IconHolder/GoalTypeIcon", 68)]),
        obj("Description", rect((0, 0), (1, 1), (0.5, 0.5), (-110, -8), (48, 0)), [left_text(None, 40, WHITE)])]),
        obj("Delimiter", rect((0.5, 1), (0.5, 1), (0.5, 1), (700, 4)),
            [{"type": "Image", "color": [1, 0.96, 0.87, 0.7], "raycastTarget": False},
             {"type": "LayoutElement", "preferredHeight": 4}])]
    for name, sprite, _ in RESTRICTIONS:
        rows.append(obj(name + "Row", rect((0.5, 1), (0.5, 1), (0.5, 1), (820, 56)),
                        [{"type": "LayoutElement", "preferredHeight": 56}], [
            obj("Icon", rect((0, 0.5), (0, 0.5), (0.5, 0.5), (50, 50), (44, 0)),
                [image(sprite, preserveAspect=True, raycastTarget=False), fly_slot("source", SLOT_IDS[name])]),
            obj("Text", rect((0, 0), (1, 1), (0.5, 0.5), (-110, -6), (48, 0)), [left_text(None, 30, WHITE)])]))
    strip = obj("Strip", rect((0, 0.5), (1, 0.5), (0.5, 0.5), (0, 250), (0, 60)), [
        image("hud/strip", [24, 24, 24, 24]), {"type": "Btn", "colorTint": False, "playSound": False}], [
        obj("Rows", rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (820, 230)), [
            {"type": "VerticalLayoutGroup", "spacing": 6, "childAlignment": "middleCenter",
             "childControlWidth": False, "childControlHeight": True, "childForceExpandWidth": False,
             "childForceExpandHeight": False}], rows)])
    component = {"type": root, "selfBtn": ref(root + "/Strip"), "goalTypeIcon": ref(body + "/GoalRow/IconHolder/GoalTypeIcon"),
                 "goalDescriptionTxt": ref(body + "/GoalRow/Description"), "noBanishRow": ref(body + "/NoBanishRow"),
                 "noTrashRow": ref(body + "/NoTrashRow"), "noExpireRow": ref(body + "/NoExpireRow"),
                 "delimiterLine": ref(body + "/Delimiter"), "noBanishTxt": ref(body + "/NoBanishRow/Text"),
                 "noTrashTxt": ref(body + "/NoTrashRow/Text"), "noExpireTxt": ref(body + "/NoExpireRow/Text")}
    return {"Popups/LevelBriefingStripPopup": {"objects": [obj(root, STRETCH, [component], [strip])]}}


def goal_not_met():
    root = "GoalNotMetPopup"
    body = obj("Body", rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (700, 150), (0, 80)), [
        image("hud/strip", [24, 24, 24, 24], raycastTarget=False)], [
        obj("IconHolder", rect((0, 0.5), (0, 0.5), (0.5, 0.5), (84, 84), (70, 0)), [],
            [goal_type_icon(root + "/Body/IconHolder/GoalTypeIcon", 80)]),
        obj("Text", rect((0, 0), (1, 1), (0.5, 0.5), (-170, -24), (60, 0)), [left_text("GoalNotMetPopup.text", 36, WHITE)])])
    component = {"type": root, "goalTypeIcon": ref(root + "/Body/IconHolder/GoalTypeIcon"), "text": ref(root + "/Body/Text")}
    return {"Popups/GoalNotMetPopup": {"objects": [obj(root, STRETCH, [component], [body])]}}


def restriction_fail():
    root = "RestrictionFailPopup"
    icons = [icon_with_outline(root + "/Body/Icons/" + name, sprite, 96, False) for name, sprite, _ in RESTRICTIONS]
    # Each icon flies back to the in-level screen as the notice closes, and is where the
    # screen's copy lands as the notice opens.
    for icon, (name, _, _) in zip(icons, RESTRICTIONS):
        icon["components"] += [fly_slot("source", SLOT_IDS[name]), fly_slot("target", SLOT_IDS[name])]
    body = obj("Body", rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (720, 160), (0, 60)), [
        image("ui_panel", [32, 34, 32, 30], raycastTarget=False)], [
        obj("Icons", rect((0, 0.5), (0, 0.5), (0.5, 0.5), (100, 100), (84, 0)), [], icons),
        obj("Text", rect((0, 0), (1, 1), (0.5, 0.5), (-190, -30), (70, 0)), [left_text(None, 34, TEXT_BROWN)])])
    component = {"type": root, "noBanishIcon": ref(root + "/Body/Icons/NoBanish"),
                 "noTrashIcon": ref(root + "/Body/Icons/NoTrash"), "noExpireIcon": ref(root + "/Body/Icons/NoExpire"),
                 "text": ref(root + "/Body/Text"), "bodyRect": ref(root + "/Body")}
    return {"Popups/RestrictionFailPopup": {"objects": [obj(root, STRETCH, [component, {"type": "CanvasGroup"}], [body])]}}


def game_exit():
    root = "GameExitPopup"
    p = root + "/Panel/"
    children = [
        obj("Title", rect((0.5, 1), (0.5, 1), (0.5, 1), (520, 70), (0, -34)), [text("GameExitPopup.title", 40, TEXT_BROWN)]),
        obj("Description", rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (540, 110), (0, 10)),
            [dict(text("GameExitPopup.description", 30, TEXT_BROWN), wrap=True)]),
        button(p + "Continue", "Universal.continue", "ui_button_primary", 240, (-135, 36)),
        button(p + "Exit", "Universal.exit", "ui_button", 240, (135, 36)),
        close_button(),
    ]
    component = {"type": root, "titleTxt": ref(p + "Title"), "descriptionTxt": ref(p + "Description"),
                 "closeBtn": ref(p + "Close"), "continueBtn": ref(p + "Continue"), "exitBtn": ref(p + "Exit")}
    return {"Popups/GameExitPopup": {"objects": [obj(root, STRETCH, [component], [panel(children, (640, 360))])]}}


def book_icon_start():
    root = "BookIconStartPopup"
    p = root + "/Panel/"
    children = [
        obj("Book", rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (150, 150), (0, 40)),
            [image("hud/book", preserveAspect=True, raycastTarget=False)]),
        button(p + "Receive", "Universal.get", "ui_button_primary", 260, (0, 36)),
    ]
    component = {"type": root, "receiveBtn": ref(p + "Receive"), "bookFlyIcon": ref(p + "Book")}
    return {"Popups/BookIconStartPopup": {"objects": [obj(root, STRETCH, [component], [panel(children, (480, 360))])]}}


def main():
    # hud/ holds the pictures of make_hud_panes.py too.
    write_svgs(SPRITES, "hud", ICONS, prune=False)
    write_if_changed(SHEET, dump({"sprites": {key: {} for key in sorted(ICONS)}}))
    for group in (game_screen(), highlights(), briefing_strip(), goal_not_met(), restriction_fail(), game_exit(),
                  book_icon_start()):
        for path, data in group.items():
            write_if_changed(os.path.join(RESOURCES, path + ".json"), dump(data))


if __name__ == "__main__":
    main()
