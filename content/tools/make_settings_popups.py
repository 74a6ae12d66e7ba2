#!/usr/bin/env python3
"""Writes the settings popups, in the look of the system popups (make_popups.py: the
cream panel, the title ribbon, the orange main button, the teal second one, the
round close cross):

- Popups/Settings/SettingsPopup: the General and Profile tab buttons under the
  ribbon; the General tab with the music, sound and notification switches, the
  language button, the player's avatar with the profile button and the social
  login, feedback (with its attention mark), the privacy and terms links, the user
  id and the exit button (shown on Amazon only); the Profile tab with the nick
  field, the avatar list between its two arrows and the social login prompt;
- Popups/LanguagePopup: the eight languages, each named in itself, the chosen one
  marked;
- Popups/GameSettingsPopup: the pause popup of a level (music and sounds, continue,
  exit);
- Popups/HelpshiftInfoPopup: the note of a new support reply (title, the invitation
  to write, continue, the close cross);
- their pictures (content/art/sprites/popups/settings/) and their sprite list
  (content/art/sheets/settings-popups.json).

Texts are given by key; code fills the ones with values."""

import os

from make_avatars import facebook_btn
from make_level_popups import at, label, picture, popup, ribbon, text
from make_popups import (BROWN, CREAM, GOLD, RED, RED_DARK, RESOURCES, SPRITES, STRETCH, TEAL, TEAL_DARK, TEXT_BROWN,
                         WHITE, button, close_button, dump, image, obj, rect, ref, svg)
from tool_files import write_if_changed, write_svgs

HERE = os.path.dirname(os.path.abspath(__file__))
SHEET = os.path.join(HERE, "..", "art", "sheets", "settings-popups.json")
P = "popups/settings/"
GREEN = "#6CC24A"
GREEN_DARK = "#3F8A2A"
GREY = "#C9CED6"
GREY_DARK = "#9AA1AB"
LINK = [0.114, 0.475, 0.467, 1]  # the documents: TEAL_DARK as a text colour

# --- pictures ---------------------------------------------------------------


def switch(on):
    track, shade = (GREEN, GREEN_DARK) if on else (GREY, GREY_DARK)
    knob_x = 88 if on else 40
    mark = ('  <path d="M28 32 L28 40" stroke="%s" stroke-width="6" stroke-linecap="round"/>' % CREAM if on else
            '  <circle cx="100" cy="32" r="7" fill="none" stroke="%s" stroke-width="5"/>' % GREY_DARK)
    return svg(
        '  <rect x="4" y="8" width="120" height="52" rx="26" fill="%s" stroke="%s" stroke-width="4"/>\n'
        '  <rect x="4" y="4" width="120" height="52" rx="26" fill="%s" stroke="%s" stroke-width="4"/>\n%s\n'
        '  <circle cx="%d" cy="32" r="22" fill="%s" stroke="%s" stroke-width="4"/>\n'
        '  <circle cx="%d" cy="28" r="14" fill="#FFFFFF"/>'
        % (shade, BROWN, track, BROWN, mark, knob_x, CREAM, BROWN, knob_x), 128).replace(
        'height="128" viewBox="0 0 128 128"', 'height="64" viewBox="0 0 128 64"')


def round_icon(body, fill=TEAL, shade=TEAL_DARK):
    return svg('  <circle cx="64" cy="68" r="54" fill="%s" stroke="%s" stroke-width="5"/>\n'
               '  <circle cx="64" cy="62" r="50" fill="%s"/>\n%s' % (shade, BROWN, fill, body))


