#pragma once
// The hotel's named sprites other than items: one child object per picture, named
// after what it shows (a queue kind, a room upgrade, "show1"...), with a sprite
// renderer. The order bubbles' icon providers read them.

#include <string>
#include <string_view>

#include "common/UpgradeId.h"
#include "level/planning/model/guests/QueueOrderType.h"
#include "platform/scene/Component.h"

namespace View::Components {

class HotelMiscSprites : public Platform::Component {
public:
    // The sprite key of the child of that name; fails with the key-not-found error
    // "HotelMiscSprites: Sprite not defined: " and the name.
    const std::string& GetSprite(std::string_view name) const;
    // By the name of the enum member.
    const std::string& GetSprite(Model::Director::Upgrades::UpgradeId upgradeId) const;
    const std::string& GetSprite(Model::Director::QueueOrderType orderType) const;
};

}  // namespace View::Components
