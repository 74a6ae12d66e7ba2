#pragma once
// The golden ticket's sale as the gold screen and the discount popup run it: the store's
// price on the buy button (its loading dots while there is none), the button shut while
// the running pass holds the ticket, the purchase with its click statistics, the lock
// that lets a credited ticket start one claim sequence, and that sequence.

#include <optional>

#include "platform/async/Task.h"
#include "services/purchasing/Price.h"

namespace Platform {
class GameObject;
}
namespace Core {
class App;
}
namespace Core::Components::Basic {
class BtnText;
}
namespace Core::UI::Pref {
class BasePopup;
}
namespace Core::AppModule::Happenings::SeasonPass {
class SeasonPassCtl;
}

namespace View::Popups::SeasonPass {

class SeasonPassPopupFactory;

class GoldTicketSale {
public:
    using Ctl = Core::AppModule::Happenings::SeasonPass::SeasonPassCtl;
    // What the perks' gift screen does to the popup under it when it ends: shows it
    // again (it then closes with its hide), or closes it there.
    enum class AfterPerks { showAgain, close };

    void Bind(Core::App& app, Ctl& ctl);

    bool HasTicket() const;
    // Asks the store for the ticket's price and shows it on the button (empty, with the
    // dots, while the store has none).
    void UpdatePrice(Core::Components::Basic::BtnText* buyBtn, Platform::GameObject* loadingDots);
    void UpdateInteractable(Core::Components::Basic::BtnText* buyBtn) const;
    // Buys the ticket at the shown price; nothing without a price or with the ticket held.
    void Buy(const char* uiContext) const;
    // True for the first purchase event that finds the ticket on the running pass: the
    // caller then runs its claim sequence; false for an event without the ticket and for
    // every event after the claim began.
    bool BeginClaim();
    bool claiming() const { return claimBegun; }
    // The claim of a credited ticket from POPUP (which holds this sale): the purchase-done
    // screen, then the golden perks as a gift, then POPUP closes. Ends early once POPUP
    // is gone.
    Platform::Task<void> ClaimSequence(Core::UI::Pref::BasePopup& popup, SeasonPassPopupFactory& factory,
                                       AfterPerks afterPerks);

    const std::optional<Core::AppModule::Purchasing::Price>& price() const { return shownPrice; }

private:
    Core::App* app = nullptr;
    Ctl* ctl = nullptr;
    std::optional<Core::AppModule::Purchasing::Price> shownPrice;
    bool claimBegun = false;
};

}  // namespace View::Popups::SeasonPass
