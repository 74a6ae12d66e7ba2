#!/usr/bin/env python3
"""Writes the ad reel's popup (Popups/AdvReelPopup), in the look of the system popups
(make_popups.py: the cream panel, the title ribbon, the orange main button, the round
close cross):

- the strip of the reel's 20 slots, 200 units apart inside a masked window; each slot
  a card with its gem, coin (the current hotel's, CoinImage) or chest, its count, the
  golden glow of the current slot, the dimmed cover and green tick of a taken one;
- the slider under the slots, inside the strip, so that its numbered indicator for
  slot i (at 0.038 + 0.0488 * i of the slider) stands right under the slot;
- the time left in the reel's window, the coins and gems panes the rewards fly into,
  the description above the watch button and the text shown without it;
- its pictures (content/art/sprites/popups/adreel/) and their sprite list
  (content/art/sheets/adreel-popup.json).

Texts are given by key; the popup fills the ones that change."""

import os

import make_hud_panes as panes
from make_popups import (BROWN, CREAM, GOLD, GOLD_DARK, ORANGE, ORANGE_DARK, RED, RED_DARK, RESOURCES, SPRITES, TEAL,
                         TEAL_DARK, TEXT_BROWN, WHITE, button, close_button)
from popup_blocks import STRETCH, at, image, obj, picture, ref
import ui_blocks
from ui_blocks import dump, rect, svg
from tool_files import write_if_changed, write_svgs

HERE = os.path.dirname(os.path.abspath(__file__))
SHEET = os.path.join(HERE, "..", "art", "sheets", "adreel-popup.json")
P = "popups/adreel/"
GREEN = "#6CC24A"
GREEN_DARK = "#3F8A2A"
WOOD = "#B7793F"
WOOD_DARK = "#7E4E22"

SLOTS = 20
SPACING = 200          # between two slots' centres; the popup reads it from the first two
FIRST_SLOT_X = 880     # the first slot's centre from the strip's left end, its glow inside the window
SLIDER_STEP = 0.0488
SLIDER_FIRST = 0.038
SLIDER_WIDTH = SPACING / SLIDER_STEP
SLIDER_X = FIRST_SLOT_X - SLIDER_FIRST * SLIDER_WIDTH
STRIP_START_X = -760   # where the popup places the strip with the first slots in view
VIEW = (960, 330)
SLOT = (176, 212)
PANEL = (1040, 640)

# --- pictures ---------------------------------------------------------------

SVGS = {
    # the slot's card: cream with the warm outline and a darker foot
    P + "card": svg(
        '  <rect x="6" y="10" width="116" height="112" rx="20" fill="#E9D3A8" stroke="%s" stroke-width="4"/>\n'
        '  <rect x="6" y="6" width="116" height="108" rx="20" fill="%s" stroke="%s" stroke-width="4"/>\n'
        '  <rect x="16" y="14" width="96" height="10" rx="5" fill="#FFFFFF" opacity="0.7"/>'
        % (BROWN, CREAM, BROWN)),
    # the count's band at the card's foot
    P + "band": svg(
        '  <rect x="4" y="8" width="120" height="112" rx="26" fill="%s" stroke="%s" stroke-width="4"/>\n'
        '  <rect x="4" y="4" width="120" height="108" rx="26" fill="%s"/>' % (TEAL_DARK, BROWN, TEAL)),
    # the current slot's glow: golden rays round the card
    P + "glow": svg("\n".join(
        '  <path d="M64 64 L%.1f %.1f L%.1f %.1f Z" fill="%s" opacity="0.55"/>'
        % (64 + 62 * __import__("math").cos(a - 0.13), 64 + 62 * __import__("math").sin(a - 0.13),
           64 + 62 * __import__("math").cos(a + 0.13), 64 + 62 * __import__("math").sin(a + 0.13), GOLD)
        for a in [i * 0.5236 for i in range(12)])
        + '\n  <circle cx="64" cy="64" r="40" fill="%s" opacity="0.45"/>' % GOLD),
    # a taken slot's cover
    P + "taken": svg('  <rect x="6" y="6" width="116" height="116" rx="20" fill="#5A3A1A" opacity="0.35"/>'),
    # the green tick of a taken slot
    P + "check": svg(
        '  <circle cx="64" cy="68" r="52" fill="%s" stroke="%s" stroke-width="5"/>\n'
        '  <circle cx="64" cy="62" r="48" fill="%s"/>\n'
        '  <path d="M38 64 L56 82 L92 44" fill="none" stroke="%s" stroke-width="15" stroke-linecap="round" '
        'stroke-linejoin="round"/>' % (GREEN_DARK, BROWN, GREEN, CREAM)),
    # the chest: a wooden box with gold bands and a lock
    P + "chest": svg(
        '  <path d="M14 56 L14 44 A50 26 0 0 1 114 44 L114 56 Z" fill="%s" stroke="%s" stroke-width="4" '
        'stroke-linejoin="round"/>\n'
        '  <rect x="14" y="54" width="100" height="58" rx="8" fill="%s" stroke="%s" stroke-width="4"/>\n'
        '  <rect x="14" y="54" width="100" height="12" fill="%s"/>\n'
        '  <path d="M34 22 L34 112 M94 22 L94 112" stroke="%s" stroke-width="10"/>\n'
        '  <path d="M34 22 L34 112 M94 22 L94 112" stroke="%s" stroke-width="5"/>\n'
        '  <rect x="52" y="50" width="24" height="30" rx="6" fill="%s" stroke="%s" stroke-width="4"/>\n'
        '  <circle cx="64" cy="62" r="4" fill="%s"/>\n'
        '  <path d="M64 64 L64 72" stroke="%s" stroke-width="4" stroke-linecap="round"/>'
        % (WOOD, BROWN, WOOD, BROWN, WOOD_DARK, BROWN, GOLD, GOLD, BROWN, BROWN, BROWN)),
    # a slot's indicator under the slider: empty and filled
    P + "dot_empty": svg(
        '  <circle cx="64" cy="66" r="54" fill="#D9C39A" stroke="%s" stroke-width="6"/>\n'
        '  <circle cx="64" cy="62" r="48" fill="%s"/>' % (BROWN, CREAM)),
    P + "dot_filled": svg(
        '  <circle cx="64" cy="66" r="54" fill="%s" stroke="%s" stroke-width="6"/>\n'
        '  <circle cx="64" cy="62" r="48" fill="%s"/>\n'
        '  <path d="M34 46 A34 34 0 0 1 60 26" fill="none" stroke="%s" stroke-width="7" stroke-linecap="round" '
        'opacity="0.7"/>' % (ORANGE_DARK, BROWN, ORANGE, CREAM)),
    # the window's time: a small alarm clock
    P + "clock": svg(
        '  <path d="M22 30 L40 14 M106 30 L88 14" stroke="%s" stroke-width="12" stroke-linecap="round"/>\n'
        '  <circle cx="64" cy="70" r="46" fill="%s" stroke="%s" stroke-width="5"/>\n'
        '  <circle cx="64" cy="70" r="36" fill="%s"/>\n'
        '  <path d="M64 70 L64 46 M64 70 L82 80" stroke="%s" stroke-width="8" stroke-linecap="round"/>'
        % (BROWN, RED, BROWN, CREAM, BROWN)),
    # the watch button's film mark
    P + "film": svg(
        '  <rect x="10" y="26" width="108" height="76" rx="16" fill="%s" stroke="%s" stroke-width="5"/>\n'
        '  <path d="M52 46 L52 82 L84 64 Z" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>'
        % (CREAM, BROWN, RED, BROWN)),
}

