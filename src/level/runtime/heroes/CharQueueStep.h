#pragma once
// One step of a hero's action queue: it walks to its target, reports its arrival
// (removeThisStep), then acts on what it finds there. Two steps with the same
// target aim at the same place, for merging and for the numbered marks.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/math/Vector.h"

namespace Model::Game {
class Game;
}

namespace Model::Game::Queue {

// A walk to one point (built outside the steps' coroutines).
inline std::vector<Platform::Vector3> PathTo(Platform::Vector3 point) { return std::vector<Platform::Vector3>(1, point); }

// What the queue gives the step it executes.
struct CharQueueStepContext {
    std::function<void()> removeThisStep;
    std::function<void()> skipNextSameSteps;
    std::function<void()> skipAllSameSteps;
    // Ends the step's waits with the queue.
    Platform::CancellationToken token;
};

class CharQueueStep {
public:
    virtual ~CharQueueStep() = default;

    virtual Platform::Task<void> PreExecute(Game& game) = 0;
    virtual Platform::Task<void> Execute(Game& game, CharQueueStepContext context) = 0;
    virtual Platform::Vector3 TargetPos(Game& game) const = 0;
    // Where the mark stands; none puts it one unit above the target.
    virtual std::optional<Platform::Vector3> CheckPos(Game&) const { return std::nullopt; }
};

using CharQueueStepPtr = std::shared_ptr<CharQueueStep>;

// Zev's steps: nothing to prepare; the can't-do sound, animation and wait.
class BaseZevQueueStep : public CharQueueStep {
public:
    Platform::Task<void> PreExecute(Game& game) override;
    static Platform::Task<void> PlayCantDo(Game& game, Platform::CancellationToken token);
};

// Zidudi's steps: the guest selected at the reception is deselected first.
class BaseZidudiQueueStep : public CharQueueStep {
public:
    Platform::Task<void> PreExecute(Game& game) override;
    static Platform::Task<void> PlayCantDo(Game& game, Platform::CancellationToken token);
};

}  // namespace Model::Game::Queue
