#pragma once
// A planned level of one room and the given stations, and the hero's use of a
// station as the planner drives it, for the station tests.

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "data/tables/LevelMetaImpl.h"
#include "data/tables/Upgrade.h"
#include "foundation/core/Enumerator.h"
#include "foundation/core/EnumeratorExtensions.h"
#include "level/planning/entities/EntityInteractContext.h"
#include "level/planning/entities/ItemRecipe.h"
#include "level/planning/model/EntityState.h"
#include "level/planning/model/HandsImpl.h"
#include "level/planning/model/context/ContextImpl.h"
#include "level/planning/model/context/ContextStaticImpl.h"
#include "level/planning/model/special/NoSpecialOrders.h"
#include "level/planning/model/timings/SimpleDistanceCalculator.h"
#include "level/planning/model/timings/TimingsImpl.h"
#include "level/planning/scenario/LocalContextPlayer.h"
#include "level/planning/upgrades/ActiveUpgrades.h"

namespace EntityTests {

using namespace Model::Director;
using namespace Model::Director::Entities;
using Model::Director::Upgrades::UpgradeId;
using Model::GameData::Upgrade;

inline Upgrade UpgradeRow(UpgradeId id, int32_t slots, int32_t time) {
    return Upgrade(id, 1, true, false, 0, 0, 0, 0, 0, 0, 0, 0, slots, time);
}

inline std::shared_ptr<const ContextStatic> MakeStatic(std::vector<EntityPtr> entities) {
    const Upgrades::ActiveUpgrades upgrades({UpgradeRow(UpgradeId::esCleaner, 0, 10),
                                             UpgradeRow(UpgradeId::esReception, 0, 0),
                                             UpgradeRow(UpgradeId::esRoom, 0, 0)});
    const Model::Level::LevelMetaImpl meta(1, 1, false, false, {}, 1, 1, false, 0, 600, false, false, false, false,
                                           false, false, {}, 0, {}, 0, {}, {}, {}, {}, {}, {});
    ContextStaticImpl::Values values;
    values.timings = std::make_shared<const TimingsImpl>(
        std::make_shared<const SimpleDistanceCalculator>(),
        TimingsImpl::HotelFacts{UpgradeId::esCleaner, UpgradeId::esReception, {UpgradeId::esRoom}}, upgrades,
        TimingsImpl::BoosterFacts{}, meta, TimingsImpl::AdmTweaks{});
    values.roomIds = {1};
    values.checkinableColors = {{1, 0}};
    values.checkinableColorPrices = {10};
    values.entities = std::move(entities);
    values.guestSpecialOrders = std::make_shared<const NoSpecialOrders>();
    return std::make_shared<const ContextStaticImpl>(std::move(values));
}

// At tick 0, Zev idle with free hands.
inline std::shared_ptr<ContextImpl> MakeLevel(std::vector<EntityPtr> entities) {
    return std::make_shared<ContextImpl>(MakeStatic(std::move(entities)), false);
}

inline void Hold(MutableContext& ctx, std::optional<ItemId> left, std::optional<ItemId> right = std::nullopt) {
    ctx.UpdateHands([&](const HandsPtr&) { return std::make_shared<const HandsImpl>(left, right); });
}

inline std::pair<std::optional<ItemId>, std::optional<ItemId>> HandsOf(const Context& ctx) {
    return {ctx.hands()->left(), ctx.hands()->right()};
}

inline void Store(MutableContext& ctx, EntityId id, EntityStatePtr state) {
    ctx.UpdateEntity(id, [&](const EntityStatePtr&) { return state; });
}

// The wait steps of a use, with the work of each done as it is reached.
inline std::vector<WaitStatePtr> Steps(StepSequence steps) {
    if (steps.IsNull()) return {};
    return Core::Utils::EnumeratorExtensions::Flatten(std::move(steps)).ToVector();
}

// One use of a station: its wait steps played on the context, then the stored
// state replaced after a use that did not fail.
inline EntityInteractContext Use(MutableContext& ctx, EntityId id) {
    EntityInteractContext r;
    const EntityStatePtr state = ctx.GetEntityState(id);
    Scenario::LocalContextPlayer(ctx, {}).Play(state->InteractAction(ctx, r));
    if (!r.fail()) ctx.UpdateEntity(id, [&](const EntityStatePtr& stored) { return stored->UpdateAfterInteraction(ctx); });
    return r;
}

}  // namespace EntityTests
