/*
 * Builds Scenario and GuestPlan objects by hand, without a generator or a context, and checks how
 * times are shifted, when order lists are shared or copied, and the exact debug text. A Scenario
 * moves its guests, orders and actions by one common offset, so their distances stay the same. The
 * plans passed in are left as they were.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "level/planning/model/BackgroundAct.h"
#include "level/planning/scenario/Scenario.h"

using namespace Model::Director;
using namespace Model::Director::Scenario;

namespace {

// Gives the debug text something fixed to print. These tests never tick it.
class NamedBackgroundAct : public BackgroundAct {
public:
    bool ExecuteTick(MutableContext&) override { return false; }
    std::string ToString() const override { return "Unwanted[5]"; }
};

HistoryAction Background(int32_t time) {
    // The pointer type picks the side of the entry: a BackgroundActPtr goes left, while an ActPtr,
    // even an empty one, goes right.
    return HistoryAction(time, BackgroundActPtr(std::make_shared<NamedBackgroundAct>()));
}

GuestPlanPtr Plan(int32_t id, int32_t spawnTime, GuestPlannedOrders orders = {}) {
    return std::make_shared<const GuestPlan>(id, spawnTime, std::move(orders));
}

std::vector<int32_t> SpawnTimes(const Model::Director::Scenario::Scenario& scenario) {
    std::vector<int32_t> times;
    for (const auto& plan : scenario.guestPlans) times.push_back(plan->spawnTime);
    return times;
}

}  // namespace

TEST(Scenario, EveryTickMovesSoThatTheEarliestGuestSpawnsAtTheStartTime) {
    // The earliest spawn is -40, so a start at 0 adds 40 to everything: -10 becomes 30, 25 becomes
    // 65, the order at 100 moves to 140 and the action at 7 to 47.
    const std::vector<GuestPlanPtr> plans = {Plan(1, -10), Plan(2, -40), Plan(3, 25, {{100, ItemId::esCoffee}})};
    const std::vector<HistoryAction> actions = {HistoryAction(-40, ActPtr()), Background(7)};

    const Model::Director::Scenario::Scenario atStart(actions, plans, 0);
    EXPECT_EQ(SpawnTimes(atStart), (std::vector<int32_t>{30, 0, 65}));
    EXPECT_EQ(atStart.guestPlans[2]->orders->at(0).time, 140);
    EXPECT_EQ(atStart.actions[0].time, 0);
    EXPECT_EQ(atStart.actions[1].time, 47);
    EXPECT_TRUE(atStart.actions[0].act.IsRight());
    EXPECT_TRUE(atStart.actions[1].act.IsLeft());
    EXPECT_EQ(atStart.GetEarliestGuestSpawn(), 0);

    // Here the offset is 1200 + 40 = 1240.
    const Model::Director::Scenario::Scenario running(actions, plans, 1200);
    EXPECT_EQ(SpawnTimes(running), (std::vector<int32_t>{1230, 1200, 1265}));
    // The given plans are not changed.
    EXPECT_EQ(plans[2]->spawnTime, 25);
    EXPECT_EQ(plans[2]->orders->at(0).time, 100);

    // Without guests the earliest spawn counts as 0, so actions move by the start time alone: -40
    // + 30 = -10.
    const Model::Director::Scenario::Scenario noGuests(actions, {}, 30);
    EXPECT_EQ(noGuests.actions[0].time, -10);

    const auto empty = Model::Director::Scenario::Scenario::CreateEmpty();
    EXPECT_TRUE(empty->actions.empty());
    EXPECT_TRUE(empty->guestPlans.empty());
    EXPECT_EQ(empty->GetEarliestGuestSpawn(), 0);

    const auto tutorial = Model::Director::Scenario::Scenario::CreateTutorial({Plan(1, 5), Plan(2, 50)});
    // The first guest at 5 is moved to 0, which takes 5 from the other as well: 50 becomes 45.
    EXPECT_EQ(SpawnTimes(*tutorial), (std::vector<int32_t>{0, 45}));
}

TEST(GuestPlan, RoomColourSharesTheOrdersAndTimeShiftCopiesThem) {
    const auto plan = std::make_shared<const GuestPlan>(4, 10, GuestPlannedOrders{{20, ItemId::llPaella}}, 1,
                                                        GuestSpecialOrder::taxi, std::nullopt);
    const auto recoloured = plan->WithRoomColor(2);
    EXPECT_EQ(recoloured->roomColor, 2);
    EXPECT_EQ(plan->roomColor, 1);
    EXPECT_EQ(recoloured->specialOrder, GuestSpecialOrder::taxi);
    // Both plans point to one list, so an order added through the copy shows up in the original.
    // Code that changes the orders of a recoloured plan changes both.
    recoloured->orders->push_back({30, ItemId::llSangria});
    EXPECT_EQ(plan->orders->size(), 2u);

    // Taken after the push above, so it carries two orders, 20 + 5 and 30 + 5.
    const auto shifted = plan->WithTimeAdd(5);
    EXPECT_EQ(shifted->spawnTime, 15);
    EXPECT_EQ(*shifted->orders, (GuestPlannedOrders{{25, ItemId::llPaella}, {35, ItemId::llSangria}}));
    // The shifted plan has its own list, so the original stays at two orders.
    shifted->orders->push_back({99, ItemId::llBathrobe});
    EXPECT_EQ(plan->orders->size(), 2u);
    EXPECT_EQ(shifted->roomColor, 1);

    // A plan made without orders still has an empty list, so readers can dereference orders
    // without a null check.
    EXPECT_NE(GuestPlan(1, 0).orders, nullptr);
}

TEST(Scenario, DebugInfoListsPlansAndActions) {
    const std::vector<GuestPlanPtr> plans = {
        Plan(3, 12, {{40, ItemId::esCoffee}, {90, ItemId::esSandwich}}),
        std::make_shared<const GuestPlan>(4, 20, GuestPlannedOrders{}, 2, GuestSpecialOrder::sleepCapsule, 7)};
    const std::vector<HistoryAction> actions = {HistoryAction(12, ActPtr()), Background(15)};
    // The start time equals the earliest spawn, so the offset is 0 and the text shows the times as
    // written above.
    const Model::Director::Scenario::Scenario scenario(actions, plans, 12);
    // Missing values print as nothing after their key, and an empty action prints as null instead
    // of being dereferenced. The last constructor argument of the second plan, 7, has no field in
    // the text.
    EXPECT_EQ(scenario.GetDebugInfo(),
              "Guest plans (2):\n"
              "id:3, st:12, rc:, o:[40:esCoffee, 90:esSandwich], so:\n"
              "id:4, st:20, rc:2, o:[], so:sleepCapsule\n"
              "Scenario (2 actions):\n"
              "t:12, a:Either(right:null)\n"
              "t:15, a:Either(left:Unwanted[5])\n");
}

TEST(GuestSpecialOrder, NameTableRoundTrips) {
    const auto& names = Core::Utils::NamesOf<GuestSpecialOrder>();
    EXPECT_EQ(names.size(), 8u);
    for (const auto& [value, name] : names.entries()) EXPECT_EQ(Core::Utils::TryParse<GuestSpecialOrder>(name), value);
    // Pins the numbering: a value inserted before photo would shift it and fail here.
    EXPECT_EQ(static_cast<int>(GuestSpecialOrder::photo), 7);
}
