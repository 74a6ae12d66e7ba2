/*
 * Adds the season pass component kinds to a component registry, so that templates can build them.
 * The overload without an argument first registers the system popups and then runs the same list
 * on the templates' own registry.
 */
#include "ui/popups/seasonpass/screen/SeasonPassScreens.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/UITemplates.h"
#include "ui/popups/SystemPopups.h"
#include "ui/popups/seasonpass/gold/SeasonPassGoldScreen.h"
#include "ui/popups/seasonpass/gold/SeasonPassPurchaseDoneScreen.h"
#include "ui/popups/seasonpass/offers/SeasonPassDiscountPopup.h"
#include "ui/popups/seasonpass/offers/SeasonPassDoubleWinPopup.h"
#include "ui/popups/seasonpass/offers/SeasonPassOfferIconBtn.h"
#include "ui/popups/seasonpass/offers/SeasonPassOfferPopup.h"
#include "ui/popups/seasonpass/road/RewardRoadComponents.h"
#include "ui/popups/seasonpass/screen/SeasonPassScreen.h"

namespace View::Popups::SeasonPass {

void RegisterSeasonPassScreens(Platform::ComponentRegistry& registry) {
    // The one name "SeasonPassScreen" stands for the whole list: a registry that already holds it
    // gets none of the calls below. A kind added to this list therefore reaches only registries
    // that have not been filled yet.
    if (registry.Find("SeasonPassScreen")) return;
    RewardRoad::RegisterRewardRoadComponents(registry);
    SeasonPassScreen::Register(registry);
    BonusSlot::Register(registry);
    SeasonPassGoldScreen::Register(registry);
    SeasonPassPurchaseDoneScreen::Register(registry);
    SeasonPassDiscountPopup::Register(registry);
    SeasonPassDoubleWinPopup::Register(registry);
    SeasonPassOfferSlot::Register(registry);
    SeasonPassOfferPopup::Register(registry);
    SeasonPassOfferIconBtn::Register(registry);
}

void RegisterSeasonPassScreens() {
    RegisterSystemPopups();
    RegisterSeasonPassScreens(Platform::UITemplates::registry());
}

}  // namespace View::Popups::SeasonPass
