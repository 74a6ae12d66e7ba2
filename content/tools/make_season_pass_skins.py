#!/usr/bin/env python3
"""Writes the season pass's skins (cabaret and halloween, palettes in
season_pass_skin.py):

- each skin's configuration asset (content/assets/Assets/App/SeasonPass/<Folder>/
  SeasonPassSkinConfig.json), naming its thirteen view templates;
- each skin's shared pictures (content/art/sprites/seasonpass/<skin>/: the
  backdrop, the panel, the ribbon, the button, the emblem, the hotel-view picture,
  the golden ticket, the sale tag) and their sprite list
  (content/art/sheets/season-pass-skins.json);
- per skin, the templates of the smaller views: the start screen, the season-over
  screen, the token information screen, the golden ticket's explanation, the
  double win's sale tag and the bank's golden-ticket slot
  (content/resources/SeasonPass/<Folder>/);
- the hotel view's season-pass icon, one for both skins
  (Components/SeasonPass/SeasonPassIconBtn), and its income animator
  (Animators/UI/SeasonPassIconIncome: trigger "income", end "income_finished").

The season pass screen's own templates come from its own script. Texts are given by
key; code fills the ones with values."""

import os

from make_popups import BROWN, CREAM, GOLD, GOLD_DARK, RESOURCES, SPRITES, WHITE
from popup_blocks import STRETCH, at, image, label, obj, picture, ref, text
from ui_blocks import dump, rect, svg
from season_pass_skin import SKIN_ORDER, SKINS, TEMPLATES, config_key, rgba, sprite, template_path
from tool_files import write_if_changed, write_svgs

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.normpath(os.path.join(HERE, ".."))
ASSETS = os.path.join(CONTENT, "assets")
SHEET = os.path.join(CONTENT, "art", "sheets", "season-pass-skins.json")

CONTENT_SIZE = (620, 640)  # fits 1280 x 720 and a tall phone's 720 wide
# A full-screen view's own canvas, over the hotel view like the other screens.
SCREEN_CANVAS = [{"type": "Canvas", "overrideSorting": True, "sortingOrder": "popup"},
                 {"type": "CanvasScaler", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5}]


# --- pictures ---------------------------------------------------------------


def panel_svg(c):
    return svg(
        '  <rect x="4" y="10" width="120" height="114" rx="30" fill="%s" opacity="0.35"/>\n'
        '  <rect x="3" y="3" width="122" height="116" rx="30" fill="%s" stroke="%s" stroke-width="4"/>\n'
        '  <rect x="3" y="3" width="122" height="108" rx="30" fill="%s" stroke="%s" stroke-width="4"/>\n'
        '  <rect x="13" y="13" width="102" height="88" rx="22" fill="none" stroke="%s" stroke-width="3"/>'
        % (c["outline"], c["primary_dark"], c["outline"], c["primary"], c["outline"], c["accent"]))


def ribbon_svg(c):
    return svg(
        '  <path d="M4 22 L40 22 L40 78 L4 78 L18 50 Z" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>\n'
        '  <path d="M252 22 L216 22 L216 78 L252 78 L238 50 Z" fill="%s" stroke="%s" stroke-width="4" '
        'stroke-linejoin="round"/>\n'
        '  <rect x="28" y="10" width="200" height="62" rx="12" fill="%s" stroke="%s" stroke-width="4"/>\n'
        '  <rect x="28" y="10" width="200" height="16" rx="8" fill="%s" opacity="0.6"/>'
        % (c["accent_dark"], c["outline"], c["accent_dark"], c["outline"], c["accent"], c["outline"], c["light"]),
        256, 88)


def button_svg(c):
    return svg(
        '  <rect x="3" y="9" width="122" height="48" rx="22" fill="%s" stroke="%s" stroke-width="4"/>\n'
        '  <rect x="3" y="3" width="122" height="48" rx="22" fill="%s" stroke="%s" stroke-width="4"/>\n'
        '  <rect x="14" y="9" width="100" height="12" rx="6" fill="%s" opacity="0.55"/>'
        % (c["accent_dark"], c["outline"], c["accent"], c["outline"], c["light"]), 128, 60)


