#pragma once
// The hotel upgrades popup and the upgrade-ready popup: their kinds made known to the
// templates, and the tasks the shell opens them as.

#include <vector>

#include "data/tables/Upgrade.h"
#include "ui/framework/tasks/UITask.h"
#include "ui/popups/upgrades/UpgradeHotelFacts.h"
#include "ui/popups/upgrades/UpgradePopupHooks.h"

namespace Core {
class App;
}
namespace Platform {
class ComponentRegistry;
}

namespace View::Popups {

void RegisterUpgradePopups(Platform::ComponentRegistry& registry);

// The shop of the loaded hotel (the main controller's hotel scene object); without one
// it fails with "Current hotel is not loaded!".
Core::UI::UITaskPtr CreateHotelUpgradesPopupTask(Core::App& app, UpgradePopupHooks hooks);
// The same for a hotel described by its facts (tools and tests without a scene).
Core::UI::UITaskPtr CreateHotelUpgradesPopupTask(Core::App& app, UpgradeHotelFacts hotel, UpgradePopupHooks hooks);
// One popup for every delivered row, each the row of the upgrade's new tier.
Core::UI::UITaskPtr CreateUpgradeReadyPopupTask(std::vector<Model::GameData::Upgrade> delivered, Core::App& app);

}  // namespace View::Popups
