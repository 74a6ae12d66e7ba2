#include "dev/HandBackPlay.h"

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

#include "level/planning/actions/DoubleOrderAction.h"
#include "level/planning/actions/OrderAction.h"
#include "level/planning/entities/ItemRecipe.h"
#include "level/planning/model/Act.h"
#include "level/planning/model/Entity.h"
#include "level/planning/model/context/ContextStatic.h"
#include "level/planning/scenario/Scenario.h"
#include "level/runtime/autoplay/AutoplayReplay.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/guests/GuestCtl.h"
#include "level/runtime/heroes/CharQueue.h"
#include "level/runtime/rooms/OrderPlaceCtl.h"
#include "level/runtime/rooms/RoomCtl.h"
#include "level/runtime/scenario/Scenario.h"
#include "level/runtime/scenario/ScenarioPlayer.h"

namespace Dev {

using Model::Director::Actions::DoubleOrderAction;
using Model::Director::Actions::OrderAction;
using Model::Director::Scenario::HistoryAction;

HandBackPlay::HandBackPlay() = default;
HandBackPlay::~HandBackPlay() = default;

namespace {

// The stations that make the item by the hotel's recipes: its own and, back along
// what each takes in, the ones before it.
std::set<Model::Director::EntityId> MakingStations(const Model::Director::ContextStatic& cs,
                                                   Model::Director::ItemId item) {
    std::set<Model::Director::EntityId> stations;
    for (std::optional<Model::Director::ItemId> wanted = item; wanted && cs.IsItemProduced(*wanted);) {
        const Model::Director::EntityPtr& entity = cs.GetEntityByItemProduced(*wanted);
        if (!stations.insert(entity->id()).second) break;
        const Model::Director::Entities::ItemRecipe recipe = entity->SourceItemFor(*wanted);
        if (recipe.consumerEntityId) stations.insert(*recipe.consumerEntityId);
        wanted = recipe.requiredItemId;
    }
    return stations;
}

}  // namespace

void HandBackPlay::Frame(Model::Game::Game& game) {
    if (!game.isPlaying() || !game.scenario.player || !game.scenario.scenario) return;
    if (game.scenario.scenario != learnt) {
        learnt = game.scenario.scenario;
        // The plan is made with the level's recommended upgrades: a way through a
        // station this level does not have is no way here.
        const auto possible = [&](const Model::Director::Actions::RunToEntityAndInteractChain& chain) {
            return std::all_of(chain.zevActions.begin(), chain.zevActions.end(),
                               [&](const auto& step) { return game.cs->HasEntity(step.second); });
        };
        std::vector<std::shared_ptr<const DoubleOrderAction>> doubles;
        for (const HistoryAction& history : learnt->actions) {
            if (history.act.IsLeft()) continue;
            if (auto both = std::dynamic_pointer_cast<const DoubleOrderAction>(history.act.GetRight());
                both && both->makeItemActions && possible(*both->makeItemActions))
                doubles.push_back(std::move(both));
            auto order = std::dynamic_pointer_cast<const OrderAction>(history.act.GetRight());
            if (order && order->makeItemActions && possible(*order->makeItemActions))
                recipes.emplace(order->itemId, order);
        }
        // A dish the plan made only together with another guest's, in one run: its
        // part of that run (the first visit to each station that makes it).
        for (const auto& both : doubles) {
            for (const Model::Director::ItemId item : {both->itemId1, both->itemId2}) {
                if (recipes.contains(item)) continue;
                const std::set<Model::Director::EntityId> making = MakingStations(*game.cs, item);
                auto one = std::make_shared<OrderAction>(item, both->placeId1);
                one->makeItemActions = both->makeItemActions;
                std::set<Model::Director::EntityId> visited;
                std::erase_if(one->makeItemActions->zevActions, [&](const auto& step) {
                    return !making.contains(step.second) || !visited.insert(step.second).second;
                });
                one->deliveryStart = both->deliveryStart;
                recipes.emplace(item, std::move(one));
            }
        }
    }
    const int32_t tick = game.ticks();
    if (tick == lastTick) return;
    lastTick = tick;
    if (!replay) replay = std::make_unique<Model::Game::AutoplayReplay>(*game.scenario.player);
    // The orders waited for now, each with the tick it was first seen, its place and
    // the way to make it.
    struct Wanted {
        int32_t since;
        int32_t placeId;
        Model::Director::ItemId item;
        const OrderAction* recipe;
    };
    std::vector<Wanted> wanted;
    std::map<std::pair<const void*, int32_t>, int32_t> stillWanted;
    const auto answer = [&](int32_t placeId, const void* guest, int32_t order, const auto& recipe) {
        const auto seen = waiting.find({guest, order});
        const int32_t since = seen != waiting.end() ? seen->second : tick;
        stillWanted[{guest, order}] = since;
        wanted.push_back({since, placeId, recipe.first, recipe.second.get()});
    };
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
        if (recipe != recipes.end()) answer(placeId, guest, order, *recipe);
    }
    // The guests who sit down at an order place (the food guests) order there.
    for (const auto& [placeId, place] : game.orderPlaces) {
        auto* guest = place->guest();
        if (!guest || place->state() != Model::Director::OrderPlaceState::guestOrder || !guest->orderItemId()) continue;
        if (auto recipe = recipes.find(*guest->orderItemId()); recipe != recipes.end())
            answer(placeId, guest, guest->main.nextOrderIdx, *recipe);
    }
    waiting = std::move(stillWanted);
    // One order at a time, the longest waited for first, once Zev is free: the plan's
    // runs of two orders interleaved in his queue would mix what he carries (a
    // smoothie meant for one guest turned into another's coconut smoothie), and
    // an order answered while he works for others could wait behind them for good.
    const bool zevFree = game.zevQueue && game.zevQueue->IsEmpty() && !game.zevQueue->executingStep();
    const auto first = std::min_element(wanted.begin(), wanted.end(),
                                        [](const Wanted& a, const Wanted& b) { return a.since < b.since; });
    if (zevFree && replay->delayedCount() == 0 && first != wanted.end()) {
        // The plan set Zev off before its guest ordered; here he sets off at the order.
        auto act = std::make_shared<OrderAction>(first->item, first->placeId);
        act->makeItemActions = first->recipe->makeItemActions;
        int32_t start = first->recipe->deliveryStart;
        for (const auto& [offset, entity] : act->makeItemActions->zevActions) start = std::min(start, offset);
        for (auto& [offset, entity] : act->makeItemActions->zevActions) offset -= start;
        act->deliveryStart = first->recipe->deliveryStart - start;
        replay->Replay(HistoryAction(tick, HistoryAction::Action::Right(std::move(act))));
    }
    replay->ExecuteDelayedActions();
}

}  // namespace Dev
