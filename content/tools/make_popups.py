#!/usr/bin/env python3
"""Writes the popup framework's content and the system popups:

- the wrappers' templates (content/resources/Components/PopupWrapper.json,
  SimpleWrapper.json, NotificationWrapper.json);
- the default popup animator (Animators/UI/Popup.json: triggers "Open" and
  "Close", exit signals "opened" and "closed") and its clips, the notification
  wrapper's animator and the loading spinner's;
- the system popups (Popups/ConnectionErrorPopup, AppRestartPopup, AppUpdatePopup,
  ErrorPopup, DiskIsFullPopup, LoadingPopup, MessagePopup, TextMessagePopup,
  RateUsPopup), all in one look: the cream panel, an icon at the top, the message,
  the orange main button and the teal second one (the game's buttons, BtnText, with
  their label; Btn for the round close button);
- the black covers (Screen/BlackScreen, Screen/FadingBlackScreen);
- the popups' icons (content/art/sprites/popups/) and their sprite list
  (content/art/sheets/popups.json).

Texts are given by key; the keys live in content/tools/texts/."""

import os

from tool_files import write_if_changed, write_svgs
from palette import (CREAM, GOLD, GOLD_DARK, ORANGE, ORANGE_DARK, RED, RED_DARK, TEAL, TEAL_DARK, TEXT_BROWN, WHITE,
                     OUTLINE as BROWN)
from popup_blocks import STRETCH, image, obj, popup_template, ref
from ui_blocks import dump, rect, svg

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.normpath(os.path.join(HERE, ".."))
RESOURCES = os.path.join(CONTENT, "resources")
SPRITES = os.path.join(CONTENT, "art", "sprites")
SHEET = os.path.join(CONTENT, "art", "sheets", "popups.json")

# --- pictures ---------------------------------------------------------------


def badge(cx, cy, mark):
    return ('  <circle cx="%d" cy="%d" r="24" fill="%s" stroke="%s" stroke-width="3"/>\n'
            '  <circle cx="%d" cy="%d" r="21" fill="%s"/>\n%s'
            % (cx, cy, RED_DARK, BROWN, cx, cy - 3, RED, mark))


