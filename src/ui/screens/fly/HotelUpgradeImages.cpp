/*
 * Picks the picture purely by comparing child names, so a new upgrade or tier needs a matching
 * child and no change here.
 */
#include "ui/screens/fly/HotelUpgradeImages.h"

#include <string>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace View::Components {

void HotelUpgradeImages::SetImage(Model::Director::Upgrades::UpgradeId upgradeId, int tier) {
    Platform::Transform* container = upgradesContainer.Get();
    if (!container) return;
    const std::string upgradeName = Model::Director::Upgrades::ToString(upgradeId), tierName = std::to_string(tier);
    for (Platform::Transform* upgrade : container->children()) {
        const bool shown = upgrade->gameObject().name() == upgradeName;
        upgrade->gameObject().SetActive(shown);
        // Tier children of a hidden upgrade keep their state until that upgrade is shown again. A
        // tier without a child of its number leaves the upgrade active with all its tiers hidden.
        if (!shown) continue;
        for (Platform::Transform* tierChild : upgrade->children())
            tierChild->gameObject().SetActive(tierChild->gameObject().name() == tierName);
    }
}

void HotelUpgradeImages::Register(Platform::ComponentRegistry& registry) {
    registry.Add<HotelUpgradeImages>("HotelUpgradeImages")
        .Field("upgradesContainer", &HotelUpgradeImages::upgradesContainer);
}

}  // namespace View::Components