def tag_svg(c):
    return svg(
        '  <path d="M18 4 L122 4 Q126 4 126 8 L126 52 Q126 56 122 56 L18 56 L2 30 Z" fill="%s" stroke="%s" '
        'stroke-width="4" stroke-linejoin="round"/>\n'
        '  <circle cx="20" cy="30" r="5" fill="%s" stroke="%s" stroke-width="3"/>'
        % (c["accent"], c["outline"], c["light"], c["outline"]), 128, 60)


def ticket_svg(c):
    return svg(
        '  <path d="M14 40 L242 40 L242 66 A14 14 0 0 0 242 94 L242 120 L14 120 L14 94 A14 14 0 0 0 14 66 Z" '
        'fill="%s" stroke="%s" stroke-width="5" stroke-linejoin="round"/>\n'
        '  <path d="M24 50 L232 50 L232 110 L24 110 Z" fill="%s"/>\n'
        '  <path d="M182 46 L182 114" stroke="%s" stroke-width="4" stroke-dasharray="8 7"/>\n'
        '  <path d="M92 52 L100 72 L122 73 L105 86 L111 107 L92 95 L73 107 L79 86 L62 73 L84 72 Z" fill="%s" '
        'stroke="%s" stroke-width="4" stroke-linejoin="round"/>\n'
        '  <circle cx="212" cy="80" r="14" fill="%s" stroke="%s" stroke-width="4"/>\n'
        '  <path d="M34 58 L60 58" stroke="%s" stroke-width="6" stroke-linecap="round" opacity="0.7"/>'
        % (GOLD_DARK, BROWN, GOLD, GOLD_DARK, c["primary"], BROWN, c["primary"], BROWN, CREAM), 256, 160)


def cabaret_backdrop(c):
    folds = "".join('  <rect x="%d" y="0" width="16" height="256" fill="%s" opacity="0.55"/>\n' % (x, c["primary_dark"])
                    for x in range(8, 256, 32))
    return svg(
        '  <rect width="256" height="256" fill="%s"/>\n%s'
        '  <path d="M0 0 L256 0 L256 34 Q224 58 192 34 Q160 58 128 34 Q96 58 64 34 Q32 58 0 34 Z" fill="%s" '
        'stroke="%s" stroke-width="3"/>\n'
        '  <ellipse cx="128" cy="236" rx="120" ry="34" fill="%s" opacity="0.25"/>'
        % (c["primary"], folds, c["accent"], c["outline"], c["light"]), 256)


def halloween_backdrop(c):
    stars = "".join('  <circle cx="%d" cy="%d" r="%d" fill="%s" opacity="0.8"/>\n' % (x, y, r, c["light"])
                    for x, y, r in ((30, 40, 3), (90, 24, 2), (150, 60, 3), (220, 30, 2), (60, 110, 2), (200, 120, 3)))
    return svg(
        '  <rect width="256" height="256" fill="%s"/>\n%s'
        '  <circle cx="196" cy="78" r="42" fill="%s"/>\n'
        '  <circle cx="214" cy="66" r="40" fill="%s"/>\n'
        '  <path d="M0 200 Q40 170 80 196 Q128 160 176 194 Q220 170 256 190 L256 256 L0 256 Z" fill="%s"/>'
        % (c["night"], stars, c["light"], c["night"], c["outline"]), 256)


def cabaret_emblem(c):
    return svg(
        # the top hat
        '  <ellipse cx="128" cy="186" rx="98" ry="24" fill="%s" stroke="%s" stroke-width="6"/>\n'
        '  <path d="M70 184 L78 70 Q128 52 178 70 L186 184 Z" fill="%s" stroke="%s" stroke-width="6" '
        'stroke-linejoin="round"/>\n'
        '  <path d="M74 150 L182 150 L184 172 L72 172 Z" fill="%s" stroke="%s" stroke-width="5"/>\n'
        # the star above it and two sparkles
        '  <path d="M128 12 L138 38 L166 39 L144 56 L152 82 L128 67 L104 82 L112 56 L90 39 L118 38 Z" fill="%s" '
        'stroke="%s" stroke-width="5" stroke-linejoin="round"/>\n'
        '  <path d="M40 70 L46 84 L60 90 L46 96 L40 110 L34 96 L20 90 L34 84 Z" fill="%s"/>\n'
        '  <path d="M216 100 L221 111 L232 116 L221 121 L216 132 L211 121 L200 116 L211 111 Z" fill="%s"/>\n'
        '  <path d="M92 84 L98 140" stroke="%s" stroke-width="6" stroke-linecap="round" opacity="0.5"/>'
        % (c["night"], c["outline"], c["night"], c["outline"], c["primary"], c["outline"], c["accent"], c["outline"],
           c["light"], c["light"], c["light"]), 256, 220)


