#!/usr/bin/env python3
"""Writes the bank: its pictures (content/art/sprites/bank/), their sprite list
(content/art/sheets/bank.json) and the templates

- Popups/BankPopup: the dimming veil, the title ribbon, the gems pane at the top
  left, the close cross at the top right, and the body with the horizontal strip of
  slots (centred while it is narrower than the body, scrolled when wider);
- Popups/Bank/BankBigSlot: a pack - its name on a ribbon, the pack's picture, the gems,
  the other rewards as icons and the price button;
- Popups/Bank/BankSmallSlot: a pile of gems - its picture, the gems and the price
  button, half as tall, two to a pair holder (Popups/Bank/BankDoubleSlot);
- Popups/Bank/BankMoreBtn: the "more offers" button in the place of a small slot;
- Popups/Bank/BankSeasonPassSlot: the golden ticket, on a golden card, with its price,
  the discount sticker and the get button.

The slot pictures are ordered as the shop table's icon index counts them: the six gem
piles (0-5), then the six packs (6-11). Texts are given by key or filled by code
(prices come from the store, formatted by the purchase flow).

Run from anywhere: python3 content/tools/make_bank_popup.py (after make_hud_panes.py).
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from tool_files import write_if_changed, write_svgs  # noqa: E402
from make_hud_panes import NUMBERS_FONT, gems_pane, place  # noqa: E402
from ui_blocks import at, dump, image, obj, rect, refs, sliced, stretch, svg, text  # noqa: E402

CONTENT = os.path.dirname(HERE)
SPRITES = os.path.join(CONTENT, "art", "sprites")
SHEET = os.path.join(CONTENT, "art", "sheets", "bank.json")
RESOURCES = os.path.join(CONTENT, "resources")

from palette import (CREAM, GOLD, GOLD_DARK, ORANGE, ORANGE_DARK, OUTLINE, RED, RED_DARK, TEAL,  # noqa: E402
                     TEAL_DARK, TEXT_BROWN, WHITE)

# The bank's own tones: the card's lower band, the gems as the HUD's gem draws them,
# the crate's wood and the richest packs' purple.
CREAM_DARK = "#EAD9B5"
GEM = "#37C489"
GEM_LIGHT = "#5FE0A6"
GEM_DARK = "#1F9E6B"
GEM_LINE = "#1E3B2F"
WOOD = "#B7773D"
WOOD_DARK = "#8A5426"
PURPLE = "#8E5CC7"
PURPLE_DARK = "#623C92"


BIG = (260, 440)
SMALL = (240, 210)
HOLDER_SPACING = 20
SLOT_SPACING = 22
REWARD_SCALE = 0.5


# ---------------------------------------------------------------- pictures

def gem(cx, cy, s):
    """One gem as the HUD's gem draws it, centred at (cx, cy), s its half width."""
    def p(x, y):
        return "%.1f %.1f" % (cx + x * s / 27, cy + y * s / 27)
    outline = "M%s L%s L%s L%s L%s Z" % (p(-14, -22), p(14, -22), p(27, -7), p(0, 25), p(-27, -7))
    facets = "M%s L%s M%s L%s L%s L%s L%s M%s L%s L%s" % (
        p(-27, -7), p(27, -7), p(-14, -22), p(-8, -7), p(0, 25), p(8, -7), p(14, -22), p(-8, -7), p(0, -22), p(8, -7))
    width = max(1.5, 3 * s / 27)
    return "\n".join([
        f'  <path d="{outline}" fill="{GEM_DARK}" stroke="{GEM_LINE}" stroke-width="{width:.1f}" stroke-linejoin="round"/>',
        f'  <path d="M{p(-14, -22)} L{p(0, -22)} L{p(-8, -7)} L{p(-27, -7)} Z" fill="{GEM_LIGHT}"/>',
        f'  <path d="M{p(-8, -7)} L{p(8, -7)} L{p(0, 25)} Z" fill="{GEM}"/>',
        f'  <path d="{facets}" fill="none" stroke="{GEM_LINE}" stroke-width="{width * 0.66:.1f}" stroke-linejoin="round"/>',
        f'  <path d="{outline}" fill="none" stroke="{GEM_LINE}" stroke-width="{width:.1f}" stroke-linejoin="round"/>',
        f'  <path d="M{p(-18, -14)} L{p(-13, -19)}" stroke="#FFFFFF" stroke-width="{width:.1f}" stroke-linecap="round"/>',
    ])


