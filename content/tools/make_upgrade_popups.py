#!/usr/bin/env python3
"""Writes the hotel upgrades popup and the upgrade-ready popup, in the look of the
system popups (make_popups.py: the cream panel, the title ribbon, the orange main
button, the teal second one, the round close cross):

- Popups/UpgradePopup: the coins and gems panes at the top, the list of upgrades at the
  left, and at the right the selected upgrade's name, its picture with the info button,
  its property bars and one of the purchase, delivery and locked panels;
- Components/UpgradePopupItemBtn: one upgrade of the list with its tier points and its
  marks (recommended, on its way, last tier, locked);
- Popups/UpgradeReadyPopup: the message, the strip of arrived pictures with its arrows,
  the description bubble and the receive button;
- Components/UpgradeImages/HotelNN: the pictures of every upgrade of hotel NN at every
  tier, drawn from the hotel's own station, room and item pictures;
- Components/Tooltips/UpgradeInfoTooltip: the bubble of an upgrade's description;
- their pictures (content/art/sprites/popups/upgrades/) and their sprite list
  (content/art/sheets/upgrade-popups.json).

Texts are given by key; code fills the ones with values.

Run from anywhere: python3 content/tools/make_upgrade_popups.py
"""

import copy
import csv
import functools
import json
import math
import os

import highlight_table
import make_popups
import make_tooltips as tips
from make_hotel_places import STATIONS
from make_hud_panes import coins_pane, gems_pane, place
from make_popups import (BROWN, CREAM, GOLD, GOLD_DARK, ORANGE, RESOURCES, SPRITES, TEAL, TEAL_DARK, TEXT_BROWN, WHITE,
                         button, close_button)
import popup_blocks
from popup_blocks import STRETCH, at, image, obj, picture, ref
from popup_blocks import popup_template as popup
from ui_blocks import dump, rect, svg
from tool_files import write_if_changed, write_svgs

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.dirname(HERE)
SHEET = os.path.join(CONTENT, "art", "sheets", "upgrade-popups.json")
P = "popups/upgrades/"
GREEN = "#6CC24A"
GREEN_DARK = "#3F8A2A"
GREY = "#B9B2A6"
GREY_DARK = "#8C857A"
RED_TEXT = [0.776, 0.212, 0.141, 1]
GREEN_TEXT = [0.247, 0.541, 0.165, 1]
COLUMN = 390  # the upgrades popup's middle column: name, picture and property bars
POINTS = 4  # the longest row: the sandwich maker's tiers 1 to 4

# --- pictures ---------------------------------------------------------------