def halloween_emblem(c):
    return svg(
        # the pumpkin with its face
        '  <ellipse cx="128" cy="138" rx="100" ry="74" fill="%s" stroke="%s" stroke-width="6"/>\n'
        '  <ellipse cx="128" cy="138" rx="44" ry="74" fill="none" stroke="%s" stroke-width="5"/>\n'
        '  <path d="M120 66 Q118 40 140 28" fill="none" stroke="%s" stroke-width="12" stroke-linecap="round"/>\n'
        '  <path d="M76 118 L100 104 L104 128 Z M180 118 L156 104 L152 128 Z" fill="%s" stroke="%s" '
        'stroke-width="4" stroke-linejoin="round"/>\n'
        '  <path d="M74 158 Q128 206 182 158 L164 166 L152 156 L140 170 L128 158 L116 170 L104 156 L92 166 Z" '
        'fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>\n'
        # a bat at the top left
        '  <path d="M20 40 Q34 28 44 40 Q50 30 56 40 Q66 28 80 40 Q64 44 58 56 Q50 48 42 56 Q36 44 20 40 Z" '
        'fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>'
        % (c["primary"], c["outline"], c["primary_dark"], c["accent_dark"], c["light"], c["outline"], c["light"],
           c["outline"], c["night"], c["light"]), 256, 220)


def cabaret_icon(c):
    return svg(
        '  <circle cx="64" cy="68" r="54" fill="%s" stroke="%s" stroke-width="5"/>\n'
        '  <circle cx="64" cy="62" r="50" fill="%s"/>\n'
        '  <path d="M64 20 L74 46 L102 47 L80 64 L88 92 L64 76 L40 92 L48 64 L26 47 L54 46 Z" fill="%s" '
        'stroke="%s" stroke-width="5" stroke-linejoin="round"/>\n'
        '  <path d="M40 100 Q64 112 88 100" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round"/>'
        % (c["primary_dark"], c["outline"], c["primary"], c["accent"], c["outline"], c["accent"]))


def halloween_icon(c):
    return svg(
        '  <circle cx="64" cy="68" r="54" fill="%s" stroke="%s" stroke-width="5"/>\n'
        '  <circle cx="64" cy="62" r="50" fill="%s"/>\n'
        '  <ellipse cx="64" cy="72" rx="38" ry="30" fill="%s" stroke="%s" stroke-width="4"/>\n'
        '  <path d="M60 42 Q60 30 72 24" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round"/>\n'
        '  <path d="M46 66 L56 60 L56 72 Z M82 66 L72 60 L72 72 Z" fill="%s"/>\n'
        '  <path d="M44 82 Q64 100 84 82 L76 86 L70 80 L64 88 L58 80 L52 86 Z" fill="%s"/>'
        % (c["night"], c["outline"], c["night"], c["primary"], c["outline"], c["accent"], c["light"], c["light"]))


def skin_svgs():
    pictures = {}
    for skin in SKIN_ORDER:
        c = SKINS[skin]
        pictures[sprite(skin, "panel")] = panel_svg(c)
        pictures[sprite(skin, "ribbon")] = ribbon_svg(c)
        pictures[sprite(skin, "button")] = button_svg(c)
        pictures[sprite(skin, "tag")] = tag_svg(c)
        pictures[sprite(skin, "ticket")] = ticket_svg(c)
        pictures[sprite(skin, "backdrop")] = (cabaret_backdrop if skin == "cabaret" else halloween_backdrop)(c)
        pictures[sprite(skin, "emblem")] = (cabaret_emblem if skin == "cabaret" else halloween_emblem)(c)
        pictures[sprite(skin, "icon")] = (cabaret_icon if skin == "cabaret" else halloween_icon)(c)
    return pictures


# --- templates ----------------------------------------------------------------


def ribbon(skin, name, key, pos, width=520):
    c = SKINS[skin]
    return obj(name + "Ribbon", at((0.5, 1), (width, 96), pos), [image(sprite(skin, "ribbon"), [60, 20, 60, 20])], [
        obj(name, rect((0, 0), (1, 1), (0.5, 0.5), (-130, -38), (0, 8)), [text(key, 36, rgba(c["outline"]))])])