ICONS = {
    # a warning sign: the orange triangle with its mark
    "popups/error": svg(
        '  <path d="M64 10 L120 110 L8 110 Z" fill="%s" stroke="%s" stroke-width="5" stroke-linejoin="round"/>\n'
        '  <path d="M64 20 L110 103 L18 103 Z" fill="%s"/>\n'
        '  <path d="M64 44 L64 78" stroke="%s" stroke-width="13" stroke-linecap="round"/>\n'
        '  <circle cx="64" cy="94" r="7.5" fill="%s"/>' % (ORANGE_DARK, BROWN, ORANGE, BROWN, BROWN)),
    # a full storage box with the red badge
    "popups/disk_full": svg(
        '  <rect x="10" y="28" width="92" height="76" rx="12" fill="%s" stroke="%s" stroke-width="4"/>\n'
        '  <rect x="10" y="24" width="92" height="72" rx="12" fill="%s" stroke="%s" stroke-width="4"/>\n'
        '  <rect x="22" y="38" width="68" height="12" rx="5" fill="%s"/>\n'
        '  <rect x="22" y="56" width="68" height="12" rx="5" fill="%s"/>\n'
        '  <rect x="22" y="74" width="68" height="12" rx="5" fill="%s"/>\n'
        % (TEAL_DARK, BROWN, TEAL, BROWN, RED, RED, RED)
        + badge(100, 100, '  <path d="M100 88 L100 102" stroke="%s" stroke-width="7" stroke-linecap="round"/>\n'
                          '  <circle cx="100" cy="111" r="3.5" fill="%s"/>' % (CREAM, CREAM))),
    # a teal disc with an arrow down into a tray
    "popups/update": svg(
        '  <circle cx="64" cy="64" r="54" fill="%s" stroke="%s" stroke-width="5"/>\n'
        '  <circle cx="64" cy="60" r="48" fill="%s"/>\n'
        '  <path d="M64 28 L64 74 M44 56 L64 76 L84 56" fill="none" stroke="%s" stroke-width="12" '
        'stroke-linecap="round" stroke-linejoin="round"/>\n'
        '  <path d="M38 92 L90 92" stroke="%s" stroke-width="10" stroke-linecap="round"/>'
        % (TEAL_DARK, BROWN, TEAL, CREAM, CREAM)),
    # a round arrow: start again
    "popups/restart": svg(
        '  <path d="M100 64 A36 36 0 1 1 84 34" fill="none" stroke="%s" stroke-width="22" stroke-linecap="round"/>\n'
        '  <path d="M100 64 A36 36 0 1 1 84 34" fill="none" stroke="%s" stroke-width="13" stroke-linecap="round"/>\n'
        '  <path d="M70 14 L102 30 L76 52 Z" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>'
        % (BROWN, TEAL, TEAL, BROWN)),
    "popups/star": svg(
        '  <path d="M64 8 L80 44 L120 48 L90 74 L98 114 L64 94 L30 114 L38 74 L8 48 L48 44 Z" fill="%s" '
        'stroke="%s" stroke-width="5" stroke-linejoin="round"/>\n'
        '  <path d="M64 22 L76 50 L106 53 L83 72 L90 102 L64 86 Z" fill="%s"/>\n'
        '  <path d="M52 40 L60 26" stroke="%s" stroke-width="5" stroke-linecap="round"/>'
        % (GOLD_DARK, BROWN, GOLD, CREAM)),
    # the spinner's ring of dots, the leading one the largest
    "popups/loading": svg("\n".join(
        '  <circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" stroke="%s" stroke-width="3"/>'
        % (64 + 44 * __import__("math").sin(i * 0.785398), 64 - 44 * __import__("math").cos(i * 0.785398),
           6 + i * 1.1, TEAL, BROWN) for i in range(8))),
    # the round close button with its cross
    "popups/close": svg(
        '  <circle cx="32" cy="34" r="28" fill="%s" stroke="%s" stroke-width="3"/>\n'
        '  <circle cx="32" cy="30" r="26" fill="%s" stroke="%s" stroke-width="3"/>\n'
        '  <path d="M22 20 L42 40 M42 20 L22 40" stroke="%s" stroke-width="7" stroke-linecap="round"/>'
        % (RED_DARK, BROWN, RED, BROWN, CREAM), 64),
    # the two editions' emblems: a desk bell (phones) and a room key (desktop, web)
    "popups/logo_mobile": svg(
        '  <rect x="12" y="92" width="104" height="14" rx="6" fill="%s" stroke="%s" stroke-width="4"/>\n'
        '  <path d="M22 92 A42 42 0 0 1 106 92 Z" fill="%s" stroke="%s" stroke-width="4"/>\n'
        '  <path d="M36 76 A30 30 0 0 1 56 56" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round"/>\n'
        '  <rect x="58" y="36" width="12" height="14" rx="4" fill="%s" stroke="%s" stroke-width="4"/>'
        % (ORANGE_DARK, BROWN, GOLD, BROWN, CREAM, GOLD_DARK, BROWN)),
    "popups/logo_desktop": svg(
        '  <circle cx="40" cy="64" r="26" fill="%s" stroke="%s" stroke-width="5"/>\n'
        '  <circle cx="40" cy="64" r="10" fill="%s" stroke="%s" stroke-width="4"/>\n'
        '  <path d="M64 64 L116 64 M100 64 L100 82 M112 64 L112 78" fill="none" stroke="%s" stroke-width="16" '
        'stroke-linecap="round"/>\n'
        '  <path d="M64 64 L116 64 M100 64 L100 82 M112 64 L112 78" fill="none" stroke="%s" stroke-width="9" '
        'stroke-linecap="round"/>'
        % (GOLD, BROWN, CREAM, BROWN, BROWN, GOLD)),
}

# --- templates ----------------------------------------------------------------