SVGS = {
    # a tier point: the empty socket, its filled gem, and the white dot of a tier on its way
    P + "point": svg(
        '  <circle cx="32" cy="34" r="26" fill="%s" stroke="%s" stroke-width="4"/>\n'
        '  <circle cx="32" cy="32" r="18" fill="%s"/>' % (GREY_DARK, BROWN, "#E9E2D3"), 64),
    P + "point_full": svg(
        '  <circle cx="32" cy="34" r="26" fill="%s" stroke="%s" stroke-width="4"/>\n'
        '  <circle cx="32" cy="31" r="20" fill="%s"/>\n'
        '  <path d="M22 26 Q26 20 32 20" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round"/>'
        % (GREEN_DARK, BROWN, GREEN, CREAM), 64),
    P + "point_delivery": svg(
        '  <circle cx="32" cy="34" r="26" fill="#FFFFFF" stroke="%s" stroke-width="4"/>\n'
        '  <circle cx="32" cy="32" r="14" fill="%s"/>' % (BROWN, GOLD), 64),
    # the delivery van of an upgrade on its way
    P + "van": svg(
        '  <rect x="8" y="34" width="74" height="52" rx="8" fill="%s" stroke="%s" stroke-width="5"/>\n'
        '  <path d="M82 50 L104 50 L120 68 L120 86 L82 86 Z" fill="%s" stroke="%s" stroke-width="5" '
        'stroke-linejoin="round"/>\n'
        '  <path d="M88 56 L102 56 L112 68 L88 68 Z" fill="%s"/>\n'
        '  <circle cx="32" cy="92" r="13" fill="%s" stroke="%s" stroke-width="5"/>\n'
        '  <circle cx="98" cy="92" r="13" fill="%s" stroke="%s" stroke-width="5"/>\n'
        '  <path d="M24 52 L62 52 M24 66 L52 66" stroke="%s" stroke-width="6" stroke-linecap="round"/>'
        % (TEAL, BROWN, ORANGE, BROWN, CREAM, GREY, BROWN, GREY, BROWN, CREAM)),
    # the star of the recommended upgrade
    P + "star": svg(
        '  <path d="M64 10 L80 46 L118 48 L88 72 L98 110 L64 88 L30 110 L40 72 L10 48 L48 46 Z" fill="%s" '
        'stroke="%s" stroke-width="6" stroke-linejoin="round"/>\n'
        '  <path d="M64 28 L74 50 L96 52" fill="none" stroke="%s" stroke-width="5" stroke-linecap="round"/>'
        % (GOLD, BROWN, CREAM)),
    # the round green mark of the last tier
    P + "max": svg(
        '  <circle cx="64" cy="68" r="50" fill="%s" stroke="%s" stroke-width="5"/>\n'
        '  <circle cx="64" cy="62" r="46" fill="%s"/>\n'
        '  <path d="M38 64 L56 82 L92 44" fill="none" stroke="%s" stroke-width="14" stroke-linecap="round" '
        'stroke-linejoin="round"/>' % (GREEN_DARK, BROWN, GREEN, CREAM)),
    # the tile of an upgrade in the list, its locked look, and the glow of the selected one
    P + "item": svg(
        '  <rect x="4" y="8" width="120" height="116" rx="22" fill="%s" stroke="%s" stroke-width="4"/>\n'
        '  <rect x="4" y="4" width="120" height="112" rx="22" fill="%s" stroke="%s" stroke-width="4"/>'
        % (GOLD_DARK, BROWN, "#FFFBEF", BROWN)),
    P + "item_locked": svg(
        '  <rect x="4" y="8" width="120" height="116" rx="22" fill="%s" stroke="%s" stroke-width="4"/>\n'
        '  <rect x="4" y="4" width="120" height="112" rx="22" fill="%s" stroke="%s" stroke-width="4"/>'
        % (GREY_DARK, BROWN, "#D9D3C7", BROWN)),
    P + "item_selected": svg(
        '  <rect x="4" y="4" width="120" height="120" rx="24" fill="none" stroke="%s" stroke-width="8"/>' % ORANGE),
    # the mark between a property's value and the next tier's
    P + "change_to": svg(
        '  <path d="M14 10 L40 32 L14 54" fill="none" stroke="%s" stroke-width="12" stroke-linecap="round" '
        'stroke-linejoin="round"/>\n'
        '  <path d="M14 10 L40 32 L14 54" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round" '
        'stroke-linejoin="round"/>' % (GREEN_DARK, "#B8F09A"), 64),
    # the property bar's arrows: one tile of two chevrons that repeats along the change
    # and runs toward it (mirrored for a value that falls)
    P + "arrows_right": svg(
        '  <path d="M10 4 L22 12 L10 20 M42 4 L54 12 L42 20" fill="none" stroke="%s" stroke-width="7" '
        'stroke-linecap="round" stroke-linejoin="round"/>\n'
        '  <path d="M10 4 L22 12 L10 20 M42 4 L54 12 L42 20" fill="none" stroke="%s" stroke-width="3" '
        'stroke-linecap="round" stroke-linejoin="round"/>' % (GREEN_DARK, "#B8F09A"), 64, 24),
    # the round stage the picture of an upgrade stands on
    P + "stage": svg(
        '  <circle cx="64" cy="66" r="60" fill="%s" stroke="%s" stroke-width="4"/>\n'
        '  <circle cx="64" cy="62" r="56" fill="%s"/>\n'
        '  <ellipse cx="64" cy="98" rx="40" ry="9" fill="%s" opacity="0.35"/>' % ("#E7D7B4", BROWN, "#FFF1D0",
                                                                                GREY_DARK)),
    # the ready popup's paging arrows
    P + "page_right": svg(
        '  <circle cx="64" cy="68" r="50" fill="%s" stroke="%s" stroke-width="5"/>\n'
        '  <circle cx="64" cy="62" r="46" fill="%s"/>\n'
        '  <path d="M52 36 L80 62 L52 88" fill="none" stroke="%s" stroke-width="14" stroke-linecap="round" '
        'stroke-linejoin="round"/>' % (TEAL_DARK, BROWN, TEAL, CREAM)),
    P + "page_left": svg(
        '  <circle cx="64" cy="68" r="50" fill="%s" stroke="%s" stroke-width="5"/>\n'
        '  <circle cx="64" cy="62" r="46" fill="%s"/>\n'
        '  <path d="M76 36 L48 62 L76 88" fill="none" stroke="%s" stroke-width="14" stroke-linecap="round" '
        'stroke-linejoin="round"/>' % (TEAL_DARK, BROWN, TEAL, CREAM)),
    # the light behind an arrived picture
    P + "rays": svg(
        '  <defs><radialGradient id="fade" cx="50%%" cy="50%%" r="50%%">'
        '<stop offset="0.3" stop-color="%s" stop-opacity="0.7"/>'
        '<stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient></defs>\n' % (GOLD, GOLD) +
        "\n".join(
            '  <path d="M64 64 L%.1f %.1f L%.1f %.1f Z" fill="url(#fade)"/>' % (
                64 + 62 * math.cos(a), 64 + 62 * math.sin(a),
                64 + 62 * math.cos(a + 0.26), 64 + 62 * math.sin(a + 0.26))
            for a in [i * 0.524 for i in range(12)]) + '\n  <circle cx="64" cy="64" r="30" fill="%s" opacity="0.6"/>'
        % CREAM),
}