def skin_button(skin, path, width, pos, key="Universal.continue"):
    name = path.rsplit("/", 1)[-1]
    return obj(name, at((0.5, 0), (width, 84), pos, (0.5, 0)),
               [image(sprite(skin, "button"), [26, 26, 26, 30]), {"type": "BtnText", "buttonText": ref(path + "/Label")}],
               [obj("Label", rect((0, 0), (1, 1), (0.5, 0.5), (-36, -22), (0, 4)),
                    [text(key, 34, rgba(SKINS[skin]["outline"]))])])


def close_button(path):
    name = path.rsplit("/", 1)[-1]
    return obj(name, at((1, 1), (76, 76), (-14, -94)), [image("popups/close", preserveAspect=True), {"type": "Btn"}])


def fade_screen(skin, component, fields, children):
    """A full-screen notice: the skin's backdrop that fades in to opaque white, the
    content in the skin's panel, the close cross; its continue button is in children."""
    name = component
    root = name + "/"
    content = root + "SelfGroup/Content/"
    comp = {"type": component, "bg": ref(root + "Bg"), "selfGroup": ref(root + "SelfGroup"),
            "contentSelfGroup": ref(root + "SelfGroup/Content"), "content": ref(root + "SelfGroup/Content"),
            "continueBtn": ref(content + "Continue"), "closeBtn": ref(content + "Close")}
    comp.update({k: ref(content + v) for k, v in fields.items()})
    return {"objects": [obj(name, STRETCH, SCREEN_CANVAS + [comp], [
        obj("Bg", STRETCH, [image(sprite(skin, "backdrop"), raycastTarget=True)]),
        obj("SelfGroup", STRETCH, [{"type": "CanvasGroup"}], [
            obj("Content", at((0.5, 0.5), CONTENT_SIZE), [{"type": "CanvasGroup"}], [
                obj("Panel", rect((0, 0), (1, 1), (0.5, 0.5), (0, -80), (0, -40)),
                    [image(sprite(skin, "panel"), [40, 40, 40, 44])]),
                picture("Emblem", sprite(skin, "emblem"), (250, 214), (0, -100), (0.5, 1)),
            ] + children + [skin_button(skin, content + "Continue", 340, (0, 34)), close_button(content + "Close")]),
        ]),
    ])]}


def start_screen(skin):
    c = SKINS[skin]
    light = rgba(c["light"])
    return fade_screen(skin, "SeasonPassStartScreen",
                       {"header": "HeaderRibbon/Header", "description": "Description", "timer": "Timer/Value"}, [
        ribbon(skin, "Header", None, (0, -210)),
        label("Description", None, 30, (530, 120), (0, -330), color=light, wrap=True),
        obj("Timer", at((0.5, 0), (300, 60), (0, 164)), [image(sprite(skin, "tag"), [24, 24, 24, 24],
                                                                 raycastTarget=False)], [
            picture("Clock", "popups/level/clock", (52, 52), (-118, 2)),
            obj("Value", rect((0, 0), (1, 1), (0.5, 0.5), (-90, -12), (22, 2)), [text(None, 30, rgba(c["outline"]))])]),
    ])


def over_screen(skin):
    c = SKINS[skin]
    light = rgba(c["light"])
    return fade_screen(skin, "SeasonPassOverScreen",
                       {"titleTxt": "TitleRibbon/Title", "infoTxt": "Info", "descriptionTxt": "Description"}, [
        ribbon(skin, "Title", "SeasonPassOverScreen.title", (0, -210)),
        label("Info", "SeasonPassOverScreen.text", 38, (530, 90), (0, -310), color=light, wrap=True),
        label("Description", "SeasonPassOverScreen.description", 28, (530, 110), (0, -420), color=rgba(c["light"], 0.85),
              wrap=True),
    ])


