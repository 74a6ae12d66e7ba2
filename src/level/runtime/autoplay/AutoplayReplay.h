#pragma once
// The autoplay loop: the level plays itself by replaying the ideal player's
// history of the plan it started with. Each act becomes, at its planned ticks, the
// hero steps and check-ins that taps would make; Zidudi's own work (check-outs,
// taxis, photos, souvenirs, timed stations) is asked for on every tick.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "level/planning/actions/RunToEntityAndInteractChain.h"
#include "level/planning/scenario/HistoryAction.h"
#include "platform/async/Task.h"

namespace Model::Game {

class Game;
class ScenarioPlayer;

namespace Queue {
class CharQueueStep;
}

class AutoplayReplay {
public:
    explicit AutoplayReplay(ScenarioPlayer& player);

    // The loop that `GameAutoplay::loop` runs for an autoplay level.
    static Platform::Task<void> Loop(ScenarioPlayer& player);

    Platform::Task<void> Run();

    struct DelayedAction {
        int32_t wait = 0;
        std::function<void()> action;
    };

    // Replays one act of the history at the current tick.
    void Replay(const Model::Director::Scenario::HistoryAction& act);
    // Runs the due actions and counts the others down; at most 1000 steps a tick.
    void ExecuteDelayedActions();
    void Delay(int32_t wait, std::function<void()> action);
    size_t delayedCount() const { return delayedActions.size(); }

private:
    ScenarioPlayer& player;
    Game& game;
    float nextTickTime = 0;
    std::deque<DelayedAction> delayedActions;

    // A tick's work before and after its wait for the tick's time to pass.
    void BeginTick();
    void EndTick();
    void PerTickChecks();
    void PlanZevActions(const std::optional<Model::Director::Actions::RunToEntityAndInteractChain>& chain);
    // Appends the steps to Zev's queue in their order; those a full queue refuses
    // are tried again on the next tick while the level plays.
    void AppendZevSteps(std::vector<std::shared_ptr<Queue::CharQueueStep>> steps);
    void AppendZevStation(Model::Director::EntityId entityId);
    void AppendClean(int32_t placeId);
    bool CanCheckIn(int32_t guestId, int32_t placeId) const;
    void TryCheckIn(int32_t guestId, int32_t placeId);
    void TryDoubleCheckIn(int32_t guestId1, int32_t placeId1, int32_t guestId2, int32_t placeId2);
};

}  // namespace Model::Game