# --- small builders -----------------------------------------------------------

# The upgrade popups' texts shrink further than the other popups' before they give up.
text = functools.partial(popup_blocks.text, min_size=12)
label = functools.partial(popup_blocks.label, min_size=12)


def ribbon(key=None):
    return popup_blocks.ribbon("Title", key, min_size=12)


# --- the item button -------------------------------------------------------------


def item_button():
    name = "UpgradePopupItemBtn"
    b = name + "/Body/"
    points = [obj("P%d" % i, rect((0, 0.5), (0, 0.5), (0.5, 0.5), (30, 30)), [
        {"type": "UpgradePopupProgressPoint", "active": ref(b + "Normal/Points/P%d/Full" % i),
         "activeDelivery": ref(b + "Normal/Points/P%d/Delivery" % i)},
        image(P + "point", preserveAspect=True, raycastTarget=False),
        {"type": "LayoutElement", "preferredWidth": 30, "preferredHeight": 30}], [
        picture("Full", P + "point_full", (30, 30), active=False),
        picture("Delivery", P + "point_delivery", (30, 30), active=False)]) for i in range(POINTS)]
    return {"objects": [obj(name, at((0, 1), (296, 112), (0, 0), (0, 1)), [
        {"type": "Image", "color": [1, 1, 1, 0]},
        {"type": "Btn", "colorTint": False},
        {"type": "LayoutElement", "preferredWidth": 296, "preferredHeight": 112, "minHeight": 112},
        {"type": "UpgradePopupItemBtn", "selfBtn": ref(name), "selfBody": ref(name + "/Body"),
         "nameTexts": [ref(b + "Normal/Name"), ref(b + "Locked/Name")], "activePane": ref(b + "Selected"),
         "progressPoints": [ref(b + "Normal/Points/P%d" % i) for i in range(POINTS)],
         "recommendationPane": ref(b + "Recommended"), "recommendationTxt": ref(b + "Recommended/Label"),
         "checkIcon": ref(b + "Max"), "normalState": ref(b + "Normal"), "lockedState": ref(b + "Locked"),
         "deliveringIcon": ref(b + "Van")},
    ], [
        obj("Body", rect((0, 0), (1, 1), (0.5, 0.5), (-24, -8), (-8, 0)), [], [
            obj("Normal", STRETCH, [image(P + "item", [30, 30, 30, 30], raycastTarget=False)], [
                obj("Name", rect((0, 1), (1, 1), (0.5, 1), (-28, 44), (0, -10)), [text(None, 26)]),
                obj("Points", rect((0, 0), (1, 0), (0.5, 0), (-40, 34), (0, 14)), [
                    {"type": "HorizontalLayoutGroup", "spacing": 10, "childAlignment": "middleCenter",
                     "childControlWidth": False, "childControlHeight": False,
                     "childForceExpandWidth": False, "childForceExpandHeight": False}], points),
            ]),
            obj("Locked", STRETCH, [image(P + "item_locked", [30, 30, 30, 30], raycastTarget=False)], [
                obj("Name", rect((0, 1), (1, 1), (0.5, 1), (-28, 44), (0, -10)), [text(None, 26, [0.4, 0.37, 0.33, 1])]),
                picture("Lock", "popups/level/lock", (44, 44), (0, 30), (0.5, 0)),
            ], active=False),
            obj("Selected", rect((0, 0), (1, 1), (0.5, 0.5), (8, 8)), [
                image(P + "item_selected", [30, 30, 30, 30], raycastTarget=False)], active=False),
            obj("Max", at((1, 0), (48, 48), (-8, 8), (1, 0)), [image(P + "max", preserveAspect=True,
                                                                 raycastTarget=False)], active=False),
            obj("Van", at((1, 0), (54, 54), (-8, 6), (1, 0)), [image(P + "van", preserveAspect=True,
                                                                 raycastTarget=False)], active=False),
            obj("Recommended", at((0, 1), (196, 34), (-6, 10), (0, 0.5)), [
                image("ui_button_primary", [24, 24, 24, 24], raycastTarget=False)], [
                picture("Star", P + "star", (36, 36), (4, 2), (0, 0.5)),
                obj("Label", rect((0, 0), (1, 1), (0.5, 0.5), (-44, -4), (16, 1)), [text(None, 18, WHITE)])],
                active=False),
        ]),
    ])]}