def info_token_screen(skin):
    c = SKINS[skin]
    light = rgba(c["light"])
    dark = rgba(c["outline"])

    def row(name, key, y):
        return obj(name + "Row", at((0.5, 1), (530, 50), (0, y)), [image("ui_tile", [20, 20, 20, 20],
                                                                         color=rgba(c["light"], 0.92),
                                                                         raycastTarget=False)], [
            obj(name, rect((0, 0), (1, 1), (0, 0.5), (-110, -8), (24, 0)),
                [dict(text(key, 26, dark), alignment="left")]),
            picture("Token", "token", (46, 46), (-40, 0), (1, 0.5)),
        ])

    screen = fade_screen(skin, "SeasonPassInfoTokenScreen", {
        "titleTxt": "TitleRibbon/Title", "topTxt": "Top", "lvlCompleteTxt": "LevelRow/Level",
        "firstTryTxt": "FirstRow/First", "secondTryTxt": "SecondRow/Second", "descriptionTxt": "Description"}, [
        ribbon(skin, "Title", "SeasonPassInfoTokenScreen.title", (0, -210)),
        label("Top", "SeasonPassInfoTokenScreen.text", 28, (530, 50), (0, -278), color=light, wrap=True),
        row("Level", "Universal.tutorialLevelComplete", -330),
        row("First", "SeasonPassInfoTokenScreen.firstTry", -386),
        row("Second", "SeasonPassInfoTokenScreen.secondTry", -442),
    ])
    # The description under the rows, above the continue button.
    screen["objects"][0]["children"][1]["children"][0]["children"].append(
        label("Description", "SeasonPassInfoTokenScreen.description", 22, (540, 48), (0, 146), color=light,
              anchor=(0.5, 0), wrap=True))
    return screen


def tutorial_screen(skin):
    """The golden ticket's explanation: a dimmed full-screen tap, the ticket, three
    steps and "tap to continue"."""
    c = SKINS[skin]
    name = "SeasonPassTutorialScreen"
    root = name + "/"
    p = root + "Content/"
    light = rgba(c["light"])
    dark = rgba(c["outline"])

    def step(n, key, y, title_key=None):
        children = [
            obj("Badge", at((0, 0.5), (64, 64), (40, 0)), [image(sprite(skin, "button"), [26, 26, 26, 30],
                                                                 raycastTarget=False)],
                [obj("N", STRETCH, [dict(text(None, 30, dark), text=str(n))])]),
            obj("Text", rect((0, 0), (1, 1), (0, 0.5), (-110, -10), (84, 0)),
                [dict(text(key, 26, light, wrap=True), alignment="left")]),
        ]
        if title_key:
            children[1]["rect"] = rect((0, 0), (1, 0.5), (0, 0.5), (-110, 0), (84, 0))
            children.append(obj("Title", rect((0, 0.5), (1, 1), (0, 0.5), (-110, 0), (84, 0)),
                                [dict(text(title_key, 28, rgba(c["accent"])), alignment="left")]))
        return obj("Step%d" % n, at((0.5, 1), (600, 92), (0, y)), [], children)

    fields = {"titleTxt": "Title", "descriptionTxt": "Description", "step1Txt": "Step1/Text",
              "step1TitleTxt": "Step1/Title", "step2Txt": "Step2/Text", "step3Txt": "Step3/Text",
              "tapToContinueTxt": "Tap"}
    comp = {"type": name, "btn": ref(name)}
    comp.update({k: ref(p + v) for k, v in fields.items()})
    return {"objects": [obj(name, STRETCH, SCREEN_CANVAS + [
        image(sprite(skin, "backdrop"), color=[0.42, 0.4, 0.48, 1], raycastTarget=True),
        {"type": "Btn", "colorTint": False}, comp], [
        obj("Content", at((0.5, 0.5), (680, 680)), [], [
            label("Title", "SeasonPassTutorialScreen.title", 44, (600, 60), (0, -34), color=rgba(c["accent"])),
            picture("Ticket", sprite(skin, "ticket"), (280, 176), (0, -150), (0.5, 1)),
            label("Description", "SeasonPassTutorialScreen.description", 28, (600, 60), (0, -272), color=light, wrap=True),
            step(1, "SeasonPassTutorialScreen.step1", -356, "Universal.tutorialLevelComplete"),
            step(2, "SeasonPassTutorialScreen.step2", -450),
            step(3, "SeasonPassTutorialScreen.step3", -544),
            label("Tap", "Universal.tapToContinue", 26, (600, 40), (0, 24), color=rgba(c["light"], 0.8), anchor=(0.5, 0)),
        ]),
    ])]}


