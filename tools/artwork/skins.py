"""Colours of the four skins (index 0 Black, 1 Blue, 2 Orange, 3 Green) and of the brand."""

# Toolbar window background per skin.
TOOLBAR = [(33, 33, 33), (13, 47, 90), (122, 32, 0), (5, 63, 43)]
# Plug-in panel background per skin (the panels' COLORREFs 0x474747, 0x78420D, 0x0833A9,
# 0x385B10 as RGB).
PANEL = [(71, 71, 71), (13, 66, 120), (169, 51, 8), (16, 91, 56)]
# Light text and glyphs on every skin.
TEXT = (240, 240, 240)

# The program's own colour: a warm amber, used by the logo, the icon and accents.
BRAND_LIGHT = (255, 186, 73)
BRAND = (240, 138, 36)
BRAND_DARK = (196, 96, 16)
NAVY = (22, 36, 58)
