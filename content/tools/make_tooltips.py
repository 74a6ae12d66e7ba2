#!/usr/bin/env python3
"""Writes the tooltips: the art of the tooltip bubble and its arrow
(content/art/sprites/ui/), their sprite list (content/art/sheets/ui-tooltips.json), and
the templates of the two tooltip wrappers and the reward icon
(content/resources/Components/), of the tooltips themselves
(content/resources/Components/Tooltips/) and of their showcase
(Components/TooltipShowcase, drawn by hotel-dev ui render).

The bubble is drawn like the popups' panel (cream, a dark warm outline, a soft shadow
below). Its arrow points up with the tip at the top edge of the arrow's box; the arrow's
picture reaches OVERLAP px below that box with a plain strip of the bubble's colour, so
it covers the bubble's outline where the two meet, while the boxes the placement uses
end where the bubble begins.

Run from anywhere: python3 content/tools/make_tooltips.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from tool_files import write_if_changed, write_svgs  # noqa: E402
from palette import OUTLINE, CREAM as FILL  # noqa: E402
from ui_blocks import dump, obj, rect, stretch  # noqa: E402

CONTENT = os.path.dirname(HERE)
SPRITES = os.path.join(CONTENT, "art", "sprites")
SHEET = os.path.join(CONTENT, "art", "sheets", "ui-tooltips.json")
RESOURCES = os.path.join(CONTENT, "resources")

TEXT = [0.353, 0.227, 0.102, 1]  # the popups' body text
ARROW = [40, 24]  # the arrow's box: its tip at the top, its base at the bottom
BUBBLE_BORDER = 20
OVERLAP = 5  # how far the arrow's picture reaches into the bubble

SVGS = {
    "ui/tooltip_body": f"""<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">
  <rect x="3" y="7" width="58" height="55" rx="17" fill="{OUTLINE}" opacity="0.22"/>
  <rect x="2.5" y="2.5" width="59" height="56" rx="17" fill="{FILL}" stroke="{OUTLINE}" stroke-width="3"/>
</svg>
""",
    "ui/tooltip_arrow": f"""<svg xmlns="http://www.w3.org/2000/svg" width="40" height="29" viewBox="0 0 40 29">
  <path d="M1.5 24 L18.2 2.6 Q20 1 21.8 2.6 L38.5 24 L38.5 29 L1.5 29 Z" fill="{FILL}"/>
  <path d="M1.5 24.5 L18.2 2.6 Q20 1 21.8 2.6 L38.5 24.5" fill="none" stroke="{OUTLINE}" stroke-width="3"
        stroke-linejoin="round" stroke-linecap="round"/>
</svg>
""",
}


def ref(path):
    return {"ref": path}


def bubble_bg():
    """The bubble's picture over the box the layout gives it."""
    return obj("Bg", stretch(), [
        {"type": "LayoutElement", "ignoreLayout": True},
        {"type": "Image", "sprite": "ui/tooltip_body", "imageType": "sliced",
         "border": [BUBBLE_BORDER] * 4, "raycastTarget": False},
    ])


def arrow(rect_, in_layout=False):
    """The arrow's box and, in it, its picture reaching into the bubble."""
    components = [{"type": "LayoutElement", "ignoreLayout": True}] if in_layout else []
    return obj("Arrow", rect_, components, [
        obj("Picture", rect((0, 0), (1, 1), (0.5, 1), (0, OVERLAP)),
            [{"type": "Image", "sprite": "ui/tooltip_arrow", "raycastTarget": False}]),
    ])


def text(name, rect_, size, best_fit):
    t = {"type": "Text", "text": "", "fontSize": size, "color": TEXT, "alignment": "center",
         "verticalAlignment": "middle", "wrap": True, "raycastTarget": False}
    if best_fit:
        t.update({"bestFit": True, "minFontSize": 16, "maxFontSize": size})
    return obj(name, rect_, [t])


def wrapper(name, component):
    """A screen-wide canvas over the popups that takes every tap (its transparent
    picture) and holds the tooltip in its container."""
    return {"objects": [obj(name, stretch(), [
        {"type": "Canvas", "overrideSorting": True, "sortingOrder": "tooltip"},
        {"type": "CanvasScaler", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5},
        {"type": "CanvasGroup"},
        {"type": "Image", "color": [0, 0, 0, 0]},
        {"type": "TooltipBehaviour"},
        dict(component, popupContainer=ref(f"{name}/Container"), selfGroup=ref(name)),
    ], [obj("Container", stretch())])]}


def simple_text_bottom_tooltip():
    """A bubble hanging under its anchor: the arrow's tip is the root's pivot."""
    name = "SimpleTextBottomTooltip"
    return {"objects": [obj(name, rect((0.5, 0.5), (0.5, 0.5), (0.5, 1), (400, 132)), [
        {"type": "SimpleTextTooltip", "mainTxt": ref(f"{name}/Body/Text")},
    ], [
        obj("Body", stretch((0, -ARROW[1]), (0, -ARROW[1] / 2)), [], [
            bubble_bg(),
            text("Text", stretch((-36, -24)), 24, True),
        ]),
        arrow(rect((0.5, 1), (0.5, 1), (0.5, 1), ARROW)),
    ])]}