def tag_sale_timer(skin):
    c = SKINS[skin]
    name = "TagSaleTimer"
    return {"objects": [obj(name, at((0.5, 0.5), (220, 70)), [
        image(sprite(skin, "tag"), [24, 24, 24, 24]), {"type": "Btn"},
        {"type": name, "mainBtn": ref(name), "timerTxt": ref(name + "/Timer")}], [
        obj("Double", at((0, 0.5), (60, 54), (66, 2)), [dict(text(None, 34, rgba(c["outline"])), text="x2")]),
        obj("Timer", rect((0, 0), (1, 1), (0.5, 0.5), (-116, -14), (48, 2)), [text(None, 26, rgba(c["outline"]))]),
    ])]}


def bank_slot(skin):
    c = SKINS[skin]
    name = "SeasonPassBankSlot"
    root = name + "/"
    return {"objects": [obj(name, at((0.5, 0.5), (300, 380)), [
        {"type": name, "titleTxt": ref(root + "Title"), "priceTxt": ref(root + "Buy/Price"),
         "saleValueTxt": ref(root + "Sale/Value"), "saleSticker": ref(root + "Sale"), "actionBtn": ref(root + "Buy")}], [
        obj("Panel", STRETCH, [image(sprite(skin, "panel"), [40, 40, 40, 44])]),
        label("Title", "SeasonPassGoldScreen.title", 30, (260, 50), (0, -26), color=rgba(c["accent"])),
        picture("Ticket", sprite(skin, "ticket"), (240, 150), (0, -90), (0.5, 1)),
        obj("Sale", at((1, 1), (120, 56), (-6, -70), (1, 0.5)), [image(sprite(skin, "tag"), [24, 24, 24, 24],
                                                                       raycastTarget=False)], [
            obj("Value", rect((0, 0), (1, 1), (0.5, 0.5), (-30, -10), (8, 2)), [text(None, 28, rgba(c["outline"]))])],
            active=False),
        obj("Buy", at((0.5, 0), (240, 84), (0, 30), (0.5, 0)),
            [image(sprite(skin, "button"), [26, 26, 26, 30]), {"type": "BtnText", "buttonText": ref(root + "Buy/Price")}],
            [obj("Price", rect((0, 0), (1, 1), (0.5, 0.5), (-30, -22), (0, 4)), [text(None, 32, rgba(c["outline"]))])]),
    ])]}


def icon_button():
    """The hotel view's icon: both skins' pictures (the controller shows one pair),
    the "+ N" of the income with its token, the countdown; it fills its slot of the
    hotel view's right column."""
    name = "SeasonPassIconBtn"
    root = name + "/"
    return {"objects": [obj(name, STRETCH, [
        {"type": "Image", "color": [1, 1, 1, 0]}, {"type": "Btn", "colorTint": False},
        {"type": "Animator", "controllerAsset": "Animators/UI/SeasonPassIconIncome.json"},
        {"type": "ObjectClipPlayer", "clipsAsset": "Animators/UI/SeasonPassIconIncomeClips.json"},
        {"type": name, "rootBtn": ref(name), "exclamationMark": ref(root + "Exclamation"),
         "animator": ref(name), "animText": ref(root + "Income/Text"), "timerTxt": ref(root + "Timer"),
         "cabaretIcon": ref(root + "Icon/Cabaret"), "halloweenIcon": ref(root + "Icon/Halloween"),
         "cabaretAnimIcon": ref(root + "Income/Cabaret"), "halloweenAnimIcon": ref(root + "Income/Halloween"),
         "tooltipAnchor": ref(name)}], [
        obj("Icon", rect((0, 0), (1, 1), (0.5, 0.5), (-12, -12), (0, 4)), [], [
            obj("Cabaret", STRETCH, [image(sprite("cabaret", "icon"), preserveAspect=True, raycastTarget=False)],
                active=False),
            obj("Halloween", STRETCH, [image(sprite("halloween", "icon"), preserveAspect=True, raycastTarget=False)],
                active=False),
        ]),
        obj("Income", at((0.5, 0.5), (110, 50), (0, 0)), [], [
            picture("Cabaret", "token", (40, 40), (-33, 0), active=False),
            picture("Halloween", "token", (40, 40), (-33, 0), active=False),
            obj("Text", rect((0, 0), (1, 1), (0.5, 0.5), (-44, 0), (22, 0)), [text(None, 30, WHITE)]),
        ], active=False),
        obj("Timer", at((0.5, 0), (130, 30), (0, 2)), [text(None, 22, WHITE)]),
        obj("Exclamation", at((1, 1), (38, 38), (-8, -8)), [image("hudview/attention")], active=False),
    ])]}


