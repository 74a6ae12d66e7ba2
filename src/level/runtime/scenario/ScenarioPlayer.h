#pragma once
// The tick driver of a running level: 10 ticks a second of unpaused frame time, as
// many per frame as are due. Each tick turns the plans due on it into guests, spawns
// the guests that may appear, and ticks every guest in play. It also answers whether
// guests are still to come and whether every guest has finished.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "level/planning/model/context/ContextStatic.h"
#include "level/planning/scenario/Scenario.h"
#include "level/runtime/game/LevelGuest.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"

namespace Model::Game {

class Game;

class ScenarioPlayer : public Platform::Component {
public:
    using GuestPlanPtr = Model::Director::Scenario::GuestPlanPtr;
    using ScenarioPtr = std::shared_ptr<const Model::Director::Scenario::Scenario>;
    // The autoplay loop (it also replays the plan's actions); none until autoplay
    // is installed, when an autoplay level runs the normal loop.
    using AutoplayLoop = std::function<Platform::Task<void>(ScenarioPlayer& player)>;

    // Stores both and, while the player's object lives, drops from the guests in play
    // the one that turns into a wandering guest.
    void Init(Game& game, std::function<void()> gameTimeIncrement);
    // Fails with "contextStatic is null" or "scenario is null".
    void Run(std::shared_ptr<const Model::Director::ContextStatic> cs, ScenarioPtr scenario, bool autoPlay,
             const AutoplayLoop& autoplayLoop = {});
    void InitScenario();
    void CommonOneTickAction();

    // Behind the plans still waiting, in the given order.
    void AddGuests(const std::vector<GuestPlanPtr>& plans);
    void ReplaceScenario(ScenarioPtr value);

    // The id of the last waiting plan; 0 without one.
    int32_t lastGuestId() const { return guestPlans.empty() ? 0 : guestPlans.back()->id; }
    int32_t guestsSpawned() const { return guestsSpawned_; }
    // The level's guests not yet spawned, and every plan still waiting or guest
    // still spawning (appended plans are not part of the level's count).
    int32_t guestsToSpawn() const;
    const std::vector<LevelGuestPtr>& Guests() const { return guests; }
    const std::vector<LevelGuestPtr>& SpawningGuests() const { return spawningGuests; }
    size_t waitingPlans() const { return guestPlans.size(); }

    bool IsLastGuestCheckedOutAndNoMoreOrders() const;
    // Side guests do not hold the level open.
    bool IsLastRoomGuestCheckedOut() const;
    int32_t SecondsToTicks(float seconds) const;

    // Stops the loops; while the hotel is loaded every guest in play becomes a
    // wandering guest; the guests in play are gone. Plans and spawning guests stay.
    void GameOver();
    void Destroy() { GameOver(); }

    // The normal loop, one tick at a time; also run by the autoplay loop.
    Platform::Task<void> RunTicks();

    const std::shared_ptr<const Model::Director::ContextStatic>& cs() const { return cs_; }
    const ScenarioPtr& scenario() const { return scenario_; }
    float tickDuration() const { return tickDuration_; }

private:
    Game* game = nullptr;
    std::function<void()> gameTimeIncrement;
    std::shared_ptr<const Model::Director::ContextStatic> cs_;
    ScenarioPtr scenario_;
    float tickDuration_ = 0.1f;
    std::deque<GuestPlanPtr> guestPlans;
    std::vector<LevelGuestPtr> guests;
    std::vector<LevelGuestPtr> spawningGuests;
    int32_t guestsSpawned_ = 0;

    void TakeDuePlans();
    void SpawnReadyGuests();
    void TickGuests();
    bool EveryGuest(bool sideGuestsFinished) const;
};

}  // namespace Model::Game
