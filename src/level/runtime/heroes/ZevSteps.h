#pragma once
// Zev's steps: use a station, deliver an order or a suitcase, clean a room or
// capsule. Each walks first, reports its arrival, then decides on what it finds.

#include <cstdint>
#include <optional>

#include "common/EntityId.h"
#include "common/ItemId.h"
#include "level/runtime/heroes/CharQueueStep.h"

namespace Model::Game::Queue {

// How long a replayed step waits for a guest or a bag to be where the plan has it.
inline constexpr float replayWaitSeconds = 3.0f;

// The guest position of a place, the target of the steps to it.
Platform::Vector3 PlaceTargetPos(Game& game, int32_t placeId);

class ZevEntityStep final : public BaseZevQueueStep {
public:
    ZevEntityStep(Model::Director::EntityId entityId, bool autoplayWait) : entityId(entityId), autoplayWait(autoplayWait) {}

    Model::Director::EntityId entityId;
    // The plan's replay: Zev waits for an item still in production, for a guest to
    // serve, and up to replayWaitSeconds for a bag to reach an empty luggage rack.
    bool autoplayWait;

    Platform::Task<void> Execute(Game& game, CharQueueStepContext context) override;
    Platform::Vector3 TargetPos(Game& game) const override;
    std::optional<Platform::Vector3> CheckPos(Game& game) const override;
};

class OrderDeliveryStep final : public BaseZevQueueStep {
public:
    OrderDeliveryStep(int32_t placeId, std::optional<Model::Director::ItemId> dropOnFail)
        : placeId(placeId), dropOnFail(dropOnFail) {}

    int32_t placeId;
    // Set by the plan's replay only: the item Zev drops when the delivery fails; the
    // replayed step also waits up to replayWaitSeconds for the guest to order.
    std::optional<Model::Director::ItemId> dropOnFail;

    Platform::Task<void> Execute(Game& game, CharQueueStepContext context) override;
    Platform::Vector3 TargetPos(Game& game) const override { return PlaceTargetPos(game, placeId); }

private:
    Platform::Task<void> Fail(Game& game, const CharQueueStepContext& context,
                              std::optional<Model::Director::ItemId> neededItem);
};

class CheckinableCleanStep final : public BaseZevQueueStep {
public:
    CheckinableCleanStep(int32_t placeId, bool autoplayWait) : placeId(placeId), autoplayWait(autoplayWait) {}

    int32_t placeId;
    bool autoplayWait;

    Platform::Task<void> Execute(Game& game, CharQueueStepContext context) override;
    Platform::Vector3 TargetPos(Game& game) const override { return PlaceTargetPos(game, placeId); }
};

}  // namespace Model::Game::Queue
