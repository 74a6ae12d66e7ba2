#!/usr/bin/env python3
"""Writes the test store's purchase window (Popups/TestStorePopup), in the look of
the system popups (make_popups.py): the cream panel, the store's title, the
product and its price, the question, the orange buy button, the teal pay-later
and decline buttons, and the close cross that cancels. Texts by key
(content/tools/texts/store.txt)."""

import os

from make_popups import (RESOURCES, TEXT_BROWN, button, close_button, dump, obj, popup_template, rect, ref, text)
from tool_files import write_if_changed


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
        button("Buy", "TestStorePopup.buy", "ui_button_primary", 400, (0, 120)),
        button("Pending", "TestStorePopup.pending", "ui_button", 280, (-150, 28)),
        button("Decline", "TestStorePopup.decline", "ui_button", 280, (150, 28)),
        close_button(),
    ], (640, 520))


def main():
    write_if_changed(os.path.join(RESOURCES, "Popups", "TestStorePopup.json"), dump(test_store_popup()))


if __name__ == "__main__":
    main()
