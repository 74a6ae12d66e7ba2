#!/usr/bin/env python3
"""Writes the floating indicators (content/resources/Components/Indicators/Game/ and
View/) and the overlay canvas of flying slot copies (Components/FxCanvas).

An indicator is the icon of what was earned, with the amount beside it when there is
one, in the HUD's bold numbers with a warm outline; it pops up where it was earned
(the simple wrapper's show), stays for its show time and flies to the HUD slot of its
kind (its own FlyIcon: coins to the coins pane, gems to the gems pane, likes and
smiles to the goal counter) or fades. The coin indicators come in one per region.

Run from anywhere: python3 content/tools/make_indicators.py
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from tool_files import write_if_changed  # noqa: E402
from make_hud_panes import NUMBERS_FONT  # noqa: E402
import highlight_table  # noqa: E402

RESOURCES = os.path.join(os.path.dirname(HERE), "resources")
WHITE = [1, 1, 1, 1]
# Dark enough to read over the hotels' light floors and walls.
GOLD = [0.64, 0.36, 0.04, 1]
TEAL = [0.07, 0.42, 0.41, 1]
BROWN = [0.353, 0.227, 0.102, 1]


def rect(anchor, pivot, size, position=(0, 0)):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot), "sizeDelta": list(size),
            "anchoredPosition": list(position)}


def indicator(name, icon, slot_id, show, amount=None, label_key=None, color=WHITE, icon_size=72):
    """One indicator: the icon and, right of it, the amount (or a text by key)."""
    children = []
    if icon:
        children.append({"name": "Icon", "rect": rect((0.5, 0.5), (0.5, 0.5), (icon_size, icon_size),
                                                        (-46 if (amount or label_key) else 0, 0)),
                         "components": [{"type": "Image", "sprite": icon, "preserveAspect": True,
                                         "raycastTarget": False}]})
    has_text = amount is not None or label_key is not None
    if has_text:
        text = {"type": "Text", "fontSize": 44, "color": color, "alignment": "left" if icon else "center",
                "verticalAlignment": "middle", "raycastTarget": False, "bestFit": True, "minFontSize": 20,
                "maxFontSize": 44}
        if label_key:
            text["key"] = label_key
        else:
            text["text"] = amount
            text["font"] = NUMBERS_FONT
        children.append({"name": "Text", "rect": rect((0.5, 0.5), (0.5, 0.5), (150 if icon else 240, 64),
                                                        (66 if icon else 0, 0)),
                         "components": [text]})
    component = {"type": "SimpleFlyIndicator", "flyIcon": {"ref": name}, "showDuration": show}
    if has_text:
        component["text"] = {"ref": name + "/Text"}
    return {"objects": [{"name": name, "rect": rect((0.5, 0.5), (0.5, 0.5), (240, 90)), "components": [
        {"type": "FlyIcon", "slotType": "source", "slotId": slot_id, "flyTime": 0.6},
        component,
    ], "children": children}]}


def fx_canvas():
    return {"objects": [{"name": "FxCanvas", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                                                     "sizeDelta": [0, 0], "anchoredPosition": [0, 0]},
                         "components": [
                             {"type": "Canvas", "overrideSorting": True, "sortingOrder": "viewFlying"},
                             {"type": "CanvasScaler", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5},
                             {"type": "FxCanvas"}]}]}


def templates():
    game = "Components/Indicators/Game/"
    view = "Components/Indicators/View/"
    t = {
        game + "LikeFlyIndicator": indicator("LikeFlyIndicator", "goal_icon_likes", "goalType", 0.5),
        game + "SmileFlyIndicator": indicator("SmileFlyIndicator", "goal_icon_smiles", "goalType", 0.5),
        game + "ThankYouIndicator": indicator("ThankYouIndicator", None, "generic", 0.9, label_key="Game.ThankYou", color=BROWN),
        game + "FoodServedFlyIndicator": indicator("FoodServedFlyIndicator", "Goal_icon_food", "goalType", 0.5),
        game + "RoomMatchedFlyIndicator": indicator("RoomMatchedFlyIndicator", "goal_icon_rooms", "goalType", 0.5),
        game + "RoomCleanedFlyIndicator": indicator("RoomCleanedFlyIndicator", "Goal_icon_clean", "goalType", 0.5),
        view + "ViewCoinFlyIndicator": indicator("ViewCoinFlyIndicator", "coin1", "coin", 0.6, amount="+10", color=GOLD),
        view + "HotelsScreenCoinFlyIndicator": indicator("HotelsScreenCoinFlyIndicator", "coin1", "coin", 0.8,
                                                         amount="+100", color=GOLD),
        view + "ViewGemFlyIndicator": indicator("ViewGemFlyIndicator", "gem", "gem", 0.6, amount="+1", color=TEAL),
        "Components/FxCanvas": fx_canvas(),
    }
    for region in (1, 2):
        coin = "coin%d" % region
        t[game + "GameCoinFlyIndicator%d" % region] = indicator(
            "GameCoinFlyIndicator%d" % region, coin, "coin", 0.5, amount="+5", color=GOLD, icon_size=60)
        t[game + "GameDoubleCoinFlyIndicator%d" % region] = indicator(
            "GameDoubleCoinFlyIndicator%d" % region, coin, "coin", 0.9, amount="+10", color=GOLD, icon_size=60)
    return t


def showcase(made):
    """Every indicator on a screen canvas, in rows, over the hotel view's colours."""
    name = "IndicatorShowcase"
    children = [{"name": "Background", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                                                "sizeDelta": [0, 0], "anchoredPosition": [0, 0]},
                 "components": [{"type": "Image", "color": [0.80, 0.90, 0.87, 1]}]}]
    shown = [path for path in sorted(made) if path.startswith("Components/Indicators/")]
    for i, path in enumerate(shown):
        tree = json.loads(json.dumps(made[path]["objects"][0]))
        old = tree["name"]

        def walk(node):
            if isinstance(node, dict):
                if isinstance(node.get("ref"), str) and node["ref"].startswith(old):
                    node["ref"] = name + "/" + node["ref"]
                for value in node.values():
                    walk(value)
            elif isinstance(node, list):
                for value in node:
                    walk(value)

        walk(tree)
        col, row = i % 3, i // 3
        tree["rect"] = rect((0, 1), (0, 1), (240, 90), (60 + col * 400, -40 - row * 120))
        children.append(tree)
    return {"objects": [{"name": name, "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                                               "sizeDelta": [0, 0], "anchoredPosition": [0, 0]},
                         "components": [{"type": "Canvas"},
                                        {"type": "CanvasScaler", "referenceResolution": [1280, 720],
                                         "matchWidthOrHeight": 0.5}],
                         "children": children}]}


def main():
    made = templates()
    made["Components/Indicators/IndicatorShowcase"] = showcase(made)
    # The like a lesson points at as it pops up over the guest (the showcase's copy stays unmarked).
    like = "Components/Indicators/Game/LikeFlyIndicator"
    highlight_table.apply_marks(like, made[like])
    for path, data in made.items():
        write_if_changed(os.path.join(RESOURCES, path + ".json"), json.dumps(data, indent=1, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main()
