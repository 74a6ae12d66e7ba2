#include "hotel/PlayerTaps.h"

#include <algorithm>

#include "foundation/core/EnumNames.h"
#include "hotel/LessonAnswers.h"
#include "level/planning/actions/OrderAction.h"
#include "level/planning/model/Act.h"
#include "level/planning/model/Entity.h"
#include "level/planning/model/context/ContextStatic.h"
#include "level/planning/scenario/Scenario.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/guests/GuestCtl.h"
#include "level/runtime/heroes/CharQueue.h"
#include "level/runtime/heroes/ZevCtl.h"
#include "level/runtime/rooms/RoomCtl.h"
#include "level/runtime/scenario/Scenario.h"

namespace HotelApp {

namespace {

// Frames between two rounds of taps, and ticks before an order still asked for is made again.
constexpr int tapEveryFrames = 6;
constexpr int32_t retryTicks = 60;
constexpr int32_t ticksBetweenOrders = 10;
constexpr int ordersAtOnce = 2;
constexpr int32_t ticksBetweenSameTaps = 15;

}  // namespace

void PlayerTaps::Learn(Model::Game::Game& game) {
    if (!game.scenario.scenario || game.scenario.scenario == learnt) return;
    learnt = game.scenario.scenario;
    for (const auto& history : learnt->actions) {
        if (history.act.IsLeft()) continue;
        auto order = std::dynamic_pointer_cast<const Model::Director::Actions::OrderAction>(history.act.GetRight());
        if (!order || !order->makeItemActions || recipes.count(order->itemId)) continue;
        std::vector<std::pair<int32_t, Model::Director::EntityId>> steps = order->makeItemActions->zevActions;
        // A way through a station the hotel does not have is no way here.
        if (!std::all_of(steps.begin(), steps.end(), [&](const auto& step) { return game.cs->HasEntity(step.second); }))
            continue;
        std::stable_sort(steps.begin(), steps.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<Model::Director::EntityId> stations;
        for (const auto& step : steps) stations.push_back(step.second);
        recipes.emplace(order->itemId, std::move(stations));
    }
}

std::vector<std::string> PlayerTaps::Targets(Model::Game::Game& game, int frame) {
    if (!game.isPlaying() || frame % tapEveryFrames != 0) return {};
    const int32_t tick = game.ticks();
    // A new level (its clock starts again): nothing of the last one holds.
    if (&game != level || tick < lastTick) *this = PlayerTaps();
    level = &game;
    lastTick = tick;
    Learn(game);
    // The desk, a room and the laundry tapped again only after a while: a player does not
    // tap the same dirty room five times a second (each tap queues a step).
    std::vector<std::string> targets;
    for (std::string& target : LessonAnswers::HandBackTargets(game)) {
        auto [last, first] = tapped.emplace(target, tick);
        if (!first && tick - last->second < ticksBetweenSameTaps) continue;
        last->second = tick;
        targets.push_back(std::move(target));
    }
    int ordersNow = 0;
    const bool zevIdle = game.zevQueue && game.zevQueue->IsEmpty() && !game.zevQueue->executingStep();
    for (const auto& [placeId, room] : game.rooms) {
        auto* guest = room->guest();
        if (!guest) continue;
        std::optional<Model::Director::ItemId> wanted;
        int32_t order = guest->main.nextOrderIdx;
        if (room->isGuestOrder() && guest->orderItemId()) {
            wanted = guest->orderItemId();
        } else if (room->canDeliverLuggage()) {
            const auto bag = std::find_if(recipes.begin(), recipes.end(), [](const auto& known) {
                return Model::Director::ItemIdExtension::IsGuestBag(known.first);
            });
            if (bag == recipes.end()) continue;
            wanted = bag->first;
            order = -1;
        } else {
            continue;
        }
        const auto key = std::make_pair(static_cast<const void*>(guest), order);
        auto recipe = recipes.find(*wanted);
        if (recipe == recipes.end() && game.cs->IsItemProduced(*wanted)) {
            // A station the plan did not use (one put in the hotel after the plan was made): the
            // dish is taken where it is made.
            recipe = recipes.emplace(*wanted, std::vector{game.cs->GetEntityByItemProduced(*wanted)->id()}).first;
        }
        if (recipe == recipes.end()) {
            if (!notedUnmakeable[key])
                unmakeable_.push_back("room " + std::to_string(placeId) + ": " + Model::Director::ToString(*wanted));
            notedUnmakeable[key] = true;
            continue;
        }
        if (const auto answered = served.find(key); answered != served.end() && tick - answered->second < retryTicks)
            continue;
        // A dish Zev holds is brought at once; the others, two at a time (his two trays), once he
        // has nothing left to do.
        const bool held = game.zev && game.zev->Has(*wanted);
        if (!held && (!zevIdle || tick - lastOrderTick < ticksBetweenOrders || ordersNow == ordersAtOnce)) continue;
        served[key] = tick;
        if (!held) {
            ++ordersNow;
            for (const auto station : recipe->second)
                targets.push_back("station:" + std::string(Core::Utils::EnumName(station)));
        }
        targets.push_back("room:" + std::to_string(placeId));
    }
    if (ordersNow > 0) lastOrderTick = tick;
    return targets;
}

}  // namespace HotelApp