# --- the property bars -------------------------------------------------------------


def property_slider(root, name, with_coin=False):
    path = root + name + "/"
    coin = []
    if with_coin:
        coin = [obj("Coin", at((0, 0.5), (30, 30), (6, 0), (0, 0.5)), [
            {"type": "CoinImage", "coin1": ref(path + "Coin/coin1"), "coin2": ref(path + "Coin/coin2")}], [
            picture("coin1", "coin1", (30, 30)), picture("coin2", "coin2", (30, 30), active=False)])]
    fields = {"type": "UpgradePopupPropertySlider", "titleTxt": ref(path + "Title"),
              "upgradePane": ref(path + "Change"), "leftValueTxt": ref(path + "Change/Now"),
              "rightValueTxt": ref(path + "Change/Next"), "finalPane": ref(path + "Final"),
              "finalValueTxt": ref(path + "Final/Value"), "slider": ref(path + "Bar"),
              "handleArrowsLeft": ref(path + "Bar/FillArea/Fill/ArrowsLeft"),
              "handleArrowsRight": ref(path + "Bar/FillArea/Fill/ArrowsRight"), "fullSlider": ref(path + "Bar/Full")}
    if with_coin:
        fields["coinImage"] = ref(path + "Coin")
    arrows = lambda n, sprite, pivot, anchor: obj(n, rect(anchor, anchor, pivot, (0, 24)), [
        {"type": "Image", "sprite": sprite, "imageType": "tiled", "raycastTarget": False}], active=False)
    return obj(name, rect((0, 1), (0, 1), (0, 1), (COLUMN, 62)), [
        fields, {"type": "LayoutElement", "preferredHeight": 62, "minHeight": 62}], coin + [
        obj("Title", rect((0, 1), (0.55, 1), (0, 1), (-40 if with_coin else -6, 30), (40 if with_coin else 6, 0)),
            [text(None, 22, align="left")]),
        obj("Change", rect((0.55, 1), (1, 1), (1, 1), (-6, 30), (-6, 0)), [], [
            obj("Now", rect((0, 0), (0.45, 1), (0.5, 0.5), (0, 0)), [text(None, 22, align="right")]),
            picture("To", P + "change_to", (22, 22), (0, 0), (0.55, 0.5)),
            obj("Next", rect((0.6, 0), (1, 1), (0.5, 0.5), (0, 0)), [text(None, 24, GREEN_TEXT, align="left")]),
        ]),
        obj("Final", rect((0.55, 1), (1, 1), (1, 1), (-6, 30), (-6, 0)), [], [
            obj("Value", STRETCH, [text(None, 22, align="right")])], active=False),
        obj("Bar", rect((0, 0), (1, 0), (0.5, 0), (-12, 26), (0, 4)), [
            image("ui_slider_track", [14, 14, 14, 14], raycastTarget=False),
            {"type": "Slider", "fillRect": ref(path + "Bar/FillArea/Fill"), "interactable": False}], [
            obj("FillArea", rect((0, 0), (1, 1), (0.5, 0.5), (-8, -8)), [], [
                obj("Fill", rect((0, 0), (0, 1), (0.5, 0.5), (0, 0)), [
                    image("ui_slider_fill", [10, 10, 10, 10], raycastTarget=False)], [
                    arrows("ArrowsRight", P + "arrows_right", (0, 0.5), (1, 0.5)),
                    arrows("ArrowsLeft", P + "arrows_right", (1, 0.5), (1, 0.5)),
                ])]),
            obj("Full", rect((0, 0), (1, 1), (0.5, 0.5), (-8, -8)), [
                image("ui_slider_fill", [10, 10, 10, 10], raycastTarget=False, color=[0.55, 0.85, 0.4, 1])],
                active=False),
        ]),
    ])