def shadow(cx, cy, rx):
    return f'  <ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{rx * 0.18:.1f}" fill="{OUTLINE}" opacity="0.22"/>'


def gem_pile(n):
    """The gem piles, from a single gem to a heap in a wooden crate."""
    W, H = 200, 150
    parts = [shadow(100, 138, 80)]
    if n == 1:
        parts.append(gem(100, 82, 40))
    elif n == 2:
        parts += [gem(76, 90, 34), gem(124, 84, 38)]
    elif n == 3:
        parts += [gem(64, 96, 30), gem(136, 96, 30), gem(100, 70, 38)]
    elif n == 4:
        # a leather pouch spilling gems
        parts += [
            f'  <path d="M58 132 C40 96 60 62 84 56 L116 56 C140 62 160 96 142 132 Z" fill="{WOOD}" stroke="{OUTLINE}"'
            f' stroke-width="4" stroke-linejoin="round"/>',
            f'  <path d="M66 128 C54 100 68 72 88 66 L112 66 C132 72 146 100 134 128 Z" fill="#C98B4E"/>',
            f'  <path d="M80 56 L120 56 L112 44 L88 44 Z" fill="{WOOD_DARK}" stroke="{OUTLINE}" stroke-width="4"'
            f' stroke-linejoin="round"/>',
            gem(86, 36, 20), gem(114, 34, 22), gem(100, 22, 18), gem(40, 122, 18), gem(162, 124, 16)]
    elif n == 5:
        # a wooden crate heaped with gems
        parts += [gem(62, 58, 24), gem(100, 46, 28), gem(138, 58, 24), gem(82, 40, 18), gem(120, 38, 18),
                  f'  <rect x="36" y="70" width="128" height="64" rx="8" fill="{WOOD}" stroke="{OUTLINE}" stroke-width="4"/>',
                  f'  <rect x="36" y="70" width="128" height="14" rx="6" fill="{WOOD_DARK}"/>',
                  f'  <path d="M36 102 L164 102 M78 84 L78 134 M122 84 L122 134" stroke="{WOOD_DARK}" stroke-width="4"/>',
                  f'  <rect x="36" y="70" width="128" height="64" rx="8" fill="none" stroke="{OUTLINE}" stroke-width="4"/>']
    else:
        # a mine cart brimming over
        parts += [gem(48, 52, 22), gem(80, 36, 26), gem(116, 34, 28), gem(150, 50, 22), gem(98, 20, 18),
                  gem(64, 62, 18), gem(134, 62, 18),
                  f'  <path d="M26 66 L174 66 L160 124 L40 124 Z" fill="{TEAL_DARK}" stroke="{OUTLINE}" stroke-width="4"'
                  f' stroke-linejoin="round"/>',
                  f'  <path d="M34 76 L166 76 L158 112 L42 112 Z" fill="{TEAL}"/>',
                  f'  <circle cx="64" cy="128" r="13" fill="#6B7380" stroke="{OUTLINE}" stroke-width="4"/>',
                  f'  <circle cx="136" cy="128" r="13" fill="#6B7380" stroke="{OUTLINE}" stroke-width="4"/>',
                  f'  <circle cx="64" cy="128" r="4" fill="{CREAM}"/><circle cx="136" cy="128" r="4" fill="{CREAM}"/>']
    return svg("\n".join(parts), W, H)