# --- templates ----------------------------------------------------------------


def text(key, size, color=TEXT_BROWN, wrap=False):
    """The reel's texts say whether they wrap, on or off."""
    return ui_blocks.text(size, color, key=key, wrap=wrap)


def slot(root, i):
    """Slot i of the strip: a card whose contents the popup switches by the slot's kind."""
    name = "Slot%02d" % (i + 1)
    path = root + "/" + name
    coin = panes.place(panes.coin_image("Coin", (96, 96)), path + "/Coin")
    coin["rect"] = at((0.5, 0.5), (96, 96), (0, 22))
    return obj(name, at((0, 0.5), SLOT, (FIRST_SLOT_X + SPACING * i, 40)), [
        {"type": "AdvReelSlot", "gemImage": ref(path + "/Gem"), "chestImage": ref(path + "/Chest"),
         "coinImage": ref(path + "/Coin"), "text": ref(path + "/Band/Count"), "particle": ref(path + "/Glow"),
         "receivedStateObject": ref(path + "/Taken"), "checkMark": ref(path + "/Check"),
         "reward": ref(path + "/Reward")},
    ], [
        picture("Glow", P + "glow", (226, 226), active=False),
        obj("Card", STRETCH, [image(P + "card", [30, 30, 30, 30], raycastTarget=False)]),
        picture("Gem", "gem", (100, 100), (0, 22), active=False),
        coin,
        picture("Chest", P + "chest", (120, 120), (0, 22), active=False),
        obj("Band", at((0.5, 0), (150, 54), (0, 16), (0.5, 0)), [image(P + "band", [26, 26, 26, 26], raycastTarget=False)],
            [obj("Count", rect((0, 0), (1, 1), (0.5, 0.5), (-16, -8), (0, 2)), [text(None, 32, WHITE)])]),
        obj("Taken", STRETCH, [image(P + "taken", [30, 30, 30, 30], raycastTarget=False)], active=False),
        picture("Check", P + "check", (72, 72), (-14, -14), (1, 1), active=False),
        obj("Reward", at((0.5, 0.5), (10, 10), (0, 22))),
    ])


def indicator(root, i):
    name = "Dot%02d" % (i + 1)
    path = root + "/" + name
    x = (SLIDER_FIRST + SLIDER_STEP * i) * SLIDER_WIDTH
    return obj(name, at((0, 0.5), (52, 52), (x, 0)), [
        {"type": "AdvReelSliderIndicator", "indicatorText": ref(path + "/Number"), "emptyObj": ref(path + "/Empty"),
         "filledObj": ref(path + "/Filled")},
    ], [
        obj("Empty", STRETCH, [image(P + "dot_empty", preserveAspect=True, raycastTarget=False)]),
        obj("Filled", STRETCH, [image(P + "dot_filled", preserveAspect=True, raycastTarget=False)], active=False),
        obj("Number", rect((0, 0), (1, 1), (0.5, 0.5), (-10, -10), (0, 2)), [text(None, 24, TEXT_BROWN)]),
    ])


