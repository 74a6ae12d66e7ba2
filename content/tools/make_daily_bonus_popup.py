#!/usr/bin/env python3
"""Writes the daily bonus popup (Popups/DailyBonusPopup), in the look of the system
popups (make_popups.py): the cream panel under its title ribbon, the five days of
the streak as tiles (day, gift picture, reward, the check of a collected day, the
gold frame of the day in play, the crack of a lost streak), the receptionist Zidudi
in the corner who smiles, looks sad over a lost streak and is scared by the
start-over warning, the collect button, or the start-over and advert buttons, and
the panel's own gems and coins panes above it. Also:

- the stage's animator (Animators/UI/DailyBonusStage: triggers "open", "close",
  "done", "ZidudiScared", "startOver", "slot1".."slot5"; booleans "ZidudiSad" and
  "startOverPopup") and each day's (Animators/UI/DailySlot: boolean "broken",
  triggers "recovery" and "reset"), with their clips;
- the pictures (content/art/sprites/popups/daily/) and their sprite list
  (content/art/sheets/daily-bonus.json).

Texts are given by key; code fills the ones with values."""

import os

from make_popups import (BROWN, CREAM, GOLD, GOLD_DARK, ORANGE, RED, RESOURCES, SPRITES, STRETCH, TEAL, TEAL_DARK,
                         WHITE, button, dump, image, obj, rect, ref, svg)
from popup_blocks import at, label, picture, ribbon, text
from popup_blocks import popup_template as popup
from tool_files import write_if_changed, write_svgs

HERE = os.path.dirname(os.path.abspath(__file__))
SHEET = os.path.join(HERE, "..", "art", "sheets", "daily-bonus.json")
P = "popups/daily/"
SKIN = "#F2C9A0"
DAYS = 5

# --- pictures ---------------------------------------------------------------


