/*
 * Checks the player's item counts and named sets: how changes are limited, published and observed,
 * and how both are read and stored. Item events are global, so an ItemEvents object hears just
 * what happens during its life. Where it is created relative to the PlayerItems decides whether
 * building the items would be heard as well. LogCapture is used in the same way for warnings.
 */
#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/player/items/PlayerItems.h"
#include "foundation/core/json/JsonHelper.h"
#include "foundation/core/log/Errors.h"
#include "foundation/events/EventsPlayer.h"
#include "foundation/events/GameEvents.h"
#include "platform/Log.h"

using Model::GameEvents::GameEvents;
using Model::GameEvents::Events::ItemChangedEvent;
using Model::Players::ItemDto;
using Model::Players::ItemSetsDto;
using Model::Players::PlayerItemId;
using Model::Players::SubStates::PlayerItems;

namespace {

struct Heard {
    PlayerItemId itemId;
    int32_t oldAmount;
    int32_t amount;
    bool operator==(const Heard&) const = default;
};

// Every ItemChangedEvent published while it lives.
class ItemEvents {
public:
    // The handler keeps a pointer to this object, so the object must stay where it was built.
    ItemEvents()
        : id(GameEvents<ItemChangedEvent>::Add(
              [this](const ItemChangedEvent& ev) { heard.push_back({ev.itemId, ev.oldAmount, ev.amount}); })) {}
    // Without this the global event would go on calling into a destroyed object.
    ~ItemEvents() { GameEvents<ItemChangedEvent>::Remove(id); }

    // Declared before id and so built first: the list exists by the time the handler is
    // registered.
    std::vector<Heard> heard;

private:
    GameEvents<ItemChangedEvent>::HandlerId id;
};

}  // namespace

TEST(PlayerItems, EverySetOfACountIsPublishedInsideTheChangeButObserversHearOnlyNewValues) {
    PlayerItems items({{{"coin1", 5}}}, std::nullopt);
    std::vector<int32_t> observed;
    auto subscription = items.GetReactive(PlayerItemId::coin1).SubscribeChanges([&](const int32_t& v) {
        observed.push_back(v);
    });
    ItemEvents events;
    int32_t countSeenByHandler = -1;
    const auto id = GameEvents<ItemChangedEvent>::Add(
        [&](const ItemChangedEvent&) { countSeenByHandler = items.GetAmount(PlayerItemId::coin1); });

    // Setting the value it already has still publishes an event, 5 to 5, but observers of the
    // count hear nothing.
    items.SetAmount(PlayerItemId::coin1, 5);
    EXPECT_EQ(events.heard, (std::vector<Heard>{{PlayerItemId::coin1, 5, 5}}));
    EXPECT_TRUE(observed.empty());

    items.AddAmount(PlayerItemId::coin1, 3);
    // The handler read 8 during the event, so the new count is stored before publishing.
    EXPECT_EQ(countSeenByHandler, 8);
    EXPECT_EQ(events.heard.back(), (Heard{PlayerItemId::coin1, 5, 8}));
    EXPECT_EQ(observed, std::vector<int32_t>{8});

    events.heard.clear();
    // Adding 0 returns without an event, unlike setting an equal value above.
    items.AddAmount(PlayerItemId::gem, 0);
    EXPECT_TRUE(events.heard.empty());
    // The handler refers to local variables, so it has to be removed before they go out of scope.
    GameEvents<ItemChangedEvent>::Remove(id);
}

TEST(PlayerItems, ACountBelowZeroIsStoredAsZeroWithAWarning) {
    PlayerItems items({{{"gem", 2}}}, std::nullopt);
    ItemEvents events;
    Platform::LogCapture log;

    // 2 - 5 = -3 is stored as 0. The event carries the stored 0, while the warning names the -3.
    items.AddAmount(PlayerItemId::gem, -5);
    EXPECT_EQ(items.GetAmount(PlayerItemId::gem), 0);
    EXPECT_EQ(events.heard, (std::vector<Heard>{{PlayerItemId::gem, 2, 0}}));
    EXPECT_EQ(log.Lines(Platform::LogLevel::warning),
              std::vector<std::string>{"Item count < 0: gem, delta: -5, value: -3"});

    items.SetAmount(PlayerItemId::coin2, -1);
    EXPECT_EQ(items.GetAmount(PlayerItemId::coin2), 0);
}

TEST(PlayerItems, CountsStayWithinRangeAtTheExtremes) {
    constexpr int32_t most = std::numeric_limits<int32_t>::max();
    constexpr int32_t least = std::numeric_limits<int32_t>::min();
    PlayerItems items({{{"coin1", 100}, {"gem", 5}}}, std::nullopt);
    ItemEvents events;
    Platform::LogCapture log;

    // 100 plus the largest count would overflow 32 bits, so the sum stops at the limit instead of
    // wrapping below zero.
    items.AddAmount(PlayerItemId::coin1, most);  // a grant past the largest count keeps the largest
    EXPECT_EQ(items.GetAmount(PlayerItemId::coin1), most);
    items.AddAmount(PlayerItemId::coin1, 1);
    EXPECT_EQ(items.GetAmount(PlayerItemId::coin1), most);

    items.SetAmount(PlayerItemId::gem, least);
    EXPECT_EQ(items.GetAmount(PlayerItemId::gem), 0);
    EXPECT_EQ(events.heard.back(), (Heard{PlayerItemId::gem, 5, 0}));
    // The delta is -2147483648 - 5 = -2147483653, which does not fit 32 bits, so it has to be
    // worked out in a wider type.
    EXPECT_EQ(log.Lines(Platform::LogLevel::warning),
              std::vector<std::string>{"Item count < 0: gem, delta: -2147483653, value: -2147483648"});
}