def text(key, size, color):
    """A centred text that shrinks to fit; without a key it starts empty (code fills it)."""
    c = {"type": "Text", "key": key, "fontSize": size, "color": color, "alignment": "center",
         "verticalAlignment": "middle", "raycastTarget": False, "bestFit": True, "minFontSize": 16,
         "maxFontSize": size}
    if key is None:
        del c["key"]
        c["text"] = ""
    return c


def button(path, key, sprite, width, pos, anchor=(0.5, 0)):
    """The game's labelled button at `path` (its parent's path, a slash, its name)."""
    name = path.rsplit("/", 1)[-1]
    return obj(name, rect(anchor, anchor, (0.5, 0), (width, 80), pos),
               [image(sprite, [24, 24, 24, 24]), {"type": "BtnText", "buttonText": ref(path + "/Label")}],
               [obj("Label", rect((0, 0), (1, 1), (0.5, 0.5), (-32, -18), (0, 3)), [text(key, 32, WHITE)])])


def close_button(name="Close"):
    return obj(name, rect((1, 1), (1, 1), (0.5, 0.5), (72, 72), (-14, -14)),
               [image("popups/close", preserveAspect=True), {"type": "Btn"}])


def icon(sprite, name="Icon"):
    return obj(name, rect((0.5, 1), (0.5, 1), (0.5, 1), (128, 128), (0, -30)),
               [image(sprite, preserveAspect=True, raycastTarget=False)])


def message(key=None, name="Message"):
    return obj(name, rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (540, 100), (0, -10)), [text(key, 30, TEXT_BROWN)])


def wrappers():
    popup = {"objects": [obj("PopupWrapper", STRETCH, [
        {"type": "Canvas", "overrideSorting": True, "sortingOrder": "popup"},
        {"type": "CanvasScaler", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5},
        {"type": "CanvasGroup"},
        {"type": "PopupWrapper", "blackVeil": ref("PopupWrapper/BlackVeil"),
         "transparentVeil": ref("PopupWrapper/TransparentVeil"),
         "popupContainer": ref("PopupWrapper/SafeArea/Container"), "selfGroup": ref("PopupWrapper"),
         "safeArea": ref("PopupWrapper/SafeArea"), "defaultAnimatorController": "Animators/UI/Popup.json",
         "defaultAnimatorClips": "Animators/UI/PopupClips.json"},
    ], [
        # Under the black veil: it takes the taps while the black one is scaled away.
        # The veils are the game's buttons without a sound: taps beside a popup are
        # gated like any button's, and only a popup that closes on them answers.
        obj("TransparentVeil", STRETCH, [{"type": "Image", "color": [0, 0, 0, 0]},
                                         {"type": "Btn", "colorTint": False, "playSound": False}]),
        obj("BlackVeil", STRETCH, [{"type": "Image", "color": [0, 0, 0, 0.5]},
                                   {"type": "Btn", "colorTint": False, "playSound": False}]),
        obj("SafeArea", STRETCH, [{"type": "SafeArea"}], [obj("Container", STRETCH)]),
    ])]}
    simple = {"objects": [obj("SimpleWrapper", STRETCH, [
        {"type": "Canvas", "overrideSorting": True, "sortingOrder": "popup"},
        {"type": "CanvasScaler", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5},
        {"type": "CanvasGroup"},
        {"type": "SimpleWrapper", "popupContainer": ref("SimpleWrapper/Container"), "selfGroup": ref("SimpleWrapper")},
    ], [obj("Container", STRETCH)])]}
    notification = {"objects": [obj("NotificationWrapper", STRETCH, [
        {"type": "Canvas", "overrideSorting": True, "sortingOrder": "popup"},
        {"type": "CanvasScaler", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5},
        {"type": "CanvasGroup", "blocksRaycasts": False},
        {"type": "Animator", "controllerAsset": "Animators/UI/Notification.json"},
        {"type": "ObjectClipPlayer", "clipsAsset": "Animators/UI/NotificationClips.json"},
        {"type": "NotificationWrapper", "popupContainer": ref("NotificationWrapper/SafeArea/Container"),
         "selfGroup": ref("NotificationWrapper"), "animator": ref("NotificationWrapper")},
    ], [obj("SafeArea", STRETCH, [{"type": "SafeArea"}], [
        obj("Container", rect((0.5, 1), (0.5, 1), (0.5, 1), (720, 180), (0, 260)))])])]}
    return {"Components/PopupWrapper": popup, "Components/SimpleWrapper": simple,
            "Components/NotificationWrapper": notification}