def gift(box, box_dark, ribbon, ribbon_dark, gems_on_top, sparkle=False, crown=False):
    """A pack: a wrapped box with a bow, gems peeking over its lid."""
    parts = [shadow(100, 140, 82)]
    tops = [(70, 46, 18), (100, 38, 22), (130, 46, 18)][:gems_on_top]
    parts += [gem(x, y, s) for x, y, s in tops]
    parts += [
        f'  <rect x="34" y="62" width="132" height="74" rx="8" fill="{box}" stroke="{OUTLINE}" stroke-width="4"/>',
        f'  <rect x="34" y="118" width="132" height="18" rx="6" fill="{box_dark}"/>',
        f'  <rect x="26" y="50" width="148" height="26" rx="7" fill="{box}" stroke="{OUTLINE}" stroke-width="4"/>',
        f'  <rect x="26" y="66" width="148" height="10" rx="4" fill="{box_dark}"/>',
        f'  <rect x="88" y="50" width="24" height="86" fill="{ribbon}" stroke="{OUTLINE}" stroke-width="4"/>',
        f'  <rect x="106" y="52" width="6" height="82" fill="{ribbon_dark}"/>',
        f'  <path d="M100 52 C84 30 60 34 66 46 C70 54 86 54 100 52 Z" fill="{ribbon}" stroke="{OUTLINE}" stroke-width="4"'
        f' stroke-linejoin="round"/>',
        f'  <path d="M100 52 C116 30 140 34 134 46 C130 54 114 54 100 52 Z" fill="{ribbon}" stroke="{OUTLINE}" stroke-width="4"'
        f' stroke-linejoin="round"/>',
        f'  <circle cx="100" cy="52" r="8" fill="{ribbon_dark}" stroke="{OUTLINE}" stroke-width="4"/>',
        f'  <rect x="34" y="62" width="132" height="74" rx="8" fill="none" stroke="{OUTLINE}" stroke-width="4"/>',
    ]
    if crown:
        parts.append(f'  <path d="M78 28 L84 10 L94 22 L100 6 L106 22 L116 10 L122 28 Z" fill="{GOLD}" stroke="{OUTLINE}"'
                     f' stroke-width="4" stroke-linejoin="round"/>')
    if sparkle:
        for x, y in ((22, 30), (178, 26), (172, 96)):
            parts.append(f'  <path d="M{x} {y - 10} L{x + 3} {y - 3} L{x + 10} {y} L{x + 3} {y + 3} L{x} {y + 10} L{x - 3} {y + 3}'
                         f' L{x - 10} {y} L{x - 3} {y - 3} Z" fill="{GOLD}" stroke="{OUTLINE}" stroke-width="2.5"'
                         f' stroke-linejoin="round"/>')
    return svg("\n".join(parts), 200, 150)


def card(fill, band, line=OUTLINE):
    return svg(f'  <rect x="4" y="6" width="120" height="118" rx="22" fill="{OUTLINE}" opacity="0.25"/>\n'
               f'  <rect x="4" y="2" width="120" height="118" rx="22" fill="{fill}" stroke="{line}" stroke-width="4"/>\n'
               f'  <path d="M6 86 L122 86 L122 98 A20 20 0 0 1 102 118 L26 118 A20 20 0 0 1 6 98 Z" fill="{band}"/>\n'
               f'  <rect x="4" y="2" width="120" height="118" rx="22" fill="none" stroke="{line}" stroke-width="4"/>')


def ticket():
    notch = f'  <circle cx="10" cy="60" r="14" fill="{CREAM}"/><circle cx="190" cy="60" r="14" fill="{CREAM}"/>'
    return svg(
        shadow(100, 134, 80) + "\n"
        f'  <g transform="rotate(-8 100 70)">\n'
        f'  <rect x="10" y="18" width="180" height="96" rx="12" fill="{GOLD}" stroke="{OUTLINE}" stroke-width="4"/>\n'
        f'  <rect x="10" y="92" width="180" height="22" rx="8" fill="{GOLD_DARK}"/>\n'
        f'  <rect x="24" y="30" width="152" height="72" rx="8" fill="none" stroke="{GOLD_DARK}" stroke-width="4"'
        f' stroke-dasharray="8 6"/>\n'
        f'  <path d="M100 40 L108 58 L128 60 L113 73 L118 92 L100 82 L82 92 L87 73 L72 60 L92 58 Z" fill="{CREAM}"'
        f' stroke="{OUTLINE}" stroke-width="4" stroke-linejoin="round"/>\n'
        f'  <rect x="10" y="18" width="180" height="96" rx="12" fill="none" stroke="{OUTLINE}" stroke-width="4"/>\n'
        + notch.replace('cy="60"', 'cy="66"') + "\n  </g>", 200, 150)