TEST(PlayerItems, BuildingSkipsUnknownNamesKeepsTheLaterDuplicateAndFiresNothing) {
    // Created before the items, so that an event fired while building them would be caught.
    ItemEvents events;
    Platform::LogCapture log;
    PlayerItems items({{{"coin1", 4}, {"diamond", 9}, {"gem", -2}, {"coin1", 7}}}, std::nullopt);

    EXPECT_TRUE(events.heard.empty());
    EXPECT_EQ(items.GetAmount(PlayerItemId::coin1), 7);
    // Building does not apply the floor of zero that SetAmount and AddAmount do, and gives no
    // warning.
    EXPECT_EQ(items.GetAmount(PlayerItemId::gem), -2);  // taken as stored
    EXPECT_EQ(log.Lines(Platform::LogLevel::warning), std::vector<std::string>{"PlayerItems: Unknown PlayerItemId: diamond"});
}

TEST(PlayerItems, StoredListHoldsNonZeroCountsInItemOrder) {
    PlayerItems items({{{"gem", 3}, {"coin2", 0}, {"coin1", 100}}}, std::nullopt);
    EXPECT_EQ(items.GetAmount(PlayerItemId::timeBooster), 0);  // makes an entry
    items.SetAmount(PlayerItemId::speedBooster, 2);

    // The order follows the item ids, not the stored list, and zero counts are left out, including
    // the entry made by just asking for timeBooster.
    EXPECT_EQ(items.ToDtoList(), (std::vector<ItemDto>{{"coin1", 100}, {"gem", 3}, {"speedBooster", 2}}));
    EXPECT_EQ(items.StatAmounts(), (std::map<PlayerItemId, int32_t>{
                                       {PlayerItemId::coin1, 100}, {PlayerItemId::gem, 3}, {PlayerItemId::speedBooster, 2}}));
    // any_cast needs the exact type, so the boxed counts must be int32_t.
    EXPECT_EQ(std::any_cast<int32_t>(items.StatAmountsObj().at(PlayerItemId::gem)), 3);

    items.SetAmount(PlayerItemId::coin1, 0);
    items.SetAmount(PlayerItemId::gem, 0);
    items.SetAmount(PlayerItemId::speedBooster, 0);
    // With no count left the list is absent, not empty, so its key can be left out of the stored
    // player.
    EXPECT_FALSE(items.ToDtoList().has_value());
}

TEST(PlayerItemSet, AddAndRemoveAnswerWhetherTheSetChangedAndKeepTheReactiveListInStep) {
    PlayerItems items(std::nullopt, ItemSetsDto{std::vector<std::string>{"zev/casual/beach"}, {}, {}, {}});
    auto& skins = items.skins;
    int added = 0;
    int removed = 0;
    auto onAdd = skins.reactive().ObserveAdd([&](const auto&) { ++added; });
    auto onRemove = skins.reactive().ObserveRemove([&](const auto&) { ++removed; });

    // Adding an owned name or removing a missing one returns false and notifies nobody. Set acts
    // as add or remove depending on its flag, so four calls give one addition and one removal.
    EXPECT_FALSE(skins.Add("zev/casual/beach"));
    EXPECT_TRUE(skins.Set("zidudi/party/gold", true));
    EXPECT_FALSE(skins.Remove("zev/work/none"));
    EXPECT_TRUE(skins.Set("zev/casual/beach", false));
    EXPECT_EQ(added, 1);
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(skins.reactive().Items(), std::vector<std::string>{"zidudi/party/gold"});
    EXPECT_TRUE(skins.Contains("zidudi/party/gold"));
    EXPECT_EQ(skins.count(), 1u);

    skins.RemoveAll();
    EXPECT_TRUE(skins.empty());
    EXPECT_TRUE(skins.reactive().Empty());
    EXPECT_FALSE(skins.ToDtoList().has_value());
}

TEST(PlayerItems, ItemsAndSetsRoundTripThroughTheirStoredForm) {
    using Core::Utils::JsonHelper;
    const std::string itemsText = R"([{"id":"coin1","amount":100},{"id":"gem","amount":1}])";
    const std::string setsText = R"({"avatars":["4"],"newAvatars":["4"],"skins":["zev/casual/beach","zev/party/red"]})";
    PlayerItems items(JsonHelper::FromJson<std::vector<ItemDto>>(itemsText),
                      JsonHelper::FromJson<ItemSetsDto>(setsText));

    // Keys are written in alphabetical order, so amount now comes before id although it was read
    // the other way round.
    EXPECT_EQ(JsonHelper::ToJson(items.ToDtoList()), R"([{"amount":100,"id":"coin1"},{"amount":1,"id":"gem"}])");
    EXPECT_EQ(JsonHelper::ToJson(items.ToItemSetsDto()), setsText);

    EXPECT_FALSE(PlayerItems(std::nullopt, ItemSetsDto{}).ToItemSetsDto().has_value());
    // An amount given as text is refused, not converted to a number.
    EXPECT_THROW(JsonHelper::FromJson<std::vector<ItemDto>>(R"([{"id":"gem","amount":"3"}])"),
                 Core::Utils::InvalidCastError);
}