SLIDERS = (("CompletionTime", "completionTimeSlider", False), ("ProductionTime", "productionTimeSlider", False),
           ("BonusPatience", "bonusPatienceSlider", False), ("Slots", "slotsSlider", False),
           ("Cost", "costSlider", True), ("CheckIn", "checkInSlider", True), ("CheckOut", "checkOutSlider", True))


# --- the upgrades popup -------------------------------------------------------------


def upgrade_popup():
    name = "UpgradePopup"
    p = name + "/Panel/"
    mid = p + "Middle/"
    right = p + "Right/"
    props = mid + "Properties/"
    coins = place(coins_pane("1250"), right + "Money/CoinsPane")
    coins["rect"] = at((0, 1), coins["rect"]["sizeDelta"], (0, -44), (0, 1))
    coins["scale"] = [0.75, 0.75, 1]
    gems = place(gems_pane("85"), right + "Money/GemsPane")
    gems["rect"] = at((1, 1), gems["rect"]["sizeDelta"], (0, -44), (1, 1))
    gems["scale"] = [0.75, 0.75, 1]
    fields = {
        "titleTxt": ref(p + "TitleRibbon/Title"), "closeBtn": ref(p + "Close"),
        "yourMoneyTxt": ref(right + "Money/Label"), "coinsPane": ref(right + "Money/CoinsPane"),
        "gemsPane": ref(right + "Money/GemsPane"),
        "itemScroll": ref(p + "List"), "itemBtnContainer": ref(p + "List/Content"),
        "itemTitleTxt": ref(mid + "Name"), "itemImageContainer": ref(mid + "Picture/Pictures"),
        "itemInfoBtn": ref(mid + "Picture/Info"), "itemInfoTooltipAnchor": ref(mid + "Picture/Info/Anchor"),
        "purchasePanel": ref(right + "Purchase"), "purchaseTitleTxt": ref(right + "Purchase/Title"),
        "purchaseTimerTxt": ref(right + "Purchase/Time/Value"), "purchaseBtn": ref(right + "Purchase/Buy"),
        "deliveryPanel": ref(right + "Delivery"), "deliverySlider": ref(right + "Delivery/Bar"),
        "deliveryTimerTxt": ref(right + "Delivery/Bar/Time"), "deliverySpeedupBtn": ref(right + "Delivery/Gems"),
        "deliverySpeedupForAdsBtn": ref(right + "Delivery/Advert"),
        "lockedPanel": ref(right + "Locked"), "lockedTxt": ref(right + "Locked/Text"),
    }
    for child, field, _ in SLIDERS:
        fields[field] = ref(props + child)
    speed_btn = button(right + "Delivery/Gems", None, "ui_button_primary", 300, (0, 112))
    speed_btn["rect"]["sizeDelta"] = [300, 92]
    advert_btn = button(right + "Delivery/Advert", None, "ui_button", 300, (0, 12))
    advert_btn["rect"]["sizeDelta"] = [300, 92]
    column = lambda n, x, width, children: obj(n, rect((0, 0), (0, 1), (0, 0.5), (width, -116), (x, -38)), [], children)
    return popup(name, fields, [
        ribbon(),
        # the list: a column of item buttons that scrolls (its pivot at the centre, where
        # scrolling to a button puts the content's centre)
        obj("List", rect((0, 0), (0, 1), (0.5, 0.5), (330, -116), (22 + 165, -38)), [
            image("ui_tile", [20, 20, 20, 20], color=[0.78, 0.9, 0.88, 1]),
            {"type": "RectMask2D"},
            {"type": "ScrollRect", "content": ref(p + "List/Content"), "viewport": ref(p + "List"),
             "horizontal": False, "vertical": True, "movementType": "elastic"},
        ], [
            obj("Content", rect((0, 1), (1, 1), (0.5, 1), (0, 0)), [
                {"type": "VerticalLayoutGroup", "spacing": 10, "padding": [17, 10, 24, 12],
                 "childAlignment": "upperLeft", "childControlWidth": False, "childControlHeight": True,
                 "childForceExpandWidth": False, "childForceExpandHeight": False},
                {"type": "ContentSizeFitter", "verticalFit": "preferredSize"},
            ]),
        ]),
        column("Middle", 370, COLUMN, [
            obj("Name", rect((0, 1), (1, 1), (0.5, 1), (-10, 48), (0, 0)), [text(None, 34)]),
            obj("Picture", at((0.5, 1), (210, 210), (0, -48), (0.5, 1)), [
                image(P + "stage", preserveAspect=True, raycastTarget=False)], [
                obj("Pictures", at((0.5, 0.5), (200, 200)), []),
                obj("Info", at((1, 1), (60, 60), (10, -30)), [image("popups/level/info", preserveAspect=True),
                                                            {"type": "Btn"}], [
                    obj("Anchor", at((0.5, 0), (10, 10), (0, -6)), [])]),
            ]),
            obj("Properties", rect((0, 1), (1, 1), (0.5, 1), (0, 250), (0, -262)), [
                {"type": "VerticalLayoutGroup", "spacing": 0, "childControlWidth": False, "childControlHeight": True,
                 "childForceExpandWidth": False, "childForceExpandHeight": False},
            ], [property_slider(props, child, coin) for child, _, coin in SLIDERS]),
        ]),
        column("Right", 776, 322, [
            obj("Money", rect((0, 1), (1, 1), (0.5, 1), (0, 110), (0, 0)), [], [
                obj("Label", rect((0, 1), (1, 1), (0.5, 1), (0, 40), (0, 0)), [text(None, 26)]),
                coins, gems]),
            # the three panels at the foot of the column
            obj("Purchase", rect((0, 0), (1, 0), (0.5, 0), (0, 250), (0, 0)), [], [
                obj("Title", rect((0, 1), (1, 1), (0.5, 1), (0, 44), (0, -4)), [text(None, 30)]),
                obj("Time", at((0.5, 1), (230, 56), (0, -60), (0.5, 1)), [
                    image("popups/level/pill", [28, 28, 28, 28], raycastTarget=False)], [
                    picture("Clock", "popups/level/clock", (42, 42), (30, 0), (0, 0.5)),
                    obj("Value", rect((0, 0), (1, 1), (0.5, 0.5), (-70, -6), (24, 0)), [text(None, 30)])]),
                button(right + "Purchase/Buy", None, "ui_button_primary", 300, (0, 20)),
            ]),
            obj("Delivery", rect((0, 0), (1, 0), (0.5, 0), (0, 290), (0, 0)), [], [
                obj("Van", at((0, 1), (60, 60), (0, -4), (0, 1)), [image(P + "van", preserveAspect=True,
                                                                           raycastTarget=False)]),
                obj("Bar", rect((0, 1), (1, 1), (0.5, 1), (-70, 40), (34, -14)), [
                    image("ui_slider_track", [14, 14, 14, 14], raycastTarget=False),
                    {"type": "Slider", "fillRect": ref(right + "Delivery/Bar/FillArea/Fill"), "interactable": False}], [
                    obj("FillArea", rect((0, 0), (1, 1), (0.5, 0.5), (-8, -8)), [], [
                        obj("Fill", rect((0, 0), (0, 1), (0.5, 0.5), (0, 0)), [
                            image("ui_slider_fill", [10, 10, 10, 10], raycastTarget=False)])]),
                    # dark on the pale track and the green fill alike
                    obj("Time", STRETCH, [text(None, 26, TEXT_BROWN)]),
                ]),
                speed_btn, advert_btn,
            ], active=False),
            obj("Locked", rect((0, 0), (1, 0), (0.5, 0), (0, 250), (0, 0)), [], [
                picture("Lock", "popups/level/lock", (90, 90), (0, -10), (0.5, 1)),
                obj("Text", rect((0, 0), (1, 0), (0.5, 0), (0, 110), (0, 20)), [text(None, 30, RED_TEXT, wrap=True)]),
            ], active=False),
        ]),
        close_button(),
    ], (1130, 610))  # low enough for the ribbon across its top to stay on a 720-high screen