SVGS = {
    "bank/card": card(CREAM, CREAM_DARK),
    "bank/card_gold": card("#FFE49A", GOLD),
    "bank/ribbon": svg(
        f'  <path d="M4 20 L24 20 L24 96 L12 108 L4 96 Z" fill="{TEAL_DARK}" stroke="{OUTLINE}" stroke-width="4"'
        f' stroke-linejoin="round"/>\n'
        f'  <path d="M252 20 L232 20 L232 96 L244 108 L252 96 Z" fill="{TEAL_DARK}" stroke="{OUTLINE}" stroke-width="4"'
        f' stroke-linejoin="round"/>\n'
        f'  <rect x="16" y="8" width="224" height="84" rx="14" fill="{TEAL}" stroke="{OUTLINE}" stroke-width="4"/>\n'
        f'  <rect x="16" y="70" width="224" height="22" rx="8" fill="{TEAL_DARK}"/>\n'
        f'  <rect x="16" y="8" width="224" height="84" rx="14" fill="none" stroke="{OUTLINE}" stroke-width="4"/>', 256, 112),
    "bank/badge": svg(
        f'  <rect x="6" y="10" width="180" height="56" rx="28" fill="{RED}" stroke="{OUTLINE}" stroke-width="4"/>\n'
        f'  <rect x="6" y="46" width="180" height="20" rx="10" fill="{RED_DARK}"/>\n'
        f'  <rect x="6" y="10" width="180" height="56" rx="28" fill="none" stroke="{OUTLINE}" stroke-width="4"/>', 192, 72),
    "bank/sticker": svg(
        f'  <path d="M64 4 L76 20 L96 14 L98 34 L118 40 L108 58 L122 74 L104 84 L106 104 L86 104 L76 122 L64 108'
        f' L52 122 L42 104 L22 104 L24 84 L6 74 L20 58 L10 40 L30 34 L32 14 L52 20 Z" fill="{RED}" stroke="{OUTLINE}"'
        f' stroke-width="4" stroke-linejoin="round"/>\n'
        f'  <circle cx="64" cy="64" r="36" fill="{RED_DARK}" opacity="0.35"/>'),
    "bank/dots": svg(
        f'  <circle cx="22" cy="32" r="12" fill="{CREAM}" stroke="{OUTLINE}" stroke-width="3"/>\n'
        f'  <circle cx="64" cy="32" r="12" fill="{CREAM}" stroke="{OUTLINE}" stroke-width="3" opacity="0.8"/>\n'
        f'  <circle cx="106" cy="32" r="12" fill="{CREAM}" stroke="{OUTLINE}" stroke-width="3" opacity="0.6"/>', 128, 64),
    "bank/more": svg(
        f'  <circle cx="64" cy="66" r="50" fill="{TEAL_DARK}" stroke="{OUTLINE}" stroke-width="4"/>\n'
        f'  <circle cx="64" cy="62" r="46" fill="{TEAL}"/>\n'
        f'  <path d="M50 34 L80 62 L50 90" fill="none" stroke="{OUTLINE}" stroke-width="18" stroke-linecap="round"'
        f' stroke-linejoin="round"/>\n'
        f'  <path d="M50 34 L80 62 L50 90" fill="none" stroke="{CREAM}" stroke-width="10" stroke-linecap="round"'
        f' stroke-linejoin="round"/>'),
    "bank/ticket": ticket(),
}
for i in range(1, 7):
    SVGS["bank/gems_%d" % i] = gem_pile(i)
PACK_LOOKS = [
    (TEAL, TEAL_DARK, ORANGE, ORANGE_DARK, 1, False, False),
    (ORANGE, ORANGE_DARK, TEAL, TEAL_DARK, 2, False, False),
    (RED, RED_DARK, GOLD, GOLD_DARK, 3, False, False),
    (PURPLE, PURPLE_DARK, GOLD, GOLD_DARK, 3, True, False),
    (GOLD, GOLD_DARK, RED, RED_DARK, 3, True, False),
    (GEM_DARK, "#16724D", GOLD, GOLD_DARK, 3, True, True),
]
for i, look in enumerate(PACK_LOOKS, 1):
    SVGS["bank/pack_%d" % i] = gift(*look)
