#!/usr/bin/env python3
"""Writes the level-win screen: its two templates (Screen/LevelWin/LevelWinScreen and
the hard level's Screen/LevelWin/LevelWinHardScreen, which adds the hard caption and
the x2 bonus badge), the rays' turning animator, and the screen's pictures
(content/art/sprites/levelwin/, listed in content/art/sheets/levelwin.json).

The look is the system popups' (make_popups.py): the cream panel under a teal ribbon
with the title, the big counter with the region's coin, a row of goal tiles (likes,
smiles, rooms) and a row of restriction tiles (no guest sent away, nothing thrown
away, no order let expire), the teal "double it" button beside the orange "next"
one, over a dimmed hotel with turning light rays. The player's coins pane sits in
the top band; the coin the counter shows is the current region's, chosen by code.
Texts are given by key or filled by code."""

import math
import os

from make_popups import (BROWN, CREAM, GOLD, GOLD_DARK, ORANGE, ORANGE_DARK, RED, RED_DARK, RESOURCES, SPRITES, STRETCH,
                         TEAL, TEAL_DARK, TEXT_BROWN, WHITE, button, dump, image, obj, rect, ref, svg, text)
from tool_files import write_if_changed, write_svgs

HERE = os.path.dirname(os.path.abspath(__file__))
SHEET = os.path.normpath(os.path.join(HERE, "..", "art", "sheets", "levelwin.json"))

RED_TEXT = [0.886, 0.333, 0.231, 1]
RULE_HEIGHT = 90

# --- pictures ---------------------------------------------------------------


def rays():
    """Twelve soft cream rays from the centre, fading out towards the rim."""
    parts = ['  <defs><radialGradient id="fade" cx="50%" cy="50%" r="50%">'
             '<stop offset="0" stop-color="#FFF5DE" stop-opacity="0.55"/>'
             '<stop offset="1" stop-color="#FFF5DE" stop-opacity="0"/></radialGradient></defs>']
    for i in range(12):
        a = i * math.pi / 6
        d = math.pi / 30
        p = [(256, 256)]
        for s in (a - d, a + d):
            p.append((256 + 256 * math.cos(s), 256 + 256 * math.sin(s)))
        parts.append('  <path d="M%.1f %.1f L%.1f %.1f L%.1f %.1f Z" fill="url(#fade)"/>'
                     % (p[0] + p[1] + p[2]))
    return svg("\n".join(parts), 512)


def crossed(body):
    """A picture on a cream disc with the red bar across: a rule the level keeps."""
    return svg('  <circle cx="64" cy="66" r="56" fill="%s" stroke="%s" stroke-width="4"/>\n'
               '  <circle cx="64" cy="62" r="54" fill="%s" stroke="%s" stroke-width="4"/>\n%s\n'
               '  <circle cx="64" cy="62" r="46" fill="none" stroke="%s" stroke-width="10"/>\n'
               '  <path d="M32 30 L96 94" stroke="%s" stroke-width="10" stroke-linecap="round"/>'
               % (TEAL_DARK, BROWN, CREAM, BROWN, body, RED, RED))


