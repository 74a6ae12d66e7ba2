"""The colours of the game's interface art (see ART.md): the warm dark outline, the
cream fill of panels and tiles, and the light and dark tones of the button and badge
colours; and the two text colours as a template writes them (red, green, blue, alpha).
The interface scripts take their colours from here."""

OUTLINE = "#5A3A1A"
CREAM = "#FFF5DE"
TEAL = "#2FB0AC"
TEAL_DARK = "#1D7977"
ORANGE = "#F59E2E"
ORANGE_DARK = "#C46F14"
RED = "#E2553B"
RED_DARK = "#A8321F"
GOLD = "#FFC93C"
GOLD_DARK = "#D99A12"
GREEN = "#4CC25E"
GREEN_DARK = "#2E8A3E"

TEXT_BROWN = [0.353, 0.227, 0.102, 1]
WHITE = [1, 1, 1, 1]
