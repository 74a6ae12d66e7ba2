/*
 * Keeps the rack's bags as a queue: new ones join at the back, and an interaction removes the
 * front one. A state is not changed in place; each change builds a new one that shares the same
 * entity.
 */
#include "level/planning/entities/special/LuggageRackState.h"

#include "foundation/core/Enumerator.h"
#include "foundation/core/EnumeratorExtensions.h"
#include "level/planning/entities/HeroHands.h"
#include "level/planning/entities/NotSupported.h"

namespace Model::Director::Entities {

std::shared_ptr<const LuggageRackState> LuggageRackState::AddBag(int32_t guestId, int32_t spawnTime) const {
    std::vector<Bag> bags = bags_;
    bags.push_back({guestId, spawnTime});
    return std::make_shared<const LuggageRackState>(entity_, std::move(bags));
}

// With bags of guests 9, 7 and 4 in line, the pair 7 and 9 matches, but 9 and 4 does not, because
// 7 stands between them.
bool LuggageRackState::IsNextBagsFor2Guest(int32_t guestId1, int32_t guestId2) const {
    if (bags_.size() < 2) return false;
    const int32_t first = bags_[0].guestId;
    const int32_t second = bags_[1].guestId;
    return (first == guestId1 && second == guestId2) || (first == guestId2 && second == guestId1);
}

std::optional<int32_t> LuggageRackState::GetNextBagSpawnTime() const {
    if (bags_.empty()) return std::nullopt;
    return bags_.front().spawnTime;
}

// Only the hands change here; the bag leaves the list in UpdateAfterInteraction.
StepSequence LuggageRackState::InteractAction(MutableContext& ctx, EntityInteractContext&) const {
    TakeIntoHands(ctx, ItemId::guestBagGeneric);
    return {};
}

EntityStatePtr LuggageRackState::UpdateAfterInteraction(const Context&) const {
    if (bags_.empty()) return shared_from_this();
    return std::make_shared<const LuggageRackState>(entity_, std::vector<Bag>(bags_.begin() + 1, bags_.end()));
}

bool LuggageRackState::HasReadyOrInProductionItem(const Context&, ItemId) const {
    ThrowNotSupported("LuggageRackState", "HasReadyOrInProductionItem");
}

}  // namespace Model::Director::Entities