PICTURES = {
    "levelwin/rays": rays(),
    # a guest walking out of the door
    "levelwin/no_banish": crossed(
        '  <rect x="40" y="26" width="40" height="70" rx="6" fill="%s" stroke="%s" stroke-width="4"/>\n'
        '  <circle cx="72" cy="62" r="4" fill="%s"/>\n'
        '  <circle cx="90" cy="44" r="9" fill="%s" stroke="%s" stroke-width="3"/>\n'
        '  <path d="M90 54 L88 76 M88 76 L80 92 M88 76 L98 92 M89 62 L78 68 M89 62 L100 66" '
        'stroke="%s" stroke-width="6" stroke-linecap="round" fill="none"/>'
        % (ORANGE, BROWN, BROWN, GOLD, BROWN, BROWN)),
    # a dish in the bin
    "levelwin/no_trash": crossed(
        '  <path d="M42 44 L86 44 L80 98 L48 98 Z" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>\n'
        '  <rect x="36" y="34" width="56" height="10" rx="4" fill="%s" stroke="%s" stroke-width="4"/>\n'
        '  <path d="M56 54 L56 88 M64 54 L64 88 M72 54 L72 88" stroke="%s" stroke-width="4" stroke-linecap="round"/>\n'
        '  <rect x="56" y="26" width="16" height="8" rx="3" fill="%s" stroke="%s" stroke-width="3"/>'
        % (TEAL, BROWN, TEAL_DARK, BROWN, TEAL_DARK, TEAL_DARK, BROWN)),
    # an hourglass run out
    "levelwin/no_expire": crossed(
        '  <path d="M44 28 L84 28 L84 34 Q84 54 66 62 Q84 70 84 90 L84 96 L44 96 L44 90 Q44 70 62 62 Q44 54 44 34 Z" '
        'fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>\n'
        '  <path d="M52 88 Q64 74 76 88 Z" fill="%s"/>\n'
        '  <rect x="38" y="22" width="52" height="8" rx="4" fill="%s" stroke="%s" stroke-width="3"/>\n'
        '  <rect x="38" y="94" width="52" height="8" rx="4" fill="%s" stroke="%s" stroke-width="3"/>'
        % (CREAM, BROWN, GOLD, ORANGE_DARK, BROWN, ORANGE_DARK, BROWN)),
    # the gold starburst behind the hard level's x2
    "levelwin/bonus_badge": svg("\n".join([
        '  <path d="%s" fill="%s" stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % (
            "M" + " L".join("%.1f %.1f" % (64 + (58 if i % 2 == 0 else 44) * math.cos(i * math.pi / 10 - math.pi / 2),
                                           64 + (58 if i % 2 == 0 else 44) * math.sin(i * math.pi / 10 - math.pi / 2))
                            for i in range(20)) + " Z", GOLD_DARK, BROWN),
        '  <circle cx="64" cy="62" r="40" fill="%s"/>' % GOLD,
        '  <path d="M40 44 Q48 32 62 30" stroke="%s" stroke-width="6" stroke-linecap="round" fill="none"/>' % CREAM])),
    # the counter's glint
    "levelwin/glint": svg(
        '  <path d="M32 2 Q35 29 62 32 Q35 35 32 62 Q29 35 2 32 Q29 29 32 2 Z" fill="#FFF3B8" stroke="%s" '
        'stroke-width="2"/>\n  <circle cx="32" cy="32" r="6" fill="#FFFFFF"/>' % GOLD_DARK, 64),
    # the tiles' coin plate
    "levelwin/plate": svg(
        '  <rect x="3" y="7" width="122" height="46" rx="20" fill="%s" stroke="%s" stroke-width="3"/>\n'
        '  <rect x="3" y="3" width="122" height="44" rx="20" fill="%s" stroke="%s" stroke-width="3"/>'
        % (GOLD_DARK, BROWN, "#FFE9A8", BROWN), 128).replace('height="128" viewBox="0 0 128 128"',
                                                                  'height="56" viewBox="0 0 128 56"'),
}

# --- templates ----------------------------------------------------------------

ROOT = "LevelWinScreen"
PANEL = ROOT + "/SafeArea/Root"


def coin_image(path):
    return {"type": "CoinImage", "coin1": ref(path + "/Coin1"), "coin2": ref(path + "/Coin2")}


def coin_pair(path, size):
    """The two regions' coins; code shows the current one."""
    return [obj("Coin1", rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (size, size)),
                [image("coin1", preserveAspect=True, raycastTarget=False)]),
            obj("Coin2", rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (size, size)),
                [image("coin2", preserveAspect=True, raycastTarget=False)], active=False)]


def confetti(name):
    """A burst of paper pieces over a tile, played once by code."""
    colours = ["yellow", "teal", "pink", "orange"]
    systems = []
    for i, (shape, colour) in enumerate((("square", colours[0]), ("strip", colours[1]), ("disc", colours[2]),
                                         ("strip", colours[3]))):
        systems.append(obj("Pieces%d" % i, rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (10, 10)), [
            {"type": "ParticleSystem", "duration": 0.4, "loop": False, "playOnAwake": False, "startLifetime": 1.1,
             "startSpeed": 260 + 30 * i, "startSize": 14, "gravity": 520, "maxParticles": 14, "rateOverTime": 34,
             "shape": "circle", "shapeRadius": 30, "endColor": [1, 1, 1, 0]},
            {"type": "UIParticleSystem", "sprite": "fx/confetti_%s_%s" % (shape, colour), "raycastTarget": False}]))
    return obj(name, STRETCH, [], systems, active=False)