def offer_icon_button():
    """The hotel view's button of the season's offer: the side buttons' disc with the
    offer's golden ticket and gift, the time left of the offer under it; 100 x 100 in the
    middle of its slot of the hotel view's right column, whatever the skin."""
    name = "SeasonPassOfferIconBtn"
    root = name + "/"
    return {"objects": [obj(name, rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (100, 100)), [
        image("hudview/round", raycastTarget=True),
        {"type": "BtnText", "targetGraphic": ref(name), "buttonText": ref(root + "Timer")},
        {"type": name, "mainBtn": ref(name)}], [
        obj("Icon", rect((0, 0), (1, 1), (0.5, 0.5), (-22, -22), (0, 4)),
            [image("hudview/offer", preserveAspect=True, raycastTarget=False)]),
        obj("Timer", at((0.5, 0), (130, 30), (0, 2)), [text(None, 22, WHITE)]),
    ])]}


def scale_curve(path, keys):
    return [{"path": path, "property": prop, "keys": [list(k) for k in keys]} for prop in ("scaleX", "scaleY")]


def icon_animator():
    controller = {
        "parameters": [{"name": "income", "type": "trigger"}],
        "defaultState": "Idle",
        "states": [{"name": "Idle", "duration": 1, "loop": True, "animation": "idle"},
                   {"name": "Income", "duration": 1.2, "animation": "income",
                    "behaviours": [{"type": "StateMachineExitTrigger", "tag": "income_finished"}]}],
        "transitions": [{"from": "Idle", "to": "Income", "conditions": [{"parameter": "income", "mode": "if"}]},
                        {"from": "Income", "to": "Idle", "exitTime": 1}],
    }
    clips = {"clips": [
        {"name": "idle", "duration": 1, "curves": scale_curve("Icon", [(0, 1)]) + [
            {"path": "Income", "property": "active", "keys": [[0, 0]]},
            {"path": "Income", "property": "y", "keys": [[0, 0]]}]},
        {"name": "income", "duration": 1.2, "curves": scale_curve("Icon", [(0, 1), (0.15, 1.18), (0.35, 0.94),
                                                                           (0.5, 1)]) + [
            {"path": "Income", "property": "active", "keys": [[0, 1], [1.15, 0]]},
            # It rises over the icon, not above it: the hotel view's column clips what leaves its slot.
            {"path": "Income", "property": "y", "keys": [[0, -8], [0.3, 14], [1.2, 22]]}]
            + scale_curve("Income", [(0, 0.4), (0.2, 1.15), (0.35, 1)])},
    ]}
    return {"Animators/UI/SeasonPassIconIncome": controller, "Animators/UI/SeasonPassIconIncomeClips": clips}


def templates():
    t = {"Components/SeasonPass/SeasonPassIconBtn": icon_button(),
         "Components/SeasonPass/SeasonPassOfferIconBtn": offer_icon_button()}
    t.update(icon_animator())
    for skin in SKIN_ORDER:
        t[template_path(skin, "SeasonPassStartScreen")] = start_screen(skin)
        t[template_path(skin, "SeasonPassOverScreen")] = over_screen(skin)
        t[template_path(skin, "SeasonPassInfoTokenScreen")] = info_token_screen(skin)
        t[template_path(skin, "SeasonPassTutorialScreen")] = tutorial_screen(skin)
        t[template_path(skin, "TagSaleTimer")] = tag_sale_timer(skin)
        t[template_path(skin, "SeasonPassBankSlot")] = bank_slot(skin)
    return t


def skin_configs():
    return {config_key(skin): {field: template_path(skin, view) for field, view in TEMPLATES} for skin in SKIN_ORDER}


def main():
    pictures = skin_svgs()
    for skin in SKIN_ORDER:
        write_svgs(SPRITES, "seasonpass/" + skin, {k: v for k, v in pictures.items() if k.startswith("seasonpass/" + skin)})
    write_if_changed(SHEET, dump({"sprites": {key: {} for key in sorted(pictures)}}))
    for path, data in templates().items():
        write_if_changed(os.path.join(RESOURCES, path + ".json"), dump(data))
    for key, data in skin_configs().items():
        write_if_changed(os.path.join(ASSETS, key), dump(data))


if __name__ == "__main__":
    main()
