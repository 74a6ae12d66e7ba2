/*
 * Loads, changes and saves the player's item counts and the sets of owned skins and avatars.
 * Rewards enter through Apply, which sends avatars and skins to the sets and anything else to
 * AddAmount. AddAmount and SetAmount both end in SetAmount0, where a count is bounded, set and
 * announced as an event. The saving and statistics methods pass over counts of 0, so an entry made
 * by merely reading an item leaves no trace in them.
 */
#include "data/player/items/PlayerItems.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "common/App.h"
#include "data/player/Player.h"
#include "data/player/StoredJson.h"
#include "foundation/core/log/Log.h"
#include "foundation/events/EventsPlayer.h"
#include "foundation/events/GameEvents.h"
#include "platform/Log.h"

namespace Model::Players {

HOTEL_STORED_JSON_RECORD(ItemDto, id, amount)
HOTEL_STORED_JSON_RECORD(ItemSetsDto, skins, newSkins, avatars, newAvatars)

int32_t GetAmount(PlayerItemId itemId, Core::App& app) {
    return app.player()->items.GetAmount(itemId);
}

}  // namespace Model::Players

namespace Model::Players::SubStates {
namespace {

const Core::Utils::Log& playerItemsLog() {
    static const Core::Utils::Log logger("PlayerItems");
    return logger;
}

// The member pointer picks one of the four lists, so the constructor's initialisers share one
// check for a missing record.
std::optional<std::vector<std::string>> ListOf(const std::optional<ItemSetsDto>& sets,
                                               std::optional<std::vector<std::string>> ItemSetsDto::*member) {
    if (!sets) return std::nullopt;
    return (*sets).*member;
}

}  // namespace

PlayerItems::PlayerItems(const std::optional<std::vector<ItemDto>>& itemDtos, const std::optional<ItemSetsDto>& itemSets)
    : skins(ListOf(itemSets, &ItemSetsDto::skins)),
      newSkins(ListOf(itemSets, &ItemSetsDto::newSkins)),
      avatars(ListOf(itemSets, &ItemSetsDto::avatars)),
      newAvatars(ListOf(itemSets, &ItemSetsDto::newAvatars)) {
    if (!itemDtos) return;
    for (const ItemDto& dto : *itemDtos) {
        const auto itemId = Core::Utils::TryParse<PlayerItemId>(dto.id);
        if (!itemId) {
            playerItemsLog().warn("Unknown PlayerItemId: " + dto.id);
            continue;
        }
        // try_emplace keeps an existing entry, so the erase is what lets the later record win:
        // amounts 3 and then 7 for one item load as 7.
        items.erase(*itemId);
        items.try_emplace(*itemId, dto.amount);
    }
}

ItemState& PlayerItems::GetItemState(PlayerItemId itemId) { return items.try_emplace(itemId, 0).first->second; }

void PlayerItems::SetAmount(PlayerItemId itemId, int32_t amount) { SetAmount0(itemId, GetItemState(itemId), amount); }

void PlayerItems::AddAmount(PlayerItemId itemId, int32_t delta) {
    if (delta == 0) return;
    ItemState& state = GetItemState(itemId);
    // Summed in 64 bits, since 2147483647 + 1 does not fit an int32_t and would overflow before
    // SetAmount0 could cap it.
    SetAmount0(itemId, state, int64_t{state.prop.Value()} + delta);
}

void PlayerItems::SetAmount0(PlayerItemId itemId, ItemState& state, int64_t newAmount) {
    const int32_t oldAmount = state.prop.Value();
    // Taking 5 from a count of 3 arrives here as -2: the log shows delta -5 and value -2, the
    // count becomes 0 and the event carries 3 and 0.
    if (newAmount < 0) {
        Platform::LogWrite(Platform::LogLevel::warning, "",
                           fmt::format("Item count < 0: {0}, delta: {1}, value: {2}", ToString(itemId),
                                       newAmount - oldAmount, newAmount));
        newAmount = 0;
    }
    // A grant beyond the largest count keeps the largest count rather than wrapping
    // round to a negative one, which would then be cleared to 0.
    const int32_t amount = static_cast<int32_t>(std::min<int64_t>(newAmount, std::numeric_limits<int32_t>::max()));
    // The count is set before the event fires, so a listener that reads it sees the new value.
    state.prop.SetValue(amount);
    Model::GameEvents::GameEvents<Model::GameEvents::Events::ItemChangedEvent>::Fire(
        Model::GameEvents::Events::ItemChangedEvent(itemId, oldAmount, amount));
}

std::map<PlayerItemId, int32_t> PlayerItems::StatAmounts() const {
    std::map<PlayerItemId, int32_t> amounts;
    for (const auto& [itemId, state] : items) {
        if (state.prop.Value() != 0) amounts.emplace(itemId, state.prop.Value());
    }
    return amounts;
}

std::map<PlayerItemId, std::any> PlayerItems::StatAmountsObj() const {
    std::map<PlayerItemId, std::any> amounts;
    for (const auto& [itemId, amount] : StatAmounts()) amounts.emplace(itemId, amount);
    return amounts;
}

std::optional<std::vector<ItemDto>> PlayerItems::ToDtoList() const {
    std::vector<ItemDto> list;
    for (const auto& [itemId, state] : items) {
        // A negative count is not 0, so it is written back too.
        if (state.prop.Value() != 0) list.push_back(ItemDto{ToString(itemId), state.prop.Value()});
    }
    if (list.empty()) return std::nullopt;
    return list;
}

std::optional<ItemSetsDto> PlayerItems::ToItemSetsDto() const {
    if (skins.empty() && newSkins.empty() && avatars.empty() && newAvatars.empty()) return std::nullopt;
    return ItemSetsDto{skins.ToDtoList(), newSkins.ToDtoList(), avatars.ToDtoList(), newAvatars.ToDtoList()};
}

void PlayerItems::Apply(const Model::Rewards::Reward& reward) {
    // A reward with an avatar or a skin does not reach AddAmount, so its count is not used; with
    // both set, only the avatar is taken.
    if (reward.avatar) {
        if (avatars.Add(*reward.avatar)) newAvatars.Add(*reward.avatar);
    } else if (reward.skin) {
        if (skins.Add(*reward.skin)) newSkins.Add(*reward.skin);
    } else {
        AddAmount(reward.itemId, reward.count);
    }
}

}  // namespace Model::Players::SubStates
