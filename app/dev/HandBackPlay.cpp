#include "dev/HandBackPlay.h"

#include <algorithm>

#include "level/planning/actions/OrderAction.h"
#include "level/planning/model/Act.h"
#include "level/planning/scenario/Scenario.h"
#include "level/runtime/autoplay/AutoplayReplay.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/guests/GuestCtl.h"
#include "level/runtime/rooms/RoomCtl.h"

namespace Dev {

using Model::Director::Actions::OrderAction;
using Model::Director::Scenario::HistoryAction;

HandBackPlay::HandBackPlay() = default;
HandBackPlay::~HandBackPlay() = default;

void HandBackPlay::Frame(Model::Game::Game& game) {
    if (!game.isPlaying() || !game.scenario.player || !game.scenario.scenario) return;
    if (game.scenario.scenario != learnt) {
        learnt = game.scenario.scenario;
        for (const HistoryAction& history : learnt->actions) {
            if (history.act.IsLeft()) continue;
            auto order = std::dynamic_pointer_cast<const OrderAction>(history.act.GetRight());
            if (!order || !order->makeItemActions) continue;
            // The plan is made for the level's recommended upgrades: a dish of a station the
            // player has not bought yet cannot be made.
            const auto& steps = order->makeItemActions->zevActions;
            if (std::all_of(steps.begin(), steps.end(), [&](const auto& step) { return game.cs->HasEntity(step.second); }))
                recipes.emplace(order->itemId, order);
        }
    }
    const int32_t tick = game.ticks();
    if (tick == lastTick) return;
    lastTick = tick;
    if (!replay) replay = std::make_unique<Model::Game::AutoplayReplay>(*game.scenario.player);
    for (const auto& [placeId, room] : game.rooms) {
        auto* guest = room->guest();
        if (!room->isGuestOrder() || !guest || !guest->orderItemId()) continue;
        if (!served.emplace(guest, guest->main.nextOrderIdx).second) continue;
        auto recipe = recipes.find(*guest->orderItemId());
        if (recipe == recipes.end()) continue;
        // The plan set Zev off before its guest ordered; here he sets off at the order.
        auto order = std::make_shared<OrderAction>(recipe->first, placeId);
        order->makeItemActions = recipe->second->makeItemActions;
        int32_t start = recipe->second->deliveryStart;
        for (const auto& [offset, entity] : order->makeItemActions->zevActions) start = std::min(start, offset);
        for (auto& [offset, entity] : order->makeItemActions->zevActions) offset -= start;
        order->deliveryStart = recipe->second->deliveryStart - start;
        replay->Replay(HistoryAction(tick, HistoryAction::Action::Right(std::move(order))));
    }
    replay->ExecuteDelayedActions();
}

}  // namespace Dev