def simple_flexible_tooltip():
    """The root spans the wrapper's container (the wrapper sets it to zero size at the
    arrow's point); arrow and body hang from its centre, the body as tall as its text."""
    name = "SimpleFlexibleTooltip"
    return {"objects": [obj(name, stretch(), [
        {"type": "SimpleFlexibleTextTooltip", "rect": ref(name), "arrow": ref(f"{name}/Arrow"),
         "body": ref(f"{name}/Body"), "mainTxt": ref(f"{name}/Body/Text")},
    ], [
        obj("Body", rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (360, 80)), [
            {"type": "VerticalLayoutGroup", "padding": [18, 18, 14, 14], "childControlWidth": True,
             "childControlHeight": True, "childForceExpandWidth": True, "childForceExpandHeight": False},
            {"type": "ContentSizeFitter", "verticalFit": "preferredSize"},
        ], [
            bubble_bg(),
            text("Text", rect((0, 1), (0, 1), (0.5, 0.5), (324, 40)), 22, False),
        ]),
        arrow(rect((0.5, 0.5), (0.5, 0.5), (0.5, 1), ARROW)),
    ])]}


def item_reward_icon(name="ItemRewardIcon"):
    """A reward's icon with its count below and the token badge at its corner."""
    return obj(name, rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (96, 112)), [
        {"type": "ItemRewardIcon", "iconImage": ref_here(name, "Icon"), "tokenIconImage": ref_here(name, "Icon/Token"),
         "valueText": ref_here(name, "Value")},
    ], [
        obj("Icon", rect((0.5, 1), (0.5, 1), (0.5, 1), (80, 80)),
            [{"type": "Image", "sprite": "pi_gem", "preserveAspect": True, "raycastTarget": False}], [
                obj("Token", rect((1, 0), (1, 0), (0.5, 0.5), (34, 34), (-6, 6)),
                    [{"type": "Image", "sprite": "token", "preserveAspect": True, "raycastTarget": False}],
                    active=False),
            ]),
        text("Value", rect((0, 0), (1, 0), (0.5, 0), (0, 30)), 24, True),
    ])


def ref_here(root, path):
    """A reference inside the object tree that starts at `root` (filled in when the
    tree is placed in a template, see place())."""
    return {"ref": f"@{root}/{path}"}


def place(tree, prefix):
    """Rewrites the references of a tree made by item_reward_icon for its place in a
    template: "@ROOT/..." becomes "PREFIX/..."."""
    if isinstance(tree, dict):
        for key, value in tree.items():
            if isinstance(value, dict) and "ref" in value and value["ref"].startswith("@"):
                rest = value["ref"][1:].split("/", 1)
                value["ref"] = prefix + ("/" + rest[1] if len(rest) > 1 else "")
            else:
                place(value, prefix)
    elif isinstance(tree, list):
        for item in tree:
            place(item, prefix)
    return tree


def item_rewards_tooltip(name="MarathonUserLineRewardsTooltip"):
    """A bubble hanging under its anchor with a title line and a row of reward icons;
    it takes the size of what it holds. The marathon's places and the cascade's chests
    each have their own."""
    template_icon = place(item_reward_icon("Item"), f"{name}/Items/Item")
    return {"objects": [obj(name, rect((0.5, 0.5), (0.5, 0.5), (0.5, 1), (260, 180)), [
        {"type": "VerticalLayoutGroup", "padding": [22, 22, ARROW[1] + 14, 16], "spacing": 6,
         "childAlignment": "upperCenter", "childControlWidth": True, "childControlHeight": True,
         "childForceExpandWidth": False, "childForceExpandHeight": False},
        {"type": "ContentSizeFitter", "horizontalFit": "preferredSize", "verticalFit": "preferredSize"},
        {"type": "ItemRewardsTooltip", "itemContainer": ref(f"{name}/Items"), "itemTemplate": ref(f"{name}/Items/Item"),
         "titleTxt": ref(f"{name}/Title")},
    ], [
        obj("Bg", stretch((0, -ARROW[1]), (0, -ARROW[1] / 2)), [
            {"type": "LayoutElement", "ignoreLayout": True},
            {"type": "Image", "sprite": "ui/tooltip_body", "imageType": "sliced",
             "border": [BUBBLE_BORDER] * 4, "raycastTarget": False},
        ]),
        text("Title", rect((0.5, 1), (0.5, 1), (0.5, 1), (200, 30)), 24, False),
        obj("Items", rect((0.5, 1), (0.5, 1), (0.5, 1), (96, 112)), [
            {"type": "HorizontalLayoutGroup", "spacing": 10, "childAlignment": "middleCenter",
             "childControlWidth": False, "childControlHeight": False,
             "childForceExpandWidth": False, "childForceExpandHeight": False},
        ], [template_icon]),
        arrow(rect((0.5, 1), (0.5, 1), (0.5, 1), ARROW), in_layout=True),
    ])]}