SVGS = {
    P + "switch_on": switch(True),
    P + "switch_off": switch(False),
    # a double note
    P + "music": round_icon(
        '  <path d="M50 86 L50 38 L90 30 L90 78" fill="none" stroke="%s" stroke-width="8" stroke-linejoin="round"/>\n'
        '  <ellipse cx="42" cy="88" rx="12" ry="9" fill="%s"/><ellipse cx="82" cy="80" rx="12" ry="9" fill="%s"/>'
        % (CREAM, CREAM, CREAM)),
    # a speaker with its waves
    P + "sounds": round_icon(
        '  <path d="M30 52 L46 52 L66 34 L66 90 L46 72 L30 72 Z" fill="%s" stroke="%s" stroke-width="3" '
        'stroke-linejoin="round"/>\n'
        '  <path d="M78 48 Q88 62 78 76 M88 38 Q104 62 88 86" fill="none" stroke="%s" stroke-width="7" '
        'stroke-linecap="round"/>' % (CREAM, CREAM, CREAM)),
    # a bell
    P + "notifications": round_icon(
        '  <path d="M40 82 L40 60 Q40 36 64 34 Q88 36 88 60 L88 82 L96 90 L32 90 Z" fill="%s" stroke="%s" '
        'stroke-width="3" stroke-linejoin="round"/>\n'
        '  <circle cx="64" cy="98" r="8" fill="%s"/><circle cx="64" cy="30" r="5" fill="%s"/>'
        % (CREAM, CREAM, GOLD, CREAM)),
    # the globe of the language button
    P + "language": round_icon(
        '  <circle cx="64" cy="62" r="32" fill="none" stroke="%s" stroke-width="6"/>\n'
        '  <ellipse cx="64" cy="62" rx="14" ry="32" fill="none" stroke="%s" stroke-width="5"/>\n'
        '  <path d="M32 62 L96 62 M38 46 L90 46 M38 78 L90 78" stroke="%s" stroke-width="5"/>'
        % (CREAM, CREAM, CREAM)),
    # an envelope for feedback, and its red attention mark
    P + "mail": round_icon(
        '  <rect x="30" y="40" width="68" height="46" rx="6" fill="%s" stroke="%s" stroke-width="3"/>\n'
        '  <path d="M32 44 L64 68 L96 44" fill="none" stroke="%s" stroke-width="5" stroke-linejoin="round"/>'
        % (CREAM, BROWN, BROWN), GOLD, "#D99A12"),
    P + "attention": svg(
        '  <circle cx="64" cy="68" r="50" fill="%s" stroke="%s" stroke-width="6"/>\n'
        '  <circle cx="64" cy="62" r="46" fill="%s"/>\n'
        '  <path d="M64 34 L64 70" stroke="%s" stroke-width="16" stroke-linecap="round"/>\n'
        '  <circle cx="64" cy="92" r="9" fill="%s"/>' % (RED_DARK, BROWN, RED, CREAM, CREAM)),
    # the avatar list's arrows
    P + "arrow_left": round_icon(
        '  <path d="M74 36 L48 62 L74 88" fill="none" stroke="%s" stroke-width="14" stroke-linecap="round" '
        'stroke-linejoin="round"/>' % CREAM),
    P + "arrow_right": round_icon(
        '  <path d="M54 36 L80 62 L54 88" fill="none" stroke="%s" stroke-width="14" stroke-linecap="round" '
        'stroke-linejoin="round"/>' % CREAM),
    # the chosen language's tick
    P + "tick": svg(
        '  <circle cx="64" cy="68" r="52" fill="%s" stroke="%s" stroke-width="5"/>\n'
        '  <circle cx="64" cy="62" r="48" fill="%s"/>\n'
        '  <path d="M38 64 L58 84 L92 44" fill="none" stroke="%s" stroke-width="14" stroke-linecap="round" '
        'stroke-linejoin="round"/>' % (GREEN_DARK, BROWN, GREEN, CREAM)),
}

# --- pieces -------------------------------------------------------------------


def toggle(root, name, pos, anchor=(0.5, 1)):
    path = root + name
    return obj(name, at(anchor, (128, 64), pos), [
        {"type": "Image", "color": [1, 1, 1, 0]}, {"type": "Btn", "colorTint": False},
        {"type": "ToggleBtn", "onBg": ref(path + "/On"), "offBg": ref(path + "/Off"), "selfBtn": ref(path)}], [
        obj("On", STRETCH, [image(P + "switch_on", preserveAspect=True, raycastTarget=False)]),
        obj("Off", STRETCH, [image(P + "switch_off", preserveAspect=True, raycastTarget=False)], active=False)])


def switch_row(root, name, icon, key, y, x=0, width=400):
    """An icon, the switch's name and the switch, in a tile."""
    path = root + name + "/"
    return obj(name, at((0.5, 1), (width, 84), (x, y)), [image("ui_tile", [20, 20, 20, 20], raycastTarget=False)], [
        picture("Icon", P + icon, (64, 64), (46, 0), (0, 0.5)),
        obj("Label", at((0, 0.5), (width - 240, 56), (90 + (width - 240) / 2, 0)), [text(key, 28, align="left")]),
        toggle(path, "Toggle", (-78, 0), (1, 0.5)),
    ])