ICONS = ["gems_%d" % i for i in range(1, 7)] + ["pack_%d" % i for i in range(1, 7)]


# ---------------------------------------------------------------- template helpers

def price_button(ref, size, y):
    """The orange price button; its label is the store's price, the dots wait for it."""
    return obj("Buy", at((0.5, 0), (0.5, 0), size, (0, y)), [
        sliced("ui_button_primary", 24, raycast=True), {"type": "BtnText", "buttonText": ref("Buy/Label")},
    ], [
        obj("Label", stretch((-28, -18), (0, 3)), [text(32, WHITE, value="", font=NUMBERS_FONT)]),
        obj("Dots", at((0.5, 0.5), (0.5, 0.5), (72, 36), (0, 3)), [image("bank/dots")]),
    ])


def pack_icons(ref, size, y):
    return obj("PackIcon", at((0.5, 1), (0.5, 1), size, (0, y)), [
        {"type": "IconsSet", "icons": [ref("PackIcon/" + name) for name in ICONS]},
    ], [obj(name, stretch(), [image("bank/" + name)], active=i == 0) for i, name in enumerate(ICONS)])


def badge(size, position):
    return obj("Badge", at((1, 1), (1, 1), size, position), [image("bank/badge")], [
        obj("Label", stretch((-24, -22), (0, 4)), [text(22, WHITE, key="Universal.bestPrice")])], active=False)


def layout(size):
    return {"type": "LayoutElement", "preferredWidth": size[0], "preferredHeight": size[1], "minWidth": size[0],
            "minHeight": size[1]}


# ---------------------------------------------------------------- slots

def big_slot():
    name = "BankBigSlot"
    ref = refs(name)
    w, h = BIG
    return {"objects": [obj(name, at((0, 0.5), (0.5, 0.5), BIG), [
        layout(BIG), {"type": "CanvasGroup"},
        {"type": "BankSlot", "titleText": ref("Title/Label"), "badge": ref("Badge"), "badgeText": ref("Badge/Label"),
         "rewardsPanel": ref("Rewards"), "gemsText": ref("Gems"), "slotPackIcon": ref("PackIcon"),
         "buyBtn": ref("Buy"), "loadingDots": ref("Buy/Dots")},
    ], [
        obj("Card", stretch(), [sliced("bank/card", 40)]),
        obj("Title", at((0.5, 1), (0.5, 0.5), (w + 12, 62), (0, -24)), [image("bank/ribbon", preserveAspect=False)], [
            obj("Label", stretch((-64, -26), (0, 6)), [text(26, WHITE, value="")])]),
        pack_icons(ref, (180, 128), -54),
        obj("Gems", at((0.5, 1), (0.5, 1), (w - 30, 46), (0, -182)),
            [text(36, TEXT_BROWN, value="", font=NUMBERS_FONT)]),
        obj("Rewards", at((0.5, 1), (0.5, 1), (4 * 96 + 3 * 8, 2 * 112 + 6), (0, -230)), [
            {"type": "GridLayoutGroup", "cellSize": [96, 112], "spacing": [8, 6], "childAlignment": "upperCenter",
             "constraint": "fixedColumnCount", "constraintCount": 4},
        ], scale=REWARD_SCALE),
        badge((150, 56), (12, 14)),
        price_button(ref, (w - 40, 72), 16),
    ])]}


