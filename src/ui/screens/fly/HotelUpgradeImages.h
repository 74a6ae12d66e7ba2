#pragma once
// The picture of an upgrade at a tier in the upgrade popups: the container holds one
// child per upgrade, named like the upgrade, each with one child per tier, named by
// its number.

#include "common/UpgradeId.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class ComponentRegistry;
class Transform;
}  // namespace Platform

namespace View::Components {

class HotelUpgradeImages : public Platform::Component {
public:
    Platform::Ref<Platform::Transform> upgradesContainer;

    // Shows the upgrade's child and, in it, exactly the tier's; hides every other upgrade.
    void SetImage(Model::Director::Upgrades::UpgradeId upgradeId, int tier);

    static void Register(Platform::ComponentRegistry& registry);
};

}  // namespace View::Components
