#pragma once
// The bags on the luggage rack, in the order they were left. They are handed
// out first come, first served.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "level/planning/entities/special/LuggageRackEntity.h"
#include "level/planning/model/EntityState.h"

namespace Model::Director::Entities {

class LuggageRackState final : public EntityState, public std::enable_shared_from_this<LuggageRackState> {
public:
    struct Bag {
        int32_t guestId = 0;
        // The tick at which the bag reaches the rack.
        int32_t spawnTime = 0;

        bool operator==(const Bag&) const = default;
    };

    LuggageRackState(std::shared_ptr<const LuggageRackEntity> entity, std::vector<Bag> bags)
        : entity_(std::move(entity)), bags_(std::move(bags)) {}

    const LuggageRackEntity& entity() const { return *entity_; }
    // Oldest first.
    const std::vector<Bag>& bags() const { return bags_; }

    std::shared_ptr<const LuggageRackState> AddBag(int32_t guestId, int32_t spawnTime) const;
    bool IsNextBagForGuest(int32_t guestId) const { return !bags_.empty() && bags_.front().guestId == guestId; }
    // The first two bags belong to the two guests, in either order.
    bool IsNextBagsFor2Guest(int32_t guestId1, int32_t guestId2) const;
    // None without bags.
    std::optional<int32_t> GetNextBagSpawnTime() const;

    EntityStatePtr NextTickUpdate(const Context&) const override { return shared_from_this(); }
    bool ChangesWithTicks() const override { return false; }
    // The hero takes a generic bag at once, whichever guest it belongs to.
    StepSequence InteractAction(MutableContext& ctx, EntityInteractContext& r) const override;
    // The first bag is gone (no bags stay no bags).
    EntityStatePtr UpdateAfterInteraction(const Context& ctx) const override;
    std::optional<int32_t> WaitForItemGenerated(const Context&) const override { return 0; }
    // Not supported.
    bool HasReadyOrInProductionItem(const Context& ctx, ItemId itemId) const override;

private:
    std::shared_ptr<const LuggageRackEntity> entity_;
    std::vector<Bag> bags_;
};

}  // namespace Model::Director::Entities
