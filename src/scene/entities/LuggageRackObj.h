#pragma once
// The view of a luggage rack: guests with luggage leave their bags on it at
// check-in, and Zev takes each from its stand point to the guest's room. It shows
// the bags in the order they were dropped, one on each bag place (the ones beyond
// the last place stack on it), and works while it holds one.

#include <vector>

#include "common/ItemId.h"
#include "scene/entities/CommonEntityObj.h"

namespace World::Hotel::Entities {

class LuggageRackObj : public CommonEntityObj {
public:
    std::vector<Platform::Ref<Platform::Transform>> bagPlaces;
    Platform::Ref<Platform::Transform> bagContainer;  // may be empty: no bag is drawn
    std::vector<Model::Director::ItemId> shownBags;

    void ResetState() override;
    void AddBagAnimated(Model::Director::ItemId itemId);
    // The first bag shown leaves; fails with "No bag to remove" when none is shown.
    void RemoveBagAnimated();

private:
    std::vector<Platform::Ref<Platform::GameObject>> bags;

    void PlaceBags();
};

}  // namespace World::Hotel::Entities