def slider(root):
    path = root + "/Slider"
    dots = path + "/Dots"
    return obj("Slider", at((0, 0.5), (SLIDER_WIDTH, 26), (SLIDER_X, -128), (0, 0.5)), [
        image("ui_slider_track", [12, 12, 12, 12], raycastTarget=False),
        {"type": "Slider", "value": 0, "interactable": False, "fillRect": ref(path + "/FillArea/Fill")},
    ], [
        obj("FillArea", rect((0, 0), (1, 1), (0.5, 0.5), (-8, -8)), [], [
            obj("Fill", rect((0, 0), (0, 1), (0.5, 0.5), (0, 0)), [
                image("ui_slider_fill", [10, 10, 10, 10], raycastTarget=False)])]),
        obj("Dots", STRETCH, [], [indicator(dots, i) for i in range(SLOTS)]),
    ])


def pane(tree, path, anchor, pos):
    placed = panes.place(tree, path)
    placed["rect"] = at(anchor, panes.PANE_SIZE, pos)
    placed["scale"] = [0.8, 0.8, 1]
    return placed


def watch_button(path):
    """The main button with the film mark before its label."""
    b = button(path, "AdvWatchPopup.watchBtn", "ui_button_primary", 400, (0, 24))
    b["children"][0]["rect"] = rect((0, 0), (1, 1), (0.5, 0.5), (-110, -18), (34, 3))
    b["children"].append(picture("Film", P + "film", (60, 60), (50, 4), (0, 0.5)))
    return b


def adv_reel_popup():
    name = "AdvReelPopup"
    p = name + "/Panel/"
    content = p + "View/Strip"
    width = FIRST_SLOT_X + SPACING * SLOTS
    strip = obj("Strip", at((0, 0.5), (width, VIEW[1]), (STRIP_START_X, 0), (0, 0.5)), [],
                [slot(content, i) for i in range(SLOTS)] + [slider(content)])
    fields = {
        "header": ref(p + "TitleRibbon/Title"), "timer": ref(p + "Timer/Text"),
        "watchAdDescription": ref(p + "WatchDescription"), "noBtnDescription": ref(p + "NoButtonDescription"),
        "slots": [ref(content + "/Slot%02d" % (i + 1)) for i in range(SLOTS)],
        "indicators": [ref(content + "/Slider/Dots/Dot%02d" % (i + 1)) for i in range(SLOTS)],
        "scrollContent": ref(content), "slider": ref(content + "/Slider"),
        "watchBtnText": ref(p + "Watch"), "closeBtn": ref(p + "Close"),
        "gemsPane": ref(p + "GemsPane"), "coinsPane": ref(p + "CoinsPane"),
    }
    children = [
        obj("TitleRibbon", at((0.5, 1), (560, 92), (0, 4)), [image("ui_ribbon", [60, 20, 60, 20])], [
            obj("Title", rect((0, 0), (1, 1), (0.5, 0.5), (-120, -34), (0, 6)), [text("AdvReelPopup.title", 34, WHITE)])]),
        pane(panes.coins_pane("0"), p + "CoinsPane", (0, 0), (130, 64)),
        pane(panes.gems_pane("0"), p + "GemsPane", (1, 0), (-130, 64)),
        obj("Timer", at((0.5, 1), (260, 48), (0, -104)), [image("hud/pane", [28, 28, 28, 28], raycastTarget=False)], [
            picture("Clock", P + "clock", (54, 54), (22, 2), (0, 0.5)),
            obj("Text", rect((0, 0), (1, 1), (0.5, 0.5), (-70, -8), (22, 0)), [text(None, 28)]),
        ]),
        # The window the strip moves in; its left edge is the strip's origin.
        obj("View", at((0.5, 0.5), VIEW, (-VIEW[0] / 2, 20), (0, 0.5)), [{"type": "RectMask2D"}], [strip]),
        obj("WatchDescription", at((0.5, 0), (700, 40), (0, 132)), [text(None, 30)]),
        obj("NoButtonDescription", at((0.5, 0), (560, 120), (0, 64)), [text(None, 30, wrap=True)]),
        watch_button(p + "Watch"),
        close_button(),
    ]
    return {"objects": [obj(name, STRETCH, [dict({"type": name}, **fields)], [
        obj("Panel", at((0.5, 0.5), PANEL), [image("ui_panel", [32, 34, 32, 30])], children)])]}


def main():
    write_svgs(SPRITES, "popups/adreel", SVGS)
    write_if_changed(SHEET, dump({"sprites": {key: {} for key in sorted(SVGS)}}))
    write_if_changed(os.path.join(RESOURCES, "Popups", "AdvReelPopup.json"), dump(adv_reel_popup()))


if __name__ == "__main__":
    main()
