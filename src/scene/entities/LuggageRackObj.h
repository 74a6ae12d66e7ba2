#pragma once
// The view of a luggage rack: guests with luggage leave their bags on it at
// check-in, and Zev takes each from its stand point to the guest's room. It shows
// the bags in the order they were dropped, one on each bag place (the ones beyond
// the last place stack on it), and works while it holds one. A bag drops onto its
// place with a squash; when one is taken the others slide forward.

#include <vector>

#include "common/ItemId.h"
#include "platform/tween/Sequence.h"
#include "scene/entities/CommonEntityObj.h"

namespace Model::Game::Guest {
class GuestCtl;
}

namespace World::Hotel::Entities {

class LuggageRackObj : public CommonEntityObj {
public:
    static constexpr float allBagsMoveTime = 0.5f;
    static constexpr float bagStartDropY = 1.0f;
    static constexpr float bagDropAnimTime = 0.3f;

    std::vector<Platform::Ref<Platform::Transform>> bagPlaces;
    Platform::Ref<Platform::Transform> bagContainer;  // may be empty: the bags go under the rack itself
    // The bags shown, the first dropped first; each one's first child drops.
    std::vector<Platform::Ref<Platform::GameObject>> bags;
    Platform::Sequence allBagsSeq;

    void ResetState() override;
    // A new bag named after the guest's figure drops onto the next place.
    void AddBagAnimated(const Model::Game::Guest::GuestCtl* guest, Model::Director::ItemId itemId);
    // The first bag goes and the others slide forward; fails with "No bag to remove"
    // when none is shown.
    void RemoveBagAnimated();
    // The place of the bag at the index: the last place for the ones beyond it.
    Platform::Vector3 BagPlace(size_t index) const;
    void PauseAnimations(bool pause) override;

private:
    bool paused = false;

    void DropAnim(Platform::GameObject& bag);
    void MoveAllBags();
};

}  // namespace World::Hotel::Entities