def pane(name, position, anchor_min, pivot, icon, amount):
    """A value pane of the hotel view: a framed strip with its icon and amount."""
    return obj(name, rect(anchor_min, anchor_min, pivot, (220, 76), position), [
        {"type": "Image", "sprite": "ui_frame", "imageType": "sliced", "border": [22, 22, 22, 22]},
    ], [
        obj("Icon", rect((0, 0.5), (0, 0.5), (0.5, 0.5), (60, 60), (40, 0)),
            [{"type": "Image", "sprite": icon, "preserveAspect": True, "raycastTarget": False}]),
        text("Amount", rect((0, 0), (1, 1), (0.5, 0.5), (-96, -20), (34, 0)), 30, False),
        obj("Anchor", rect((0, 0), (0, 0), (0.5, 0.5), (0, 0), (40, 2))),
    ])


def showcase():
    """A screen with two value panes and a goal tile at the bottom edge; the showcase
    component (hotel-dev's) opens a text tooltip under the coin, the rewards tooltip
    under a gift tile, a flexible one asked
    to hang below the goal tile (no room there, so it opens above) and one under the
    gem pane at the right edge (its body slides left to stay on screen)."""
    name = "TooltipShowcase"
    coins = pane("CoinPane", (300, -30), (0, 1), (0, 1), "coin1", "12 500")
    coins["children"][1]["components"][0]["text"] = "12 500"
    gems = pane("GemPane", (-12, -30), (1, 1), (1, 1), "gem", "85")
    gems["children"][1]["components"][0]["text"] = "85"
    return {"objects": [obj(name, stretch(), [
        {"type": "Canvas"},
        {"type": "CanvasScaler", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5},
        {"type": "TooltipShowcase", "infoAnchor": ref(f"{name}/CoinPane/Anchor"), "goalSource": ref(f"{name}/Goal"),
         "edgeSource": ref(f"{name}/GemPane"), "rewardsAnchor": ref(f"{name}/Gift/Anchor"),
         "rewardsKey": "ChapterGift.earnedRewardTooltip", "infoKey": "Tooltips.coinsIcon",
         "goalKey": "Tooltips.moneyBoosterGiftScreen", "edgeKey": "Tooltips.gemsGiftScreen"},
    ], [
        obj("Background", stretch(), [{"type": "Image", "color": [0.80, 0.90, 0.87, 1]}]),
        coins,
        gems,
        obj("Gift", rect((0, 0.5), (0, 0.5), (0.5, 0.5), (110, 110), (520, 60)), [
            {"type": "Image", "sprite": "ui_tile", "imageType": "sliced", "border": [20, 20, 20, 20]},
        ], [
            obj("Icon", stretch((-30, -30)),
                [{"type": "Image", "sprite": "pi_genie", "preserveAspect": True, "raycastTarget": False}]),
            obj("Anchor", rect((0.5, 0), (0.5, 0), (0.5, 0.5), (0, 0), (0, 4))),
        ]),
        obj("Goal", rect((0.5, 0), (0.5, 0), (0.5, 0), (120, 120), (350, 16)), [
            {"type": "Image", "sprite": "ui_tile", "imageType": "sliced", "border": [20, 20, 20, 20]},
        ], [
            obj("Icon", stretch((-28, -28)),
                [{"type": "Image", "sprite": "Goal_icon_food", "preserveAspect": True, "raycastTarget": False}]),
        ]),
    ])]}


def main():
    write_svgs(SPRITES, "ui", SVGS)
    write_if_changed(SHEET, dump({"sprites": {key: {} for key in SVGS}}))
    templates = {
        "Components/TooltipWrapper": wrapper("TooltipWrapper", {"type": "TooltipWrapper"}),
        "Components/FlexibleTooltipWrapper": wrapper(
            "FlexibleTooltipWrapper", {"type": "FlexibleTooltipWrapper", "canvas": ref("FlexibleTooltipWrapper")}),
        "Components/Tooltips/SimpleTextBottomTooltip": simple_text_bottom_tooltip(),
        "Components/Tooltips/SimpleFlexibleTooltip": simple_flexible_tooltip(),
        "Components/Tooltips/MarathonUserLineRewardsTooltip": item_rewards_tooltip(),
        "Units/Cascade/Components/CascadeTooltip": item_rewards_tooltip("CascadeTooltip"),
        "Components/ItemRewardIcon": {"objects": [place(item_reward_icon(), "ItemRewardIcon")]},
        "Components/TooltipShowcase": showcase(),
    }
    for path, data in templates.items():
        write_if_changed(os.path.join(RESOURCES, path + ".json"), dump(data))


if __name__ == "__main__":
    main()
