#!/usr/bin/env python3
"""Writes the test store's purchase window (Popups/TestStorePopup), in the look of
the system popups (make_popups.py): the cream panel, the store's title, the
product and its price, the question, the orange buy button, the teal pay-later
and decline buttons, and the close cross that cancels. Texts by key
(content/tools/texts/store.txt).

The window stands for the store's own dialog, which the game's input gates and click
sounds do not reach: its buttons are the engine's plain Button, not the game's Btn."""

import os

from make_popups import (RESOURCES, TEXT_BROWN, button, close_button, dump, obj, popup_template, rect, ref, text)
from tool_files import write_if_changed


def plain_button(block):
    """The block with the engine's plain Button in place of the game's button (Btn, BtnText)."""
    block["components"] = [{"type": "Button"} if c["type"] in ("Btn", "BtnText") else c for c in block["components"]]
    return block


def test_store_popup():
    name = "TestStorePopup"
    path = name + "/Panel/"
    return popup_template(name, {
        "productText": ref(path + "Product"), "priceText": ref(path + "Price"),
        "buyBtn": ref(path + "Buy"), "pendingBtn": ref(path + "Pending"), "declineBtn": ref(path + "Decline"),
        "cancelBtn": ref(path + "Close")}, [
        obj("Title", rect((0.5, 1), (0.5, 1), (0.5, 1), (540, 60), (0, -28)), [text("TestStorePopup.title", 36, TEXT_BROWN)]),
        obj("Product", rect((0.5, 1), (0.5, 1), (0.5, 1), (540, 50), (0, -96)), [text(None, 30, TEXT_BROWN)]),
        obj("Price", rect((0.5, 1), (0.5, 1), (0.5, 1), (540, 64), (0, -148)), [text(None, 44, TEXT_BROWN)]),
        obj("Question", rect((0.5, 1), (0.5, 1), (0.5, 1), (560, 70), (0, -218)),
            [text("TestStorePopup.question", 26, TEXT_BROWN)]),
        plain_button(button(path + "Buy", "TestStorePopup.buy", "ui_button_primary", 400, (0, 120))),
        plain_button(button(path + "Pending", "TestStorePopup.pending", "ui_button", 280, (-150, 28))),
        plain_button(button(path + "Decline", "TestStorePopup.decline", "ui_button", 280, (150, 28))),
        plain_button(close_button()),
    ], (640, 520))


def outputs():
    """Every file the script writes: its path -> its text."""
    return {os.path.join(RESOURCES, "Popups", "TestStorePopup.json"): dump(test_store_popup())}


def main():
    for path, text in outputs().items():
        write_if_changed(path, text)


if __name__ == "__main__":
    main()