def goal_tile(name, sprite, label):
    path = PANEL + "/Goals/" + name
    return obj(name, rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (190, 132)), [
        {"type": "CanvasGroup"},
        image("ui_tile", [20, 20, 20, 20]),
        {"type": "Btn", "colorTint": False},
        {"type": "LayoutElement", "preferredWidth": 190, "preferredHeight": 132},
        {"type": "LevelObjectiveTile", "selfGroup": ref(path), "tooltipBtn": ref(path),
         "progressPanel": ref(path + "/Progress"), "progressTxt": ref(path + "/Progress/Count"),
         "coinsPanel": ref(path + "/Coins"), "coinsTxt": ref(path + "/Coins/Count"),
         "coinIcon": ref(path + "/Coins/Coin"), "confettiFx": ref(path + "/Confetti")},
    ], [
        obj("Icon", rect((0.5, 1), (0.5, 1), (0, 1), (56, 56), (-83, -8)),
            [image(sprite, preserveAspect=True, raycastTarget=False)]),
        # what the tile counts, beside the icon; the count under it
        obj("Label", rect((0, 1), (1, 1), (0, 1), (-80, 26), (70, -8)),
            [dict(text(label, 22, TEXT_BROWN), alignment="left")]),
        obj("Progress", rect((0, 1), (1, 1), (0, 1), (-80, 36), (70, -34)), [], [
            obj("Count", STRETCH, [dict(text(None, 32, TEXT_BROWN), alignment="left")]),
        ]),
        obj("Coins", rect((0.5, 0), (0.5, 0), (0.5, 0), (160, 50), (0, 10)), [image("levelwin/plate", [20, 20, 20, 20])], [
            obj("Coin", rect((0, 0.5), (0, 0.5), (0.5, 0.5), (40, 40), (26, 2)), [coin_image(path + "/Coins/Coin")],
                coin_pair(path + "/Coins/Coin", 40)),
            obj("Count", rect((0, 0), (1, 1), (0, 0.5), (-56, -8), (50, 2)),
                [dict(text(None, 30, TEXT_BROWN), text="0")]),
        ]),
        confetti("Confetti"),
    ])


def rule_tile(name, sprite, label):
    path = PANEL + "/Rules/" + name
    return obj(name, rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (190, RULE_HEIGHT)), [
        {"type": "CanvasGroup"},
        image("ui_tile", [20, 20, 20, 20]),
        {"type": "Btn", "colorTint": False},
        {"type": "LayoutElement", "preferredWidth": 190, "preferredHeight": RULE_HEIGHT},
        {"type": "LevelObjectiveTile", "selfGroup": ref(path), "tooltipBtn": ref(path),
         "coinsPanel": ref(path + "/Coins"), "coinsTxt": ref(path + "/Coins/Count"),
         "coinIcon": ref(path + "/Coins/Coin"), "confettiFx": ref(path + "/Confetti")},
    ], [
        obj("Icon", rect((0, 1), (0, 1), (0, 1), (52, 52), (10, -6)),
            [image(sprite, preserveAspect=True, raycastTarget=False)]),
        obj("Coins", rect((1, 1), (1, 1), (1, 1), (112, 46), (-10, -9)), [image("levelwin/plate", [20, 20, 20, 20])], [
            obj("Coin", rect((0, 0.5), (0, 0.5), (0.5, 0.5), (34, 34), (22, 2)), [coin_image(path + "/Coins/Coin")],
                coin_pair(path + "/Coins/Coin", 34)),
            obj("Count", rect((0, 0), (1, 1), (0, 0.5), (-44, -8), (40, 2)), [dict(text(None, 28, TEXT_BROWN), text="0")]),
        ]),
        # the rule the level kept, under its icon and coins
        obj("Label", rect((0, 0), (1, 0), (0.5, 0), (-16, 26), (0, 6)), [text(label, 20, TEXT_BROWN)]),
        confetti("Confetti"),
    ])