def small_button(path, key, width, pos, anchor=(0.5, 0), sprite="ui_button"):
    b = button(path, key, sprite, width, pos, anchor)
    b["rect"]["sizeDelta"] = [width, 60]
    b["children"][0]["components"][0]["fontSize"] = 24
    b["children"][0]["components"][0]["maxFontSize"] = 24
    return b


def tab_button(root, name, key, x):
    path = root + name + "/"
    return obj(name, at((0.5, 1), (250, 64), (x, -86)), [
        image("ui_button", [24, 24, 24, 24]), {"type": "Btn"}], [
        obj("Lit", STRETCH, [image("ui_button_primary", [24, 24, 24, 24], raycastTarget=False)], active=False),
        obj("Label", rect((0, 0), (1, 1), (0.5, 0.5), (-24, -14), (0, 3)), [text(key, 28, WHITE)])])


# --- templates ----------------------------------------------------------------


def general_tab(root):
    g = root + "General/"
    exit_btn = small_button(g + "Exit", None, 160, (120, 20), (0.5, 0), "ui_button_primary")
    feedback = small_button(g + "Feedback", None, 220, (-140, 20), (1, 0))
    feedback["children"].append(picture("Attention", P + "attention", (40, 40), (-6, -6), (1, 1), active=False))
    lang = small_button(g + "Lang/Language", None, 150, (-78, 0), (1, 0.5))
    lang["rect"]["pivot"] = [0.5, 0.5]
    lang["rect"]["sizeDelta"] = [120, 56]
    return obj("General", rect((0, 0), (1, 1), (0.5, 0.5), (0, -150), (0, -75)), [
        {"type": "SettingsGeneralTab", "userIdTxt": ref(g + "UserId"), "facebookBtn": ref(g + "Right/FacebookBtn"),
         "feedbackBtn": ref(g + "Feedback"), "feedbackAttentionIcon": ref(g + "Feedback/Attention"),
         "musicToggle": ref(g + "Music/Toggle"), "soundsToggle": ref(g + "Sounds/Toggle"),
         "notificationsToggle": ref(g + "Notifications/Toggle"), "langBtn": ref(g + "Lang/Language"),
         "profileBtn": ref(g + "Right/Profile"), "exitBtn": ref(g + "Exit"), "avatarImg": ref(g + "Right/Avatar/Picture"),
         "privacyPolicyBtn": ref(g + "Privacy"), "termsOfUseBtn": ref(g + "Terms")}], [
        switch_row(g, "Music", "music", "SettingsPopup.musicBtn", -10, -190),
        switch_row(g, "Sounds", "sounds", "SettingsPopup.soundBtn", -102, -190),
        switch_row(g, "Notifications", "notifications", "SettingsPopup.notificationBtn", -194, -190),
        obj("Lang", at((0.5, 1), (400, 84), (-190, -286)), [image("ui_tile", [20, 20, 20, 20], raycastTarget=False)], [
            picture("Icon", P + "language", (64, 64), (46, 0), (0, 0.5)),
            obj("Label", at((0, 0.5), (160, 56), (170, 0)), [text("SettingsPopup.languageBtn", 28, align="left")]),
            lang]),
        obj("Right", at((0.5, 1), (360, 300), (210, -10), (0.5, 1)), [], [
            obj("Avatar", at((0.5, 1), (130, 130), (0, -70)), [image("avatars/frame_common", preserveAspect=True,
                                                                       raycastTarget=False)], [
                obj("Picture", rect((0, 0), (1, 1), (0.5, 0.5), (-22, -22)), [
                    image("avatars/avatar_01", preserveAspect=True, raycastTarget=False)])]),
            small_button(root + "General/Right/Profile", None, 250, (0, 96)),
            facebook_btn(g + "Right/FacebookBtn", "FacebookBtn", at((0.5, 0), (250, 64), (0, 20))),
        ]),
        feedback,
        obj("Privacy", at((0, 0), (260, 40), (160, 30)), [{"type": "Image", "color": [1, 1, 1, 0]}, {"type": "Btn"}], [
            obj("Label", STRETCH, [text("SettingsPopup.privacyPolicy", 22, LINK)])]),
        obj("Terms", at((0, 0), (280, 40), (460, 30)), [{"type": "Image", "color": [1, 1, 1, 0]}, {"type": "Btn"}], [
            obj("Label", STRETCH, [text("SettingsPopup.termsOfUse", 22, LINK)])]),
        # wide enough for the whole id on one line
        obj("UserId", at((1, 0), (540, 30), (-300, 96)), [text(None, 18, [0.55, 0.45, 0.35, 1], align="right")]),
        exit_btn,
    ])


