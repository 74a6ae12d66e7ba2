#!/usr/bin/env python3
"""Writes the popups of a level's road, in the look of the system popups
(make_popups.py: the cream panel, the title ribbon, the orange main button, the teal
second one, the round close cross):

- Popups/StartLevelPopup and StartLevelHardPopup (the level, its goal and
  restrictions, the three boosters to take along, upgrades and start);
- Popups/BoosterInfoPopup (the tokens of each booster out of 10) and
  Popups/BuyBoosterPopup (one booster for gems);
- Popups/SecondChancePopup (what went wrong, what a continue gives, the price, the
  countdown and the give-up view with Zidudi), with the animators of its countdown
  and of Zidudi (Animators/UI/SecondChanceTimer, Animators/UI/SecondChanceZidudi);
- Popups/LevelLosePopup and LevelLoseHardPopup, Popups/NoLivesPopup,
  Popups/NotEnoughCoinsPopup;
- the start popup's two tips (Components/Tooltips/FixedLeftUpTippedTooltip,
  FlexibleTopTippedTooltip);
- their pictures (content/art/sprites/popups/level/) and their sprite list
  (content/art/sheets/level-popups.json).

Texts are given by key; code fills the ones with values."""

import os

import highlight_table
import make_hud_panes as panes
import make_tooltips as tips
from make_popups import (BROWN, CREAM, GOLD, GOLD_DARK, ORANGE, ORANGE_DARK, RED, RED_DARK, RESOURCES, SPRITES, TEAL,
                         TEAL_DARK, WHITE, button, close_button)
from popup_blocks import STRETCH, at, image, label, obj, picture, ref, ribbon, text
from popup_blocks import popup_template as popup
from ui_blocks import dump, rect, svg
from tool_files import write_if_changed, write_svgs

HERE = os.path.dirname(os.path.abspath(__file__))
SHEET = os.path.join(HERE, "..", "art", "sheets", "level-popups.json")
RED_TEXT = [0.776, 0.212, 0.141, 1]
GREEN = "#6CC24A"
GREEN_DARK = "#3F8A2A"
SKY = "#8FD3F4"
P = "popups/level/"

# --- pictures ---------------------------------------------------------------

