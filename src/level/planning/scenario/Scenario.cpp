/*
 * Stores a level's guests and actions on a common time line and can print them as text. The
 * constructor copies both lists with one shared shift, which keeps every action at the same
 * distance from the guests. The factories build scenarios without actions through the same
 * constructor.
 */
#include "level/planning/scenario/Scenario.h"

#include <algorithm>

#include <fmt/format.h>

namespace Model::Director::Scenario {

namespace {

std::vector<HistoryAction> ShiftActions(const std::vector<HistoryAction>& actions, int32_t delta) {
    std::vector<HistoryAction> shifted;
    shifted.reserve(actions.size());
    for (const auto& action : actions) shifted.push_back(action.WithTimeAdd(delta));
    return shifted;
}

// WithTimeAdd makes a new orders list even for a delta of 0, so the scenario doesn't share its
// lists with the plans passed in.
std::vector<GuestPlanPtr> ShiftPlans(const std::vector<GuestPlanPtr>& plans, int32_t delta) {
    std::vector<GuestPlanPtr> shifted;
    shifted.reserve(plans.size());
    for (const auto& plan : plans) shifted.push_back(plan->WithTimeAdd(delta));
    return shifted;
}

}  // namespace

// Spawns at 40, 25 and 60 with startTime 100 give a shift of 75, hence 115, 100 and 135, and an
// action at 30 moves to 105. Both initialisers read the parameter guestPlans, not the member,
// which isn't yet built when actions is set.
Scenario::Scenario(const std::vector<HistoryAction>& actions, const std::vector<GuestPlanPtr>& guestPlans,
                   int32_t startTime)
    : actions(ShiftActions(actions, startTime - GetEarliestGuestSpawn(guestPlans))),
      guestPlans(ShiftPlans(guestPlans, startTime - GetEarliestGuestSpawn(guestPlans))) {}

std::shared_ptr<Scenario> Scenario::CreateEmpty() {
    return std::make_shared<Scenario>(std::vector<HistoryAction>{}, std::vector<GuestPlanPtr>{}, 0);
}

std::shared_ptr<Scenario> Scenario::CreateTutorial(const std::vector<GuestPlanPtr>& guestPlans) {
    return std::make_shared<Scenario>(std::vector<HistoryAction>{}, guestPlans, 0);
}

int32_t Scenario::GetEarliestGuestSpawn(const std::vector<GuestPlanPtr>& guestPlans) {
    if (guestPlans.empty()) return 0;
    int32_t earliest = guestPlans.front()->spawnTime;
    // Looks at each plan, so the list needn't be sorted by spawn time.
    for (const auto& plan : guestPlans) earliest = std::min(earliest, plan->spawnTime);
    return earliest;
}

// Writes one line per guest, then one per action. A guest without colour or special kind keeps the
// labels with nothing after them, as in "id:3, st:40, rc:, o:[], so:".
std::string Scenario::GetDebugInfo() const {
    std::string text = fmt::format("Guest plans ({0}):\n", guestPlans.size());
    for (const auto& plan : guestPlans) {
        text += fmt::format("id:{0}, ", plan->id);
        text += fmt::format("st:{0}, ", plan->spawnTime);
        text += fmt::format("rc:{0}, ", plan->roomColor ? std::to_string(*plan->roomColor) : std::string());
        text += "o:[";
        for (size_t i = 0; i < plan->orders->size(); ++i) {
            const auto& order = (*plan->orders)[i];
            if (i > 0) text += ", ";
            text += fmt::format("{0}:{1}", order.time, ToString(order.itemId));
        }
        text += "], ";
        text += fmt::format("so:{0}", plan->specialOrder ? ToString(*plan->specialOrder) : std::string());
        text += "\n";
    }
    text += fmt::format("Scenario ({0} actions):\n", actions.size());
    for (const auto& action : actions) text += fmt::format("t:{0}, a:{1}\n", action.time, action.act.ToString());
    return text;
}

}  // namespace Model::Director::Scenario