def profile_tab(root):
    q = root + "Profile/"
    scroll = q + "Avatars/Scroll"
    content = scroll + "/Content"
    return obj("Profile", rect((0, 0), (1, 1), (0.5, 0.5), (0, -150), (0, -75)), [
        {"type": "SettingsProfileTab", "nickField": ref(q + "Nick"), "nickPlaceholderTxt": ref(q + "Nick/Placeholder"),
         "pickYourAvatarTxt": ref(q + "PickLabel"), "loginWithFacebookTxt": ref(q + "LoginLabel"),
         "facebookBtn": ref(q + "FacebookBtn"), "defaultAvatarsPane": ref(q + "Avatars"),
         "avatarScrollRect": ref(scroll), "avatarLeftBtn": ref(q + "Avatars/Left"),
         "avatarRightBtn": ref(q + "Avatars/Right"), "nickTooltipAnchor": ref(q + "Nick/TipAnchor"),
         "avatarTooltipAnchor": ref(q + "Avatars/TipAnchor")}], [
        obj("Nick", at((0.5, 1), (480, 70), (0, -50)), [
            image("ui_tile", [20, 20, 20, 20]),
            {"type": "TextField", "textView": ref(q + "Nick/Text"), "placeholder": ref(q + "Nick/Placeholder")}], [
            obj("Text", rect((0, 0), (1, 1), (0.5, 0.5), (-40, -14)), [text(None, 32)]),
            obj("Placeholder", rect((0, 0), (1, 1), (0.5, 0.5), (-40, -14)), [
                text(None, 30, [0.6, 0.5, 0.4, 1])]),
            obj("TipAnchor", at((0.5, 0), (10, 10), (-170, -6))),
        ]),
        label("PickLabel", None, 28, (600, 40), (0, -130)),
        obj("Avatars", at((0.5, 1), (800, 150), (0, -180)), [], [
            obj("Scroll", rect((0, 0), (1, 1), (0.5, 0.5), (-150, 0)), [
                {"type": "RectMask2D"},
                {"type": "ScrollRect", "content": ref(content), "viewport": ref(scroll), "horizontal": True,
                 "vertical": False, "movementType": "elastic"}], [
                obj("Content", rect((0, 0), (0, 1), (0, 0.5), (0, 0)), [
                    {"type": "HorizontalLayoutGroup", "spacing": 12, "padding": [10, 10, 0, 0],
                     "childAlignment": "middleLeft", "childControlWidth": False, "childControlHeight": False,
                     "childForceExpandWidth": False, "childForceExpandHeight": False},
                    {"type": "ContentSizeFitter", "horizontalFit": "preferredSize"}])]),
            obj("Left", at((0, 0.5), (64, 64), (34, 0)), [image(P + "arrow_left", preserveAspect=True), {"type": "Btn"}]),
            obj("Right", at((1, 0.5), (64, 64), (-34, 0)), [image(P + "arrow_right", preserveAspect=True),
                                                            {"type": "Btn"}]),
            obj("TipAnchor", at((0.5, 0), (10, 10), (-250, 4))),
        ]),
        obj("LoginLabel", at((0.5, 0), (600, 40), (0, 112)), [text(None, 26)]),
        facebook_btn(q + "FacebookBtn", "FacebookBtn", at((0.5, 0), (280, 70), (0, 30))),
    ], active=False)


def settings_popup():
    name = "SettingsPopup"
    p = name + "/Panel/"
    t = p + "Tabs/"
    result = popup(name, {"titleTxt": ref(p + "TitleRibbon/Title"), "closeBtn": ref(p + "Close"), "tabs": ref(p + "Tabs")}, [
        ribbon(p + "TitleRibbon/Title", None),
        obj("Tabs", STRETCH, [
            {"type": "SettingsPopupTabs", "generalBtnTexts": [ref(t + "GeneralBtn/Label")],
             "profileBtnTexts": [ref(t + "ProfileBtn/Label")], "generalBtn": ref(t + "GeneralBtn"),
             "profileBtn": ref(t + "ProfileBtn"), "generalBtnLit": ref(t + "GeneralBtn/Lit"),
             "profileBtnLit": ref(t + "ProfileBtn/Lit"), "generalTab": ref(t + "General"),
             "profileTab": ref(t + "Profile")}], [
            tab_button(t, "GeneralBtn", None, -130), tab_button(t, "ProfileBtn", None, 130),
            general_tab(t), profile_tab(t)]),
        close_button(),
    ], (960, 600))
    return result