def coin(cx, cy, r):
    return ('  <circle cx="%d" cy="%d" r="%d" fill="%s" stroke="%s" stroke-width="4"/>\n'
            '  <circle cx="%d" cy="%d" r="%d" fill="%s"/>\n'
            '  <path d="M%d %d L%d %d" stroke="%s" stroke-width="4" stroke-linecap="round"/>\n'
            % (cx, cy + 3, r, GOLD_DARK, BROWN, cx, cy, r - 5, GOLD, cx, cy - r // 2, cx, cy + r // 2, GOLD_DARK))


def gem(cx, cy, s):
    """The game's green gem (content/art/sprites/gem.svg), s wide, centred."""
    k = s / 54.0
    t = lambda coords: " ".join("%.1f,%.1f" % (cx + (x - 32) * k, cy + (y - 33) * k) for x, y in coords)
    outline = t([(18, 10), (46, 10), (59, 25), (32, 57), (5, 25)])
    return ('  <polygon points="%s" fill="#1F9E6B" stroke="#1E3B2F" stroke-width="4" stroke-linejoin="round"/>\n'
            '  <polygon points="%s" fill="#5FE0A6"/>\n'
            '  <polygon points="%s" fill="#37C489"/>\n'
            '  <polyline points="%s" fill="none" stroke="#1E3B2F" stroke-width="2.5" stroke-linejoin="round"/>\n'
            '  <polygon points="%s" fill="none" stroke="#1E3B2F" stroke-width="4" stroke-linejoin="round"/>\n'
            % (outline, t([(18, 10), (32, 10), (24, 25), (5, 25)]), t([(24, 25), (40, 25), (32, 57)]),
               t([(5, 25), (59, 25), (40, 25), (46, 10), (40, 25), (32, 57), (24, 25), (18, 10), (24, 25), (32, 10),
                  (40, 25)]), outline))


def chest(body_colour, lid_colour):
    return ('  <rect x="14" y="58" width="100" height="56" rx="10" fill="%s" stroke="%s" stroke-width="5"/>\n'
            '  <path d="M14 62 Q14 26 64 26 Q114 26 114 62 Z" fill="%s" stroke="%s" stroke-width="5" '
            'stroke-linejoin="round"/>\n'
            '  <rect x="54" y="52" width="20" height="28" rx="5" fill="%s" stroke="%s" stroke-width="4"/>\n'
            '  <path d="M14 86 L114 86" stroke="%s" stroke-width="4"/>'
            % (body_colour, BROWN, lid_colour, BROWN, GOLD, BROWN, BROWN))


def zidudi(eyes, mouth, extra=""):
    """The receptionist's head in his teal cap, with a mood."""
    return svg(
        '  <path d="M18 128 Q20 92 64 90 Q108 92 110 128 Z" fill="%s" stroke="%s" stroke-width="4"/>\n'
        '  <circle cx="64" cy="58" r="38" fill="%s" stroke="%s" stroke-width="4"/>\n'
        '  <path d="M26 50 Q30 14 64 14 Q98 14 102 50 Z" fill="%s" stroke="%s" stroke-width="4" '
        'stroke-linejoin="round"/>\n'
        '  <rect x="60" y="8" width="8" height="10" rx="3" fill="%s"/>\n%s\n%s\n%s'
        % (TEAL_DARK, BROWN, SKIN, BROWN, TEAL, BROWN, GOLD, eyes, mouth, extra), 128)


DOTS = '  <circle cx="50" cy="64" r="4.5" fill="%s"/><circle cx="78" cy="64" r="4.5" fill="%s"/>' % (BROWN, BROWN)
SVGS = {
    # the gifts of the five days, growing from a coin stack to the full chest
    P + "day1": svg(coin(64, 86, 26) + coin(64, 66, 26) + coin(64, 46, 26)),
    P + "day2": svg(gem(64, 66, 48)),
    P + "day3": svg(coin(40, 84, 24) + coin(40, 62, 24) + gem(84, 62, 38)),
    P + "day4": svg(gem(42, 70, 34) + gem(86, 60, 40)),
    P + "day5": svg(chest("#B5742F", "#D38B3A") + coin(30, 30, 16) + gem(98, 22, 22) + coin(64, 18, 14)),
    # the day in play's gold frame, the crack over a lost day
    P + "frame": svg(
        '  <rect x="5" y="5" width="118" height="118" rx="22" fill="none" stroke="%s" stroke-width="10"/>\n'
        '  <rect x="5" y="5" width="118" height="118" rx="22" fill="none" stroke="%s" stroke-width="4"/>'
        % (GOLD, GOLD_DARK)),
    P + "crack": svg(
        '  <path d="M70 6 L54 40 L74 58 L48 88 L66 104 L56 124" fill="none" stroke="%s" stroke-width="10" '
        'stroke-linejoin="round" stroke-linecap="round"/>\n'
        '  <path d="M70 6 L54 40 L74 58 L48 88 L66 104 L56 124" fill="none" stroke="#C9CED6" stroke-width="4" '
        'stroke-linejoin="round" stroke-linecap="round"/>' % BROWN),
    P + "check": svg(
        '  <circle cx="64" cy="68" r="52" fill="#3F8A2A" stroke="%s" stroke-width="5"/>\n'
        '  <circle cx="64" cy="62" r="48" fill="#6CC24A"/>\n'
        '  <path d="M38 64 L58 84 L92 44" fill="none" stroke="%s" stroke-width="14" stroke-linecap="round" '
        'stroke-linejoin="round"/>' % (BROWN, CREAM)),
    # the receptionist: smiling, sad over a lost streak, scared by the warning
    P + "zidudi_happy": zidudi(DOTS, '  <path d="M50 80 Q64 92 78 80" fill="none" stroke="%s" stroke-width="4" '
                                     'stroke-linecap="round"/>' % BROWN),
    P + "zidudi_sad": zidudi(
        DOTS + '\n  <path d="M42 54 L56 58 M86 54 L72 58" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % BROWN,
        '  <path d="M52 86 Q64 76 76 86" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % BROWN,
        '  <path d="M84 70 Q88 78 84 82 Q80 78 84 70 Z" fill="#8FD3F4" stroke="%s" stroke-width="2"/>' % BROWN),
    P + "zidudi_scared": zidudi(
        '  <circle cx="50" cy="62" r="8" fill="#FFFFFF" stroke="%s" stroke-width="3"/>'
        '<circle cx="50" cy="62" r="3" fill="%s"/>\n'
        '  <circle cx="78" cy="62" r="8" fill="#FFFFFF" stroke="%s" stroke-width="3"/>'
        '<circle cx="78" cy="62" r="3" fill="%s"/>' % (BROWN, BROWN, BROWN, BROWN),
        '  <ellipse cx="64" cy="84" rx="8" ry="10" fill="%s"/>' % BROWN,
        '  <path d="M104 40 L114 34 M106 52 L118 52" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % RED),
}

# --- templates ----------------------------------------------------------------

SLOT_W, SLOT_H, SLOT_GAP = 160, 236, 18
ZIDUDI_Y = -195  # his seat at the panel's lower left; the clips move him from there


def day_slot(root, day):
    name = "Day%d" % day
    path = root + name + "/"
    x = (day - 3) * (SLOT_W + SLOT_GAP)
    return obj(name, at((0.5, 0.5), (SLOT_W, SLOT_H), (x, 6)), [
        image("ui_tile", [20, 20, 20, 20]), {"type": "Btn", "colorTint": False},
        {"type": "Animator", "controllerAsset": "Animators/UI/DailySlot.json"},
        {"type": "ObjectClipPlayer", "clipsAsset": "Animators/UI/DailySlotClips.json"},
        {"type": "DailySlot", "animator": ref(root + name), "dayTxt": ref(path + "Day"),
         "rewardActiveTxt": ref(path + "RewardActive"), "rewardInactiveTxt": ref(path + "RewardInactive"),
         "mainBtn": ref(root + name), "activeDay": ref(path + "Frame"), "checkIcon": ref(path + "Check"),
         "coinImages": ref(path + "Coin"), "dailyIcon": ref(path + "Icon")}], [
        # The day in play: its gold frame and the orange pill under its reward.
        obj("Frame", STRETCH, [], [
            obj("Outline", rect((0, 0), (1, 1), (0.5, 0.5), (18, 18)), [
                image(P + "frame", [30, 30, 30, 30], raycastTarget=False)]),
            obj("Pill", at((0.5, 0), (SLOT_W + 6, 50), (0, 20)), [
                image("ui_button_primary", [24, 24, 24, 24], raycastTarget=False)])], active=False),
        label("Day", None, 28, (SLOT_W - 16, 40), (0, -22)),
        picture("Icon", P + "day%d" % day, (112, 112), (0, 12)),
        # The coin the gift is paid in, as the hotel shows it (hidden: the texts carry it).
        obj("Coin", at((0.5, 0.5), (1, 1)), [
            {"type": "CoinImage", "coin1": ref(path + "Coin/coin1"), "coin2": ref(path + "Coin/coin2")}], [
            picture("coin1", "coin1", (1, 1), active=False), picture("coin2", "coin2", (1, 1), active=False)]),
        obj("RewardInactive", at((0.5, 0), (SLOT_W - 12, 44), (0, 22)), [text(None, 24)]),
        obj("RewardActive", at((0.5, 0), (SLOT_W - 10, 42), (0, 24)), [text(None, 26, WHITE)]),
        picture("Check", P + "check", (58, 58), (-4, -4), (1, 1), active=False),
        picture("Crack", P + "crack", (120, 180), (0, 0), active=False),
    ])


def start_over_panel(root):
    path = root + "StartOver/"
    return obj("StartOver", at((0.5, 0.5), (DAYS * (SLOT_W + SLOT_GAP) + 20, SLOT_H + 64), (0, 10)), [
        image("ui_panel", [32, 34, 32, 30]),
        {"type": "DailyBonusStartOverPopup", "warningTxt": ref(path + "Warning"),
         "dailyIconContainer": ref(path + "Icon"), "rewardCountTxt": ref(path + "Reward")}], [
        obj("Icon", at((0, 0.5), (150, 150), (140, 0))),
        obj("Warning", at((0.5, 1), (640, 120), (90, -34), pivot=(0.5, 1)), [text(None, 30, wrap=True)]),
        obj("Reward", at((0.5, 0), (640, 60), (90, 40)), [text(None, 36)]),
    ], active=False)


def daily_bonus_popup():
    name = "DailyBonusPopup"
    p = name + "/Panel/"
    days = [day_slot(p + "Days/", d) for d in range(1, DAYS + 1)]
    broken = p + "Broken/"
    adv = button(broken + "Advert", None, "ui_button_primary", 330, (175, 30))
    adv["components"].append({"type": "CanvasGroup"})
    zidudi_face = [picture(n, P + "zidudi_" + n.lower(), (150, 150), active=(n == "Happy"))
                   for n in ("Happy", "Sad", "Scared")]
    result = popup(name, {
        "stageAnimator": ref(p[:-1]), "gemsPaneSlot": ref(p + "GemsSlot"), "coinsPaneSlot": ref(p + "CoinsSlot"),
        "dailyBonusPanes": [ref(p + "Days/Day%d" % d) for d in range(1, DAYS + 1)],
        "titleTxt": ref(p + "TitleRibbon/Title"), "descriptionTxt": ref(p + "Description"),
        "brokenButtonsPane": ref(p + "Broken"), "collectBtn": ref(p + "Collect"),
        "startOverBtn": ref(broken + "StartOver"), "advBtn": ref(broken + "Advert"),
        "advBtnCanvasGroup": ref(broken + "Advert"), "startOverPopup": ref(p + "StartOver")}, [
        ribbon(p + "TitleRibbon/Title", None),
        label("Description", None, 28, (760, 48), (0, -88)),
        obj("Days", at((0.5, 0.5), (DAYS * (SLOT_W + SLOT_GAP), SLOT_H + 30), (0, 4)), [], days),
        start_over_panel(p),
        obj("Zidudi", at((0.5, 0.5), (150, 150), (-405, ZIDUDI_Y)), [], zidudi_face),
        button(p + "Collect", None, "ui_button_primary", 360, (0, 30)),
        obj("Broken", rect((0.5, 0), (0.5, 0), (0.5, 0), (720, 110), (0, 0)), [], [
            button(broken + "StartOver", None, "ui_button", 330, (-175, 30)), adv], active=False),
        obj("GemsSlot", at((0, 1), (214, 64), (150, 36))),
        obj("CoinsSlot", at((1, 1), (214, 64), (-150, 36))),
    ], (960, 540))
    panel = result["objects"][0]["children"][0]
    panel["components"] += [{"type": "Animator", "controllerAsset": "Animators/UI/DailyBonusStage.json"},
                            {"type": "ObjectClipPlayer", "clipsAsset": "Animators/UI/DailyBonusStageClips.json"}]
    return result


# --- animators ------------------------------------------------------------------


def curve(path, prop, keys):
    return {"path": path, "property": prop, "keys": [list(k) for k in keys]}


def scale(path, keys):
    return [curve(path, "scaleX", keys), curve(path, "scaleY", keys)]


def faces(happy, sad, scared):
    return [curve("Zidudi/Happy", "active", [(0, happy)]), curve("Zidudi/Sad", "active", [(0, sad)]),
            curve("Zidudi/Scared", "active", [(0, scared)])]


def trigger(name):
    return {"name": name, "type": "trigger"}


def when(parameter, mode="if"):
    return [{"parameter": parameter, "mode": mode}]


def stage_animator():
    slots = ["slot%d" % d for d in range(1, DAYS + 1)]
    params = [trigger(t) for t in ("open", "close", "done", "ZidudiScared", "startOver")] + \
        [trigger(s) for s in slots] + [{"name": "ZidudiSad", "type": "bool"}, {"name": "startOverPopup", "type": "bool"}]
    states = [
        {"name": "Idle", "duration": 1, "loop": True, "animation": "idle"},
        {"name": "Opening", "duration": 0.5, "animation": "opening"},
        {"name": "Sad", "duration": 1.2, "loop": True, "animation": "sad"},
        {"name": "Scared", "duration": 0.6, "loop": True, "animation": "scared"},
        {"name": "StartOver", "duration": 2.0 / 3.0, "animation": "startOver"},
        {"name": "Done", "duration": 0.8, "loop": True, "animation": "done"},
        {"name": "Closing", "duration": 0.5, "animation": "closing"},
    ] + [{"name": "Slot%d" % d, "duration": 0.6, "animation": "slot%d" % d} for d in range(1, DAYS + 1)]
    transitions = [
        {"from": "any", "to": "Opening", "conditions": when("open")},
        {"from": "Opening", "to": "Idle", "exitTime": 1},
        # Back from a slot's pulse, he is still scared while the warning is up.
        {"from": "Idle", "to": "Scared", "conditions": when("startOverPopup")},
        {"from": "Idle", "to": "Sad", "conditions": when("ZidudiSad")},
        {"from": "Sad", "to": "Idle", "conditions": when("ZidudiSad", "ifNot")},
        {"from": "any", "to": "Scared", "conditions": when("ZidudiScared")},
        {"from": "Scared", "to": "Idle", "conditions": when("startOverPopup", "ifNot")},
        {"from": "any", "to": "StartOver", "conditions": when("startOver")},
        {"from": "StartOver", "to": "Idle", "exitTime": 1},
        {"from": "any", "to": "Done", "conditions": when("done")},
        {"from": "any", "to": "Closing", "conditions": when("close")},
    ]
    for d in range(1, DAYS + 1):
        transitions += [{"from": "any", "to": "Slot%d" % d, "conditions": when("slot%d" % d)},
                        {"from": "Slot%d" % d, "to": "Idle", "exitTime": 1}]
    controller = {"parameters": params, "defaultState": "Idle", "states": states, "transitions": transitions}
    clips = [
        {"name": "idle", "duration": 1, "curves": faces(1, 0, 0) + scale("Zidudi", [(0, 1), (0.5, 1.03), (1, 1)])},
        {"name": "opening", "duration": 0.5, "curves": faces(1, 0, 0) + scale("Zidudi", [(0, 0.3), (0.35, 1.1), (0.5, 1)])},
        {"name": "sad", "duration": 1.2, "curves": faces(0, 1, 0) + [
            curve("Zidudi", "y", [(0, ZIDUDI_Y), (0.6, ZIDUDI_Y - 6), (1.2, ZIDUDI_Y)])]},
        {"name": "scared", "duration": 0.6, "curves": faces(0, 0, 1) + [
            curve("Zidudi", "rotation", [(0, 0), (0.15, 6), (0.3, 0), (0.45, -6), (0.6, 0)])]},
        {"name": "startOver", "duration": 2.0 / 3.0, "curves": faces(0, 0, 1) + scale("Days", [
            (0, 1), (0.3, 0.9), (0.6667, 1)])},
        {"name": "done", "duration": 0.8, "curves": faces(1, 0, 0) + [
            curve("Zidudi", "y", [(0, ZIDUDI_Y), (0.3, ZIDUDI_Y + 26), (0.6, ZIDUDI_Y), (0.8, ZIDUDI_Y)])]},
        {"name": "closing", "duration": 0.5, "curves": scale("Zidudi", [(0, 1), (0.5, 0.4)])},
    ] + [{"name": "slot%d" % d, "duration": 0.6, "curves": faces(1, 0, 0) + scale(
        "Days/Day%d" % d, [(0, 1), (0.25, 1.14), (0.45, 0.96), (0.6, 1)])} for d in range(1, DAYS + 1)]
    return controller, {"clips": clips}


def slot_animator():
    controller = {
        "parameters": [{"name": "broken", "type": "bool"}, trigger("recovery"), trigger("reset")],
        "defaultState": "Normal",
        "states": [{"name": "Normal", "duration": 1, "loop": True, "animation": "normal"},
                   {"name": "Broken", "duration": 1.4, "loop": True, "animation": "broken"},
                   {"name": "Recovery", "duration": 0.5, "animation": "recovery"}],
        "transitions": [
            {"from": "any", "to": "Normal", "conditions": when("reset")},
            {"from": "Normal", "to": "Broken", "conditions": when("broken")},
            {"from": "Broken", "to": "Recovery", "conditions": when("recovery")},
            {"from": "Broken", "to": "Normal", "conditions": when("broken", "ifNot")},
            {"from": "Recovery", "to": "Normal", "exitTime": 1},
        ],
    }
    clips = {"clips": [
        {"name": "normal", "duration": 1, "curves": [curve("Crack", "active", [(0, 0)])] + scale("Icon", [(0, 1)])},
        {"name": "broken", "duration": 1.4, "curves": [curve("Crack", "active", [(0, 1)]),
                                                       curve("Icon", "rotation", [(0, -4), (0.7, 4), (1.4, -4)])]},
        {"name": "recovery", "duration": 0.5, "curves": [curve("Crack", "active", [(0, 0)]),
                                                         curve("Icon", "rotation", [(0, 0)])]
            + scale("Icon", [(0, 0.6), (0.3, 1.2), (0.5, 1)])},
    ]}
    return controller, clips


def templates():
    stage, stage_clips = stage_animator()
    slot, slot_clips = slot_animator()
    return {"Popups/DailyBonusPopup": daily_bonus_popup(),
            "Animators/UI/DailyBonusStage": stage, "Animators/UI/DailyBonusStageClips": stage_clips,
            "Animators/UI/DailySlot": slot, "Animators/UI/DailySlotClips": slot_clips}


def main():
    write_svgs(SPRITES, "popups/daily", SVGS)
    write_if_changed(SHEET, dump({"sprites": {key: {} for key in sorted(SVGS)}}))
    for path, data in templates().items():
        write_if_changed(os.path.join(RESOURCES, path + ".json"), dump(data))


if __name__ == "__main__":
    main()
