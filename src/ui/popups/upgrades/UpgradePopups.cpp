/*
 * Entry points that build the two upgrade popups and hand them back as tasks. Each factory creates
 * the popup, passes it its data through Init, and only then returns its task, so the caller never
 * gets a popup that has not been set up. RegisterUpgradePopups makes the popups and their parts
 * known to the component registry.
 */
#include "ui/popups/upgrades/UpgradePopups.h"

#include <utility>

#include "common/App.h"
#include "common/Main.h"
#include "foundation/core/log/Errors.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/popups/upgrades/UpgradePopup.h"
#include "ui/popups/upgrades/UpgradePopupItemBtn.h"
#include "ui/popups/upgrades/UpgradePopupProgressPoint.h"
#include "ui/popups/upgrades/UpgradePopupPropertySlider.h"
#include "ui/popups/upgrades/UpgradeReadyPopup.h"

namespace View::Popups {

void RegisterUpgradePopups(Platform::ComponentRegistry& registry) {
    View::Components::UpgradePopup::UpgradePopupProgressPoint::Register(registry);
    View::Components::UpgradePopup::UpgradePopupItemBtn::Register(registry);
    View::Components::UpgradePopup::UpgradePopupPropertySlider::Register(registry);
    UpgradePopup::Register(registry);
    UpgradeReadyPopup::Register(registry);
}

Core::UI::UITaskPtr CreateHotelUpgradesPopupTask(Core::App& app, UpgradePopupHooks hooks) {
    const auto* main = app.main();
    // No main controller and no hotel end in the same error, thrown before any popup is created.
    const auto* hotel = main ? main->hotel() : nullptr;
    if (!hotel) throw Core::Utils::GameError("Current hotel is not loaded!");
    return CreateHotelUpgradesPopupTask(app, UpgradeHotelFacts::Of(*hotel), std::move(hooks));
}

// Facts and hooks are taken by value and moved on into the popup, so the caller need not keep its
// own copies alive.
Core::UI::UITaskPtr CreateHotelUpgradesPopupTask(Core::App& app, UpgradeHotelFacts hotel, UpgradePopupHooks hooks) {
    UpgradePopup& popup = UpgradePopup::Create();
    popup.Init(app, std::move(hotel), std::move(hooks));
    return popup.task();
}

Core::UI::UITaskPtr CreateUpgradeReadyPopupTask(std::vector<Model::GameData::Upgrade> delivered, Core::App& app) {
    UpgradeReadyPopup& popup = UpgradeReadyPopup::Create();
    popup.Init(app, std::move(delivered));
    return popup.task();
}

}  // namespace View::Popups