def row(name, y, height, tiles):
    return obj(name, rect((0.5, 1), (0.5, 1), (0.5, 1), (640, height), (0, y)), [
        {"type": "HorizontalLayoutGroup", "spacing": 20, "childAlignment": "middleCenter",
         "childControlWidth": False, "childControlHeight": False,
         "childForceExpandWidth": False, "childForceExpandHeight": False}], tiles)


def level_win_screen(hard):
    counter = PANEL + "/Counter"
    fields = {
        "type": "LevelWinScreen", "root": ref(PANEL), "rootCanvasGroup": ref(ROOT), "topBorderUi": ref(ROOT + "/TopBorder"),
        "background": ref(ROOT + "/Background"), "titleTxt": ref(PANEL + "/Ribbon/Title"),
        "continueBtn": ref(PANEL + "/Buttons/Continue"), "watchAdsBtn": ref(PANEL + "/Buttons/WatchAds"),
        "coinsCounterPane": ref(counter),
        "likes": ref(PANEL + "/Goals/Likes"), "smiles": ref(PANEL + "/Goals/Smiles"), "rooms": ref(PANEL + "/Goals/Rooms"),
        "noBanish": ref(PANEL + "/Rules/NoBanish"), "noTrash": ref(PANEL + "/Rules/NoTrash"),
        "noExpire": ref(PANEL + "/Rules/NoExpire"),
        "coinsPaneSlot": ref(ROOT + "/TopBorder/SafeArea/CoinsPaneSlot"),
        "coinsFlyIconSource": ref(counter + "/Coin"), "coinsCounterFx": ref(counter + "/Glints"),
    }
    panel_children = [
        obj("Ribbon", rect((0.5, 1), (0.5, 1), (0.5, 0.5), (560, 92), (0, 4)), [image("ui_ribbon", [26, 24, 26, 24])], [
            obj("Title", rect((0, 0), (1, 1), (0.5, 0.5), (-60, -26), (0, 4)), [text(None, 40, WHITE)])]),
    ]
    counter_top = -70
    if hard:
        fields["difficultyTxt"] = ref(PANEL + "/Difficulty")
        fields["hardLevelBonusFx"] = ref(counter + "/Bonus")
        panel_children.append(obj("Difficulty", rect((0.5, 1), (0.5, 1), (0.5, 1), (460, 40), (0, -52)),
                                  [text(None, 28, RED_TEXT)]))
        counter_top = -92
    glints = [obj("Glint%d" % i, rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (10, 10), (0, 0)), [
        {"type": "ParticleSystem", "duration": 0.6, "loop": False, "playOnAwake": False, "startLifetime": 0.7,
         "startSpeed": 90 + 40 * i, "startSize": 26 - 6 * i, "maxParticles": 10, "rateOverTime": 14, "shape": "box",
         "shapeBox": [260, 70], "endColor": [1, 1, 1, 0]},
        {"type": "UIParticleSystem", "sprite": "levelwin/glint", "raycastTarget": False}]) for i in range(2)]
    counter_children = [
        obj("Coin", rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (84, 84), (-110, 0)), [coin_image(counter + "/Coin")],
            coin_pair(counter + "/Coin", 84)),
        obj("Money", rect((0.5, 0.5), (0.5, 0.5), (0, 0.5), (240, 90), (-58, 0)),
            [dict(text(None, 72, TEXT_BROWN), text="0", alignment="left")]),
        obj("Glints", STRETCH, [], glints, active=False),
    ]
    if hard:
        counter_children.append(obj("Bonus", rect((1, 0.5), (1, 0.5), (0.5, 0.5), (96, 96), (10, 6)),
                                    [image("levelwin/bonus_badge", preserveAspect=True, raycastTarget=False)],
                                    [obj("Times", STRETCH, [dict(text(None, 38, WHITE), text="×2")])], active=False))
    panel_children += [
        obj("Counter", rect((0.5, 1), (0.5, 1), (0.5, 1), (420, 100), (0, counter_top)), [
            image("ui_tile", [20, 20, 20, 20], color=[1, 0.97, 0.88, 1]),
            {"type": "Btn", "colorTint": False},
            {"type": "MoneyCounter", "moneyTxt": ref(counter + "/Money"), "tooltipBtn": ref(counter),
             "coinImage": ref(counter + "/Coin")}], counter_children),
        row("Goals", counter_top - 116, 132, [goal_tile("Likes", "goal_icon_likes", "LevelWinScreen.likes"),
                                               goal_tile("Smiles", "goal_icon_smiles", "LevelWinScreen.smiles"),
                                               goal_tile("Rooms", "goal_icon_rooms", "LevelWinScreen.rooms")]),
        row("Rules", counter_top - 262, RULE_HEIGHT, [rule_tile("NoBanish", "levelwin/no_banish", "LevelWinScreen.noBanish"),
                                                      rule_tile("NoTrash", "levelwin/no_trash", "LevelWinScreen.noTrash"),
                                                      rule_tile("NoExpire", "levelwin/no_expire", "LevelWinScreen.noExpire")]),
        obj("Buttons", rect((0.5, 0), (0.5, 0), (0.5, 0), (640, 80), (0, 30)), [
            {"type": "HorizontalLayoutGroup", "spacing": 30, "childAlignment": "middleCenter",
             "childControlWidth": False, "childControlHeight": False,
             "childForceExpandWidth": False, "childForceExpandHeight": False}], [
            button(PANEL + "/Buttons/WatchAds", None, "ui_button", 270, (0, 0)),
            button(PANEL + "/Buttons/Continue", None, "ui_button_primary", 270, (0, 0)),
        ]),
    ]
    height = 580 if hard else 560
    screen = obj(ROOT, STRETCH, [
        {"type": "Canvas", "overrideSorting": True, "sortingOrder": "popup"},
        {"type": "CanvasScaler", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5},
        {"type": "CanvasGroup"},
        fields,
    ], [
        obj("Background", STRETCH, [{"type": "CanvasGroup"}, {"type": "Image", "color": [0.09, 0.05, 0.02, 0.62]}], [
            obj("Rays", rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (1100, 1100), (0, 10)), [
                image("levelwin/rays", raycastTarget=False),
                {"type": "Animator", "controllerAsset": "Animators/UI/LevelWinRays.json"},
                {"type": "ObjectClipPlayer", "clipsAsset": "Animators/UI/LevelWinRaysClips.json"}]),
        ]),
        obj("SafeArea", STRETCH, [{"type": "SafeArea"}], [
            obj("Root", rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (700, height), (0, -24)),
                [image("ui_panel", [32, 34, 32, 30])], panel_children),
        ]),
        obj("TopBorder", STRETCH, [{"type": "CanvasGroup", "blocksRaycasts": True}], [
            obj("SafeArea", STRETCH, [{"type": "SafeArea"}], [
                obj("CoinsPaneSlot", rect((0, 1), (0, 1), (0, 1), (230, 64), (60, -14))),
            ]),
        ]),
    ])
    return {"objects": [screen]}


def animators():
    rays_controller = {"parameters": [], "defaultState": "Turn",
                       "states": [{"name": "Turn", "duration": 24, "loop": True, "animation": "turn"}],
                       "transitions": []}
    rays_clips = {"clips": [{"name": "turn", "duration": 24, "curves": [
        {"path": "", "property": "rotation", "keys": [[0, 0], [24, -360]]}]}]}
    return {"Animators/UI/LevelWinRays": rays_controller, "Animators/UI/LevelWinRaysClips": rays_clips}


def main():
    write_svgs(SPRITES, "levelwin", PICTURES)
    write_if_changed(SHEET, dump({"sprites": {key: {} for key in sorted(PICTURES)}}))
    templates = {"Screen/LevelWin/LevelWinScreen": level_win_screen(False),
                 "Screen/LevelWin/LevelWinHardScreen": level_win_screen(True)}
    templates.update(animators())
    for path, data in templates.items():
        write_if_changed(os.path.join(RESOURCES, path + ".json"), dump(data))


if __name__ == "__main__":
    main()
