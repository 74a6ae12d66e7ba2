#include "dev/HandBackPlay.h"

#include <algorithm>

#include "level/planning/actions/OrderAction.h"
#include "level/planning/model/Act.h"
#include "level/planning/model/context/ContextStatic.h"
#include "level/planning/scenario/Scenario.h"
#include "level/runtime/autoplay/AutoplayReplay.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/guests/GuestCtl.h"
#include "level/runtime/heroes/CharQueue.h"
#include "level/runtime/rooms/RoomCtl.h"
#include "level/runtime/scenario/Scenario.h"
#include "level/runtime/scenario/ScenarioPlayer.h"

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
            // The plan is made with the level's recommended upgrades: a way through a
            // station this level does not have is no way here.
            const auto& stations = order->makeItemActions->zevActions;
            if (std::all_of(stations.begin(), stations.end(), [&](const auto& step) { return game.cs->HasEntity(step.second); }))
                recipes.emplace(order->itemId, order);
        }
    }
    const int32_t tick = game.ticks();
    if (tick == lastTick) return;
    lastTick = tick;
    if (!replay) replay = std::make_unique<Model::Game::AutoplayReplay>(*game.scenario.player);
    for (const auto& [placeId, room] : game.rooms) {
        auto* guest = room->guest();
        if (!guest) continue;
        // A dish the guest orders, or its bag from the luggage rack (counted apart).
        // Every bag comes from the rack the same way, whichever bag the plan fetched.
        const auto anyBag = [&] {
            return std::find_if(recipes.begin(), recipes.end(),
                                [](const auto& known) { return Model::Director::ItemIdExtension::IsGuestBag(known.first); });
        };
        auto recipe = recipes.end();
        int32_t order = guest->main.nextOrderIdx;
        if (room->isGuestOrder() && guest->orderItemId() &&
            Model::Director::ItemIdExtension::IsGuestBag(*guest->orderItemId())) {
            // The bag asked for is the one already fetched when the room could take it.
            recipe = anyBag();
            order = -1;
        } else if (room->isGuestOrder() && guest->orderItemId()) {
            recipe = recipes.find(*guest->orderItemId());
        } else if (room->canDeliverLuggage()) {
            recipe = anyBag();
            order = -1;
        } else {
            continue;
        }
        if (recipe == recipes.end()) continue;
        // An order still asked for once Zev has nothing left to do (a station had
        // nothing ready when he came by) is made once more.
        const auto answered = served.find({guest, order});
        if (answered != served.end()) {
            const bool idle = game.zevQueue && game.zevQueue->IsEmpty() && !game.zevQueue->executingStep();
            if (!idle || tick - answered->second < retryTicks) continue;
        }
        served[{guest, order}] = tick;
        // The plan set Zev off before its guest ordered; here he sets off at the order.
        auto act = std::make_shared<OrderAction>(recipe->first, placeId);
        act->makeItemActions = recipe->second->makeItemActions;
        int32_t start = recipe->second->deliveryStart;
        for (const auto& [offset, entity] : act->makeItemActions->zevActions) start = std::min(start, offset);
        for (auto& [offset, entity] : act->makeItemActions->zevActions) offset -= start;
        act->deliveryStart = recipe->second->deliveryStart - start;
        replay->Replay(HistoryAction(tick, HistoryAction::Action::Right(std::move(act))));
    }
    replay->ExecuteDelayedActions();
}

}  // namespace Dev