def two_buttons(first, second):
    return [button(first[0], first[1], "ui_button_primary", 240, (-135, 36)),
            button(second[0], second[1], "ui_button", 240, (135, 36))]


def system_popups():
    p = "Popups/"
    t = {}
    t[p + "ConnectionErrorPopup"] = popup_template("ConnectionErrorPopup", {
        "mainText": ref("ConnectionErrorPopup/Panel/Message"), "retryBtn": ref("ConnectionErrorPopup/Panel/Retry")}, [
        icon("ui_no_connection"), message("Universal.connectionError.text"),
        button("ConnectionErrorPopup/Panel/Retry", "Universal.retry", "ui_button_primary", 280, (0, 36))])
    t[p + "AppRestartPopup"] = popup_template("AppRestartPopup", {
        "mainTxt": ref("AppRestartPopup/Panel/Message"), "restartBtn": ref("AppRestartPopup/Panel/Restart")}, [
        icon("popups/restart"), message("AppRestartPopup.facebookSyncReason"),
        button("AppRestartPopup/Panel/Restart", "AppRestartPopup.restartBtn", "ui_button_primary", 280, (0, 36))])
    t[p + "AppUpdatePopup"] = popup_template("AppUpdatePopup", {
        "closeBtn": ref("AppUpdatePopup/Panel/Close"), "mainTxt": ref("AppUpdatePopup/Panel/Message"),
        "updateBtn": ref("AppUpdatePopup/Panel/Update")}, [
        icon("popups/update"), message(None),
        button("AppUpdatePopup/Panel/Update", "AppUpdatePopup.updateBtn", "ui_button_primary", 280, (0, 36)), close_button()])
    t[p + "ErrorPopup"] = popup_template("ErrorPopup", {
        "mainText": ref("ErrorPopup/Panel/Message"), "mainBtn": ref("ErrorPopup/Panel/Continue")}, [
        icon("popups/error"), message("ErrorPopup.text"),
        button("ErrorPopup/Panel/Continue", "Universal.continue", "ui_button_primary", 280, (0, 36))])
    t[p + "DiskIsFullPopup"] = popup_template("DiskIsFullPopup", {
        "mainText": ref("DiskIsFullPopup/Panel/Message"), "exitBtn": ref("DiskIsFullPopup/Panel/Exit")}, [
        icon("popups/disk_full"), message("DiskIsFull.text"),
        button("DiskIsFullPopup/Panel/Exit", "Universal.exit", "ui_button_primary", 280, (0, 36))])
    loading_spinner = obj("Spinner", rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (120, 120)), [
        image("popups/loading", preserveAspect=True, raycastTarget=False),
        {"type": "Animator", "controllerAsset": "Animators/UI/Loading.json"},
        {"type": "ObjectClipPlayer", "clipsAsset": "Animators/UI/LoadingClips.json"}])
    t[p + "LoadingPopup"] = {"objects": [obj("LoadingPopup", STRETCH, [{"type": "LoadingPopup"}], [
        obj("Panel", rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (220, 220)), [image("ui_panel", [32, 34, 32, 30])],
            [loading_spinner])])]}
    t[p + "MessagePopup"] = popup_template("MessagePopup", {
        "message": ref("MessagePopup/Panel/Message"), "yesBtn": ref("MessagePopup/Panel/Yes"),
        "noBtn": ref("MessagePopup/Panel/No")}, [
        obj("Message", rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (560, 190), (0, 40)),
            [text(None, 30, TEXT_BROWN)])]
        + two_buttons(("MessagePopup/Panel/Yes", "Universal.yes"), ("MessagePopup/Panel/No", "Universal.no")))
    t[p + "TextMessagePopup"] = popup_template("TextMessagePopup", {
        "message": ref("TextMessagePopup/Panel/Message"), "continueBtn": ref("TextMessagePopup/Panel/Continue"),
        "yesBtn": ref("TextMessagePopup/Panel/Buttons/Yes"), "noBtn": ref("TextMessagePopup/Panel/Buttons/No")}, [
        obj("Message", rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (560, 190), (0, 40)),
            [text(None, 30, TEXT_BROWN)]),
        button("TextMessagePopup/Panel/Continue", "Universal.continue", "ui_button_primary", 280, (0, 36)),
        obj("Buttons", STRETCH, [], two_buttons(("TextMessagePopup/Panel/Buttons/Yes", "Universal.yes"),
                                                ("TextMessagePopup/Panel/Buttons/No", "Universal.no")))])
    stars = [obj("Star%d" % i, rect((0.5, 1), (0.5, 1), (0.5, 1), (84, 84), (-168 + 84 * i, -126)),
                 [image("popups/star", preserveAspect=True, raycastTarget=False)]) for i in range(5)]
    t[p + "RateUsPopup"] = popup_template("RateUsPopup", {
        "titleText": ref("RateUsPopup/Panel/Title"), "rateBtn": ref("RateUsPopup/Panel/Rate"),
        "closeBtn": ref("RateUsPopup/Panel/Close"), "logoBrindlewoodImg": ref("RateUsPopup/Panel/LogoMobile"),
        "logoQuoravelleImg": ref("RateUsPopup/Panel/LogoDesktop")}, [
        obj("LogoMobile", rect((0.5, 1), (0.5, 1), (0.5, 0.5), (110, 110), (0, 6)),
            [image("popups/logo_mobile", preserveAspect=True, raycastTarget=False)]),
        obj("LogoDesktop", rect((0.5, 1), (0.5, 1), (0.5, 0.5), (110, 110), (0, 6)),
            [image("popups/logo_desktop", preserveAspect=True, raycastTarget=False)], active=False),
        obj("Title", rect((0.5, 1), (0.5, 1), (0.5, 1), (540, 80), (0, -44)), [text("RateUsPopup.title", 34, TEXT_BROWN)]),
    ] + stars + [
        button("RateUsPopup/Panel/Rate", "RateUsPopup.yes", "ui_button_primary", 240, (-135, 36)),
        button("RateUsPopup/Panel/Close", "RateUsPopup.no", "ui_button", 240, (135, 36))], (640, 360))
    return t