def small_slot():
    name = "BankSmallSlot"
    ref = refs(name)
    w, h = SMALL
    return {"objects": [obj(name, at((0.5, 1), (0.5, 1), SMALL), [
        layout(SMALL), {"type": "CanvasGroup"},
        {"type": "BankSlot", "badge": ref("Badge"), "badgeText": ref("Badge/Label"), "gemsText": ref("Gems"),
         "slotPackIcon": ref("PackIcon"), "buyBtn": ref("Buy"), "loadingDots": ref("Buy/Dots")},
    ], [
        obj("Card", stretch(), [sliced("bank/card", 40)]),
        pack_icons(ref, (124, 80), -8),
        obj("Gems", at((0.5, 1), (0.5, 1), (w - 30, 36), (0, -88)),
            [text(30, TEXT_BROWN, value="", font=NUMBERS_FONT)]),
        badge((130, 48), (10, 12)),
        price_button(ref, (w - 44, 60), 12),
    ])]}


def double_slot():
    """The pair holder: two small slots one above the other. Its sample slot shows the
    place in the editor and is removed when the bank fills the holder."""
    name = "BankDoubleSlot"
    return {"objects": [obj(name, at((0, 0.5), (0.5, 0.5), (SMALL[0], BIG[1])), [
        layout((SMALL[0], BIG[1])),
        {"type": "VerticalLayoutGroup", "spacing": HOLDER_SPACING, "childAlignment": "upperCenter",
         "childControlWidth": False, "childControlHeight": False,
         "childForceExpandWidth": False, "childForceExpandHeight": False},
    ], [obj("Sample", at((0.5, 1), (0.5, 1), SMALL), [layout(SMALL), sliced("bank/card", 40)])])]}


def more_button():
    name = "BankMoreBtn"
    ref = refs(name)
    return {"objects": [obj(name, at((0.5, 1), (0.5, 1), SMALL), [
        layout(SMALL), {"type": "CanvasGroup"}, sliced("bank/card", 40, raycast=True),
        {"type": "BtnText", "buttonText": ref("Label")},
    ], [
        obj("Arrow", at((0.5, 1), (0.5, 1), (96, 96), (0, -16)), [image("bank/more")]),
        obj("Label", at((0.5, 0), (0.5, 0), (SMALL[0] - 30, 70), (0, 16)),
            [dict(text(28, TEXT_BROWN, key="BankPopup.nextBtn.text"), wrap=True)]),
    ])]}


def season_pass_slot():
    name = "BankSeasonPassSlot"
    ref = refs(name)
    w, h = BIG
    return {"objects": [obj(name, at((0, 0.5), (0.5, 0.5), BIG), [
        layout(BIG), {"type": "CanvasGroup"},
        {"type": "BankSeasonPassWrapperSlot", "titleTxt": ref("Title/Label"), "priceTxt": ref("Price"),
         "saleValueTxt": ref("Sale/Label"), "saleSticker": ref("Sale"), "loadingDots": ref("Dots"),
         "actionBtn": ref("Get")},
    ], [
        obj("Card", stretch(), [sliced("bank/card_gold", 40)]),
        obj("Title", at((0.5, 1), (0.5, 0.5), (w + 12, 62), (0, -24)), [image("bank/ribbon", preserveAspect=False)], [
            obj("Label", stretch((-64, -26), (0, 6)), [text(26, WHITE, key="SeasonPassScreen.goldenTicket")])]),
        obj("Ticket", at((0.5, 1), (0.5, 1), (220, 165), (0, -66)), [image("bank/ticket")]),
        obj("Price", at((0.5, 1), (0.5, 1), (w - 30, 52), (0, -250)),
            [text(38, TEXT_BROWN, value="", font=NUMBERS_FONT)]),
        obj("Dots", at((0.5, 1), (0.5, 1), (80, 40), (0, -256)), [image("bank/dots")]),
        obj("Sale", at((1, 1), (0.5, 0.5), (96, 96), (-30, -80)), [image("bank/sticker")], [
            obj("Label", stretch((-26, -30)), [text(26, WHITE, value="", font=NUMBERS_FONT)])], active=False,
            rotation=12),
        obj("Get", at((0.5, 0), (0.5, 0), (w - 40, 78), (0, 18)), [
            sliced("ui_button_primary", 24, raycast=True), {"type": "BtnText", "buttonText": ref("Get/Label")},
        ], [obj("Label", stretch((-28, -18), (0, 3)), [text(32, WHITE, key="Universal.get")])]),
    ])]}