# --- the upgrade-ready popup -------------------------------------------------------------


def upgrade_ready_popup():
    name = "UpgradeReadyPopup"
    p = name + "/Panel/"
    items = p + "Items/"
    data = popup(name, {
        "titleTxt": ref(p + "TitleRibbon/Title"), "receiveBtn": ref(p + "Receive"),
        "messagePane": ref(p + "Message"), "messageTxt": ref(p + "Message/Text"),
        "itemPane": ref(p + "Items"), "itemLeftBtn": ref(items + "Left"), "itemRightBtn": ref(items + "Right"),
        "itemScrollRect": ref(items + "Strip"), "itemScrollContainer": ref(items + "Strip/Content"),
        "itemBtn": ref(items + "Tap"), "tooltipPane": ref(items + "Description"),
        "tooltipTxt": ref(items + "Description/Text"), "itemNameTxt": ref(items + "Name")}, [
        ribbon(),
        # the van shows from the start; its words fade in after the wait
        obj("Message", rect((0, 0), (1, 1), (0.5, 0.5), (-60, -230), (0, 20)), [{"type": "CanvasGroup"}], [
            picture("Van", P + "van", (170, 170), (0, -10), (0.5, 1)),
            obj("Text", rect((0, 0), (1, 0), (0.5, 0), (0, 120), (0, 10)), [{"type": "CanvasGroup"},
                                                                          text(None, 32, wrap=True)]),
        ]),
        obj("Items", rect((0, 0), (1, 1), (0.5, 0.5), (-40, -200), (0, 30)), [{"type": "CanvasGroup"}], [
            picture("Rays", P + "rays", (330, 330), (0, 10)),
            obj("Strip", at((0.5, 0.5), (280, 280), (0, 10)), [
                {"type": "RectMask2D"},
                {"type": "ScrollRect", "content": ref(items + "Strip/Content"), "viewport": ref(items + "Strip"),
                 "horizontal": True, "vertical": False, "movementType": "clamped"},
            ], [
                obj("Content", rect((0, 0), (0, 1), (0, 0.5), (0, 0)), [
                    {"type": "HorizontalLayoutGroup", "spacing": 40, "padding": [20, 20, 0, 0],
                     "childAlignment": "middleLeft", "childControlWidth": False, "childControlHeight": False,
                     "childForceExpandWidth": False, "childForceExpandHeight": False},
                    {"type": "ContentSizeFitter", "horizontalFit": "preferredSize"},
                ]),
            ]),
            # the name of the upgrade in view, under its picture
            obj("Name", at((0.5, 0.5), (520, 44), (0, -152)), [text(None, 32, TEXT_BROWN)]),
            obj("Tap", at((0.5, 0.5), (280, 280), (0, 10)), [{"type": "Image", "color": [1, 1, 1, 0]},
                                                            {"type": "Btn", "colorTint": False}]),
            obj("Left", at((0, 0.5), (90, 90), (40, 10)), [image(P + "page_left", preserveAspect=True), {"type": "Btn"}]),
            obj("Right", at((1, 0.5), (90, 90), (-40, 10)), [image(P + "page_right", preserveAspect=True),
                                                             {"type": "Btn"}]),
            obj("Description", rect((0, 0), (1, 0), (0.5, 0), (-40, 120), (0, -20)), [
                {"type": "CanvasGroup"}, image("ui_tile", [20, 20, 20, 20], raycastTarget=False)], [
                obj("Text", rect((0, 0), (1, 1), (0.5, 0.5), (-36, -20)), [text(None, 24, wrap=True)])]),
        ], active=False),
        button(p + "Receive", None, "ui_button_primary", 320, (0, 34)),
    ], (760, 600))
    # The popup's own animator: the popups' open and close, and the light's flare at
    # each arrival ("Receive").
    data["objects"][0]["components"][1:1] = [
        {"type": "Animator", "controllerAsset": "Animators/UI/UpgradeReadyPopup.json"},
        {"type": "ObjectClipPlayer", "clipsAsset": "Animators/UI/UpgradeReadyPopupClips.json"}]
    return data


