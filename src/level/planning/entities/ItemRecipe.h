#pragma once
// How the hero gets an item from a station.

#include <optional>

#include "common/EntityId.h"
#include "common/ItemId.h"

namespace Model::Director::Entities {

struct ItemRecipe {
    // The station can hand out the item.
    bool actionAllowed = false;
    // An item that must go in first: held by the hero when there is no consumer
    // station, else put into the consumer station.
    std::optional<ItemId> requiredItemId;
    // The station that must take the required item first.
    std::optional<EntityId> consumerEntityId;

    static const ItemRecipe failRecipe;

    static constexpr ItemRecipe NotAllowed();
    static constexpr ItemRecipe Create(bool actionAllowed) { return {actionAllowed, std::nullopt, std::nullopt}; }
    static constexpr ItemRecipe Allowed(ItemId item) { return {true, item, std::nullopt}; }
    static constexpr ItemRecipe Allowed(ItemId item, EntityId entityId) { return {true, item, entityId}; }

    constexpr bool operator==(const ItemRecipe&) const = default;
};

inline constexpr ItemRecipe ItemRecipe::failRecipe{false, std::nullopt, std::nullopt};
constexpr ItemRecipe ItemRecipe::NotAllowed() { return failRecipe; }

}  // namespace Model::Director::Entities