LANGUAGES = (("en", "English"), ("ru", "Русский"), ("de", "Deutsch"), ("fr", "Français"), ("es", "Español"),
             ("pt", "Português"), ("it", "Italiano"), ("pl", "Polski"))


def language_popup():
    name = "LanguagePopup"
    p = name + "/Panel/"
    icons = []
    for i, (code, native) in enumerate(LANGUAGES):
        path = p + "Languages/" + code
        col, row = i % 2, i // 2
        icons.append(obj(code, at((0.5, 1), (300, 72), (-160 + 320 * col, -40 - 84 * row)), [
            image("ui_tile", [20, 20, 20, 20]), {"type": "Btn"},
            {"type": "LanguageIcon", "selfBtn": ref(path), "chosenIcon": ref(path + "/Chosen"), "lang": code}], [
            obj("Name", rect((0, 0), (1, 1), (0.5, 0.5), (-110, -12), (-10, 0)), [dict(text(None, 30), text=native)]),
            obj("Code", at((0, 0.5), (60, 40), (40, 0)), [dict(text(None, 22, [0.55, 0.45, 0.35, 1]), text=code)]),
            picture("Chosen", P + "tick", (46, 46), (-34, 0), (1, 0.5), active=False)]))
    return popup(name, {"closeBtn": ref(p + "Close"), "titleText": ref(p + "TitleRibbon/Title")}, [
        ribbon(p + "TitleRibbon/Title", None),
        obj("Languages", rect((0, 0), (1, 1), (0.5, 0.5), (0, -110), (0, -45)), [], icons),
        close_button(),
    ], (720, 480))


def game_settings_popup():
    name = "GameSettingsPopup"
    p = name + "/Panel/"
    return popup(name, {"titleTxt": ref(p + "TitleRibbon/Title"), "closeBtn": ref(p + "Close"),
                        "continueBtn": ref(p + "Continue"), "exitBtn": ref(p + "Exit"),
                        "musicToggle": ref(p + "Music/Toggle"), "soundsToggle": ref(p + "Sounds/Toggle")}, [
        ribbon(p + "TitleRibbon/Title", None),
        switch_row(p, "Music", "music", "SettingsPopup.musicBtn", -96, 0, 440),
        switch_row(p, "Sounds", "sounds", "SettingsPopup.soundBtn", -190, 0, 440),
        button(p + "Exit", None, "ui_button", 240, (-140, 30)),
        button(p + "Continue", None, "ui_button_primary", 240, (140, 30)),
        close_button(),
    ], (600, 390))


def helpshift_info_popup():
    name = "HelpshiftInfoPopup"
    p = name + "/Panel/"
    return popup(name, {"titleText": ref(p + "TitleRibbon/Title"), "descriptionText": ref(p + "Description"),
                        "continueBtn": ref(p + "Continue"), "closeBtn": ref(p + "Close")}, [
        ribbon(p + "TitleRibbon/Title", None),
        obj("Description", at((0.5, 0.5), (500, 130), (0, 20)), [text(None, 30, wrap=True)]),
        button(p + "Continue", None, "ui_button_primary", 280, (0, 30)),
        close_button(),
    ], (600, 340))


def templates():
    return {"Popups/Settings/SettingsPopup": settings_popup(), "Popups/LanguagePopup": language_popup(),
            "Popups/GameSettingsPopup": game_settings_popup(), "Popups/HelpshiftInfoPopup": helpshift_info_popup()}


def main():
    write_svgs(SPRITES, "popups/settings", SVGS)
    write_if_changed(SHEET, dump({"sprites": {key: {} for key in sorted(SVGS)}}))
    for path, data in templates().items():
        write_if_changed(os.path.join(RESOURCES, path + ".json"), dump(data))


if __name__ == "__main__":
    main()
