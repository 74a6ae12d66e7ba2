#pragma once
// The upgrade policy of every item: which upgrades price and picture it.

#include <cstdint>
#include <map>
#include <optional>

#include "common/ItemId.h"
#include "level/planning/upgrades/ItemUpgradePolicy.h"

namespace Model::Director {
struct HotelEntityInfo;
}

namespace Model::Director::Upgrades {

class ItemToUpgrade {
public:
    static const std::map<ItemId, ItemUpgradePolicyPtr>& dict();

    // The item's policy; a guest bag without an entry gets a new policy of the
    // hotel's luggage upgrade capped at 1. Any other item without an entry fails
    // with "No association for {0} in ItemToUpgrade".
    static ItemUpgradePolicyPtr GetOrFail(ItemId itemId, const HotelEntityInfo& entityInfo);

    static ItemUpgradePolicyPtr OneToOne(UpgradeId u);
    static ItemUpgradePolicyPtr Capped(UpgradeId u, int32_t cap);
    static ItemUpgradePolicyPtr Composite(UpgradeId u, UpgradeId u2);
    static ItemUpgradePolicyPtr Capped2(UpgradeId u, std::optional<int32_t> cap1, UpgradeId u2,
                                        std::optional<int32_t> cap2);
};

}  // namespace Model::Director::Upgrades
