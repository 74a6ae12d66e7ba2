#pragma once
// What the bank needs of the season pass for its golden-ticket slot. The program fills
// it from the season pass controller; left empty, the slot never shows.

#include <functional>
#include <optional>
#include <string>

#include "ui/framework/tasks/UITask.h"

namespace View::Popups::Bank {

struct BankSeasonPassHooks {
    // A pass runs without a golden ticket and its look is loaded.
    std::function<bool()> showGoldenTicketInShop;
    // The store id of the golden ticket.
    std::function<std::string()> productId;
    // The running discount in percent, none without one.
    std::function<std::optional<int>()> currentSaleValue;
    std::function<bool()> isDiscountActive;
    // The pass's windows, made for the main queue; context names the opener.
    std::function<Core::UI::UITaskPtr(const std::string& context)> createDiscountPopup;
    std::function<Core::UI::UITaskPtr(const std::string& context)> createGoldScreen;

    bool IsShown() const { return showGoldenTicketInShop && productId && showGoldenTicketInShop(); }

    static BankSeasonPassHooks& Installed();
    static void Install(BankSeasonPassHooks hooks);
};

}  // namespace View::Popups::Bank