def ready_animator():
    base = make_popups.animators()
    controller = copy.deepcopy(base["Animators/UI/Popup"])
    controller["parameters"].append({"name": "Receive", "type": "trigger"})
    controller["states"].append({"name": "Receiving", "duration": 0.5, "animation": "receive"})
    controller["transitions"] += [
        {"from": "Shown", "to": "Receiving", "conditions": [{"parameter": "Receive", "mode": "if"}]},
        {"from": "Receiving", "to": "Receiving", "conditions": [{"parameter": "Receive", "mode": "if"}]},
        {"from": "Receiving", "to": "Closing", "conditions": [{"parameter": "Close", "mode": "if"}]},
        {"from": "Receiving", "to": "Shown", "exitTime": 1},
    ]
    clips = copy.deepcopy(base["Animators/UI/PopupClips"])
    rays = "Panel/Items/Rays"
    clips["clips"].append({"name": "receive", "duration": 0.5, "curves": [
        {"path": "", "property": "scaleX", "keys": [[0, 1]]}, {"path": "", "property": "scaleY", "keys": [[0, 1]]},
        {"path": rays, "property": "scaleX", "keys": [[0, 1], [0.2, 1.3], [0.5, 1]]},
        {"path": rays, "property": "scaleY", "keys": [[0, 1], [0.2, 1.3], [0.5, 1]]},
        {"path": rays, "property": "rotation", "keys": [[0, 0], [0.5, -30]]}]})
    return {"Animators/UI/UpgradeReadyPopup": controller, "Animators/UI/UpgradeReadyPopupClips": clips}


