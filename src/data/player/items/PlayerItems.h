#pragma once
// Everything countable the player owns, as a reactive count per item, and the skins
// and avatars owned, as sets. Every setting of a count is published as an
// ItemChangedEvent, also when the count stays the same.

#include <any>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/PlayerItemId.h"
#include "common/Reward.h"
#include "data/player/items/ItemDto.h"
#include "data/player/items/PlayerItemSet.h"
#include "platform/reactive/ReactiveProperty.h"

namespace Core {
class App;
}

namespace Model::Players {

// The count of the item in the application's player.
int32_t GetAmount(PlayerItemId itemId, Core::App& app);

}  // namespace Model::Players

namespace Model::Players::SubStates {

// One count; its observers hear of each new value that differs from the last.
struct ItemState {
    explicit ItemState(int32_t amount) : prop(amount) {}

    Platform::ReactiveProperty<int32_t> prop;
};

class PlayerItems {
public:
    PlayerItems() = default;
    // A negative stored count is loaded unchanged; unknown item names are skipped
    // with a warning, and of two records of one item the later wins.
    PlayerItems(const std::optional<std::vector<ItemDto>>& items, const std::optional<ItemSetsDto>& itemSets);
    PlayerItems(const PlayerItems&) = delete;
    PlayerItems& operator=(const PlayerItems&) = delete;

    // An item without an entry gets one with count 0.
    ItemState& GetItemState(PlayerItemId itemId);
    int32_t GetAmount(PlayerItemId itemId) { return GetItemState(itemId).prop.Value(); }
    // Reads without making an entry.
    int32_t GetAmount(PlayerItemId itemId) const {
        auto found = items.find(itemId);
        return found == items.end() ? 0 : found->second.prop.Value();
    }
    // A negative amount becomes 0, with a warning.
    void SetAmount(PlayerItemId itemId, int32_t amount);
    // Nothing at all when delta is 0.
    void AddAmount(PlayerItemId itemId, int32_t delta);
    // An avatar or a skin joins the owned set, and the new set when it was not owned;
    // any other reward adds its count to the item.
    void Apply(const Model::Rewards::Reward& reward);
    const Platform::ReadOnlyReactiveProperty<int32_t>& GetReactive(PlayerItemId itemId) {
        return GetItemState(itemId).prop.AsReadOnly();
    }

    // The items whose count is not 0.
    std::map<PlayerItemId, int32_t> StatAmounts() const;
    std::map<PlayerItemId, std::any> StatAmountsObj() const;

    // One record per item whose count is not 0, in item-id order; none when none is.
    std::optional<std::vector<ItemDto>> ToDtoList() const;
    // None when all four sets are empty.
    std::optional<ItemSetsDto> ToItemSetsDto() const;

    // Entries are never removed, so references to them stay valid.
    std::map<PlayerItemId, ItemState> items;
    // How many of each item the player spent in levels since the program started,
    // for analytics. Not stored.
    std::map<PlayerItemId, int32_t> spendStats;
    PlayerItemSet<std::string> skins;
    PlayerItemSet<std::string> newSkins;
    PlayerItemSet<std::string> avatars;
    PlayerItemSet<std::string> newAvatars;

private:
    // Wide enough for any count plus any delta.
    void SetAmount0(PlayerItemId itemId, ItemState& state, int64_t newAmount);
};

}  // namespace Model::Players::SubStates