def covers():
    black = {"objects": [obj("BlackScreen", STRETCH, [
        {"type": "Canvas", "overrideSorting": True, "sortingOrder": "blackScreen"},
        {"type": "CanvasScaler", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5},
        {"type": "BlackScreen"},
    ], [obj("Cover", STRETCH, [{"type": "Image", "color": [0, 0, 0, 1]}])])]}
    fading = {"objects": [obj("FadingBlackScreen", STRETCH, [
        {"type": "Canvas", "overrideSorting": True, "sortingOrder": "loadingScreen"},
        {"type": "CanvasScaler", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5},
        {"type": "CanvasGroup", "alpha": 0},
        {"type": "FadingBlackScreen", "selfCanvas": ref("FadingBlackScreen")},
    ], [obj("Cover", STRETCH, [{"type": "Image", "color": [0, 0, 0, 1]}])])]}
    return {"Screen/BlackScreen": black, "Screen/FadingBlackScreen": fading}

# --- animators ------------------------------------------------------------------


def scale_curve(keys):
    return [{"path": "", "property": p, "keys": [list(k) for k in keys]} for p in ("scaleX", "scaleY")]


def animators():
    popup = {
        "parameters": [{"name": "Open", "type": "trigger"}, {"name": "Close", "type": "trigger"}],
        "defaultState": "Idle",
        "states": [
            {"name": "Idle", "duration": 1, "loop": True},
            {"name": "Opening", "duration": 0.3, "animation": "open",
             "behaviours": [{"type": "StateMachineExitTrigger", "tag": "opened"}]},
            {"name": "Shown", "duration": 1, "loop": True, "animation": "shown"},
            {"name": "Closing", "duration": 0.2, "animation": "close",
             "behaviours": [{"type": "StateMachineExitTrigger", "tag": "closed"}]},
            {"name": "Closed", "duration": 1, "loop": True, "animation": "closed"},
        ],
        "transitions": [
            {"from": "Idle", "to": "Opening", "conditions": [{"parameter": "Open", "mode": "if"}]},
            {"from": "Closed", "to": "Opening", "conditions": [{"parameter": "Open", "mode": "if"}]},
            {"from": "Opening", "to": "Closing", "conditions": [{"parameter": "Close", "mode": "if"}]},
            {"from": "Shown", "to": "Closing", "conditions": [{"parameter": "Close", "mode": "if"}]},
            {"from": "Opening", "to": "Shown", "exitTime": 1},
            {"from": "Closing", "to": "Closed", "exitTime": 1},
        ],
    }
    popup_clips = {"clips": [
        {"name": "open", "duration": 0.3, "curves": scale_curve([(0, 0.6), (0.18, 1.06), (0.3, 1)])},
        {"name": "shown", "duration": 1, "curves": scale_curve([(0, 1)])},
        {"name": "close", "duration": 0.2, "curves": scale_curve([(0, 1), (0.07, 1.04), (0.2, 0.6)])},
        {"name": "closed", "duration": 1, "curves": scale_curve([(0, 0.6)])},
    ]}
    notification = {
        "parameters": [{"name": "Open", "type": "trigger"}, {"name": "Close", "type": "trigger"}],
        "defaultState": "Away",
        "states": [
            {"name": "Away", "duration": 1, "loop": True, "animation": "away"},
            {"name": "Entering", "duration": 0.5, "animation": "enter"},
            {"name": "Shown", "duration": 1, "loop": True, "animation": "shown"},
            {"name": "Leaving", "duration": 0.7, "animation": "leave"},
        ],
        "transitions": [
            {"from": "Away", "to": "Entering", "conditions": [{"parameter": "Open", "mode": "if"}]},
            {"from": "Entering", "to": "Shown", "exitTime": 1},
            {"from": "Entering", "to": "Leaving", "conditions": [{"parameter": "Close", "mode": "if"}]},
            {"from": "Shown", "to": "Leaving", "conditions": [{"parameter": "Close", "mode": "if"}]},
            {"from": "Leaving", "to": "Away", "exitTime": 1},
        ],
    }
    slide = "SafeArea/Container"
    notification_clips = {"clips": [
        {"name": "away", "duration": 1, "curves": [{"path": slide, "property": "anchoredY", "keys": [[0, 260]]}]},
        {"name": "enter", "duration": 0.5,
         "curves": [{"path": slide, "property": "anchoredY", "keys": [[0, 260], [0.35, -36], [0.5, -24]]}]},
        {"name": "shown", "duration": 1, "curves": [{"path": slide, "property": "anchoredY", "keys": [[0, -24]]}]},
        {"name": "leave", "duration": 0.7,
         "curves": [{"path": slide, "property": "anchoredY", "keys": [[0, -24], [0.15, -40], [0.7, 260]]}]},
    ]}
    loading = {"parameters": [], "defaultState": "Spin",
               "states": [{"name": "Spin", "duration": 1, "loop": True, "animation": "spin"}], "transitions": []}
    loading_clips = {"clips": [{"name": "spin", "duration": 1, "curves": [
        {"path": "", "property": "rotation", "keys": [[0, 0], [1, -360]]}]}]}
    return {"Animators/UI/Popup": popup, "Animators/UI/PopupClips": popup_clips,
            "Animators/UI/Notification": notification, "Animators/UI/NotificationClips": notification_clips,
            "Animators/UI/Loading": loading, "Animators/UI/LoadingClips": loading_clips}


def main():
    write_svgs(SPRITES, "popups", ICONS)
    write_if_changed(SHEET, dump({"sprites": {key: {} for key in sorted(ICONS)}}))
    for group in (wrappers(), system_popups(), covers(), animators()):
        for path, data in group.items():
            write_if_changed(os.path.join(RESOURCES, path + ".json"), dump(data))


if __name__ == "__main__":
    main()