# ---------------------------------------------------------------- the popup

ROOT = "BankPopup"


def bank_popup():
    ref = refs(ROOT)
    win = "SafeArea/Window"
    body = win + "/Body"
    scroll = body + "/Scroll"
    content = scroll + "/Content"
    pane = place(gems_pane("0"), ROOT + "/" + win + "/GemsPane")
    # Below the title's height, so that the two never meet on a narrow screen.
    pane["rect"] = at((0, 1), (0, 1), pane["rect"]["sizeDelta"], (36, -100))
    pane["scale"] = [0.85, 0.85, 1]
    return {"objects": [obj(ROOT, stretch(), [
        {"type": "Canvas", "overrideSorting": True, "sortingOrder": "popup"},
        {"type": "CanvasScaler", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5},
        {"type": "CanvasGroup"},
        {"type": "BankPopup", "blackVeil": ref("BlackVeil"), "selfGroup": ref(win), "gemsPane": ref(win + "/GemsPane"),
         "closeBtn": ref(win + "/Close"), "titleTxt": ref(win + "/Title/Label"), "secretButton": ref(win + "/Secret"),
         "slotsContainer": ref(content), "bodyRect": ref(body), "scrollRect": ref(scroll), "contentRect": ref(content)},
    ], [
        obj("BlackVeil", stretch(), [{"type": "Image", "color": [0, 0, 0, 0.5], "raycastTarget": True}]),
        obj("SafeArea", stretch(), [{"type": "SafeArea"}], [
            obj("Window", stretch(), [{"type": "CanvasGroup"}], [
                obj("Title", at((0.5, 1), (0.5, 1), (440, 96), (0, -6)), [image("hotels/ribbon")], [
                    obj("Label", stretch((-110, -36), (0, 4)), [dict(text(42, WHITE, key="BankPopup.title"), wrap=False)])]),
                # The developer's hidden test purchase: five taps on the title's left end.
                obj("Secret", at((0.5, 1), (0.5, 1), (90, 80), (-200, -10)), [
                    {"type": "Image", "color": [1, 1, 1, 0], "raycastTarget": True},
                    {"type": "Btn", "colorTint": False, "playSound": False}]),
                pane,
                obj("Close", at((1, 1), (0.5, 0.5), (76, 76), (-54, -52)), [
                    image("popups/close", raycast=True), {"type": "Btn"}]),
                obj("Body", rect((0, 0), (1, 1), (0.5, 0.5), (-60, -150), (0, -60)), [], [
                    obj("Scroll", stretch(), [
                        {"type": "RectMask2D"},
                        {"type": "ScrollRect", "content": ref(content), "viewport": ref(scroll),
                         "horizontal": True, "vertical": False, "movementType": "elastic"},
                        {"type": "Image", "color": [1, 1, 1, 0], "raycastTarget": True},
                    ], [
                        obj("Content", rect((0, 0), (0, 1), (0, 0.5), (0, 0)), [
                            {"type": "HorizontalLayoutGroup", "spacing": SLOT_SPACING, "padding": [8, 8, 0, 0],
                             "childAlignment": "middleLeft", "childControlWidth": False, "childControlHeight": False,
                             "childForceExpandWidth": False, "childForceExpandHeight": False},
                            {"type": "ContentSizeFitter", "horizontalFit": "preferredSize"},
                        ]),
                    ]),
                ]),
            ]),
        ]),
    ])]}


def main():
    write_svgs(SPRITES, "bank", SVGS)
    write_if_changed(SHEET, dump({"sprites": {key: {} for key in sorted(SVGS)}}))
    write_if_changed(os.path.join(RESOURCES, "Popups", "BankPopup.json"), dump(bank_popup()))
    for name, data in (("BankBigSlot", big_slot()), ("BankSmallSlot", small_slot()), ("BankDoubleSlot", double_slot()),
                       ("BankMoreBtn", more_button()), ("BankSeasonPassSlot", season_pass_slot())):
        write_if_changed(os.path.join(RESOURCES, "Popups", "Bank", name + ".json"), dump(data))


if __name__ == "__main__":
    main()
