"""The season pass's skins as every season-pass content script sees them: each
skin's palette, its folder, the paths of its thirteen view templates (what the
skin's configuration asset lists) and the keys of its shared pictures.

A template of skin S for view V lives at the resource "SeasonPass/<Folder>/<V>"
(content/resources/SeasonPass/<Folder>/<V>.json); a shared picture at the sprite
key "seasonpass/<skin>/<name>" (content/art/sprites/seasonpass/<skin>/)."""

# Colours as "#RRGGBB" for the pictures, and the same as [r, g, b, a] for texts
# and tints (rgba()).
SKINS = {
    "cabaret": {
        "folder": "CabaretSeason",
        "primary": "#9C1F3F",       # the velvet curtain
        "primary_dark": "#5E0F2A",
        "accent": "#F2C14E",        # the stage's gold trim
        "accent_dark": "#B8862A",
        "light": "#FFF1D6",         # the spotlight's cream
        "night": "#2B0A1E",         # the dark hall behind
        "outline": "#3A1420",
    },
    "halloween": {
        "folder": "HalloweenSeason",
        "primary": "#EE7A1E",       # the pumpkin
        "primary_dark": "#A9480D",
        "accent": "#8BC34A",        # the slime green
        "accent_dark": "#4E7F24",
        "light": "#FDF0C8",         # the full moon
        "night": "#2C1F4A",         # the purple night
        "outline": "#24183A",
    },
}

# The order of the skin table.
SKIN_ORDER = ("cabaret", "halloween")

# The configuration's fields and the view each names, in the configuration's order.
TEMPLATES = (
    ("screenTemplate", "SeasonPassScreen"),
    ("goldScreenTemplate", "SeasonPassGoldScreen"),
    ("tutorialScreenTemplate", "SeasonPassTutorialScreen"),
    ("purchaseDoneScreenTemplate", "SeasonPassPurchaseDoneScreen"),
    ("startScreenTemplate", "SeasonPassStartScreen"),
    ("infoTokenScreenTemplate", "SeasonPassInfoTokenScreen"),
    ("overScreenTemplate", "SeasonPassOverScreen"),
    ("discountPopupTemplate", "SeasonPassDiscountPopup"),
    ("doubleWinPopupTemplate", "SeasonPassDoubleWinPopup"),
    ("offerPopupTemplate", "SeasonPassOfferPopup"),
    ("bankSlotTemplate", "SeasonPassBankSlot"),
    ("levelColumnTemplate", "SeasonPassLevelColumn"),
    ("tagSaleTimerTemplate", "TagSaleTimer"),
)

# The asset key of a skin's configuration (under content/assets).
CONFIG_DIR = "Assets/App/SeasonPass/"


def config_key(skin):
    return CONFIG_DIR + SKINS[skin]["folder"] + "/SeasonPassSkinConfig.json"


def template_path(skin, view):
    return "SeasonPass/" + SKINS[skin]["folder"] + "/" + view


def sprite(skin, name):
    """The skin's shared pictures: "backdrop" (the full-screen back), "panel" (the
    sliced panel, border 36), "ribbon" (the sliced title ribbon, border 60 x 20),
    "button" (the sliced main button, border 24), "emblem" (the season's emblem),
    "icon" (the hotel view's picture), "ticket" (the golden ticket), "tag" (the
    sliced sale tag, border 24)."""
    return "seasonpass/" + skin + "/" + name


def rgba(hex_colour, alpha=1.0):
    h = hex_colour.lstrip("#")
    return [round(int(h[i:i + 2], 16) / 255, 3) for i in (0, 2, 4)] + [alpha]