# --- the picture sets ---------------------------------------------------------------

HOTEL_PREFIX = {"es": 1, "ll": 2, "bc": 3, "rp": 4, "ri": 5, "nl": 6, "mb": 7, "tr": 8}


def read_upgrades():
    """Every upgrade with its tiers, by hotel, in file order."""
    hotels = {}
    with open(os.path.join(CONTENT, "secure", "upgrades.csv")) as f:
        for row in csv.DictReader(f):
            hotel = HOTEL_PREFIX[row["upgradeId"][:2]]
            tiers = hotels.setdefault(hotel, {}).setdefault(row["upgradeId"], [])
            tiers.append(int(row["tier"]))
    return hotels


def existing(key):
    return os.path.isfile(os.path.join(SPRITES, key + ".svg"))


def nearest(pattern, tier):
    """The picture of the pattern for the tier, else of the closest tier drawn."""
    for t in sorted(range(0, 6), key=lambda t: (abs(t - tier), -t)):
        key = pattern % t
        if existing(key):
            return key
    return None


def tier_picture(hotel, upgrade, tier):
    """What shows an upgrade at a tier: the hotel's item of it, its station, its room's
    bed, the reception desk, the laundry of the cleaner, its icon, or the upgrades mark."""
    h = "hotels/h%02d/" % hotel
    patterns = [h + "items/" + upgrade + "_%d"]
    patterns += [h + art + "_%d" for art, station_upgrade, _ in STATIONS.get(hotel, {}).values()
                 if station_upgrade == upgrade]
    if "Room" in upgrade:
        patterns.append(h + "bed_%d_" + upgrade)
        tier = tier - 1
    if upgrade.endswith("Reception"):
        patterns.append(h + "reception_desk_%d")
    if upgrade.endswith("Cleaner"):
        patterns.append(h + "laundry_%d")
    for pattern in patterns:
        key = nearest(pattern, max(0, tier))
        if key:
            return key
    if existing(h + "icon_" + upgrade):
        return h + "icon_" + upgrade
    return "hudview/upgrades"


def picture_set(hotel, upgrades):
    root = "Hotel%02d" % hotel
    return {"objects": [obj(root, at((0.5, 0.5), (200, 200)), [
        {"type": "HotelUpgradeImages", "upgradesContainer": ref(root + "/Upgrades")},
        {"type": "LayoutElement", "preferredWidth": 200, "preferredHeight": 200}], [
        obj("Upgrades", at((0.5, 0.5), (200, 200)), [], [
            obj(upgrade, STRETCH, [], [
                obj(str(tier), STRETCH, [image(tier_picture(hotel, upgrade, tier), preserveAspect=True,
                                               raycastTarget=False)], active=False) for tier in tiers],
                active=False) for upgrade, tiers in upgrades.items()]),
    ])]}


def info_tooltip():
    data = json.loads(json.dumps(tips.simple_text_bottom_tooltip()).replace("SimpleTextBottomTooltip",
                                                                              "UpgradeInfoTooltip"))
    return data


def templates():
    t = {
        "Popups/UpgradePopup": highlight_table.apply_marks("Popups/UpgradePopup", upgrade_popup()),
        "Components/UpgradePopupItemBtn": item_button(),
        "Popups/UpgradeReadyPopup": upgrade_ready_popup(),
        "Components/Tooltips/UpgradeInfoTooltip": info_tooltip(),
    }
    t.update(ready_animator())
    for hotel, upgrades in sorted(read_upgrades().items()):
        t["Components/UpgradeImages/Hotel%02d" % hotel] = picture_set(hotel, upgrades)
    return t


def main():
    write_svgs(SPRITES, "popups/upgrades", SVGS)
    write_if_changed(SHEET, dump({"sprites": {key: {} for key in sorted(SVGS)}}))
    for path, data in templates().items():
        write_if_changed(os.path.join(RESOURCES, path + ".json"), dump(data))


if __name__ == "__main__":
    main()
