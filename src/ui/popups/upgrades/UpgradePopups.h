#pragma once
// The hotel upgrades popup and the upgrade-ready popup: their kinds made known to the
// templates.

namespace Platform {
class ComponentRegistry;
}

namespace View::Popups {

void RegisterUpgradePopups(Platform::ComponentRegistry& registry);

}  // namespace View::Popups
