#pragma once
// The view of a luggage rack: guests with luggage leave their bags on it at
// check-in, and Zev takes each from its stand point to the guest's room. It shows
// the bags in the order they were dropped.

#include <vector>

#include "foundation/core/log/Errors.h"
#include "common/ItemId.h"
#include "scene/entities/CommonEntityObj.h"

namespace World::Hotel::Entities {

class LuggageRackObj : public CommonEntityObj {
public:
    std::vector<Model::Director::ItemId> shownBags;

    void ResetState() { shownBags.clear(); }
    void AddBagAnimated(Model::Director::ItemId itemId) { shownBags.push_back(itemId); }
    // The first bag shown leaves; fails with "No bag to remove" when none is shown.
    void RemoveBagAnimated() {
        if (shownBags.empty()) throw ::Core::Utils::InvalidOperationError("No bag to remove");
        shownBags.erase(shownBags.begin());
    }
};

}  // namespace World::Hotel::Entities