SVGS = {
    # a padlock over a locked booster
    P + "lock": svg(
        '  <path d="M40 58 L40 42 A24 24 0 0 1 88 42 L88 58" fill="none" stroke="%s" stroke-width="18" '
        'stroke-linecap="round"/>\n'
        '  <path d="M40 58 L40 42 A24 24 0 0 1 88 42 L88 58" fill="none" stroke="#C9CED6" stroke-width="10" '
        'stroke-linecap="round"/>\n'
        '  <rect x="24" y="54" width="80" height="62" rx="14" fill="%s" stroke="%s" stroke-width="5"/>\n'
        '  <rect x="24" y="54" width="80" height="14" rx="7" fill="%s"/>\n'
        '  <circle cx="64" cy="82" r="9" fill="%s"/>\n'
        '  <path d="M64 84 L64 100" stroke="%s" stroke-width="8" stroke-linecap="round"/>'
        % (BROWN, GOLD, BROWN, GOLD_DARK, BROWN, BROWN)),
    # the green buy mark on a booster the player has none of
    P + "plus": svg(
        '  <circle cx="64" cy="68" r="50" fill="%s" stroke="%s" stroke-width="5"/>\n'
        '  <circle cx="64" cy="62" r="46" fill="%s"/>\n'
        '  <path d="M64 36 L64 88 M38 62 L90 62" stroke="%s" stroke-width="16" stroke-linecap="round"/>'
        % (GREEN_DARK, BROWN, GREEN, CREAM)),
    # the round info button
    P + "info": svg(
        '  <circle cx="64" cy="68" r="52" fill="%s" stroke="%s" stroke-width="5"/>\n'
        '  <circle cx="64" cy="62" r="48" fill="%s"/>\n'
        '  <circle cx="64" cy="36" r="9" fill="%s"/>\n'
        '  <path d="M64 56 L64 92" stroke="%s" stroke-width="16" stroke-linecap="round"/>'
        % (TEAL_DARK, BROWN, TEAL, CREAM, CREAM)),
    # a life: the red heart
    P + "heart": svg(
        '  <path d="M64 116 C20 84 6 62 10 40 C14 18 46 10 64 34 C82 10 114 18 118 40 C122 62 108 84 64 116 Z" '
        'fill="%s" stroke="%s" stroke-width="5" stroke-linejoin="round"/>\n'
        '  <path d="M64 104 C28 78 18 60 22 42 C26 26 48 22 64 44 C80 22 102 26 106 42 C110 60 100 78 64 104 Z" '
        'fill="%s"/>\n'
        '  <path d="M34 44 C36 36 42 32 50 32" fill="none" stroke="%s" stroke-width="7" stroke-linecap="round"/>'
        % (RED_DARK, BROWN, RED, CREAM)),
    # the heart gone grey and cracked: no lives left
    P + "heart_empty": svg(
        '  <path d="M64 116 C20 84 6 62 10 40 C14 18 46 10 64 34 C82 10 114 18 118 40 C122 62 108 84 64 116 Z" '
        'fill="#9AA1AB" stroke="%s" stroke-width="5" stroke-linejoin="round"/>\n'
        '  <path d="M64 104 C28 78 18 60 22 42 C26 26 48 22 64 44 C80 22 102 26 106 42 C110 60 100 78 64 104 Z" '
        'fill="#C9CED6"/>\n'
        '  <path d="M64 40 L54 62 L70 74 L58 100" fill="none" stroke="%s" stroke-width="6" stroke-linejoin="round" '
        'stroke-linecap="round"/>' % (BROWN, BROWN)),
    # more time: a stopwatch
    P + "clock": svg(
        '  <rect x="54" y="6" width="20" height="16" rx="5" fill="%s" stroke="%s" stroke-width="4"/>\n'
        '  <circle cx="64" cy="72" r="48" fill="%s" stroke="%s" stroke-width="5"/>\n'
        '  <circle cx="64" cy="72" r="38" fill="%s"/>\n'
        '  <path d="M64 72 L64 46 M64 72 L82 82" stroke="%s" stroke-width="8" stroke-linecap="round"/>\n'
        '  <circle cx="64" cy="72" r="6" fill="%s"/>' % (TEAL_DARK, BROWN, TEAL, BROWN, CREAM, BROWN, RED)),
    # more guests: two friendly heads
    P + "guests": svg(
        '  <circle cx="86" cy="46" r="20" fill="#E7B48A" stroke="%s" stroke-width="4"/>\n'
        '  <path d="M56 112 A30 30 0 0 1 116 112 Z" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>\n'
        '  <circle cx="46" cy="52" r="24" fill="#F2C9A0" stroke="%s" stroke-width="4"/>\n'
        '  <path d="M10 120 A36 36 0 0 1 82 120 Z" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>\n'
        '  <circle cx="38" cy="50" r="3.5" fill="%s"/><circle cx="54" cy="50" r="3.5" fill="%s"/>\n'
        '  <path d="M38 62 Q46 68 54 62" fill="none" stroke="%s" stroke-width="3.5" stroke-linecap="round"/>'
        % (BROWN, ORANGE, BROWN, BROWN, TEAL, BROWN, BROWN, BROWN, BROWN)),
    # a new chance: the heart in a turning arrow
    P + "new_chance": svg(
        '  <path d="M108 64 A44 44 0 1 1 92 30" fill="none" stroke="%s" stroke-width="16" stroke-linecap="round"/>\n'
        '  <path d="M108 64 A44 44 0 1 1 92 30" fill="none" stroke="%s" stroke-width="9" stroke-linecap="round"/>\n'
        '  <path d="M80 10 L110 26 L86 46 Z" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>\n'
        '  <path d="M64 92 C42 78 34 66 36 56 C38 46 54 42 64 54 C74 42 90 46 92 56 C94 66 86 78 64 92 Z" '
        'fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % (BROWN, GREEN, GREEN, BROWN, RED, BROWN)),
    # the big plus between the second chance's rewards
    P + "plus_sign": svg(
        '  <path d="M64 26 L64 102 M26 64 L102 64" stroke="%s" stroke-width="30" stroke-linecap="round"/>\n'
        '  <path d="M64 26 L64 102 M26 64 L102 64" stroke="%s" stroke-width="18" stroke-linecap="round"/>'
        % (BROWN, GOLD)),
    # the restrictions: no angry guest sent away, nothing thrown away, no order gone cold
    P + "no_banish": svg(
        '  <circle cx="64" cy="64" r="44" fill="#F2C9A0" stroke="%s" stroke-width="5"/>\n'
        '  <path d="M42 48 L58 54 M86 48 L70 54" stroke="%s" stroke-width="6" stroke-linecap="round"/>\n'
        '  <path d="M46 88 Q64 74 82 88" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round"/>\n'
        '  <circle cx="64" cy="64" r="56" fill="none" stroke="%s" stroke-width="12"/>\n'
        '  <path d="M24 24 L104 104" stroke="%s" stroke-width="12" stroke-linecap="round"/>'
        % (BROWN, BROWN, BROWN, RED, RED)),
    P + "no_trash": svg(
        '  <rect x="34" y="38" width="60" height="72" rx="8" fill="#9AA1AB" stroke="%s" stroke-width="5"/>\n'
        '  <rect x="26" y="26" width="76" height="14" rx="6" fill="#C9CED6" stroke="%s" stroke-width="5"/>\n'
        '  <path d="M50 52 L50 96 M64 52 L64 96 M78 52 L78 96" stroke="%s" stroke-width="5" stroke-linecap="round"/>\n'
        '  <circle cx="64" cy="64" r="56" fill="none" stroke="%s" stroke-width="12"/>\n'
        '  <path d="M24 24 L104 104" stroke="%s" stroke-width="12" stroke-linecap="round"/>'
        % (BROWN, BROWN, BROWN, RED, RED)),
    P + "no_expire": svg(
        '  <path d="M36 50 L92 50 L86 104 Q84 110 78 110 L50 110 Q44 110 42 104 Z" fill="%s" stroke="%s" '
        'stroke-width="5" stroke-linejoin="round"/>\n'
        '  <path d="M92 60 Q108 62 104 78 Q100 90 88 88" fill="none" stroke="%s" stroke-width="6"/>\n'
        '  <path d="M52 40 Q46 30 54 22 M68 40 Q62 30 70 22" fill="none" stroke="%s" stroke-width="5" '
        'stroke-linecap="round"/>\n'
        '  <circle cx="64" cy="64" r="56" fill="none" stroke="%s" stroke-width="12"/>\n'
        '  <path d="M24 24 L104 104" stroke="%s" stroke-width="12" stroke-linecap="round"/>'
        % (CREAM, BROWN, BROWN, SKY, RED, RED)),
    # a goal of guests (the other goals have their icons already)
    P + "goal_guests": svg(
        '  <circle cx="64" cy="40" r="24" fill="#F2C9A0" stroke="%s" stroke-width="5"/>\n'
        '  <path d="M22 116 A42 42 0 0 1 106 116 Z" fill="%s" stroke="%s" stroke-width="5" stroke-linejoin="round"/>\n'
        '  <circle cx="56" cy="38" r="3.5" fill="%s"/><circle cx="72" cy="38" r="3.5" fill="%s"/>\n'
        '  <path d="M54 50 Q64 58 74 50" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round"/>'
        % (BROWN, TEAL, BROWN, BROWN, BROWN, BROWN)),
    # a cascade that counts matched room colours
    P + "room_color": svg(
        '  <rect x="20" y="20" width="88" height="92" rx="10" fill="%s" stroke="%s" stroke-width="5"/>\n'
        '  <rect x="30" y="30" width="32" height="36" rx="5" fill="%s"/>\n'
        '  <rect x="66" y="30" width="32" height="36" rx="5" fill="%s"/>\n'
        '  <rect x="30" y="70" width="68" height="32" rx="5" fill="%s"/>\n'
        '  <circle cx="88" cy="86" r="5" fill="%s"/>' % (CREAM, BROWN, RED, TEAL, GOLD, BROWN)),
    # Zidudi leaning in to ask again: the round helper in his teal cap
    P + "zidudi": svg(
        '  <path d="M18 128 Q20 92 64 90 Q108 92 110 128 Z" fill="%s" stroke="%s" stroke-width="4"/>\n'
        '  <circle cx="64" cy="58" r="38" fill="#F2C9A0" stroke="%s" stroke-width="4"/>\n'
        '  <path d="M26 50 Q30 14 64 14 Q98 14 102 50 Z" fill="%s" stroke="%s" stroke-width="4" '
        'stroke-linejoin="round"/>\n'
        '  <rect x="60" y="8" width="8" height="10" rx="3" fill="%s"/>\n'
        '  <path d="M44 60 Q50 56 56 60 M72 60 Q78 56 84 60" fill="none" stroke="%s" stroke-width="4" '
        'stroke-linecap="round"/>\n'
        '  <circle cx="50" cy="66" r="4.5" fill="%s"/><circle cx="78" cy="66" r="4.5" fill="%s"/>\n'
        '  <path d="M54 82 Q64 76 74 82" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round"/>'
        % (TEAL_DARK, BROWN, BROWN, TEAL, BROWN, GOLD, BROWN, BROWN, BROWN, BROWN), 128),
    # the outline of a goal or restriction after a level (tinted green or red)
    P + "ring": svg(
        '  <circle cx="64" cy="64" r="56" fill="none" stroke="#FFFFFF" stroke-width="12"/>\n'
        '  <circle cx="64" cy="64" r="62" fill="none" stroke="%s" stroke-width="2.5"/>\n'
        '  <circle cx="64" cy="64" r="50" fill="none" stroke="%s" stroke-width="2.5"/>' % (BROWN, BROWN)),
    # the countdown's disc
    P + "timer": svg(
        '  <circle cx="64" cy="68" r="54" fill="%s" stroke="%s" stroke-width="5"/>\n'
        '  <circle cx="64" cy="64" r="48" fill="%s"/>\n'
        '  <circle cx="64" cy="64" r="40" fill="none" stroke="%s" stroke-width="4" stroke-dasharray="8 6"/>'
        % (ORANGE_DARK, BROWN, ORANGE, CREAM)),
    # the round pill under a count or a value
    P + "pill": svg(
        '  <rect x="3" y="5" width="122" height="56" rx="28" fill="%s" stroke="%s" stroke-width="3"/>\n'
        '  <rect x="3" y="3" width="122" height="54" rx="27" fill="%s" stroke="%s" stroke-width="3"/>'
        % (BROWN, BROWN, "#FFFDF5", BROWN), 128).replace('height="128" viewBox="0 0 128 128"',
                                                          'height="64" viewBox="0 0 128 64"'),
}

# --- templates ----------------------------------------------------------------


def round_button(name, sprite, size, pos, anchor, component="Btn", label_path=None):
    comp = {"type": component}
    if label_path:
        comp["buttonText"] = ref(label_path)
    return obj(name, at(anchor, (size, size), pos), [image(sprite, preserveAspect=True), comp])


GOAL_ICONS = (("Guests", P + "goal_guests"), ("Coins", "coin1"), ("Likes", "goal_icon_likes"),
              ("Smiles", "goal_icon_smiles"), ("Rooms", "goal_icon_rooms"))
OUTLINE_GREEN = [0.42, 0.76, 0.29, 1]
OUTLINE_RED = [0.89, 0.33, 0.23, 1]


def outlined(name, path, sprite, size, pos, active=True):
    """An icon with its green and red rings (IconWithOutline), and a tap that tells
    what it means (SimpleTextTooltipBtn)."""
    ring = lambda n, color: obj(n, rect((0, 0), (1, 1), (0.5, 0.5), (22, 22)), [
        image(P + "ring", preserveAspect=True, color=color, raycastTarget=False)], active=False)
    # The rings first, so the icon is drawn over them.
    return obj(name, at((0.5, 0.5), size, pos), [
        {"type": "Image", "color": [1, 1, 1, 0]}, {"type": "Btn", "colorTint": False},
        {"type": "IconWithOutline", "outlineGreen": ref(path + "/Green"), "outlineRed": ref(path + "/Red")},
        {"type": "SimpleTextTooltipBtn", "btn": ref(path), "anchor": ref(path)}], [
        ring("Green", OUTLINE_GREEN), ring("Red", OUTLINE_RED),
        obj("Icon", STRETCH, [image(sprite, preserveAspect=True, raycastTarget=False)])], active=active)


# The tutorial's marks of the start popup (highlight_table.py).
START_MARKS = {"SpeedBooster": "startLevelPopupSpeedBooster", "TimeBooster": "startLevelPopupTimeBooster",
               "MoneyBooster": "startLevelPopupMoneyBooster", "Start": "startLevelPopupStartButton",
               "NoBanish": "startLevelPopupNoBanish", "NoTrash": "startLevelPopupNoTrash",
               "NoExpire": "startLevelPopupNoExpire"}


def marked(o, name):
    """The object with the tutorial's mark of the start popup's element NAME."""
    o["components"].append(highlight_table.mark(START_MARKS[name]))
    return o


def goal_pane(root, anchor_pos, with_progress, marks=False):
    """The level's goal (PopupGoalPane): the goal type's icon, the goal before the
    level or the progress reached against it after, and the restriction icons, each
    with its outline and tip."""
    path = root
    icons = [outlined(n, path + "/GoalIcon/" + n, s, (72, 72), (0, 0), active=False) for n, s in GOAL_ICONS]
    restrictions = [outlined(n, path + "/" + n, P + s, (50, 50), (100 + 56 * (i % 2), 22 - 44 * (i // 2)), active=False)
                    for i, (n, s) in enumerate((("NoBanish", "no_banish"), ("NoTrash", "no_trash"),
                                                ("NoExpire", "no_expire")))]
    if marks:
        restrictions = [marked(o, o["name"]) for o in restrictions]
    component = {"type": "PopupGoalPane", "goalTypeIcon": ref(path + "/GoalIcon"),
                 "goalPaneSimple": ref(path + "/Simple"), "goalSimpleTxt": ref(path + "/Simple/Value"),
                 "goalPaneFailed": ref(path + "/Failed"), "goalFailedProgressTxt": ref(path + "/Failed/Progress"),
                 "goalFailedTotalTxt": ref(path + "/Failed/Total"), "goalTooltipBtn": ref(path + "/GoalIcon")}
    for n in ("NoBanish", "NoTrash", "NoExpire"):
        low = n[0].lower() + n[1:]
        component[low + "Icon"] = ref(path + "/" + n)
        component[low + "Outline"] = ref(path + "/" + n)
        component[low + "IconTooltipBtn"] = ref(path + "/" + n)
    return obj("GoalPane", at((0.5, 1), (420, 96), anchor_pos), [
        image("ui_tile", [20, 20, 20, 20], raycastTarget=False), component], [
        obj("GoalIcon", at((0.5, 0.5), (72, 72), (-120, 0)), [
            {"type": "GoalTypeIcon", "icons": [ref(path + "/GoalIcon/" + n) for n, _ in GOAL_ICONS]},
            {"type": "Btn", "colorTint": False},
            {"type": "SimpleTextTooltipBtn", "btn": ref(path + "/GoalIcon"), "anchor": ref(path + "/GoalIcon")}],
            icons),
        obj("Simple", at((0.5, 0.5), (150, 56), (-10, 0)), [], [obj("Value", STRETCH, [text(None, 38)])],
            active=not with_progress),
        obj("Failed", at((0.5, 0.5), (170, 56), (-4, 0)), [], [
            obj("Progress", at((0, 0.5), (80, 56), (40, 0)), [text(None, 38, RED_TEXT, align="right")]),
            obj("Slash", at((0.5, 0.5), (20, 56), (0, 0)), [dict(text(None, 38), text="/")]),
            obj("Total", at((1, 0.5), (80, 56), (-40, 0)), [text(None, 38, align="left")])],
            active=with_progress),
    ] + restrictions)


BOOSTERS = (("SpeedBooster", "pi_speedBooster"), ("TimeBooster", "pi_timeBooster"), ("MoneyBooster", "pi_moneyBooster"))


def booster_pane(root, name, sprite, pos):
    """One booster of the start popup (StartLevelBoosterPane): the tile that toggles it,
    the check while it is on, its count, the buy mark when there is none, the lock
    (its tap tells when the booster comes) while unavailable."""
    path = root + name + "/"
    return obj(name, at((0.5, 1), (150, 150), pos), [
        {"type": "StartLevelBoosterPane", "mainBtn": ref(path + "Button"), "grayscaleGroup": [ref(path + "Button")],
         "tooltipAnchor": ref(path + "TooltipAnchor"), "lockIcon": ref(path + "Lock"), "plusIcon": ref(path + "Plus"),
         "checkIcon": ref(path + "Check"), "countObj": ref(path + "Count"), "countTxt": ref(path + "Count/Text"),
         "tooltipBtn": ref(path + "Lock")}], [
        obj("Button", STRETCH, [image("ui_tile", [20, 20, 20, 20]), {"type": "Btn"}, {"type": "Greyscale"}], [
            picture("Icon", sprite, (110, 110))]),
        picture("Check", "ui_check", (56, 56), (-10, -10), (1, 1), active=False),
        obj("Count", at((0.5, 0), (84, 42), (0, 0)), [image(P + "pill", [28, 28, 28, 28], raycastTarget=False)], [
            obj("Text", rect((0, 0), (1, 1), (0.5, 0.5), (-12, -6)), [text(None, 26)])]),
        picture("Plus", P + "plus", (52, 52), (-6, 6), (1, 0), active=False),
        obj("Lock", STRETCH, [{"type": "Image", "color": [0.35, 0.23, 0.1, 0.45]}, {"type": "Btn", "colorTint": False}], [
            picture("Icon", P + "lock", (70, 70))], active=False),
        obj("TooltipAnchor", at((0.5, 0), (10, 10), (0, -8))),
    ])


def difficulty(pos):
    """The red band of a hard level with its text (filled by code)."""
    return [obj("DifficultyBg", at((0.5, 1), (400, 44), pos),
                [image("ui_tile", [20, 20, 20, 20], color=[0.886, 0.333, 0.231, 1], raycastTarget=False)]),
            obj("Difficulty", at((0.5, 1), (380, 40), (pos[0], pos[1] - 2)), [text(None, 26, WHITE)])]


def free_life(pos):
    """The green band of a level that costs no life: a heart and its text (shown by code)."""
    return obj("FreeLife", at((0.5, 1), (500, 36), pos), [
        image("ui_tile", [20, 20, 20, 20], color=[0.424, 0.761, 0.29, 1], raycastTarget=False)], [
        picture("Heart", "hud/heart", (30, 30), (30, 0), (0, 0.5)),
        obj("Text", at((0.5, 0.5), (420, 32), (20, 0)), [text("StartLevelPopup.freeLife", 22, WHITE, min_size=18)]),
    ], active=False)


def start_level_popup(hard):
    name = "StartLevelPopup"
    p = name + "/Panel/"
    fields = {"titleTxt": ref(p + "TitleRibbon/Title"), "closeBtn": ref(p + "Close"),
              "boosterInfoBtn": ref(p + "BoosterInfo"), "upgradesBtn": ref(p + "Upgrades"),
              "upgradesBtnTooltipAnchor": ref(p + "Upgrades/TooltipAnchor"), "goalsTxt": ref(p + "GoalsLabel"),
              "popupGoalPane": ref(p + "GoalPane"),
              "boostersTxt": ref(p + "BoostersLabel"), "startBtn": ref(p + "Start"),
              "speedBoosterPane": ref(p + "SpeedBooster"), "timeBoosterPane": ref(p + "TimeBooster"),
              "moneyBoosterPane": ref(p + "MoneyBooster"), "doubleWinTag": ref(p + "DoubleWinTag")}
    children = [ribbon(p + "TitleRibbon/Title", None)]
    shift = 0
    if hard:
        fields["difficultyTxt"] = ref(p + "Difficulty")
        children += difficulty((0, -66))
        shift = -40
    else:
        # The first levels are hard by no measure; their band tells they cost no life.
        fields["freeLifeTag"] = ref(p + "FreeLife")
        children.append(free_life((0, -66)))
    # The goal row: the goal with its restrictions, and the upgrades beside it (its tip
    # hangs down over the boosters' heading).
    upgrades = button(p + "Upgrades", "Universal.upgrades", "ui_button", 220, (250, -214 + shift), (0.5, 1))
    upgrades["children"].append(obj("TooltipAnchor", at((0.25, 0), (10, 10), (0, -4))))
    children += [
        label("GoalsLabel", None, 28, (400, 40), (-100, -100 + shift)),
        goal_pane(p + "GoalPane", (-100, -172 + shift), False, marks=True),
        upgrades,
        label("BoostersLabel", None, 28, (400, 40), (0, -262 + shift)),
        round_button("BoosterInfo", P + "info", 52, (150, -262 + shift), (0.5, 1)),
    ] + [marked(booster_pane(p, n, s, (-190 + 190 * i, -372 + shift)), n) for i, (n, s) in enumerate(BOOSTERS)] + [
        obj("DoubleWinTag", at((1, 1), (120, 60), (-70, -100 + shift))),
        marked(button(p + "Start", None, "ui_button_primary", 360, (0, 30)), "Start"),
        close_button(),
    ]
    return popup(name, fields, children, (760, 620 if hard else 580))


def booster_info_popup():
    name = "BoosterInfoPopup"
    p = name + "/Panel/"
    rows = []
    for i, (n, sprite) in enumerate(BOOSTERS):
        y = -190 - 118 * i
        path = p + n + "/"
        rows.append(obj(n, at((0.5, 1), (640, 106), (0, y)), [
            image("ui_tile", [20, 20, 20, 20], raycastTarget=False),
            {"type": "BoosterInfoPane", "progressSlider": ref(path + "Bar"), "progressTxt": ref(path + "Progress"),
             "valueTxt": ref(path + "Value"), "descriptionTxt": ref(path + "Description")}], [
            picture("Icon", sprite, (86, 86), (58, 0), (0, 0.5)),
            obj("Description", at((0, 1), (320, 40), (280, -26)), [text(None, 26, align="left")]),
            # The bar: a slider nobody drags, its fill spanning the tokens' share.
            obj("Bar", at((0, 0), (330, 30), (285, 30)), [
                image("ui_slider_track", [14, 14, 14, 14], raycastTarget=False),
                {"type": "Slider", "fillRect": ref(path + "Bar/FillArea/Fill"), "interactable": False}], [
                obj("FillArea", rect((0, 0), (1, 1), (0.5, 0.5), (-8, -8)), [], [
                    obj("Fill", rect((0, 0), (0, 1), (0.5, 0.5), (0, 0)), [
                        image("ui_slider_fill", [10, 10, 10, 10], raycastTarget=False)])])]),
            obj("Value", at((1, 0), (140, 40), (-76, 30)), [text(None, 28)]),
            obj("Progress", at((1, 1), (170, 46), (-97, -26)), [text(None, 18, wrap=True)]),
        ]))
    return popup(name, {"closeBtn": ref(p + "Close"), "titleTxt": ref(p + "TitleRibbon/Title"),
                        "tokensDescriptionTxt": ref(p + "Tokens"), "speedBoosterPane": ref(p + "SpeedBooster"),
                        "timeBoosterPane": ref(p + "TimeBooster"), "moneyBoosterPane": ref(p + "MoneyBooster")}, [
        ribbon(p + "TitleRibbon/Title", None),
        label("Tokens", None, 26, (620, 70), (0, -100), wrap=True),
    ] + rows + [close_button()], (720, 530))


def buy_booster_popup():
    name = "BuyBoosterPopup"
    p = name + "/Panel/"
    icons = [picture(n, s, (150, 150), (0, -170), (0.5, 1), active=False)
             for n, s in (("Rocket", "pi_fireworks"), ("Genie", "pi_genie"), ("SpeedBooster", "pi_speedBooster"),
                          ("TimeBooster", "pi_timeBooster"), ("MoneyBooster", "pi_moneyBooster"))]
    return popup(name, {"rocketIcon": ref(p + "Rocket"), "genieIcon": ref(p + "Genie"),
                        "speedBoosterIcon": ref(p + "SpeedBooster"), "timeBoosterIcon": ref(p + "TimeBooster"),
                        "moneyBoosterIcon": ref(p + "MoneyBooster"), "purchaseBtn": ref(p + "Purchase"),
                        "titleTxt": ref(p + "TitleRibbon/Title"), "descriptionTxt": ref(p + "Description"),
                        "popupCloseBtn": ref(p + "Close")}, [
        ribbon(p + "TitleRibbon/Title", None),
        obj("Glow", at((0.5, 1), (200, 200), (0, -145)), [image("ui_tile", [20, 20, 20, 20], raycastTarget=False)]),
    ] + icons + [
        label("Description", None, 28, (520, 100), (0, -270), wrap=True),
        button(p + "Purchase", None, "ui_button_primary", 340, (0, 34)),
        close_button(),
    ], (620, 520))


CASCADE_IMAGES = (("Likes", "goal_icon_likes"), ("Smiles", "goal_icon_smiles"), ("Food", "Goal_icon_food"),
                  ("RoomCleaned", "Goal_icon_clean"), ("RoomColor", P + "room_color"))


def chance_icon(root, name, pos):
    """One reward of the offer: six pictures of which one shows, its count, and the
    button that shows its tip."""
    path = root + name + "/"
    pictures = [picture(n, s, (100, 100), (0, 6), active=False)
                for n, s in (("Speed", "pi_speedBooster"), ("Genie", "pi_genie"), ("Rocket", "pi_fireworks"),
                             ("Time", P + "clock"), ("Guests", P + "guests"), ("NewChance", P + "new_chance"))]
    return obj(name, at((0.5, 1), (140, 140), pos), [
        {"type": "SecondChanceIconComponent", "speed": ref(path + "Speed"), "genie": ref(path + "Genie"),
         "rocket": ref(path + "Rocket"), "time": ref(path + "Time"), "guests": ref(path + "Guests"),
         "newChance": ref(path + "NewChance"), "countTxt": ref(path + "Count"), "button": ref(path + "Button")}], [
        obj("Button", STRETCH, [image("ui_tile", [20, 20, 20, 20]), {"type": "Btn", "colorTint": False}]),
    ] + pictures + [
        obj("Count", at((0.5, 0), (170, 36), (0, -24)), [text(None, 24)], active=False),
    ])


def hud_pane(tree, path, anchor, pos):
    """One of the game's value panes placed at PATH."""
    pane = panes.place(tree, path)
    pane["name"] = path.rsplit("/", 1)[1]
    pane["rect"] = at(anchor, panes.PANE_SIZE, pos)
    return pane


def coins_pane(path, pos):
    """The game's coins pane, the target of the kept coins' flight; hidden until they fly."""
    pane = hud_pane(panes.coins_pane("0"), path, (0.5, 1), pos)
    pane["active"] = False
    return pane


def second_chance_popup():
    name = "SecondChancePopup"
    p = name + "/Panel/"
    g = p + "GiveUp/"
    fields = {
        "gemsPane": ref(p + "Gems"),
        "firstIcon": ref(p + "First"), "secondIcon": ref(p + "Second"), "thirdIcon": ref(p + "Third"),
        "firstPlusIcon": ref(p + "FirstPlus"), "secondPlusIcon": ref(p + "SecondPlus"),
        "titleTxt": ref(p + "TitleRibbon/Title"), "subTitleTxt": ref(p + "SubTitle"),
        "purchaseBtn": ref(p + "Purchase"), "closeBtn": ref(p + "Close"), "popupGoalPane": ref(p + "GoalPane"),
        "timerAnimator": ref(p + "Timer"), "timerTxt": ref(p + "Timer/Value"),
        "exitPopupTooltipTxt": ref(g + "Bubble/Text"),
        "exitMarathonIcon": ref(g + "Bubble/Marathon"), "exitMarathonIconLikes": ref(g + "Bubble/Marathon/Likes"),
        "exitMarathonIconSmiles": ref(g + "Bubble/Marathon/Smiles"),
        "exitMarathonIconValueTxt": ref(g + "Bubble/Marathon/Value"),
        "exitCascadeIcon": ref(g + "Bubble/Cascade"), "exitCascadeIconLikes": ref(g + "Bubble/Cascade/Likes"),
        "exitCascadeIconSmiles": ref(g + "Bubble/Cascade/Smiles"), "exitCascadeIconFood": ref(g + "Bubble/Cascade/Food"),
        "exitCascadeIconRoomCleaned": ref(g + "Bubble/Cascade/RoomCleaned"),
        "exitCascadeIconRoomColor": ref(g + "Bubble/Cascade/RoomColor"),
        "exitCascadeIconValueTxt": ref(g + "Bubble/Cascade/Value"),
        "giveUpView": ref(p + "GiveUp"), "zidudiAnimator": ref(p + "GiveUp"),
    }

    def event_icon(n, images, x):
        return obj(n, at((0.5, 0), (96, 96), (x, 56)), [image("ui_tile", [20, 20, 20, 20], raycastTarget=False)],
                   [picture(i, s, (70, 70), (0, 10), active=False) for i, s in images] + [
                       obj("Value", at((0.5, 0), (100, 34), (0, 2)), [text(None, 24)])], active=False)

    give_up = obj("GiveUp", STRETCH, [
        {"type": "Animator", "controllerAsset": "Animators/UI/SecondChanceZidudi.json"},
        {"type": "ObjectClipPlayer", "clipsAsset": "Animators/UI/SecondChanceZidudiClips.json"}], [
        # Over the offer's rows, under the title, the purchase button and the cross.
        obj("Cover", rect((0, 0), (1, 1), (0.5, 0.5), (-24, -236), (0, 6)),
            [image("ui_tile", [20, 20, 20, 20], color=[1, 0.96, 0.87, 1])]),
        picture("Zidudi", P + "zidudi", (170, 170), (-250, -66)),
        obj("Bubble", at((0.5, 0.5), (480, 220), (90, 20)), [image("ui/tooltip_body", [20, 20, 20, 20],
                                                                   raycastTarget=False)], [
            obj("Text", at((0.5, 1), (430, 100), (0, -56)), [text(None, 28, wrap=True)]),
            event_icon("Marathon", (("Likes", "goal_icon_likes"), ("Smiles", "goal_icon_smiles")), -70),
            event_icon("Cascade", CASCADE_IMAGES, 70),
        ]),
    ], active=False)
    timer = obj("Timer", at((1, 1), (96, 96), (-90, -168)), [
        image(P + "timer", preserveAspect=True, raycastTarget=False),
        {"type": "Animator", "controllerAsset": "Animators/UI/SecondChanceTimer.json"},
        {"type": "ObjectClipPlayer", "clipsAsset": "Animators/UI/SecondChanceTimerClips.json"}], [
        obj("Value", rect((0, 0), (1, 1), (0.5, 0.5), (-16, -16)), [text(None, 46, WHITE)])])
    # The game's gems pane, the target of the lesson's gem flight.
    gems = hud_pane(panes.gems_pane("0"), p + "Gems", (0, 1), (126, -168))
    gems["scale"] = [0.8, 0.8, 1]
    goal = goal_pane(p + "GoalPane", (0, -168), True)
    goal["rect"]["sizeDelta"] = [360, 90]
    y = -320
    icons = [chance_icon(p, "First", (-220, y)), picture("FirstPlus", P + "plus_sign", (56, 56), (-110, y), (0.5, 1)),
             chance_icon(p, "Second", (0, y)),
             picture("SecondPlus", P + "plus_sign", (56, 56), (110, y), (0.5, 1), active=False),
             chance_icon(p, "Third", (220, y))]
    return popup(name, fields, [
        ribbon(p + "TitleRibbon/Title", None),
        label("SubTitle", None, 28, (560, 44), (0, -84)),
        goal, *icons, gems, timer,
        give_up,
        button(p + "Purchase", None, "ui_button_primary", 380, (0, 34)),
        close_button(),
    ], (780, 560))


def level_lose_popup(hard):
    name = "LevelLosePopup"
    p = name + "/Panel/"
    fields = {"titleTxt": ref(p + "TitleRibbon/Title"), "goalsTxt": ref(p + "GoalsLabel"),
              "popupGoalPane": ref(p + "GoalPane"), "closeBtn": ref(p + "Close"), "retryBtn": ref(p + "Retry"),
              "upgradesBtn": ref(p + "Upgrades"), "rewardSource": ref(p + "GoalPane"), "coinsPane": ref(p + "Coins")}
    children = [ribbon(p + "TitleRibbon/Title", None),
                picture("Heart", P + "heart_empty", (110, 110), (0, -150), (0.5, 1))]
    shift = 0
    if hard:
        fields["difficultyTxt"] = ref(p + "Difficulty")
        children += difficulty((0, -226))
        shift = -40
    close = obj("Close", at((1, 1), (72, 72), (-14, -14)), [image("popups/close", preserveAspect=True),
                                                             {"type": "BtnText"}])
    children += [
        label("GoalsLabel", None, 28, (400, 40), (0, -230 + shift)),
        goal_pane(p + "GoalPane", (0, -300 + shift), True),
        coins_pane(p + "Coins", (0, -386 + shift)),
        button(p + "Upgrades", None, "ui_button", 260, (-150, 34)),
        button(p + "Retry", None, "ui_button_primary", 260, (150, 34)),
        close,
    ]
    return popup(name, fields, children, (700, 600 if hard else 560))


def no_lives_popup():
    name = "NoLivesPopup"
    p = name + "/Panel/"
    return popup(name, {"titleTxt": ref(p + "TitleRibbon/Title"), "descriptionTxt": ref(p + "Message"),
                        "nextLifeTxt": ref(p + "NextLife"),
                        "purchaseBtn": ref(p + "Purchase"), "advBtn": ref(p + "Advert"),
                        "popupCloseBtn": ref(p + "Close")}, [
        ribbon(p + "TitleRibbon/Title", None),
        picture("Heart", P + "heart_empty", (130, 130), (0, -150), (0.5, 1)),
        # the countdown to the life that comes by itself, under the empty heart
        label("NextLife", None, 30, (540, 40), (0, -222), color=RED_TEXT),
        label("Message", None, 26, (540, 84), (0, -268), wrap=True),
        button(p + "Advert", None, "ui_button", 360, (0, 124)),
        button(p + "Purchase", None, "ui_button_primary", 360, (0, 30)),
        close_button(),
    ], (640, 580))


def not_enough_coins_popup():
    name = "NotEnoughCoinsPopup"
    p = name + "/Panel/"
    return popup(name, {"titleTxt": ref(p + "TitleRibbon/Title"), "closeBtn": ref(p + "Close"),
                        "lackTitleTxt": ref(p + "LackTitle"), "lackCoinTxt": ref(p + "Lack/Value"),
                        "coinImage": ref(p + "Lack/Coin"), "purchaseTitleTxt": ref(p + "PurchaseTitle"),
                        "purchaseCoinTxt": ref(p + "Payment/Value"), "purchaseBtn": ref(p + "Purchase")}, [
        ribbon(p + "TitleRibbon/Title", None),
        label("LackTitle", None, 28, (520, 40), (0, -92)),
        obj("Lack", at((0.5, 1), (300, 110), (0, -172)), [image("ui_tile", [20, 20, 20, 20], raycastTarget=False)], [
            obj("Coin", at((0, 0.5), (80, 80), (60, 0)), [
                {"type": "CoinImage", "coin1": ref(p + "Lack/Coin/coin1"), "coin2": ref(p + "Lack/Coin/coin2")}], [
                picture("coin1", "coin1", (80, 80)), picture("coin2", "coin2", (80, 80), active=False)]),
            obj("Value", at((0.5, 0.5), (180, 60), (40, 0)), [text(None, 40, RED_TEXT)])]),
        label("PurchaseTitle", None, 28, (520, 40), (0, -270)),
        obj("Payment", at((0.5, 1), (460, 64), (0, -326)), [image(P + "pill", [28, 28, 28, 28], raycastTarget=False)], [
            obj("Value", rect((0, 0), (1, 1), (0.5, 0.5), (-30, -10)), [text(None, 32)])]),
        button(p + "Purchase", None, "ui_button_primary", 300, (0, 34)),
        close_button(),
    ], (620, 500))


def tip_templates():
    """The start popup's tips: the upgrades tip hangs down and right of the button,
    its arrow at its upper left; the booster tip hangs under the booster."""
    up_left = "FixedLeftUpTippedTooltip"
    top = "FlexibleTopTippedTooltip"
    out = {}
    for name, pivot, arrow_anchor in ((up_left, (0.12, 1), (0.12, 1)), (top, (0.5, 1), (0.5, 1))):
        out["Components/Tooltips/" + name] = {"objects": [tips.obj(name, tips.rect((0.5, 0.5), (0.5, 0.5), pivot,
                                                                                    (380, 126)), [
            {"type": "SimpleTextTooltip", "mainTxt": tips.ref(name + "/Body/Text")},
        ], [
            tips.obj("Body", tips.stretch((0, -tips.ARROW[1]), (0, -tips.ARROW[1] / 2)), [], [
                tips.bubble_bg(),
                tips.text("Text", tips.stretch((-36, -24)), 24, True),
            ]),
            tips.arrow(tips.rect(arrow_anchor, arrow_anchor, (0.5, 1), tips.ARROW)),
        ])]}
    return out


def scale_curve(path, keys):
    return [{"path": path, "property": prop, "keys": [list(k) for k in keys]} for prop in ("scaleX", "scaleY")]


def animators():
    timer = {
        "parameters": [{"name": "TimerAnimation", "type": "trigger"}],
        "defaultState": "Idle",
        "states": [{"name": "Idle", "duration": 1, "loop": True, "animation": "idle"},
                   {"name": "TimerAnimation", "duration": 0.4, "animation": "tick"}],
        "transitions": [{"from": "Idle", "to": "TimerAnimation", "conditions": [{"parameter": "TimerAnimation",
                                                                               "mode": "if"}]},
                        {"from": "TimerAnimation", "to": "TimerAnimation",
                         "conditions": [{"parameter": "TimerAnimation", "mode": "if"}]},
                        {"from": "TimerAnimation", "to": "Idle", "exitTime": 1}],
    }
    timer_clips = {"clips": [
        {"name": "idle", "duration": 1, "curves": scale_curve("", [(0, 1)])},
        {"name": "tick", "duration": 0.4, "curves": scale_curve("", [(0, 1.35), (0.15, 0.92), (0.4, 1)])},
    ]}
    zidudi = {
        "parameters": [{"name": "ShowZidudi", "type": "trigger"}, {"name": "HideZidudi", "type": "trigger"}],
        "defaultState": "Hidden",
        "states": [{"name": "Hidden", "duration": 1, "loop": True, "animation": "hidden"},
                   {"name": "Showing", "duration": 0.35, "animation": "show"},
                   {"name": "Shown", "duration": 1, "loop": True, "animation": "shown"}],
        "transitions": [
            {"from": "Hidden", "to": "Showing", "conditions": [{"parameter": "ShowZidudi", "mode": "if"}]},
            {"from": "Showing", "to": "Shown", "exitTime": 1},
            {"from": "Showing", "to": "Hidden", "conditions": [{"parameter": "HideZidudi", "mode": "if"}]},
            {"from": "Shown", "to": "Hidden", "conditions": [{"parameter": "HideZidudi", "mode": "if"}]},
        ],
    }
    zidudi_clips = {"clips": [
        {"name": "hidden", "duration": 1, "curves": [{"path": "Zidudi", "property": "y", "keys": [[0, -250]]}]
            + scale_curve("Bubble", [(0, 0.4)])},
        {"name": "show", "duration": 0.35, "curves": [
            {"path": "Zidudi", "property": "y", "keys": [[0, -250], [0.25, -54], [0.35, -66]]}]
            + scale_curve("Bubble", [(0, 0.4), (0.2, 1.06), (0.35, 1)])},
        {"name": "shown", "duration": 1, "curves": [
            {"path": "Zidudi", "property": "y", "keys": [[0, -66], [0.5, -60], [1, -66]]}]
            + scale_curve("Bubble", [(0, 1)])},
    ]}
    return {"Animators/UI/SecondChanceTimer": timer, "Animators/UI/SecondChanceTimerClips": timer_clips,
            "Animators/UI/SecondChanceZidudi": zidudi, "Animators/UI/SecondChanceZidudiClips": zidudi_clips}


def templates():
    t = {
        "Popups/StartLevelPopup": start_level_popup(False),
        "Popups/StartLevelHardPopup": start_level_popup(True),
        "Popups/BoosterInfoPopup": booster_info_popup(),
        "Popups/BuyBoosterPopup": buy_booster_popup(),
        "Popups/SecondChancePopup": highlight_table.apply_marks("Popups/SecondChancePopup", second_chance_popup()),
        "Popups/LevelLosePopup": level_lose_popup(False),
        "Popups/LevelLoseHardPopup": level_lose_popup(True),
        "Popups/NoLivesPopup": no_lives_popup(),
        "Popups/NotEnoughCoinsPopup": not_enough_coins_popup(),
    }
    t.update(tip_templates())
    t.update(animators())
    return t


def main():
    write_svgs(SPRITES, "popups/level", SVGS)
    write_if_changed(SHEET, dump({"sprites": {key: {} for key in sorted(SVGS)}}))
    for path, data in templates().items():
        write_if_changed(os.path.join(RESOURCES, path + ".json"), dump(data))


if __name__ == "__main__":
    main()
