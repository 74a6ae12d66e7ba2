#pragma once
// Zidudi's steps: start a check-in at the desk, check a guest out at the desk,
// serve a station of hers.

#include "common/EntityId.h"
#include "level/runtime/heroes/CharQueueStep.h"

namespace Model::Game::Guest {
class GuestCtl;
}

namespace Model::Game::Queue {

class ZidudiCheckInStep final : public BaseZidudiQueueStep {
public:
    Platform::Task<void> Execute(Game& game, CharQueueStepContext context) override;
    Platform::Vector3 TargetPos(Game& game) const override;
};

class ZidudiCheckOutStep final : public BaseZidudiQueueStep {
public:
    // Set by autoplay: the guest to check out instead of the head of the queue.
    Guest::GuestCtl* overrideAutoPlayGuest = nullptr;

    Platform::Task<void> Execute(Game& game, CharQueueStepContext context) override;
    Platform::Vector3 TargetPos(Game& game) const override;
};

class ZidudiEntityStep final : public BaseZidudiQueueStep {
public:
    explicit ZidudiEntityStep(Model::Director::EntityId entityId) : entityId(entityId) {}

    Model::Director::EntityId entityId;

    Platform::Task<void> Execute(Game& game, CharQueueStepContext context) override;
    Platform::Vector3 TargetPos(Game& game) const override;
    std::optional<Platform::Vector3> CheckPos(Game& game) const override;
};

}  // namespace Model::Game::Queue
